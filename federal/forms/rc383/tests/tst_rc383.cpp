#include "MoneyCompare.h"
#include "FilingChecks.h"
#include "PageChecks.h"
#include "rc383/TaxData_RC383.h"
#include <QtTest>

using namespace PageChecks;

// RC383: the three totals, the check of the repayments and the filing codes.
class TestRC383 : public QObject
{
    Q_OBJECT

private slots:
    // Lines 3, 6 and 9 add their two lines as they stand, a negative one included.
    void totals()
    {
        TaxData_RC383 f;
        f.fld_5875 = 30000.0;
        f.fld_5881 = -500.0;
        f.fld_Line4 = 2000.0;
        f.fld_Line5 = 500.0;
        f.fld_5883 = 1000.0;
        f.fld_5897 = 200.0;
        QCOMPARE(f.Calculate01(), 0L);
        QCOMPARE_MONEY(f.fld_total.value(), 29500.0);
        QCOMPARE_MONEY(f.fld_5882.value(), 2500.0);
        QCOMPARE_MONEY(f.fld_TotalRepayment.value(), 1200.0);
        QCOMPARE(int(f.fields().size()), 14);
    }

    // Repayments of 100.00 against 99.99 of contributions differ by a cent; a
    // stored 99.995 by less than the margin.
    void repaymentsWithinTheContributions_data()
    {
        QTest::addColumn<QString>("repayments");
        QTest::addColumn<int>("messages");
        QTest::newRow("a cent over") << "100.00" << 1;
        QTest::newRow("half a cent over") << "99.995" << 0;
        QTest::newRow("equal") << "99.99" << 0;
    }
    void repaymentsWithinTheContributions()
    {
        QFETCH(QString, repayments);
        QFETCH(int, messages);
        TaxData_RC383 f;
        f.fld_Line4 = 99.99;
        f.fld_5882.readFromString(QStringLiteral("99.99"));
        f.fld_TotalRepayment.readFromString(repayments);
        std::list<CString> list;
        QCOMPARE(f.Validate(0, list), messages);
        if (messages)
            QCOMPARE(list.front(), CString("The sum of field 58830 and field 58970 cannot be greater than field 58820."));
    }

    void filingCodes()
    {
        TaxData_RC383 f;
        f.fld_5875 = 30000.0;
        f.fld_5881 = 1500.0;
        f.fld_Line4 = 2000.0;
        f.fld_Line5 = 500.0;
        f.fld_5883 = 700.0;
        f.fld_5897 = 300.0;
        f.Calculate01();
        QCOMPARE(filingOf(f), (QStringList{"58750=30000", "58810=1500", "58820=2500", "58830=700", "58970=300"}));
    }

    // Lines 1 and 2 come from the slips unless overwritten; the totals only show.
    void pageEntries()
    {
        TaxData_RC383 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_RC383_tab1"});
        QCOMPARE(unbound(*pages.front(), f), QStringList());
        for (const char* total : {"fld_total", "fld_5882", "fld_TotalRepayment"})
            QVERIFY2(!amountBox(pages, total)->isEnabled(), total);
        QVERIFY(!amountBox(pages, "fld_5875")->isEnabled());
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.Calculate01();
                pages.front()->GetDataFromDoc();
            });
        QCOMPARE(click(pages, "fld_overwrite_5875"), &f.fld_overwrite_5875);
        QVERIFY(amountBox(pages, "fld_5875")->isEnabled());
        QCOMPARE(typeInto(pages, "fld_5875", "12000"), &f.fld_5875);
        QCOMPARE(typeInto(pages, "fld_5883", "400"), &f.fld_5883);
        QCOMPARE(amountBox(pages, "fld_total")->text(), DoubleLineEdit::format(12000.0, 2));
        QCOMPARE(amountBox(pages, "fld_TotalRepayment")->text(), DoubleLineEdit::format(400.0, 2));
    }
};

QTEST_MAIN(TestRC383)
#include "tst_rc383.moc"
