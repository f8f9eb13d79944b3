// The Nova Scotia forms worked by hand from the 2024 figures
// (NovaScotiaFigures.h), at form level and through the manager's hooks on
// a T1 whose lines are set as the federal part leaves them.
#include "Dependants.h"
#include "MoneyCompare.h"
#include "FileVersions.h"
#include "MyDataStream.h"
#include "NSTaxManager.h"
#include "Netfile.h"
#include "NovaScotiaFigures.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <QtTest>
#include <memory>

namespace {

constexpr int kMarried = 0;
constexpr int kSingle = 5;

// A Nova Scotia manager holding the forms of the types given, and the person's
// T1 as the federal calculation leaves it: full year, born in 1984 (age 40).
struct NovaScotian
{
    explicit NovaScotian(std::initializer_list<int> types = {70, 71})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true)->setMainTaxProvince(PROV_NS);
        t1.setMainTaxProvince(PROV_NS);
        t1.fld_DOB = QDate(1984, 6, 1);
        t1.fld_nMaritalStatus = kSingle;
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        manager.setTaxFormInfo(&t1, nullptr);
    }
    void income(double taxable, double net)
    {
        t1.fld_260 = taxable;
        t1.fld_236 = net;
        t1.m_netIncomeForCredit = net;
    }
    // Step 4 and step 5 of one pass, as the driver calls them.
    void calculate(TaxData_Sch5* sch5 = nullptr, TaxData_Sch2* sch2 = nullptr)
    {
        const std::list<TaxData_T2209_2036*> none;
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, nullptr, sch5, nullptr, nullptr, nullptr, none,
                                           nullptr, nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, nullptr, nullptr, none, nullptr, nullptr,
                                          nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, none);
    }
    // A child of the person (relationship Son) born on the date given; its number.
    int addChild(const QDate& born, double netIncome = 0.0)
    {
        const int n = dependants.count() + 1;
        dependants.AllocData(n);
        _OneDependantInfoStru* d = dependants.dependant(n);
        d->setFirstName(QStringLiteral("Child %1").arg(n));
        d->birthDate = born;
        d->relationship = 0;
        d->netIncome = netIncome;
        return n;
    }
    TaxData_NS_Tax& ns428() { return *manager.ns428(); }

    DependantInfoStruct dependants;
    NSTaxManager manager;
    TaxData_T1New t1;
};

// An NS428 of a full-year resident with taxable income `income`, the bracket
// values filled as the manager fills them.
std::unique_ptr<TaxData_NS_Tax> newNs428(double income)
{
    auto f = std::make_unique<TaxData_NS_Tax>();
    f->setMainTaxProvince(PROV_NS);
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    for (const ProvBracket& b : NovaScotiaFigures::kBrackets)
        stairs.addLevel(b.threshold, b.rate, b.taxBelow);
    double threshold = 0, rate = 0, below = 0;
    stairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, below);
    f->fld_t1_260 = income;
    f->fld_basic_inc = threshold;
    f->fld_rate = rate;
    f->fld_base_tax = below;
    f->fld_F23600 = income;
    f->fld_t1_236 = income;
    f->m_supplementIncome = income;
    f->m_facts.netIncomeForCredit = income;
    f->m_lowIncomeEligible = true;
    return f;
}

// The steps in the manager's order.
void calculate(TaxData_NS_Tax& f)
{
    f.CalculateBeforeS11();
    f.CalculateBeforeForeignTaxCredit();
    f.CalculateBeforeEquityTaxCredit();
    f.CalculateBeforeInnoTaxCredit();
    f.CalculateBeforeVentureTaxCredit();
    f.CalculateTax();
}

QByteArray store(CTaxData_Form& form)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    form.Serialize(kCurrentFileVersion, gSerializeKey, out);
    return bytes;
}

} // namespace

class TestNovaScotiaForms : public QObject
{
    Q_OBJECT
private slots:
    void singleAt60000();
    void spouseAmount();
    void supplements_data();
    void supplements();
    void lowIncomeReductionLeavesOutTheEligibleDependant_data();
    void lowIncomeReductionLeavesOutTheEligibleDependant();
    void lowIncomeReductionWithoutSpouseCountsNoSpouseIncome();
    void lowIncomeReductionKeepsATypedCount();
    void lowIncomeEligibility_data();
    void lowIncomeEligibility();
    void ageTaxCredit_data();
    void ageTaxCredit();
    void partCCredits();
    void outsideNovaScotia();
    void chartMonths();
    void scheduleTwoTransfer_data();
    void scheduleTwoTransfer();
    void scheduleTwoLimits();
    void scheduleTwoCannotBeClaimed();
    void scheduleElevenEdges();
    void scheduleElevenCarryForward();
    void ns479Credits();
    void volunteerCreditFollowsBothFederalLines_data();
    void volunteerCreditFollowsBothFederalLines();
    void t1285Claim();
    void t1285FloorsNegativeEntries();
    void ns428Validation();
    void filingFields();
    void storedFormKeepsEveryField();
};

