// The Newfoundland and Labrador plug-in loaded by the document, as in the
// program, with NL428's pages.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "HostedPages.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include <QCheckBox>

using namespace CalcTest;
using namespace PageChecks;

namespace {

// A T4 without tax deducted.
void addEmployment(IndividualTaxData& p, double income, double cpp, double ei)
{
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = income;
    t4->box_16 = cpp;
    t4->box_18 = ei;
}

CFloatField& amount(CTaxData_Form* form, const char* name)
{
    static CFloatField none;
    auto* f = form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
    return f ? *f : none;
}

CIntField& flag(CTaxData_Form* form, const char* name)
{
    static CIntField none;
    auto* f = form ? dynamic_cast<CIntField*>(form->findField(QString::fromLatin1(name))) : nullptr;
    return f ? *f : none;
}

CTaxData_Form* nl428(IndividualTaxData& p) { return p.GetFormData(ENUMTYPE_FORM(63), 0, false); }

} // namespace

class TestNLReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsNewfoundlandLabradorTax();
    void creditsReachLine47900();
    void coupleSharesTheUnusedReduction();
    void nl428PagesEditAndRecalculate();
    void typedAmountsAreKept();
    void worksheetsOpenByLine();
    void returnFileKeepsEveryNewfoundlandLabradorForm();
};

void TestNLReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(63)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(188)));
    QCOMPARE(FormCatalog::formProvince(129), int(PROV_NL));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_NL), 64);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_NL), 65);
    QVERIFY(FormCatalog::formUsesDependants(63));
    QCOMPARE(FormCatalog::formTitle(108), CString("T1272"));
    QCOMPARE(FormCatalog::formListTitle(63), CString("NL428 - Newfoundland and Labrador Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_NL)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(108) && has(128) && has(129));
    QVERIFY(!has(63) && !has(188));  // every return has them
}

// T4: employment 60,000, CPP 3,361.75, EI 996.00. The federal part gives
// line 30800 2,796.75 (3,361.75 x 4.95/5.95), line 22215 565.00, line 31200
// 996.00 and taxable income 59,435.00. NL428:
//   tax 3,758.23 + 16,237 x 14.5% = 2,354.365 (2,354.37): 6,112.60
//   credits (10,818 + 2,796.75 + 996.00) = 14,610.75 x 8.7% = 1,271.14
//   4,841.46; no low-income reduction at 59,435: line 42800 4,841.46
void TestNLReturn::employmentReturnShowsNewfoundlandLabradorTax()
{
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    QVERIFY(calculateFamily(*family));
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_312, 996.00);
    QCOMPARE_MONEY(t1->fld_260, 59435.00);
    QCOMPARE_MONEY(amount(nl428(p), "fld_8"), 6112.60);
    QCOMPARE_MONEY(amount(nl428(p), "fld_6150"), 1271.14);
    QCOMPARE_MONEY(t1->fld_428, 4841.46);
}

// Physical activity receipts 1,500 and 900: 2,000 x 17.4% = 348.00; T1129
// expenditures 10,000 and 2,500 at 15% = 1,875 with 300 from a partnership:
// 2,175. Line 47900: 2,523.00.
void TestNLReturn::creditsReachLine47900()
{
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 30000.0, 0.0, 0.0);
    CTaxData_Form* credits = p.GetFormData(ENUMTYPE_FORM(188), 0, false);
    CTaxData_Form* t1129 = p.GetFormData(ENUMTYPE_FORM(128), 0, true);
    QVERIFY(credits && t1129);
    amount(credits, "fld_amount_1") = 1500.0;
    amount(credits, "fld_amount_2") = 900.0;
    amount(t1129, "fld_expamt_1") = 10000.0;
    amount(t1129, "fld_expamt_2") = 2500.0;
    amount(t1129, "fld_credit_from_partnership") = 300.0;
    QVERIFY(calculateFamily(*family));
    QCOMPARE_MONEY(amount(credits, "fld_PACredit"), 348.0);
    QCOMPARE_MONEY(amount(credits, "fld_T1129Credit"), 2175.0);
    QCOMPARE_MONEY(p.t1()->fld_479, 2523.0);
}

