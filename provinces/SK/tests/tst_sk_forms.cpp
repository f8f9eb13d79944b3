// The Saskatchewan forms beside SK428, worked by hand from the 2024 figures.
#include "CTaxData_T1284.h"
#include "CWizData_SK.h"
#include "Netfile.h"
#include "SKTestSupport.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"

using namespace SKTest;

namespace {

QStringList texts(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& m : list)
        out << QString(m);
    return out;
}

QList<int> codes(const NetfileGenObjParamStru& block)
{
    QList<int> out;
    for (const auto& e : block.entries)
        out << e.code;
    return out;
}

// A Saskatchewan Schedule 2 of a person who may claim it, with a spouse of 66.
std::unique_ptr<TaxData_SK_Sch2> newSch2(double spouseAgeAmount)
{
    auto s = std::make_unique<TaxData_SK_Sch2>();
    s->m_bCanClaimSch2 = true;
    s->m_bSpouse65OrOlder = true;
    s->m_bSpouse18OrOlder = true;
    s->m_spouseAgeAmount = spouseAgeAmount;
    return s;
}

} // namespace

class TestSkForms : public QObject
{
    Q_OBJECT
private slots:
    void schedule2SpouseOf66();
    void schedule2NotClaimable();
    void schedule2TypedAgeAndSeniorAmounts_data();
    void schedule2TypedAgeAndSeniorAmounts();
    void schedule2CoupleKeepsTheSpousesAmounts();
    void schedule2Limits_data();
    void schedule2Limits();
    void schedule2SpouseIncomeAboveTheAmounts();
    void schedule2Warning();
    void schedule2Filing();
    void schedule11_data();
    void schedule11();
    void schedule11CarriesLine16IntoTheNewYear_data();
    void schedule11CarriesLine16IntoTheNewYear();
    void activeFamiliesTwoChildren();
    void activeFamiliesIncomeLimit_data();
    void activeFamiliesIncomeLimit();
    void activeFamiliesClaims_data();
    void activeFamiliesClaims();
    void activeFamiliesChildAge();
    void graduateRetention_data();
    void graduateRetention();
    void graduateCertificateMaximumKept();
    void graduateRetentionChecks_data();
    void graduateRetentionChecks();
    void graduateRetentionFiledInSaskatchewanOnly();
    void farmCapitalGains_data();
    void farmCapitalGains();
    void mineralExploration_data();
    void mineralExploration();
    void mineralExplorationFiling();
    void homeRenovation_data();
    void homeRenovation();
    void tradeOccupationAnswers_data();
    void tradeOccupationAnswers();
    void interviewAmounts();
};

// J5. Not a couple's return; spouse 66 with net and taxable income 20,000; the
// spouse's basic amount 18,491 and pension amount 1,000 typed.
//   age amount 5,633 (20,000 is below 41,933): line 2 5,633; line 3 1,487;
//   line 4 1,000; line 6 = 5,633 + 1,487 + 1,000 = 8,120
//   line 7 20,000; line 11 18,491; line 12 = 20,000 - 18,491 = 1,509;
//   line 13 = 8,120 - 1,509 = 6,611
void TestSkForms::schedule2SpouseOf66()
{
    auto s = newSch2(5633.0);
    s->fld_SpF58040 = 18491.0;
    s->fld_5905 = 1000.0;
    s->fld_SpTaxInc = 20000.0;
    s->Calculate01();
    QCOMPARE_MONEY(s->fld_5902, 5633.0);
    QCOMPARE_MONEY(s->fld_5903, 1487.0);
    QCOMPARE_MONEY(s->fld_7, 8120.0);
    QCOMPARE_MONEY(s->fld_b4F59120, 18491.0);
    QCOMPARE_MONEY(s->fld_59120, 1509.0);
    QCOMPARE_MONEY(s->fld_result, 6611.0);
}

// A person who cannot claim the schedule: its amounts and line 12 are cleared,
// the spouse's typed lines 8 to 10 kept, and there is no warning on line 12.
void TestSkForms::schedule2NotClaimable()
{
    auto s = newSch2(5633.0);
    s->fld_5901 = 7015.0;
    s->fld_5907 = 3000.0;
    s->fld_SpTaxInc = 30000.0;
    s->fld_SpF58040 = 18491.0;
    s->Calculate01();
    QVERIFY(s->fld_59120 > 0.0);
    s->m_bCanClaimSch2 = false;
    s->Calculate01();
    for (CFloatField* f : {static_cast<CFloatField*>(&s->fld_5901), static_cast<CFloatField*>(&s->fld_5902),
                           static_cast<CFloatField*>(&s->fld_5903), static_cast<CFloatField*>(&s->fld_5905),
                           static_cast<CFloatField*>(&s->fld_5907), static_cast<CFloatField*>(&s->fld_7),
                           static_cast<CFloatField*>(&s->fld_SpTaxInc), static_cast<CFloatField*>(&s->fld_b4F59120),
                           static_cast<CFloatField*>(&s->fld_59120), static_cast<CFloatField*>(&s->fld_result)})
        QCOMPARE(f->value(), 0.0);
    QCOMPARE_MONEY(s->fld_SpF58040, 18491.0);
    std::list<CString> warnings;
    s->Warning(warnings);
    QVERIFY(warnings.empty());
}

