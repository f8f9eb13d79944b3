#include "FormChecks.h"
#include "MoneyCompare.h"
#include "StreamRoundTrip.h"
#include "t2222/CTaxData_T2222.h"
#include <QtTest>

using namespace FormChecks;

namespace {

void trip(CTaxData_T2222& f, int n, int zone, double col3, double col4, double col5)
{
    CTaxData_T2222::Trip& t = f.trips[n - 1];
    t.zone = zone;
    t.col3 = col3;
    t.col4 = col4;
    t.col5 = col5;
}

} // namespace

// T2222 of 2024 worked by hand: 11.00 a day in Zone A (basic and additional),
// 5.50 in Zone B, at most 20% of net income; trips at the lowest of columns 3
// to 5, Zone B trips at one half.
class TestT2222 : public QObject
{
    Q_OBJECT

private slots:
    void recordHoldsItsFieldsInFileOrder()
    {
        CTaxData_T2222 f;
        const auto& fields = f.fields();
        QCOMPARE(int(fields.size()), 248);
        // Residences 1-28, Chart A 29-60, Step 2 61-79, Chart B 80-239, totals 240-248.
        const QList<QPair<int, QString>> at = {
            {1, "fld_AorB_1"}, {3, "fld_iprov_1"}, {28, "fld_notused_BDays_4"}, {29, "fld_Indv_name_1"},
            {33, "fld_indv1_name_1"}, {37, "fld_indv1_amt_1"}, {41, "fld_indv1_name_2"}, {56, "fld_indv4_amt_3"},
            {57, "fld_indv1_total_1"}, {60, "fld_indv1_total_4"}, {61, "fld_ZoneA_Days"}, {66, "fld_6757"},
            {68, "fld_ZoneA_Final1"}, {77, "fld_Line236"}, {79, "fld_Residency_Deduction"},
            {80, "fld_OtherTravel_AorB_1"}, {87, "fld_Other_Col7_1"}, {239, "fld_Other_Col7_20"},
            {240, "fld_A_total"}, {243, "fld_6756"}, {248, "fld_Total_Deduction"}};
        for (const auto& p : at)
            QCOMPARE(fields[p.first - 1]->name(), CString(p.second));
        QCOMPARE(f.findField("fld_6749")->lineCode(), 67490);
        QCOMPARE(f.findField("fld_6756")->lineCode(), 67560);
    }

    // Line 23600 30,000; 200 basic and 200 additional days in Zone A; T4 box
    // 31 500 (line 4):
    //   lines 1 and 2: 200 x 11.00 = 2,200.00; line 3: 4,400.00
    //   line 5 = line 11: 4,400 - 500 = 3,900.00; line 12: 30,000 x 20% = 6,000.00
    //   line 13: the lesser, 3,900.00
    // A Zone A trip 1,200 / 1,450 / 980: column 6 980.00 = line (A) = line 14 = line 16.
    // Line 19: 3,900 + 980 = 4,880.00.
    void residencyAndTravelByHand()
    {
        CTaxData_T2222 f;
        f.fld_Line236 = 30000.0;
        f.fld_ZoneA_Days = 200;
        f.fld_ZoneA_AddDays = 200;
        f.fld_6757 = 500.0;
        f.individuals[0].amount[0] = 1200.0;
        trip(f, 1, CTaxData_T2222::kZoneA, 1200.0, 1450.0, 980.0);
        QCOMPARE(f.Calculate01(), 0);
        QCOMPARE_MONEY(f.fld_ZoneA_BasicAmt, 2200.00);
        QCOMPARE_MONEY(f.fld_ZoneA_AddAmt, 2200.00);
        QCOMPARE_MONEY(f.fld_6749, 4400.00);
        QCOMPARE_MONEY(f.fld_ZoneA_Final, 3900.00);
        QCOMPARE_MONEY(f.fld_ZoneA_Final1, 3900.00);
        QCOMPARE_MONEY(f.fld_Zone_total, 3900.00);
        QCOMPARE_MONEY(f.fld_Line236_Partial, 6000.00);
        QCOMPARE_MONEY(f.fld_Residency_Deduction, 3900.00);
        QCOMPARE_MONEY(f.individuals[0].total, 1200.00);
        QCOMPARE_MONEY(f.trips[0].col6, 980.00);
        QCOMPARE_MONEY(f.trips[0].col7, 0.0);
        QCOMPARE_MONEY(f.fld_6754, 980.00);
        QCOMPARE_MONEY(f.fld_Travel_Deduction, 980.00);
        QCOMPARE_MONEY(f.fld_Residency_Deduction_1, 3900.00);
        QCOMPARE_MONEY(f.fld_Travel_Deduction_1, 980.00);
        QCOMPARE_MONEY(f.fld_Total_Deduction, 4880.00);
        QCOMPARE(messagesOf(f), QStringList());
        QCOMPARE(filed(f), (QStringList{"67490=4400", "67507=500", "67540=980"}));
    }

