#include "FilingChecks.h"
#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "PageChecks.h"
#include "t929/TaxData_T929New.h"
#include <QtTest>

using namespace PageChecks;

// T929: the supports paid less reimbursed, limited by the earned income and a
// student's amount; the weeks within the year; old files with retired lines;
// the page. Figures worked by hand from the 2024 form ($375 a week, $15,000).
class TestT929 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        TaxData_T929New f;
        QCOMPARE(int(f.fields().size()), 44);
        QCOMPARE(QString(f.fields()[27]->name()), QStringLiteral("fld_1"));
        QCOMPARE(QString(f.fields()[34]->name()), QStringLiteral("fld_8a"));
        QCOMPARE(QString(f.fields()[37]->name()), QStringLiteral("fld_9a"));
        QCOMPARE(f.fld_8a.firstVersion(), 65731u);
        QCOMPARE(f.findField("fld_amount1"), static_cast<CField*>(&f.fld_amount_1));
        QCOMPARE(f.findField("fld_device1"), static_cast<CField*>(&f.fld_device_1));
    }

    // Lines 3, 7, 8, 9, 10 and 11 from the paid and reimbursed totals, the
    // earned income (line 4), the net income (line 5) and the weeks.
    void deductionCases_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("reimbursed");
        QTest::addColumn<double>("earned");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("weeks");
        QTest::addColumn<QList<double>>("lines");  // 3, 7, 8, 9, 10, 11
        QTest::addColumn<double>("weeksKept");
        using L = QList<double>;
        // 8,000 - 1,500 = 6,500; no weeks: line 10 = 0 + 5,000; deduction = lesser of 6,500 and 5,000.
        QTest::newRow("not a student") << 8000.0 << 1500.0 << 5000.0 << 0.0 << 0.0
                                       << L{6500, 0, 0, 0, 5000, 5000} << 0.0;
        // 20 weeks: line 7 = 18,000 - 5,000 = 13,000; line 8 = 20 x 375 = 7,500; line 9 = 7,500;
        // line 10 = 7,500 + 5,000 = 12,500; deduction = lesser of 6,500 and 12,500.
        QTest::newRow("student 20 weeks") << 8000.0 << 1500.0 << 5000.0 << 18000.0 << 20.0
                                          << L{6500, 13000, 7500, 7500, 12500, 6500} << 20.0;
        // 30 weeks: line 7 = 20,000 - 4,000 = 16,000; line 8 = 11,250; line 10 = 15,250.
        QTest::newRow("student 30 weeks") << 12000.0 << 0.0 << 4000.0 << 20000.0 << 30.0
                                          << L{12000, 16000, 11250, 11250, 15250, 12000} << 30.0;
        // 60 weeks count 52: line 8 = 19,500; line 9 at most 15,000.
        QTest::newRow("60 weeks") << 20000.0 << 0.0 << 0.0 << 40000.0 << 60.0
                                  << L{20000, 40000, 19500, 15000, 15000, 15000} << 52.0;
        QTest::newRow("negative weeks") << 1000.0 << 0.0 << 3000.0 << 9000.0 << -3.0
                                        << L{1000, 6000, 0, 0, 3000, 1000} << 0.0;
        // 10.5 weeks x 375 = 3,937.50.
        QTest::newRow("half a week") << 9000.0 << 0.0 << 1000.0 << 20000.0 << 10.5
                                     << L{9000, 19000, 3937.5, 3937.5, 4937.5, 4937.5} << 10.5;
        QTest::newRow("reimbursed above paid") << 500.0 << 800.0 << 5000.0 << 0.0 << 0.0
                                               << L{0, 0, 0, 0, 5000, 0} << 0.0;
        // A negative earned income (a loss on line 10100) makes line 10 negative;
        // the deduction stays 0.
        QTest::newRow("negative earned income") << 1000.0 << 0.0 << -2000.0 << 0.0 << 0.0
                                                << L{1000, 2000, 0, 0, -2000, 0} << 0.0;
    }
    void deductionCases()
    {
        QFETCH(double, paid);
        QFETCH(double, reimbursed);
        QFETCH(double, earned);
        QFETCH(double, net);
        QFETCH(double, weeks);
        QFETCH(QList<double>, lines);
        QFETCH(double, weeksKept);
        TaxData_T929New f;
        // The totals are spread over two rows.
        f.fld_amount_1 = paid / 2;
        f.fld_amount_9 = paid / 2;
        f.fld_reimbursed_amount_4 = reimbursed;
        f.fld_4 = earned;
        f.fld_5 = net;
        f.fld_8a = weeks;
        f.fld_9 = 77.0;  // typed: replaced
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_1.value(), paid);
        QCOMPARE_MONEY(f.fld_2.value(), reimbursed);
        QCOMPARE_MONEY(f.fld_3.value(), lines[0]);
        QCOMPARE_MONEY(f.fld_6.value(), earned);
        QCOMPARE_MONEY(f.fld_7.value(), lines[1]);
        QCOMPARE_MONEY(f.fld_8.value(), lines[2]);
        QCOMPARE_MONEY(f.fld_9.value(), lines[3]);
        QCOMPARE_MONEY(f.fld_10.value(), lines[4]);
        QCOMPARE_MONEY(f.fld_11.value(), lines[5]);
        QCOMPARE(f.fld_8a.value(), weeksKept);
    }

    void weeksAreFiled()
    {
        TaxData_T929New f;
        f.fld_8a = 20.0;
        f.Calculate01();
        QCOMPARE(filingOf(f), QStringList{"51170=20"});
    }

    // A file from before the weeks (version 65600) carries the retired lines
    // and no weeks: it reads whole, the weeks at 0, the lines after them intact.
    void fileBeforeTheWeeks()
    {
        constexpr unsigned kOld = 65600;
        TaxData_T929New written;
        written.fld_device_2 = "Note-taking services";
        written.fld_amount_2 = 1200.0;
        written.fld_8a = 20.0;
        written.fld_10 = 321.0;
        written.fld_11 = 123.0;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            written.Serialize(kOld, gSerializeKey, out);
        }
        TaxData_T929New read;
        MyDataStream in(bytes);
        read.Serialize(kOld, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QCOMPARE(read.fld_8a.value(), 0.0);
        QCOMPARE(QString(read.fld_device_2.str()), QStringLiteral("Note-taking services"));
        QCOMPARE(read.fld_amount_2.value(), 1200.0);
        QCOMPARE(read.fld_10.value(), 321.0);
        QCOMPARE(read.fld_11.value(), 123.0);
    }

    // Typing 60 weeks on the page shows 52 and 19,500.00 once recalculated.
    void page()
    {
        TaxData_T929New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_T929New_tab1"});
        QCOMPARE(unbound(*pages[0], f), QStringList());
        QCOMPARE(unboundTexts(*pages[0], f), QStringList());
        const std::set<QString> editable = editableBoxes(pages);
        for (const char* name : {"fld_1", "fld_2", "fld_3", "fld_4", "fld_6", "fld_7", "fld_8", "fld_9", "fld_10",
                                 "fld_11"})
            QVERIFY2(!editable.count(name), name);
        for (const char* name : {"fld_amount_1", "fld_reimbursed_amount_9", "fld_5", "fld_8a"})
            QVERIFY2(editable.count(name), name);
        QCOMPARE(amountBox(pages, "fld_8a")->decimals(), 0);
        recalculateOnEdit(pages, [&f] { f.Calculate01(); });
        QCOMPARE(typeInto(pages, "fld_8a", "60"), static_cast<CField*>(&f.fld_8a));
        QCOMPARE(amountBox(pages, "fld_8a")->text(), QStringLiteral("52"));
        QCOMPARE(amountBox(pages, "fld_8")->text(), QStringLiteral("19,500.00"));
    }
};

QTEST_MAIN(TestT929)
#include "tst_t929.moc"