// Lines 2 and 3 typed under their boxes: kept up to what the spouse may claim.
void TestSkForms::schedule2TypedAgeAndSeniorAmounts_data()
{
    QTest::addColumn<bool>("box2");
    QTest::addColumn<double>("typed2");
    QTest::addColumn<bool>("box3");
    QTest::addColumn<double>("typed3");
    QTest::addColumn<bool>("spouse65");
    QTest::addColumn<double>("line2");
    QTest::addColumn<double>("line3");
    QTest::newRow("boxes clear") << false << 2000.0 << false << 1000.0 << true << 4000.0 << 1487.0;
    QTest::newRow("2,000 and 1,000 typed") << true << 2000.0 << true << 1000.0 << true << 2000.0 << 1000.0;
    QTest::newRow("5,000 and 2,000 typed") << true << 5000.0 << true << 2000.0 << true << 4000.0 << 1487.0;
    QTest::newRow("spouse of 64") << false << 0.0 << true << 1000.0 << false << 4000.0 << 0.0;
}

void TestSkForms::schedule2TypedAgeAndSeniorAmounts()
{
    QFETCH(bool, box2);
    QFETCH(double, typed2);
    QFETCH(bool, box3);
    QFETCH(double, typed3);
    QFETCH(bool, spouse65);
    auto s = newSch2(4000.0);
    s->m_bSpouse65OrOlder = spouse65;
    s->fld_overwrite_5902 = box2;
    s->fld_5902 = typed2;
    s->fld_overwrite_5903 = box3;
    s->fld_5903 = typed3;
    s->Calculate01();
    QFETCH(double, line2);
    QFETCH(double, line3);
    QCOMPARE_MONEY(s->fld_5902, line2);
    QCOMPARE_MONEY(s->fld_5903, line3);
}

void TestSkForms::schedule2CoupleKeepsTheSpousesAmounts()
{
    auto s = newSch2(4000.0);
    s->setCoupledReturn(true);
    s->fld_5902 = 3100.0;
    s->fld_5903 = 1400.0;
    s->Calculate01();
    QCOMPARE_MONEY(s->fld_5902, 3100.0);
    QCOMPARE_MONEY(s->fld_5903, 1400.0);
}

void TestSkForms::schedule2Limits_data()
{
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("disability");
    QTest::addColumn<bool>("spouse18");
    QTest::addColumn<double>("line4");
    QTest::addColumn<double>("line5");
    QTest::newRow("1,200 and 12,000, spouse of 18 or older") << 1200.0 << 12000.0 << true << 1000.0 << 10894.0;
    QTest::newRow("-50 and 12,000, younger spouse") << -50.0 << 12000.0 << false << 0.0 << 12000.0;
    QTest::newRow("25,000, younger spouse") << 500.0 << 25000.0 << false << 500.0 << 21788.0;
    QTest::newRow("disability below 0") << 500.0 << -10.0 << true << 500.0 << 0.0;
}

void TestSkForms::schedule2Limits()
{
    QFETCH(double, pension);
    QFETCH(double, disability);
    QFETCH(bool, spouse18);
    auto s = newSch2(0.0);
    s->m_bSpouse65OrOlder = false;
    s->m_bSpouse18OrOlder = spouse18;
    s->fld_5905 = pension;
    s->fld_5907 = disability;
    s->Calculate01();
    QFETCH(double, line4);
    QFETCH(double, line5);
    QCOMPARE_MONEY(s->fld_5905, line4);
    QCOMPARE_MONEY(s->fld_5907, line5);
    QCOMPARE_MONEY(s->fld_7, line4 + line5);
}

// Lines 8 to 10 above line 7: no adjusted income, the whole of line 6 transfers.
void TestSkForms::schedule2SpouseIncomeAboveTheAmounts()
{
    auto s = newSch2(5633.0);
    s->fld_5901 = 7015.0;
    s->fld_SpTaxInc = 15000.0;
    s->fld_SpF58040 = 18491.0;
    s->fld_SpLine24 = 900.0;
    s->Calculate01();
    QCOMPARE_MONEY(s->fld_b4F59120, 19391.0);
    QCOMPARE_MONEY(s->fld_59120, 0.0);
    // 5,633 + 7,015 + 1,487
    QCOMPARE_MONEY(s->fld_result, 14135.0);
}

