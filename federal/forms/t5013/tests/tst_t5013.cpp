#include "MoneyCompare.h"
#include "t5013/TaxData_T5013.h"
#include <QtTest>

// The partnership summary's stored layout, its calculation and its income queries.
class TestT5013 : public QObject
{
    Q_OBJECT

private slots:
    // Eighty fields, entry after entry in the paper order, then one worksheet each.
    void storedLayout()
    {
        CTaxData_T5013 f;
        QCOMPARE(int(f.fields().size()), 80);
        const char* const entry[] = {"fld_name", "fld_address", "fld_cityprov", "fld_postcode", "fld_begin",
                                     "fld_end", "fld_partnershipID", "fld_industrycode", "fld_taxshelterID",
                                     "fld_share", "fld_GSTNumber", "fld_lastyear", "fld_accountmethod",
                                     "fld_businesstype", "fld_grossincome", "fld_netincome"};
        for (int n = 1; n <= 5; ++n)
            for (int k = 0; k < 16; ++k)
                QCOMPARE(f.fields()[size_t((n - 1) * 16 + k)]->name(),
                         QString::fromLatin1(entry[k]) + QLatin1Char('_') + QString::number(n));
        QCOMPARE(int(f.worksheets().size()), 5);
        QCOMPARE(QString(f.worksheets()[2]->name()), QStringLiteral("fld_ws_netincome_3"));
        QCOMPARE(int(f.worksheets()[2]->registry().fields().size()), 11);
        QCOMPARE(f.findField("fld_ws_netincome_3.fld_ws_5354"), &f.entry(2).worksheet.fld_ws_5354);
        // A file of the old layout named the amounts after the partnership.
        QCOMPARE(f.entry(2).worksheet.findField("fld_ws_9946_3"), &f.entry(2).worksheet.fld_ws_9946);
        QCOMPARE(f.entry(2).worksheet.findField("fld_ws_9951_3"), nullptr);
        QCOMPARE(f.entry(1).businesstype.value(), -1);
        QCOMPARE(f.entry(1).accountmethod.value(), -1);
    }

    // Shares outside 0..100 are held in; the fifth partnership is stored only.
    void sharesHeldBetween0And100()
    {
        CTaxData_T5013 f;
        f.entry(0).share = -5.0;
        f.entry(1).share = 150.0;
        f.entry(2).share = 100.0;
        f.entry(4).share = 150.0;
        f.entry(4).businesstype = CTaxData_T5013::Business;
        f.entry(4).grossincome = 1000.0;
        f.Calculate01();
        QCOMPARE(f.entry(0).share.value(), 0.0);
        QCOMPARE(f.entry(1).share.value(), 100.0);
        QCOMPARE(f.entry(2).share.value(), 100.0);
        QCOMPARE(f.entry(4).share.value(), 150.0);
        QCOMPARE(f.m_businessGross, 0.0);
    }

