/*
 * Tests the calculation, checks, warnings and filing of TaxData_Sch5 against amounts worked out by
 * hand. setDependants() fills the shared list m_deps, prepare() hands that list and the day counts
 * to a fresh schedule, and the test then sets input fields and runs Calculate01(). Results are
 * compared by field name through checkValues(), so a row tests just the fields it lists. Since
 * m_deps lives as long as the test object, a test refills it before using it. The tests of
 * Validate(), Warning() and the eligibility rules mostly skip the calculation and look at the
 * fields as entered.
 */
#include "Dependants.h"
#include "Netfile.h"
#include "SlipTestUtil.h"
#include "schedules/TaxData_Sch5.h"

// A dependant of the fixture's list: born in the given year, relationship code,
// net income, infirm or not.
// Days this return covers and days resident in Canada (a year of 366 days).
struct Days
{
    // Falls to 183 in the half-year return row, which scales both the amounts and the spouse's
    // income by 183 / 366 = 0.5.
    double ofReturn = 366;
    // Falls to 183 in the immigrant row. There the amounts are halved, but the spouse's income of
    // 6000 is used in full.
    double inCanada = 366;
};

// One dependant as a table row writes it. The order of the members matters, because the rows fill
// them by position: {1954, 2, 12000, true} is an infirm parent of 70 with a net income of 12,000.
struct DepSpec
{
    // A year of 0 stands for an unknown birth date. Ages follow from 2024 minus this year, so 2007
    // gives 17 and 2006 gives 18, the two sides of the adult limit.
    int birthYear;
    // The schedule turns the code into text: the rows expect 0 to come out as "Son" and 3 as
    // "Mother".
    int relationship;
    double netIncome;
    bool infirm;
};
// Test tables hold their cells by Qt meta type, so the list type is declared here for addColumn()
// and QFETCH. The macro has to stand at namespace scope, after DepSpec is complete.
Q_DECLARE_METATYPE(QList<DepSpec>)

// 2024 figures worked by hand: basic personal amount 15,705 (handed in by the
// calculation), caregiver supplement 2,616, line 30425/30450 base 28,041 with a
// maximum claim of 8,375 and an income floor of 8,397 for line 30425; a year of
// 366 days unless a row says otherwise.
class TestSch5 : public QObject
{
    Q_OBJECT

    DependantInfoStruct m_deps;

    // Replaces the fixture's list with the given dependants. Dependant numbers follow the order of
    // the list and start at 1, which is what fld_idxDep and the infirmDep blocks refer to; 0 there
    // means that nobody is chosen. An empty list is allowed and is what the spouse tests use.
    void setDependants(const QList<DepSpec>& deps)
    {
        // The list still holds the dependants of the previous row or test, so they are released
        // before the new ones are allocated.
        m_deps.FreeData();
        m_deps.AllocData(deps.size());
        for (int i = 0; i < deps.size(); ++i) {
            // The list counts from 1 and the specs from 0, hence the shift by one.
            _OneDependantInfoStru* d = m_deps.dependant(i + 1);
            // The first dependant becomes "Dep1 Family". warnings() expects that full name inside
            // a message, and an eligible dependant row expects the last name, so changing either
            // text breaks those tests.
            d->setFirstName(QStringLiteral("Dep%1").arg(i + 1));
            d->setLastName(QStringLiteral("Family"));
            // Any day would do for an age counted by calendar year. Year 0 gives a null QDate,
            // which eligibility() uses to see how a missing birth date is treated.
            d->birthDate = deps[i].birthYear ? QDate(deps[i].birthYear, 6, 1) : QDate();
            d->relationship = deps[i].relationship;
            d->netIncome = deps[i].netIncome;
            d->infirm = deps[i].infirm ? 1 : 0;
        }
    }