void TestSkForms::schedule2Warning()
{
    TaxData_SK_Sch2 s;
    s.m_bCanClaimSch2 = true;
    const QString text = "Please confirm field 59120 of Provincial (Saskatchewan) Schedule 2, Spouse Adjusted Taxable "
                         "Income, is zero.";
    std::list<CString> warnings;
    s.Warning(warnings);
    QCOMPARE(texts(warnings), QStringList{text});
    warnings.clear();
    s.fld_59120 = 0.01;
    s.Warning(warnings);
    QVERIFY(warnings.empty());
}

void TestSkForms::schedule2Filing()
{
    TaxData_SK_Sch2 s;
    for (CFloatField* f : {static_cast<CFloatField*>(&s.fld_5901), static_cast<CFloatField*>(&s.fld_5902),
                           static_cast<CFloatField*>(&s.fld_5903), static_cast<CFloatField*>(&s.fld_5905),
                           static_cast<CFloatField*>(&s.fld_5907), static_cast<CFloatField*>(&s.fld_59120)})
        *f = 100.0;
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QCOMPARE(codes(block), (QList<int>{59010, 59020, 59030, 59050, 59070, 59120}));
}

// Schedule 11: the unused amounts claimed up to line 9, the rest carried forward.
void TestSkForms::schedule11_data()
{
    QTest::addColumn<double>("line1");
    QTest::addColumn<double>("line7");
    QTest::addColumn<double>("line8");
    QTest::addColumn<double>("line9");
    QTest::addColumn<double>("line10");
    QTest::addColumn<double>("line16");
    QTest::newRow("1,000 against 400") << 1000.0 << 30000.0 << 29600.0 << 400.0 << 400.0 << 600.0;
    QTest::newRow("1,000 against 1,000") << 1000.0 << 30000.0 << 29000.0 << 1000.0 << 1000.0 << 0.0;
    QTest::newRow("credits above the income") << 1000.0 << 20000.0 << 25000.0 << 0.0 << 0.0 << 1000.0;
    QTest::newRow("none") << 0.0 << 30000.0 << 20000.0 << 10000.0 << 0.0 << 0.0;
    QTest::newRow("below 0 becomes 0") << -50.0 << 30000.0 << 20000.0 << 10000.0 << 0.0 << 0.0;
}

void TestSkForms::schedule11()
{
    QFETCH(double, line1);
    QFETCH(double, line7);
    QFETCH(double, line8);
    TaxData_SK_Sch11 s;
    s.fld_1 = line1;
    s.fld_7 = line7;
    s.fld_8 = line8;
    s.Calculate01();
    QFETCH(double, line9);
    QFETCH(double, line10);
    QFETCH(double, line16);
    QCOMPARE_MONEY(s.fld_9, line9);
    QCOMPARE_MONEY(s.fld_10, line10);
    QCOMPARE_MONEY(s.fld_14, std::max(0.0, line1));
    QCOMPARE_MONEY(s.fld_15, line10);
    QCOMPARE_MONEY(s.fld_16, line16);
    QCOMPARE(s.ShouldBeImported(0, PROV_SK), line16 > 0.0);
}

// The new year's line 1 is this year's line 16, whether or not the rest of the
// old data is kept.
void TestSkForms::schedule11CarriesLine16IntoTheNewYear_data()
{
    QTest::addColumn<bool>("keepAll");
    QTest::newRow("amounts cleared") << false;
    QTest::newRow("all old data kept") << true;
}

void TestSkForms::schedule11CarriesLine16IntoTheNewYear()
{
    QFETCH(bool, keepAll);
    TaxData_SK_Sch11 s;
    s.fld_1 = 1000.0;
    s.fld_7 = 30000.0;
    s.fld_8 = 29600.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_16, 600.0);
    s.ChangeToNewYearData(keepAll);
    QCOMPARE_MONEY(s.fld_1, 600.0);
}

// J6. Adjusted family income 45,000; child 1 (no disability) 400 of fees,
// child 2 (with a disability) 180: claims 150 + 180 = 330 (line 59800).
void TestSkForms::activeFamiliesTwoChildren()
{
    DependantInfoStruct deps;
    fill(deps, {{"Ola", QDate(2014, 5, 1)}, {"Pim", QDate(2016, 9, 9), 0, _OneDependantInfoStru::kDisabled}});
    TaxData_SK_Credit f;
    f.SetDepInfo(&deps);
    f.fld_t1_236 = 30000.0;
    f.fld_spouse_t1_236 = 15000.0;
    f.fld_child[0].idx = 1;
    f.fld_child[0].paid = 400.0;
    f.fld_child[1].idx = 2;
    f.fld_child[1].paid = 180.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_adjusted_family_income, 45000.0);
    QCOMPARE_MONEY(f.fld_child[0].claim, 150.0);
    QCOMPARE_MONEY(f.fld_child[1].claim, 180.0);
    QCOMPARE_MONEY(f.fld_total_active_benefit, 330.0);
    QCOMPARE_MONEY(f.fld_5980, 330.0);
    QCOMPARE_MONEY(f.fld_credit, 330.0);
    QCOMPARE(f.fld_child[1].name.str(), CString("Pim Quill"));
    QCOMPARE(f.fld_child[1].birthDate.date(), QDate(2016, 9, 9));
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(59800), CString("330.00"));
}