    // 366 + 366 Zone A days, net income 50,000: lines 1 and 2 4,026.00, line 3
    // = 11 8,052.00, line 12 10,000.00, line 13 8,052.00. A Zone A trip
    // 1,200/900/1,000 -> 900; a Zone B trip 800/700/750 -> 700, half: 350.
    // Line 16 1,250.00; line 19 9,302.00. A trip left on "Choose" counts nothing;
    // an empty column 5 makes the lowest 0.
    void tripsByZone()
    {
        CTaxData_T2222 f;
        f.fld_Line236 = 50000.0;
        f.fld_ZoneA_Days = 366;
        f.fld_ZoneA_AddDays = 366;
        trip(f, 1, CTaxData_T2222::kZoneA, 1200.0, 900.0, 1000.0);
        trip(f, 2, CTaxData_T2222::kZoneB, 800.0, 700.0, 750.0);
        trip(f, 3, CTaxData_T2222::kNoZone, 1000.0, 800.0, 900.0);
        trip(f, 20, CTaxData_T2222::kZoneA, 500.0, 400.0, 0.0);
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_ZoneA_BasicAmt, 4026.00);
        QCOMPARE_MONEY(f.fld_Zone_total, 8052.00);
        QCOMPARE_MONEY(f.fld_Line236_Partial, 10000.00);
        QCOMPARE_MONEY(f.fld_Residency_Deduction, 8052.00);
        QCOMPARE_MONEY(f.trips[0].col6, 900.0);
        QCOMPARE_MONEY(f.trips[1].col6, 0.0);
        QCOMPARE_MONEY(f.trips[1].col7, 700.0);
        QCOMPARE_MONEY(f.trips[2].col6 + f.trips[2].col7, 0.0);
        QCOMPARE_MONEY(f.trips[19].col6, 0.0);
        QCOMPARE_MONEY(f.fld_A_total, 900.0);
        QCOMPARE_MONEY(f.fld_B_total, 700.0);
        QCOMPARE_MONEY(f.fld_6756, 700.0);
        QCOMPARE_MONEY(f.fld_6756_after, 350.0);
        QCOMPARE_MONEY(f.fld_Travel_Deduction, 1250.0);
        QCOMPARE_MONEY(f.fld_Total_Deduction, 9302.00);
        QCOMPARE(filed(f), (QStringList{"67490=8052", "67540=900", "67560=700"}));
    }

    // What the residency deduction never goes below or above.
    void residencyLimits_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("zoneADays");
        QTest::addColumn<double>("zoneBDays");
        QTest::addColumn<double>("line9");
        QTest::addColumn<double>("line8");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("line12");
        QTest::addColumn<double>("line19");
        // Zone B 200 days: 200 x 5.50 = 1,100.00; benefits 1,500 leave line 10 at 0, not -400.
        QTest::newRow("benefits above the zone") << 40000.0 << 0.0 << 200.0 << 1500.0 << 1100.0 << 0.0 << 8000.0 << 0.0;
        // A net loss: line 12 is 0 (not -2,000), so are lines 13 and 19.
        QTest::newRow("net loss") << -10000.0 << 100.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Net income 0: no deduction whatever the days.
        QTest::newRow("no net income") << 0.0 << 366.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Line 12 below line 11: 5,000 x 20% = 1,000.00 < 120 x 11 = 1,320.00.
        QTest::newRow("net income caps") << 5000.0 << 120.0 << 0.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 1000.0;
        // 400 Zone A days count as 366: 4,026.00; -10 Zone B days count as 0.
        QTest::newRow("days out of range") << 50000.0 << 400.0 << -10.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 4026.0;
    }
    void residencyLimits()
    {
        QFETCH(double, netIncome);
        QFETCH(double, zoneADays);
        QFETCH(double, zoneBDays);
        QFETCH(double, line9);
        QFETCH(double, line8);
        QFETCH(double, line10);
        QFETCH(double, line12);
        QFETCH(double, line19);
        CTaxData_T2222 f;
        f.fld_Line236 = netIncome;
        f.fld_ZoneA_Days = zoneADays;
        f.fld_ZoneB_Days = zoneBDays;
        f.fld_6759 = line9;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_6752, line8);
        QCOMPARE_MONEY(f.fld_ZoneB_Final, line10);
        QCOMPARE_MONEY(f.fld_Line236_Partial, line12);
        QCOMPARE_MONEY(f.fld_Total_Deduction, line19);
        QVERIFY(f.fld_Residency_Deduction.value() >= 0.0);
        QVERIFY(f.fld_ZoneA_Days.value() <= 366.0);
        QVERIFY(f.fld_6749.value() >= 0.0);
    }

    // A count above the year is lowered in the field itself, for each of the four.
    void dayCountsAboveTheYearAreLowered()
    {
        CTaxData_T2222 f;
        for (CNumberField* d : {&f.fld_ZoneA_Days, &f.fld_ZoneA_AddDays, &f.fld_ZoneB_Days, &f.fld_ZoneB_AddDays})
            *d = 400;
        f.Calculate01();
        for (CNumberField* d : {&f.fld_ZoneA_Days, &f.fld_ZoneA_AddDays, &f.fld_ZoneB_Days, &f.fld_ZoneB_AddDays})
            QCOMPARE(d->value(), 366.0);
        QCOMPARE_MONEY(f.fld_6752, 4026.00);  // (366 + 366) x 5.50
    }

    // Negative trip amounts count as 0: a Zone A trip of -300 / 500 / 400 gives 0, not -300.
    void negativeTripAmountsCountAsZero()
    {
        CTaxData_T2222 f;
        trip(f, 4, CTaxData_T2222::kZoneA, -300.0, 500.0, 400.0);
        trip(f, 5, CTaxData_T2222::kZoneB, 600.0, 500.0, 400.0);
        f.Calculate01();
        QCOMPARE_MONEY(f.trips[3].col6, 0.0);
        QCOMPARE_MONEY(f.fld_Travel_Deduction, 200.0);  // 400 x 50%
        QCOMPARE(messagesOf(f), QStringList{"Trip 4 in Chart B of T2222: an amount in columns 3 to 5 cannot be "
                                            "negative; it counts as 0."});
    }

    void checks_data()
    {
        QTest::addColumn<double>("zoneADays");
        QTest::addColumn<double>("zoneBDays");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("chartA");
        QTest::addColumn<QStringList>("messages");
        const QString days = "Total number of days lived in northern zone cannot be greater than 365/366 days.";
        QTest::newRow("within the year") << 200.0 << 166.0 << 0.0 << 0.0 << QStringList();
        QTest::newRow("two zones above the year") << 200.0 << 200.0 << 0.0 << 0.0 << QStringList{days};
        QTest::newRow("one zone above the year") << 400.0 << 0.0 << 0.0 << 0.0 << QStringList{days, days};
        QTest::newRow("negative days") << -5.0 << 0.0 << 0.0 << 0.0
                                       << QStringList{"Line 1 of T2222: the number of days cannot be negative; it "
                                                      "counts as 0."};
        QTest::newRow("benefits without line 3") << 0.0 << 0.0 << 0.01 << 0.0
                                                 << QStringList{"Field 6757 cannot be claimed if field 6749 is zero."};
        QTest::newRow("benefits below a cent") << 0.0 << 0.0 << 0.004 << 0.0 << QStringList();
        QTest::newRow("standard amount used up") << 0.0 << 0.0 << 0.0 << 1200.0 << QStringList();
        QTest::newRow("standard amount exceeded")
            << 0.0 << 0.0 << 0.0 << 1300.0
            << QStringList{"The total of row B for an individual in Chart A of T2222 cannot be more than $1,200."};
    }
    void checks()
    {
        QFETCH(double, zoneADays);
        QFETCH(double, zoneBDays);
        QFETCH(double, line4);
        QFETCH(double, chartA);
        QFETCH(QStringList, messages);
        CTaxData_T2222 f;
        f.fld_ZoneA_Days = zoneADays;
        f.fld_ZoneB_Days = zoneBDays;
        f.fld_6757 = line4;
        // Row B of individual 2: split among two claimants.
        f.individuals[1].amount[0] = chartA / 2;
        f.individuals[1].amount[2] = chartA / 2;
        QCOMPARE(messagesOf(f), messages);
    }

    // Both charts and every part of the record come back as written; a file
    // from before Chart B was stored (65828) opens with Chart B at its defaults.
    void recordReopens()
    {
        CTaxData_T2222 f;
        f.residences[0].zone = "A";
        f.residences[0].address = "12 Frobisher Road, Iqaluit";
        f.residences[0].province = 12;
        f.residences[0].from = QDate(2024, 1, 1);
        f.residences[3].to = QDate(2024, 12, 31);
        f.individuals[3].name = "Ada";
        f.individuals[3].claimant[2] = "Ben";
        f.individuals[3].amount[2] = 600.0;
        f.fld_ZoneA_Days = 200;
        f.fld_Line236 = 30000.0;
        trip(f, 20, CTaxData_T2222::kZoneB, 800.0, 700.0, 750.0);
        f.trips[19].person = "Ada";
        f.trips[19].purpose = "Medical";
        f.Calculate01();

        auto same = streamed(f);
        QVERIFY(same);
        QVERIFY(!(*same != f));
        QCOMPARE(same->trips[19].purpose.str(), CString("Medical"));
        QCOMPARE_MONEY(same->fld_Total_Deduction, f.fld_Total_Deduction.value());

        auto old = streamed(f, 65827);  // before Chart B and Step 2 were stored
        QVERIFY(old);
        QCOMPARE(old->trips[19].zone.value(), int(CTaxData_T2222::kNoZone));
        QCOMPARE(old->trips[19].person.str(), CString());
        QCOMPARE(old->trips[19].col3.value(), 0.0);
        QCOMPARE(old->fld_ZoneA_Days.value(), 0.0);
        QCOMPARE(old->individuals[3].amount[2].value(), 600.0);
        QCOMPARE(old->residences[0].province.value(), 12);
    }
};

QTEST_GUILESS_MAIN(TestT2222)
#include "tst_t2222.moc"