    // Sets what Calculate01() takes from outside the schedule's own fields. It makes no claim: the
    // caller still has to choose a spouse amount or a dependant before calculating.
    void prepare(TaxData_Sch5& s5, bool hasSpouse, Days days = Days())
    {
        s5.SetDepInfo(&m_deps);
        // The divisor of the day ratios stays 366 even for a short return. With 183 here as well,
        // the ratio would be 1 and nothing would be reduced.
        s5.m_daysInYear = 366;
        s5.m_daysOfReturn = days.ofReturn;
        s5.m_daysInCanada = days.inCanada;
        // The shorter of the two periods counts: min(183, 366) = 183 for the half-year return and
        // min(366, 183) = 183 for the immigrant.
        s5.m_daysProrated = std::min(days.ofReturn, days.inCanada);
        s5.m_bHasSpouse = hasSpouse;
        s5.m_bCanClaimSpouse = hasSpouse;
        s5.m_bHasMaritalChange = false;
        s5.m_basicPersonalAmount = 15705;
    }

private slots:
    void spouseAmount_data()
    {
        QTest::addColumn<double>("spouseIncome");
        QTest::addColumn<bool>("supplement");
        QTest::addColumn<double>("returnDays");
        QTest::addColumn<double>("canadaDays");
        QTest::addColumn<FieldValues>("expected");

        // 15705 - 10000 = 5705; no supplement: line 30425 is not computed.
        QTest::newRow("spouse 10000") << 10000.0 << false << 366.0 << 366.0
            << FieldValues{{"fld_30300", "5705"}, {"fld_51090", "0"}, {"fld_ws_iF304Use303or305", "0"},
                           {"fld_F304Line5", "0"}, {"fld_F304BaseAmount", "0"}};
        // 15705 - 15705 = 0, the income at which the claim runs out.
        QTest::newRow("spouse income equals the basic amount") << 15705.0 << false << 366.0 << 366.0
            << FieldValues{{"fld_30300", "0"}};
        // 15705 - 15704 = 1, so the claim falls dollar for dollar until the very end.
        QTest::newRow("one dollar under the basic amount") << 15704.0 << false << 366.0 << 366.0
            << FieldValues{{"fld_30300", "1"}};
        // 15705 + 2616 - 20000 < 0 -> 0. Line 30425: 28041 - 20000 = 8041 (< 8375),
        // line 4 = 0, line 5 = 8041.
        QTest::newRow("supplement, spouse 20000") << 20000.0 << true << 366.0 << 366.0
            << FieldValues{{"fld_51090", "2616"}, {"fld_after_51090", "18321"}, {"fld_30300", "0"},
                           {"fld_ws_iF304Use303or305", "303"}, {"fld_F304BaseAmount", "28041"},
                           {"fld_F304NetIncome", "20000"}, {"fld_F304Line3", "8041"},
                           {"fld_F304Line4", "0"}, {"fld_F304Line5", "8041"}};
        // 18321 - 10000 = 8321. Line 30425: min(28041 - 10000, 8375) = 8375,
        // less 8321 claimed = 54.
        QTest::newRow("supplement, spouse 10000") << 10000.0 << true << 366.0 << 366.0
            << FieldValues{{"fld_30300", "8321"}, {"fld_F304Line3", "8375"}, {"fld_F304Line4", "8321"},
                           {"fld_F304Line5", "54"}};
        // 8396.995 is within the margin of the 8,397 floor: still in the band.
        // 18321 - 8396.995 = 9924.005 claimed, more than 8375: line 5 = 0.
        QTest::newRow("income at the floor counts") << 8396.995 << true << 366.0 << 366.0
            << FieldValues{{"fld_30300", "9924.005"}, {"fld_F304NetIncome", "8396.995"},
                           {"fld_F304BaseAmount", "28041"}, {"fld_F304Line4", "9924.005"},
                           {"fld_F304Line5", "0"}};
        QTest::newRow("income below the floor") << 8390.0 << true << 366.0 << 366.0
            << FieldValues{{"fld_30300", "9931"}, {"fld_ws_iF304Use303or305", "303"},
                           {"fld_F304NetIncome", "0"}, {"fld_F304BaseAmount", "0"},
                           {"fld_F304Line3", "0"}, {"fld_F304Line5", "0"}};
        // The ceiling itself belongs to the band, so the income is still shown although 28041 -
        // 28041 leaves nothing to claim.
        QTest::newRow("income at the ceiling counts") << 28041.0 << true << 366.0 << 366.0
            << FieldValues{{"fld_30300", "0"}, {"fld_F304NetIncome", "28041"}, {"fld_F304Line3", "0"},
                           {"fld_F304Line5", "0"}};
        // 28041 - 28040 = 1 left on line 3 and nothing claimed on line 30300.
        QTest::newRow("one dollar under the ceiling") << 28040.0 << true << 366.0 << 366.0
            << FieldValues{{"fld_F304Line3", "1"}, {"fld_F304Line5", "1"}};
        // One cent over the ceiling leaves the band, and the income shown becomes 0. That is the
        // difference from the row at exactly 28041, where the claim is 0 too.
        QTest::newRow("income above the ceiling") << 28041.01 << true << 366.0 << 366.0
            << FieldValues{{"fld_F304NetIncome", "0"}, {"fld_F304Line5", "0"}};
        // Bankruptcy return of 183 days: ratios 0.5. (15705 + 2616) x 0.5 = 9160.5;
        // income 10000 x 0.5 = 5000; 9160.5 - 5000 = 4160.5. 5000 is under the floor.
        QTest::newRow("half-year return") << 10000.0 << true << 183.0 << 366.0
            << FieldValues{{"fld_after_51090", "9160.5"}, {"fld_SpouseIncomeLine236", "5000"},
                           {"fld_30300", "4160.5"}, {"fld_F304Line5", "0"}};
        // Immigrant for 183 days: P = 0.5, R = 1. 18321 x 0.5 = 9160.5 - 6000 = 3160.5.
        // Band 8397/366x183 = 4198.5 to 28041/366x183 = 14020.5; maximum 4187.5.
        // Line 3 = min(14020.5 - 6000, 4187.5) = 4187.5; line 5 = 4187.5 - 3160.5 = 1027.
        QTest::newRow("immigrant half year") << 6000.0 << true << 366.0 << 183.0
            << FieldValues{{"fld_30300", "3160.5"}, {"fld_F304BaseAmount", "14020.5"},
                           {"fld_F304Line3", "4187.5"}, {"fld_F304Line5", "1027"}};
    }