// Lines 1 to 6: each column's net income plus repayments less UCCB and RDSP
// income (not below 0); no benefit above 60,000.
void TestSkForms::activeFamiliesIncomeLimit_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("repayments");
    QTest::addColumn<double>("uccb");
    QTest::addColumn<double>("spouseNetIncome");
    QTest::addColumn<double>("familyIncome");
    QTest::addColumn<double>("benefit");
    QTest::newRow("60,000.00") << 40000.0 << 0.0 << 0.0 << 20000.0 << 60000.0 << 150.0;
    QTest::newRow("60,000.01") << 40000.01 << 0.0 << 0.0 << 20000.0 << 60000.01 << 0.0;
    QTest::newRow("repayments and UCCB") << 50000.0 << 500.0 << 2000.0 << 11000.0 << 59500.0 << 150.0;
    QTest::newRow("UCCB above the column") << 1000.0 << 0.0 << 3000.0 << 58000.0 << 58000.0 << 150.0;
}

void TestSkForms::activeFamiliesIncomeLimit()
{
    QFETCH(double, netIncome);
    QFETCH(double, repayments);
    QFETCH(double, uccb);
    QFETCH(double, spouseNetIncome);
    TaxData_SK_Credit f;
    f.fld_t1_236 = netIncome;
    f.fld_t1_213 = repayments;
    f.fld_UCCB = uccb;
    f.fld_spouse_t1_236 = spouseNetIncome;
    f.fld_child[0].paid = 300.0;
    f.Calculate01();
    QFETCH(double, familyIncome);
    QFETCH(double, benefit);
    QCOMPARE_MONEY(f.fld_adjusted_family_income, familyIncome);
    QCOMPARE_MONEY(f.fld_5980, benefit);
    QCOMPARE_MONEY(f.fld_total_active_benefit, benefit);
    QCOMPARE_MONEY(f.fld_credit, benefit);
    QCOMPARE_MONEY(f.fld_child[0].claim, 150.0);  // the claim stays
}

void TestSkForms::activeFamiliesClaims_data()
{
    QTest::addColumn<int>("dependant");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("reimbursed");
    QTest::addColumn<double>("claim");
    // Dependant 1 has no disability, dependant 2 is disabled, dependant 3
    // infirm but not disabled (the plain cap).
    QTest::newRow("180, no disability") << 1 << 180.0 << 0.0 << 150.0;
    QTest::newRow("180, disability") << 2 << 180.0 << 0.0 << 180.0;
    QTest::newRow("250, disability") << 2 << 250.0 << 0.0 << 200.0;
    QTest::newRow("250, infirm only") << 3 << 250.0 << 0.0 << 150.0;
    QTest::newRow("100 less 120 reimbursed") << 1 << 100.0 << 120.0 << 0.0;
    QTest::newRow("no dependant named") << 0 << 300.0 << 0.0 << 150.0;
    // A dependant since removed from the list is no one: the plain cap.
    QTest::newRow("dependant beyond the list") << 5 << 300.0 << 0.0 << 150.0;
}

void TestSkForms::activeFamiliesClaims()
{
    QFETCH(int, dependant);
    QFETCH(double, paid);
    QFETCH(double, reimbursed);
    DependantInfoStruct deps;
    fill(deps, {{"Ola", QDate(2014, 5, 1)},
                {"Pim", QDate(2016, 9, 9), 0, _OneDependantInfoStru::kDisabled},
                {"Quin", QDate(2015, 2, 2), 0, _OneDependantInfoStru::kInfirm}});
    TaxData_SK_Credit f;
    f.SetDepInfo(&deps);
    f.fld_child[2].idx = dependant;
    f.fld_child[2].paid = paid;
    f.fld_child[2].reimbursement = reimbursed;
    f.Calculate01();
    QFETCH(double, claim);
    QCOMPARE_MONEY(f.fld_child[2].claim, claim);
    QCOMPARE_MONEY(f.fld_5980, claim);
    // Four children at the cap: 600.
    // Ola 150, Quin (infirm) 150, and two rows naming no one, 150 each.
    const int chosen[TaxData_SK_Credit::kChildren] = {1, 3, 0, 0};
    for (int i = 0; i < TaxData_SK_Credit::kChildren; ++i) {
        f.fld_child[i].idx = chosen[i];
        f.fld_child[i].paid = 500.0;
        f.fld_child[i].reimbursement = 0.0;
    }
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_5980, 600.0);
    // A child chosen on two rows counts once: Ola 150, Ola again 0, 150, 150.
    f.fld_child[1].idx = 1;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_child[1].claim, 0.0);
    QCOMPARE_MONEY(f.fld_5980, 450.0);
    std::list<CString> m;
    f.Validate(0, m);
    QCOMPARE(texts(m).filter("earlier row"),
             QStringList{"The child of row 2 of the active families benefit is chosen on an earlier row as well."});
}

