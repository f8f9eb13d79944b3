// The Yukon manager: its form factory and tables, the calculation hooks over a
// T1 filled by hand, the spouse exchange, the checks and the summary lines.
#include "Dependants.h"
#include "ProvTestReturn.h"
#include "TaxData_T1New.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t691/TaxData_T691New.h"
#include <QtTest>
#include <map>

namespace {

constexpr int kYukonTypes[] = {84, 85, 86, 110, 111, 135, 172};

// A single full-year Yukoner with the Yukon forms of the types given (the
// ones every return starts with by default), placed in Yukon.
struct Managed : ProvTestReturn<YTTaxManager>
{
    explicit Managed(std::initializer_list<int> types = {84, 85, 86}) : ProvTestReturn(types) { place(); }
    // The return and its forms in the province, as a calculation leaves them.
    void place()
    {
        t1.setMainTaxProvince(province);
        for (CTaxData_Form* f : forms())
            f->setMainTaxProvince(province);
    }
    CTaxData_Form* add(int type)
    {
        CTaxData_Form* f = ProvTestReturn::add(type);
        place();
        return f;
    }
    // The employee of the worked example: taxable and net income 59,435.00,
    // basic personal amount 15,705, CPP 2,796.75, EI 996.00, Canada
    // employment amount 1,433.
    void employee()
    {
        income(59435.0, 59435.0);
        t1.fld_300 = 15705.0;
        t1.fld_308 = 2796.75;
        t1.fld_312 = 996.0;
        t1.fld_CAN_emp_amt = 1433.0;
    }
};

// The spouse's manager of another province: answers the codes it is given.
class PartnerManager : public CProvincialTaxManager
{
public:
    explicit PartnerManager(std::map<int, double> codes) : CProvincialTaxManager(PROV_BC), m_codes(std::move(codes)) {}
    bool getProvAmountClaimed(int code, double& value) override
    {
        auto it = m_codes.find(code);
        if (it == m_codes.end())
            return false;
        value = it->second;
        return true;
    }

private:
    std::map<int, double> m_codes;
};

QStringList texts(const std::list<CString>& messages)
{
    QStringList out;
    for (const CString& m : messages)
        out << QString(m);
    return out;
}

} // namespace

class TestYukonManager : public QObject
{
    Q_OBJECT
private slots:
    void newAndFreeForms();
    void freeingAnotherObjectKeepsTheKeptForm();
    void relatedForms_data();
    void relatedForms();
    void brackets_data();
    void brackets();
    void incomeThresholds();
    void amountsByLineCode();
    void creditsAllUsed();
    void newReturnTakesTheSpouseClaim();
    void employeeYukonTax();
    void pensionAndDisabilityTransfer_data();
    void pensionAndDisabilityTransfer();
    void disabilityClaimFollowsTheLastEdit();
    void schedule11TaxableIncome_data();
    void schedule11TaxableIncome();
    void firstNationsLinesOfTheReturn_data();
    void firstNationsLinesOfTheReturn();
    void firstNationsAbatementOnMinimumTax();
    void missingFormsCountAsZero();
    void creditsFromT1232AndSchedule14();
    void rebatesOutsideYukonNeedSelfEmployment();
    void spouseExchange();
    void spouseWithoutManager();
    void schedule2OverTheDaysCounted();
    void returnChecks_data();
    void returnChecks();
    void coupleChecks_data();
    void coupleChecks();
    void warningsBeforeFiling_data();
    void warningsBeforeFiling();
    void summaryLines();
};

