#include "Benefits.h"
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include <QtTest>

using namespace CalcTest;

// What the calculation asks of a person: contribution months, pensionable and
// earned income, benefit estimates and eligibility, bracket thresholds.
class TestCalcQueries : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<CFamilyTaxData> family;
    IndividualTaxData* me = nullptr;
    TaxData_T1New* t1 = nullptr;

private slots:
    void init()
    {
        prompts = new ScriptedPrompts;
        family = newFamily(false);
        me = family->primary();
        t1 = me->t1();
    }
    void cleanup()
    {
        family.reset();
        delete prompts;
        prompts = nullptr;
    }

    void contributionMonths_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("death");
        QTest::addColumn<int>("pensionMonths");
        QTest::addColumn<int>("cpp");
        QTest::addColumn<int>("qpp");
        const QDate none;
        QTest::newRow("adult, full year") << QDate(1980, 5, 17) << none << 0 << 12 << 12;
        // 18 in March: 12 - 3 months
        QTest::newRow("turned 18 in March") << QDate(2006, 3, 10) << none << 0 << 9 << 9;
        QTest::newRow("turned 18, pension from October") << QDate(2006, 3, 10) << none << 10 << 2 << 2;
        QTest::newRow("turned 18 in December") << QDate(2006, 12, 1) << none << 0 << 0 << 0;
        QTest::newRow("aged 17") << QDate(2007, 1, 1) << none << 0 << 0 << 0;
        // 70 in July: contributions stop with the birth month
        QTest::newRow("turned 70 in July") << QDate(1954, 7, 4) << none << 0 << 7 << 12;
        QTest::newRow("aged 71") << QDate(1953, 1, 1) << none << 0 << 0 << 12;
        QTest::newRow("died in May") << QDate(1980, 5, 17) << QDate(2024, 5, 20) << 0 << 5 << 5;
        QTest::newRow("pension months above the year") << QDate(1980, 5, 17) << none << 14 << 0 << -2;
        QTest::newRow("negative pension months") << QDate(1980, 5, 17) << none << -3 << 12 << 12;
    }
    void contributionMonths()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, death);
        QFETCH(int, pensionMonths);
        QFETCH(int, cpp);
        QFETCH(int, qpp);
        t1->fld_DOB = birth;
        t1->fld_DOD = death;
        QCOMPARE(me->GetCPPMonths(0, pensionMonths), cpp);
        QCOMPARE(me->GetQPPMonths(0, pensionMonths), qpp);
    }

    void pensionableEarnings_data()
    {
        QTest::addColumn<int>("prov");
        QTest::addColumn<double>("box16");
        QTest::addColumn<double>("box17");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<double>("f50339");
        QTest::addColumn<double>("f50329");
        // box 26 is 40000 throughout; the maxima passed are 73200 (CPP) and 5000 (QPP)
        QTest::newRow("outside Quebec") << int(PROV_ON) << 2000.0 << 0.0 << false << 40000.0 << 0.0;
        QTest::newRow("outside Quebec, exempt") << int(PROV_ON) << 0.0 << 0.0 << true << 0.0 << 0.0;
        QTest::newRow("Quebec with CPP, no QPP") << int(PROV_QC) << 50.0 << 0.0 << false << 40000.0 << 0.0;
        QTest::newRow("Quebec with CPP and QPP") << int(PROV_QC) << 50.0 << 300.0 << false << 0.0 << 0.0;
        // QPP only: the smaller of the maximum (5000) and box 26
        QTest::newRow("Quebec, QPP only") << int(PROV_QC) << 0.0 << 2000.0 << false << 0.0 << 5000.0;
        QTest::newRow("Quebec, exempt") << int(PROV_QC) << 0.0 << 0.0 << true << 0.0 << 0.0;
    }
    void pensionableEarnings()
    {
        QFETCH(int, prov);
        QFETCH(double, box16);
        QFETCH(double, box17);
        QFETCH(bool, exempt);
        QFETCH(double, f50339);
        QFETCH(double, f50329);
        TaxData_Slip_T4* t4 = addT4(*me);
        t4->box_prov = prov;
        t4->box_16 = box16;
        t4->box_17 = box17;
        t4->box_26 = 40000.0;
        t4->box_cpp_exempted = exempt;
        QCOMPARE_MONEY(me->getF50339(73200.0), f50339);
        QCOMPARE_MONEY(me->getF50329(5000.0), f50329);
    }

    // Each slip's pensionable earnings count up to the maximum passed (line B of
    // six months: 36600), not only their total.
    void pensionableEarningsAreCappedPerSlip()
    {
        for (double box26 : {60000.0, 20000.0}) {
            TaxData_Slip_T4* t4 = addT4(*me);
            t4->box_prov = PROV_ON;
            t4->box_26 = box26;
        }
        // 36600 + 20000
        QCOMPARE_MONEY(me->getF50339(36600.0), 56600.00);
        QCOMPARE_MONEY(me->getF50339(73200.0), 80000.00);
    }

    void earnedIncomeLeavesLossesOut_data()
    {
        QTest::addColumn<double>("partnership");
        QTest::addColumn<double>("earned");
        // 30000 + 2000 + 500 + 250 = 32750, plus a partnership income only when positive
        QTest::newRow("partnership loss") << -4000.0 << 32750.0;
        QTest::newRow("partnership income") << 1200.0 << 33950.0;
        QTest::newRow("below a cent") << 0.005 << 32750.0;
    }
    void earnedIncomeLeavesLossesOut()
    {
        QFETCH(double, partnership);
        QFETCH(double, earned);
        t1->fld_101 = 30000.0;
        t1->fld_104 = 2000.0;
        t1->fld_11410 = 500.0;
        t1->m_ws13000.fld_ws_fromslip_130_crsb = 250.0;
        t1->fld_122.readFromString(QString::number(partnership, 'f', 3));  // as a file may hold it
        QCOMPARE_MONEY(me->CalculatedEarnedIncomeForT778(), earned);
    }

    void selfEmploymentForWorkersBenefit()
    {
        t1->fld_135 = 5000.0;
        t1->fld_137 = -800.0;  // a loss is not taken off
        t1->fld_143 = 1000.0;
        // 9000 - (5000 + 1000)
        QCOMPARE_MONEY(me->CalcF5532ForSch6OrRefMedSupp(9000.0), 3000.0);
        QCOMPARE_MONEY(me->CalcF5532ForSch6OrRefMedSupp(4000.0), 0.0);
    }

    void childBenefit_data()
    {
        QTest::addColumn<int>("under6");
        QTest::addColumn<int>("from6");
        QTest::addColumn<int>("disabled");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("benefit");
        QTest::newRow("one child, at the threshold") << 1 << 0 << 0 << 36502.0 << 7787.00;
        // 7787 - 0.07 x (50000 - 36502) = 7787 - 944.86
        QTest::newRow("one child, 50000") << 1 << 0 << 0 << 50000.0 << 6842.14;
        // 7787 - (0.032 x (100000 - 79087) + 2981) = 7787 - 3650.216
        QTest::newRow("one child, 100000") << 1 << 0 << 0 << 100000.0 << 4136.784;
        // 2 x 6570 = 13140; first band exceeded (42585.01), second 0.057 x 0.01 + 5749
        QTest::newRow("two children, just above") << 0 << 2 << 0 << 79087.01 << 7390.99943;
        QTest::newRow("no children, one disabled") << 0 << 0 << 1 << 20000.0 << 0.0;
        // 6570 + 3322 below the thresholds
        QTest::newRow("disabled child, low income") << 0 << 1 << 1 << 30000.0 << 9892.0;
        // CCB: 6570 - (0.032 x 20913 + 2981) = 2919.784; CDB: 3322 - 0.032 x 20913 = 2652.784
        QTest::newRow("disabled child, 100000") << 0 << 1 << 1 << 100000.0 << 5572.568;
        // Reduced to nothing: 6570 - (0.032 x 220913 + 2981) < 0
        QTest::newRow("high income") << 0 << 1 << 0 << 300000.0 << 0.0;
    }
    void childBenefit()
    {
        QFETCH(int, under6);
        QFETCH(int, from6);
        QFETCH(int, disabled);
        QFETCH(double, income);
        QFETCH(double, benefit);
        QCOMPARE_MONEY(CalculateCCB2016(PROV_ON, under6, from6, disabled, income), benefit);
    }

    void gstCredit_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<double>("spouseIncome");
        QTest::addColumn<bool>("children");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("credit");
        // 340 + min(179, (20000 - 11039) x 2%)
        QTest::newRow("single, 20000") << 20000.0 << false << 0.0 << false << 0 << 519.00;
        // 519 - 0.05 x (60000 - 44324) = 519 - 783.80
        QTest::newRow("single, 60000") << 60000.0 << false << 0.0 << false << 0 << 0.0;
        // 340 + (12000 - 11039) x 2% = 340 + 19.22
        QTest::newRow("single, phasing in") << 12000.0 << false << 0.0 << false << 0 << 359.22;
        // 680 + 2 x 179
        QTest::newRow("couple, two children") << 20000.0 << true << 10000.0 << false << 2 << 1038.00;
        // 1038 - 0.05 x (40000 + 10000 - 44324) = 1038 - 283.80
        QTest::newRow("couple, reduced") << 40000.0 << true << 10000.0 << false << 2 << 754.20;
        // single parent of two: 680 + 179 + 179
        QTest::newRow("single parent") << 30000.0 << false << 0.0 << true << 1 << 1038.00;
    }
    void gstCredit()
    {
        QFETCH(double, income);
        QFETCH(bool, spouse);
        QFETCH(double, spouseIncome);
        QFETCH(bool, children);
        QFETCH(int, count);
        QFETCH(double, credit);
        QCOMPARE_MONEY(CalculateGSTCredit(income, spouse, spouseIncome, children, count), credit);
    }

    void benefitEligibility_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("marital");
        QTest::addColumn<QDate>("departure");
        QTest::addColumn<bool>("eligible");
        const QDate none;
        QTest::newRow("adult") << QDate(1980, 5, 17) << int(MARITAL_SINGLE) << none << true;
        QTest::newRow("17, born in June") << QDate(2007, 6, 30) << int(MARITAL_SINGLE) << none << true;
        QTest::newRow("17, born in July") << QDate(2007, 7, 1) << int(MARITAL_SINGLE) << none << false;
        QTest::newRow("17, born in July, married") << QDate(2007, 7, 1) << int(MARITAL_MARRIED) << none << true;
        QTest::newRow("emigrated") << QDate(1980, 5, 17) << int(MARITAL_SINGLE) << QDate(2024, 8, 1) << false;
    }
    void benefitEligibility()
    {
        QFETCH(QDate, birth);
        QFETCH(int, marital);
        QFETCH(QDate, departure);
        QFETCH(bool, eligible);
        t1->fld_DOB = birth;
        t1->fld_nMaritalStatus = marital;
        t1->fld_DODepart = departure;
        QCOMPARE(me->isBenefitEligible(nullptr), eligible);
    }

    void homeSavingsAccountAge_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<bool>("eligible");
        QTest::newRow("17") << 2007 << false;
        QTest::newRow("18") << 2006 << true;
        QTest::newRow("71") << 1953 << true;
        QTest::newRow("72") << 1952 << false;
    }
    void homeSavingsAccountAge()
    {
        QFETCH(int, birthYear);
        QFETCH(bool, eligible);
        t1->fld_DOB = QDate(birthYear, 12, 31);
        QCOMPARE(me->isFHSAEligible(), eligible);
    }

    void incomeThresholdsListFederalThenProvincial()
    {
        std::list<double> out;
        me->GetIncomeThresholds(out);
        QVERIFY(out.size() >= 4);
        const std::list<double> federal(out.begin(), std::next(out.begin(), 4));
        QCOMPARE(federal, (std::list<double>{55867, 111733, 173205, 246752}));
    }

    void creditsUsedAsksTheProvinceOnlyWhenFederalTaxRemains()
    {
        // Nothing calculated: no federal tax, so the credits are not all used.
        QVERIFY(!me->IsNonrefundableCreditAllUsed());
    }

    void schedule6DependantsAreChildrenUpTo18()
    {
        family->dependants.dependant(1)->setFirstName("Ada");
        family->dependants.dependant(1)->birthDate = QDate(2010, 3, 4);
        QVERIFY(me->hasS6Dependants());
        family->dependants.dependant(1)->birthDate = QDate(1990, 3, 4);
        QVERIFY(!me->hasS6Dependants());
    }
};

QTEST_MAIN(TestCalcQueries)
#include "tst_calc_queries.moc"
