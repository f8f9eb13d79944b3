// The New Brunswick plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "HostedPages.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "d1/TaxData_WS_D1.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "slips/TaxData_Slip_T5.h"
#include <QCheckBox>
#include <QTemporaryDir>

using namespace CalcTest;
using namespace PageChecks;

namespace {

constexpr ENUMTYPE_FORM kNB428 = ENUMTYPE_FORM(62);

double amount(const CTaxData_Form* form, const char* name)
{
    auto* f = form ? dynamic_cast<CFloatField*>(form->findField(QLatin1String(name))) : nullptr;
    return f ? f->value() : -1.0e9;
}

void set(CTaxData_Form* form, const char* name, double value)
{
    *dynamic_cast<CFloatField*>(form->findField(QLatin1String(name))) = value;
}

void calculateTwice(CFamilyTaxData& family)
{
    family.Calculate(FROM_NONE, nullptr);
    family.Calculate(FROM_NONE, nullptr);
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
void addEmployment(IndividualTaxData& p)
{
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
}

} // namespace

class TestNBReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsNewBrunswickTax();
    void dividendCreditReadsWorksheetD1();
    void volunteerFirefighterClaimedOnBothForms();
    void coupleShareTheUnusedReduction();
    void splitIncomeTaxThroughT1206_data();
    void splitIncomeTaxThroughT1206();
    void foreignTaxCreditOfT2036();
    void renovationCreditOnLine47900();
    void formsSurviveTheReturnFile();
    void nb428PagesEditAndRecalculate();
    void reductionClaimAndSpouseLineFollowTheFamily();
    void typedAmountsAreKept_data();
    void typedAmountsAreKept();
    void worksheetsOpenByLine();
};

void TestNBReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(kNB428));
    QCOMPARE(FormCatalog::formProvince(153), int(PROV_NB));
    QCOMPARE(FormCatalog::formProvince(99), int(PROV_NB));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_NB), 94);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_NB), 95);
    QVERIFY(FormCatalog::formUsesDependants(62));
    QCOMPARE(FormCatalog::formTitle(153), CString("NB(S12)"));
    QCOMPARE(FormCatalog::formListTitle(62), CString("NB428 - New Brunswick Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_NB)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(153));
    QVERIFY(has(99));
    QVERIFY(!has(62));  // every return has it
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
// Schedule 8 splits the CPP: base 3,361.75 x 4.95/5.95 = 2,796.75 (line 30800),
// first additional 565.00 (line 22215); taxable income 59,435.00.
//   NB428 line 8: 4,696.05 + 9,477 x 14% = 6,022.83
//   credits (13,044 + 2,796.75 + 996.00) x 9.4% = 1,582.65; New Brunswick tax 4,440.18
void TestNBReturn::employmentReturnShowsNewBrunswickTax()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    calculateTwice(*family);
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_tax_inc_tax"), 6022.83);
    QCOMPARE_MONEY(amount(nb428, "fld_6150"), 1582.65);
    QCOMPARE_MONEY(t1->fld_428, 4440.18);
}

// Dividends received without slips, worksheet D1: eligible 1,000 (grossed up
// 1,380) and other 2,000 (grossed up 2,300): line 12000 3,680, line 12010 2,300.
//   credit 1,380 x 14% = 193.20 + 2,300 x 2.75% = 63.25; 256.45
void TestNBReturn::dividendCreditReadsWorksheetD1()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 60000.0;
    auto* d1 = dynamic_cast<TaxData_WS_D1*>(p.GetFormData(FORM_WS_D1, 0, true));
    QVERIFY(d1);
    d1->fld_OtherElgDiv = 1000.0;
    d1->fld_OtherNonElgDiv = 2000.0;
    calculateTwice(*family);
    QCOMPARE_MONEY(p.t1()->fld_12000, 3680.0);
    QCOMPARE_MONEY(p.t1()->fld_12010, 2300.0);
    QCOMPARE_MONEY(amount(p.GetFormData(kNB428, 0, false), "fld_6152"), 256.45);
}