void TestYukonManager::newAndFreeForms()
{
    YTTaxManager m;
    CTaxData_Form* loose = m.NewFormData(ENUMTYPE_FORM(84), false);
    QVERIFY(dynamic_cast<TaxData_YT_Tax*>(loose));
    QVERIFY(!m.yt428());
    CTaxData_Form* first = m.NewFormData(ENUMTYPE_FORM(84), true);
    CTaxData_Form* second = m.NewFormData(ENUMTYPE_FORM(84), true);
    QCOMPARE(static_cast<CTaxData_Form*>(m.yt428()), second);
    for (int type : kYukonTypes) {
        CTaxData_Form* f = m.NewFormData(ENUMTYPE_FORM(type), false);
        QVERIFY(f);
        QCOMPARE(f->type(), type);
        QVERIFY(m.FreeFormData(f, false));
    }
    QVERIFY(!m.NewFormData(ENUMTYPE_FORM(45), true));
    TaxData_T1New federal;
    QVERIFY(!m.FreeFormData(&federal, true));
    QVERIFY(m.FreeFormData(loose, false));
    QVERIFY(m.FreeFormData(first, true));
    QVERIFY(m.FreeFormData(second, true));
    QVERIFY(!m.yt428());
}

// The kept form of a type is forgotten only when that very form is freed.
void TestYukonManager::freeingAnotherObjectKeepsTheKeptForm()
{
    YTTaxManager m;
    CTaxData_Form* kept = m.NewFormData(ENUMTYPE_FORM(110), true);
    CTaxData_Form* copy = m.NewFormData(ENUMTYPE_FORM(110), false);
    QVERIFY(m.FreeFormData(copy, true));
    QCOMPARE(static_cast<CTaxData_Form*>(m.ytSch2()), kept);
    QVERIFY(m.FreeFormData(kept, true));
    QVERIFY(!m.ytSch2());
}

void TestYukonManager::relatedForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("related");
    QTest::newRow("federal Schedule 2") << 3 << 110;
    QTest::newRow("Yukon Schedule 2") << 110 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 111;
    QTest::newRow("Yukon Schedule 11") << 111 << 11;
    QTest::newRow("YT428") << 84 << 0;
    QTest::newRow("Schedule 14") << 172 << 0;
}

void TestYukonManager::relatedForms()
{
    QFETCH(int, type);
    QFETCH(int, related);
    YTTaxManager m;
    QCOMPARE(int(m.FindRelatedForm1(ENUMTYPE_FORM(type))), related);
}

// Tax below each threshold plus the bracket's rate on the rest:
// 60,000: 3,575.49 + 4,133 x 9% = 3,947.46; 600,000: 57,133.64 + 100,000 x 15%.
void TestYukonManager::brackets_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("tax");
    QTest::newRow("55,867") << 55867.0 << 0.0 << 0.064 << 3575.49;
    QTest::newRow("60,000") << 60000.0 << 55867.0 << 0.09 << 3947.46;
    QTest::newRow("150,000: 8,603.43 + 38,267 x 10.9%") << 150000.0 << 111733.0 << 0.109 << 12774.53;
    QTest::newRow("500,000") << 500000.0 << 173205.0 << 0.128 << 57133.64;
    QTest::newRow("600,000") << 600000.0 << 500000.0 << 0.15 << 72133.64;
}

void TestYukonManager::brackets()
{
    QFETCH(double, income);
    QFETCH(double, threshold);
    QFETCH(double, rate);
    QFETCH(double, tax);
    Managed m;
    m.t1.fld_260 = income;
    m.calculate();
    TaxData_YT_Tax* f = m.manager.yt428();
    QCOMPARE_MONEY(f->fld_basic_inc, threshold);
    QCOMPARE(f->fld_rate.value(), rate);
    QCOMPARE_MONEY(f->fld_tax_inc_tax, tax);
}

void TestYukonManager::incomeThresholds()
{
    YTTaxManager m;
    std::list<double> thresholds;
    m.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, std::list<double>({55867.0, 111733.0, 173205.0}));
}