    // Runs one row with a spouse present and the spouse amount applied. The supplement and the two
    // day counts come from the row.
    void spouseAmount()
    {
        QFETCH(double, spouseIncome);
        QFETCH(bool, supplement);
        QFETCH(double, returnDays);
        QFETCH(double, canadaDays);
        QFETCH(FieldValues, expected);
        // Empties the list, so that no dependant left by another test can take part in the result.
        setDependants({});
        TaxData_Sch5 s5;
        prepare(s5, true, Days{returnDays, canadaDays});
        s5.fld_ws_303_apply = 1;
        s5.fld_ws_5109_apply = supplement ? 1 : 0;
        // This field is both input and output: the full income goes in, and the calculation may
        // leave a reduced one. The half-year row enters 10000 and expects 5000 back.
        s5.fld_SpouseIncomeLine236 = spouseIncome;
        // QCOMPARE wants both operands of one type, hence 0L for the long that Calculate01()
        // returns.
        QCOMPARE(s5.Calculate01(), 0L);
        checkValues(s5, expected);
    }

    // Without a spouse the calculation has to clear the entered choices and the income as well as
    // the claim. Otherwise the old entries would still stand in the return after the marital
    // status changed.
    void spouseAmountNeedsASpouse()
    {
        setDependants({});
        TaxData_Sch5 s5;
        prepare(s5, false);
        s5.fld_ws_303_apply = 1;
        s5.fld_ws_5109_apply = 1;
        s5.fld_SpouseIncomeLine236 = 1000;
        s5.Calculate01();
        checkValues(s5, {{"fld_ws_303_apply", "0"}, {"fld_ws_5109_apply", "0"}, {"fld_30300", "0"},
                         {"fld_SpouseIncomeLine236", "0"}, {"fld_51090", "0"}});
    }

