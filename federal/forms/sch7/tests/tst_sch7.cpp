#include "Money.h"
#include "MoneyCompare.h"
#include "FilingChecks.h"
#include "PageChecks.h"
#include "sch7/TaxData_Sch7.h"
#include <QtTest>

using namespace PageChecks;

namespace {
struct Entries
{
    double line1 = 0, own2 = 0, prpp2 = 0, spouse2 = 0, own3 = 0, prpp3 = 0, spouse3 = 0;
    double hbp = 0, llp = 0, limit = 0, employerPrpp = 0, transfers = 0;
    bool overwrite = false;
    double line18 = 0;
};
} // namespace
Q_DECLARE_METATYPE(Entries)

namespace {

void enter(TaxData_Sch7& s, const Entries& e)
{
    s.fld_1 = e.line1;
    s.fld_ws_2 = e.own2;
    s.fld_ws_prpp_2 = e.prpp2;
    s.fld_ws_spouse_2 = e.spouse2;
    s.fld_ws_3 = e.own3;
    s.fld_ws_prpp_3 = e.prpp3;
    s.fld_ws_spouse_3 = e.spouse3;
    s.fld_246 = e.hbp;
    s.fld_262 = e.llp;
    s.fld_10 = e.limit;
    s.fld_PRPPAmt = e.employerPrpp;
    s.fld_240 = e.transfers;
    s.fld_overwrite_13 = e.overwrite ? 1 : 0;
    s.fld_after_240 = e.line18;
}

Entries entries(std::initializer_list<std::pair<double Entries::*, double>> values, bool overwrite = false)
{
    Entries e;
    for (const auto& [member, value] : values)
        e.*member = value;
    e.overwrite = overwrite;
    return e;
}
} // namespace

// Schedule 7: contributions, repayments, the deduction of line 20800 and the
// carry-forward, worked by hand on the 2024 form.
class TestSch7 : public QObject
{
    Q_OBJECT

private slots:
    void deduction_data()
    {
        QTest::addColumn<Entries>("in");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line9");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("line17");
        QTest::addColumn<double>("line18");
        QTest::addColumn<double>("line20");
        QTest::addColumn<double>("line23");
        using E = Entries;
        // 5,000 contributed, room 20,000: all of it is deducted.
        QTest::newRow("room above the contribution")
            << entries({{&E::own2, 5000}, {&E::limit, 20000}}) << 5000.0 << 0.0 << 5000.0 << 5000.0 << 5000.0
            << 5000.0 << 0.0;
        // 2,000 + 5,000 + 3,000 = 10,000; HBP 1,000 -> 9,000 available; limit 31,560.
        QTest::newRow("HBP repayment out of the contributions")
            << entries({{&E::line1, 2000}, {&E::own2, 5000}, {&E::own3, 3000}, {&E::hbp, 1000}, {&E::limit, 31560}})
            << 10000.0 << 1000.0 << 9000.0 << 9000.0 << 9000.0 << 9000.0 << 0.0;
        // 35,000 against the 2024 dollar limit 31,560: 3,440 carried forward.
        QTest::newRow("contributions above the limit")
            << entries({{&E::own2, 20000}, {&E::own3, 15000}, {&E::limit, 31560}}) << 35000.0 << 0.0 << 35000.0
            << 31560.0 << 31560.0 << 31560.0 << 3440.0;
        // A negative own amount counts as 0: 1,000 of spousal contributions alone.
        QTest::newRow("negative own contribution")
            << entries({{&E::own2, -500}, {&E::spouse2, 1000}, {&E::limit, 10000}}) << 1000.0 << 0.0 << 1000.0
            << 1000.0 << 1000.0 << 1000.0 << 0.0;
        // HBP 5,000 cut to line 5 (3,000), LLP then to 0.
        QTest::newRow("HBP above line 5")
            << entries({{&E::own2, 3000}, {&E::hbp, 5000}, {&E::llp, 500}, {&E::limit, 10000}}) << 3000.0 << 3000.0
            << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("LLP alone above line 5")
            << entries({{&E::own2, 3000}, {&E::llp, 4000}, {&E::limit, 10000}}) << 3000.0 << 3000.0 << 0.0 << 0.0
            << 0.0 << 0.0 << 0.0;
        // Transfers 5,000 above the 1,000 available: 16 = 0, 17 = 0, 19 = 5,000, 20 = 1,000.
        QTest::newRow("transfers above the contributions")
            << entries({{&E::own2, 1000}, {&E::transfers, 5000}, {&E::limit, 10000}}) << 1000.0 << 0.0 << 1000.0
            << 0.0 << 0.0 << 1000.0 << 0.0;
        QTest::newRow("no deduction limit")
            << entries({{&E::own2, 5000}}) << 5000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 5000.0;
        // Limit 6,000 less employer PRPP 2,000 = 4,000 of room.
        QTest::newRow("employer PRPP contributions")
            << entries({{&E::own2, 5000}, {&E::limit, 6000}, {&E::employerPrpp, 2000}}) << 5000.0 << 0.0 << 5000.0
            << 4000.0 << 4000.0 << 4000.0 << 1000.0;
        QTest::newRow("overwrite keeps a smaller amount")
            << entries({{&E::own2, 5000}, {&E::limit, 20000}, {&E::line18, 3000}}, true) << 5000.0 << 0.0 << 5000.0
            << 5000.0 << 3000.0 << 3000.0 << 2000.0;
        QTest::newRow("overwrite above line 17")
            << entries({{&E::own2, 5000}, {&E::limit, 20000}, {&E::line18, 9000}}, true) << 5000.0 << 0.0 << 5000.0
            << 5000.0 << 5000.0 << 5000.0 << 0.0;
        QTest::newRow("overwrite negative")
            << entries({{&E::own2, 5000}, {&E::limit, 20000}, {&E::line18, -100}}, true) << 5000.0 << 0.0 << 5000.0
            << 5000.0 << 0.0 << 0.0 << 5000.0;
        QTest::newRow("without overwrite a typed line 18 goes")
            << entries({{&E::own2, 5000}, {&E::limit, 20000}, {&E::line18, 100}}) << 5000.0 << 0.0 << 5000.0
            << 5000.0 << 5000.0 << 5000.0 << 0.0;
        // A negative PRPP receipt is added as it stands: 1,000 - 200 = 800.
        QTest::newRow("negative PRPP receipt")
            << entries({{&E::own2, 1000}, {&E::prpp2, -200}, {&E::limit, 10000}}) << 800.0 << 0.0 << 800.0 << 800.0
            << 800.0 << 800.0 << 0.0;
    }
    void deduction()
    {
        QFETCH(Entries, in);
        QFETCH(double, line5);
        QFETCH(double, line9);
        QFETCH(double, line10);
        QFETCH(double, line17);
        QFETCH(double, line18);
        QFETCH(double, line20);
        QFETCH(double, line23);
        TaxData_Sch7 s;
        enter(s, in);
        QCOMPARE(s.Calculate01(), 0L);
        QCOMPARE_MONEY(s.fld_5.value(), line5);
        QCOMPARE_MONEY(s.fld_TotalContr.value(), line5);
        QCOMPARE_MONEY(s.fld_TotalRepayment.value(), line9);
        QCOMPARE_MONEY(s.fld_ContriAvail.value(), line10);
        QCOMPARE_MONEY(s.fld_rrsp_avail3.value(), line17);
        QCOMPARE_MONEY(s.fld_after_240.value(), line18);
        QCOMPARE_MONEY(s.fld_208.value(), line20);
        QCOMPARE_MONEY(s.fld_rrsp_dedt.value(), line20);
        QCOMPARE_MONEY(s.fld_cont_avail.value(), line10);
        QCOMPARE_MONEY(s.fld_Unused.value(), line23);
        QVERIFY(s.fld_ws_2.value() >= 0.0);
    }

