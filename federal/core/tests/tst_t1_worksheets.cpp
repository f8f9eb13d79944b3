#include "CreditWorksheets.h"
#include "MoneyCompare.h"
#include "OtherWorksheets.h"
#include "TaxData_T1New.h"
#include <QtTest>

class TestT1Worksheets : public QObject
{
    Q_OBJECT
private slots:
    void freshReturnIsEmpty()
    {
        TaxData_T1New t;
        for (CWSBaseData* ws : t.worksheets())
            ws->Calculate();
        QCOMPARE(t.m_ws10400.fld_ws_104_total.value(), 0.0);
        QCOMPARE(t.m_ws45200.fld_F45200.value(), 0.0);
        QCOMPARE(t.m_ws12200.fld_5330.value(), -1);
        QVERIFY(t.m_ws12200.fld_partnership_specify_1.str().isEmpty());
    }

    void negativeEntryIsFlooredInPlace()
    {
        DataWST1F14400 ws;
        ws.fld_ws_144_slip = 400;
        ws.fld_ws_144_other = -50;
        ws.Calculate();
        QCOMPARE(ws.fld_ws_144_other.value(), 0.0);
        QCOMPARE(ws.fld_ws_144_total.value(), 400.0);
    }

    // Entered deductions below 0 count as 0 on every row of lines 23200 and
    // 25600, as the neighbouring rows always did.
    void enteredDeductionsAreFloored()
    {
        DataWST1F23200 other;
        other.fld_ws232_RDSP_repayment = -100;
        other.fld_ws_232_other = 200;
        other.Calculate();
        QCOMPARE(other.fld_ws232_RDSP_repayment.value(), 0.0);
        QCOMPARE(other.fld_ws_23200.value(), 200.0);  // 0 + 200

        DataWST1F25600 additional;
        additional.fld_ws256_from_slipT4Ebox21 = 300;
        additional.fld_ws256_foreigninc_undertreaty = -100;
        additional.fld_ws256_other = 50;
        additional.Calculate();
        QCOMPARE(additional.fld_ws256_foreigninc_undertreaty.value(), 0.0);
        QCOMPARE(additional.fld_ws256_total.value(), 350.0);  // 300 + 0 + 50
    }

    // The worksheet's total is what line 43700 takes: never below 0.
    void taxDeductedTotalAgreesWithTheLine_data()
    {
        QTest::addColumn<double>("transferred");
        QTest::addColumn<double>("total");
        // 1,000 + 200 (Quebec) + 50 (T1032) + 25 = 1,275; the Quebec income is not added.
        QTest::newRow("scenario") << 50.0 << 1275.0;
        // 1,000 + 200 - 1,500 + 25 = -275 -> 0
        QTest::newRow("split transfers back more") << -1500.0 << 0.0;
    }
    void taxDeductedTotalAgreesWithTheLine()
    {
        QFETCH(double, transferred);
        QFETCH(double, total);
        TaxData_T1New t;
        t.m_ws43700.fld_ws437_otherthan_quebec = 1000;
        t.m_ws43700.fld_ws_5349 = 200;
        t.m_ws43700.fld_ws_5350 = 5000;
        t.m_ws43700.fld_ws437_T1032 = transferred;
        t.m_ws43700.fld_ws437_other = 25;
        t.CalculateLine437ByWorkSheet();
        QCOMPARE_MONEY(t.m_ws43700.fld_ws437.value(), total);
        QCOMPARE_MONEY(t.fld_437.value(), total);
    }

    void pensionAdjustmentCannotGoBelowSlips()
    {
        DataWST1F20700 ws;
        ws.fld_ws_207_fromslip = 200;
        ws.fld_ws_207_other = -300;
        ws.fld_ws_207_RC267 = 50;
        ws.Calculate();
        QCOMPARE(ws.fld_ws_207_other.value(), -200.0);
        QCOMPARE(ws.fld_ws_207.value(), 50.0);
    }

