#include "t5013/TaxData_T5013.h"
#include <QtTest>
#include <functional>

namespace {
using Entry = CTaxData_T5013::Partnership;
using Change = std::function<void(Entry&)>;

// A partnership that passes every check.
void fillValid(Entry& p)
{
    p.name = "Maple Farms LP";
    p.address = "12 Main Street";
    p.postcode = "K1A 0B1";
    p.begin = QDate(2024, 1, 1);
    p.end = QDate(2024, 12, 31);
    p.partnershipID = "123456789";
    p.industrycode = "111110";
    p.share = 50.0;
    p.GSTNumber = "123456789RT0001";
    p.accountmethod = 1;
    p.businesstype = CTaxData_T5013::Business;
}

const QString kName1 = QStringLiteral("Please enter the business name for entry #1 and make sure the name is less than 24 characters.");
const QString kId = QStringLiteral("Partnership ID is a 9 digit number.");
const QString kIdOrShelter1 = QStringLiteral("Please specify the partnership ID or Tax Shelter Number for the 1st business in form T5013.");
const QString kPeriod1 = QStringLiteral("The period for the 1st business in Form 5013 is invalid.");
const QString kMethod1 = QStringLiteral("Accounting method at entry 1 is not set.");
} // namespace
Q_DECLARE_METATYPE(Change)

// The partnership summary's checks before filing, partnership by partnership.
class TestT5013Validate : public QObject
{
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in order") << Change([](Entry&) {}) << QStringList{};
        // The reference case: a 27-character name, an 8-digit ID, a farm with no method.
        QTest::newRow("27-character name, 8-digit ID, farm without method") << Change([](Entry& p) {
            p.name = "Maple Farms Partnership Ltd";
            p.businesstype = CTaxData_T5013::Farming;
            p.accountmethod = -1;
            p.partnershipID = "12345678";
        }) << QStringList{kName1, kId, kIdOrShelter1, kMethod1};
        QTest::newRow("zero share, net loss") << Change([](Entry& p) {
            p.share = 0.0;
            p.name = "";
            p.netincome = -500.0;
        }) << QStringList{QStringLiteral("You entered income amount into entry 1, but partnership share is zero.")};
        QTest::newRow("zero share, no amounts") << Change([](Entry& p) { p.share = 0.004; p.name = ""; })
                                               << QStringList{};
        QTest::newRow("nothing but a share") << Change([](Entry& p) {
            for (CStringField* t : {&p.name, &p.address, &p.postcode, &p.partnershipID, &p.industrycode, &p.GSTNumber})
                *t = "";
            p.begin = QDate();
            p.end = QDate();
            p.businesstype = -1;
        }) << QStringList{kName1, QStringLiteral("Business type is not set at entry 1."), kId, kPeriod1,
                          QStringLiteral("The industry code of entry 1 in form T5013 is empty or invalid."),
                          kIdOrShelter1};
        QTest::newRow("24 characters with blanks around") << Change([](Entry& p) { p.name = "  ABCDEFGHIJKLMNOPQRSTUVWX  "; })
                                                         << QStringList{};
        QTest::newRow("25 characters") << Change([](Entry& p) { p.name = "ABCDEFGHIJKLMNOPQRSTUVWXY"; })
                                       << QStringList{kName1};
        QTest::newRow("tax shelter without ID") << Change([](Entry& p) {
            p.partnershipID = "";
            p.taxshelterID = "TS123456";
        }) << QStringList{kId};
        QTest::newRow("bad numbers and postal code") << Change([](Entry& p) {
            p.GSTNumber = "123456789";
            p.taxshelterID = "TS12";
            p.postcode = "K1A0B";
        }) << QStringList{QStringLiteral("Business number has the format of 123456789RT0001."),
                          QStringLiteral("Tax shelter number has the format of TS999999."),
                          QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle.")};
        QTest::newRow("period from 2023-07-01") << Change([](Entry& p) {
            p.begin = QDate(2023, 7, 1);
            p.end = QDate(2024, 6, 30);
        }) << QStringList{};
        // Income is that of the fiscal period ending in 2024.
        QTest::newRow("period ending 2025-06-30") << Change([](Entry& p) {
            p.begin = QDate(2024, 7, 1);
            p.end = QDate(2025, 6, 30);
        }) << QStringList{kPeriod1};
        QTest::newRow("period from 2022") << Change([](Entry& p) { p.begin = QDate(2022, 12, 31); })
                                          << QStringList{kPeriod1};
        QTest::newRow("start equal to end") << Change([](Entry& p) { p.begin = QDate(2024, 12, 31); })
                                            << QStringList{kPeriod1};
        QTest::newRow("more than 12 months") << Change([](Entry& p) { p.begin = QDate(2023, 11, 1); })
                                             << QStringList{kPeriod1};
        QTest::newRow("fishing without method") << Change([](Entry& p) {
            p.businesstype = CTaxData_T5013::Fishing;
            p.accountmethod = -1;
        }) << QStringList{kMethod1};
        QTest::newRow("commission without method") << Change([](Entry& p) {
            p.businesstype = CTaxData_T5013::Commission;
            p.accountmethod = -1;
        }) << QStringList{};
    }
    void messages()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        CTaxData_T5013 f;
        fillValid(f.entry(0));
        change(f.entry(0));
        std::list<CString> list{CString("earlier")};
        const int n = f.Validate(0, list);
        QStringList got;
        for (const CString& m : list)
            got << m;
        QCOMPARE(got.takeFirst(), QStringLiteral("earlier"));
        QCOMPARE(got, expected);
        QCOMPARE(n, int(expected.size()));
    }

    // Each partnership names itself; the fifth is never checked.
    void partnershipsInOrder()
    {
        CTaxData_T5013 f;
        std::list<CString> list;
        QCOMPARE(f.Validate(0, list), 0);
        for (int i : {1, 3, 4}) {
            fillValid(f.entry(i));
            f.entry(i).address = "#12 Main";
        }
        QCOMPARE(f.Validate(0, list), 2);
        QCOMPARE(QString(list.front()), QStringLiteral("Please enter the city, province and postcode for the 2nd business."));
        QCOMPARE(QString(list.back()), QStringLiteral("Please enter the city, province and postcode for the 4th business."));
    }
};

QTEST_MAIN(TestT5013Validate)
#include "tst_t5013_validate.moc"