void TestSkForms::activeFamiliesChildAge()
{
    DependantInfoStruct deps;
    fill(deps, {{"Ray", QDate(2005, 1, 1)}, {"Sue", QDate(2014, 1, 1)}, {"Tam", QDate(2004, 1, 1)}});
    TaxData_SK_Credit f;
    f.SetDepInfo(&deps);
    const QString text = "Child's age must be 18 or younger in the tax year to claim active family benefit.";
    f.fld_child[0].idx = 1;  // 19
    f.fld_child[0].paid = 100.0;
    f.fld_child[1].idx = 2;  // 10
    f.fld_child[1].paid = 100.0;
    f.Calculate01();
    std::list<CString> m;
    QCOMPARE(f.Validate(0, m), 1);
    QCOMPARE(texts(m), QStringList{text});
    f.fld_child[1].idx = 3;  // 20
    f.Calculate01();
    m.clear();
    QCOMPARE(f.Validate(0, m), 2);
    f.fld_child[0].paid = 0.0;
    f.fld_child[1].paid = 0.0;
    f.Calculate01();
    m.clear();
    QCOMPARE(f.Validate(0, m), 0);
}

// J8 and the other maxima: column 4 the lesser of the program's maximum and the
// fees; 10% of the total plus last year's amount, claimed up to the tax left.
void TestSkForms::graduateRetention_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("carried");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("column4");
    QTest::addColumn<double>("line8");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("unused");
    // 20,000 x 10% = 2,000 + 500 = 2,500; 1,800 of tax: 700 carried forward
    QTest::newRow("type 4, tax 1,800") << 4 << 25000.0 << 500.0 << 1800.0 << 20000.0 << 2500.0 << 1800.0 << 700.0;
    QTest::newRow("type 4, tax 3,000") << 4 << 25000.0 << 500.0 << 3000.0 << 20000.0 << 2500.0 << 2500.0 << 0.0;
    QTest::newRow("type 2, fees 5,000") << 2 << 5000.0 << 0.0 << 3000.0 << 5000.0 << 500.0 << 500.0 << 0.0;
    QTest::newRow("type 1, fees 5,000") << 1 << 5000.0 << 0.0 << 3000.0 << 3000.0 << 300.0 << 300.0 << 0.0;
    QTest::newRow("type 3, fees 16,000") << 3 << 16000.0 << 0.0 << 3000.0 << 15000.0 << 1500.0 << 1500.0 << 0.0;
    QTest::newRow("type 0") << 0 << 5000.0 << 0.0 << 3000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("type 5") << 5 << 5000.0 << 0.0 << 3000.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestSkForms::graduateRetention()
{
    QFETCH(int, type);
    QFETCH(double, fees);
    QFETCH(double, carried);
    QFETCH(double, tax);
    TaxData_SK_RC360 f;
    f.fld_5970 = type;
    f.fld_5971 = fees;
    f.fld_AmtFromAssess = carried;
    f.fld_AmtFromSKTax = tax;
    f.Calculate01();
    QFETCH(double, column4);
    QFETCH(double, line8);
    QFETCH(double, credit);
    QFETCH(double, unused);
    QCOMPARE_MONEY(f.fld_5972, TaxData_SK_RC360::GetRebateMax(type));
    QCOMPARE_MONEY(f.fld_2, column4);
    QCOMPARE_MONEY(f.fld_5, column4);
    QCOMPARE_MONEY(f.fld_7, column4 * 0.1);
    QCOMPARE_MONEY(f.fld_8, line8);
    QCOMPARE_MONEY(f.fld_GradTaxCredit, credit);
    QCOMPARE_MONEY(f.fld_11, line8);
    QCOMPARE_MONEY(f.fld_12, credit);
    QCOMPARE_MONEY(f.fld_unused, unused);
}

