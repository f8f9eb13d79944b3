/*
 * Checks the T2017 record from registration through arithmetic, messages and filing to its pages.
 * Most cases fill a fresh form through enter, run Calculate01 themselves and compare members,
 * messages or filed codes. The table-driven cases take their rows from the slot of the same name
 * ending in _data. The last two cases build the pages, and the final one connects their signal to
 * Calculate01, so that typing leads to a recalculation.
 */
#include "FilingChecks.h"
#include "MoneyCompare.h"
#include "PageChecks.h"
#include "t2017/TaxData_T2017New.h"
#include <QtTest>

using namespace PageChecks;

namespace {
// Sets the named amounts ("fld_66843=10000").
void enter(TaxData_T2017New& f, const QStringList& amounts)
{
    // Each text is split at the equals sign into a field name and an amount, which may be
    // negative. A name the form does not register fails the check, and the failure message carries
    // that name.
    for (const QString& a : amounts) {
        const QStringList kv = a.split('=');
        QVERIFY2(f.findField(kv[0]), qPrintable(kv[0]));
        QVERIFY(f.findField(kv[0])->readFromString(kv[1]));
    }
}
} // namespace

// T2017: the reserves brought into income and those deducted, its checks,
// its filing codes and its three pages.
class TestT2017 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        // Pins the size and order of the list in QL_T2017_FIELDS. Sections A to E hold 24 entries,
        // so index 24 is the first field of Part 2. Adding or dropping a field there changes the
        // 37 expected here.
        TaxData_T2017New f;
        QCOMPARE(int(f.fields().size()), 37);
        QCOMPARE(QString(f.fields().front()->name()), QStringLiteral("fld_66815"));
        QCOMPARE(QString(f.fields()[24]->name()), QStringLiteral("fld_Line24_1"));
        QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_67059"));
        QCOMPARE(f.fld_67060.lineCode(), 67060);
        QCOMPARE(f.fld_15.lineCode(), 15);
    }

    // Lines 2 = 10,000, 3 = 4,000, 4 = 2,000, 17 = 3,000, 18 = 1,000, 20 = 500, 28 = 1,000:
    //   line 5 = 4,000 + 2,000 = 6,000; line 6 = 10,000 - 6,000 = 4,000 = line 7 = line 9;
    //   line 15 = 4,000 + 0; line 19 = 3,000 - 1,000 = 2,000;
    //   line 24 = 4,000 + 2,000 - 500 (the 2024 reserve of line 20 is deducted) + 0 = 5,500;
    //   line 27 (67060) = 5,500 + 0; line 37 (67059) = line 30 = 1,000.
    void reserves()
    {
        TaxData_T2017New f;
        enter(f, {"fld_66843=10000", "fld_b4_66831=4000", "fld_66831=2000", "fld_66910=3000", "fld_66920=1000",
                  "fld_66935=500", "fld_28=1000"});
        QCOMPARE(f.Calculate01(), 0L);
        QCOMPARE_MONEY(f.fld_66844.value(), 6000.0);
        QCOMPARE_MONEY(f.fld_B1.value(), 4000.0);
        QCOMPARE_MONEY(f.fld_LineC.value(), 4000.0);
        QCOMPARE_MONEY(f.fld_15.value(), 4000.0);
        QCOMPARE_MONEY(f.fld_After_66920.value(), 2000.0);
        QCOMPARE_MONEY(f.fld_Line24.value(), 5500.0);
        QCOMPARE_MONEY(f.fld_Line24_1.value(), 5500.0);
        QCOMPARE_MONEY(f.fld_67060.value(), 5500.0);
        QCOMPARE_MONEY(f.fld_67055.value(), 1000.0);
        QCOMPARE_MONEY(f.fld_67059.value(), 1000.0);
    }

    // Nothing is floored: a 2024 reserve above last year's carries a negative
    // amount through lines 6, 7, 24 and 27.
    void negativeLinesCarry_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<double>("line6");
        QTest::addColumn<double>("line27");
        QTest::newRow("line 2 only") << QStringList{"fld_66843=1000"} << 1000.0 << 1000.0;
        QTest::newRow("line 4 above line 2") << QStringList{"fld_66843=1000", "fld_66831=1500"} << -500.0 << -500.0;
        QTest::newRow("QBT reserve alone") << QStringList{"fld_66935=800"} << 0.0 << -800.0;
        QTest::newRow("before 1981") << QStringList{"fld_66960=300", "fld_67030=200"} << 0.0 << 500.0;
    }
    void negativeLinesCarry()
    {
        QFETCH(QStringList, amounts);
        QFETCH(double, line6);
        QFETCH(double, line27);
        TaxData_T2017New f;
        enter(f, amounts);
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_B1.value(), line6);
        QCOMPARE_MONEY(f.fld_67060.value(), line27);
    }

    // Line 37 adds the reserves of dispositions after June 24 only:
    // 30 = 100 + 200; 33 = 300 + 400; 34, 35 and 36 = 500, 600, 700: 2,800.
    void laterPeriodReserves()
    {
        TaxData_T2017New f;
        // The two amounts of 9,000 belong to the other total: they make 67060 = 18,000 and must
        // leave 67059 at 2,800.
        enter(f, {"fld_28=100", "fld_66835=200", "fld_31=300", "fld_66837=400", "fld_67057=500", "fld_66839=600",
                  "fld_67058=700", "fld_66843=9000", "fld_66960=9000"});
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_67056.value(), 700.0);
        QCOMPARE_MONEY(f.fld_67059.value(), 2800.0);
        QCOMPARE_MONEY(f.fld_67060.value(), 18000.0);
    }

    void checks_data()
    {
        // The expected messages stand in the order in which Validate makes its checks, because the
        // lists are compared item by item. The number of warnings depends on 66848 alone.
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("warnings");
        // One amount sets off two checks: 100 is above the zero of 66815, and 66815 is empty while
        // 66848 is not.
        QTest::newRow("66848 without 66815") << QStringList{"fld_66848=100"}
            << QStringList{"Field 66848 cannot be greater than field 66815.",
                           "There should be an amount in field 66815 since there is an amount in field 66848."}
            << 1;
        // An excess of half a cent, 100.005 against 100, is not reported as greater.
        QTest::newRow("66848 half a cent above") << QStringList{"fld_66815=100", "fld_66848=100.005"}
            << QStringList{} << 1;
        // 66850 is 0 + 100 = 100, so 200 is too much. 66883 holds 50, so the second check on 66905
        // adds nothing.
        QTest::newRow("66905 above 66850") << QStringList{"fld_66883=50", "fld_66833=100", "fld_66905=200"}
            << QStringList{"Field 66905 cannot be greater than field 66850."} << 0;
        QTest::newRow("66905 without 66883") << QStringList{"fld_66833=100", "fld_66905=100"}
            << QStringList{"There should be an amount in field 66883 since there is an amount in field 66905."} << 0;
        // Here and in the next three rows a typed -100 cancels the 100, which leaves the total at
        // zero although its field is filled.
        QTest::newRow("66831 and a line 5 of zero") << QStringList{"fld_66831=100", "fld_b4_66831=-100"}
            << QStringList{"Field 66831 requires an amount in field 66844."} << 0;
        QTest::newRow("66833 and a line 13 of zero") << QStringList{"fld_66833=100", "fld_Line11=-100"}
            << QStringList{"Field 66833 requires an amount in field 66850."} << 0;
        QTest::newRow("66835 and a line 30 of zero") << QStringList{"fld_66835=100", "fld_28=-100"}
            << QStringList{"Field 66835 requires an amount in field 67055."} << 0;
        QTest::newRow("66837 and a line 33 of zero") << QStringList{"fld_66837=100", "fld_31=-100"}
            << QStringList{"Field 66837 requires an amount in field 67056."} << 0;
        QTest::newRow("consistent") << QStringList{"fld_66815=500", "fld_66848=300", "fld_66831=100"}
            << QStringList{} << 1;
    }
    void checks()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, messages);
        QFETCH(int, warnings);
        TaxData_T2017New f;
        enter(f, amounts);
        // Validate reads calculated totals. Without this call the consistent row, with 100 in
        // 66831, would report that 66844 has no amount.
        f.Calculate01();
        std::list<CString> list;
        QCOMPARE(f.Validate(0, list), int(messages.size()));
        QCOMPARE(QStringList(list.begin(), list.end()), messages);
        std::list<CString> warned;
        f.Warning(warned);
        QCOMPARE(int(warned.size()), warnings);
        if (warnings)
            QCOMPARE(warned.front(), CString("Please confirm there was an entry in field 66848 of form T2017 on "
                                             "your return for the first previous tax year."));
    }

    // The 24 codes in their order; zero amounts are not written (the writer's rule).
    void filingCodes()
    {
        TaxData_T2017New f;
        enter(f, {"fld_66815=700", "fld_66848=300", "fld_66843=10000", "fld_b4_66831=4000", "fld_66935=500",
                  "fld_28=1000", "fld_67058=200"});
        f.Calculate01();
        QCOMPARE(filingOf(f), (QStringList{"66815=700", "66843=10000", "66844=4000", "66848=300", "66935=500",
                                           "67060=6200", "67055=1000", "67058=200", "67059=1200"}));
    }

    void pages()
    {
        TaxData_T2017New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_T2017New_tab1", "TaxForm_T2017New_tab2",
                                                  "TaxForm_T2017New_tab3"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, f), QStringList());
        QStringList entries, calculated, copies;
        // Whether a box is enabled is tested first, so a disabled box counts as a copy even if it
        // is read-only too. The 22 entries and 15 calculated boxes together match the 37
        // registered fields; the copies come on top.
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                (!box->isEnabled() ? copies : box->isReadOnly() ? calculated : entries) << box->objectName();
        entries.sort();
        QCOMPARE(entries, (QStringList{"fld_28", "fld_31", "fld_66815", "fld_66831", "fld_66833", "fld_66835",
                                       "fld_66837", "fld_66839", "fld_66843", "fld_66848", "fld_66883", "fld_66905",
                                       "fld_66910", "fld_66920", "fld_66935", "fld_66960", "fld_66990", "fld_67030",
                                       "fld_67057", "fld_67058", "fld_Line11", "fld_b4_66831"}));
        QCOMPARE(calculated.size(), 15);
        copies.sort();
        QCOMPARE(copies, (QStringList{"fld_66844_1", "fld_66850_1", "fld_67055_1", "fld_67056_1", "fld_After_66920_1",
                                      "fld_B1_1", "fld_LineE_1", "fld_LineH_1"}));
    }

    // 1,000 on line 28 and 500 on line 29: line 30 shows 1,500 in both its
    // boxes and line 37 counts it once; line 24 of page 2 shows on page 3.
    void typingRecalculates()
    {
        TaxData_T2017New f;
        Pages pages = pagesOf(f);
        // A recalculation refreshes all the pages and not just the one typed in, because an amount
        // entered on page 2 also changes boxes on page 3. The lambda refers to f and pages, which
        // both last until the end of the test.
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(typeInto(pages, "fld_28", "1000"), &f.fld_28);
        QCOMPARE(typeInto(pages, "fld_66835", "500"), &f.fld_66835);
        QCOMPARE(amountBox(pages, "fld_67055")->text(), QStringLiteral("1,500.00"));
        QCOMPARE(amountBox(pages, "fld_67055_1")->text(), QStringLiteral("1,500.00"));
        QCOMPARE(amountBox(pages, "fld_67059")->text(), QStringLiteral("1,500.00"));
        QCOMPARE(typeInto(pages, "fld_66960", "2000"), &f.fld_66960);
        QCOMPARE(typeInto(pages, "fld_67030", "300"), &f.fld_67030);
        QCOMPARE(amountBox(pages, "fld_Line24_1")->text(), QStringLiteral("2,000.00"));
        QCOMPARE(amountBox(pages, "fld_67060")->text(), QStringLiteral("2,300.00"));
    }
};

// The Q_OBJECT class stands in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(TestT2017)
#include "tst_t2017.moc"