    void businessInvestmentLoss_data()
    {
        QTest::addColumn<double>("reduction");
        QTest::addColumn<double>("expected");
        // (10000 + 2000 - 1000) x 50 / 100
        QTest::newRow("reduced") << 1000.0 << 5500.0;
        QTest::newRow("reduction above the losses") << 20000.0 << 0.0;
    }
    void businessInvestmentLoss()
    {
        QFETCH(double, reduction);
        QFETCH(double, expected);
        TaxData_T1New t;
        t.fld_21698 = 10000;
        t.fld_21699 = 2000;
        t.m_ws21700.fld_ws_217_reduction1 = reduction;
        t.m_ws21700.fld_ws_217_IR = 50;
        t.CalculateLine217ByWorkSheet();
        QCOMPARE_MONEY(t.fld_21700, expected);
    }

    void medicalSupplementChart()
    {
        DataWST1F45200 ws;
        // Adjusted family income exactly at the threshold: nothing is taken off.
        ws.fld_ws452_1 = 32419;
        ws.fld_F33200 = 4000;
        ws.fld_F21500 = 1000;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_ws452_5, 0);
        // min(1464, 25% x 5000 = 1250)
        QCOMPARE_MONEY(ws.fld_F45200, 1250);

        // Line 13 of 20000 and line 16 of 6000: 1464 - 1000 = 464.
        ws.fld_ws452_1 = 52419;
        ws.fld_F33200 = 6000;
        ws.fld_F21500 = 0;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_ws452_Line19, 1464);
        QCOMPARE_MONEY(ws.fld_ws452_7, 1000);
        QCOMPARE_MONEY(ws.fld_F45200, 464);
    }

    void disabilityAmount_data()
    {
        QTest::addColumn<bool>("under18");
        QTest::addColumn<double>("care");
        QTest::addColumn<double>("expected");
        QTest::newRow("adult") << false << 0.0 << 9872.0;
        QTest::newRow("child without care") << true << 0.0 << 15630.0;
        // 3373 + 5758: the supplement is used up.
        QTest::newRow("child with care") << true << 9131.0 << 9872.0;
        // 9872 + 5758 - (5000 - 3373)
        QTest::newRow("child, some care") << true << 5000.0 << 14003.0;
    }
    void disabilityAmount()
    {
        QFETCH(bool, under18);
        QFETCH(double, care);
        QFETCH(double, expected);
        DataWST1F31600 ws;
        ws.fld_ws316_claim = 1;
        ws.fld_ws316_2 = care;
        QCOMPARE_MONEY(ws.Calculate(under18, 366, 366), expected);
        QCOMPARE_MONEY(ws.Calculate(under18, 183, 366), expected / 2);
        ws.fld_ws316_claim = 0;
        QCOMPARE_MONEY(ws.Calculate(under18, 366, 366), 0);
    }

    void loggingCredit()
    {
        DataWST1Logging ws;
        ws.fld_loggingincome = 30000;
        ws.fld_loggingtax = 40000;  // capped at the income first
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_loggingtax, 30000);
        // min(30000 x 0.066667, 30000 x 0.666667)
        QCOMPARE_MONEY(ws.credit(), 2000.01);
        // Income 30,000 and tax 1,000: min(2,000.01, 666.667) = 666.67.
        ws.fld_loggingtax = 1000;
        ws.Calculate();
        QCOMPARE_MONEY(ws.credit(), 666.67);
        // Negative entries count as 0: no credit.
        ws.fld_loggingincome = -500;
        ws.fld_loggingtax = 200;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_loggingincome, 0);
        QCOMPARE_MONEY(ws.fld_loggingtax, 0);
        QCOMPARE_MONEY(ws.credit(), 0);
    }

    void farmLossLimit()
    {
        DataWST1F25200 ws;
        ws.fld_ws_5496 = 8000;
        ws.Calculate(0.0);  // no limit
        QCOMPARE_MONEY(ws.fld_ws_25200, 8000);
        ws.Calculate(3000.0);
        QCOMPARE_MONEY(ws.fld_ws_5496, 3000);
    }

    void spouseTaxableIncome()
    {
        DataWST1SpouseInc ws;
        ws.fld_SpouseIncomeLine236 = 20000;
        ws.fld_SpouseIncomeLine260 = 25000;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_SpouseIncomeLine260, 20000);
        ws.fld_SpouseIncomeLine260 = -5;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_SpouseIncomeLine260, 0);
    }

    void pensionAmount()
    {
        TaxData_T1New t;
        t.m_ws31400.fld_ws314_1 = 5000;
        t.m_ws31400.fld_ws314_2 = 1000;
        t.CalculateLine314ByWorkSheet();
        QCOMPARE_MONEY(t.m_ws31400.fld_ws314_A, 4000);
        QCOMPARE_MONEY(t.fld_314, 2000);
        // 5000 - 1000 + (-4500) = -500 on line A; the credit amount is none.
        t.m_ws31400.fld_ws314_7 = -4500;
        t.CalculateLine314ByWorkSheet();
        QCOMPARE_MONEY(t.m_ws31400.fld_ws314_A, -500);
        QCOMPARE_MONEY(t.fld_314, 0);
    }

    void otherDependantMedicalClaim_data()
    {
        QTest::addColumn<double>("maxClaim");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("claim");
        // 5000 - min(2759, 3% x 20000 = 600)
        QTest::newRow("small income") << 0.0 << 20000.0 << 4400.0;
        // 5000 - min(2759, 3% x 100000 = 3000)
        QTest::newRow("threshold reached") << 0.0 << 100000.0 << 2241.0;
        // A loss reduces nothing.
        QTest::newRow("net loss") << 0.0 << -8000.0 << 5000.0;
        QTest::newRow("limited") << 3000.0 << 20000.0 << 3000.0;
    }
    void otherDependantMedicalClaim()
    {
        QFETCH(double, maxClaim);
        QFETCH(double, netIncome);
        QFETCH(double, claim);
        CWSMedicalExpAdjustmentData ws(2759, 0.03, maxClaim);
        ws.fld_expenses = 5000;
        ws.fld_netIncome = netIncome;
        ws.Calculate();
        QCOMPARE_MONEY(ws.amount(), claim);
    }

    void otherInterest()
    {
        DataWSOtherInterest ws;
        ws.fld_ws_9909_2 = 100;
        ws.fld_ws_9910_2 = -20;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_total, 100);
        QCOMPARE_MONEY(ws.fld_ws_9910_2, 0);
    }

    void donationsAndForeignIncome()
    {
        DataWSSch9Line1 line1;
        line1.fld_1_fromslip = 100;
        line1.fld_1_fromother = -40;
        line1.Calculate();
        QCOMPARE_MONEY(line1.fld_total, 100);
        DataWSSch9Fld32900 line329;
        line329.fld_329_fromother = -40;
        line329.Calculate();
        QCOMPARE_MONEY(line329.fld_total, -40);

        DataWST2209F433 income;
        income.fld_ws_nbincome_fromslip = -100;
        income.Calculate();
        QCOMPARE_MONEY(income.fld_nbincome_total, 0);
        // Foreign tax paid below 0 would be a negative credit on T2209 line 1:
        // the total is 0, and a negative slip amount only lowers the other tax.
        DataWST2209F431 tax;
        tax.fld_ws_1_fromslip = -100;
        tax.Calculate();
        QCOMPARE_MONEY(tax.fld_nbtax_total, 0);
        tax.fld_ws_1_other = 250;
        tax.Calculate();
        QCOMPARE_MONEY(tax.fld_nbtax_total, 150);
    }

    void ineligiblePensionIncome()
    {
        DataWST1032F68020 ws;
        ws.fld_6802 = 3000;
        ws.fld_IneligiblePensionIncome = 5000;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_IneligiblePensionIncome, 3000);
        ws.fld_IneligiblePensionIncome = -10;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_IneligiblePensionIncome, -10);
    }

    void emailConsent()
    {
        DataWSTpEmail ws;
        ws.fld_TPEmail1 = "a@x.ca";
        ws.fld_TPEmail2 = "b@x.ca";
        QVERIFY(ws.validate());
        ws.Calculate();
        QVERIFY(ws.fld_TPEmail1.str().isEmpty());
        ws.fld_bAgreeTPEmail = 1;
        QVERIFY(ws.validate());  // both empty
        ws.fld_TPEmail1 = "Ann@X.ca";
        ws.fld_TPEmail2 = "ann@x.CA";
        QVERIFY(ws.validate());
        ws.fld_TPEmail2 = "ann@y.ca";
        QVERIFY(!ws.validate());
        ws.Calculate();
        QCOMPARE(QString(ws.fld_TPEmail2.str()), QString("ann@y.ca"));
    }

    // The consent on the identification page: the first address, as typed,
    // becomes the return's when both boxes agree but for case; a second box
    // left empty does not agree.
    void emailConsentOnTheReturn()
    {
        TaxData_T1New t1;
        DataWSTpEmail& ws = t1.m_wsTpEmail;
        ws.fld_bAgreeTPEmail = 1;
        ws.fld_TPEmail1 = "A@x.ca";
        ws.fld_TPEmail2 = "a@x.ca";
        QVERIFY(ws.validate());
        t1.CalculateTotalIncome(false);
        QCOMPARE(QString(t1.fld_TPEmail.str()), QString("A@x.ca"));
        ws.fld_TPEmail2 = "";
        QVERIFY(!ws.validate());
        ws.fld_bAgreeTPEmail = 0;
        t1.CalculateTotalIncome(false);
        QVERIFY(t1.fld_TPEmail.str().isEmpty());
    }

    // An address read from a file that the consent page would now refuse is
    // written as text, never as markup, where the return is written out.
    void emailAddressIsEscapedWhenWritten()
    {
        TaxData_T1New t1;
        t1.m_wsTpEmail.fld_bAgreeTPEmail = 1;
        t1.m_wsTpEmail.fld_TPEmail1 = "a<b>\"&@x.ca";
        t1.m_wsTpEmail.fld_TPEmail2 = "a<b>\"&@x.ca";
        t1.CalculateTotalIncome(false);
        QString xml;
        t1.SerializeXml(xml);
        QVERIFY(xml.contains(QStringLiteral("a&lt;b&gt;&quot;&amp;@x.ca")));
        QVERIFY(!xml.contains(QStringLiteral("<b>")));
    }

    void medicalDetail()
    {
        DataWorksheetMedExp ws;
        ws.fld_other_fromslip = -500;
        ws.Calculate();
        QCOMPARE_MONEY(ws.fld_total, 0);
        QCOMPARE_MONEY(ws.fld_other_fromslip, -500);
    }

    void disabilityTransfer()
    {
        CWSDisabilityTransferAmtData ws;
        ws.SetF5848Parameter(9872, 5758, 3373);
        ws.Calculate();
        QCOMPARE_MONEY(ws.amount(), 0);  // no dependant chosen
        ws.fld_depIndex = 1;
        ws.fld_under18 = 1;
        ws.fld_careExpenses = 4373;      // 1000 above the care base
        ws.fld_usedByDependant = 2000;
        ws.Calculate();
        // 9872 + (5758 - 1000) - 2000
        QCOMPARE_MONEY(ws.amount(), 12630);
    }

    void adoption()
    {
        DataWSAdoptionExpense ws;
        ws.fld_child1 = 25000;
        ws.fld_child2 = 5000;
        ws.fld_child3 = -10;
        QCOMPARE_MONEY(ws.CalcResult(19066), 24066);
    }
};

QTEST_GUILESS_MAIN(TestT1Worksheets)
#include "tst_t1_worksheets.moc"