void TestYukonManager::amountsByLineCode()
{
    Managed m;
    TaxData_YT_Tax* f = m.manager.yt428();
    f->fld_ws58330.fld_child3 = 4000.0;
    f->fld_58326 = 500.0;
    double v = -1.0;
    QVERIFY(m.manager.getProvAmountClaimed(583303, v));
    QCOMPARE(v, 4000.0);
    QVERIFY(m.manager.getProvAmountClaimed(58326, v));
    QCOMPARE(v, 500.0);
    QVERIFY(!m.manager.getProvAmountClaimed(583307, v));
    QCOMPARE(v, 0.0);
    // Without a Yukon Schedule 11 nothing is transferred, and there is no line 1.
    QVERIFY(m.manager.getProvAmountClaimed(5920, v));
    QCOMPARE(v, 0.0);
    QVERIFY(!m.manager.getProvAmountClaimed(11001, v));
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 800.0));
    m.add(111);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 800.0));
    QVERIFY(m.manager.getProvAmountClaimed(11001, v));
    QCOMPARE(v, 800.0);
    QVERIFY(!m.manager.setProvAmountClaimed(5804, 1.0));
    m.manager.yt479()->fld_63856 = 3000.0;
    QVERIFY(m.manager.getProvAmountClaimed(63856, v));
    QCOMPARE(v, 3000.0);
    int count = -1;
    QVERIFY(!m.manager.getProvAmountClaimed(5804, count));
    QCOMPARE(count, 0);
}

void TestYukonManager::creditsAllUsed()
{
    Managed m;
    m.manager.yt428()->fld_before_AMT = 0.004;  // held as 0.00
    QVERIFY(!m.manager.IsNonRefTaxCreditAllUsed());
    m.manager.yt428()->fld_before_AMT = 0.01;
    QVERIFY(m.manager.IsNonRefTaxCreditAllUsed());
}

void TestYukonManager::newReturnTakesTheSpouseClaim()
{
    Managed m;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    m.manager.SetTaxReturnDefaultValues(&m.t1, &sch5);
    QVERIFY(m.manager.yt428()->fld_bclaimspouseamount.isChecked());
    m.manager.SetTaxReturnDefaultValues(&m.t1, nullptr);
    QVERIFY(!m.manager.yt428()->fld_bclaimspouseamount.isChecked());
}

// The worked example (tst_yukon_forms): Yukon tax 3,896.61 - 1,339.57 = 2,557.04
// on line 42800; no First Nation, no Yukon credits.
void TestYukonManager::employeeYukonTax()
{
    Managed m;
    m.employee();
    m.calculate();
    TaxData_YT_Tax* f = m.manager.yt428();
    QCOMPARE_MONEY(f->fld_tax_inc_tax, 3896.61);
    QCOMPARE_MONEY(f->fld_6150, 1339.57);
    QCOMPARE_MONEY(f->fld_YT_tax, 2557.04);
    QCOMPARE_MONEY(m.t1.fld_428, 2557.04);
    QCOMPARE_MONEY(m.t1.fld_479, 0.0);
    QCOMPARE_MONEY(m.t1.fld_432, 0.0);
    QCOMPARE_MONEY(m.t1.fld_441, 0.0);
}

// Line 58360 at most 2,000; line 58480 the return's 5,000 unless "overwrite"
// keeps a lower amount.
void TestYukonManager::pensionAndDisabilityTransfer_data()
{
    QTest::addColumn<double>("pension");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("pensionAmount");
    QTest::addColumn<double>("transfer");
    QTest::newRow("2,600 pension, no overwrite") << 2600.0 << false << 4000.0 << 2000.0 << 5000.0;
    QTest::newRow("1,500 pension, overwrite to 4,000") << 1500.0 << true << 4000.0 << 1500.0 << 4000.0;
    QTest::newRow("overwrite above line 31800") << 0.0 << true << 6000.0 << 0.0 << 5000.0;
}

void TestYukonManager::pensionAndDisabilityTransfer()
{
    QFETCH(double, pension);
    QFETCH(bool, overwrite);
    QFETCH(double, typed);
    QFETCH(double, pensionAmount);
    QFETCH(double, transfer);
    Managed m;
    m.t1.fld_314 = pension;
    m.t1.fld_318 = 5000.0;
    TaxData_YT_Tax* f = m.manager.yt428();
    f->fld_5848_overwrite = overwrite ? 1 : 0;
    f->fld_5848 = typed;
    m.calculate();
    QCOMPARE_MONEY(f->fld_pension_inc, pensionAmount);
    QCOMPARE_MONEY(f->fld_5848, transfer);
}