// The volunteer firefighters' amount ticked on the T1 is claimed on NB428 too
// (5,000 x 9.4% = 470 less New Brunswick tax); cleared on the T1, it goes from
// NB428 as well.
void TestNBReturn::volunteerFirefighterClaimedOnBothForms()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 60000.0;
    calculateTwice(*family);
    const double before = p.t1()->fld_428;
    p.t1()->fld_ws_b31220 = 1;
    family->Calculate(FROM_FORM, p.t1());
    family->Calculate(FROM_NONE, nullptr);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_58315"), 5000.0);
    QCOMPARE_MONEY(before - p.t1()->fld_428, 470.0);
    p.t1()->fld_ws_b31220 = 0;
    family->Calculate(FROM_FORM, p.t1());
    QCOMPARE_MONEY(amount(nb428, "fld_58315"), 0.0);
    QCOMPARE_MONEY(p.t1()->fld_428, before);
}

// A couple, both in New Brunswick. A earns 2,000 and claims the low-income tax
// reduction; B earns 30,000. Adjusted family income 32,000:
//   1,562 - 3% x (32,000 - 21,343) = 1,562 - 319.71 = 1,242.29
// A has no tax left after the basic amount: all of it is unused (line 90) and
// B takes it over on line 61560 in the next pass.
void TestNBReturn::coupleShareTheUnusedReduction()
{
    auto family = newFamily(true, PROV_NB);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 2000.0;
    addT4(b)->box_14 = 30000.0;
    CTaxData_Form* aForm = a.GetFormData(kNB428, 0, false);
    CTaxData_Form* bForm = b.GetFormData(kNB428, 0, false);
    QVERIFY(aForm && bForm);
    *dynamic_cast<CBoolField*>(aForm->findField(QStringLiteral("fld_bClaimLowIncCredit"))) = 1;
    calculateTwice(*family);
    QCOMPARE_MONEY(amount(aForm, "fld_adjusted_family_income"), 32000.0);
    QCOMPARE_MONEY(amount(aForm, "fld_lowinc_reduction"), 1242.29);
    QCOMPARE_MONEY(amount(aForm, "fld_unused_lowinccredit"), 1242.29);
    QCOMPARE_MONEY(amount(bForm, "fld_6156"), 1242.29);
    QCOMPARE_MONEY(amount(bForm, "fld_after_6156"),
                   std::max(0.0, amount(bForm, "fld_after_T2036") - 1242.29));
    QCOMPARE_MONEY(b.t1()->fld_428, amount(bForm, "fld_nbtax"));
    std::list<CString> messages;
    family->primary()->provMgr.ValidateWithCoupled(messages, &family->spouse()->provMgr);
    QVERIFY(messages.empty());
}

// New Brunswick tax with split income (T1206): line 55 takes T1206 line 33 at
// 19.5%; T1206 line 52, the greater of the split-income tax after its credits
// and NB428's own line 97, is the New Brunswick tax.
//   employment 60,000, 40,000 of it split income; taxable income 20,000:
//     line 55 7,800.00; 1,880.00 + 7,800.00 - 1,226.14 = 8,453.86 (line 58); no
//     reduction (adjusted net income 60,000): line 97 8,453.86 above 7,800.00
//   employment 15,000, 5,000 of it split income; taxable income 10,000:
//     line 55 975.00; 940.00 + 975.00 - 1,226.14 = 688.86; the reduction
//     (781, adjusted net income 15,000) leaves 0: the split-income tax stands, 975.00
void TestNBReturn::splitIncomeTaxThroughT1206_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("split");
    QTest::addColumn<double>("line55");
    QTest::addColumn<double>("line58");
    QTest::addColumn<double>("line97");
    QTest::addColumn<double>("tax");
    QTest::newRow("NB428 above") << 60000.0 << 40000.0 << 7800.0 << 8453.86 << 8453.86 << 8453.86;
    QTest::newRow("split-income tax above") << 15000.0 << 5000.0 << 975.0 << 688.86 << 0.0 << 975.0;
}