// T4 employment income 60,000: T1 line 26000 = 59,435.00 (less line 22215,
// 565.00), CPP base 2,796.75 (line 30800), EI 996.00 (line 31200).
//   Part A: bracket 59,180 at 16.67%, tax below 7,024.67; line 4 = 255.00,
//           line 6 = 42.5085 -> 42.51, line 8 = 7,067.18
//   line 9: 8,481 + (3,000 - 6% x (59,435 - 25,000) = 933.90) = 9,414.90
//   line 20 = 2,796.75 + 996.00 = 3,792.75; line 42 = 13,207.65
//   line 44 = 13,207.65 x 8.79% = 1,160.952 -> 1,160.95
//   line 56 = 7,067.18 - 1,160.95 = 5,906.23
//   low-income reduction: 300 less 5% x (59,435 - 15,000) = 2,221.75: none
//   Nova Scotia tax, line 95: 5,906.23, on T1 line 42800
void TestNovaScotiaForms::singleAt60000()
{
    NovaScotian p;
    p.income(59435.0, 59435.0);
    p.t1.fld_308 = 2796.75;
    p.t1.fld_312 = 996.0;
    p.calculate();
    TaxData_NS_Tax& f = p.ns428();
    QCOMPARE_MONEY(f.fld_margin_tax, 42.51);
    QCOMPARE_MONEY(f.fld_tax_inc_tax, 7067.18);
    QCOMPARE_MONEY(f.fld_base_amount, 9414.90);
    QCOMPARE_MONEY(f.fld_after_58305, 3792.75);
    QCOMPARE_MONEY(f.fld_5880, 13207.65);
    QCOMPARE_MONEY(f.fld_5884, 1160.95);
    QCOMPARE_MONEY(f.fld_before_AMT, 5906.23);
    QVERIFY(f.fld_bClaimLowIncCredit.isChecked());
    QCOMPARE_MONEY(f.fld_63, 2221.75);
    QCOMPARE_MONEY(f.fld_lowincome_tax_reduction, 0.0);
    QCOMPARE_MONEY(f.fld_NS_tax, 5906.23);
    QCOMPARE_MONEY(p.t1.fld_428, 5906.23);
    QVERIFY(p.manager.IsNonRefTaxCreditAllUsed());
    // A second pass gives the same tax.
    p.calculate();
    QCOMPARE_MONEY(p.t1.fld_428, 5906.23);
}

// The same person with a spouse whose net income is 500, the spouse amount
// claimed on Schedule 5:
//   line 11: base 9,329 - 500 = 8,829, at most 8,481; supplement 933.90 - 500
//            = 433.90; 8,914.90
//   line 42 = 13,207.65 + 8,914.90 = 22,122.55; x 8.79% = 1,944.572 -> 1,944.57
//   line 56 = 7,067.18 - 1,944.57 = 5,122.61 (the reduction is not claimed)
void TestNovaScotiaForms::spouseAmount()
{
    NovaScotian p;
    p.income(59435.0, 59435.0);
    p.t1.fld_308 = 2796.75;
    p.t1.fld_312 = 996.0;
    p.t1.fld_nMaritalStatus = kMarried;
    p.t1.m_spouseNetIncome = 500.0;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    p.calculate(&sch5);
    TaxData_NS_Tax& f = p.ns428();
    QCOMPARE_MONEY(f.fld_spouse_amount, 8914.90);
    QCOMPARE_MONEY(f.fld_5884, 1944.57);
    QCOMPARE_MONEY(f.fld_NS_tax, 5122.61);
    QVERIFY(!f.fld_bClaimLowIncCredit.isChecked());
    // Without the claim on Schedule 5 there is no spouse amount.
    sch5.fld_ws_303_apply = 0;
    p.calculate(&sch5);
    QCOMPARE_MONEY(f.fld_spouse_amount, 0.0);
}

// The supplements on the supplement income:
//   25,000: the full 3,000 (basic) and 1,465 (age; a person of 70 with net
//           income 25,000 has 4,141 of age amount): 11,481 and 5,606
//   50,000: 3,000 - 1,500 = 1,500; 1,465 - 732.50 = 732.50; age 4,141 -
//           15% x (50,000 - 30,828) = 1,265.20 -> 1,997.70
//   75,000 and more: no supplement; age 4,141 - 6,625.80 < 0: 0
//   183 of 366 days resident: 8,481 / 2 + 3,000 / 2 = 5,740.50; the age amount
//           works its threshold over the days too: 4,141 / 2 - 15% x (25,000 -
//           30,828 / 2) = 2,070.50 - 1,437.90 = 632.60, and 1,465 / 2 = 732.50:
//           1,365.10
void TestNovaScotiaForms::supplements_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("daysResident");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("age");
    QTest::newRow("25,000") << 25000.0 << 366.0 << 11481.0 << 5606.0;
    QTest::newRow("50,000") << 50000.0 << 366.0 << 9981.0 << 1997.70;
    QTest::newRow("75,000") << 75000.0 << 366.0 << 8481.0 << 0.0;
    QTest::newRow("half a year") << 25000.0 << 183.0 << 5740.50 << 1365.10;
}

void TestNovaScotiaForms::supplements()
{
    QFETCH(double, income);
    QFETCH(double, daysResident);
    QFETCH(double, basic);
    QFETCH(double, age);
    auto f = newNs428(income);
    f->m_facts.age65OrOver = true;
    f->m_facts.daysInCanada = f->m_facts.daysBasic = daysResident;
    calculate(*f);
    QCOMPARE_MONEY(f->fld_base_amount, basic);
    QCOMPARE_MONEY(f->fld_age_amount, age);
}

