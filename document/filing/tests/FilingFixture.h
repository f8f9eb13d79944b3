#pragma once
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FilingSettings.h"
#include "FilingStatement.h"
#include "FixedBarcode.h"
#include "Netfile.h"
#include <map>
#include <QFile>
#include <QXmlStreamReader>

namespace FilingTest {

// The preferences of a test installation.
inline void installSettings(bool debug = false)
{
    FilingSettings::setSource([debug] {
        FilingSettings s;
        s.softwareCode = "Q24";
        s.softwareRevisionDate = "2025-06-16";
        s.efilerNumber = "A1B2C";
        s.representativeId = "RP12345";
        s.debugMode = debug;
        return s;
    });
}

// The text of the first element of the qualified name, read with namespaces;
// null when there is none. wellFormed tells whether the whole text parsed.
inline QString firstElementText(const QByteArray& xml, const QString& name, bool* wellFormed = nullptr)
{
    QXmlStreamReader r(xml);
    QString found;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.qualifiedName() == name && found.isNull())
            found = r.readElementText();
    }
    if (wellFormed)
        *wellFormed = !r.hasError();
    return found;
}

// Compares with a golden file of the folder; on a difference the text made is
// written beside the build for review.
inline bool matchesGolden(const QByteArray& made, const QString& name)
{
    QFile golden(QStringLiteral(GOLDEN_DIR "/") + name);
    if (golden.open(QIODevice::ReadOnly) && golden.readAll() == made)
        return true;
    QFile out(name + QStringLiteral(".made"));
    if (out.open(QIODevice::WriteOnly))
        out.write(made);
    qWarning("%s differs from its golden file; the text made is in %s", qPrintable(name),
             qPrintable(QFileInfo(out).absoluteFilePath()));
    return false;
}


// A statement form standing in for the business, rental, partnership and
// expense forms: each statement files one code with its amount, and its
// barcode record carries the statement code of its type (a partnership's
// statements alternate business and farming).
class StatementFixture : public CTaxData_Form, public FilingStatement
{
public:
    explicit StatementFixture(int type, double amount = 100.0, int statements = 1)
        : CTaxData_Form(ENUMTYPE_FORM(type)), m_amount(amount), m_statements(statements) {}
    int statementCount() const override { return m_statements; }
    void writeStatement(int k, unsigned char, NetfileGenObjParamStru& block) override
    {
        NETFILE_DOLLARCENT_VALUE_Func(9000 + type(), m_amount + k, block);
    }
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& sin) const override
    {
        static const std::map<int, const char*> codes = {{12, "01"}, {21, "05"}, {51, "04"}, {125, "02"},
                                                         {131, "02"}, {59, "07"}, {92, "08"}, {147, "11"}};
        record.setNonBusinessDefaults(sin);
        record.item(3).SetValue(type() == 38 ? (k % 2 ? "05" : "02") : codes.at(type()));
    }

private:
    double m_amount;
    int m_statements;
};

// Adds a form object to the person's list as the document would hold it.
inline CTaxData_Form* addForm(IndividualTaxData& person, CTaxData_Form* form)
{
    person.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(form->type(), person.GetNextUniqueID(), 0, form));
    return form;
}

} // namespace FilingTest
