/*
 * Checks the federal tax, credits and balance of a T1 return against amounts worked out by hand. A
 * test types values into fields, calls one or more calculation steps and reads the result fields;
 * the steps pass data to each other only through the return object, so their order matters when
 * several are chained. Many steps also write corrected input back, capping or clearing what was
 * typed, and a second call on the same object starts from those values. Credits that depend on
 * residence need the day counts set first. Dependants live in a structure owned by the test and
 * are handed over by pointer.
 */
#include "Dependants.h"
#include "MoneyCompare.h"
#include "TaxData_T1New.h"
#include <QtTest>

namespace {
// A full-year resident of a leap year, not bankrupt.
void fullYear(TaxData_T1New& t)
{
    // With all four counts equal, each day ratio is 1. A part-year test calls this first and then
    // lowers the counts it needs, since this call overwrites them: 183 / 366 gives half.
    t.m_residentDays = 366;
    t.m_bankruptDays = 366;
    t.m_creditDays = 366;
    t.m_daysInYear = 366;
}
}

class TestT1FederalTax : public QObject
{
    Q_OBJECT
private slots:
    // The base amount in each row's sum is the tax at the top of the bracket below: 19832.58 =
    // 8380.05 + (111733 - 55867) x 0.205. A changed rate or threshold therefore moves the base of
    // each higher bracket.
    void taxOnTaxableIncome_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("tax");
        QTest::addColumn<int>("column");
        // 55867 x 0.15 = 8380.05; the first threshold itself stays in column 1.
        QTest::newRow("first threshold") << 55867.0 << 8380.05 << 0;
        // 40000 x 0.15
        QTest::newRow("first bracket") << 40000.0 << 6000.00 << 0;
        // 8380.05 + (100001 - 55867) x 0.205 = 8380.05 + 9047.47
        QTest::newRow("second bracket") << 100001.0 << 17427.52 << 1;
        // 19832.58 + (150000 - 111733) x 0.26 = 19832.58 + 9949.42
        QTest::newRow("third bracket") << 150000.0 << 29782.00 << 2;
        // 35815.30 + (200000 - 173205) x 0.29 = 35815.30 + 7770.55
        QTest::newRow("fourth bracket") << 200000.0 << 43585.85 << 3;
        // 57143.93 + (300000 - 246752) x 0.33 = 57143.93 + 17571.84
        QTest::newRow("top bracket") << 300000.0 << 74715.77 << 4;
        // The column number has no effect here, because all five columns are expected to be 0.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0;
    }
    void taxOnTaxableIncome()
    {
        QFETCH(double, income);
        QFETCH(double, tax);
        QFETCH(int, column);
        TaxData_T1New t;
        t.fld_T1F260 = income;
        t.CalculateFedTax1stStep();
        QCOMPARE_MONEY(t.fld_after_basetax, tax);

        // The form has one column per bracket, and the whole income goes into the one that
        // applies: 150000 stands undivided in the third. The loop also checks that the other four
        // columns are 0.
        CFloatField* incomeRow[] = {&t.fld_33_1, &t.fld_33_2, &t.fld_33_3, &t.fld_33_4, &t.fld_33_5};
        CFloatField* taxRow[] = {&t.fld_39_1, &t.fld_39_2, &t.fld_39_3, &t.fld_39_4, &t.fld_39_5};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE_MONEY(*incomeRow[c], c == column ? income : 0.0);
            QCOMPARE_MONEY(*taxRow[c], c == column ? tax : 0.0);
        }
    }

    void incomeThresholds()
    {
        std::list<double> out;
        TaxData_T1New::GetIncomeThresholds(out);
        // Four limits describe five brackets, since the top one has no upper end. Whole numbers
        // make the exact comparison of doubles sound.
        QCOMPARE(out, (std::list<double>{55867, 111733, 173205, 246752}));
    }

    // The full 15705 is a fixed 14156 plus 1549 that shrinks evenly to nothing between 173205 and
    // 246752, a span of 73547. The rows at both ends show that each limit still gives the plain
    // value.
    void basicPersonalAmount_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("expected");
        QTest::newRow("below phase-out") << 150000.0 << 366.0 << 15705.00;
        QTest::newRow("at phase-out start") << 173205.0 << 366.0 << 15705.00;
        // 1549 - 26795 / 73547 x 1549 = 984.655; 14156 + 984.655
        QTest::newRow("inside phase-out") << 200000.0 << 366.0 << 15140.66;
        // half-way: 36773.5 above the start gives 14156 + 774.5
        QTest::newRow("half-way") << 209978.5 << 366.0 << 14930.50;
        QTest::newRow("at phase-out end") << 246752.0 << 366.0 << 14156.00;
        QTest::newRow("above phase-out") << 300000.0 << 366.0 << 14156.00;
        // 15705 x 183 / 366
        QTest::newRow("half year resident") << 150000.0 << 183.0 << 7852.50;
    }
    void basicPersonalAmount()
    {
        QFETCH(double, netIncome);
        QFETCH(double, days);
        QFETCH(double, expected);
        TaxData_T1New t;
        fullYear(t);
        // Only the credit days are lowered, while the residence days stay at 366, so the half-year
        // row shows which count prorates this amount.
        t.m_creditDays = days;
        t.m_netIncomeForCredit = netIncome;
        t.CalculateField338AndField410_414();
        QCOMPARE_MONEY(t.fld_300, expected);
    }

    // The birth years make the taxpayer 69 or 64. Income of 102925 is where the reduction uses up
    // the amount: 44325 + 8790 / 0.15 = 102925; the claim does not go below 0 from there.
    void ageAmount_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("expected");
        // 8790 - (60000 - 44325) x 0.15 = 8790 - 2351.25
        QTest::newRow("partly reduced") << 1955 << 60000.0 << 6438.75;
        // (102925 - 44325) x 0.15 = 8790: nothing left
        QTest::newRow("fully reduced") << 1955 << 102925.0 << 0.0;
        QTest::newRow("below threshold") << 1955 << 30000.0 << 8790.0;
        QTest::newRow("aged 64") << 1960 << 30000.0 << 0.0;
    }
    void ageAmount()
    {
        QFETCH(int, birthYear);
        QFETCH(double, netIncome);
        QFETCH(double, expected);
        TaxData_T1New t;
        fullYear(t);
        t.fld_DOB = QDate(birthYear, 6, 1);
        t.m_netIncomeForCredit = netIncome;
        t.CalculateField338AndField410_414();
        QCOMPARE_MONEY(t.fld_301, expected);
    }

    // The arguments run: eligible, net income, days, days in the year, full amount, threshold,
    // rate. Days prorate both the amount and the threshold but not the rate, so half a year turns
    // 8790 into 4395 and 44325 into 22162.50.
    void ageAmountByParameters()
    {
        // 8790 - (50000 - 44325) x 0.15 = 8790 - 851.25
        QCOMPARE_MONEY(TaxData_T1New::CalculateAgeAmount(true, 50000, 366, 366, 8790, 44325, 0.15),
                       7938.75);
        // Without eligibility the result is 0 at once, although this income would otherwise leave
        // 7938.75.
        QCOMPARE_MONEY(TaxData_T1New::CalculateAgeAmount(false, 50000, 366, 366, 8790, 44325, 0.15),
                       0.0);
        // Half a year: 4395 - (30000 - 22162.5) x 0.15 = 4395 - 1175.625
        QCOMPARE_MONEY(TaxData_T1New::CalculateAgeAmount(true, 30000, 183, 366, 8790, 44325, 0.15),
                       3219.375);
    }

    void creditsTotal()
    {
        TaxData_T1New t;
        fullYear(t);
        t.setMainTaxProvince(PROV_ON);
        t.m_netIncomeForCredit = 50000;
        t.fld_308 = 3000;                // CPP
        t.fld_312 = 1000;                // EI
        t.fld_CAN_emp_amt = 60000;       // capped at 1433
        t.fld_31205 = 100;               // Quebec only: cleared
        t.fld_ws_b31220 = 1;             // firefighter 6000
        t.fld_31350 = 800;               // capped at 500
        t.fld_T1F23600 = 50000;
        t.m_medExpInfo.fld_medexp_other = 3000;
        t.CalculateField338AndField410_414();
        QCOMPARE_MONEY(t.fld_CAN_emp_amt, 1433);
        QCOMPARE_MONEY(t.fld_31205, 0);
        QCOMPARE_MONEY(t.fld_31220, 6000);
        QCOMPARE_MONEY(t.fld_31350, 500);
        // Medical: 3000 - min(3% x 50000 = 1500, 2759) = 1500
        QCOMPARE_MONEY(t.fld_33099, 3000);
        QCOMPARE_MONEY(t.fld_332, 1500);
        // 15705 + 3000 + 1000 + 6000 + 1433 + 500 + 1500 = 29138; x 0.15 = 4370.70
        QCOMPARE_MONEY(t.fld_335, 29138);
        QCOMPARE_MONEY(t.fld_338, 4370.70);

        // Negative amounts typed for these claims take nothing off:
        // 29138 - 500 (line 31350 now 0)
        t.m_ws32400.fld_324 = -1000;
        t.fld_31270 = -700;
        t.fld_31350 = -50;
        t.CalculateField338AndField410_414();
        QCOMPARE_MONEY(t.fld_324, 0);
        QCOMPARE_MONEY(t.fld_31270, 0);
        QCOMPARE_MONEY(t.fld_31350, 0);
        QCOMPARE_MONEY(t.fld_335, 28638);
    }

    void partYearResidentCredits()
    {
        TaxData_T1New t;
        fullYear(t);
        t.m_residentDays = 183;
        t.m_creditDays = 183;
        t.m_netIncomeForCredit = 20000;
        DependantInfoStruct deps;
        deps.AllocData(2);
        deps.dependant(1)->setFirstName("Kid");
        deps.dependant(1)->birthDate = QDate(2016, 1, 1);
        deps.dependant(1)->infirm = 1;
        deps.dependant(2)->setFirstName("Teen");
        deps.dependant(2)->birthDate = QDate(2008, 1, 1);
        deps.dependant(2)->infirm = 1;
        deps.dependant(2)->relationship = 0;
        // The structure is passed by pointer, so it must stay alive for as long as the return is
        // calculated.
        t.SetDepInfo(&deps);
        t.m_ws32400.fld_324 = 4000;
        // Dependants are numbered from 1, so this picks the child named Kid; 0 stands for no
        // dependant.
        t.m_ws318Dep[0].fld_depIndex = 1;
        t.CalculateField338AndField410_414();
        // Half of each amount.
        QCOMPARE_MONEY(t.fld_300, 7852.50);
        // Two infirm children under 18: 2 x 2616 / 2
        QCOMPARE(int(t.fld_30499), 2);
        QCOMPARE_MONEY(t.fld_30500, 2616);
        // The typed 4000 is prorated by days too, and the halved 2000 is written back into the
        // line.
        QCOMPARE_MONEY(t.fld_324, 2000);
        // A dependant under 18 without care expenses: (9872 + 5758) x 183/366
        QCOMPARE_MONEY(t.fld_318, 7815);

        // A typed number may lower the count, never raise it.
        t.fld_ws_30499_overwrite = 1;
        // With the overwrite flag on, the count is taken as input but held between 0 and the
        // number of qualifying children, here 2: 1 stays, 5 comes back as 2 and -3 as 0.
        t.fld_30499 = 1;
        t.CalculateField338AndField410_414();
        QCOMPARE(int(t.fld_30499), 1);
        t.fld_30499 = 5;
        t.CalculateField338AndField410_414();
        QCOMPARE(int(t.fld_30499), 2);
        // A negative count is no child, not a negative amount.
        t.fld_30499 = -3;
        t.CalculateField338AndField410_414();
        QCOMPARE(int(t.fld_30499), 0);
        QCOMPARE_MONEY(t.fld_30500, 0);
    }

    void disabilityTransferIndexOutOfRange()
    {
        TaxData_T1New t;
        fullYear(t);
        DependantInfoStruct deps;
        deps.AllocData(1);
        t.SetDepInfo(&deps);
        // With one dependant on the list, 7 points past its end. The calculation must reset the
        // index to 0 and add nothing, and using the third slot shows that the check is not limited
        // to the first.
        t.m_ws318Dep[2].fld_depIndex = 7;
        t.CalculateField338AndField410_414();
        QCOMPARE(t.m_ws318Dep[2].fld_depIndex.value(), 0);
        QCOMPARE_MONEY(t.fld_318, 0);
    }

    void medicalExpensesCaps()
    {
        TaxData_T1New t;
        DependantInfoStruct deps;
        deps.AllocData(2);
        deps.dependant(1)->setFirstName("Kid");
        deps.dependant(1)->birthDate = QDate(2015, 1, 1);
        deps.dependant(1)->relationship = 0;
        deps.dependant(2)->setFirstName("Grandpa");
        deps.dependant(2)->birthDate = QDate(1940, 1, 1);
        deps.dependant(2)->relationship = 3;
        deps.dependant(2)->netIncome = 20000;
        t.SetDepInfo(&deps);
        t.fld_nMaritalStatus = 0;  // married: the spouse's expenses count
        _MedExpInfoStruct& m = t.m_medExpInfo;
        m.fld_nDepNum = 2;
        m.fld_medexp_attcare = 25000;      // capped at 10000
        m.fld_medexp_van_spouse = 6000;    // capped at 5000
        m.fld_medexp_move = 2500;          // capped at 2000
        m.deps[0].fld_medexp_other = 700;  // child: line 33099
        m.deps[1].fld_medexp_other = 1000; // adult: line 33199
        m.deps[1].fld_medexp_attcare = 12000;
        t.fld_ws_medexp_fromslip = 300;
        // 10000 + 5000 + 2000 + 300 + 700
        QCOMPARE_MONEY(t.GetMedExpForLine330(), 18000);
        // 1000 + 10000 - min(2759, 0.03 x 20000 = 600)
        QCOMPARE_MONEY(t.GetMedExpForLine331(0.03, 2759, 0), 10400);
        // The third argument limits the result: 10400 is cut to 5000. The 0 passed above means no
        // limit, not a limit of nothing.
        QCOMPARE_MONEY(t.GetMedExpForLine331(0.03, 2759, 5000), 5000);
        // A deceased taxpayer's own attendant care may reach 20000.
        t.m_deceased = true;
        // Only the attendant care cap moves, from 10000 to 20000, which adds 10000 to the earlier
        // 18000.
        QCOMPARE_MONEY(t.GetMedExpForLine330(), 28000);
        // The no-disability-claim indicator lifts every attendant-care cap.
        m.fld_disabled_nodisablityclaim = 1;
        // Attendant care now counts in full, but the van and moving caps remain: 25000 + 5000 +
        // 2000 + 300 + 700.
        QCOMPARE_MONEY(t.GetMedExpForLine330(), 33000);
        // The dependant's care is uncapped too: 1000 + 12000 - 600.
        QCOMPARE_MONEY(t.GetMedExpForLine331(0.03, 2759, 0), 12400);
        // A dependant's loss reduces nothing and adds nothing: 1000 + 12000 - 0
        deps.dependant(2)->netIncome = -10000;
        // Three per cent of -10000 would be -300, and subtracting it would raise the claim to
        // 13300. The threshold is held at 0 instead.
        QCOMPARE_MONEY(t.GetMedExpForLine331(0.03, 2759, 0), 13000);
    }

    // The credit is 75% up to 400, 50% up to 750 and a third above that, so the 475 in the sums is
    // 300 + (750 - 400) x 0.5. The rows around 1275 check that the 650 maximum is met and not
    // passed.
    void politicalContribution_data()
    {
        QTest::addColumn<double>("contribution");
        QTest::addColumn<double>("credit");
        // 400 x 0.75
        QTest::newRow("first tier") << 400.0 << 300.00;
        // 300 + (600 - 400) x 0.5
        QTest::newRow("second tier") << 600.0 << 400.00;
        // 475 + (1000 - 750) / 3
        QTest::newRow("third tier") << 1000.0 << 558.33;
        // 475 + (1275 - 750) / 3 = 475 + 175: the maximum reached exactly
        QTest::newRow("at maximum") << 1275.0 << 650.00;
        QTest::newRow("just above") << 1275.01 << 650.00;
        QTest::newRow("above maximum") << 2000.0 << 650.00;
        QTest::newRow("negative") << -50.0 << 0.0;
    }
    void politicalContribution()
    {
        QFETCH(double, contribution);
        QFETCH(double, credit);
        TaxData_T1New t;
        t.fld_409 = contribution;
        t.CalculateFedTax1stStep();
        QCOMPARE_MONEY(t.fld_410, credit);
        // A negative contribution must not stay in the field, so the step has to correct the input
        // as well as return no credit.
        QVERIFY(t.fld_409 >= 0.0);
    }

    // The credit is 15% with a maximum of 750, reached at 5000 invested. For 6000 the rate alone
    // would give 900.
    void labourSponsoredCredit_data()
    {
        QTest::addColumn<double>("invested");
        QTest::addColumn<double>("credit");
        QTest::newRow("15 per cent") << 2000.0 << 300.0;
        QTest::newRow("capped") << 6000.0 << 750.0;
    }
    void labourSponsoredCredit()
    {
        QFETCH(double, invested);
        QFETCH(double, credit);
        TaxData_T1New t;
        t.m_ws41300.fld_413_other = invested;
        t.CalculateFedTax1stStep();
        // The invested amount is carried to its line in full; only the credit is capped.
        QCOMPARE_MONEY(t.fld_413, invested);
        QCOMPARE_MONEY(t.fld_414, credit);
    }

    void dividendTaxCredit_data()
    {
        QTest::addColumn<double>("line12000");
        QTest::addColumn<double>("line12010");
        QTest::addColumn<double>("credit");
        // 13800 eligible x 0.150198 = 2072.7324
        QTest::newRow("eligible only") << 13800.0 << 0.0 << 2072.73;
        // 11500 other than eligible x 0.090301 = 1038.4615
        QTest::newRow("other only") << 11500.0 << 11500.0 << 1038.46;
        // 1380 x 0.150198 + 1150 x 0.090301 = 207.27 + 103.85
        QTest::newRow("both") << 2530.0 << 1150.0 << 311.12;
    }
    void dividendTaxCredit()
    {
        QFETCH(double, line12000);
        QFETCH(double, line12010);
        QFETCH(double, credit);
        TaxData_T1New t;
        t.fld_12000 = line12000;
        t.fld_12010 = line12010;
        t.CalculateField429AndNonResiSurTax();
        QCOMPARE_MONEY(t.fld_40425, credit);
    }

    void netFederalTaxChain()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        t.fld_T1F260 = 100001;
        // The credit total is typed in directly, so the test does not need day counts or
        // dependants.
        t.fld_338 = 2355.75;  // 15705 x 0.15
        t.fld_409 = 600;      // credit 400
        t.fld_40427 = -20;    // a negative carryover counts as 0
        t.CalculateField350();
        t.CalculateFedTax1stStep();
        t.CalculateField404();
        t.CalculateField429AndNonResiSurTax();
        t.CalculateField406();
        t.CalculateField417(false);
        t.CalculateFedTax();
        QCOMPARE_MONEY(t.fld_40427, 0);
        // 17427.52 - 2355.75
        QCOMPARE_MONEY(t.fld_429, 15071.77);
        QCOMPARE_MONEY(t.fld_406, 15071.77);
        // 15071.77 - 400
        QCOMPARE_MONEY(t.fld_417, 14671.77);
        QCOMPARE_MONEY(t.fld_fedtax, 14671.77);
        // The tax of 17427.52 is larger than the credits of 2355.75, so none of them is left over.
        QVERIFY(t.IsNonRefTaxCreditAllUsed());
    }

    void politicalCreditLimitedByTax()
    {
        TaxData_T1New t;
        t.fld_406 = 100;
        t.fld_410 = 400;
        t.CalculateField417(false);
        QCOMPARE_MONEY(t.m_line41000Allowed, 100);
        QCOMPARE_MONEY(t.fld_417, 0);
        // With minimum tax the whole credit is allowed.
        t.CalculateField417(true);
        QCOMPARE_MONEY(t.m_line41000Allowed, 400);
    }

    void loggingCreditOnlyInBcAndQuebec()
    {
        TaxData_T1New t;
        t.fld_429 = 5000;
        t.m_wsLogging.fld_loggingincome = 30000;
        t.m_wsLogging.fld_loggingtax = 3000;
        t.setMainTaxProvince(PROV_BC);
        t.CalculateField406();
        // min(30000 x 0.066667 = 2000.01, 3000 x 0.666667 = 2000.001)
        QCOMPARE_MONEY(t.fld_fed_loggingcredit, 2000.00);
        QCOMPARE_MONEY(t.fld_406, 3000.00);
        // The BC case has to run first: calculating for Ontario clears the typed logging income,
        // and the amounts would have to be entered again.
        t.setMainTaxProvince(PROV_ON);
        t.CalculateField406();
        QCOMPARE_MONEY(t.fld_fed_loggingcredit, 0);
        QCOMPARE_MONEY(t.m_wsLogging.fld_loggingincome, 0);
        QCOMPARE_MONEY(t.fld_406, 5000);
    }

    void splitIncomeTaxReplacesBasicTax()
    {
        TaxData_T1New t;
        t.fld_417 = 1000;
        t.fld_418 = 50;
        t.m_t1206FederalDone = true;
        t.m_t1206FederalTax = 2000;
        t.CalculateFedTax();
        QCOMPARE_MONEY(t.fld_fedtax, 2050);
    }

    void refundExample()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_AB);
        t.fld_fedtax = 5000;                            // line 42000
        t.fld_428 = 2000;                               // line 42800
        t.m_ws43700.fld_ws437_otherthan_quebec = 8000;  // line 43700
        t.fld_468 = 1200;                               // line 46800
        t.CalculateBeforeLine437(true);
        t.CalculateBalance(true);
        // 43500 = 5000 + 2000; 48200 = 8000 + 250; refund 8250 - 7000
        QCOMPARE_MONEY(t.fld_435, 7000);
        // The supplies are cut to 1000 in the field itself, and the credit is a quarter of that.
        // Payments exceed tax, so the difference goes to the refund line and the balance owing
        // stays 0.
        QCOMPARE_MONEY(t.fld_468, 1000);
        QCOMPARE_MONEY(t.fld_469, 250);
        QCOMPARE_MONEY(t.fld_482, 8250);
        QCOMPARE_MONEY(t.fld_484, 1250);
        QCOMPARE_MONEY(t.fld_485, 0);
    }

    // The credit is 25% of at most 1000: 800 gives 200, 1200 gives 250, and a negative entry
    // counts as 0. The credit then lowers the 1000 of tax owing by the same amount.
    void educatorCredit_data()
    {
        QTest::addColumn<double>("supplies");
        QTest::addColumn<double>("credit");
        QTest::newRow("under the cap") << 800.0 << 200.0;
        QTest::newRow("over the cap") << 1200.0 << 250.0;
        QTest::newRow("negative entry") << -400.0 << 0.0;
    }
    void educatorCredit()
    {
        QFETCH(double, supplies);
        QFETCH(double, credit);
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_AB);
        t.fld_fedtax = 1000;
        t.fld_468 = supplies;
        t.CalculateBeforeLine437(true);
        t.CalculateBalance(true);
        QCOMPARE_MONEY(t.fld_469, credit);
        QCOMPARE_MONEY(t.fld_485, 1000 - credit);
    }

    void halfCentPaidIsACentRefunded()
    {
        // Line 43700 holds 0.005 (as a file may) rounded to 0.01, so line 48300
        // is -0.01: a refund of a cent, no balance owing.
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_AB);
        t.fld_435 = 0;
        t.m_ws43700.fld_ws437_other.readFromString("0.005");
        t.CalculateBalance(true);
        // The tolerance is far below a cent, so an unrounded 0.005 would fail here.
        QVERIFY(qAbs(t.fld_437 - 0.01) < 1e-9);
        QVERIFY(qAbs(t.fld_484 - 0.01) < 1e-9);
        QVERIFY(qAbs(t.fld_485.value()) < 1e-9);
    }

    void ontarioOpportunitiesFund()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        // The refund is 100, so the requested share of 150 is cut to 100 and nothing remains to be
        // paid out.
        t.m_ws43700.fld_ws437_other = 100;
        t.fld_465 = 150;
        t.CalculateBalance(true);
        QCOMPARE_MONEY(t.fld_484, 100);
        QCOMPARE_MONEY(t.fld_465, 100);
        QCOMPARE_MONEY(t.fld_466, 0);
        t.setMainTaxProvince(PROV_AB);
        // The share is typed in again because the Ontario pass changed it. In another province it
        // is cleared whatever the refund is.
        t.fld_465 = 150;
        t.CalculateBalance(true);
        QCOMPARE_MONEY(t.fld_465, 0);
    }

    // Taking the share off as typed would pay out 100 + 30 = 130, more than the refund itself.
    void negativeOntarioShareKeepsTheRefund()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        t.m_ws43700.fld_ws437_other = 100;
        t.fld_465 = -30;
        t.CalculateBalance(true);
        // Refund 100: nothing goes to the fund, all 100 comes back.
        QCOMPARE_MONEY(t.fld_484, 100);
        QCOMPARE_MONEY(t.fld_465, 0);
        QCOMPARE_MONEY(t.fld_466, 100);
    }

    void yukonAddsItsLines()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_YT);
        t.fld_fedtax = 1000;
        t.fld_432 = 200;
        t.fld_441 = 50;
        t.CalculateBeforeLine437(true);
        t.CalculateBalance(true);
        QCOMPARE_MONEY(t.fld_435, 1200);
        QCOMPARE_MONEY(t.fld_485, 1150);
        // The same object is calculated again, so the Yukon amounts still in its fields must stop
        // counting once the province changes.
        t.setMainTaxProvince(PROV_AB);
        t.CalculateBeforeLine437(true);
        t.CalculateBalance(true);
        QCOMPARE_MONEY(t.fld_435, 1000);
        QCOMPARE_MONEY(t.fld_441, 0);
    }

    void medicalExpenseSupplement_data()
    {
        QTest::addColumn<double>("employment");
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<bool>("immigrant");
        QTest::addColumn<double>("expected");
        // 25% x 6000 = 1500, capped at 1464; family income 20000 is below 32419.
        QTest::newRow("full supplement") << 30000.0 << 1980 << false << 1464.0;
        QTest::newRow("earned income short") << 4274.99 << 1980 << false << 0.0;
        QTest::newRow("aged 17") << 30000.0 << 2007 << false << 0.0;
        QTest::newRow("immigrant") << 30000.0 << 1980 << true << 0.0;
    }
    void medicalExpenseSupplement()
    {
        QFETCH(double, employment);
        QFETCH(int, birthYear);
        QFETCH(bool, immigrant);
        QFETCH(double, expected);
        TaxData_T1New t;
        t.fld_DOB = QDate(birthYear, 1, 1);
        // The entry date alone makes this row an immigrant; in the other rows the date stays
        // unset.
        if (immigrant)
            t.fld_DOEntry = QDate(2024, 5, 1);
        t.fld_101 = employment;
        t.fld_332 = 6000;
        t.m_netIncomeForCredit = 20000;
        t.CalculateLine452ByWorkSheet();
        QCOMPARE_MONEY(t.fld_452, expected);
    }

    // The cap comes before the reduction. A quarter of 6000 is 1500, cut to 1464 and then lowered
    // by 1000; reducing first would leave 500.
    void medicalExpenseSupplementReduced()
    {
        // Family income 52419: (52419 - 32419) x 5% = 1000; 1464 - 1000 = 464.
        TaxData_T1New t;
        t.fld_DOB = QDate(1980, 1, 1);
        t.fld_101 = 52419;
        t.fld_332 = 6000;
        t.m_netIncomeForCredit = 52419;
        t.CalculateLine452ByWorkSheet();
        QCOMPARE_MONEY(t.fld_452, 464);
    }
};

QTEST_GUILESS_MAIN(TestT1FederalTax)
#include "tst_t1_federal_tax.moc"