void TestNBReturn::splitIncomeTaxThroughT1206()
{
    QFETCH(double, employment);
    QFETCH(double, split);
    QFETCH(double, line55);
    QFETCH(double, line58);
    QFETCH(double, line97);
    QFETCH(double, tax);
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = employment;
    CTaxData_Form* t1206 = p.GetFormData(FORM_T1206, 0, true);
    QVERIFY(t1206);
    set(t1206, "fld_other_split_income", split);
    calculateTwice(*family);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(p.t1()->fld_260, employment - split);
    QCOMPARE_MONEY(amount(nb428, "fld_6151"), line55);
    QCOMPARE_MONEY(amount(nb428, "fld_before_6152"), line58);
    QCOMPARE_MONEY(amount(t1206, "fld_linefrom_provtax"), line97);
    QCOMPARE_MONEY(amount(nb428, "fld_nbtax"), tax);
    QCOMPARE_MONEY(p.t1()->fld_428, tax);
}

// A T5 with foreign interest 2,000 taxed 300; interest of 52,000 in all on
// line 12100, nothing else. Federal foreign tax credit (line 40500) 209.39.
//   NB428: 4,696.05 + 2,042 x 14% = 4,981.93 less 13,044 x 9.4% = 1,226.14:
//   3,755.79 (line 65, the T2036 line 4c)
//   T2036: line 3 = 300 - 209.39 = 90.61; line 4 = 2,000 / 52,000 x 3,755.79 =
//   144.45; line 5 = 90.61 (NB428 line 66)
//   New Brunswick tax 3,755.79 - 90.61 = 3,665.18
void TestNBReturn::foreignTaxCreditOfT2036()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(p, SLIP_T5));
    t5->box_15 = 2000.0;
    t5->box_16 = 300.0;
    addOtherInterest(p, 50000.0);
    calculateTwice(*family);
    auto* f = dynamic_cast<TaxData_T2209_2036*>(p.GetFormData(FORM_T2209, 0, false));
    QVERIFY(f);
    QCOMPARE_MONEY(p.t1()->fld_405, 209.39);
    QCOMPARE_MONEY(f->fld_t2036_4c, 3755.79);
    QCOMPARE_MONEY(f->fld_t2036_4, 144.45);
    QCOMPARE_MONEY(f->fld_t2036_5, 90.61);
    QCOMPARE_MONEY(amount(p.GetFormData(kNB428, 0, false), "fld_fromT2036"), 90.61);
    QCOMPARE_MONEY(p.t1()->fld_428, 3665.18);
}

// NB(S12) with receipts of 12,000 and assistance of 500: a credit of 1,000 on line 47900.
void TestNBReturn::renovationCreditOnLine47900()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 30000.0;
    calculateTwice(*family);
    const double without = p.t1()->fld_479;
    CTaxData_Form* s12 = p.GetFormData(ENUMTYPE_FORM(153), 0, true);
    QVERIFY(s12);
    set(s12, "fld_Amount_1", 12000.0);
    set(s12, "fld_AmtGovAssistant", 500.0);
    calculateTwice(*family);
    QCOMPARE_MONEY(p.t1()->fld_479 - without, 1000.0);
}

// The New Brunswick forms are saved with the return and read back whole.
void TestNBReturn::formsSurviveTheReturnFile()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("nb.r24"));
    double tax = 0.0;
    {
        auto family = newFamily(false, PROV_NB);
        IndividualTaxData& p = *family->primary();
        addT4(p)->box_14 = 60000.0;
        CTaxData_Form* t1258 = p.GetFormData(ENUMTYPE_FORM(99), 0, true);
        set(t1258, "fld_6169", 1500.0);
        set(p.GetFormData(kNB428, 0, false), "fld_6155", 800.0);
        CTaxData_Form* s12 = p.GetFormData(ENUMTYPE_FORM(153), 0, true);
        set(s12, "fld_Amount_3", 2000.0);
        calculateTwice(*family);
        tax = p.t1()->fld_428;
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
    }
    int result = -1;
    std::unique_ptr<CFamilyTaxData> read(CFamilyTaxData::serializeFromFile(path, result));
    QCOMPARE(result, 0);
    QVERIFY(read);
    IndividualTaxData& p = *read->primary();
    calculateTwice(*read);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_6155"), 800.0);
    QCOMPARE_MONEY(amount(nb428, "fld_polcredit"), 408.33);
    QCOMPARE_MONEY(amount(nb428, "fld_fromT1258"), 1500.0);
    QCOMPARE_MONEY(amount(p.GetFormData(ENUMTYPE_FORM(153), 0, false), "fld_FinalCredit"), 200.0);
    QCOMPARE_MONEY(p.t1()->fld_428, tax);
}

