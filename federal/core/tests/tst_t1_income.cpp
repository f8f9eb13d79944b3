#include "MoneyCompare.h"
#include "TaxData_T1New.h"
#include "ProvinceTables.h"
#include <QtTest>

class TestT1Income : public QObject
{
    Q_OBJECT
private slots:
    void totalIncomeAddsTheLines()
    {
        TaxData_T1New t;
        t.fld_ws_101 = 50000;
        t.m_ws10400.fld_ws_104_other = 1000;
        t.fld_121 = 200;                    // interest
        t.fld_12000 = 300;                  // dividends
        t.fld_127 = 400;                    // capital gains
        t.fld_135 = -2500;                  // business loss counts
        t.m_ws14400.fld_ws_144_slip = 700;  // workers' compensation
        t.fld_146 = 100;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.fld_101, 50000);
        QCOMPARE_MONEY(t.fld_104, 1000);
        QCOMPARE_MONEY(t.fld_147, 800);
        // 50000 + 1000 + 200 + 300 + 400 = 51900; - 2500 = 49400; + 800
        QCOMPARE_MONEY(t.fld_after_13010, 51900);
        QCOMPARE_MONEY(t.fld_after_selfinc, 49400);
        QCOMPARE_MONEY(t.fld_150, 50200);
        QCOMPARE_MONEY(t.fld_150_1, 50200);
    }

    void supportPayments_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("taxableAfter");
        QTest::addColumn<double>("totalAfter");
        QTest::newRow("capped at the total") << 5000.0 << 3000.0 << 3000.0 << 3000.0;
        QTest::newRow("negative total") << 5000.0 << -100.0 << 0.0 << 0.0;
        QTest::newRow("within the total") << 1000.0 << 3000.0 << 1000.0 << 3000.0;
    }
    void supportPayments()
    {
        QFETCH(double, taxable);
        QFETCH(double, total);
        QFETCH(double, taxableAfter);
        QFETCH(double, totalAfter);
        TaxData_T1New t;
        t.fld_128 = taxable;
        t.fld_156 = total;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.fld_128, taxableAfter);
        QCOMPARE_MONEY(t.fld_156, totalAfter);
        QCOMPARE_MONEY(t.fld_150, taxableAfter);
    }

    void negativeCapitalGainsIgnored()
    {
        TaxData_T1New t;
        t.fld_127 = -800;
        t.fld_101 = 0;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.fld_afterF12701, 0);
        QCOMPARE_MONEY(t.fld_150, 0);
    }

    void childCareBenefitMovesToLine11701()
    {
        TaxData_T1New t;
        t.m_ws11700.fld_UCCB_Other = 600;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.fld_UUCB, 600);
        QCOMPARE_MONEY(t.fld_185, 0);
        t.fld_185_apply = 1;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.fld_UUCB, 0);
        QCOMPARE_MONEY(t.fld_185, 600);
        QCOMPARE_MONEY(t.fld_150, 0);
    }

    void usSocialSecurityShare()
    {
        TaxData_T1New t;
        t.m_ws11500.fld_ws_ussec = 1000;
        t.m_ws11500.fld_ws_115_IRA = 50;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.m_ws25600.fld_ws256_15percentUSSecurity, 150);
        QCOMPARE_MONEY(t.m_amount53440, 200);
        t.m_ws11500.fld_ussec_50percent = 1;
        t.CalculateTotalIncome(true);
        QCOMPARE_MONEY(t.m_ws25600.fld_ws256_15percentUSSecurity, 500);
    }

    void foreignAddress_data()
    {
        QTest::addColumn<bool>("abroad");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("countryAfter");
        QTest::newRow("canada") << false << "" << "T1X 1X1" << "CAN";
        QTest::newRow("usa keeps zip") << true << "usa" << "90210" << "usa";
        QTest::newRow("elsewhere loses code") << true << "FRA" << "" << "FRA";
    }
    void foreignAddress()
    {
        QFETCH(bool, abroad);
        QFETCH(QString, country);
        QFETCH(QString, postCode);
        QFETCH(QString, countryAfter);
        TaxData_T1New t;
        t.fld_bUseForeignAddr = abroad ? 1 : 0;
        t.fld_CountryCode3 = country;
        t.fld_PostCode = abroad ? (country == "usa" ? "90210" : "75001") : "T1X 1X1";
        t.fld_USAStateCode2 = "CA";
        t.CalculateTotalIncome(true);
        QCOMPARE(QString(t.fld_PostCode.str()), postCode);
        QCOMPARE(QString(t.fld_CountryCode3.str()), countryAfter);
        if (!abroad)
            QVERIFY(t.fld_USAStateCode2.str().isEmpty());
    }

    void yukonFirstNationIndex_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("negative in yukon") << int(PROV_YT) << -3 << 0;
        QTest::newRow("past the end in yukon") << int(PROV_YT) << g_FirstNationTotal << 0;
        QTest::newRow("valid in yukon") << int(PROV_YT) << 3 << 3;
        QTest::newRow("left alone elsewhere") << int(PROV_ON) << -3 << -3;
    }
    void yukonFirstNationIndex()
    {
        QFETCH(int, province);
        QFETCH(int, index);
        QFETCH(int, expected);
        TaxData_T1New t;
        t.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        t.fld_iFirstNation = index;
        t.CalculateTotalIncome(true);
        QCOMPARE(t.fld_iFirstNation.value(), expected);
        QCOMPARE(t.fld_iTaxProv.value(), province);
        if (province == PROV_YT)
            QCOMPARE(QString(t.fld_FirstNationID.str()),
                     QString::fromUtf8(g_FirstNationInfo[expected].id));
    }

    void answersThatNoLongerApply()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_QC);
        t.fld_nCitizen = 1;
        t.fld_nElectoral = 0;
        t.fld_nCliActInc = 1;   // Quebec has no carbon rebate
        t.fld_nOrganDonor = 0;  // asked only in BC, NU and ON
        t.fld_bBankrupt = 0;
        t.fld_bPostBankrupt = 0;
        t.fld_BankruptDate = QDate(2024, 3, 1);
        t.fld_PostBankruptNetIncome = 100;
        t.CalculateTotalIncome(true);
        QCOMPARE(t.fld_nElectoral.value(), -1);
        QCOMPARE(t.fld_nCliActInc.value(), 0);
        QCOMPARE(t.fld_nOrganDonor.value(), -1);
        QVERIFY(t.fld_BankruptDate.IsZero());
        QCOMPARE_MONEY(t.fld_PostBankruptNetIncome, 0);
    }

    void identificationTidying()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        t.fld_m_bMarritalChange = 1;
        t.fld_ws_maritalchg_date = QDate(2023, 8, 15);
        t.fld_nMaritalStatus = 0;
        t.fld_m_bSepLess90Days = 1;
        t.m_wsTpEmail.fld_bAgreeTPEmail = 1;
        t.m_wsTpEmail.fld_TPEmail1 = "ann@x.ca";
        t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 31000;
        t.fld_AddrCareOf = "c/o Bob";
        t.fld_Addr = "12 Elm St";
        t.fld_iHomeAddrSameAsMailAddr = 0;
        t.fld_iProvResidence = PROV_ON;
        t.fld_DOD = QDate(2024, 2, 1);
        t.fld_ws_bTaxBnfry = 1;
        t.fld_ws_52080 = 900;
        t.CalculateTotalIncome(true);
        QCOMPARE(t.fld_ws_maritalchg_date.date(), QDate(2024, 8, 15));
        QCOMPARE(t.fld_m_bSepLess90Days.value(), 0);
        QCOMPARE(QString(t.fld_TPEmail.str()), QString("ann@x.ca"));
        QCOMPARE_MONEY(t.fld_SpouseF236, 31000);
        QCOMPARE(QString(t.fld_AddrForPrint.str()), QString("c/o Bob, 12 Elm St"));
        QCOMPARE(t.fld_iProvOtherThanMailAddr.value(), int(PROV_ON));
        QCOMPARE_MONEY(t.fld_ws_52080, 900);

        // Without the argument a deceased person's beneficiary answers go.
        t.CalculateTotalIncome(false);
        QCOMPARE(t.fld_ws_bTaxBnfry.value(), 0);
        QCOMPARE_MONEY(t.fld_ws_52080, 0);

        // No spouse to claim: the spouse flags are cleared.
        t.fld_nMaritalStatus = 5;
        t.fld_m_bMarritalChange = 0;
        t.fld_bSpouseSelfEmp = 1;
        t.fld_bSpouseNonResident = 1;
        t.m_wsTpEmail.fld_bAgreeTPEmail = 0;
        t.CalculateTotalIncome(true);
        QCOMPARE(t.fld_bSpouseSelfEmp.value(), 0);
        QCOMPARE(t.fld_bSpouseNonResident.value(), 0);
        QVERIFY(t.fld_ws_maritalchg_date.IsZero());
        QVERIFY(t.fld_TPEmail.str().isEmpty());
    }

    void netIncomeChain()
    {
        TaxData_T1New t;
        t.fld_150 = 40000;
        t.m_ws20700.fld_ws_207_fromslip = 2000;
        t.m_ws21200.fld_ws_212fromT4 = 500;
        t.fld_220 = 5000;     // support paid, capped at 4000
        t.fld_21999 = 4000;
        t.fld_219 = -100;     // floored
        t.CalculateNetIncomeBeforeF21700();
        t.CalculateNetIncomeBeforeCCT();
        QCOMPARE_MONEY(t.fld_220, 4000);
        QCOMPARE_MONEY(t.fld_219, 0);
        // 2000 + 500 + 4000
        QCOMPARE_MONEY(t.fld_233, 6500);
        QCOMPARE_MONEY(t.fld_236, 33500);
        t.fld_214 = 1500;     // child care, added in the next step
        t.CalculateNetIncomeBeforeF23500();
        QCOMPARE_MONEY(t.fld_233, 8000);
        QCOMPARE_MONEY(t.fld_234, 32000);
        t.fld_235 = 1000;
        t.CalculateNetIncomeAfterCCT(true);
        QCOMPARE_MONEY(t.fld_236, 31000);
        QCOMPARE_MONEY(t.m_netIncome, 31000);
    }

    void negativeNetIncomeFloorsOnlyTaxableIncome()
    {
        TaxData_T1New t;
        t.fld_150 = 1000;
        t.fld_232 = 0;
        t.m_ws23200.fld_ws_232_other = 3000;
        t.CalculateNetIncomeBeforeCCT();
        t.CalculateNetIncomeBeforeF23500();
        t.CalculateNetIncomeAfterCCT(true);
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_236, -2000);
        QCOMPARE_MONEY(t.fld_260, 0);
        QCOMPARE_MONEY(t.m_taxableIncomeUnfloored, -2000);
    }

    void line25000FollowsLine14700_data()
    {
        QTest::addColumn<double>("line14600");
        QTest::addColumn<double>("line23400");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("expected");
        QTest::newRow("no supplements") << 0.0 << 200000.0 << 0.0 << 1000.0;
        QTest::newRow("under the ceiling") << 1000.0 << 50000.0 << 0.0 << 1000.0;
        // 91000.01 - 90997 is not below 0.009: the entered amount stays.
        QTest::newRow("above the ceiling") << 1000.0 << 91000.01 << 300.0 << 300.0;
        QTest::newRow("entered amount capped") << 1000.0 << 91000.01 << 5000.0 << 1000.0;
    }
    void line25000FollowsLine14700()
    {
        QFETCH(double, line14600);
        QFETCH(double, line23400);
        QFETCH(double, entered);
        QFETCH(double, expected);
        TaxData_T1New t;
        t.fld_146 = line14600;
        t.fld_147 = 1000;
        t.fld_234 = line23400;
        t.fld_250 = entered;
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_250, expected);
    }

    void netCapitalLossCapping()
    {
        TaxData_T1New t;
        t.fld_236 = 100;  // too small to raise claims
        t.fld_127 = 1000;
        t.fld_253 = 3000;
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_253, 1000);
        // A deceased person's claim is not limited to line 12700.
        t.fld_DOD = QDate(2024, 5, 1);
        t.fld_253 = 3000;
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_253, 3000);
    }

    void lossCarryforwardRaises_data()
    {
        QTest::addColumn<double>("taxableIncome");
        QTest::addColumn<double>("farmIncome");
        QTest::addColumn<double>("farmClaim");
        QTest::addColumn<double>("capitalClaim");
        // Taxable income 1000 is taken once: the farm loss uses it all.
        QTest::newRow("farm loss uses the room") << 1000.0 << 10000.0 << 1000.0 << 0.0;
        // Farm loss limited by farm income 300; the capital loss takes the other 700.
        QTest::newRow("room shared") << 1000.0 << 300.0 << 300.0 << 700.0;
        // No farm income: the capital loss takes all 1000.
        QTest::newRow("capital loss only") << 1000.0 << 0.0 << 0.0 << 1000.0;
    }
    void lossCarryforwardRaises()
    {
        QFETCH(double, taxableIncome);
        QFETCH(double, farmIncome);
        QFETCH(double, farmClaim);
        QFETCH(double, capitalClaim);
        TaxData_T1New t;
        t.fld_236 = taxableIncome;
        t.m_netIncome = taxableIncome;
        t.fld_141 = farmIncome;
        t.fld_127 = 10000;
        t.fld_Section31FarmLoss_LYA = 5000;
        t.fld_NetCapitalLoss_LYA = 5000;
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_260, taxableIncome);
        QCOMPARE_MONEY(t.m_ws25200.fld_ws_5496, farmClaim);
        QCOMPARE_MONEY(t.fld_253, capitalClaim);
        QVERIFY(t.m_ws25200.fld_ws_5496 + t.fld_253 <= taxableIncome + 0.005);
        // The next pass takes the raised claims into taxable income.
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_260, 0);
    }

    void resetFlags()
    {
        bool flags[3] = {true, true, true};
        resetBoolArray(flags, 0);
        QVERIFY(flags[0]);
        resetBoolArray(flags, 2);
        QVERIFY(!flags[0] && !flags[1] && flags[2]);
    }

    void netIncomeForCredit()
    {
        TaxData_T1New t;
        t.m_netIncomeForCredit = 30000;
        t.m_foreclosureAmount = 1000;
        QCOMPARE_MONEY(t.getNetIncForCredit(), 29000);
        t.fld_bBankrupt = 1;
        t.fld_BankruptDate = QDate(2024, 6, 1);
        t.fld_PostBankruptNetIncome = 5000;
        QCOMPARE_MONEY(t.getNetIncForCredit(), 34000);
        t.m_netIncomeForCredit = -10000;
        QCOMPARE_MONEY(t.getNetIncForCredit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestT1Income)
#include "tst_t1_income.moc"