// A couple, each with a T4 of 20,000 (CPP 981.75: 816.75 on line 30800 and
// 165.00 on line 22215; EI 332.00): taxable and net income 19,835.00 each.
//   NL428 each: 19,835 x 8.7% = 1,725.645 (1,725.65) less (10,818 + 816.75 +
//   332.00) x 8.7% = 1,041.10725 (1,041.11): 684.54 (line 87)
//   the first claims the reduction: family income 39,670, 119 above 39,551:
//   974 + 544 - 19.04 = 1,498.96; tax 0, line 108 1,498.96 - 684.54 = 814.42
//   the other takes 814.42 on line 86: tax 0
void TestNLReturn::coupleSharesTheUnusedReduction()
{
    auto family = newFamily(true, PROV_NL);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addEmployment(a, 20000.0, 981.75, 332.0);
    addEmployment(b, 20000.0, 981.75, 332.0);
    flag(nl428(a), "fld_bClaimLowIncCredit") = 1;
    QVERIFY(calculateFamily(*family));
    QCOMPARE_MONEY(a.t1()->fld_260, 19835.0);
    QCOMPARE_MONEY(amount(nl428(a), "fld_6186_after"), 684.54);
    QCOMPARE_MONEY(amount(nl428(a), "fld_adjusted_family_income"), 39670.0);
    QCOMPARE_MONEY(amount(nl428(a), "fld_lowinc_reduction"), 1498.96);
    QCOMPARE_MONEY(amount(nl428(a), "fld_temp85"), 814.42);
    QCOMPARE_MONEY(a.t1()->fld_428, 0.0);
    QCOMPARE_MONEY(amount(nl428(b), "fld_lowinc_reduction"), 0.0);
    QCOMPARE_MONEY(amount(nl428(b), "fld_6186"), 814.42);
    QCOMPARE_MONEY(b.t1()->fld_428, 0.0);
}

// J2's return (4,841.46) on the pages. Political contributions of 1,150 typed
// on page 3: credit 500 exactly, tax 4,341.46. Ticking the disability claim
// on page 2 adds 7,299: (14,610.75 + 7,299) = 21,909.75 x 8.7% = 1,906.14825
// (1,906.15): 6,112.60 - 1,906.15 = 4,206.45, less 500: 3,706.45.
void TestNLReturn::nl428PagesEditAndRecalculate()
{
    ScriptedPrompts prompts;
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* form = nl428(p);
    HostedPages host(*family, *form);
    QCOMPARE(classNames(host.pages), QStringList({"TaxForm_NL_Tax_tab1", "TaxForm_NL_Tax_tab2",
                                                  "TaxForm_NL_Tax_tab3", "TaxForm_NL_Tax_tab4"}));
    // The claim box of page 2 shows the disability worksheet's flag.
    for (auto& page : host.pages)
        QCOMPARE(unbound(*page, *form).filter(QRegularExpression("^(?!fld_5844_fld_ws5844_claim$)")), QStringList());
    QCOMPARE(host.box("fld_t1_260")->text(), QString("59,435.00"));
    QCOMPARE(host.box("fld_rate")->text(), QString("0.145"));
    QCOMPARE(host.box("fld_8")->text(), QString("6,112.60"));
    QCOMPARE(host.box("fld_NL_tax")->text(), QString("4,841.46"));
    QVERIFY(!host.box("fld_spouse_amount_1")->isEnabled());
    QCOMPARE(host.box("fld_after_58330_1")->text(), host.box("fld_after_58330")->text());
    QCOMPARE(host.box("fld_after_58330_1")->text(), QString("3,792.75"));

    host.type("fld_6175", "1150");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_polcredit")->text(), QString("500.00"));
    QCOMPARE(host.box("fld_NL_tax")->text(), QString("4,341.46"));
    QCOMPARE_MONEY(p.t1()->fld_428, 4341.46);

    auto* claim = host.pages[1]->findChild<QCheckBox*>("fld_5844_fld_ws5844_claim");
    QVERIFY(claim);
    QCOMPARE(claim->focusPolicy(), Qt::StrongFocus);
    claim->setChecked(true);
    QCOMPARE(host.recalculations, 2);
    QCOMPARE(host.box("fld_disability")->text(), QString("7,299.00"));
    QCOMPARE(host.box("fld_6150")->text(), QString("1,906.15"));
    QCOMPARE(host.box("fld_NL_tax")->text(), QString("3,706.45"));
    QCOMPARE_MONEY(p.t1()->fld_428, 3706.45);

    // A person alone always claims the low-income reduction: the box is ticked
    // and not the user's to change.
    auto* lowIncome = host.pages[3]->findChild<QCheckBox*>("fld_bClaimLowIncCredit");
    QVERIFY(lowIncome && lowIncome->isChecked());
    QVERIFY(!lowIncome->isEnabled());
}

// Whatever an amount box of NL428's pages lets the user type survives the
// calculation: a line the calculation fills is read-only. A person with a
// spouse in a return of their own, who does not claim the reduction, types
// the spouse's unused reduction on line 86.
void TestNLReturn::typedAmountsAreKept()
{
    ScriptedPrompts prompts;
    NewReturnAnswers answers = newReturnAnswers(false, PROV_NL);
    answers.maritalStatus = MARITAL_MARRIED;
    auto family = newFamily(answers);
    IndividualTaxData& p = *family->primary();
    addEmployment(p, 60000.0, 3361.75, 996.0);
    QVERIFY(calculateFamily(*family));
    HostedPages host(*family, *nl428(p));
    HostedPages::Typing typing = host.typeIntoEveryEntry();
    typing.typed.sort();
    QCOMPARE(typing.typed, (QStringList{"fld_6175", "fld_6186", "fld_6190", "fld_unused_vctc"}));
    QCOMPARE(typing.lost, QStringList());

    // With a spouse the claim of the low-income reduction is the user's: claiming
    // it takes nothing over from the spouse.
    amount(nl428(p), "fld_6186") = 200.0;
    auto* claim = host.pages[3]->findChild<QCheckBox*>("fld_bClaimLowIncCredit");
    QVERIFY(claim && claim->isEnabled() && !claim->isChecked());
    claim->setChecked(true);
    QVERIFY(claim->isChecked());
    QCOMPARE_MONEY(amount(nl428(p), "fld_6186"), 0.0);
}

