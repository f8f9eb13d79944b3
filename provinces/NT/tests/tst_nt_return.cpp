// The Northwest Territories plug-in loaded by the document, as in the program,
// with the pages of its forms.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "HostedPages.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "CProvincialTaxManager.h"
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>

using namespace CalcTest;
using namespace PageChecks;

namespace {

// A full-year Northwest Territories resident, single, born on the date given.
std::unique_ptr<CFamilyTaxData> newResident(const QDate& birth = QDate(1980, 5, 17),
                                            ENUMTYPE_MARITAL_STATUS status = MARITAL_SINGLE, bool couple = false)
{
    DocTest::usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Mira";
    a.lastName = "Quill";
    a.sin = "046 454 286";
    a.birthDate = birth;
    a.province = PROV_NT;
    a.maritalStatus = status;
    a.coupleReturn = couple;
    if (status == MARITAL_MARRIED) {
        a.spouseFirstName = "Odo";
        a.spouseLastName = "Quill";
        a.spouseSin = "130 692 544";
        a.spouseBirthDate = QDate(1979, 2, 2);
        a.spouseProvince = PROV_NT;
    }
    family->NewData(a);
    return family;
}

// T4: employment income, with CPP and EI when given.
TaxData_Slip_T4* addEmployment(IndividualTaxData& p, double income, double cpp = 0.0, double ei = 0.0)
{
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = income;
    t4->box_16 = cpp;
    t4->box_18 = ei;
    return t4;
}

CFloatField* amount(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

double valueOf(IndividualTaxData& p, int type, const char* name)
{
    CFloatField* f = amount(p.GetFormData(ENUMTYPE_FORM(type), 0, false), name);
    return f ? f->value() : -1.0;
}

// Types into every open amount box of the form's pages, as the user does;
// returns the boxes whose amount the calculation then changed, less those the
// form only limits ("page/box").
QStringList typedAndLost(CFamilyTaxData& family, CTaxData_Form& form, const QStringList& limited)
{
    QStringList lost;
    HostedPages host(family, form);
    for (auto& page : host.pages) {
        const auto entries = page->m_mapFloatEditToField;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            DoubleLineEdit* box = it.key();
            if (!box->isEnabled() || box->isReadOnly())
                continue;
            const QString name = QString::fromLatin1(page->metaObject()->className()) + "/" + box->objectName();
            const double before = it.value()->value();
            host.type(box->objectName().toLatin1().constData(), "123.45");
            if (qAbs(it.value()->value() - 123.45) > 0.001 && !limited.contains(name))
                lost << name;
            *it.value() = before;
        }
    }
    calculateFamily(family);
    return lost;
}

} // namespace

class TestNTReturn : public QObject
{
    Q_OBJECT
private slots:
    void newReturnHasTheTerritorysForms();
    void employmentReturnAt60000();
    void seventeenYearOldGetsNoSupplement();
    void nt428PagesEditAndRecalculate();
    void nt479PageClaimsTheSupplement();
    void calculatedLinesAreReadOnly();
    void spouseBoxesFollowTheMaritalStatus();
    void worksheetsOpenByLine();
    void coupleExchangesTheirCredits();
    void returnFileKeepsEveryTerritorialForm();
};

void TestNTReturn::newReturnHasTheTerritorysForms()
{
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(66)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(67)));
    QVERIFY(!p.HasForm(ENUMTYPE_FORM(68)));
    QCOMPARE(FormCatalog::formProvince(67), int(PROV_NT));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_NT), 68);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_NT), 69);
    QCOMPARE(FormCatalog::formTitle(66), CString("NT428"));
    QCOMPARE(FormCatalog::formListTitle(67), CString("NT479 - Northwest Territories Credits"));
    QVERIFY(FormCatalog::formUsesDependants(66));
    auto* credit = p.GetFormData(ENUMTYPE_FORM(67), 0, false);
    auto* claim = dynamic_cast<CBoolField*>(credit->findField("fld_bClaimCostLivingSupplement"));
    QVERIFY(claim && claim->isChecked());
    // A couple claims it for the family: the preparer ticks it for one of them.
    auto couple = newResident(QDate(1980, 5, 17), MARITAL_MARRIED, true);
    for (IndividualTaxData* person : {couple->primary(), couple->spouse()}) {
        auto* form = person->GetFormData(ENUMTYPE_FORM(67), 0, false);
        QVERIFY(form);
        QVERIFY(!dynamic_cast<CBoolField*>(form->findField("fld_bClaimCostLivingSupplement"))->isChecked());
    }
}