    void eligibleDependant_data()
    {
        QTest::addColumn<QList<DepSpec>>("deps");
        QTest::addColumn<bool>("hasSpouse");
        QTest::addColumn<bool>("supplement");
        QTest::addColumn<double>("uccb");
        QTest::addColumn<FieldValues>("expected");

        // The child is 10, so the requested supplement is refused and the claim is 15705 - 0. Note
        // the values of fld_eqspouse_bInfirm: 1 for this child who is not infirm, 0 for the infirm
        // parent below, and -1 when no dependant is left.
        QTest::newRow("child 10 without income") << QList<DepSpec>{{2014, 0, 0, false}} << false << true << 0.0
            << FieldValues{{"fld_idxDep", "1"}, {"fld_ws_bF30400FCA", "0"}, {"fld_5110", "0"},
                           {"fld_5110_after", "15705"}, {"fld_eqspouse_claim", "15705"},
                           {"fld_eqspouse_relationship", "Son"}, {"fld_eqspouse_bInfirm", "1"}};
        // 2024 - 2007 = 17, still under 18, so even an infirm child gets no supplement here. The
        // claim is 15705 - 3000 = 12705.
        QTest::newRow("child 17 gets no supplement") << QList<DepSpec>{{2007, 1, 3000, true}} << false << true << 0.0
            << FieldValues{{"fld_ws_bF30400FCA", "0"}, {"fld_5110", "0"}, {"fld_eqspouse_claim", "12705"}};
        // Infirm parent 70 with 12,000: 15705 + 2616 - 12000 = 6321. Line 30425 for
        // the dependant: min(28041 - 12000, 8375) = 8375 - 6321 = 2054.
        QTest::newRow("infirm parent with supplement") << QList<DepSpec>{{1954, 2, 12000, true}} << false << true << 0.0
            << FieldValues{{"fld_5110", "2616"}, {"fld_5110_after", "18321"}, {"fld_eqspouse_netincome", "12000"},
                           {"fld_eqspouse_claim", "6321"}, {"fld_ws_iF304Use303or305", "305"},
                           {"fld_F304Line3", "8375"}, {"fld_F304Line4", "6321"}, {"fld_F304Line5", "2054"},
                           {"fld_eqspouse_bInfirm", "0"}};
        // 15705 - 16000 = -295, which must be held at 0 and not reach the form as a negative
        // claim.
        QTest::newRow("dependant income above the amount") << QList<DepSpec>{{2010, 0, 16000, false}} << false << false << 0.0
            << FieldValues{{"fld_eqspouse_claim", "0"}};
        // Designated UCCB 1,200 adds to the net income: 15705 - 6200 = 9505.
        QTest::newRow("designated UCCB") << QList<DepSpec>{{2015, 0, 5000, false}} << false << false << 1200.0
            << FieldValues{{"fld_eqspouse_netincome", "6200"}, {"fld_eqspouse_claim", "9505"}};
        // A spouse at home rules this amount out, so the chosen index goes back to 0 and the
        // amounts with it. The last name is still expected to be filled in.
        QTest::newRow("spouse at home: no eligible dependant") << QList<DepSpec>{{2014, 0, 0, false}} << true << false << 0.0
            << FieldValues{{"fld_idxDep", "0"}, {"fld_eqspouse_claim", "0"}, {"fld_5110_after", "0"},
                           {"fld_eqspouse_last_name", "Family"}};
    }

    void eligibleDependant()
    {
        QFETCH(QList<DepSpec>, deps);
        QFETCH(bool, hasSpouse);
        QFETCH(bool, supplement);
        QFETCH(double, uccb);
        QFETCH(FieldValues, expected);
        setDependants(deps);
        TaxData_Sch5 s5;
        prepare(s5, hasSpouse);
        s5.fld_idxDep = 1;
        s5.fld_ws_bF30400FCA = supplement ? 1 : 0;
        s5.m_uccbDesignated = uccb;
        s5.Calculate01();
        checkValues(s5, expected);
        // The index is read after the calculation on purpose. If the choice survived, the income
        // kept is net income plus UCCB, such as 5000 + 1200 = 6200; if it was dropped, the income
        // must be 0 too.
        QCOMPARE(s5.m_eqDepNetIncome, s5.fld_idxDep > 0 ? deps[0].netIncome + uccb : 0.0);
    }