// A single parent with taxable and net income 20,000 and a child of 4 claimed
// as eligible dependant (line 58160, and line 70 of the reduction):
//   line 12: 9,329 - 0 at most 8,481, plus the supplement 3,000: 11,481
//   lines 68 and 70: 300 + 300 = 600 (line 71)
//   line 72: the children 18 or younger but the one on line 70: 0 (a second
//            child of 10 makes it 1 x 165)
//   line 78: 5% x (20,000 - 15,000) = 250; line 79 = 600 - 250 = 350 (515
//            with the second child)
void TestNovaScotiaForms::lowIncomeReductionLeavesOutTheEligibleDependant_data()
{
    QTest::addColumn<bool>("secondChild");
    QTest::addColumn<double>("children");
    QTest::addColumn<double>("reduction");
    QTest::newRow("only the eligible dependant") << false << 0.0 << 350.0;
    QTest::newRow("and a child of 10") << true << 1.0 << 515.0;
}

void TestNovaScotiaForms::lowIncomeReductionLeavesOutTheEligibleDependant()
{
    QFETCH(bool, secondChild);
    QFETCH(double, children);
    QFETCH(double, reduction);
    NovaScotian p;
    p.income(20000.0, 20000.0);
    const int child = p.addChild(QDate(2020, 3, 1));
    if (secondChild)
        p.addChild(QDate(2014, 8, 1));
    TaxData_Sch5 sch5;
    sch5.fld_idxDep = child;
    p.t1.fld_30400 = 8481.0;
    p.calculate(&sch5);
    TaxData_NS_Tax& f = p.ns428();
    QCOMPARE_MONEY(f.fld_dep_amount, 11481.0);
    QCOMPARE_MONEY(f.fld_6195, 300.0);
    QCOMPARE_MONEY(f.fld_6197, 0.0);
    QCOMPARE_MONEY(f.fld_6199, 300.0);
    QCOMPARE(f.fld_6099.value(), children);
    QCOMPARE_MONEY(f.fld_63, 250.0);
    QCOMPARE_MONEY(f.fld_lowincome_tax_reduction, reduction);
}

// A person now single whose return still holds spouse amounts: the spouse's
// column is not counted. Net income 20,000: line 66 = 20,000, line 78 = 250,
// reduction 300 - 250 = 50.
void TestNovaScotiaForms::lowIncomeReductionWithoutSpouseCountsNoSpouseIncome()
{
    NovaScotian p;
    p.income(20000.0, 20000.0);
    p.t1.m_wsSpouseInc.fld_SpouseIncomeLine236 = 40000.0;
    p.t1.fld_SpouseUUCB = 100.0;
    p.calculate();
    TaxData_NS_Tax& f = p.ns428();
    QCOMPARE_MONEY(f.fld_spouse_t1_236, 0.0);
    QCOMPARE_MONEY(f.fld_spouse_after_UCCB, 0.0);
    QCOMPARE_MONEY(f.fld_adjusted_family_income, 20000.0);
    QCOMPARE_MONEY(f.fld_lowincome_tax_reduction, 50.0);
}

// A count typed with "Overwrite" stays while the reduction is not claimed
// (here the spouse claims it), and counts once it is.
void TestNovaScotiaForms::lowIncomeReductionKeepsATypedCount()
{
    NovaScotian p;
    p.income(20000.0, 20000.0);
    p.t1.fld_nMaritalStatus = kMarried;
    TaxData_NS_Tax& f = p.ns428();
    f.fld_6099_overwrite = 1;
    f.fld_6099 = 2.0;
    p.calculate();
    QVERIFY(!f.fld_bClaimLowIncCredit.isChecked());
    QCOMPARE(f.fld_6099.value(), 2.0);
    QCOMPARE_MONEY(f.fld_lowincome_tax_reduction, 0.0);
    // Claimed: lines 68 and 69 (600) and 2 x 165 = 930, less 250: 680.
    f.fld_bClaimLowIncCredit = 1;
    p.calculate();
    QCOMPARE(f.fld_6099.value(), 2.0);
    QCOMPARE_MONEY(f.fld_lowincome_tax_reduction, 680.0);
}

// 19 or older, or with a spouse, or a parent (a son or daughter among the
// dependants, of any age).
void TestNovaScotiaForms::lowIncomeEligibility_data()
{
    QTest::addColumn<QDate>("born");
    QTest::addColumn<bool>("parent");
    QTest::addColumn<bool>("eligible");
    QTest::newRow("18, alone") << QDate(2006, 1, 1) << false << false;
    QTest::newRow("19, alone") << QDate(2005, 12, 31) << false << true;
    QTest::newRow("17, parent of a child of 1") << QDate(2007, 1, 1) << true << true;
}

void TestNovaScotiaForms::lowIncomeEligibility()
{
    QFETCH(QDate, born);
    QFETCH(bool, parent);
    QFETCH(bool, eligible);
    NovaScotian p;
    p.income(16000.0, 16000.0);
    p.t1.fld_DOB = born;
    if (parent)
        p.addChild(QDate(2023, 2, 1));
    p.calculate();
    // Eligible: 300 (and 165 for the child) less 5% x 1,000 = 50.
    QCOMPARE_MONEY(p.ns428().fld_lowincome_tax_reduction, eligible ? (parent ? 415.0 : 250.0) : 0.0);
    QCOMPARE(p.ns428().fld_bClaimLowIncCredit.isChecked(), eligible);
}

// 1,000 at 65 or older with taxable income below 24,000 (any amount under it,
// to the cent).
void TestNovaScotiaForms::ageTaxCredit_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<bool>("senior");
    QTest::addColumn<double>("credit");
    QTest::newRow("23,999.49") << 23999.49 << true << 1000.0;
    QTest::newRow("23,999.50") << 23999.50 << true << 1000.0;
    QTest::newRow("23,999.99") << 23999.99 << true << 1000.0;
    QTest::newRow("24,000") << 24000.0 << true << 0.0;
    QTest::newRow("64") << 20000.0 << false << 0.0;
}