// Employment 60,000, CPP 3,361.75 (2,796.75 on line 30800, 565.00 on line
// 22215), EI 996: taxable income 59,435.00.
//   NT428: 2,985.22 + 8,838 x 8.6% (760.068 -> 760.07) = 3,745.29 less
//   (17,373 + 2,796.75 + 996.00) x 5.9% = 21,165.75 x 5.9% = 1,248.78: 2,496.51
//   NT479: 762 + 11,435 x 1% = 876.35; the supplement 350 - 876.35 is nil.
void TestNTReturn::employmentReturnAt60000()
{
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    QVERIFY(calculateFamily(*family));
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.00);
    QCOMPARE_MONEY(valueOf(p, 66, "fld_tax_inc_tax"), 3745.29);
    QCOMPARE_MONEY(valueOf(p, 66, "fld_6150"), 1248.78);
    QCOMPARE_MONEY(valueOf(p, 66, "fld_NT_tax"), 2496.51);
    QCOMPARE_MONEY(t1->fld_428, 2496.51);
    QCOMPARE_MONEY(valueOf(p, 67, "fld_62460"), 876.35);
    QCOMPARE_MONEY(valueOf(p, 67, "fld_62490"), 0.0);
    QCOMPARE_MONEY(t1->fld_479, 876.35);
}

// Born in 2007: 17 at the end of 2024. Employment 10,000 (no CPP before 18):
// basic credit 10,000 x 2.6% = 260; no supplement, even with the box ticked on
// the page. An adult with the same income: 350 - 260 = 90 of supplement, 350.
void TestNTReturn::seventeenYearOldGetsNoSupplement()
{
    ScriptedPrompts prompts;
    auto family = newResident(QDate(2007, 3, 1));
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 10000.0);
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* credit = p.GetFormData(ENUMTYPE_FORM(67), 0, false);
    QVERIFY(credit);
    HostedPages host(*family, *credit);
    QCheckBox* claim = host.widget<QCheckBox>("fld_bClaimCostLivingSupplement");
    QVERIFY(claim);
    QVERIFY(!claim->isChecked());
    QCOMPARE(host.box("fld_62460")->text(), QString("260.00"));
    claim->setChecked(true);
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_basic_supplement")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_62490")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_62510")->text(), QString("260.00"));
    QCOMPARE_MONEY(p.t1()->fld_479, 260.0);

    auto adult = newResident();
    IndividualTaxData& q = *adult->primary();
    addEmployment(q, 10000.0);
    QVERIFY(calculateFamily(*adult));
    QCOMPARE_MONEY(q.t1()->fld_236, 10000.0);
    QCOMPARE_MONEY(valueOf(q, 67, "fld_62490"), 90.0);
    QCOMPARE_MONEY(q.t1()->fld_479, 350.0);
}