// A graduate of November 2024 whose certificate states the higher maximum of
// 24,000 for program type 4: fees 25,000, column 4 = 24,000, line 7 = 2,400.00;
// emptied, the box takes the type's 20,000 again.
void TestSkForms::graduateCertificateMaximumKept()
{
    TaxData_SK_RC360 f;
    f.fld_5970 = 4;
    f.fld_5971 = 25000.0;
    f.fld_5972 = 24000.0;
    f.fld_AmtFromSKTax = 10000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_5972, 24000.0);
    QCOMPARE_MONEY(f.fld_2, 24000.0);
    QCOMPARE_MONEY(f.fld_7, 2400.0);
    f.fld_5972 = 0.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_5972, 20000.0);
    QCOMPARE_MONEY(f.fld_7, 2000.0);
}

void TestSkForms::graduateRetentionChecks_data()
{
    QTest::addColumn<int>("type1");
    QTest::addColumn<double>("fees1");
    QTest::addColumn<int>("type2");
    QTest::addColumn<double>("fees2");
    QTest::addColumn<int>("type3");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("type 0 with fees") << 0 << 5000.0 << 0 << 0.0 << 0
                                      << QStringList{"Select a program type for field 5970."};
    QTest::newRow("type 1 without fees") << 1 << 0.0 << 0 << 0.0 << 0
                                         << QStringList{"Please enter an amount in field 5971."};
    QTest::newRow("type 5 with fees") << 5 << 5000.0 << 0 << 0.0 << 0 << QStringList();
    QTest::newRow("certificate 2 without 1") << 0 << 0.0 << 2 << 3000.0 << 0
                                             << QStringList{"Please use certificate 1, 2 or 3 in order."};
    QTest::newRow("certificates 1 and 2") << 1 << 3000.0 << 2 << 3000.0 << 0 << QStringList();
    QTest::newRow("certificate 3 without 2") << 1 << 3000.0 << 0 << 0.0 << 4
                                             << QStringList{"Please use certificate 1, 2 or 3 in order.",
                                                            "Please enter an amount in field 5977."};
}

void TestSkForms::graduateRetentionChecks()
{
    TaxData_SK_RC360 f;
    f.setMainTaxProvince(PROV_SK);
    QFETCH(int, type1);
    QFETCH(double, fees1);
    QFETCH(int, type2);
    QFETCH(double, fees2);
    QFETCH(int, type3);
    f.fld_5970 = type1;
    f.fld_5971 = fees1;
    f.fld_5973 = type2;
    f.fld_5974 = fees2;
    f.fld_5976 = type3;
    std::list<CString> m;
    QFETCH(QStringList, messages);
    QCOMPARE(f.Validate(0, m), messages.size());
    QCOMPARE(texts(m), messages);
}

void TestSkForms::graduateRetentionFiledInSaskatchewanOnly()
{
    TaxData_SK_RC360 f;
    f.fld_5970 = 4;
    f.fld_5971 = 25000.0;
    f.fld_5973 = 1;
    f.fld_5974 = 2000.0;
    f.fld_5976 = 2;
    f.fld_5977 = 1000.0;
    f.Calculate01();
    f.setMainTaxProvince(PROV_AB);
    std::list<CString> m;
    QCOMPARE(f.Validate(0, m), 1);
    QCOMPARE(texts(m).front(),
             QString("This tax form or schedule can not be used if the tax payer's year end residence is not Saskatchewan."));
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
    f.setMainTaxProvince(PROV_SK);
    f.WriteNetfile(0, block);
    QCOMPARE(codes(block), (QList<int>{59700, 59720, 59710, 59730, 59750, 59740, 59760, 59780, 59770}));
    QCOMPARE(block.valueOf(59700), CString("4"));
    QCOMPARE(block.valueOf(59720), CString("20000"));
}

// T1237: the credit is SK428 line 8 less the tax with the eligible gains at 10.5%.
void TestSkForms::farmCapitalGains_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("gains");          // Schedule 3 line 12400
    QTest::addColumn<double>("deduction");      // T1 line 25400
    QTest::addColumn<double>("eligible");
    QTest::addColumn<double>("taxExGains");
    QTest::addColumn<double>("credit");
    // J7: taxable income 200,000, gains 200,000 (taxable 100,000):
    //   line 18 = 100,000; line 20 = 47,943; line 22 = 5,992.88 (5,992.875);
    //   tax ex gains 5,992.88 + 5,465.99 = 11,458.87; + 100,000 x 10.5% = 10,500
    //   = 21,958.87; SK428 line 8 on 200,000 = 17,550.61 + 51,266 x 14.5%
    //   (7,433.57) = 24,984.18; credit 24,984.18 - 21,958.87 = 3,025.31
    QTest::newRow("J7") << 200000.0 << 200000.0 << 0.0 << 100000.0 << 11458.87 << 3025.31;
    // Line 18 of exactly 52,057 stays in the first bracket: 5,465.99 (5,465.985);
    //   gains 20,000 (taxable 10,000) at 10.5% = 1,050; SK428 line 8 on 62,057 =
    //   5,465.99 + 10,000 x 12.5% = 6,715.99; credit 6,715.99 - 6,515.99 = 200
    QTest::newRow("line 18 at 52,057") << 62057.0 << 20000.0 << 0.0 << 10000.0 << 5465.99 << 200.0;
    // A deduction larger than the taxable gains leaves nothing eligible.
    QTest::newRow("deduction above the gains") << 62057.0 << 20000.0 << 12000.0 << 0.0 << 6715.99 << 0.0;
    // Taxable income below the eligible gains: line 18 below 0 taxed at 10.5%;
    //   adjusted tax = 5,000 x 10.5% = 525 = SK428 line 8: no credit
    QTest::newRow("income below the gains") << 5000.0 << 20000.0 << 0.0 << 10000.0 << -525.0 << 0.0;
}