void TestNovaScotiaForms::ageTaxCredit()
{
    QFETCH(double, income);
    QFETCH(bool, senior);
    QFETCH(double, credit);
    auto f = newNs428(income);
    f->m_facts.age65OrOver = senior;
    f->m_lowIncomeEligible = false;
    f->fld_CostShares = 0.0;
    calculate(*f);
    QCOMPARE_MONEY(f->fld_AgeCredit, credit);
    QCOMPARE_MONEY(f->fld_NS_tax, std::max(0.0, f->fld_b4_AgeCredit - credit));
}

// Part C on a tax of 7,067.18 with credits of 1,160.95 (the single person at
// 60,000: line 60 = 5,906.23), no low-income reduction:
//   dividends: taxable 2,380, of which 1,150 other than eligible: 1,230 x
//              8.85% = 108.855 and 1,150 x 2.99% = 34.385; 143.24
//   minimum tax carryover 200 x 57.5% = 115.00; line 55 = 1,160.95 + 143.24
//            + 115.00 = 1,419.19; line 56 = 7,067.18 - 1,419.19 = 5,647.99
//   T691 carry-over 100 x 57.5% = 57.50: line 58 = 5,705.49
//   foreign tax credit 105.49: line 60 = 5,600.00
//   political 1,000 x 75% = 750 (the most): 4,850.00
//   food bank 400 x 25% = 100: 4,750.00
//   labour-sponsored 15,000 x 20% = 3,000, at most 2,000: 2,750.00
//   equity 250 (line 88): 2,500.00; T225 300: 2,200.00; T224 200: 2,000.00
void TestNovaScotiaForms::partCCredits()
{
    auto f = newNs428(59435.0);
    f->m_lowIncomeEligible = false;
    f->fld_cpp_emp = 2796.75;
    f->fld_ei = 996.0;
    f->fld_ws_6152.fld_taxableDividends = 2380.0;
    f->fld_ws_6152.fld_taxableOtherDividends = 1150.0;
    f->fld_427FromS1 = 200.0;
    f->fld_fromT691 = 100.0;
    f->fld_Pol_Contribution = 1000.0;
    f->fld_6098 = 400.0;
    f->fld_CostShares = 15000.0;
    f->fld_T225Credit = 300.0;
    f->fld_T224Credit = 200.0;
    f->CalculateBeforeS11();
    f->CalculateBeforeForeignTaxCredit();
    QCOMPARE_MONEY(f->fld_6152, 143.24);
    QCOMPARE_MONEY(f->fld_6154, 115.0);
    QCOMPARE_MONEY(f->fld_before_AMT, 5647.99);
    QCOMPARE_MONEY(f->fld_before_T2036, 5705.49);
    f->fld_foreign_taxcredit = 105.49;
    f->CalculateBeforeEquityTaxCredit();
    QCOMPARE_MONEY(f->fld_temp60, 5600.0);
    QCOMPARE_MONEY(f->fld_Pol_Credit, 750.0);
    QCOMPARE_MONEY(f->fld_6098Credit, 100.0);
    QCOMPARE_MONEY(f->fld_b4_6238_1, 4750.0);
    QCOMPARE_MONEY(f->fld_LSVC_Credit, 2000.0);
    QCOMPARE_MONEY(f->fld_LSVC_Credit_After, 2750.0);
    f->fld_Equity_Credit = 250.0;
    f->CalculateBeforeInnoTaxCredit();
    f->CalculateBeforeVentureTaxCredit();
    f->CalculateTax();
    QCOMPARE_MONEY(f->fld_b4_T225, 2500.0);
    QCOMPARE_MONEY(f->fld_b4_T224, 2200.0);
    QCOMPARE_MONEY(f->fld_NS_tax, 2000.0);
    // A credit larger than the tax left leaves 0, never less.
    f->fld_T225Credit = 5000.0;
    f->CalculateBeforeVentureTaxCredit();
    f->CalculateTax();
    QCOMPARE_MONEY(f->fld_b4_T224, 0.0);
    QCOMPARE_MONEY(f->fld_NS_tax, 0.0);
}

// Another main tax province: the lines only Nova Scotia residents claim are 0.
void TestNovaScotiaForms::outsideNovaScotia()
{
    auto f = newNs428(20000.0);
    f->setMainTaxProvince(PROV_ON);
    f->fld_YoungChild_Months = 12.0;
    f->fld_pension_inc = 1173.0;
    f->fld_6098 = 400.0;
    f->fld_ws_6152.fld_taxableDividends = 1000.0;
    calculate(*f);
    QCOMPARE(f->fld_YoungChild_Months.value(), 0.0);
    QCOMPARE_MONEY(f->fld_YoungChild_Amount, 0.0);
    QCOMPARE_MONEY(f->fld_pension_inc, 0.0);
    QCOMPARE_MONEY(f->fld_6098, 0.0);
    QCOMPARE_MONEY(f->fld_6152, 0.0);
    QVERIFY(!f->fld_bClaimLowIncCredit.isChecked());
    QCOMPARE_MONEY(f->fld_lowincome_tax_reduction, 0.0);
}