    // The spouse flag alone would block the claim, as in the "spouse at home" row. The
    // living-apart field lifts that block, and the child without income gives the full 15705.
    void separatedSpouseAllowsEligibleDependant()
    {
        setDependants({{2014, 0, 0, false}});
        TaxData_Sch5 s5;
        prepare(s5, true);
        s5.fld_ws_ReconcileOrLivingApart = 1;
        s5.fld_idxDep = 1;
        s5.Calculate01();
        QCOMPARE(s5.fld_eqspouse_claim.value(), 15705.0);
    }

    void deletedDependantIsDropped()
    {
        setDependants({{2014, 0, 0, false}});
        TaxData_Sch5 s5;
        prepare(s5, false);
        s5.fld_idxDep = 3; // the list holds one
        s5.infirmDep[0].idx = 7;
        s5.Calculate01();
        QCOMPARE(s5.fld_idxDep.value(), 0);
        QCOMPARE(s5.infirmDep[0].idx.value(), 0);
        QCOMPARE(s5.fld_eqspouse_claim.value(), 0.0);
        QCOMPARE(s5.fld_eqspouse_bInfirm.value(), -1);
        // No list at all: nothing is claimed and nothing breaks.
        TaxData_Sch5 alone;
        // This schedule never went through prepare(): it has neither a list nor day counts, and
        // the calculation must cope with both.
        alone.fld_idxDep = 1;
        alone.Calculate01();
        QCOMPARE(alone.fld_idxDep.value(), 0);
        QCOMPARE(alone.fld_InfirmDep_claim.value(), 0.0);
    }

    void infirmDependants_data()
    {
        QTest::addColumn<QList<DepSpec>>("deps");
        // The dependant number for each of the three blocks, 0 for an unused one. {1, 0, 2} leaves
        // the middle block empty, and the results then carry the suffixes _1 and _3.
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<FieldValues>("expected");

        // min(8375, 28041 - 10000) = 8375.
        QTest::newRow("low income: maximum") << QList<DepSpec>{{1974, 14, 10000, true}} << QList<int>{1, 0, 0}
            << FieldValues{}
            << FieldValues{{"fld_InfirmDep_claim_1", "8375"}, {"fld_InfirmDep_claim", "8375"}, {"fld_5112", "1"},
                           {"fld_InfirmDep_BaseAmount_print", "28041"}, {"fld_InfirmDep_netincome_1", "10000"},
                           {"fld_InfirmDep_infirmity_1", "Infirm"}};
        // 28041 - 20000 = 8041.
        QTest::newRow("income reduces the claim") << QList<DepSpec>{{1974, 14, 20000, true}} << QList<int>{1, 0, 0}
            << FieldValues{} << FieldValues{{"fld_InfirmDep_claim_1", "8041"}, {"fld_5112", "1"}};
        // 28041 - 19666 = 8375: exactly the maximum.
        QTest::newRow("income where the reduction starts") << QList<DepSpec>{{1974, 14, 19666, true}} << QList<int>{1, 0, 0}
            << FieldValues{} << FieldValues{{"fld_InfirmDep_claim_1", "8375"}};
        // 28041 - 28041 = 0. fld_5112 counts claims above zero and not filled blocks, so it stays
        // 0 although block 1 holds a dependant.
        QTest::newRow("income at the base: nothing") << QList<DepSpec>{{1974, 14, 28041, true}} << QList<int>{1, 0, 0}
            << FieldValues{} << FieldValues{{"fld_InfirmDep_claim_1", "0"}, {"fld_5112", "0"}};
        QTest::newRow("one dollar under the base") << QList<DepSpec>{{1974, 14, 28040, true}} << QList<int>{1, 0, 0}
            << FieldValues{} << FieldValues{{"fld_InfirmDep_claim_1", "1"}, {"fld_5112", "1"}};
        // The overwrite flag makes the entered 5000 stand in place of the calculated 8375, and the
        // total follows it.
        QTest::newRow("entered claim below the maximum stays") << QList<DepSpec>{{1974, 14, 10000, true}} << QList<int>{1, 0, 0}
            << FieldValues{{"fld_InfirmDep_overwrite_1", "1"}, {"fld_InfirmDep_claim_1", "5000"}}
            << FieldValues{{"fld_InfirmDep_claim_1", "5000"}, {"fld_InfirmDep_claim", "5000"}};
        // An entry can lower the claim but not raise it: 9000 is cut to the 8375 allowed.
        QTest::newRow("entered claim above the maximum is lowered") << QList<DepSpec>{{1974, 14, 10000, true}} << QList<int>{1, 0, 0}
            << FieldValues{{"fld_InfirmDep_overwrite_1", "1"}, {"fld_InfirmDep_claim_1", "9000"}}
            << FieldValues{{"fld_InfirmDep_claim_1", "8375"}};
        // 8375 + (28041 - 25000 = 3041) = 11416, two claims.
        QTest::newRow("two dependants") << QList<DepSpec>{{1974, 14, 10000, true}, {1950, 3, 25000, true}}
            << QList<int>{1, 0, 2} << FieldValues{}
            << FieldValues{{"fld_InfirmDep_claim_1", "8375"}, {"fld_InfirmDep_claim_3", "3041"},
                           {"fld_InfirmDep_claim", "11416"}, {"fld_5112", "2"},
                           {"fld_InfirmDep_relationship_3", "Mother"}};
    }

