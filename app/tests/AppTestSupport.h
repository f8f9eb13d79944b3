#pragma once
#include "AppStart.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include "MultiProvsTaxMgr.h"
#include "ScriptedPrompts.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace AppTest {

// A return for Ontario (stand-in plug-in) with the given names, written to path.
inline bool writeReturn(const QString& path, const QString& first, const QString& last,
                        const std::function<void(CFamilyTaxData&)>& edit = {})
{
    CFamilyTaxData family;
    NewReturnAnswers answers;
    answers.firstName = CString(first);
    answers.lastName = CString(last);
    answers.birthDate = QDate(1980, 1, 1);
    answers.province = PROV_ON;
    family.NewData(answers);
    if (edit)
        edit(family);
    QString error;
    const bool ok = family.saveToFile(path, &error);
    if (!ok)
        qWarning() << "fixture not written:" << error;
    family.FreeData();
    return ok;
}

// Last year's return file: written like this year's, then the person's record
// (version, then tax year) marked 2023.
inline bool writePriorYearReturn(const QString& path, const QString& first, const QString& last,
                                 const std::function<void(CFamilyTaxData&)>& edit = {})
{
    if (!writeReturn(path, first, last, edit))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    if (bytes.mid(4, 4) != QByteArray::fromHex("000007e8"))
        return false;
    bytes.replace(4, 4, QByteArray::fromHex("000007e7"));
    return f.seek(0) && f.write(bytes) == bytes.size();
}

inline NewReturnAnswers answersFor(const QString& first, const QString& last)
{
    NewReturnAnswers answers;
    answers.firstName = CString(first);
    answers.lastName = CString(last);
    answers.birthDate = QDate(1980, 1, 1);
    answers.province = PROV_ON;
    return answers;
}

// A data column "province" with a row for each province a plug-in serves, named by the province.
inline void addProvinceRows()
{
    QTest::addColumn<int>("province");
    for (int p = 1; p <= kProvinceCount; ++p)
        if (FormCatalog::isProvinceSupported(p))
            QTest::newRow(qPrintable(QString(FormCatalog::provinceName(p)))) << p;
}

// A married couple's return, both in the province.
inline std::unique_ptr<CFamilyTaxData> newCouple(int province)
{
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a = answersFor(QStringLiteral("Jean"), QStringLiteral("Tremblay"));
    a.province = ENUMTYPE_PROVINCE(province);
    a.maritalStatus = MARITAL_MARRIED;
    a.coupleReturn = true;
    a.spouseFirstName = "Marie";
    a.spouseLastName = "Tremblay";
    a.spouseBirthDate = QDate(1982, 9, 3);
    a.spouseProvince = ENUMTYPE_PROVINCE(province);
    family->NewData(a);
    return family;
}

// Federal form and slip types are numbered below this.
constexpr int kFederalTypeLimit = 256;

// A form of the couple's return beside the spouse's form of the same type, and its name.
using FormPairVisit = std::function<void(CTaxData_Form* mine, CTaxData_Form* spouses, const QString& what)>;

// Each federal form and each slip the program makes.
inline void forEachFederalForm(CFamilyTaxData& couple, const FormPairVisit& visit)
{
    IndividualTaxData* me = couple.primary();
    IndividualTaxData* spouse = couple.spouse();
    for (int type = 1; type < kFederalTypeLimit; ++type) {
        std::unique_ptr<CTaxData_Form> probe(me->AllocFedFormData(ENUMTYPE_FORM(type)));
        if (probe)
            visit(me->GetFormData(ENUMTYPE_FORM(type), 0, true), spouse->GetFormData(ENUMTYPE_FORM(type), 0, true),
                  QStringLiteral("form %1 (%2)").arg(type).arg(QString(FormCatalog::formTitle(type))));
    }
    for (int type = 1; type < kFederalTypeLimit; ++type) {
        STRUCT_SLIPDATA_ITEM_2004* one = me->NewSlipData(ENUMTYPE_SLIP(type), 0, 0);
        STRUCT_SLIPDATA_ITEM_2004* other = one ? spouse->NewSlipData(ENUMTYPE_SLIP(type), 0, 0) : nullptr;
        if (one && other)
            visit(one->data, other->data, QStringLiteral("slip %1 (%2)").arg(type).arg(QString(FormCatalog::slipTitle(type))));
    }
}

// Each form of the province's plug-in, then the T1 of the province.
inline void forEachProvincialForm(CFamilyTaxData& couple, int province, const FormPairVisit& visit)
{
    IndividualTaxData* me = couple.primary();
    IndividualTaxData* spouse = couple.spouse();
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province))
        visit(me->GetFormData(ENUMTYPE_FORM(row.type), 0, true), spouse->GetFormData(ENUMTYPE_FORM(row.type), 0, true),
              QStringLiteral("form %1 (%2)").arg(row.type).arg(QString(row.title)));
    visit(me->t1(), spouse->t1(), QStringLiteral("T1"));
}

} // namespace AppTest

// A main for suites that need the application object: a fresh document
// folder per run, stand-in plug-ins, no update check, the program's return views.
#define APP_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QTemporaryDir home;                                                                                \
        qputenv("QUILLORA_DOC_DIR", (home.path() + "/docs/2024").toUtf8());                                \
        qputenv("QUILLORA_KEY_DIR", (home.path() + "/keys").toUtf8());                                     \
        TabWndApp* app = TabWndApp::initMainApp(argc, argv);                                               \
        app->setUpdateCheckEnabled(false);                                                                 \
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(APP_TEST_PLUGIN_DIR));                         \
        if (app->initApp() != 0)                                                                           \
            return 1;                                                                                      \
        installReturnViews();                                                                              \
        TestClass tc;                                                                                      \
        return QTest::qExec(&tc, argc, argv);                                                              \
    }
