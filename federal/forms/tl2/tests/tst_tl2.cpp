#include "EmploymentExpenseScenario.h"
#include "FormChecks.h"
#include <QtTest>

namespace {
QByteArray store(TaxData_TL2_New& f, unsigned version) { return FormChecks::streamed(f, version); }

// Every amount and text of a row set, so that a row left unread shows.
void fillRow(TaxData_TL2_New::TripRow& r, double base)
{
    r.days = base + 1;
    r.trips = base + 2;
    r.averageHours = 7.25;
    r.homeTerminal = "Regina";
    r.awayTerminal = "Calgary";
    r.serviceClass = "Road";
    r.meals = 3;
    r.mealCost = base + 10.5;
    r.lodgings = 1;
    r.lodgingCost = base + 40;
}

bool rowIsEmpty(TaxData_TL2_New::TripRow& r)
{
    return r.days == 0.0 && r.trips == 0.0 && r.averageHours == 0.0 && r.homeTerminal.str().isEmpty()
           && r.awayTerminal.str().isEmpty() && r.serviceClass.str().isEmpty() && r.meals == 0.0
           && r.mealCost == 0.0 && r.lodgings == 0.0 && r.lodgingCost == 0.0;
}
} // namespace

// The TL2 claim worked by hand, its checks and its stored layout by version.
class TestTl2 : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        TaxData_TL2_New f;
        EmploymentExpenseScenario::fillTl2(f);
        f.Calculate01();
        QCOMPARE(f.fld_meal_exp.value(), 920.0);
        QCOMPARE(f.fld_lodge_exp.value(), 190.0);
        QCOMPARE(f.fld_part2B_meal_exp.value(), 690.0);
        QCOMPARE(f.fld_8523.value(), 920.0);
        QCOMPARE(f.fld_3.value(), 800.0);
        QCOMPARE(f.fld_meal1.value(), 400.0);
        QCOMPARE(f.fld_6.value(), 690.0);
        QCOMPARE(f.fld_meal2.value(), 552.0);
        QCOMPARE(f.fld_9.value(), 190.0);
        QCOMPARE(f.fld_9200.value(), 190.0);
        QCOMPARE(f.fld_total.value(), EmploymentExpenseScenario::kTl2Claim);
    }

    // Non-taxable amounts above what they reduce leave 0, never less; a
    // negative row lowers its column.
    void subtotalsNeverNegative()
    {
        TaxData_TL2_New f;
        f.part2A(1).mealCost = 100.0;
        f.part2A(2).mealCost = -20.0;
        f.part2B(5).mealCost = 50.0;
        f.part2A(3).lodgingCost = 40.0;
        f.fld_after_8523 = 500.0;
        f.fld_after_8528 = 60.0;
        f.fld_before_9200 = 41.0;
        f.Calculate01();
        QCOMPARE(f.fld_meal_exp.value(), 80.0);
        QCOMPARE(f.fld_3.value(), 0.0);
        QCOMPARE(f.fld_meal1.value(), 0.0);
        QCOMPARE(f.fld_6.value(), 0.0);
        QCOMPARE(f.fld_meal2.value(), 0.0);
        QCOMPARE(f.fld_9200.value(), 0.0);
        QCOMPARE(f.fld_total.value(), 0.0);
    }

    void checks_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("meals");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<bool>("warning");     // asked before filing, not an error to mend
        QTest::newRow("empty claim") << int(TaxData_TL2_New::NoMethodChosen) << 0.0 << 0.0
                                     << "Total claimable expense is 0, please remove this form from tax return."
                                     << false;
        // 3 meals at 23.00 = 69.00.
        QTest::newRow("simplified, at the rate") << int(TaxData_TL2_New::Simplified) << 3.0 << 69.0 << "" << false;
        QTest::newRow("simplified, above the rate")
            << int(TaxData_TL2_New::Simplified) << 3.0 << 69.5
            << "Row 36 of Part 2B of form TL2: with the simplified method the meals cost at most $23 each (3 meals)."
            << true;
        QTest::newRow("detailed, above the rate") << int(TaxData_TL2_New::Detailed) << 3.0 << 69.5 << "" << false;
    }
    void checks()
    {
        QFETCH(int, method);
        QFETCH(double, meals);
        QFETCH(double, cost);
        QFETCH(QString, message);
        QFETCH(bool, warning);
        TaxData_TL2_New f;
        f.fld_method = method;
        f.part2B(36).meals = meals;
        f.part2B(36).mealCost = cost;
        f.Calculate01();
        std::list<CString> messages, warnings;
        QCOMPARE(f.Validate(0, messages), message.isEmpty() || warning ? 0 : 1);
        f.Warning(warnings);
        QCOMPARE(int(warnings.size()), warning ? 1 : 0);
        if (!message.isEmpty())
            QCOMPARE(QString(warning ? warnings.front() : messages.front()), message);
    }

    void storedLayout()
    {
        TaxData_TL2_New a;
        QCOMPARE(int(a.fields().size()), 764);
        QCOMPARE(QString(a.fld_SIN.str()), QStringLiteral("000000000"));
        QCOMPARE(QString(a.fld_year.str()), QStringLiteral("2024"));
        QCOMPARE(a.fld_method.value(), -1);
        // Row by row: position 7 + 10 (n - 1) + c, counted from 1.
        QCOMPARE(QString(a.fields()[7]->name()), QStringLiteral("fld_day_1"));
        QCOMPARE(QString(a.fields()[7 + 10 * 35 + 9]->name()), QStringLiteral("fld_lodge_36"));
        QCOMPARE(QString(a.fields()[367]->name()), QStringLiteral("fld_meal_exp"));
        QCOMPARE(QString(a.fields()[369]->name()), QStringLiteral("fld_part2B_day_1"));
        QCOMPARE(QString(a.fields()[369 + 10 * 35 + 3]->name()), QStringLiteral("fld_part2B_hometerminal_36"));
        QCOMPARE(QString(a.fields()[731]->name()), QStringLiteral("fld_8523"));
        QCOMPARE(QString(a.fields()[745]->name()), QStringLiteral("fld_SigDate"));
        QCOMPARE(QString(a.fields().back()->name()), QStringLiteral("fld_EmployerPhoneExt"));
    }

    // A file of each version reads what it holds; the rest stays empty.
    void olderVersions_data()
    {
        QTest::addColumn<unsigned>("version");
        QTest::addColumn<int>("rowsRead");      // rows 1 to n of both logs
        QTest::addColumn<bool>("part2BRead");
        QTest::newRow("current") << kCurrentFileVersion << 36 << true;
        QTest::newRow("36 rows") << kTl2ThirtySixRowsVersion << 36 << true;
        QTest::newRow("long-haul") << kTl2LongHaulVersion << 19 << true;
        QTest::newRow("first") << kFirstFileVersion << 19 << false;
    }
    void olderVersions()
    {
        QFETCH(unsigned, version);
        QFETCH(int, rowsRead);
        QFETCH(bool, part2BRead);
        TaxData_TL2_New a;
        for (int n = 1; n <= TaxData_TL2_New::kTripRows; ++n) {
            fillRow(a.part2A(n), n);
            fillRow(a.part2B(n), 100 + n);
        }
        a.fld_after_8528 = 5.0;
        a.fld_bQuestion4a = 1;
        a.fld_EmployerName = "Prairie Freight";
        a.Calculate01();
        const QByteArray bytes = store(a, version);
        TaxData_TL2_New b;
        MyDataStream in(bytes);
        b.Serialize(version, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        for (int n = 1; n <= TaxData_TL2_New::kTripRows; ++n) {
            const bool read = n <= rowsRead;
            QCOMPARE(!rowIsEmpty(b.part2A(n)), read);
            QCOMPARE(!rowIsEmpty(b.part2B(n)), read && part2BRead);
        }
        QCOMPARE(b.part2A(1).averageHours.value(), 7.25);
        QCOMPARE(b.fld_after_8528.value(), part2BRead ? 5.0 : 0.0);
        QCOMPARE(b.fld_total.value(), a.fld_total.value());  // the claim is stored from the first version
        QCOMPARE(b.fld_bQuestion4a.value(), 1);
        QCOMPARE(QString(b.fld_EmployerName.str()), QStringLiteral("Prairie Freight"));
        if (version >= kTl2ThirtySixRowsVersion)
            QVERIFY(!(b != a));
    }
};

QTEST_MAIN(TestTl2)
#include "tst_tl2.moc"