// The single person with 60,000 of employment (New Brunswick tax 4,440.18, above),
// on the four pages of NB428:
//   political contributions 800 typed on page 4: credit 325 + 250 / 3 = 408.33;
//   New Brunswick tax 4,031.85
//   labour-sponsored credit 2,500 typed: held at 2,000; 2,031.85
//   volunteer firefighters ticked on page 1: 5,000 x 9.4% = 470 more credits; 1,561.85,
//   and the T1 claims line 31220 too
void TestNBReturn::nb428PagesEditAndRecalculate()
{
    ScriptedPrompts prompts;
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    calculateTwice(*family);
    CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    HostedPages host(*family, *nb428);
    QCOMPARE(classNames(host.pages), QStringList({"TaxForm_NB_Tax_tab1", "TaxForm_NB_Tax_tab2",
                                                  "TaxForm_NB_Tax_tab3", "TaxForm_NB_Tax_tab4"}));
    for (auto& page : host.pages)
        QCOMPARE(unbound(*page, *nb428).filter(QRegularExpression("^(?!fld_5844_fld_ws5844_claim$)")),
                 QStringList());
    QCOMPARE(host.box("fld_t1_260")->text(), QString("59,435.00"));
    QCOMPARE(host.box("fld_rate")->text(), QString("0.1400"));
    QCOMPARE(host.box("fld_lowinc_rate")->text(), QString("0.0300"));
    QCOMPARE(host.box("fld_lowinc_baseamt")->text(), QString("21,343.00"));
    QCOMPARE(host.box("fld_nbtax")->text(), QString("4,440.18"));
    for (const char* copy : {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58316_1", "fld_5876_1",
                             "fld_5896_1", "fld_after_6154_1", "fld_b4_lowinc_reduction_1", "fld_lowinc_reduction_1"})
        QVERIFY2(!host.box(copy)->isEnabled(), copy);
    QCOMPARE(host.box("fld_after_58316_1")->text(), host.box("fld_after_58316")->text());

    host.type("fld_6155", "800");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_polcredit")->text(), QString("408.33"));
    QCOMPARE(host.box("fld_nbtax")->text(), QString("4,031.85"));
    host.type("fld_6167", "2500");
    QCOMPARE(host.box("fld_6167")->text(), QString("2,000.00"));
    QCOMPARE(host.box("fld_nbtax")->text(), QString("2,031.85"));

    auto* firefighters = host.pages[0]->findChild<QCheckBox*>("fld_ws_b58315");
    QVERIFY(firefighters);
    QCOMPARE(firefighters->focusPolicy(), Qt::StrongFocus);
    firefighters->setChecked(true);
    QCOMPARE(host.recalculations, 3);
    QCOMPARE(host.box("fld_58315")->text(), QString("5,000.00"));
    QCOMPARE(host.box("fld_nbtax")->text(), QString("1,561.85"));
    QCOMPARE_MONEY(p.t1()->fld_428, 1561.85);
    QVERIFY(p.t1()->fld_ws_b31220.isChecked());

    // The disability claim on page 2 is the worksheet's flag: 9,747 x 9.4% = 916.22 less.
    auto* claim = host.pages[1]->findChild<QCheckBox*>("fld_5844_fld_ws5844_claim");
    QVERIFY(claim);
    claim->setChecked(true);
    QCOMPARE(host.box("fld_disability")->text(), QString("9,747.00"));
    QCOMPARE(host.box("fld_nbtax")->text(), QString("645.63"));
    QVERIFY(p.t1()->m_ws31600.fld_ws316_claim.isChecked());
}