void TestSkForms::farmCapitalGains()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, gains);
    QFETCH(double, deduction);
    TaxData_SK_Tax sk;
    setBracket(sk, taxableIncome);
    sk.CalculateBeforeS11();
    TaxData_T1237New f;
    f.fld_t1_260 = taxableIncome;
    f.fld_F12400Sch3 = gains;
    f.fld_t1_127 = gains / 2;
    f.fld_t1_254 = deduction;
    f.fld_30 = sk.fld_tax_inc_tax.value();
    f.Calculate();
    QFETCH(double, eligible);
    QFETCH(double, taxExGains);
    QFETCH(double, credit);
    QCOMPARE_MONEY(f.fld_eligible, eligible);
    QCOMPARE_MONEY(f.fld_tax_ex_capgain, taxExGains);
    QCOMPARE_MONEY(f.fld_adjustedtax, taxExGains + eligible * 0.105);
    QCOMPARE_MONEY(f.fld_taxcredit, credit);
}

// T1279: 30% of the eligible amounts with last year's unused credit, claimed
// up to the tax left; each carry-back typed is kept, and allowed at most what
// the earlier ones leave.
void TestSkForms::mineralExploration_data()
{
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("back1");
    QTest::addColumn<double>("back2");
    QTest::addColumn<double>("back3");
    QTest::addColumn<double>("claim");
    QTest::addColumn<double>("unused");
    QTest::addColumn<double>("kept1");
    QTest::addColumn<double>("kept2");
    QTest::addColumn<double>("kept3");
    // 10,000 x 30% = 3,000 + 500 = 3,500 available
    QTest::newRow("tax 2,000") << 2000.0 << 1000.0 << 800.0 << 100.0 << 2000.0 << 1500.0 << 1000.0 << 500.0 << 0.0;
    QTest::newRow("a carry-back equal to the rest") << 2000.0 << 1500.0 << 0.0 << 0.0 << 2000.0 << 1500.0 << 1500.0
                                                    << 0.0 << 0.0;
    QTest::newRow("tax above the credit") << 5000.0 << 100.0 << 0.0 << 0.0 << 3500.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no tax") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 3500.0 << 0.0 << 0.0 << 0.0;
    // A carry-back below 0 carries nothing and leaves the rest for the next years.
    QTest::newRow("a carry-back below 0") << 2000.0 << -300.0 << 1800.0 << 100.0 << 2000.0 << 1500.0 << 0.0 << 1500.0
                                          << 0.0;
}

void TestSkForms::mineralExploration()
{
    TaxData_T1279 f;
    f.fld_ElgbleAmt = 10000.0;
    f.fld_unused_credit = 500.0;
    QFETCH(double, tax);
    QFETCH(double, back1);
    QFETCH(double, back2);
    QFETCH(double, back3);
    f.fld_TaxFromSK428 = tax;
    f.fld_63601_request = back1;
    f.fld_63602_request = back2;
    f.fld_63603_request = back3;
    f.Calculate01();
    QFETCH(double, claim);
    QFETCH(double, unused);
    QFETCH(double, kept1);
    QFETCH(double, kept2);
    QFETCH(double, kept3);
    QCOMPARE_MONEY(f.fld_63600, 3000.0);
    QCOMPARE_MONEY(f.fld_CreditAvail, 3500.0);
    QCOMPARE_MONEY(f.fld_CurClaim, claim);
    QCOMPARE_MONEY(f.fld_total_unused_credit, unused);
    QCOMPARE_MONEY(f.fld_63601, kept1);
    QCOMPARE_MONEY(f.fld_63602, kept2);
    QCOMPARE_MONEY(f.fld_63603, kept3);
    // What was typed stays beside the amounts allowed (below 0: nothing).
    QCOMPARE(f.fld_63601_request.value(), std::max(0.0, back1));
    QCOMPARE(f.fld_63602_request.value(), back2);
    QCOMPARE(f.fld_63603_request.value(), back3);
}