// Line 58230 is 100 a month of line 58229; the chart's months are each 0 to 12
// and their total is shown beside it; the button fills the chart from the
// dependants under 6 (a child born in 2024 counts the months after its birth
// month, one turning 6 those before its birthday month).
void TestNovaScotiaForms::chartMonths()
{
    auto f = newNs428(30000.0);
    f->fld_YoungChild_Months = 14.0;
    f->fld_chart[0].months = 15.0;
    f->fld_chart[1].months = 4.0;
    f->fld_chart[2].months = -3.0;
    calculate(*f);
    QCOMPARE_MONEY(f->fld_YoungChild_Amount, 1400.0);
    QCOMPARE(f->fld_chart[0].months.value(), 12.0);
    QCOMPARE(f->fld_chart[2].months.value(), 0.0);
    QCOMPARE(f->fld_month_total.value(), 16.0);

    DependantInfoStruct deps;
    deps.AllocData(4);
    const QDate born[] = {QDate(2024, 3, 10), QDate(2018, 5, 2), QDate(2020, 1, 1), QDate(2010, 1, 1)};
    for (int i = 0; i < 4; ++i) {
        deps.dependant(i + 1)->setFirstName(QStringLiteral("Kid%1").arg(i + 1));
        deps.dependant(i + 1)->birthDate = born[i];
        deps.dependant(i + 1)->relationship = 1;
    }
    f->SetDepInfo(&deps);
    QCOMPARE(f->fillChartFromDependants(), 3);
    QCOMPARE(f->fld_chart[0].months.value(), 9.0);   // April to December
    QCOMPARE(f->fld_chart[1].months.value(), 4.0);   // January to April
    QCOMPARE(f->fld_chart[2].months.value(), 12.0);
    QCOMPARE(f->fld_chart[2].relation.str(), CString("Daughter"));
    QCOMPARE(f->fld_chart[1].birthday.date(), QDate(2018, 5, 2));
    QVERIFY(f->fld_chart[3].name.str().isEmpty());
    QCOMPARE(f->fld_chart[3].months.value(), 0.0);
}

// Nova Scotia Schedule 2 of a person whose spouse (70) is not in the return:
//   spouse's net income 35,000: line 1 = 4,141 - 15% x (35,000 - 30,828)
//        = 4,141 - 625.80 = 3,515.20; pension 1,500 -> 1,173.00; line 5 = 4,688.20
//   spouse's taxable income 35,000: tax 2,600.96 + 5,410 x 14.95% = 3,409.755
//        -> 3,409.76; / 8.79% = 38,791.3538 -> 38,791.35 (line 59120); nothing
//        is transferred
//   spouse's net and taxable income 3,000: line 1 = 4,141; line 5 = 5,314.00;
//        line 59120 = 3,000 (first bracket: the income itself); 2,314.00
//        transferred to NS428 line 58640
void TestNovaScotiaForms::scheduleTwoTransfer_data()
{
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("line1");
    QTest::addColumn<double>("line59120");
    QTest::addColumn<double>("transfer");
    QTest::newRow("35,000") << 35000.0 << 3515.20 << 38791.35 << 0.0;
    QTest::newRow("3,000") << 3000.0 << 4141.0 << 3000.0 << 2314.0;
}

void TestNovaScotiaForms::scheduleTwoTransfer()
{
    QFETCH(double, spouseIncome);
    QFETCH(double, line1);
    QFETCH(double, line59120);
    QFETCH(double, transfer);
    NovaScotian p({70, 71, 72});
    p.income(59435.0, 59435.0);
    p.t1.fld_nMaritalStatus = kMarried;
    p.t1.fld_DOBSpouse = QDate(1954, 2, 2);
    p.t1.m_spouseNetIncome = spouseIncome;
    p.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = spouseIncome;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 1500.0;
    p.calculate(nullptr, &sch2);
    TaxData_NS_Sch2& s2 = *p.manager.nsSch2();
    QCOMPARE_MONEY(s2.fld_1, line1);
    QCOMPARE_MONEY(s2.fld_2, 1173.0);
    QCOMPARE_MONEY(s2.fld_59120, line59120);
    QCOMPARE_MONEY(s2.fld_result, transfer);
    QCOMPARE_MONEY(p.ns428().fld_spouse_transfer, transfer);
    if (spouseIncome > 30000.0)
        QCOMPARE_MONEY(s2.fld_SpF26000, 3409.76);
}

void TestNovaScotiaForms::scheduleTwoLimits()
{
    TaxData_NS_Sch2 s2;
    s2.m_spouse.canClaim = true;
    s2.m_spouseAgeAmount = 2500.0;
    s2.fld_overwrite_5902 = 1;
    s2.fld_1 = 3000.0;
    s2.fld_2 = 1500.0;
    s2.fld_3 = 9000.0;
    s2.fld_4 = -10.0;
    s2.m_spouse.spouse18OrOver = false;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 2500.0);  // an entry above the computed amount
    QCOMPARE_MONEY(s2.fld_2, 1173.0);
    QCOMPARE_MONEY(s2.fld_3, 9000.0);  // under 18: up to 10,790
    QCOMPARE_MONEY(s2.fld_4, 0.0);
    s2.fld_1 = 2000.0;
    s2.m_spouse.spouse18OrOver = true;
    s2.fld_4 = 6000.0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 2000.0);
    QCOMPARE_MONEY(s2.fld_3, 7341.0);
    QCOMPARE_MONEY(s2.fld_4, 5000.0);
    // 2,000 + 1,173 + 7,341 + 5,000 = 15,514 less the spouse's 10,000 of income
    // after the spouse's own credits of 4,000: 15,514 - 6,000 = 9,514.
    s2.fld_6 = 10000.0;
    s2.fld_SpF58040 = 3000.0;
    s2.fld_SpLine24 = 1000.0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_5, 15514.0);
    QCOMPARE_MONEY(s2.fld_59120, 6000.0);
    QCOMPARE_MONEY(s2.fld_result, 9514.0);
}

