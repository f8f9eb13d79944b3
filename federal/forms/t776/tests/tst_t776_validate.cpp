#include "T776Scenario.h"
#include <QtTest>
#include <functional>

namespace {
using Change = std::function<void(TaxData_T776New&)>;

QStringList messagesAfter(const Change& change)
{
    TaxData_T776New f;
    identifyT776(f);
    f.fld_industrycode = "531111";
    change(f);
    std::list<CString> messages{QStringLiteral("kept")};
    const int n = f.Validate(0, messages);
    QStringList out;
    for (const CString& m : messages)
        out << m;
    out.removeFirst();
    if (n != out.size())
        out << QStringLiteral("count %1").arg(n);
    return out;
}

void coOwner(TaxData_T776New& f, int row, const char* first, const char* last, double percent)
{
    f.m_coOwners[row - 1].firstName = first;
    f.m_coOwners[row - 1].lastName = last;
    f.m_coOwners[row - 1].percent = percent;
}

void period(TaxData_T776New& f, const QDate& begin, const QDate& end)
{
    f.fld_begindate = begin;
    f.fld_enddate = end;
}

const QString kAddress = QStringLiteral("Please enter the address, city, province and postcode of the rental business.");
const QString kPostcode = QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle.");
const QString kPeriod = QStringLiteral("Invalid business period dates were entered in form T776.");
const QString kOwnZero = QStringLiteral("Rental ownership percentage on page 1 must be greater than zero.");
const QString kZero = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
const QString kCharacters = QStringLiteral(
    "Business name/address, business number, partnership ID and tax shelter ID have invalid characters.");
} // namespace

Q_DECLARE_METATYPE(Change)

// The checks of a rental statement before filing, one message per failed
// check, in the order of the checks.
class TestT776Validate : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void calculatedStatementPasses();
};