    void infirmDependants()
    {
        QFETCH(QList<DepSpec>, deps);
        QFETCH(QList<int>, blocks);
        QFETCH(FieldValues, entered);
        QFETCH(FieldValues, expected);
        setDependants(deps);
        TaxData_Sch5 s5;
        prepare(s5, false);
        // The array counts from 0 and the field names from 1, so infirmDep[2] appears in the
        // tables as the fields ending in _3.
        for (int k = 0; k < 3; ++k)
            s5.infirmDep[k].idx = blocks[k];
        setValues(s5, entered);
        s5.Calculate01();
        checkValues(s5, expected);
    }

    void infirmBlockRepeatingEligibleDependantGetsNothing()
    {
        setDependants({{1950, 2, 10000, true}, {1974, 14, 10000, true}});
        TaxData_Sch5 s5;
        prepare(s5, false);
        s5.fld_idxDep = 1;
        s5.infirmDep[1].idx = 1;
        s5.infirmDep[2].idx = 2;
        s5.Calculate01();
        QCOMPARE(s5.infirmDep[1].claim.value(), 0.0);
        QCOMPARE(s5.infirmDep[2].claim.value(), 8375.0);
        QCOMPARE(s5.fld_5112.value(), 1.0);
        std::list<CString> out;
        // Setting the claim to 0 does not silence the check: after the calculation Validate()
        // still reports the repeated dependant, so the user learns why the amount is missing.
        QCOMPARE(s5.Validate(0, out), 1);
        QCOMPARE(toStringList(out), QStringList{"Field 30400 and field 30450 cannot be claimed for same dependant."});
    }