// A single person always claims the reduction: the claim box is ticked and
// cannot be cleared, and line 68 (a spouse's unused reduction) is 0 and not
// typed. In a couple's return the claim is chosen, and line 68 is what the
// other spouse leaves.
void TestNBReturn::reductionClaimAndSpouseLineFollowTheFamily()
{
    auto single = newFamily(false, PROV_NB);
    addT4(*single->primary())->box_14 = 20000.0;
    calculateTwice(*single);
    CTaxData_Form* nb428 = single->primary()->GetFormData(kNB428, 0, false);
    HostedPages alone(*single, *nb428);
    auto* claim = alone.pages[3]->findChild<QCheckBox*>("fld_bClaimLowIncCredit");
    QVERIFY(claim);
    QVERIFY(claim->isChecked());
    QVERIFY(!claim->isEnabled());
    QVERIFY(alone.box("fld_6156")->isReadOnly());

    auto couple = newFamily(true, PROV_NB);
    addT4(*couple->primary())->box_14 = 2000.0;
    addT4(*couple->spouse())->box_14 = 30000.0;
    calculateTwice(*couple);
    HostedPages a(*couple, *couple->primary()->GetFormData(kNB428, 0, false));
    auto* choice = a.pages[3]->findChild<QCheckBox*>("fld_bClaimLowIncCredit");
    QVERIFY(choice->isEnabled());
    QVERIFY(!choice->isChecked());
    QVERIFY(a.box("fld_6156")->isReadOnly());  // filled from the spouse's return
    choice->setChecked(true);
    QCOMPARE(a.box("fld_lowinc_reduction")->text(), QString("1,242.29"));
    QCOMPARE(a.box("fld_unused_lowinccredit")->text(), QString("1,242.29"));
}

// Whatever an amount box of an NB428 page lets the user type survives the
// calculation: a line the calculation fills is read-only. A person married
// but filing alone types the spouse's unused reduction on line 68.
void TestNBReturn::typedAmountsAreKept_data()
{
    QTest::addColumn<bool>("married");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("single") << false << QStringList{"fld_6155", "fld_6167"};
    QTest::newRow("married, filing alone") << true << QStringList{"fld_6155", "fld_6156", "fld_6167"};
}

void TestNBReturn::typedAmountsAreKept()
{
    QFETCH(bool, married);
    QFETCH(QStringList, typed);
    ScriptedPrompts prompts;
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    if (married)
        p.t1()->fld_nMaritalStatus = 0;
    calculateTwice(*family);
    CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    HostedPages host(*family, *nb428);
    const HostedPages::Typing typing = host.typeIntoEveryEntry();
    QStringList open = typing.typed;
    const QStringList lost = typing.lost;
    open.sort();
    QCOMPARE(open, typed);
    QCOMPARE(lost, QStringList());
}

void TestNBReturn::worksheetsOpenByLine()
{
    auto family = newFamily(false, PROV_NB);
    CTaxData_Form* nb428 = family->primary()->GetFormData(kNB428, 0, false);
    Pages pages = pagesOf(*nb428);
    QString title = QStringLiteral("kept");
    std::list<PpgWizardPage*> list;
    QCOMPARE(pages[0]->getWorksheetEditDlg(58200, 0, title, list), 3);
    QCOMPARE(pages[0]->getWorksheetEditDlg(58080, 0, title, list), 3);  // a single page, not a list
    QCOMPARE(pages[1]->getWorksheetEditDlg(58400, 0, title, list), 6);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58480, 0, title, list), 9);
    QCOMPARE(pages[1]->getWorksheetEditDlg(58440, 0, title, list), 9);
    QCOMPARE(title, QString("kept"));
    for (PpgWizardPage* w : list)
        delete w;
    QVERIFY(!pages[0]->getWorksheetEditDlg(58200, 0, title));
    std::unique_ptr<PpgWizardPage> age(pages[0]->getWorksheetEditDlg(58080, 0, title));
    std::unique_ptr<PpgWizardPage> again(pages[0]->getWorksheetEditDlg(58080, 0, title));
    QVERIFY(age && again && age != again);
    std::unique_ptr<PpgWizardPage> disability(pages[1]->getWorksheetEditDlg(58440, 0, title));
    QVERIFY(disability);
    // The transfer from a child binds its amounts to the form's worksheet.
    std::unique_ptr<PpgWizardPage> child(pages[1]->getWorksheetEditDlg(58600, 0, title));
    QVERIFY(child);
    child->syncData();
    QCOMPARE(child->m_mapFloatEditToField.value(child->findChild<DoubleLineEdit*>("fld_transferred")),
             nb428->findField("fld_ws_58600.fld_transferred"));
    QVERIFY(!pages[2]->getWorksheetEditDlg(58080, 0, title));
    QVERIFY(!pages[3]->getWorksheetEditDlg(58080, 0, title));
}

QTEST_MAIN(TestNBReturn)
#include "tst_nb_return.moc"