void TestYukonManager::disabilityClaimFollowsTheLastEdit()
{
    Managed m;
    TaxData_YT_Tax* f = m.manager.yt428();
    m.t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(false, FORM_T1, &m.t1);
    QVERIFY(f->fld_5844.fld_ws5844_claim.isChecked());
    f->fld_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(false, 84, &m.t1);
    QVERIFY(!m.t1.m_ws31600.fld_ws316_claim.isChecked());
    // An interview edit changes neither.
    m.t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(true, FORM_T1, &m.t1);
    QVERIFY(!f->fld_5844.fld_ws5844_claim.isChecked());
}

// Above 55,867 the schedule takes line 8 turned back at 6.4%:
// 60,000 -> 3,947.46 / 0.064 = 61,679.0625 -> 61,679.06.
void TestYukonManager::schedule11TaxableIncome_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("expected");
    QTest::newRow("60,000") << 60000.0 << 61679.06;
    QTest::newRow("55,867 is not above the threshold") << 55867.0 << 55867.0;
    QTest::newRow("30,000") << 30000.0 << 30000.0;
}

void TestYukonManager::schedule11TaxableIncome()
{
    QFETCH(double, taxable);
    QFETCH(double, expected);
    Managed m({84, 85, 86, 111});
    m.t1.fld_260 = taxable;
    m.t1.fld_300 = 15705.0;
    m.t1.fld_308 = 2000.0;
    TaxData_Sch11 sch11;
    sch11.fld_320 = 4000.0;
    sch11.fld_32001 = 500.0;
    m.sch11 = &sch11;
    m.calculate();
    TaxData_YT_Sch11* s = m.manager.ytSch11();
    QCOMPARE_MONEY(s->fld_TaxInc, expected);
    QCOMPARE_MONEY(s->fld_FromYT428, 17705.0);
    QCOMPARE_MONEY(s->fld_59140, 4500.0);
    QCOMPARE_MONEY(m.manager.yt428()->fld_tuition, 4500.0);
}

// The employee with basic federal tax 10,000 on line 42900 and a First Nation
// chosen: abatement 9,500 (line 44100); line 74 2,557.04 -> credit
// 2,429.188 -> 2,429.19 (line 63860); First Nations tax 9,500 + 2,429.19 =
// 11,929.19 (line 43200); Yukon tax 2,557.04 - 2,429.19 = 127.85.
void TestYukonManager::firstNationsLinesOfTheReturn_data()
{
    QTest::addColumn<int>("firstNation");
    QTest::addColumn<double>("line441");
    QTest::addColumn<double>("line432");
    QTest::addColumn<double>("yukonTax");
    QTest::newRow("Kluane") << 3 << 9500.0 << 11929.19 << 127.85;
    QTest::newRow("none chosen") << 0 << 0.0 << 0.0 << 2557.04;
    QTest::newRow("not answered") << -1 << 0.0 << 0.0 << 2557.04;
}

void TestYukonManager::firstNationsLinesOfTheReturn()
{
    QFETCH(int, firstNation);
    QFETCH(double, line441);
    QFETCH(double, line432);
    QFETCH(double, yukonTax);
    Managed m;
    m.employee();
    m.t1.fld_429 = 10000.0;
    m.t1.fld_iFirstNation = firstNation;
    m.calculate();
    QCOMPARE_MONEY(m.t1.fld_441, line441);
    QCOMPARE_MONEY(m.t1.fld_432, line432);
    QCOMPARE_MONEY(m.t1.fld_428, yukonTax);
    QCOMPARE_MONEY(m.manager.yt428()->fld_63860, line432 - line441);
    QCOMPARE_MONEY(m.t1.m_yukonFirstNationsAbatement, line441);
}