// Political contributions of 500 typed on page 3: credit 100 + 400 / 2 = 300;
// NT tax 2,496.51 - 300 = 2,196.51. Ticking the disability claim on page 2 adds
// 14,088: line 45 35,253.75 x 5.9% = 2,079.97 (2,079.971); line 59 3,745.29 -
// 2,079.97 = 1,665.32; less 300: 1,365.32.
void TestNTReturn::nt428PagesEditAndRecalculate()
{
    ScriptedPrompts prompts;
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* nt428 = p.GetFormData(ENUMTYPE_FORM(66), 0, false);
    HostedPages host(*family, *nt428);
    QCOMPARE(classNames(host.pages),
             QStringList({"TaxForm_NT_Tax_tab1", "TaxForm_NT_Tax_tab2", "TaxForm_NT_Tax_tab3"}));
    for (auto& page : host.pages)
        QCOMPARE(unbound(*page, *nt428).filter(QRegularExpression("^(?!fld_5844_fld_ws5844_claim$)")),
                 QStringList());
    QCOMPARE(host.box("fld_t1_260")->text(), QString("59,435.00"));
    QCOMPARE(host.box("fld_rate")->text(), QString("0.0860"));
    QCOMPARE(host.box("fld_after_58305_1")->text(), QString("3,792.75"));
    QVERIFY(!host.box("fld_spouse_amount_1")->isEnabled());
    QVERIFY(host.box("fld_base_amount")->isReadOnly());
    QVERIFY(!host.box("fld_base_amount")->toolTip().isEmpty());
    QCOMPARE(editableBoxes(host.pages), std::set<QString>({"fld_6255"}));

    host.type("fld_6255", "500");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_polcredit")->text(), QString("300.00"));
    QCOMPARE(host.box("fld_NT_tax")->text(), QString("2,196.51"));
    QCOMPARE_MONEY(p.t1()->fld_428, 2196.51);

    QCheckBox* claim = host.widget<QCheckBox>("fld_5844_fld_ws5844_claim");
    QVERIFY(claim);
    QCOMPARE(claim->focusPolicy(), Qt::StrongFocus);
    claim->setChecked(true);
    QCOMPARE(host.recalculations, 2);
    QCOMPARE(host.box("fld_disability")->text(), QString("14,088.00"));
    QCOMPARE(host.box("fld_5880")->text(), QString("35,253.75"));
    QCOMPARE(host.box("fld_58769_1")->text(), host.box("fld_58769")->text());
    QCOMPARE(host.box("fld_NT_tax")->text(), QString("1,365.32"));
    QCOMPARE_MONEY(p.t1()->fld_428, 1365.32);
    QVERIFY(p.t1()->m_ws31600.fld_ws316_claim.isChecked());
}

// An adult with employment 10,000 (basic credit 260): unticking the box on the
// page drops the supplement (line 20) to 0 and line 21 to 260; ticking it again
// gives 90 and 350. The instruction for line 13 reads "$66,000 or more".
void TestNTReturn::nt479PageClaimsTheSupplement()
{
    ScriptedPrompts prompts;
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 10000.0);
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* credit = p.GetFormData(ENUMTYPE_FORM(67), 0, false);
    HostedPages host(*family, *credit);
    QCOMPARE(classNames(host.pages), QStringList({"TaxForm_NT_Credit_tab1"}));
    QCOMPARE(unbound(*host.pages[0], *credit), QStringList());
    QCOMPARE(host.box("fld_62490_1")->text(), QString("90.00"));
    QCheckBox* claim = host.widget<QCheckBox>("fld_bClaimCostLivingSupplement");
    QCOMPARE(claim->focusPolicy(), Qt::StrongFocus);
    claim->setChecked(false);
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_62490")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_62510")->text(), QString("260.00"));
    QCOMPARE_MONEY(p.t1()->fld_479, 260.0);
    claim->setChecked(true);
    QCOMPARE(host.box("fld_62490")->text(), QString("90.00"));
    QCOMPARE(host.box("fld_62510")->text(), QString("350.00"));
    QStringList texts;
    for (QLabel* l : host.pages[0]->findChildren<QLabel*>())
        texts << l->text();
    QVERIFY(texts.contains("If your adjusted net income from line 5 is $66,000 or more, enter $942 on line 13."));
    // Lines the calculation fills cannot be typed into.
    for (const char* name : {"fld_fromline236", "fld_fromline250", "fld_6054", "fld_62460", "fld_6247",
                             "fld_temp_10", "fld_6248"})
        QVERIFY2(host.box(name)->isReadOnly() || !host.box(name)->isEnabled(), name);
}

