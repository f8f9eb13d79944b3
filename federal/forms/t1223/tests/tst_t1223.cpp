#include "MoneyCompare.h"
#include "PageChecks.h"
#include "t1223/TaxData_T1223.h"
#include <QtTest>

using namespace PageChecks;

// T1223: Part C's lines, the deduction by the method chosen, the question
// for the method, and the two pages. Figures worked by hand from the 2024
// form ($1,000 a month up to $10,000, one third of the income).
class TestT1223 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        CTaxData_T1223 f;
        QCOMPARE(int(f.fields().size()), 46);
        QCOMPARE(QString(f.fields()[34]->name()), QStringLiteral("fld_iMethodAorB"));
        QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_line11"));
        QCOMPARE(f.fld_iMethodAorB.value(), -1);
        QCOMPARE(f.fld_free_accommodation.value(), -1);
    }

    void deductionByMethod_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("claimedByOthers");
        QTest::addColumn<double>("box30");
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<double>>("lines");  // 2, 4, 5, 8, 9, 10
        QTest::addColumn<double>("deduction");
        using L = QList<double>;
        // 36,000 of income, 12 months, 14,400 of rent: line 2 = 12,000; line 4 =
        // 12,000 capped at 10,000; line 5 = 12,000; line 8 = 14,400; line 9 = 12,000;
        // line 10 = lesser of 12,000 and 36,000.
        const L lines = {12000, 10000, 12000, 14400, 12000, 12000};
        QTest::newRow("(B)") << 36000.0 << 12.0 << 14400.0 << 0.0 << 9000.0 << 2 << lines << 12000.0;
        QTest::newRow("(A): the T4 box 30 total") << 36000.0 << 12.0 << 14400.0 << 0.0 << 9000.0 << 1 << lines << 9000.0;
        QTest::newRow("(A/B): both") << 36000.0 << 12.0 << 14400.0 << 0.0 << 9000.0 << 0 << lines << 21000.0;
        QTest::newRow("no method") << 36000.0 << 12.0 << 14400.0 << 0.0 << 9000.0 << -1 << lines << 0.0;
        // 45,000 over 6 months: line 2 = 15,000; line 4 = 6,000; line 5 = 15,000.
        QTest::newRow("one third wins") << 45000.0 << 6.0 << 18000.0 << 0.0 << 0.0 << 2
                                        << L{15000, 6000, 15000, 18000, 15000, 15000} << 15000.0;
        // 11 months: 11,000 capped at 10,000. Others claimed more than the rent: line 8 = 0.
        QTest::newRow("others claimed it all") << 24000.0 << 11.0 << 8000.0 << 9000.0 << 0.0 << 2
                                               << L{8000, 10000, 10000, 0, 0, 0} << 0.0;
        // (A) is capped at line 1 too: 20,000 of box 30 against 12,000 of income.
        QTest::newRow("(A) above the income") << 12000.0 << 12.0 << 0.0 << 0.0 << 20000.0 << 1
                                              << L{4000, 10000, 10000, 0, 0, 0} << 12000.0;
        QTest::newRow("(A) without income") << 0.0 << 12.0 << 0.0 << 0.0 << 20000.0 << 1
                                            << L{0, 10000, 10000, 0, 0, 0} << 0.0;
        // A negative line 1 deducts nothing.
        QTest::newRow("negative income") << -3000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 2
                                         << L{-1000, 0, 0, 5000, 0, -3000} << 0.0;
    }
    void deductionByMethod()
    {
        QFETCH(double, income);
        QFETCH(double, months);
        QFETCH(double, rent);
        QFETCH(double, claimedByOthers);
        QFETCH(double, box30);
        QFETCH(int, method);
        QFETCH(QList<double>, lines);
        QFETCH(double, deduction);
        CTaxData_T1223 f;
        f.fld_income = income;
        f.fld_month_qualified = months;
        f.fld_actualrent = rent;
        f.fld_claimedbyyou = claimedByOthers;
        f.fld_month_B = 7.0;  // read by nothing
        f.fld_iMethodAorB = method;
        f.dT4Box30Total = box30;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_income_1third.value(), lines[0]);
        QCOMPARE_MONEY(f.fld_line4.value(), lines[1]);
        QCOMPARE_MONEY(f.fld_line5.value(), lines[2]);
        QCOMPARE_MONEY(f.fld_line8.value(), lines[3]);
        QCOMPARE_MONEY(f.fld_line9.value(), lines[4]);
        QCOMPARE_MONEY(f.fld_line11.value(), lines[5]);
        QCOMPARE_MONEY(f.dClergyDeduction, deduction);
        QCOMPARE(QString(f.fld_taxyear.str()), QStringLiteral("2024"));
    }

    void validationAsksForTheMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("messages");
        QTest::newRow("not chosen") << -1 << 1;
        QTest::newRow("(A/B)") << 0 << 0;
        QTest::newRow("(B)") << 2 << 0;
        QTest::newRow("unknown") << 3 << 1;
    }
    void validationAsksForTheMethod()
    {
        QFETCH(int, method);
        QFETCH(int, messages);
        CTaxData_T1223 f;
        f.fld_iMethodAorB = method;
        std::list<CString> out;
        QCOMPARE(f.Validate(0, out), messages);
        QCOMPARE(int(out.size()), messages);
        if (messages)
            QCOMPARE(QString(out.front()),
                     QStringLiteral("Please choose the method to calculate clergy residence deduction on page 2 of T1223 ."));
    }

    void pages()
    {
        CTaxData_T1223 f;
        f.fld_actualrent = 800.0;
        f.Calculate01();
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_T1223_tab1", "TaxForm_T1223_tab2"}));
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
        }
        // Part A comes from the T1.
        for (const char* name : {"fld_lastname", "fld_firstname", "fld_taxyear", "fld_SIN", "fld_homeaddr"})
            QVERIFY2(pages[0]->findChild<StringLineEdit*>(name)->isReadOnly(), name);
        QVERIFY(!pages[0]->findChild<StringLineEdit*>("fld_addrclaimed")->isReadOnly());
        // Line 8 twice, the second a greyed copy.
        QCOMPARE(amountBox(pages, "fld_line8_1")->text(), QStringLiteral("800.00"));
        QVERIFY(!amountBox(pages, "fld_line8_1")->isEnabled());
        const std::set<QString> editable = editableBoxes(pages);
        for (const char* name : {"fld_income_1third", "fld_line4", "fld_line5", "fld_line8", "fld_line9", "fld_line11"})
            QVERIFY2(!editable.count(name), name);
        // No answer is checked until one is clicked; the buttons store 0, 1, 2.
        for (QRadioButton* b : pages[1]->findChildren<QRadioButton*>())
            QVERIFY(!b->isChecked());
        QCOMPARE(click(pages, "fld_iMethodAorB_2"), static_cast<CField*>(&f.fld_iMethodAorB));
        QCOMPARE(f.fld_iMethodAorB.value(), 2);
        QCOMPARE(click(pages, "fld_iMethodAorB_0"), static_cast<CField*>(&f.fld_iMethodAorB));
        QCOMPARE(f.fld_iMethodAorB.value(), 0);
        QCOMPARE(click(pages, "fld_free_accommodation_1"), static_cast<CField*>(&f.fld_free_accommodation));
        QCOMPARE(f.fld_free_accommodation.value(), 1);
        QCOMPARE(click(pages, "fld_member_clergy"), static_cast<CField*>(&f.fld_member_clergy));
        QVERIFY(f.fld_member_clergy.isChecked());
        QCOMPARE(pages[1]->findChild<QLineEdit*>("fld_telephone")->maxLength(), 20);
    }
};

QTEST_MAIN(TestT1223)
#include "tst_t1223.moc"