    void validationAndWarnings()
    {
        TaxData_Sch7 s;
        enter(s, entries({{&Entries::own2, 1000}, {&Entries::transfers, 5000}, {&Entries::limit, 10000}}));
        s.Calculate01();
        std::list<CString> messages;
        QCOMPARE(s.Validate(0, messages), 1);
        QCOMPARE(messages.front(), CString("Field 24640 cannot be greater than field 20800."));

        // Contributions available with no room: the second warning.
        TaxData_Sch7 noRoom;
        enter(noRoom, entries({{&Entries::own2, 5000}}));
        noRoom.Calculate01();
        std::list<CString> warnings;
        noRoom.Warning(warnings);
        QCOMPARE(warnings.size(), size_t(1));
        QVERIFY(warnings.front().startsWith("Please confirm RRSP limit at line 11 of schedule 7 is zero"));
    }

    void unusedAmountWarning_data()
    {
        QTest::addColumn<double>("line1");
        QTest::addColumn<bool>("warned");
        QTest::newRow("2000.00") << 2000.0 << false;
        QTest::newRow("2000.005") << 2000.005 << false;
        QTest::newRow("2000.01") << 2000.01 << true;
    }
    void unusedAmountWarning()
    {
        QFETCH(double, line1);
        QFETCH(bool, warned);
        TaxData_Sch7 s;
        s.fld_1.readFromString(QString::number(line1, 'f', 3));  // as a file may hold it
        s.fld_10 = 50000.0;
        s.Calculate01();
        std::list<CString> warnings;
        s.Warning(warnings);
        QCOMPARE(warnings.size(), size_t(warned ? 1 : 0));
        if (warned)
            QVERIFY(warnings.front().contains("Schedule 7 is $2000.01. Unused RRSP is NOT RRSP limit"));
    }