void TestT776Validate::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("complete") << Change([](TaxData_T776New&) {}) << QStringList();
    QTest::newRow("business number") << Change([](TaxData_T776New& f) { f.fld_GSTNumber = "12345RT"; })
                                     << QStringList{"Business number has the format of 123456789RT0001."};
    QTest::newRow("business number of blanks") << Change([](TaxData_T776New& f) { f.fld_GSTNumber = "   "; })
                                               << QStringList();
    QTest::newRow("tax shelter number") << Change([](TaxData_T776New& f) { f.fld_taxshelter_ID = "TS12"; })
                                        << QStringList{"Tax shelter number has the format of TS999999."};
    QTest::newRow("partnership number") << Change([](TaxData_T776New& f) { f.fld_partnership_ID = "12345678"; })
                                        << QStringList{"Partnership ID is a 9 digit number."};
    QTest::newRow("partnership number of 9 digits")
        << Change([](TaxData_T776New& f) { f.fld_partnership_ID = " 123456789 "; }) << QStringList();
    QTest::newRow("no city") << Change([](TaxData_T776New& f) { f.fld_cityprov = " "; }) << QStringList{kAddress};
    QTest::newRow("no postal code") << Change([](TaxData_T776New& f) { f.fld_postcode = ""; })
                                    << QStringList{kAddress, kPostcode};
    QTest::newRow("postal code without its blank") << Change([](TaxData_T776New& f) { f.fld_postcode = "K7L3N6"; })
                                                   << QStringList{kPostcode};
    QTest::newRow("industry code of five digits") << Change([](TaxData_T776New& f) { f.fld_industrycode = "53111"; })
                                                  << QStringList{"The industry code 53111 is empty or invalid."};
    QTest::newRow("no industry code") << Change([](TaxData_T776New& f) { f.fld_industrycode = ""; })
                                      << QStringList{"The industry code  is empty or invalid."};
    QTest::newRow("half a year") << Change([](TaxData_T776New& f) { period(f, {2024, 7, 1}, {2024, 12, 31}); })
                                 << QStringList();
    QTest::newRow("period ending in 2024 from 2023")
        << Change([](TaxData_T776New& f) { period(f, {2023, 7, 1}, {2024, 6, 30}); }) << QStringList();
    QTest::newRow("one day") << Change([](TaxData_T776New& f) { period(f, {2024, 12, 31}, {2024, 12, 31}); })
                             << QStringList{kPeriod};
    QTest::newRow("ending before it starts")
        << Change([](TaxData_T776New& f) { period(f, {2024, 6, 1}, {2024, 5, 31}); }) << QStringList{kPeriod};
    QTest::newRow("ending in 2025") << Change([](TaxData_T776New& f) { period(f, {2024, 7, 1}, {2025, 6, 30}); })
                                    << QStringList{kPeriod};
    QTest::newRow("starting in 2022") << Change([](TaxData_T776New& f) { period(f, {2022, 12, 31}, {2024, 1, 1}); })
                                      << QStringList{kPeriod};
    QTest::newRow("two years") << Change([](TaxData_T776New& f) { period(f, {2023, 1, 1}, {2024, 12, 31}); })
                               << QStringList{kPeriod};
    QTest::newRow("no dates") << Change([](TaxData_T776New& f) { period(f, {}, {}); }) << QStringList{kPeriod};
    QTest::newRow("supporting fields not reviewed")
        << Change([](TaxData_T776New& f) { f.fld_bReviewSupportFld = 0; })
        << QStringList{"Please review the supporting field for net rental income. Check the checkbox of reviewing "
                       "supporting fields on page 1 of form T776."};
    QTest::newRow("ampersand and angle brackets pass")
        << Change([](TaxData_T776New& f) { f.fld_businessname = "A & B <Co>"; }) << QStringList();
    QTest::newRow("semicolon in the name") << Change([](TaxData_T776New& f) { f.fld_businessname = "A; B"; })
                                           << QStringList{kCharacters};
    QTest::newRow("address ending in a hyphen") << Change([](TaxData_T776New& f) { f.fld_addr = "12 Elm -"; })
                                                << QStringList{kCharacters};
    QTest::newRow("co-owner's name") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 50.0;
        coOwner(f, 2, "Ann?", "Lee", 50.0);
    }) << QStringList{"Co-owner's name have invalid characters."};
    QTest::newRow("own share of 0") << Change([](TaxData_T776New& f) { f.fld_ownership_percent = 0.0; })
                                    << QStringList{kOwnZero, kZero};
    QTest::newRow("shares of 100.01") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 60.0;
        coOwner(f, 1, "Ann", "Lee", 40.01);
    }) << QStringList{"The total of partners' ownership percentage is more than 100%."};
    QTest::newRow("shares of 100.005") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 60.0;
        coOwner(f, 1, "Ann", "Lee", 40.005);
    }) << QStringList();
    QTest::newRow("named co-owner without a share") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 50.0;
        coOwner(f, 2, "Ann", "Lee", 0.0);
    }) << QStringList{kZero};
    QTest::newRow("co-owner without a last name") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 75.0;
        coOwner(f, 1, "Ann", "", 25.0);
    }) << QStringList{"Partner's firstname or lastname, or business name is missing at row 1."};
    QTest::newRow("first name of 31") << Change([](TaxData_T776New& f) {
        f.fld_ownership_percent = 50.0;
        f.m_coOwners[2].firstName = QString(31, 'a');
        f.m_coOwners[2].lastName = QString(30, 'b');
        f.m_coOwners[2].percent = 10.0;
    }) << QStringList{"Make sure co-owner 3 first/last name length is less than 30 characters"};
    // Checks in order: the numbers, the owner's share, the rows.
    QTest::newRow("several at once") << Change([](TaxData_T776New& f) {
        f.fld_GSTNumber = "1";
        f.fld_ownership_percent = 0.0;
        coOwner(f, 2, "Ann", " ", 25.0);
        coOwner(f, 4, "Bo", "Lee", 0.0);
    }) << QStringList{"Business number has the format of 123456789RT0001.", kOwnZero, kZero, kZero,
                      "Partner's firstname or lastname, or business name is missing at row 2."};
    QTest::newRow("immediate expensing above the limit") << Change([](TaxData_T776New& f) {
        f.m_areaA[0].classNumber = 8.0;
        f.m_areaA[0].immediateExpensing = 2000.0;
        f.fld_epop_limit = 1000.0;
    }) << QStringList{"The immediate expensing claimed in column 9 (2000.00) is above the limit of 1000.00."};
    QTest::newRow("immediate expensing on a building") << Change([](TaxData_T776New& f) {
        f.m_areaA[3].classNumber = 1.0;
        f.m_areaA[3].immediateExpensing = 500.0;
        f.fld_epop_limit = 1500000.0;
    }) << QStringList{"Immediate expensing (column 9) cannot be claimed for class 1 on row 4 of Area A."};
}

void TestT776Validate::messages()
{
    QFETCH(Change, change);
    QTEST(messagesAfter(change), "expected");
}

// A calculated statement of a sole proprietor with its identification
// complete: no message, whatever the flags.
void TestT776Validate::calculatedStatementPasses()
{
    TaxData_T776New f;
    fillT776Scenario(f);
    identifyT776(f);
    f.fld_ownership_percent = 0.0;
    f.Calculate01();
    for (unsigned char flags : {0, 1, 255}) {
        std::list<CString> messages;
        QCOMPARE(f.Validate(flags, messages), 0);
        QVERIFY(messages.empty());
    }
}

QTEST_MAIN(TestT776Validate)
#include "tst_t776_validate.moc"