void TestNLReturn::worksheetsOpenByLine()
{
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    Pages pages = pagesOf(*nl428(p));
    QString title = QStringLiteral("kept");
    std::list<PpgWizardPage*> list;
    QCOMPARE(pages[0]->getWorksheetEditDlg(58200, 0, title, list), 3);
    QCOMPARE(pages[0]->getWorksheetEditDlg(58080, 0, title, list), 3);  // a single page, not a list
    QCOMPARE(pages[1]->getWorksheetEditDlg(58400, 0, title, list), 6);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58480, 0, title, list), 9);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58440, 0, title, list), 9);
    for (PpgWizardPage* w : list)
        delete w;
    QCOMPARE(title, QStringLiteral("kept"));
    QVERIFY(!pages[0]->getWorksheetEditDlg(58200, 0, title));
    QVERIFY(!pages[1]->getWorksheetEditDlg(58400, 0, title));
    for (int id : {58080, 58330})
        QVERIFY(std::unique_ptr<PpgWizardPage>(pages[0]->getWorksheetEditDlg(id, 0, title)));
    for (int id : {58330, 58440, 58600})
        QVERIFY(std::unique_ptr<PpgWizardPage>(pages[1]->getWorksheetEditDlg(id, 0, title)));
    QVERIFY(!pages[2]->getWorksheetEditDlg(58080, 0, title));
    QVERIFY(!pages[3]->getWorksheetEditDlg(58080, 0, title));
    // The boxes carry exactly the ids their pages answer.
    QCOMPARE(amountBox(pages, "fld_infirmdep_amount")->worksheetId(), 58200);
    QCOMPARE(amountBox(pages, "fld_adoption_exp")->worksheetId(), 58330);
    QCOMPARE(amountBox(pages, "fld_5860")->worksheetId(), 58600);
    // The adoption worksheet's amounts bind to the form's worksheet.
    std::unique_ptr<PpgWizardPage> adoption(pages[1]->getWorksheetEditDlg(58330, 0, title));
    adoption->syncData();
    QVERIFY(adoption->findChild<DoubleLineEdit*>("fld_child1"));
    QCOMPARE(adoption->m_mapFloatEditToField.size(), 6);
    // Without a spouse the adoption expenses are the federal ones.
    QCOMPARE(amountBox(pages, "fld_adoption_exp")->toolTip(),
             QString("Please enter adoption expenses from federal field 31300."));
}

void TestNLReturn::returnFileKeepsEveryNewfoundlandLabradorForm()
{
    auto family = newFamily(false, PROV_NL);
    IndividualTaxData& p = *family->primary();
    const int types[] = {63, 64, 65, 108, 128, 129, 188};
    for (int type : types)
        QVERIFY2(p.GetFormData(ENUMTYPE_FORM(type), 0, true), qPrintable(QString::number(type)));
    amount(p.GetFormData(ENUMTYPE_FORM(63), 0, false), "fld_6175") = 250.0;
    amount(p.GetFormData(ENUMTYPE_FORM(65), 0, false), "fld_1") = 800.0;
    amount(p.GetFormData(ENUMTYPE_FORM(108), 0, false), "fld_unused_credit") = 1500.0;
    amount(p.GetFormData(ENUMTYPE_FORM(188), 0, false), "fld_amount_3") = 420.0;
    QVERIFY(calculateFamily(*family));
    const QByteArray saved = DocTest::writeBytes(*family);
    QVERIFY(!saved.isEmpty());
    int result = -1;
    auto back = DocTest::readBytes(saved, result);
    QCOMPARE(result, 0);
    IndividualTaxData& q = *back->primary();
    for (int type : types)
        QVERIFY2(q.HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    QCOMPARE_MONEY(amount(q.GetFormData(ENUMTYPE_FORM(63), 0, false), "fld_6175"), 250.0);
    QCOMPARE_MONEY(amount(q.GetFormData(ENUMTYPE_FORM(65), 0, false), "fld_1"), 800.0);
    QCOMPARE_MONEY(amount(q.GetFormData(ENUMTYPE_FORM(108), 0, false), "fld_unused_credit"), 1500.0);
    QCOMPARE_MONEY(amount(q.GetFormData(ENUMTYPE_FORM(188), 0, false), "fld_amount_3"), 420.0);
    QCOMPARE(DocTest::writeBytes(*back), saved);
}

QTEST_MAIN(TestNLReturn)
#include "tst_nl_return.moc"
