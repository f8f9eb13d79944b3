#include "MoneyCompare.h"
#include "TaxData_T1New.h"
#include <QtTest>

// One return taken through the calculation steps in the driver's order.
class TestT1Return : public QObject
{
    Q_OBJECT
private slots:
    void employeeInOntario()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        t.fld_DOB = QDate(1980, 5, 1);
        t.fld_nMaritalStatus = 5;
        t.fld_ws_101 = 60007;                          // T4 employment income
        t.m_ws20700.fld_ws_207_fromslip = 3000;        // pension plan contributions
        t.m_ws43700.fld_ws437_otherthan_quebec = 10000;

        // Income, net and taxable income.
        t.CalculateLine213ByWorkSheet();
        t.CalculateTotalIncome(true);
        t.CalculateNetIncomeBeforeF21700();
        t.CalculateNetIncomeBeforeCCT();
        t.CalculateNetIncomeBeforeF23500();
        t.CalculateNetIncomeAfterCCT(true);
        t.m_netIncomeForCredit = t.fld_236;
        t.CalculateTaxableIncome(true);
        QCOMPARE_MONEY(t.fld_150, 60007);
        QCOMPARE_MONEY(t.fld_236, 57007);
        QCOMPARE_MONEY(t.fld_260, 57007);

        // Day counts, then credits and federal tax.
        t.m_residentDays = t.m_bankruptDays = t.m_creditDays = t.m_daysInYear = 366;
        t.m_deceased = t.IsDeceased();
        t.m_under18 = t.IsAgeUnder18();
        t.fld_T1F23600 = t.fld_236.value();
        t.fld_T1F260 = t.fld_260.value();
        t.CalculateLine314ByWorkSheet();
        t.fld_CAN_emp_amt = t.fld_101 + t.fld_104;
        t.CalculateField338AndField410_414();
        t.CalculateField350();
        t.CalculateFedTax1stStep();
        t.CalculateField404();
        t.CalculateField429AndNonResiSurTax();
        t.CalculateField406();
        t.CalculateField417(false);
        t.CalculateFedTax();
        t.fld_420 = t.fld_fedtax.value();
        // Credits: (15705 + 1433) x 0.15 = 2570.70
        QCOMPARE_MONEY(t.fld_338, 2570.70);
        // Tax: 8380.05 + (57007 - 55867) x 0.205 = 8380.05 + 233.70 = 8613.75
        QCOMPARE_MONEY(t.fld_40400, 8613.75);
        // 8613.75 - 2570.70
        QCOMPARE_MONEY(t.fld_429, 6043.05);
        QCOMPARE_MONEY(t.fld_fedtax, 6043.05);

        // Provincial tax from the plug-in, then the balance.
        t.fld_428 = 3000;
        t.CalculateBeforeLine437(true);
        t.CalculateBalance(true);
        // 43500 = 6043.05 + 3000; refund 10000 - 9043.05
        QCOMPARE_MONEY(t.fld_435, 9043.05);
        QCOMPARE_MONEY(t.fld_484, 956.95);
        QCOMPARE_MONEY(t.fld_485, 0);
        // No medical expenses: no supplement.
        QCOMPARE_MONEY(t.fld_452, 0);
    }
};

QTEST_GUILESS_MAIN(TestT1Return)
#include "tst_t1_return.moc"