    // Calls the eligibility rules directly, so they need the list but neither day counts nor a
    // calculation. The six dependants are numbered 1 to 6 in the order written below.
    void eligibility()
    {
        setDependants({{2006, 0, 0, false}, {2005, 0, 0, false}, {2005, 0, 0, true},
                       {1950, 2, 0, false}, {0, 8, 0, true}, {2007, 14, 0, true}});
        TaxData_Sch5 s5;
        s5.SetDepInfo(&m_deps);
        QCOMPARE(s5.getDepAge(1), 18);
        // A missing birth date counts as year 0, and 2024 - 0 = 2024. Such a dependant therefore
        // passes as an adult, and it is the infirmity that makes number 5 eligible below.
        QCOMPARE(s5.getDepAge(5), 2024); // no birth date
        QVERIFY(s5.IsEligibleForDepAmount(1));  // 18: not above the limit
        QVERIFY(!s5.IsEligibleForDepAmount(2)); // 19, not infirm
        QVERIFY(s5.IsEligibleForDepAmount(3));  // 19, infirm
        QVERIFY(s5.IsEligibleForDepAmount(4));  // a parent
        QVERIFY(s5.IsEligibleForDepAmount(5));  // sibling without birth date, infirm
        QVERIFY(!s5.IsEligibleForInfirmDepAmount(0));
        QVERIFY(!s5.IsEligibleForInfirmDepAmount(2));
        QVERIFY(s5.IsEligibleForInfirmDepAmount(3));
        QVERIFY(!s5.IsEligibleForInfirmDepAmount(6)); // 17
        QVERIFY(!s5.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(1e9));
        s5.infirmDep[1].idx = 4;
        // The argument is a block number from 1, not a dependant number. infirmDep[1] is block 2,
        // so 2 is claimed, while 4, the dependant stored in it, is not a block at all.
        QVERIFY(!s5.IsClaimedInfirmDependant(1));
        QVERIFY(s5.IsClaimedInfirmDependant(2));
        QVERIFY(!s5.IsClaimedInfirmDependant(4));
    }

    // The dependant numbers in these rows refer to the list built in validation(): 1 is a child of
    // 14, 2 is 19 and not infirm, 3 is an infirm adult of 50.
    void validation_data()
    {
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<QStringList>("messages");
        const QString both = "Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.";
        const QString twice = "A dependant is claimed twice for line 307, please correct it.";
        const QString notInfirm = "Dependant(s) claimed for field 30450 Canada caregiver Amount must be age 18 or over, and be infirm in health status.";
        QTest::newRow("clean") << FieldValues{{"fld_idxDep", "1"}, {"fld_eqspouse_sin", "046454286"}} << QStringList{};
        // Two conflicts are entered, the two claims and the two supplements, and the same message
        // is expected once for each.
        QTest::newRow("spouse and dependant")
            << FieldValues{{"fld_ws_303_apply", "1"}, {"fld_idxDep", "1"}, {"fld_51090", "2616"}, {"fld_5110", "2616"}}
            << QStringList{both, both};
        QTest::newRow("dependant 19 not infirm") << FieldValues{{"fld_idxDep", "2"}}
            << QStringList{"Dependant claimed for field 30400 Eligible Dependent Amount must be under age 18 or infirm (mentally or physically) in the tax year."};
        QTest::newRow("SIN of eight digits") << FieldValues{{"fld_eqspouse_sin", "04645428"}}
            << QStringList{"S.I.N. entered in field 55295 is invalid."};
        // A SIN is checked by doubling every second digit and adding the digits of the results.
        // The number in the clean row adds up to 50, a multiple of 10; raising its last digit by
        // one gives 51 and fails.
        QTest::newRow("SIN with a wrong check digit") << FieldValues{{"fld_eqspouse_sin", "046454287"}}
            << QStringList{"S.I.N. entered in field 55295 is invalid."};
        // Blocks 1 and 3 are not neighbours, so a check that compared only adjacent blocks would
        // miss this.
        QTest::newRow("same dependant in blocks 1 and 3")
            << FieldValues{{"fld_idxInfirmDep1", "3"}, {"fld_idxInfirmDep3", "3"}} << QStringList{twice};
        // The dependant stands in two blocks, but the message about infirmity is expected once,
        // after the one about the double claim.
        QTest::newRow("blocks 2 and 3 twice, dependant not infirm")
            << FieldValues{{"fld_idxInfirmDep2", "2"}, {"fld_idxInfirmDep3", "2"}} << QStringList{twice, notInfirm};
        QTest::newRow("infirm adult") << FieldValues{{"fld_idxInfirmDep1", "3"}} << QStringList{};
    }

    // Validate() runs on the fields as entered, with no calculation before it that could clear or
    // correct them. Its return value is the number of messages it added.
    void validation()
    {
        QFETCH(FieldValues, entered);
        QFETCH(QStringList, messages);
        setDependants({{2010, 0, 0, false}, {2005, 0, 0, false}, {1974, 14, 0, true}});
        TaxData_Sch5 s5;
        s5.SetDepInfo(&m_deps);
        setValues(s5, entered);
        std::list<CString> out;
        QCOMPARE(s5.Validate(0, out), messages.size());
        QCOMPARE(toStringList(out), messages);
    }