void TestSkForms::mineralExplorationFiling()
{
    TaxData_T1279 f;
    f.fld_ElgbleAmt = 1000.0;
    f.fld_TaxFromSK428 = 100.0;
    f.fld_63601_request = 50.0;
    f.fld_63602_request = 50.0;
    f.fld_63603_request = 50.0;
    f.Calculate01();
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(codes(block), (QList<int>{63600, 63601, 63602, 63603}));
    QCOMPARE(block.valueOf(63600), CString("300.00"));
}

// Schedule 12 of a stored return: at most 10,000, less 1,000, less what others claim.
void TestSkForms::homeRenovation_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("others");
    QTest::addColumn<double>("line1");
    QTest::addColumn<double>("line3");
    QTest::addColumn<double>("line5");
    QTest::newRow("4,000 and 7,500") << 4000.0 << 7500.0 << 0.0 << 10000.0 << 9000.0 << 9000.0;
    QTest::newRow("exactly 10,000") << 4000.0 << 6000.0 << 1000.0 << 10000.0 << 9000.0 << 8000.0;
    QTest::newRow("800") << 800.0 << 0.0 << 0.0 << 800.0 << 0.0 << 0.0;
    QTest::newRow("others above line 3") << 2500.0 << 0.0 << 2000.0 << 2500.0 << 1500.0 << 0.0;
}

void TestSkForms::homeRenovation()
{
    TaxData_SK_Sch12 f;
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, others);
    f.fld_row[0].amount = first;
    f.fld_row[23].amount = second;
    f.fld_4 = others;
    f.Calculate01();
    QFETCH(double, line1);
    QFETCH(double, line3);
    QFETCH(double, line5);
    QCOMPARE_MONEY(f.fld_TotalAmount, line1);
    QCOMPARE_MONEY(f.fld_3, line3);
    QCOMPARE_MONEY(f.fld_RenoExpense, line5);
    QVERIFY(!f.ShouldBeImported(0, PROV_SK));
    std::list<CString> m;
    QCOMPARE(f.Validate(0, m), 0);
}

// T1284's missing answers are warnings before filing, not errors that stop it.
void TestSkForms::tradeOccupationAnswers_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("oneTime");
    QTest::addColumn<QList<int>>("annual");
    QTest::addColumn<QStringList>("warnings");
    const QString part2 = "Please choose eligible trade occupation in part 2.";
    const QString part3 = "Please answer all the questions in part 3 on page 1.";
    const QString part4 = "Please answer all the questions in part 4 on page 2.";
    QTest::newRow("new form") << -1 << QList<int>{-1, -1, -1, -1} << QList<int>{-1, -1} << QStringList{part2, part3};
    QTest::newRow("answered") << 1 << QList<int>{0, 0, 0, 0} << QList<int>{-1, -1} << QStringList();
    QTest::newRow("annual credit unanswered") << 0 << QList<int>{0, 1, 0, 0} << QList<int>{-1, 0}
                                              << QStringList{part4};
    QTest::newRow("all three") << -1 << QList<int>{-1, 1, 0, 0} << QList<int>{-1, -1}
                               << QStringList{part2, part3, part4};
    QTest::newRow("annual credit answered") << 3 << QList<int>{1, 1, 1, 1} << QList<int>{0, 1} << QStringList();
}

void TestSkForms::tradeOccupationAnswers()
{
    QFETCH(int, group);
    QFETCH(QList<int>, oneTime);
    QFETCH(QList<int>, annual);
    CTaxData_T1284 f;
    f.fld_iGroupChoice = group;
    f.fld_OneTime_A = oneTime[0];
    f.fld_OneTime_B = oneTime[1];
    f.fld_OneTime_C = oneTime[2];
    f.fld_OneTime_D = oneTime[3];
    f.fld_AnnualCredit_A = annual[0];
    f.fld_AnnualCredit_B = annual[1];
    std::list<CString> out;
    f.Warning(out);
    QFETCH(QStringList, warnings);
    QCOMPARE(texts(out), warnings);
    std::list<CString> errors;
    QCOMPARE(f.Validate(0, errors), 0);
}

void TestSkForms::interviewAmounts()
{
    CWizData_SK w;
    w.fld_wizPoliticalContributions = -5.0;
    w.fld_wizVentureCapitalSK = 0.0;
    w.fld_wizVentureCapitalFederal = 12.5;
    w.fld_wizMineralExploration = -0.01;
    QCOMPARE(w.Calculate02(), 0L);
    QCOMPARE(w.fld_wizPoliticalContributions.value(), 0.0);
    QCOMPARE(w.fld_wizVentureCapitalSK.value(), 0.0);
    QCOMPARE(w.fld_wizVentureCapitalFederal.value(), 12.5);
    QCOMPARE(w.fld_wizMineralExploration.value(), 0.0);
}

QTEST_GUILESS_MAIN(TestSkForms)
#include "tst_sk_forms.moc"