    void filingCodes()
    {
        TaxData_Sch7 s;
        enter(s, entries({{&Entries::own2, 4000}, {&Entries::hbp, 1000}, {&Entries::llp, 500},
                          {&Entries::transfers, 200}, {&Entries::limit, 10000}}));
        s.fld_247 = 700.0;
        s.fld_263 = 300.0;
        s.fld_267 = 900.0;
        s.fld_259 = 1;
        s.Calculate01();
        QCOMPARE(filingOf(s), (QStringList{"24500=4000", "24600=1000", "24620=500", "24640=200", "24700=700",
                                       "25900=1", "26300=300", "26700=900"}));
    }

    void carryForwardToNextYear_data()
    {
        QTest::addColumn<double>("unused");
        QTest::addColumn<bool>("imported");
        QTest::newRow("3,440 carried") << 3440.0 << true;
        QTest::newRow("half a cent is nothing") << 0.005 << false;
    }
    void carryForwardToNextYear()
    {
        QFETCH(double, unused);
        QFETCH(bool, imported);
        TaxData_Sch7 s;
        s.fld_ws_2 = 20000.0;
        s.fld_10 = 31560.0;
        s.fld_Unused.readFromString(QString::number(unused, 'f', 3));  // as a file may hold it
        QCOMPARE(s.ShouldBeImported(0, PROV_ON), imported);
        s.ChangeToNewYearData(false);
        QCOMPARE(s.fld_1.value(), RoundToCents(unused));  // carried as an amount, to the cent
        QCOMPARE(s.fld_ws_2.value(), 0.0);
        QCOMPARE(s.fld_10.value(), 0.0);

        TaxData_Sch7 kept;
        kept.fld_ws_2 = 20000.0;
        kept.fld_Unused = unused;
        kept.ChangeToNewYearData(true);
        QCOMPARE(kept.fld_1.value(), 0.0);
        QCOMPARE(kept.fld_ws_2.value(), 20000.0);
    }

    void oldNamesStillRead()
    {
        TaxData_Sch7 s;
        s.readFromStringMap({{"fld_2", "100"}, {"fld_prpp_2", "200"}, {"fld_spouse_2", "300"},
                             {"fld_3", "400"}, {"fld_prpp_3", "500"}, {"fld_spouse_3", "600"}});
        QCOMPARE(s.fld_ws_2.value(), 100.0);
        QCOMPARE(s.fld_ws_prpp_2.value(), 200.0);
        QCOMPARE(s.fld_ws_spouse_2.value(), 300.0);
        QCOMPARE(s.fld_ws_3.value(), 400.0);
        QCOMPARE(s.fld_ws_prpp_3.value(), 500.0);
        QCOMPARE(s.fld_ws_spouse_3.value(), 600.0);
        QCOMPARE(int(s.fields().size()), 35);
    }

    void pagesBindEveryEntry()
    {
        TaxData_Sch7 s;
        Pages pages = pagesOf(s);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_Sch7_tab1", "TaxForm_Sch7_tab2", "TaxForm_Sch7_tab3"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, s), QStringList());
        // Totals and slip amounts cannot be typed into; the copies only show.
        for (const char* name : {"fld_ws_prpp_2", "fld_ws_prpp_3", "fld_245", "fld_5", "fld_ContriAvail",
                                 "fld_PRPPAmt", "fld_208", "fld_Unused"})
            QVERIFY2(amountBox(pages, name)->isReadOnly(), name);
        for (const char* name : {"fld_245_1", "fld_TotalRepayment_1", "fld_240_1"})
            QVERIFY2(!amountBox(pages, name)->isEnabled(), name);
    }

    // An edit is stored and reported; the recalculation it asks for shows the
    // new deduction on every page that carries it.
    void pageEditRecalculates()
    {
        TaxData_Sch7 s;
        s.fld_10 = 20000.0;
        Pages pages = pagesOf(s);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                s.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(typeInto(pages, "fld_ws_2", "5,000"), &s.fld_ws_2);
        QCOMPARE(amountBox(pages, "fld_208")->text(), QStringLiteral("5,000.00"));
        QCOMPARE(amountBox(pages, "fld_rrsp_dedt")->text(), QStringLiteral("5,000.00"));
        QCOMPARE(amountBox(pages, "fld_245_1")->text(), QStringLiteral("5,000.00"));
        // Overwrite on line 18, then a smaller deduction typed there.
        QCOMPARE(click(pages, "fld_overwrite_13"), &s.fld_overwrite_13);
        QCOMPARE(typeInto(pages, "fld_after_240", "1500"), &s.fld_after_240);
        QCOMPARE(amountBox(pages, "fld_208")->text(), QStringLiteral("1,500.00"));
        QCOMPARE(amountBox(pages, "fld_Unused")->text(), QStringLiteral("3,500.00"));
        QCOMPARE(click(pages, "fld_259"), &s.fld_259);
        QVERIFY(s.fld_259.isChecked());
    }
};

QTEST_MAIN(TestSch7)
#include "tst_sch7.moc"