// Whatever an amount box of a territorial page lets the user type survives the
// calculation, but for the lines the form only limits.
void TestNTReturn::calculatedLinesAreReadOnly()
{
    ScriptedPrompts prompts;
    const QStringList limited = {
        "TaxForm_NT_Sch11_tab1/fld_20",      // at most line 19
        "TaxForm_NT_Sch2_tab1/fld_1",        // kept with "overwrite", at most the spouse's age amount
        "TaxForm_NT_Credit_tab1/fld_6248",   // 0 unless the supplement is claimed
    };
    auto single = newResident();
    IndividualTaxData& p = *single->primary();
    addEmployment(p, 30000.0);
    p.GetS2FormData();
    p.GetS11FormData();
    QVERIFY(calculateFamily(*single));
    for (int type : {66, 67, 68, 69})
        QCOMPARE(typedAndLost(*single, *p.GetFormData(ENUMTYPE_FORM(type), 0, false), limited), QStringList());

    // With a spouse whose return is prepared apart, the spouse's amounts are typed.
    auto married = newResident(QDate(1980, 5, 17), MARITAL_MARRIED, false);
    IndividualTaxData& m = *married->primary();
    addEmployment(m, 30000.0);
    m.GetS2FormData();
    QVERIFY(calculateFamily(*married));
    for (int type : {67, 68}) {
        CTaxData_Form* form = m.GetFormData(ENUMTYPE_FORM(type), 0, false);
        HostedPages host(*married, *form);
        QVERIFY(!editableBoxes(host.pages).empty());
        QCOMPARE(typedAndLost(*married, *form, limited), QStringList());
    }
}

// The spouse's amounts of NT(S2) and line 18 of NT479 are typed for a spouse
// whose return is prepared apart; once the return says single, the open pages
// show them as the calculation's (0) after the next recalculation.
void TestNTReturn::spouseBoxesFollowTheMaritalStatus()
{
    ScriptedPrompts prompts;
    auto family = newResident(QDate(1980, 5, 17), MARITAL_MARRIED, false);
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 30000.0);
    p.GetS2FormData();
    QVERIFY(calculateFamily(*family));
    HostedPages sch2(*family, *p.GetFormData(ENUMTYPE_FORM(68), 0, false));
    HostedPages credit(*family, *p.GetFormData(ENUMTYPE_FORM(67), 0, false));
    const char* spouseBoxes[] = {"fld_1", "fld_3", "fld_4", "fld_SpF58040", "fld_SpLine23", "fld_SpF58560"};
    for (const char* name : spouseBoxes)
        QVERIFY2(!sch2.box(name)->isReadOnly(), name);
    QVERIFY(!credit.box("fld_6248")->isReadOnly());

    p.t1()->fld_nMaritalStatus = MARITAL_SINGLE;
    QVERIFY(calculateFamily(*family));
    for (HostedPages* host : {&sch2, &credit})
        for (auto& page : host->pages)
            page->GetDataFromDoc();
    for (const char* name : spouseBoxes) {
        QVERIFY2(sch2.box(name)->isReadOnly(), name);
        QVERIFY2(!sch2.box(name)->toolTip().isEmpty(), name);
    }
    QVERIFY(credit.box("fld_6248")->isReadOnly());
}

void TestNTReturn::worksheetsOpenByLine()
{
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    CTaxData_Form* nt428 = p.GetFormData(ENUMTYPE_FORM(66), 0, false);
    Pages pages = pagesOf(*nt428);
    QString title;
    std::list<PpgWizardPage*> list;
    QCOMPARE(pages[0]->getWorksheetEditDlg(58200, 0, title, list), 3);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58400, 0, title, list), 6);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58480, 0, title, list), 9);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58440, 0, title, list), 9);  // a single page, not a list
    QCOMPARE(pages[0]->getWorksheetEditDlg(58080, 0, title, list), 9);
    for (PpgWizardPage* w : list)
        delete w;
    std::unique_ptr<PpgWizardPage> age(pages[0]->getWorksheetEditDlg(58080, 0, title));
    QVERIFY(age);
    QVERIFY(!pages[0]->getWorksheetEditDlg(58200, 0, title));
    std::unique_ptr<PpgWizardPage> disability(pages[1]->getWorksheetEditDlg(58440, 0, title));
    QVERIFY(disability);
    QVERIFY(!pages[1]->getWorksheetEditDlg(58400, 0, title));
    // The line 58600 worksheet's amount binds to the form's worksheet.
    std::unique_ptr<PpgWizardPage> child(pages[1]->getWorksheetEditDlg(58600, 0, title));
    QVERIFY(child);
    child->syncData();
    QVERIFY(child->findChild<DoubleLineEdit*>("fld_transferred"));
    QCOMPARE(child->m_mapFloatEditToField.size(), 2);
    QVERIFY(!pages[2]->getWorksheetEditDlg(58080, 0, title));
    for (const char* name : {"fld_age_amount", "fld_infirmdep_amount"})
        QVERIFY(amountBox(pages, name)->worksheetId() > 0);
}

