#include "StreamRoundTrip.h"
#include "Netfile.h"
#include "TaxData_T1ANew.h"
#include <QtTest>

namespace {
QStringList messagesOf(TaxData_T1ANew& a)
{
    std::list<CString> list;
    const int count = a.Validate(0, list);
    QStringList out(list.begin(), list.end());
    return count == out.size() ? out : QStringList{QStringLiteral("count %1").arg(count)};
}
} // namespace

// The loss carry-back worked by hand.
class TestT1A : public QObject
{
    Q_OBJECT
private slots:
    void rowIsIncomeOrLoss_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("loss");
        QTest::newRow("income") << 10000.0 << 10000.0 << 0.0;
        QTest::newRow("loss") << -30000.0 << 0.0 << 30000.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
    }
    void rowIsIncomeOrLoss()
    {
        QFETCH(double, amount);
        TaxData_T1ANew a;
        TaxData_T1ANew::setRow(a.fld_income_5, a.fld_loss_5, amount);
        QTEST(a.fld_income_5.value(), "income");
        QTEST(a.fld_loss_5.value(), "loss");
    }

    // Employment +10,000, business -30,000, E 0: A 10,000, B 30,000, F 10,000,
    // G 30,000 - 10,000 = 20,000, J 0, K 0, L 20,000; claims 15,000 and 10,000
    // give M 25,000, more than L: the balance is 0 and the claims are an error.
    void nonCapitalLoss()
    {
        TaxData_T1ANew a;
        TaxData_T1ANew::setRow(a.fld_income_1, a.fld_loss_1, 10000);
        TaxData_T1ANew::setRow(a.fld_income_5, a.fld_loss_5, -30000);
        a.fld_6625 = 15000;
        a.fld_6626 = 10000;
        a.Calculate01();
        QCOMPARE(a.fld_TotalInc.value(), 10000.0);
        QCOMPARE(a.fld_NonCapLoss.value(), 30000.0);
        QCOMPARE(a.fld_TotalInc_1.value(), 10000.0);
        QCOMPARE(a.fld_NonCapLoss_1.value(), 30000.0);
        QCOMPARE(a.fld_c.value(), 10000.0);
        QCOMPARE(a.fld_d.value(), 20000.0);
        QCOMPARE(a.fld_h.value(), 0.0);
        QCOMPARE(a.fld_e.value(), 0.0);
        QCOMPARE(a.fld_f.value(), 20000.0);
        QCOMPARE(a.fld_g.value(), 25000.0);
        QCOMPARE(a.fld_NonCapLossEnd.value(), 0.0);
        QCOMPARE(messagesOf(a), QStringList{"T1-A: the non-capital loss applied (line M) cannot be more than line L."});
        // 20,000 claimed exactly: no message, nothing left.
        a.fld_6626 = 5000;
        a.Calculate01();
        QCOMPARE(a.fld_NonCapLossEnd.value(), 0.0);
        QCOMPARE(messagesOf(a), QStringList());
    }

    // H 8,000 less I 3,000 = J 5,000 < G 20,000: K 5,000, L 15,000, N 5,000;
    // farming claims of 3,000 and 2,500 are 500 more than N.
    void farmingOrFishingLossComesOutOfG()
    {
        TaxData_T1ANew a;
        TaxData_T1ANew::setRow(a.fld_income_1, a.fld_loss_1, 10000);
        TaxData_T1ANew::setRow(a.fld_income_8, a.fld_loss_8, -30000);
        a.fld_h1 = 8000;
        a.fld_h2 = 3000;
        a.fld_6630 = 3000;
        a.fld_6631 = 2500;
        a.Calculate01();
        QCOMPARE(a.fld_h.value(), 5000.0);
        QCOMPARE(a.fld_e.value(), 5000.0);
        QCOMPARE(a.fld_f.value(), 15000.0);
        QCOMPARE(a.fld_i.value(), 5000.0);
        QCOMPARE(a.fld_j.value(), 5500.0);
        QCOMPARE(a.fld_j1.value(), 0.0);
        QCOMPARE(messagesOf(a),
                 QStringList{"T1-A: the farming or fishing loss applied (line O) cannot be more than line N."});
    }

    // Deductions E above A: F 0 and G is all of B.
    void deductionsAboveIncome()
    {
        TaxData_T1ANew a;
        a.fld_income_1 = 5000;
        a.fld_loss_5 = 12000;
        a.fld_a1 = 7000;
        a.Calculate01();
        QCOMPARE(a.fld_c.value(), 0.0);
        QCOMPARE(a.fld_d.value(), 12000.0);
    }

    // Schedule 3 loss R 1,500. Rate 50: S = 50 / 50 = 1, T 1,500; claims
    // 1,000 / 1,000 / 0 are cut to 1,000 / 500 / 0; U 1,500, V 0.
    // Rate 75: S = 50 / 75 = 0.6667, T = 1,500 x 0.6667 = 1,000.00; a claim of
    // 600 leaves V 400, which is 400 / 0.6667 = 600.00 of net capital loss.
    void netCapitalLoss_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QList<double>>("claims");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("adjusted");
        QTest::addColumn<QList<double>>("kept");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("netBalance");
        QTest::newRow("rate 50") << 50.0 << QList<double>{1000, 1000, 0} << 1.0 << 1500.0
                                 << QList<double>{1000, 500, 0} << 0.0 << 0.0;
        QTest::newRow("rate 75") << 75.0 << QList<double>{600, 0, 0} << 50.0 / 75.0 << 1000.0
                                 << QList<double>{600, 0, 0} << 400.0 << 600.0;
        QTest::newRow("three of 600 against 1,000") << 75.0 << QList<double>{600, 600, 600} << 50.0 / 75.0
                                                    << 1000.0 << QList<double>{600, 400, 0} << 0.0 << 0.0;
        // A negative claim is kept (and an error): it enlarges what later years may take.
        QTest::newRow("a negative claim") << 50.0 << QList<double>{-100, 1600, 0} << 1.0 << 1500.0
                                          << QList<double>{-100, 1600, 0} << 0.0 << 0.0;
        QTest::newRow("no rate") << 0.0 << QList<double>{100, 0, 0} << 0.0 << 0.0 << QList<double>{0, 0, 0}
                                 << 0.0 << 0.0;
    }
    void netCapitalLoss()
    {
        QFETCH(double, rate);
        QFETCH(QList<double>, claims);
        QFETCH(QList<double>, kept);
        TaxData_T1ANew a;
        a.fld_CapLossAvail = 1500;
        a.fld_amt_s_inclusion_rate = rate;
        a.fld_66360 = claims[0];
        a.fld_66370 = claims[1];
        a.fld_66380 = claims[2];
        a.Calculate01();
        QFETCH(double, factor);
        QVERIFY(qAbs(a.fld_amt_s.value() - factor) < 1e-12);
        QTEST(a.fld_CapLossAvailAdj.value(), "adjusted");
        QCOMPARE(QList<double>({a.fld_66360.value(), a.fld_66370.value(), a.fld_66380.value()}), kept);
        QCOMPARE(a.fld_o.value(), kept[0] + kept[1] + kept[2]);
        QTEST(a.fld_CapLossFrwd.value(), "balance");
        QTEST(a.fld_NetCapLossFrwd.value(), "netBalance");
    }

    // Restricted farm and LPP claims above P and W leave a negative balance and are errors.
    void restrictedFarmAndListedPropertyOverClaims()
    {
        TaxData_T1ANew a;
        a.fld_area5_1 = 1000;
        a.fld_6648 = 700;
        a.fld_6649 = 500;
        a.fld_area4_1 = 300;
        a.fld_6644 = 300;
        a.Calculate01();
        QCOMPARE(a.fld_area5_2.value(), 1200.0);
        QCOMPARE(a.fld_area5_3.value(), -200.0);
        QCOMPARE(a.fld_area4_3.value(), 0.0);
        QCOMPARE(messagesOf(a),
                 QStringList{"T1-A: the restricted farm loss applied (line Q) cannot be more than line P."});
        a.fld_6643 = 0.01;
        a.Calculate01();
        QCOMPARE(messagesOf(a).size(), 2);
    }

    void negativeClaimIsAnError()
    {
        TaxData_T1ANew a;
        a.fld_f = 0;
        a.fld_6627 = -50;
        a.Calculate01();
        QCOMPARE(messagesOf(a), QStringList{"T1-A: the amount on line 66270 cannot be negative."});
    }

    void claimsAreFiledInLineOrder()
    {
        TaxData_T1ANew a;
        int n = 1;
        for (CFloatField* f : {&a.fld_6625, &a.fld_6626, &a.fld_6627, &a.fld_6630, &a.fld_6631, &a.fld_6632,
                               &a.fld_66360, &a.fld_66370, &a.fld_66380, &a.fld_6642, &a.fld_6643, &a.fld_6644,
                               &a.fld_6648, &a.fld_6649, &a.fld_6650})
            *f = 100 * n++;
        for (unsigned char flags : {0, 1}) {
            NetfileGenObjParamStru block;
            a.WriteNetfile(flags, block);
            QStringList lines;
            for (const auto& e : block.entries)
                lines << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
            QCOMPARE(lines.join(' '), QStringLiteral("66250=100 66260=200 66270=300 66300=400 66310=500 66320=600 "
                                                     "66360=700 66370=800 66380=900 66420=1000 66430=1100 "
                                                     "66440=1200 66480=1300 66490=1400 66500=1500"));
        }
    }

    void roundTripAndDefaults()
    {
        TaxData_T1ANew a;
        QCOMPARE(int(a.fields().size()), TaxData_T1ANew::kFieldCount);
        QCOMPARE(a.fld_amt_s_inclusion_rate.value(), 50.0);
        a.fld_loss_12701 = 500;
        a.fld_a1_overwrite = 1;
        a.fld_6655 = QDate(2025, 3, 3);
        a.fld_66370 = 250;
        a.fld_fullname = "Jean Tremblay";
        auto back = streamed(a);
        QVERIFY(back);
        QVERIFY(!(*back != a));
        QCOMPARE(back->fld_6655.lineCode(), 66550);
    }
};

QTEST_MAIN(TestT1A)
#include "tst_t1a.moc"
