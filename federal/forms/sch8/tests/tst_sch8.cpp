#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// A Schedule 8 as the driver leaves it before the calculation: T4 totals of
// box 26 (each slip within the year's maximum), box 16 and box 16A, the
// months of CPP and the self-employment earnings.
struct Case
{
    double box26 = 0.0;
    double box16 = 0.0;
    double box16A = 0.0;
    double selfEmployed = 0.0;
    int months = 12;
};

std::unique_ptr<TaxData_Sch8_14> calculated(const Case& c)
{
    auto s = std::make_unique<TaxData_Sch8_14>();
    s->iCPPMonths = c.months;
    s->dSelfEmpEarnings = c.selfEmployed;
    s->fld_50340 = c.box16;
    s->fld_50341 = c.box16A;
    s->mockCPPQPPMonthIfNeeded();
    s->fld_50339 = c.box26;
    s->Calculate01();
    return s;
}

struct T1Lines
{
    double l30800 = -1, l44800 = -1, l22200 = -1, l22215 = -1, l31000 = -1, l42100 = -1;
};

T1Lines handOver(const TaxData_Sch8_14& s)
{
    T1Lines t;
    s.getCPPRelatedAmounts(t.l30800, t.l44800, t.l22200, t.l22215, t.l31000, t.l42100);
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestSch8 : public QObject
{
    Q_OBJECT

private slots:
    void newFormHoldsItsRecordInOrder()
    {
        TaxData_Sch8_14 s;
        QCOMPARE(int(s.fields().size()), 203);
        QCOMPARE(s.fields().front()->name(), CString("fld_iCPT30Filed"));
        QCOMPARE(s.fields().back()->name(), CString("fld_Part5_22200"));
        QCOMPARE(s.fld_A.value(), 12.0);
        QCOMPARE(s.fld_iCPT30Filed.value(), -1);
        QCOMPARE(s.fld_iSch8Filed.value(), -1);
        QCOMPARE(s.iSelfEmpMonths, 12);
        // The barcode copies carry the codes of the lines they copy; both first
        // lines of Parts 4 and 5 carry 50371, both second lines 50373.
        QCOMPARE(s.fld_ws_50340_2dprint.lineCode(), 50340);
        QCOMPARE(s.fld_ws_50341_2dprint.lineCode(), 50341);
        QCOMPARE(s.fld_Part4_PensionSelfInc.lineCode(), 50371);
        QCOMPARE(s.fld_PensionSelfInc.lineCode(), 50371);
        QCOMPARE(s.fld_Part4_50373.lineCode(), 50373);
        QCOMPARE(s.fld_Part5_50373.lineCode(), 50373);
        TaxData_Sch8 former;
        QCOMPARE(int(former.fields().size()), 34);
        QCOMPARE(former.fields().back()->name(), CString("fld_374"));
    }

    void recordReadsBackFieldForField()
    {
        auto s = calculated({80000.0, 3867.50, 188.0, 20000.0});
        s->fld_iCPT30Filed = 2;
        s->fld_372 = 4.0;
        QByteArray bytes;
        {
            MyDataStream ar(&bytes);
            s->Serialize(kCurrentFileVersion, gSerializeKey, ar);
        }
        TaxData_Sch8_14 back;
        MyDataStream ar(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, ar);
        QVERIFY(!(back != *s));
        QCOMPARE(back.fld_Part5_22200.value(), s->fld_Part5_22200.value());
    }

    // Employment income only; every figure worked by hand at the 2024 rates
    // (4.95% base, 1% first additional, 4% second additional).
    void employmentOnly_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<double>("line30800");
        QTest::addColumn<double>("line22215");
        QTest::addColumn<double>("line44800");
        // 60000: line 7 = 60000 - 3500 = 56500; required 2796.75 + 565.00 = box 16: Part 3b.
        QTest::newRow("T4 60000, exact deduction") << Case{60000, 3361.75, 0} << 2796.75 << 565.00 << 0.0;
        // 80000 (box 26 73200): line 7 = 68500 - 3500 = 65000 -> 3217.50 + 650.00;
        // line 4 = 73200 - 68500 = 4700 x 4% = 188.00 = box 16A: 22215 = 650 + 188.
        QTest::newRow("T4 80000 with 16A") << Case{73200, 3867.50, 188.0} << 3217.50 << 838.00 << 0.0;
        // Two T4s of 40000, each 2171.75 deducted, no 16A: 4343.50 paid against 3867.50
        // required (+476.00), 188.00 second additional not paid (-188.00): line 26 = 288.00,
        // Part 3a: 30800 = 3217.50, 22215 = 650 + 188 = 838.00, 44800 = 288.00.
        QTest::newRow("two T4s of 40000") << Case{80000, 4343.50, 0} << 3217.50 << 838.00 << 288.00;
        // Box A 6 (turned 70 in June): B 36600, C 34250, D 1750, E 2350; line 7 = 34250 - 1750
        // = 32500 -> 1608.75 + 325.00; line 15 = 2350 x 4% = 94.00; line 26 = 3361.75 -
        // 1933.75 - 94.00 = 1334.00: 30800 = 1608.75, 22215 = 325 + 94 = 419.00.
        QTest::newRow("six months") << Case{60000, 3361.75, 0, 0, 6} << 1608.75 << 419.00 << 1334.00;
        // Nothing deducted on 30000: the credit and deduction are for contributions
        // paid (Part 3b, lines 32 and 39 take lines 9 and 10), so both are 0.
        QTest::newRow("nothing deducted") << Case{30000, 0, 0} << 0.0 << 0.0 << 0.0;
        // Half the required 1576.75 deducted: 788.38 paid = 655.88 base + 132.50 first
        // additional (x 4.95 / 5.95), all of it claimed, nothing overpaid.
        QTest::newRow("half deducted") << Case{30000, 788.38, 0} << 655.88 << 132.50 << 0.0;
        // Box A 0 (70 or older all year): nothing required, all 500 deducted comes back.
        QTest::newRow("no months") << Case{20000, 500.0, 0, 0, 0} << 0.0 << 0.0 << 500.0;
    }
    void employmentOnly()
    {
        QFETCH(Case, c);
        QFETCH(double, line30800);
        QFETCH(double, line22215);
        QFETCH(double, line44800);
        auto s = calculated(c);
        const T1Lines t = handOver(*s);
        QCOMPARE_MONEY(t.l30800, line30800);
        QCOMPARE_MONEY(t.l22215, line22215);
        QCOMPARE_MONEY(t.l44800, line44800);
        QCOMPARE_MONEY(t.l42100, 0.0);
        QCOMPARE_MONEY(t.l31000, 0.0);
        QCOMPARE_MONEY(t.l22200, 0.0);
        // What was overpaid comes back whole beside the credit and deduction.
        if (line44800 > 0.0)
            QCOMPARE_MONEY(t.l30800 + t.l22215 + t.l44800, c.box16 + c.box16A);
    }

    void partThreeLinesOfTwoSlips()
    {
        auto s = calculated({80000, 4343.50, 0});
        QCOMPARE_MONEY(s->fld_EmpPensionInc, 73200.00);  // line 2
        QCOMPARE_MONEY(s->fld_2ndCPPInc, 4700.00);       // line 4
        QCOMPARE_MONEY(s->fld_NetCPPInc, 65000.00);      // line 7
        QCOMPARE_MONEY(s->fld_BaseCPPPaid, 3613.50);     // line 9: 4343.50 / 5.95 x 4.95
        QCOMPARE_MONEY(s->fld_EnhCPPPaid, 730.00);       // line 10
        QCOMPARE_MONEY(s->fld_part3_BaseExtra, 396.00);  // line 18: 3613.50 - 3217.50
        QCOMPARE_MONEY(s->fld_part3_EnhExtra, 80.00);    // line 21: 730 - 650
        QCOMPARE_MONEY(s->fld_part3_2ndExtra, -188.00);  // line 25
        QCOMPARE_MONEY(s->fld_part3_ExtraPaid, 288.00);  // line 26
        // Part 3b stays empty when 3a applies.
        QCOMPARE_MONEY(s->fld_part3b_F30800, 0.0);
        QCOMPARE_MONEY(s->fld_part3b_F22215, 0.0);
    }

    // Self-employment earnings, alone (Part 4) and beside a T4 (Part 5).
    void selfEmployment_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<double>("line42100");
        QTest::addColumn<double>("line31000");
        QTest::addColumn<double>("line22200");
        QTest::addColumn<double>("line30800");
        QTest::addColumn<double>("line22215");
        // 100000 alone: line 4 = 73200, line 6 = 4700, line 9 = 68500 - 3500 = 65000;
        // 6435.00 + 1300.00 + 376.00 = 8111.00; 31000 = 3217.50; 22200 = 3217.50 + 1676.00.
        QTest::newRow("self-employed 100000") << Case{0, 0, 0, 100000} << 8111.00 << 3217.50 << 4893.50 << 0.0 << 0.0;
        // 30000 alone: line 9 = 26500: 2623.50 + 530.00 = 3153.50; 31000 = 1311.75;
        // 22200 = 1311.75 + 530.00.
        QTest::newRow("self-employed 30000") << Case{0, 0, 0, 30000} << 3153.50 << 1311.75 << 1841.75 << 0.0 << 0.0;
        // T4 30000 (1576.75 deducted, exactly required) + 20000: the T4 covers 26500 of the
        // 65000, so all 20000 pays 9.9% + 2% = 1980.00 + 400.00 = 2380.00; 31000 = 990.00;
        // 22200 = 200.00 + 990.00 + 200.00 = 1390.00; the T4 lines as for employment.
        QTest::newRow("T4 30000 + 20000") << Case{30000, 1576.75, 0, 20000} << 2380.00 << 990.00 << 1390.00
                                          << 1311.75 << 265.00;
        // T4 60000 (J1) + 20000: 65000 - 56500 = 8500 at 11.9% = 841.50 + 170.00; earnings
        // 80000 pass 68500, the 4700 band at 8% = 376.00: 42100 = 1387.50; 31000 = 420.75;
        // 22200 = 85.00 + 420.75 + 85.00 + 188.00 + 188.00 = 966.75.
        QTest::newRow("T4 60000 + 20000") << Case{60000, 3361.75, 0, 20000} << 1387.50 << 420.75 << 966.75
                                          << 2796.75 << 565.00;
    }
    void selfEmployment()
    {
        QFETCH(Case, c);
        QFETCH(double, line42100);
        QFETCH(double, line31000);
        QFETCH(double, line22200);
        QFETCH(double, line30800);
        QFETCH(double, line22215);
        auto s = calculated(c);
        const T1Lines t = handOver(*s);
        QCOMPARE_MONEY(t.l42100, line42100);
        QCOMPARE_MONEY(t.l31000, line31000);
        QCOMPARE_MONEY(t.l22200, line22200);
        QCOMPARE_MONEY(t.l30800, line30800);
        QCOMPARE_MONEY(t.l22215, line22215);
        QCOMPARE_MONEY(t.l44800, 0.0);
    }

    void selfEmploymentAloneLeavesPartFiveEmpty()
    {
        auto s = calculated({0, 0, 0, 100000});
        QVERIFY(!s->doWeUsePart3or5());
        QCOMPARE_MONEY(s->fld_Part4_4, 73200.00);
        QCOMPARE_MONEY(s->fld_Part4_2ndCPPCntr, 4700.00);
        QCOMPARE_MONEY(s->fld_Part4_1stCPPCntr, 65000.00);
        QCOMPARE_MONEY(s->fld_PensionSelfInc, 0.0);
        QCOMPARE_MONEY(s->fld_Part5_4, 0.0);
    }

    // A person who died: self-employment earnings count in full, not by months.
    void deceasedPersonsEarningsAreNotProrated()
    {
        auto s = std::make_unique<TaxData_Sch8_14>();
        s->bDeceased = true;
        s->iCPPMonths = 6;
        s->dSelfEmpEarnings = 30000.0;
        s->mockCPPQPPMonthIfNeeded();
        s->Calculate01();
        QCOMPARE_MONEY(s->fld_Part4_PensionSelfInc, 30000.00);
        s->bDeceased = false;
        s->Calculate01();
        QCOMPARE_MONEY(s->fld_Part4_PensionSelfInc, 15000.00);
    }

    void monthsFromAnswers_data()
    {
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("month");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("boxA");
        QTest::addColumn<double>("expectedA");
        QTest::addColumn<double>("lineB");
        // CPT30 stop effective in May: January to April.
        QTest::newRow("stopped in May") << true << 0 << 5.0 << false << 12.0 << 4.0 << 24400.0;
        // Revoked effective in May: May to December.
        QTest::newRow("revoked in May") << true << 1 << 5.0 << false << 12.0 << 8.0 << 48800.0;
        QTest::newRow("stopped before the year") << true << 3 << 0.0 << false << 12.0 << 0.0 << 0.0;
        // An entry not above the months stands; one above them gives way.
        QTest::newRow("override 3 stands") << true << 2 << 0.0 << true << 3.0 << 3.0 << 18300.0;
        QTest::newRow("override 14 gives way") << true << 2 << 0.0 << true << 14.0 << 12.0 << 73200.0;
        // Without the CPT30 question the override is dropped.
        QTest::newRow("override without the question") << false << -1 << 0.0 << true << 3.0 << 12.0 << 73200.0;
    }
    void monthsFromAnswers()
    {
        QFETCH(bool, needed);
        QFETCH(int, answer);
        QFETCH(double, month);
        QFETCH(bool, overwrite);
        QFETCH(double, boxA);
        QFETCH(double, expectedA);
        QFETCH(double, lineB);
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.bCPT30AnswerNeeded = needed;
        s.fld_iCPT30Filed = answer;
        s.fld_CPT30_Month = month;
        s.fld_CPT30_Month2 = month;
        s.fld_overwrite_A = overwrite;
        s.fld_A = boxA;
        s.mockCPPQPPMonthIfNeeded();
        QCOMPARE(s.fld_A.value(), expectedA);
        QCOMPARE_MONEY(s.fld_YAMPE, lineB);
        QCOMPARE_MONEY(s.fld_YMPE, 68500.0 * expectedA / 12);
        QCOMPARE_MONEY(s.fld_BasicExemption, 3500.0 * expectedA / 12);
        QCOMPARE_MONEY(s.fld_Max2ndAdnCntr, 4700.0 * expectedA / 12);
        QCOMPARE(s.fld_overwrite_A.isChecked(), overwrite && needed);
    }

    void monthBoxesAreClamped()
    {
        TaxData_Sch8_14 s;
        s.bCPT30AnswerNeeded = true;
        s.bF372Allowed = true;
        s.bF374Allowed = true;
        s.fld_CPT30_Month = -3.0;
        s.fld_CPT30_Month2 = 15.0;
        s.fld_372 = std::numeric_limits<double>::quiet_NaN();
        s.fld_374 = 13.0;
        s.mockCPPQPPMonthIfNeeded();
        QCOMPARE(s.fld_CPT30_Month.value(), 0.0);
        QCOMPARE(s.fld_CPT30_Month2.value(), 12.0);
        QCOMPARE(s.fld_372.value(), 0.0);
        QCOMPARE(s.fld_374.value(), 12.0);
    }

    void answersThatDoNotApplyAreCleared()
    {
        TaxData_Sch8_14 s;
        s.fld_iCPT30Filed = 0;
        s.fld_CPT30_Month = 5.0;
        s.fld_iSch8Filed = 0;
        s.fld_372 = 4.0;
        s.fld_374 = 6.0;
        s.mockCPPQPPMonthIfNeeded();
        QCOMPARE(s.fld_iCPT30Filed.value(), -1);
        QCOMPARE(s.fld_CPT30_Month.value(), 0.0);
        QCOMPARE(s.fld_372.value(), 0.0);
        QCOMPARE(s.fld_374.value(), 0.0);
        QCOMPARE(s.fld_iSch8Filed.value(), -1);
    }

    // Months of contributions on self-employment earnings.
    void selfEmploymentMonths_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("box50372");
        QTest::addColumn<double>("box50374");
        QTest::addColumn<int>("monthsAfter70");
        QTest::addColumn<int>("months");
        QTest::newRow("election in April") << 0 << 4.0 << 0.0 << 0 << 3;
        QTest::newRow("revocation in April") << 1 << 0.0 << 4.0 << 0 << 9;
        // Turned 70 in June: April to June only, never after 70.
        QTest::newRow("revocation in April, 70 in June") << 1 << 0.0 << 4.0 << 6 << 3;
        QTest::newRow("revocation after turning 70") << 1 << 0.0 << 8.0 << 6 << 0;
        QTest::newRow("election in effect, no revocation") << 1 << 0.0 << 0.0 << 0 << 0;
    }
    void selfEmploymentMonths()
    {
        QFETCH(int, status);
        QFETCH(double, box50372);
        QFETCH(double, box50374);
        QFETCH(int, monthsAfter70);
        QFETCH(int, months);
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.bF372Allowed = true;
        s.bF374Allowed = true;
        s.iMonthsAfter70OrDeath = monthsAfter70;
        s.fld_iSch8Filed = status;
        s.fld_372 = box50372;
        s.fld_374 = box50374;
        s.mockCPPQPPMonthIfNeeded();
        QCOMPARE(s.iSelfEmpMonths, months);
    }

    // Self-employment only, pension begun in January of the year: the whole basic
    // exemption applies (30000 - 3500 = 26500 at 9.9% + 2%).
    void firstRetirementYearUsesThisPassesEarnings()
    {
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.dSelfEmpEarnings = 30000.0;
        s.bFirstYearRetirement = true;
        s.iMonthsBeforeRetirement = 0;
        s.mockCPPQPPMonthIfNeeded();
        s.Calculate01();
        QCOMPARE_MONEY(s.fld_BasicExmp, 3500.00);
        const T1Lines t = handOver(s);
        QCOMPARE_MONEY(t.l42100, 3153.50);
        QCOMPARE_MONEY(t.l31000, 1311.75);
        QCOMPARE_MONEY(t.l22200, 1841.75);
    }

    // Self-employment contributions exactly what the T4 overpaid, twice over:
    // line 51 is 0, and lines 52 and 44800 are 0, never a negative zero.
    void balancedLineFiftyOneGivesNoOverpayment()
    {
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.dSelfEmpEarnings = 4500.0;  // (4500 - 3500) x (9.9% + 2%) = 99.00 + 20.00 = 119.00
        s.mockCPPQPPMonthIfNeeded();
        s.fld_50340 = 59.50;          // no T4 earnings: all of it overpaid, 2 x 59.50 = 119.00
        s.Calculate01();
        QCOMPARE_MONEY(s.fld_Part5_53, 119.00);
        QCOMPARE_MONEY(s.fld_Part5_54, 119.00);
        QVERIFY(!std::signbit(s.fld_Part5_44800.value()));
        const T1Lines t = handOver(s);
        QCOMPARE(t.l44800, 0.0);
        QVERIFY(!std::signbit(t.l44800));
        QCOMPARE(t.l42100, 0.0);
    }

    void validation_data()
    {
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("cpt30Month");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("box50372");
        QTest::addColumn<double>("box50374");
        QTest::addColumn<QStringList>("messages");
        const QString answerCpt30 = "Please answer whether you filed form CPT30 and its elected month in the tax "
                                    "year to stop/revoke CPP contribution.";
        const QString earlier = "Field 50372 can only be earlier than the month elected in form CPT30; if same, "
                                "no need to claim field 50372.";
        const QString answerPart1 = "Please answer whether you made an election or revocation for self-employment "
                                    "income in prior years in part 1.";
        const QString both = "Field 372 and 374 cannot be claimed at the same time.";
        QTest::newRow("nothing to ask") << false << -1 << 0.0 << -1 << 0.0 << 0.0 << QStringList{};
        QTest::newRow("stop without month, 50372 set") << true << 0 << 0.0 << 0 << 4.0 << 0.0
                                                       << QStringList{answerCpt30, earlier};
        QTest::newRow("50372 same month as CPT30") << true << 0 << 6.0 << 0 << 6.0 << 0.0 << QStringList{earlier};
        QTest::newRow("50372 earlier than CPT30") << true << 0 << 6.0 << 0 << 5.0 << 0.0 << QStringList{};
        QTest::newRow("both boxes, status unanswered") << false << -1 << 0.0 << -1 << 4.0 << 6.0
                                                      << QStringList{answerPart1, both};
        QTest::newRow("50372 not allowed") << false << -1 << 0.0 << 1 << 4.0 << 0.0
                                           << QStringList{"Field 50372 is not allowed."};
    }
    void validation()
    {
        QFETCH(bool, needed);
        QFETCH(int, answer);
        QFETCH(double, cpt30Month);
        QFETCH(int, status);
        QFETCH(double, box50372);
        QFETCH(double, box50374);
        QFETCH(QStringList, messages);
        TaxData_Sch8_14 s;
        s.bCPT30AnswerNeeded = needed;
        s.bF372Allowed = true;
        s.bF374Allowed = true;
        s.fld_iCPT30Filed = answer;
        s.fld_CPT30_Month = cpt30Month;
        s.fld_iSch8Filed = status;
        s.fld_372 = box50372;
        s.fld_374 = box50374;
        std::list<CString> out{"another form's message"};
        QCOMPARE(s.Validate(0, out), messages.size());
        out.pop_front();
        QStringList got;
        for (const CString& m : out)
            got << m;
        QCOMPARE(got, messages);
    }

    void warningAsksAboutAnUnusedElection()
    {
        TaxData_Sch8_14 s;
        std::list<CString> out;
        s.Warning(out);
        QVERIFY(out.empty());
        s.bF372Allowed = true;
        s.fld_iCPT30Filed = 2;
        s.Warning(out);
        QCOMPARE(int(out.size()), 1);
        QCOMPARE(out.front(), CString("Please confirm you don't elect to stop CPP contribution for self-employment "
                                      "income at field 50372."));
        s.fld_372 = 3.0;
        out.clear();
        s.Warning(out);
        QVERIFY(out.empty());
    }

    void filingFields()
    {
        // Employment with nothing deducted: one cent, never missing.
        auto s = calculated({60000, 0, 0});
        s->setMainTaxProvince(PROV_ON);
        NetfileGenObjParamStru block;
        s->WriteNetfile(0, block);
        QCOMPARE(block.valueOf(50340), CString("0.01"));
        QCOMPARE(block.valueOf(50339), CString("60000"));
        QVERIFY(!block.has(50372));

        // The election month as two digits; a box under one half is no month.
        s->bF372Allowed = true;
        s->fld_iSch8Filed = 0;
        s->fld_372 = 3.0;
        NetfileGenObjParamStru months;
        s->WriteNetfile(0, months);
        QCOMPARE(months.valueOf(50372), CString("03"));
        s->fld_372 = 12.0;
        NetfileGenObjParamStru december;
        s->WriteNetfile(0, december);
        QCOMPARE(december.valueOf(50372), CString("12"));
        s->fld_372 = 0.4;
        NetfileGenObjParamStru none;
        s->WriteNetfile(0, none);
        QVERIFY(!none.has(50372));

        // No T4 amounts, no employment income, no exempt slip: no employment codes.
        TaxData_Sch8_14 empty;
        NetfileGenObjParamStru nothing;
        empty.WriteNetfile(0, nothing);
        QVERIFY(!nothing.has(50340) && !nothing.has(50341) && !nothing.has(50339));
    }
};

QTEST_MAIN(TestSch8)
#include "tst_sch8.moc"