// Both spouses in the territory, on one return: each NT479 line 62480 is the
// other's line 62460, and the first spouse's NT(S2) takes the other's NT428
// amounts. Both claiming the supplement is an error on each return.
//   Spouse with 8,000 of employment: basic credit 8,000 x 2.6% = 208.00.
void TestNTReturn::coupleExchangesTheirCredits()
{
    auto family = newResident(QDate(1980, 5, 17), MARITAL_MARRIED, true);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addEmployment(a, 60000.0, 3361.75, 996.0);
    addEmployment(b, 8000.0);
    a.GetS2FormData();
    QVERIFY(a.HasForm(ENUMTYPE_FORM(68)));
    QVERIFY(calculateFamily(*family));
    QCOMPARE_MONEY(b.t1()->fld_236, 8000.0);
    QCOMPARE_MONEY(valueOf(b, 67, "fld_62460"), 208.0);
    QCOMPARE_MONEY(valueOf(a, 67, "fld_6248"), 208.0);
    QCOMPARE_MONEY(valueOf(b, 67, "fld_6248"), 876.35);
    QCOMPARE_MONEY(valueOf(a, 68, "fld_SpF58040"), 17373.0);

    for (IndividualTaxData* person : {&a, &b})
        *dynamic_cast<CBoolField*>(person->GetFormData(ENUMTYPE_FORM(67), 0, false)
                                       ->findField("fld_bClaimCostLivingSupplement")) = 1;
    QVERIFY(calculateFamily(*family));
    CProvincialTaxManager* ma = a.provMgr.getProvMgr(PROV_NT, false);
    CProvincialTaxManager* mb = b.provMgr.getProvMgr(PROV_NT, false);
    QVERIFY(ma && mb && ma != mb);
    std::list<CString> messages;
    ma->ValidateWithCoupled(messages, mb);
    mb->ValidateWithCoupled(messages, ma);
    QCOMPARE(int(messages.size()), 2);
    QCOMPARE(messages.front(), CString("Only one spouse can claim NT Cost of Living Supplement in form NT479."));
}

void TestNTReturn::returnFileKeepsEveryTerritorialForm()
{
    auto family = newResident();
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    p.GetS2FormData();
    p.GetS11FormData();
    *amount(p.GetFormData(ENUMTYPE_FORM(66), 0, false), "fld_6255") = 250.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(69), 0, false), "fld_1") = 800.0;
    QVERIFY(calculateFamily(*family));
    const QByteArray saved = DocTest::writeBytes(*family);
    QVERIFY(!saved.isEmpty());
    int result = -1;
    auto back = DocTest::readBytes(saved, result);
    QCOMPARE(result, 0);
    IndividualTaxData& q = *back->primary();
    for (int type : {66, 67, 68, 69})
        QVERIFY2(q.HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    QCOMPARE_MONEY(valueOf(q, 66, "fld_6255"), 250.0);
    QCOMPARE_MONEY(valueOf(q, 69, "fld_1"), 800.0);
    QCOMPARE_MONEY(valueOf(q, 67, "fld_62510"), valueOf(p, 67, "fld_62510"));
    QCOMPARE(DocTest::writeBytes(*back), saved);
}

QTEST_MAIN(TestNTReturn)
#include "tst_nt_return.moc"