    // Dependant 1 is infirm, has no income and is chosen without the supplement, which gives both
    // warnings. It is named in two places, yet its income is asked about once; dependant 2 has 500
    // and is not asked about.
    void warnings()
    {
        setDependants({{1950, 2, 0, true}, {1974, 14, 500, true}});
        TaxData_Sch5 s5;
        s5.SetDepInfo(&m_deps);
        s5.fld_idxDep = 1;
        s5.infirmDep[0].idx = 1;
        s5.infirmDep[2].idx = 2;
        std::list<CString> out;
        s5.Warning(out);
        QCOMPARE(toStringList(out),
                 (QStringList{"You may claim family caregiver amount for Field 30400 (Dependant amount) of Schedule 5.",
                              "Can you confirm the dependant's (Dep1 Family) net income is zero? It's used in tax credit calculation in Schedule 5."}));
    }

    void filing()
    {
        // An income of 0.4 would become 0 in ordinary rounding and look like no income at all. It
        // must be filed as 1.
        setDependants({{1950, 2, 0.4, true}});
        TaxData_Sch5 s5;
        prepare(s5, false);
        s5.fld_idxDep = 1;
        s5.fld_ws_bF30400FCA = 1;
        s5.fld_eqspouse_sin = "046454286";
        s5.infirmDep[0].idx = 0;
        s5.Calculate01();
        NetfileGenObjParamStru block;
        s5.WriteNetfile(0, block);
        QCOMPARE(QString(block.valueOf(55295)), QStringLiteral("046454286"));
        QCOMPARE(QString(block.valueOf(51100)), QStringLiteral("2616"));
        QCOMPARE(QString(block.valueOf(51106)), QStringLiteral("1")); // 0.40 filed as 1
        QVERIFY(!block.has(51090));
        QVERIFY(!block.has(51120)); // no infirm dependant

        // The spouse's side of the same filing: the supplement goes out under 51090. The SIN
        // entered here has eight digits and no dependant is chosen, so neither 55295 nor 51100 may
        // appear.
        TaxData_Sch5 spouse;
        prepare(spouse, true);
        spouse.fld_ws_303_apply = 1;
        spouse.fld_ws_5109_apply = 1;
        spouse.fld_eqspouse_sin = "04645428";
        spouse.Calculate01();
        NetfileGenObjParamStru spouseBlock;
        spouse.WriteNetfile(0, spouseBlock);
        QCOMPARE(QString(spouseBlock.valueOf(51090)), QStringLiteral("2616"));
        QVERIFY(!spouseBlock.has(55295) && !spouseBlock.has(51100));
    }

    // Pins the number and order of the stored fields. Code that goes by position would read the
    // wrong field if one were added or moved, so a change here should be deliberate.
    void storage()
    {
        TaxData_Sch5 s5;
        QCOMPARE(int(s5.fields().size()), 66);
        QCOMPARE(QString(s5.fields()[34]->name()), QStringLiteral("fld_idxInfirmDep1"));
        QCOMPARE(QString(s5.fields()[63]->name()), QStringLiteral("fld_InfirmDep_claim_3"));
        QCOMPARE(QString(s5.fields().back()->name()), QStringLiteral("fld_5112"));
        // The stored key is fld_303_apply while the member is fld_ws_303_apply; the value has to
        // arrive in spite of the different names.
        s5.readFromStringMap({{"fld_303_apply", "1"}});
        QCOMPARE(s5.fld_ws_303_apply.value(), 1);
        // The day counts and the spouse flag are not filled from the map and must start at zero
        // and false, not undefined.
        QCOMPARE(s5.m_daysInYear, 0.0);
        QVERIFY(!s5.m_bHasSpouse);
    }
};

// The guiless main runs the tests without a window system. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSch5)
#include "tst_sch5.moc"