// Without the right to the transfer nothing is transferred and no spouse's
// income is kept to be filed or warned about.
void TestNovaScotiaForms::scheduleTwoCannotBeClaimed()
{
    TaxData_NS_Sch2 s2;
    s2.m_spouse.canClaim = true;
    s2.fld_2 = 1000.0;
    s2.fld_6 = 5000.0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_59120, 5000.0);
    s2.m_spouse.canClaim = false;
    s2.Calculate01();
    for (const CFloatField* f : std::initializer_list<const CFloatField*>{&s2.fld_1, &s2.fld_2, &s2.fld_5, &s2.fld_6,
                                                                          &s2.fld_59120, &s2.fld_result})
        QCOMPARE(f->value(), 0.0);
    std::list<CString> warnings;
    s2.Warning(warnings);
    QVERIFY(warnings.empty());
    NetfileGenObjParamStru block;
    s2.WriteNetfile(0, block);
    QVERIFY(!block.has(59120));
    s2.m_spouse.canClaim = true;
    s2.Calculate01();
    s2.Warning(warnings);
    QCOMPARE(warnings.size(), size_t(1));
    QCOMPARE(warnings.front(), CString("Please confirm field 59120 of Provincial (Nova Scotia) Schedule 2, Spouse "
                                       "Adjusted Taxable Income, is zero."));
}

void TestNovaScotiaForms::scheduleElevenEdges()
{
    TaxData_NS_Sch11 s;
    // 13 part-time and -2 full-time months: 12 and 0; 12 x 60 = 720.
    s.fld_ColB_Edu_Month = 13.0;
    s.fld_ColC_Edu_Month = -2.0;
    s.Calculate01();
    QCOMPARE(s.fld_ColB_Edu_Month.value(), 12.0);
    QCOMPARE(s.fld_ColC_Edu_Month.value(), 0.0);
    QCOMPARE_MONEY(s.fld_3, 720.0);
    QCOMPARE_MONEY(s.fld_4, 0.0);
    // All months full-time: 5 + 10 months count as a year of full-time
    // months, 12 x 200 = 2,400 (not 15 x 200); the 15 months given are over
    // 12, which the schedule's check reports.
    s.m_bTicked32005 = true;
    s.fld_ColB_Edu_Month = 5.0;
    s.fld_ColC_Edu_Month = 10.0;
    s.Calculate01();
    QCOMPARE(s.fld_ColB_Edu_Month.value(), 0.0);
    QCOMPARE(s.fld_ColC_Edu_Month.value(), 12.0);
    QCOMPARE_MONEY(s.fld_3, 0.0);
    QCOMPARE_MONEY(s.fld_4, 2400.0);
    std::list<CString> messages;
    QCOMPARE(s.Validate(0, messages), 1);
    QCOMPARE(messages.front(),
             CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));

    // Tuition 8,000, no room (line 8 above line 7): nothing claimed; at most
    // 5,000 transferred, an entry of 6,000 cut to it; 8,000 - 5,000 carried forward.
    TaxData_NS_Sch11 t;
    t.fld_2 = 8000.0;
    t.fld_7 = 10000.0;
    t.fld_8 = 12000.0;
    t.fld_20_request = 6000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_9, 0.0);
    QCOMPARE_MONEY(t.fld_13, 0.0);
    QCOMPARE_MONEY(t.fld_17, 5000.0);
    QCOMPARE_MONEY(t.fld_19, 5000.0);
    QCOMPARE_MONEY(t.fld_20, 5000.0);
    QCOMPARE_MONEY(t.fld_21, 3000.0);
}

// Unused 2,000 and tuition 3,000 against room of 4,000 (taxable 20,000, credits
// 16,000): 2,000 of the unused and 2,000 of this year's claimed (line 13,
// 4,000); 1,000 transferable; 1,000 carried forward. Next year the carry-forward
// is line 1; a schedule with nothing carried forward (held to the cent) is not
// imported.
void TestNovaScotiaForms::scheduleElevenCarryForward()
{
    TaxData_NS_Sch11 s;
    s.fld_1 = 2000.0;
    s.fld_2 = 3000.0;
    s.fld_7 = 20000.0;
    s.fld_8 = 16000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_10, 2000.0);
    QCOMPARE_MONEY(s.fld_12, 2000.0);
    QCOMPARE_MONEY(s.fld_13, 4000.0);
    QCOMPARE_MONEY(s.fld_19, 1000.0);
    QCOMPARE_MONEY(s.fld_21, 1000.0);
    QVERIFY(s.ShouldBeImported(0, PROV_NS));
    s.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s.fld_1, 1000.0);
    QCOMPARE_MONEY(s.fld_2, 0.0);
    s.fld_21 = 0.004;
    QVERIFY(!s.ShouldBeImported(0, PROV_NS));
}

