#include "StreamRoundTrip.h"
#include "TaxData_T1MNew.h"
#include <QtTest>

// Moving expenses worked by hand, line by line.
class TestT1M : public QObject
{
    Q_OBJECT
private slots:
    void allowableAndUnused_data()
    {
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("vacantHome");   // line 12 as typed
        QTest::addColumn<double>("reimbursed");   // line 20
        QTest::addColumn<double>("eligible");     // line 22
        QTest::addColumn<double>("total");        // line 19
        QTest::addColumn<double>("net");          // line 21
        QTest::addColumn<double>("allowable");    // line 23
        QTest::addColumn<double>("unused");       // line 24
        // Storage 2,000 + travel 500 + commission 8,000 in every row, plus line 12.
        // 100 - 55 = 45 km; 2,000 + 500 + 5,000 (6,000 capped) + 8,000 = 15,500;
        // less 1,000 = 14,500; lesser of 14,500 and 12,000; 14,500 - 12,000 = 2,500.
        QTest::newRow("eligible income limits") << 100.0 << 55.0 << 6000.0 << 1000.0 << 12000.0 << 15500.0
                                                << 14500.0 << 12000.0 << 2500.0;
        // 100 - 61 = 39 km: nothing allowed, the whole net amount is unused.
        QTest::newRow("39 km") << 100.0 << 61.0 << 6000.0 << 1000.0 << 12000.0 << 15500.0 << 14500.0 << 0.0
                               << 14500.0;
        // 5,000 exactly stays; net 15,500 under income 20,000: all allowed.
        QTest::newRow("net under the income") << 100.0 << 55.0 << 5000.0 << 0.0 << 20000.0 << 15500.0 << 15500.0
                                              << 15500.0 << 0.0;
        // 39.995 km counts as 40; 39.99 does not.
        QTest::newRow("39.995 km") << 100.0 << 60.005 << 0.0 << 0.0 << 20000.0 << 10500.0 << 10500.0 << 10500.0
                                   << 0.0;
        QTest::newRow("39.99 km") << 100.0 << 60.01 << 0.0 << 0.0 << 20000.0 << 10500.0 << 10500.0 << 0.0
                                  << 10500.0;
        // A reimbursement above the costs: net -1,500, never a negative deduction.
        QTest::newRow("reimbursement above the costs") << 100.0 << 55.0 << 0.0 << 12000.0 << 20000.0 << 10500.0
                                                       << -1500.0 << 0.0 << 0.0;
        // Negative eligible income (a loss): no deduction, all carried.
        QTest::newRow("negative eligible income") << 100.0 << 55.0 << 0.0 << 0.0 << -3000.0 << 10500.0 << 10500.0
                                                  << 0.0 << 10500.0;
        // Eligible income left at 0: nothing now, all carried.
        QTest::newRow("no eligible income") << 100.0 << 55.0 << 0.0 << 0.0 << 0.0 << 10500.0 << 10500.0 << 0.0
                                            << 10500.0;
        // A new home farther from work: line 3 negative.
        QTest::newRow("farther away") << 20.0 << 70.0 << 0.0 << 0.0 << 20000.0 << 10500.0 << 10500.0 << 0.0
                                      << 10500.0;
    }
    void allowableAndUnused()
    {
        QFETCH(double, line1);
        QFETCH(double, line2);
        QFETCH(double, vacantHome);
        QFETCH(double, reimbursed);
        QFETCH(double, eligible);
        TaxData_T1MNew m;
        m.fld_1 = line1;
        m.fld_2 = line2;
        m.fld_exp_storage = 2000;
        m.fld_exp_travel = 500;
        m.fld_estate_commission = 8000;
        m.fld_exp_maintain_old = vacantHome;
        m.fld_reimbursement = reimbursed;
        m.fld_eligible_income = eligible;
        // Counts and prices take no part.
        m.fld_num_member = 4;
        m.fld_kilometers = 900;
        m.fld_selling_price = 450000;
        m.fld_buying_price = 520000;
        m.Calculate01();
        QCOMPARE(m.fld_3.value(), line1 - line2);
        QCOMPARE(m.fld_exp_maintain_old.value(), std::min(vacantHome, 5000.0));
        QTEST(m.fld_total_move_exp.value(), "total");
        QTEST(m.fld_net_move_exp.value(), "net");
        QTEST(m.fld_allowable_move_exp.value(), "allowable");
        QTEST(m.fld_unused_amt.value(), "unused");
        QCOMPARE(m.fld_year.str(), CString("2024"));
    }

    void everyCostLineCounts()
    {
        TaxData_T1MNew m;
        m.fld_1 = 50;
        m.fld_eligible_income = 1e6;
        CFloatField* lines[] = {&m.fld_exp_storage, &m.fld_exp_travel, &m.fld_exp_accommodation, &m.fld_exp_meals,
                                &m.fld_exp_temp_living, &m.fld_exp_temp_meals, &m.fld_exp_cancel_lease,
                                &m.fld_exp_incident, &m.fld_exp_maintain_old, &m.fld_estate_commission,
                                &m.fld_sell_legal_fee, &m.fld_advertise, &m.fld_cost_other, &m.fld_buy_legal_fee,
                                &m.fld_tax_transfer};
        // Lines 4 to 18 hold 1, 2, 4, ... 16,384: their sum is 32,767.
        double amount = 1;
        for (CFloatField* f : lines) {
            *f = amount;
            amount *= 2;
        }
        m.Calculate01();
        QCOMPARE(m.fld_total_move_exp.value(), 32767.0);
        QCOMPARE(m.fld_allowable_move_exp.value(), 32767.0);
    }

    void roundTripKeepsEveryField()
    {
        TaxData_T1MNew m;
        QCOMPARE(int(m.fields().size()), TaxData_T1MNew::kFieldCount);
        QCOMPARE(m.fld_move_reason.value(), -1);
        m.fld_1 = 120.5;
        m.fld_newaddr_postcode = "V6B 1A1";
        m.fld_date_move = QDate(2024, 7, 2);
        m.fld_move_reason = 1;
        m.fld_exp_meals = 310.25;
        m.Calculate01();
        auto back = streamed(m);
        QVERIFY(back);
        QVERIFY(!(*back != m));
        QCOMPARE(back->fld_1.lineCode(), 1);
    }
};

QTEST_MAIN(TestT1M)
#include "tst_t1m.moc"