    // Business and professional income is on the accrual method; the others keep the choice.
    void accountingMethod_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("after");
        QTest::newRow("professional, cash") << 1 << 0 << 1;
        QTest::newRow("business, not set") << 2 << -1 << 1;
        QTest::newRow("commission, cash") << 3 << 0 << 0;
        QTest::newRow("farming, not set") << 4 << -1 << -1;
        QTest::newRow("fishing, cash") << 6 << 0 << 0;
        QTest::newRow("type not set, cash") << -1 << 0 << 0;
    }
    void accountingMethod()
    {
        QFETCH(int, type);
        QFETCH(int, chosen);
        CTaxData_T5013 f;
        f.entry(1).businesstype = type;
        f.entry(1).accountmethod = chosen;
        f.Calculate01();
        QTEST(f.entry(1).accountmethod.value(), "after");
    }

    // Four partnerships: business 50 % gross 80,000 net 20,000; AgriStability
    // gross 30,000 net -5,000 + 300 = -4,700; farming gross 1,000 net 400; one
    // of no type with 1,000 of each. Farming pair: 31,000 and -4,300.
    void totalsByType()
    {
        CTaxData_T5013 f;
        auto fill = [&f](int i, int type, double share, double gross, double ws9946, double ws9951) {
            CTaxData_T5013::Partnership& p = f.entry(i);
            p.businesstype = type;
            p.share = share;
            p.grossincome = gross;
            p.worksheet.fld_ws_9946 = ws9946;
            p.worksheet.fld_ws_9951 = ws9951;
        };
        fill(0, CTaxData_T5013::Business, 50.0, 80000.0, 20000.0, 0.0);
        fill(1, CTaxData_T5013::AgriStability, 100.0, 30000.0, -5000.0, 300.0);
        fill(2, CTaxData_T5013::Farming, 10.0, 1000.0, 400.0, 0.0);
        fill(3, CTaxData_T5013::NotSet, 10.0, 1000.0, 1000.0, 0.0);
        // The net income is the worksheet result of the pass before: the
        // first pass totals the old net incomes (0), the second the new ones.
        f.Calculate01();
        QCOMPARE(f.entry(0).worksheet.fld_ws_netinc.value(), 20000.0);
        QCOMPARE(f.entry(0).netincome.value(), 0.0);
        QCOMPARE(f.m_businessNet, 0.0);
        f.Calculate01();
        QCOMPARE(f.entry(1).netincome.value(), -4700.0);
        QCOMPARE(f.m_businessGross, 80000.0);
        QCOMPARE(f.m_businessNet, 20000.0);
        QCOMPARE(f.m_farmingGross, 31000.0);
        QCOMPARE(f.m_farmingNet, -4300.0);
        QCOMPARE(f.m_professionalGross + f.m_rentalGross + f.m_commissionGross + f.m_fishingGross, 0.0);
        QCOMPARE(f.HaveBusinessIncome(), 1);
        QCOMPARE(f.HaveFarmIncome(), 2);
        QCOMPARE(f.HaveRentalIncome(), 0);
    }

    // Worksheet amounts 100, 20 and 3 give 123 after the second pass.
    void worksheetNetIncome()
    {
        CTaxData_T5013 f;
        DataWST5013NetInc& ws = f.entry(2).worksheet;
        ws.fld_ws_9946 = 100.0;
        ws.fld_ws_9951 = 20.0;
        ws.fld_ws_9952 = 3.0;
        f.Calculate01();
        QCOMPARE(ws.fld_ws_netinc.value(), 123.0);
        QCOMPARE(f.entry(2).netincome.value(), 0.0);
        f.Calculate01();
        QCOMPARE(f.entry(2).netincome.value(), 123.0);
    }

    // A share below 0.009 is no share (a share is held to the cent, so 0.005
    // is already 0.01): the partnership is totalled but not counted.
    void countedWithAShare_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("count");
        QTest::newRow("0.004") << 0.004 << 0;
        QTest::newRow("0.009") << 0.009 << 1;
        QTest::newRow("100") << 100.0 << 1;
    }
    void countedWithAShare()
    {
        QFETCH(double, share);
        CTaxData_T5013 f;
        f.entry(0).businesstype = CTaxData_T5013::Rental;
        f.entry(0).share = share;
        f.entry(0).grossincome = 500.0;
        f.Calculate01();
        QCOMPARE(f.m_rentalGross, 500.0);
        QTEST(f.HaveRentalIncome(), "count");
    }

    // Working income of line 5532: net incomes 500 rental, 700 fishing, -200
    // business, 0.004 business: 700 (rental income is not working income).
    void workingIncomeLeavesRentalOut()
    {
        CTaxData_T5013 f;
        const std::pair<int, double> rows[] = {{CTaxData_T5013::Rental, 500.0}, {CTaxData_T5013::Fishing, 700.0},
                                               {CTaxData_T5013::Business, -200.0}, {CTaxData_T5013::Business, 0.004}};
        for (int i = 0; i < 4; ++i) {
            f.entry(i).businesstype = rows[i].first;
            f.entry(i).netincome = rows[i].second;
        }
        QCOMPARE(f.GetTotalNonLossNetIncome(), 700.0);
    }

    void displayNameAndImport()
    {
        CTaxData_T5013 f;
        f.entry(0).name = "Maple";
        CString name("x");
        f.GetDisplayName(name);
        QVERIFY(name.isEmpty());
        QVERIFY(f.ShouldBeImported(0, PROV_BC));
    }
};

QTEST_MAIN(TestT5013)
#include "tst_t5013.moc"