// NS479 in Nova Scotia, not bankrupt:
//   volunteer credit 500; children: 800 - 100 = 700, at most 500, less 50
//   claimed by others: 450; 100 - 300 = -200: 0; 550 - 0 = 550 -> 500
//   line 62410 = 950; 8.79% = 83.505 -> 83.51; total 583.51
//   62410 of exactly 1,000 (two children of 500): 87.90 + 500 = 587.90
void TestNovaScotiaForms::ns479Credits()
{
    TaxData_NS_Credit c;
    c.setMainTaxProvince(PROV_NS);
    c.fld_ws_b62400 = 1;
    c.fld_child[0].eligible = 800.0;
    c.fld_child[0].assistance = 100.0;
    c.fld_child[0].byOthers = 50.0;
    c.fld_child[1].eligible = 100.0;
    c.fld_child[1].assistance = 300.0;
    c.fld_child[2].eligible = 550.0;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_62400, 500.0);
    QCOMPARE_MONEY(c.fld_child[0].net, 500.0);
    QCOMPARE_MONEY(c.fld_child[0].claimed, 450.0);
    QCOMPARE_MONEY(c.fld_child[1].net, -200.0);
    QCOMPARE_MONEY(c.fld_child[1].claimed, 0.0);
    QCOMPARE_MONEY(c.fld_62410, 950.0);
    QCOMPARE_MONEY(c.fld_SportCredit, 83.51);
    QCOMPARE_MONEY(c.fld_TotalCredit, 583.51);

    c.fld_child[0].byOthers = 0.0;
    c.fld_child[2].eligible = 0.0;
    c.fld_child[3].eligible = 500.0;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_62410, 1000.0);
    QCOMPARE_MONEY(c.fld_TotalCredit, 587.90);

    // Line 62410 not allowed (an emigrant): the children keep their amounts.
    c.m_b62410Allowed = false;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_62410, 0.0);
    QCOMPARE_MONEY(c.fld_child[3].claimed, 500.0);
    QCOMPARE_MONEY(c.fld_TotalCredit, 500.0);
    // Bankrupt: no volunteer credit, and the box is cleared.
    c.m_bBankrupt = true;
    c.Calculate01();
    QVERIFY(!c.fld_ws_b62400.isChecked());
    QCOMPARE_MONEY(c.fld_TotalCredit, 0.0);
}

// The volunteer credit is claimed for either federal volunteer line: 500 and
// the children's credit of 0 on T1 line 47900.
void TestNovaScotiaForms::volunteerCreditFollowsBothFederalLines_data()
{
    QTest::addColumn<bool>("firefighter");
    QTest::addColumn<bool>("searchAndRescue");
    QTest::addColumn<double>("credit");
    QTest::newRow("firefighter, line 31220") << true << false << 500.0;
    QTest::newRow("search and rescue, line 31240") << false << true << 500.0;
    QTest::newRow("neither") << false << false << 0.0;
}

void TestNovaScotiaForms::volunteerCreditFollowsBothFederalLines()
{
    QFETCH(bool, firefighter);
    QFETCH(bool, searchAndRescue);
    QFETCH(double, credit);
    NovaScotian p;
    p.income(40000.0, 40000.0);
    p.t1.fld_ws_b31220 = firefighter;
    p.t1.fld_ws_b31240 = searchAndRescue;
    p.calculate();
    QCOMPARE_MONEY(p.manager.ns479()->fld_62400, credit);
    QCOMPARE_MONEY(p.t1.fld_479, credit);
}

// T1285: the year's credit 20,000 against Nova Scotia tax of 30,000: at most
// 17,500 claimed, 2,500 left and carried forward. Against 1,000 of tax: 1,000
// claimed, 19,000 left; asked to apply 10,000 to each previous year: 10,000,
// 9,000 and 0, nothing carried forward.
void TestNovaScotiaForms::t1285Claim()
{
    TaxData_T1285New t;
    t.fld_6220 = 20000.0;
    t.fld_line76_fromNS428 = 30000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_allowable_credit, 17500.0);
    QCOMPARE_MONEY(t.fld_cur_claim, 17500.0);
    QCOMPARE_MONEY(t.fld_total_unused_credit, 2500.0);
    QCOMPARE_MONEY(t.fld_carryforward_credit, 2500.0);
    t.fld_line76_fromNS428 = 1000.0;
    t.fld_6225_request = 10000.0;
    t.fld_6226_request = 10000.0;
    t.fld_6227_request = 10000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_cur_claim, 1000.0);
    QCOMPARE_MONEY(t.fld_total_unused_credit, 19000.0);
    QCOMPARE_MONEY(t.fld_6225, 10000.0);
    QCOMPARE_MONEY(t.fld_6226, 9000.0);
    QCOMPARE_MONEY(t.fld_6227, 0.0);
    QCOMPARE_MONEY(t.fld_carryforward_credit, 0.0);
}

// Negative entries would raise the Nova Scotia tax (a negative claim) or the
// carry-forward (negative amounts applied): they count as 0.
void TestNovaScotiaForms::t1285FloorsNegativeEntries()
{
    TaxData_T1285New t;
    t.fld_6220 = -500.0;
    t.fld_line76_fromNS428 = 3000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_cur_claim, 0.0);
    t.fld_6220 = 1000.0;
    t.fld_6225_request = -4000.0;
    t.fld_line76_fromNS428 = 0.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_6225, 0.0);
    QCOMPARE_MONEY(t.fld_carryforward_credit, 1000.0);
}

