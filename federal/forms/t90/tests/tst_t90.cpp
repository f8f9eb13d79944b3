#include "FilingChecks.h"
#include "MoneyCompare.h"
#include "PageChecks.h"
#include "t90/TaxData_T90.h"
#include <QtTest>

using namespace PageChecks;

// T90: the exempt working income, the other exempt income down to the net
// exempt income, line 9 from the slips or overwritten, line 10019 within line
// 9, the filing codes and the page. Figures worked by hand.
class TestT90 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        TaxData_T90 f;
        QCOMPARE(int(f.fields().size()), 22);
        QCOMPARE(QString(f.fields()[3]->name()), QStringLiteral("fld_10000"));
        QCOMPARE(QString(f.fields()[16]->name()), QStringLiteral("fld_Rental_losses"));
        QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_10026"));
    }

    // T4 box 71 42,000; exempt EI from the slips 1,800 with 1,200 of it
    // maternity benefits (10019); interest 300; rental losses 500;
    // deductions 1,000:
    //   line 4 (10000) = 42,000; line 9 = 1,800; line 14 = 42,000 + 1,800 + 300 = 44,100
    //   line 16 = 44,100 - 500 = 43,600; line 18 = 43,600; line 20 (10026) = 42,600
    void exemptIncomeByHand()
    {
        TaxData_T90 f;
        f.fld_Box71T4 = 42000.0;
        f.dExemptEIFromSlips = 1800.0;
        f.fld_10019 = 1200.0;
        f.fld_Interest = 300.0;
        f.fld_Rental_losses = 500.0;
        f.fld_Deduction = 1000.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_10000.value(), 42000.0);
        QCOMPARE_MONEY(f.fld_EIBenefit.value(), 1800.0);
        QCOMPARE_MONEY(f.fld_10019.value(), 1200.0);
        QCOMPARE_MONEY(f.fld_SubTotal.value(), 44100.0);
        QCOMPARE_MONEY(f.fld_line15.value(), 43600.0);
        QCOMPARE_MONEY(f.fld_TotalExemptIncome.value(), 43600.0);
        QCOMPARE_MONEY(f.fld_10026.value(), 42600.0);
        QCOMPARE(filingOf(f), (QStringList{"10000=42000", "10019=1200", "10026=42600"}));
    }

    // Line 9 is the slips' amount unless "overwrite" is ticked; then a larger
    // typed amount stays. Line 10019 never exceeds line 9.
    void lineNineAndItsMaternityPart_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("slips");
        QTest::addColumn<double>("line9");
        QTest::addColumn<double>("typed10019");
        QTest::addColumn<double>("line10019");
        QTest::newRow("from the slips") << false << 500.0 << 800.0 << 800.0 << 300.0 << 300.0;
        QTest::newRow("overwritten, lower") << true << 500.0 << 800.0 << 800.0 << 1200.0 << 800.0;
        QTest::newRow("overwritten, higher") << true << 900.0 << 800.0 << 900.0 << 900.0 << 900.0;
        QTest::newRow("no slips") << false << 400.0 << 0.0 << 0.0 << 200.0 << 0.0;
    }
    void lineNineAndItsMaternityPart()
    {
        QFETCH(bool, overwrite);
        QFETCH(double, typed);
        QFETCH(double, slips);
        QFETCH(double, line9);
        QFETCH(double, typed10019);
        QFETCH(double, line10019);
        TaxData_T90 f;
        f.fld_7_overwrite = overwrite;
        f.fld_EIBenefit = typed;
        f.dExemptEIFromSlips = slips;
        f.fld_10019 = typed10019;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_EIBenefit.value(), line9);
        QCOMPARE_MONEY(f.fld_10019.value(), line10019);
        // Line 10019 is part of line 9, not added again.
        QCOMPARE_MONEY(f.fld_SubTotal.value(), line9);
    }

    // Losses above the income: line 18 goes below zero (40,000 of self-employment
    // losses against 32,100: -7,900), line 20 stops at zero.
    void netExemptIncomeNotBelowZero()
    {
        TaxData_T90 f;
        f.fld_Box71T4 = 30000.0;
        f.dExemptEIFromSlips = 2000.0;
        f.fld_Interest = 100.0;
        f.fld_NetSelfLoss = 40000.0;
        f.fld_Deduction = 500.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_SubTotal.value(), 32100.0);
        QCOMPARE_MONEY(f.fld_TotalExemptIncome.value(), -7900.0);
        QCOMPARE_MONEY(f.fld_10026.value(), 0.0);
        QCOMPARE(filingOf(f), QStringList{"10000=30000"});
    }

    void page()
    {
        TaxData_T90 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_T90_tab1"});
        QCOMPARE(unbound(*pages[0], f), QStringList());
        const std::set<QString> editable = editableBoxes(pages);
        for (const char* name : {"fld_Box71T4", "fld_10000", "fld_PensionBenefits", "fld_EIBenefit", "fld_SubTotal",
                                 "fld_line15", "fld_TotalExemptIncome", "fld_10026"})
            QVERIFY2(!editable.count(name), name);
        // Net rental losses are typed, as the self-employment losses are.
        for (const char* name : {"fld_Rental_losses", "fld_NetSelfLoss", "fld_10019", "fld_Interest"})
            QVERIFY2(editable.count(name), name);
        recalculateOnEdit(pages, [&f] { f.Calculate01(); });
        QCOMPARE(click(pages, "fld_7_overwrite"), static_cast<CField*>(&f.fld_7_overwrite));
        QVERIFY(amountBox(pages, "fld_EIBenefit")->isEnabled());
        QCOMPARE(typeInto(pages, "fld_Rental_losses", "250"), static_cast<CField*>(&f.fld_Rental_losses));
        QCOMPARE(amountBox(pages, "fld_line15")->text(), QStringLiteral("-250.00"));
    }
};

QTEST_MAIN(TestT90)
#include "tst_t90.moc"