// With minimum tax the abatement is on the T691's basic federal tax (12,000),
// while the foreign tax credit still takes the one before minimum tax (10,000).
void TestYukonManager::firstNationsAbatementOnMinimumTax()
{
    Managed m;
    m.t1.fld_429 = 10000.0;
    m.t1.fld_iFirstNation = 3;
    TaxData_T691New t691;
    t691.fld_95 = 500.0;
    t691.fld_102 = 12000.0;
    m.t691 = &t691;
    m.calculate();
    QCOMPARE_MONEY(m.manager.firstNations()->fld_F429Sch1, 12000.0);
    QCOMPARE_MONEY(m.t1.fld_441, 11400.0);
    QCOMPARE_MONEY(m.t1.m_yukonFirstNationsAbatement, 9500.0);
}

// A return that lacks even the forms every Yukon return starts with is
// calculated without them: nothing fails and their lines count as 0.
void TestYukonManager::missingFormsCountAsZero()
{
    Managed m({84});
    m.employee();
    m.t1.fld_429 = 10000.0;
    m.t1.fld_iFirstNation = 3;
    m.t1.fld_432 = 55.0;
    m.calculate();
    QCOMPARE_MONEY(m.t1.fld_428, 2557.04);
    QCOMPARE_MONEY(m.t1.fld_479, 0.0);
    QCOMPARE_MONEY(m.t1.fld_432, 0.0);
    Managed none({});
    none.employee();
    none.calculate();
    QCOMPARE_MONEY(none.t1.fld_428, 0.0);
    std::list<CString> messages;
    none.manager.Validate(messages, &none.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    none.manager.UpdateT1KST2203(nullptr, nullptr, nullptr, nullptr);
}

// T1232 line 8 (17,000) and the Schedule 14 rebates (3,000 mining, 500
// general) reach YT479 and line 47900; T1232 Part 1 is the return's.
void TestYukonManager::creditsFromT1232AndSchedule14()
{
    Managed m({84, 85, 86, 135, 172});
    m.t1.fld_FirstName = "Mira";
    m.t1.fld_LastName = "Quill";
    m.t1.fld_SinNum = "046454286";
    auto* t1232 = m.manager.t1232();
    t1232->fld_totalexp = 100000.0;
    t1232->fld_line3_a = 30000.0;
    t1232->fld_line5 = 500.0;
    auto* s14 = m.manager.ytSch14();
    s14->m_mining[0].ucc = 100000.0;
    s14->m_mining[0].cca = 20000.0;
    s14->m_mining[0].inclusionRate = 50.0;
    s14->m_mining[0].fraction = 1.0;
    s14->fld_mining_adjfactor = 0.5;
    s14->fld_mining_rebatefactor = 0.1;
    s14->m_assets[0].ucc = 5000.0;
    s14->m_assets[0].inclusionRate = 100.0;
    s14->m_assets[0].fraction = 1.0;
    s14->fld_asset_rebatefactor = 0.1;
    m.manager.yt479()->fld_63800 = 1000.0;
    m.calculate();
    TaxData_YT_Credit* credits = m.manager.yt479();
    QCOMPARE_MONEY(credits->fld_63840, 17000.0);
    QCOMPARE_MONEY(credits->fld_63856, 3000.0);
    QCOMPARE_MONEY(credits->fld_63855, 500.0);
    QCOMPARE_MONEY(credits->fld_YT_credit, 17000.0 + 64.0 + 3000.0 + 500.0);
    QCOMPARE_MONEY(m.t1.fld_479, 20564.0);
    QCOMPARE(t1232->fld_name.str(), CString("Mira Quill"));
    QCOMPARE(t1232->fld_SIN.str(), CString("046454286"));
    QCOMPARE(t1232->fld_year.str(), CString("2024"));

    // The schedules removed: their lines drop out.
    m.manager.FreeFormData(m.manager.t1232(), true);
    m.manager.FreeFormData(m.manager.ytSch14(), true);
    m.calculate();
    QCOMPARE_MONEY(credits->fld_63840, 0.0);
    QCOMPARE_MONEY(credits->fld_63855 + credits->fld_63856, 0.0);
    QCOMPARE_MONEY(m.t1.fld_479, 64.0);
}

// A person taxed elsewhere (a Yukon plug-in kept for another province's
// return) gets no Yukon rebate without self-employment income.
void TestYukonManager::rebatesOutsideYukonNeedSelfEmployment()
{
    Managed m({84, 85, 86, 172});
    auto* s14 = m.manager.ytSch14();
    s14->m_assets[0].ucc = 5000.0;
    s14->m_assets[0].inclusionRate = 100.0;
    s14->m_assets[0].fraction = 1.0;
    s14->fld_asset_rebatefactor = 0.1;
    m.province = PROV_BC;
    m.calculate();
    TaxData_YT_Credit* credits = m.manager.yt479();
    QCOMPARE_MONEY(credits->fld_63855 + credits->fld_63856, 0.0);
    QCOMPARE_MONEY(m.t1.fld_479, 0.0);
}

// The spouse's BC manager answers the common codes; Yukon's own (Canada
// employment 5834, children's arts 58326) count where it gives them.
void TestYukonManager::spouseExchange()
{
    Managed m({84, 85, 86, 110});
    PartnerManager partner({{5804, 15705.0}, {5808, 4000.0}, {5824, 2000.0}, {5832, 800.0}, {5834, 1433.0},
                            {5836, 1500.0}, {5844, 9872.0}, {5856, 3000.0}});
    m.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner);
    TaxData_YT_Sch2* s2 = m.manager.ytSch2();
    QCOMPARE_MONEY(s2->fld_5902, 4000.0);
    QCOMPARE_MONEY(s2->fld_5905, 1500.0);
    QCOMPARE_MONEY(s2->fld_5907, 9872.0);
    QCOMPARE_MONEY(s2->fld_SpF58040, 15705.0);
    QCOMPARE_MONEY(s2->fld_SpLine24, 2000.0 + 800.0 + 1433.0);
    QCOMPARE_MONEY(s2->fld_SpF58560, 3000.0);
}

