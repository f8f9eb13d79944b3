#include "ReviewFixture.h"
#include "ValidationRecord.h"
#include <QtTest>

class TestCoupleReview : public QObject
{
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");
        const QString t1032 =
            "Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns.";

        QTest::newRow("clean couple") << Setup([](ReturnFixture&) {}) << QStringList{};
        QTest::newRow("partner widowed without the change")
            << Setup([](ReturnFixture& f) { f.t1(true).fld_nMaritalStatus = MARITAL_WIDOWED; })
            << QStringList{"If you are widowed in the tax year, please check the box under marital status to "
                           "indicate marital status changed in the tax year, so spouse related amount can be filed."};
        QTest::newRow("UCCB on the higher income")
            << Setup([](ReturnFixture& f) {
                   f.setT1("fld_UUCB", 100.0);
                   f.setT1("fld_236", 50000.0);
                   f.setT1("fld_236", 30000.0, true);
               })
            << QStringList{"UCCB must be claimed by your spouse because your spouse has lower net income."};
        QTest::newRow("spouse's UCCB on the higher income")
            << Setup([](ReturnFixture& f) {
                   f.setT1("fld_SpouseUUCB", 100.0);
                   f.setT1("fld_236", 30000.0);
                   f.setT1("fld_236", 50000.0, true);
               })
            << QStringList{"UCCB must be claimed by you because you have lower net income."};
        QTest::newRow("both claim the spouse amount and line 30500")
            << Setup([](ReturnFixture& f) {
                   for (bool side : {false, true}) {
                       f.setT1("fld_303", 15000.0, side);
                       f.setT1("fld_30500", 2616.0, side);
                   }
               })
            << QStringList{"Both spouses claimed spouse amount in schedule 5, only one should claim it.",
                           "You and your spouse can NOT claim the amount at field 30500 at the same time."};
        // 19066 per child over both returns; the excess must reach the margin.
        for (double partner : {9066.0, 9066.005, 9066.01}) {
            QTest::addRow("adoption 10000 + %.3f", partner)
                << Setup([partner](ReturnFixture& f) {
                       f.setT1("fld_ws58330.fld_child2", 10000.0);
                       f.setT1("fld_ws58330.fld_child2", partner, true);
                   })
                << (partner > 9066.009 ? QStringList{"The total of field 31300 (adoption) for child 2 in both returns "
                                                     "is more than $19066.00."}
                                       : QStringList{});
        }
        QTest::newRow("home buyers over both returns")
            << Setup([](ReturnFixture& f) {
                   f.setT1("fld_31270", 5000.0);
                   f.setT1("fld_31270", 5000.01, true);
               })
            << QStringList{"The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000."};
        QTest::newRow("Schedule 2 transfer without the spouse's Schedule 11")
            << Setup([](ReturnFixture& f) { f.addNamed(3, {{"fld_360", 500.0}}); })
            << QStringList{"To claim an amount in field 36000 of Schedule 2, there has to be an even larger amount in "
                           "field 32700 of spouse Schedule 11."};
        QTest::newRow("Schedule 2 transfer covered by Schedule 11")
            << Setup([](ReturnFixture& f) {
                   f.addNamed(3, {{"fld_360", 500.0}});
                   // The typed transfer and the part of it Schedule 11 lets count.
                   f.addNamed(11, {{"fld_transferamt", 500.0}, {"fld_transferamt_used", 500.0}}, true);
               })
            << QStringList{};
        QTest::newRow("both claim the basic CWB")
            << Setup([](ReturnFixture& f) {
                   f.addNamed(119, {{"fld_38102", 0}});
                   f.addNamed(119, {{"fld_38102", 0}}, true);
               })
            << QStringList{"Only one person between Married or Common-law couple can claim basic CWB benefit in "
                           "schedule 6."};
        QTest::newRow("one Schedule 6 only") << Setup([](ReturnFixture& f) { f.addNamed(119); }) << QStringList{};
        QTest::newRow("both say they have the higher income on T778")
            << Setup([](ReturnFixture& f) {
                   f.addNamed(13, {{"fld_bIsHigherIncome", 1}});
                   f.addNamed(13, {{"fld_bIsHigherIncome", 1}}, true);
               })
            << QStringList{"One tax return should claim it has higher net income in form T778 for child care "
                           "expenses."};
        QTest::newRow("T1032 on one side") << Setup([](ReturnFixture& f) { f.addNamed(118); }) << QStringList{t1032};
        QTest::newRow("T1032 on both sides") << Setup([](ReturnFixture& f) {
            f.addNamed(118);
            f.addNamed(118, {}, true);
        }) << QStringList{};
    }
    void rules()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        ReturnFixture f;
        f.marry();
        setup(f);
        std::list<CString> messages;
        const int count = f.family.ValidateWithCoupled(0, messages, false);
        QStringList got(messages.begin(), messages.end());
        QCOMPARE(got, expected);
        QCOMPARE(count, expected.size());
    }

    void singleReturnHasNoCoupleChecks()
    {
        ReturnFixture f;
        f.t1().fld_nMaritalStatus = MARITAL_WIDOWED;
        std::list<CString> messages;
        QCOMPARE(f.family.ValidateWithCoupled(0, messages, false), 0);
        QVERIFY(messages.empty());
    }
};

QTEST_MAIN(TestCoupleReview)
#include "tst_couplereview.moc"