void TestNovaScotiaForms::ns428Validation()
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    // 1: infirm, born 2006 (18); 2: not infirm, born 2007; 3: mother, born 1959 (65), not infirm.
    deps.dependant(1)->birthDate = QDate(2006, 1, 1);
    deps.dependant(1)->infirm = 1;
    deps.dependant(2)->birthDate = QDate(2007, 1, 1);
    deps.dependant(2)->infirm = 1;
    deps.dependant(3)->birthDate = QDate(1959, 1, 1);
    deps.dependant(3)->relationship = 3;
    TaxData_NS_Tax f;
    f.SetDepInfo(&deps);
    std::list<CString> messages;
    QCOMPARE(f.Validate(0, messages), 0);

    f.fld_5820_dep[0].fld_depIndex = 1;
    f.fld_5820_dep[2].fld_depIndex = 2;  // born 2007: 17
    f.fld_5840_dep[0].fld_depIndex = 3;  // a mother of 65
    QCOMPARE(f.Validate(0, messages), 1);
    QCOMPARE(messages.back(),
             CString("Dependant 3 for field 58200/58175 is not qualified for infirm dependant amount."));
    deps.dependant(3)->birthDate = QDate(1960, 1, 1);  // 64
    f.fld_5820_dep[2].fld_depIndex = 1;
    f.fld_5840_dep[1].fld_depIndex = 1;
    messages.clear();
    QCOMPARE(f.Validate(0, messages), 3);
    const std::list<CString> expected = {
        "Same dependants were selected for field 58200 (Infirm dependant amount).",
        "Dependant 1 for field 58400 is not qualified for the caregiver amount.",
        "Field 58200 and 58400 cannot claim same dependant.",
    };
    QCOMPARE(messages, expected);

    TaxData_NS_Tax g;
    g.fld_6197 = 300.0;
    g.fld_6199 = 300.0;
    g.fld_YoungChild_Months = 24.0;
    g.fld_month_total = 12.0;
    g.m_facts.bankrupt = true;
    g.m_bankruptMonths = 5;
    g.fld_chart[0].months = 6.0;
    g.fld_chart[1].months = 7.0;
    messages.clear();
    QCOMPARE(g.Validate(0, messages), 3);
    const std::list<CString> expectedG = {
        "Field 61970 and field 61990 can not be claimed at the same time.",
        "The number of months for each child in Young Children Amount can not be more than the months before you "
        "claimed bankrupt in the tax year.",
        "Make sure the details for young children amount match the claim in field 58229.",
    };
    QCOMPARE(messages, expectedG);
    g.fld_YoungChild_Months = 12.005;  // a count: kept as typed
    messages.clear();
    g.fld_6199 = 0.0;
    g.m_facts.bankrupt = false;
    QCOMPARE(g.Validate(0, messages), 0);
}

void TestNovaScotiaForms::filingFields()
{
    TaxData_NS_Tax f;
    f.fld_base_amount = 9414.90;
    f.fld_cpp_emp = 2796.75;
    f.fld_YoungChild_Months = 7.0;
    f.fld_6099 = 2.0;
    f.fld_LSVC_Credit = 1234.56;
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(58040), CString("9414"));  // 9,414.90: the cents dropped
    QCOMPARE(block.valueOf(58240), CString("2796.75"));
    QCOMPARE(block.valueOf(58229), CString("7"));
    QCOMPARE(block.valueOf(60999), CString("2"));
    QCOMPARE(block.valueOf(62180), CString("1234.56"));
    QVERIFY(!block.has(54610));
    // A bankrupt person's net income after the bankruptcy comes first.
    f.m_facts.bankrupt = true;
    f.m_postBankruptNetIncome = 12000.0;
    NetfileGenObjParamStru bankrupt;
    f.WriteNetfile(0, bankrupt);
    QCOMPARE(bankrupt.entries.front().code, 54610);
    QCOMPARE(bankrupt.valueOf(54610), CString("12000"));

    TaxData_NS_Sch2 s2;
    s2.fld_1 = 3515.20;
    s2.fld_4 = 800.0;
    s2.fld_59120 = 0.4;
    NetfileGenObjParamStru b2;
    s2.WriteNetfile(0, b2);
    QCOMPARE(b2.valueOf(59020), CString("3515"));
    QCOMPARE(b2.valueOf(59090), CString("800"));
    QCOMPARE(b2.valueOf(59120), CString("1"));
    TaxData_T1285New t;
    t.fld_6220 = 1500.25;
    NetfileGenObjParamStru b3;
    t.WriteNetfile(0, b3);
    QCOMPARE(b3.valueOf(62200), CString("1500.25"));
}

// A stored NS428 read back holds all 157 fields and 17 worksheets as they were,
// the amounts nothing reads and the chart included.
void TestNovaScotiaForms::storedFormKeepsEveryField()
{
    TaxData_NS_Tax a;
    QCOMPARE(a.fields().size(), size_t(157));
    QCOMPARE(a.worksheets().size(), size_t(17));
    a.fld_ws_5868_3 = 12.34;
    a.fld_chart[5].name = "Lee";
    a.fld_chart[5].birthday = QDate(2021, 7, 9);
    a.fld_chart[5].months = 12.0;
    a.fld_5820_dep[2].fld_depIndex = 2;
    a.fld_5844.fld_ws5844_claim = 1;
    a.fld_ws_58600.fld_transferred = 3000.0;
    a.fld_Pol_Contribution = 200.0;
    a.fld_rate = 0.1667;
    const QByteArray bytes = store(a);
    TaxData_NS_Tax b;
    MyDataStream in(bytes);
    b.Serialize(kCurrentFileVersion, gSerializeKey, in);
    QMap<QString, QString> before, after;
    a.writeToStringMap(before);
    b.writeToStringMap(after);
    QCOMPARE(after, before);
    QCOMPARE(b.fld_chart[5].name.str(), CString("Lee"));
    QCOMPARE(b.fld_rate.value(), 0.1667);
}

QTEST_GUILESS_MAIN(TestNovaScotiaForms)
#include "tst_novascotia_forms.moc"