void TestYukonManager::spouseWithoutManager()
{
    Managed m({84, 85, 86, 110});
    TaxData_YT_Sch2* s2 = m.manager.ytSch2();
    s2->fld_5902 = 100.0;
    s2->fld_SpLine24 = 100.0;
    m.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);
    QCOMPARE_MONEY(s2->fld_5902, 0.0);
    QCOMPARE_MONEY(s2->fld_SpLine24, 0.0);
    // A spouse's manager that was never given a T1 answers nothing either.
    YTTaxManager spouse;
    m.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    QCOMPARE_MONEY(s2->fld_SpF58040, 0.0);
    std::list<CString> messages;
    m.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
}

// Not coupled: a spouse aged 70 with net income 20,000 gives the full age
// amount 8,790; federal Schedule 2 pension 1,000. Spouse's taxable income
// 20,000 (in the first bracket) less 15,705: line 59120 4,295; result 9,790
// - 4,295 = 5,495, over 183 of 366 days counted for a bankruptcy = 2,747.50.
void TestYukonManager::schedule2OverTheDaysCounted()
{
    Managed m({84, 85, 86, 110});
    m.t1.fld_nMaritalStatus = 0;
    m.t1.fld_DOBSpouse = QDate(1954, 3, 3);
    m.t1.m_spouseNetIncome = 20000.0;
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 20000.0;
    m.t1.m_bankruptDays = 183.0;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 1000.0;
    TaxData_YT_Sch2* s2 = m.manager.ytSch2();
    s2->fld_SpF58040 = 15705.0;
    m.sch2 = &sch2;
    m.calculate();
    QCOMPARE_MONEY(s2->fld_5902, 8790.0);
    QCOMPARE_MONEY(s2->fld_5905, 1000.0);
    QCOMPARE_MONEY(s2->fld_SpTaxInc, 20000.0);
    QCOMPARE_MONEY(s2->fld_59120, 4295.0);
    QCOMPARE_MONEY(s2->fld_result, 5495.0);
    QCOMPARE_MONEY(m.manager.yt428()->fld_spouse_transfer, 2747.50);

    // Above the first bracket line 7 is the spouse's Yukon tax turned back at
    // 6.4%: on 60,000, 3,947.46 / 0.064 = 61,679.0625 -> 61,679.06.
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 60000.0;
    m.calculate();
    QCOMPARE_MONEY(s2->fld_SpF26000, 3947.46);
    QCOMPARE_MONEY(s2->fld_SpTaxInc, 61679.06);
}

