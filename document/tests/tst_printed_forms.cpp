#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FormCatalog.h"
#include "PrintJobData.h"
#include "ScriptedPrompts.h"
#include <QXmlStreamReader>

using namespace CalcTest;

// Every form and slip a return can hold prints from its pages as the client
// reads it: well-formed print data, no internal field name, and every printed
// value under a caption or a line number.
class TestPrintedForms : public QObject
{
    Q_OBJECT

private slots:
    void everyFormPrintsReadably_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        std::vector<int> forms = {FORM_T1, 93};
        forms.insert(forms.end(), FormCatalog::addableFederalForms().begin(),
                     FormCatalog::addableFederalForms().end());
        forms.insert(forms.end(), FormCatalog::statementForms().begin(), FormCatalog::statementForms().end());
        for (int type : forms)
            QTest::addRow("form %d", type) << int(FROM_FORM) << type;
        for (int type = SLIP_T4; type <= SLIP_T4FHSA; ++type)
            QTest::addRow("slip %d", type) << int(FROM_SLIP) << type;
    }

    void everyFormPrintsReadably()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        ScriptedPrompts prompts;
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        addSlip(me, SLIP_T4);
        CTaxData_Form* form = kind == FROM_FORM ? me.GetFormData(ENUMTYPE_FORM(type), 0, true)
                                                : addSlip(me, ENUMTYPE_SLIP(type));
        if (!form)
            return;  // a type the document does not create
        static_cast<TaxData_Slip_T4*>(me.slips.front()->data)->box_14 = 50000.00;
        QVERIFY(calculateFamily(*family));
        // The calculation drops a form that does not apply to the person.
        if (kind == FROM_FORM && !me.findFormRecord(form))
            return;
        const QByteArray xml = PrintJobData::toXml(QStringLiteral("/r/quill.r24"), false, {{form, 1}});
        QVERIFY2(!xml.contains("fld_") && !xml.contains("box_"), xml.constData());
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("line"))
                continue;
            const QXmlStreamAttributes a = reader.attributes();
            const QString value = reader.readElementText();
            QVERIFY2(!a.value(QLatin1String("no")).isEmpty() || !a.value(QLatin1String("caption")).isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" prints with neither caption nor number").arg(value)));
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        family->FreeData();
    }
};

QTEST_MAIN(TestPrintedForms)
#include "tst_printed_forms.moc"
