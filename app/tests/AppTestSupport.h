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
#include <vector>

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

// The same return, its person living in the province.
inline bool writeReturnIn(int province, const QString& path, const QString& first, const QString& last,
                          const std::function<void(CFamilyTaxData&)>& more = {})
{
    return writeReturn(path, first, last, [&](CFamilyTaxData& f) {
        if (province != PROV_ON)
            f.ChangeProvince(PROV_ON, ENUMTYPE_PROVINCE(province), 0);
        if (more)
            more(f);
    });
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

// One object of the same type from each person's return, and its name.
using FormsVisit = std::function<void(const std::vector<CTaxData_Form*>& forms, const QString& what)>;

// Each federal form and each slip the program makes, one of each from every
// person given (a form made when missing, a slip added), in type order.
inline void forEachFederalFormOf(const std::vector<IndividualTaxData*>& people, const FormsVisit& visit)
{
    IndividualTaxData* me = people.front();
    for (int type = 1; type < kFederalTypeLimit; ++type) {
        std::unique_ptr<CTaxData_Form> probe(me->AllocFedFormData(ENUMTYPE_FORM(type)));
        if (!probe)
            continue;
        std::vector<CTaxData_Form*> forms;
        for (IndividualTaxData* person : people)
            forms.push_back(person->GetFormData(ENUMTYPE_FORM(type), 0, true));
        visit(forms, QStringLiteral("form %1 (%2)").arg(type).arg(QString(FormCatalog::formTitle(type))));
    }
    for (int type = 1; type < kFederalTypeLimit; ++type) {
        std::vector<CTaxData_Form*> slips;
        for (IndividualTaxData* person : people) {
            STRUCT_SLIPDATA_ITEM_2004* item = person->NewSlipData(ENUMTYPE_SLIP(type), 0, 0);
            if (!item)
                break;
            slips.push_back(item->data);
        }
        if (slips.size() == people.size())
            visit(slips, QStringLiteral("slip %1 (%2)").arg(type).arg(QString(FormCatalog::slipTitle(type))));
    }
}

// Each form of the province's plug-in, one from every person given.
inline void forEachPluginFormOf(const std::vector<IndividualTaxData*>& people, int province, const FormsVisit& visit)
{
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province)) {
        std::vector<CTaxData_Form*> forms;
        for (IndividualTaxData* person : people)
            forms.push_back(person->GetFormData(ENUMTYPE_FORM(row.type), 0, true));
        visit(forms, QStringLiteral("form %1 (%2)").arg(row.type).arg(QString(row.title)));
    }
}

// A form of the couple's return beside the spouse's form of the same type, and its name.
using FormPairVisit = std::function<void(CTaxData_Form* mine, CTaxData_Form* spouses, const QString& what)>;

// Each federal form and each slip the program makes.
inline void forEachFederalForm(CFamilyTaxData& couple, const FormPairVisit& visit)
{
    forEachFederalFormOf({couple.primary(), couple.spouse()},
                         [&visit](const std::vector<CTaxData_Form*>& f, const QString& what) { visit(f[0], f[1], what); });
}

// Each form of the province's plug-in, then the T1 of the province.
inline void forEachProvincialForm(CFamilyTaxData& couple, int province, const FormPairVisit& visit)
{
    forEachPluginFormOf({couple.primary(), couple.spouse()}, province,
                        [&visit](const std::vector<CTaxData_Form*>& f, const QString& what) { visit(f[0], f[1], what); });
    visit(couple.primary()->t1(), couple.spouse()->t1(), QStringLiteral("T1"));
}

// A form of one person's return and its name.
using FormVisit = std::function<void(CTaxData_Form* form, const QString& what)>;

// Each federal form, slip and interview a person's return can show.
inline void forEachFederalFormOf(IndividualTaxData& person, const FormVisit& visit)
{
    forEachFederalFormOf({&person}, [&visit](const std::vector<CTaxData_Form*>& f, const QString& what) { visit(f[0], what); });
    for (int type = TAXWIZARD_GENERAL; type < TAXWIZARD_PROVINCIAL; ++type)
        visit(person.GetWizData(ENUMTYPE_TAXWIZARD(type), true), QStringLiteral("interview %1").arg(type));
}

// Each form of the province's plug-in, then the provincial interview.
inline void forEachProvincialFormOf(IndividualTaxData& person, int province, const FormVisit& visit)
{
    forEachPluginFormOf({&person}, province,
                        [&visit](const std::vector<CTaxData_Form*>& f, const QString& what) { visit(f[0], what); });
    visit(person.GetWizData(TAXWIZARD_PROVINCIAL, true), QStringLiteral("provincial interview"));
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