void TestYukonManager::returnChecks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");
    const QString adoption = "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on "
                             "page 1 of YT Tax at the same time.";
    const QString arts = "According to dependant information, Field 5841 in YT tax form exceeds the limit.";
    QTest::newRow("nothing claimed") << "" << QStringList();
    QTest::newRow("adoption on the T1 only") << "adoption" << QStringList({adoption});
    QTest::newRow("adoption with a spouse") << "adoption spouse" << QStringList();
    QTest::newRow("disability 0.004 is zero") << "disability0.004" << QStringList();
    QTest::newRow("disability on the T1 only") << "disability" << QStringList({
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax "
        "Form at the same time."});
    // Two children aged 10: at most 1,000.
    QTest::newRow("arts 1,000") << "arts1000" << QStringList();
    QTest::newRow("arts 1,000.01") << "arts1000.01" << QStringList({arts});
    // A disabled child counts twice: 1,500.
    QTest::newRow("arts 1,500 with a disabled child") << "arts1500 disabled" << QStringList();
    QTest::newRow("medical on the T1 only") << "medical" << QStringList({
        "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of Provincial "
        "Tax Form at the same time."});
    QTest::newRow("federal Schedule 2 alone") << "sch2" << QStringList({
        "Please add both Federal and Provincial (Yukon) Schedule 2 into tax return."});
    QTest::newRow("both Schedules 2, pension on one") << "sch2 ytsch2" << QStringList({
        "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time."});
    QTest::newRow("Yukon Schedule 11 alone") << "ytsch11" << QStringList({
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."});
    QTest::newRow("rebate without business") << "rebate" << QStringList({
        "To claim YT business carbon price rebate (YT Sch14), there should be a self-employment activity, or "
        "rental/partnership income/loss."});
    QTest::newRow("rebate with a rental") << "rebate rental" << QStringList();
    QTest::newRow("business investment credit, no birth date") << "bitc nobirth" << QStringList({
        "Please enter your date of birth on page 1 of the T1 return: the Yukon business investment tax credit "
        "(line 63810) is only for persons 19 or older."});
}

void TestYukonManager::returnChecks()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    Managed m;
    const QStringList s = setup.split(' ', Qt::SkipEmptyParts);
    TaxData_YT_Tax* f = m.manager.yt428();
    TaxData_Sch2 sch2;
    if (s.contains("adoption"))
        m.t1.fld_313 = 1000.0;
    if (s.contains("spouse"))
        m.t1.fld_nMaritalStatus = 0;
    if (s.contains("disability0.004"))
        m.t1.fld_316 = 0.004;
    if (s.contains("disability"))
        m.t1.fld_316 = 9872.0;
    if (s.contains("medical"))
        m.t1.fld_33099 = 500.0;
    for (const QString& w : s)
        if (w.startsWith("arts")) {
            m.dependants.AllocData(2);
            for (int n : {1, 2}) {
                _OneDependantInfoStru* d = m.dependants.dependant(n);
                d->setFirstName(QStringLiteral("Kid%1").arg(n));
                d->birthDate = QDate(2014, 6, 1);
                d->relationship = 0;
            }
            m.dependants.dependant(1)->infirm = s.contains("disabled") ? _OneDependantInfoStru::kDisabled : 0;
            f->fld_58326 = w.mid(4).toDouble();
        }
    if (s.contains("ytsch2"))
        m.add(110);
    if (s.contains("sch2"))
        sch2.fld_355 = 1000.0;
    if (s.contains("ytsch11"))
        m.add(111);
    if (s.contains("rebate")) {
        auto* s14 = static_cast<TaxData_YT_Sch14*>(m.add(172));
        s14->fld_F63855 = 100.0;
    }
    if (s.contains("rental"))
        m.t1.m_rentalCount = 1;
    if (s.contains("bitc"))
        f->fld_63810 = 1000.0;
    if (s.contains("nobirth"))
        m.t1.fld_DOB.setZero();
    std::list<CString> messages;
    m.manager.Validate(messages, &m.t1, s.contains("sch2") ? &sch2 : nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    QCOMPARE(texts(messages), expected);
}

void TestYukonManager::coupleChecks_data()
{
    QTest::addColumn<double>("spouseAdoption");  // child 1; this return 10,000
    QTest::addColumn<double>("spouseTransfer");  // spouse's line 59200; this return's 59090 3,000
    QTest::addColumn<QStringList>("expected");
    const QString adoption = "The total of field 58330 (adoption) for child 1 in both returns is more than $19066.00.";
    const QString tuition = "To claim an amount in field 59090 of provincial Schedule 2, there has to be an even "
                            "larger amount in field 59200 of spouse provincial Schedule 11.";
    QTest::newRow("within both limits") << 9066.005 << 3000.0 << QStringList();
    QTest::newRow("adoption over") << 9066.01 << 3000.0 << QStringList({adoption});
    QTest::newRow("transfer short") << 0.0 << 2999.99 << QStringList({tuition});
}

void TestYukonManager::coupleChecks()
{
    QFETCH(double, spouseAdoption);
    QFETCH(double, spouseTransfer);
    QFETCH(QStringList, expected);
    Managed m({84, 85, 86, 110});
    m.manager.yt428()->fld_ws58330.fld_child1 = 10000.0;
    m.manager.ytSch2()->fld_5909 = 3000.0;
    PartnerManager partner({{583301, spouseAdoption}, {5920, spouseTransfer}});
    std::list<CString> messages;
    m.manager.ValidateWithCoupled(messages, &partner);
    QCOMPARE(texts(messages), expected);
}

void TestYukonManager::warningsBeforeFiling_data()
{
    QTest::addColumn<double>("federal");
    QTest::addColumn<double>("yukon");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("both") << 500.0 << 500.0 << QStringList();
    QTest::newRow("neither") << 0.0 << 0.0 << QStringList();
    QTest::newRow("federal only") << 500.0 << 0.0 << QStringList({
        "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't claim the relating "
        "field 59200 in provincial Schedule 11."});
    QTest::newRow("Yukon only") << 0.0 << 500.0 << QStringList({
        "You claimed a transfer amount in field 59200 in provincial Schedule 11, however you didn't claim the "
        "relating field 32700 in federal Schedule 11."});
}

void TestYukonManager::warningsBeforeFiling()
{
    QFETCH(double, federal);
    QFETCH(double, yukon);
    QFETCH(QStringList, expected);
    Managed m({84, 85, 86, 111});
    TaxData_Sch11 sch11;
    sch11.fld_transferamt = federal;
    m.manager.ytSch11()->fld_transfer = yukon;
    std::list<CString> messages;
    QVERIFY(m.manager.AnyMsgBeforeNetfile(&m.t1, &sch11, messages));
    QCOMPARE(texts(messages), expected);
    messages.clear();
    QVERIFY(m.manager.AnyMsgBeforeNetfile(&m.t1, nullptr, messages));
    QVERIFY(messages.empty());
}

void TestYukonManager::summaryLines()
{
    Managed m({84, 85, 86, 110, 111});
    m.employee();
    m.manager.ytSch11()->fld_carry = 700.0;
    m.calculate();
    TaxData_T1KSNew summary;
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(summary.fld_5804, 15705.0);
    QCOMPARE_MONEY(summary.fld_5824, 2796.75);
    QCOMPARE_MONEY(summary.fld_5832, 996.0);
    QCOMPARE_MONEY(summary.fld_5880, 20930.75);
    QCOMPARE_MONEY(summary.fld_6150, 1339.57);
    QCOMPARE_MONEY(summary.fld_Tuition_Unused_Prov, m.manager.ytSch11()->fld_carry.value());
}

QTEST_MAIN(TestYukonManager)
#include "tst_yukon_manager.moc"
