#include "T2121Scenario.h"
#include <QtTest>
#include <functional>

namespace {
using Change = std::function<void(TaxData_T2121New&)>;

QStringList messagesOf(TaxData_T2121New& f, unsigned char flags = 0)
{
    std::list<CString> messages{QStringLiteral("kept")};
    const int n = f.Validate(flags, messages);
    QStringList out;
    for (const CString& m : messages)
        out << m;
    out.removeFirst();
    if (n != out.size())
        out << QStringLiteral("count %1").arg(n);
    return out;
}

QStringList messagesAfter(const Change& change)
{
    TaxData_T2121New f;
    identifyT2121(f);
    change(f);
    return messagesOf(f);
}

void partner(TaxData_T2121New& f, int row, const char* first, const char* last, double percent)
{
    f.m_coOwners[row - 1].firstName = first;
    f.m_coOwners[row - 1].lastName = last;
    f.m_coOwners[row - 1].percent = percent;
}

void period(TaxData_T2121New& f, const QDate& begin, const QDate& end)
{
    f.fld_beginperiod = begin;
    f.fld_endperiod = end;
}

const QString kBoat = QStringLiteral("Please enter the boat name.");
const QString kMethod = QStringLiteral("Please choose the accounting method on page 1.");
const QString kReview = QStringLiteral("Please review the supporting fields for net fishing income. Check the checkbox "
                                       "of reviewing supporting fields on page 1 of form T2121.");
const QString kPeriod = QStringLiteral("Invalid business period dates were entered in form T2121.");
const QString kOwnZero = QStringLiteral("Fishing ownership percentage on page 1 must be greater than zero.");
const QString kZero = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
const QString kCharacters = QStringLiteral("Boat name, business number and partnership ID have invalid characters.");
const QString kTotal = QStringLiteral("The total of partners' ownership percentage is more than 100%.");
} // namespace

Q_DECLARE_METATYPE(Change)

// The checks of a fishing statement before filing: one message per failed
// check, in the order of the checks.
class TestT2121Validate : public QObject
{
    Q_OBJECT

private slots:
    void newStatement();
    void messages_data();
    void messages();
    void calculatedStatementPasses();
};

void TestT2121Validate::newStatement()
{
    TaxData_T2121New f;
    QCOMPARE(messagesOf(f), (QStringList{kBoat, kMethod, "The industry code  is empty or invalid.", kReview}));
}

void TestT2121Validate::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("complete") << Change([](TaxData_T2121New&) {}) << QStringList();
    QTest::newRow("boat name of blanks") << Change([](TaxData_T2121New& f) { f.fld_boatname = "  "; })
                                         << QStringList{kBoat};
    QTest::newRow("business number") << Change([](TaxData_T2121New& f) { f.fld_GSTNumber = "12345RT"; })
                                     << QStringList{"Business number has the format of 123456789RT0001."};
    QTest::newRow("no business number") << Change([](TaxData_T2121New& f) { f.fld_GSTNumber = " "; })
                                        << QStringList();
    QTest::newRow("tax shelter number") << Change([](TaxData_T2121New& f) { f.fld_taxshelterID = "TS12"; })
                                        << QStringList{"Tax shelter number has the format of TS999999."};
    QTest::newRow("partnership number") << Change([](TaxData_T2121New& f) { f.fld_partnerID = "12345678"; })
                                        << QStringList{"Partnership ID is a 9 digit number."};
    QTest::newRow("industry code with a leading blank")
        << Change([](TaxData_T2121New& f) { f.fld_industrycode = " 11411"; })
        << QStringList{"The industry code  11411 is empty or invalid."};
    QTest::newRow("industry code holding a format")
        << Change([](TaxData_T2121New& f) { f.fld_industrycode = "%s%n"; })
        << QStringList{"The industry code %s%n is empty or invalid."};
    QTest::newRow("half a year") << Change([](TaxData_T2121New& f) { period(f, {2024, 7, 1}, {2024, 12, 31}); })
                                 << QStringList();
    QTest::newRow("from 2023 to mid-2024")
        << Change([](TaxData_T2121New& f) { period(f, {2023, 7, 1}, {2024, 6, 30}); }) << QStringList();
    QTest::newRow("one day") << Change([](TaxData_T2121New& f) { period(f, {2024, 12, 31}, {2024, 12, 31}); })
                             << QStringList{kPeriod};
    QTest::newRow("ending in 2025") << Change([](TaxData_T2121New& f) { period(f, {2024, 4, 1}, {2025, 3, 31}); })
                                    << QStringList{kPeriod};
    QTest::newRow("starting in 2022") << Change([](TaxData_T2121New& f) { period(f, {2022, 12, 31}, {2024, 1, 1}); })
                                      << QStringList{kPeriod};
    QTest::newRow("thirteen months") << Change([](TaxData_T2121New& f) { period(f, {2023, 11, 1}, {2024, 11, 30}); })
                                     << QStringList{kPeriod};
    QTest::newRow("own share of 0") << Change([](TaxData_T2121New& f) { f.fld_percentowner = 0.0; })
                                    << QStringList{kOwnZero, kZero};
    QTest::newRow("bang in the tax shelter number")
        << Change([](TaxData_T2121New& f) { f.fld_taxshelterID = "TS12345!"; })
        << QStringList{"Tax shelter number has the format of TS999999.", kCharacters};
    QTest::newRow("star in the business number") << Change([](TaxData_T2121New& f) {
        f.fld_GSTNumber = "123456789RT000*";
    }) << QStringList{"Business number has the format of 123456789RT0001."};
    QTest::newRow("star in the boat name") << Change([](TaxData_T2121New& f) { f.fld_boatname = "Star*"; })
                                           << QStringList{kCharacters};
    QTest::newRow("ampersand and angle brackets pass")
        << Change([](TaxData_T2121New& f) { f.fld_boatname = "Sea & Sky <1>"; }) << QStringList();
    QTest::newRow("partner's name") << Change([](TaxData_T2121New& f) {
        f.fld_percentowner = 50.0;
        partner(f, 3, "Ann", "Lee!", 50.0);
    }) << QStringList{"Partner's name have invalid characters."};
    QTest::newRow("shares of 100.01") << Change([](TaxData_T2121New& f) {
        f.fld_percentowner = 60.0;
        partner(f, 1, "Ann", "Lee", 40.01);
    }) << QStringList{kTotal};
    QTest::newRow("share typed as 150") << Change([](TaxData_T2121New& f) { f.fld_percentowner = 150.0; })
                                        << QStringList{kTotal};
    QTest::newRow("100 with partners of 0.005") << Change([](TaxData_T2121New& f) {
        partner(f, 2, "", "", 0.003);
        partner(f, 4, "", "", 0.002);
    }) << QStringList();
    QTest::newRow("named partner without a share") << Change([](TaxData_T2121New& f) {
        f.fld_percentowner = 50.0;
        partner(f, 1, "Ann", "", 0.0);
    }) << QStringList{kZero};
    QTest::newRow("partner without a last name") << Change([](TaxData_T2121New& f) {
        f.fld_percentowner = 90.0;
        partner(f, 1, "Ann", "", 10.0);
    }) << QStringList{"Partner's firstname or lastname, or business name is missing at row 1."};
    QTest::newRow("long partner names pass") << Change([](TaxData_T2121New& f) {
        f.fld_percentowner = 50.0;
        partner(f, 2, "Annabelle-Marguerite Josephine", "Lee-Fitzgerald-Montgomery-Smith", 50.0);
    }) << QStringList();
    QTest::newRow("several at once") << Change([](TaxData_T2121New& f) {
        f.fld_boatname = "";
        f.fld_accountmethod = -1;
        f.fld_percentowner = 0.0;
        partner(f, 2, "Ann", " ", 25.0);
        partner(f, 4, "Bo", "Lee", 0.0);
    }) << QStringList{kBoat, kMethod, kOwnZero, kZero, kZero,
                      "Partner's firstname or lastname, or business name is missing at row 2."};
    // "Yes" to the agreement: 1,500,000 x 40 % = 600,000.
    QTest::newRow("immediate expensing above the shared limit") << Change([](TaxData_T2121New& f) {
        f.fld_elect_105 = 0;
        f.m_epops[0].percent = 40.0;
        f.m_areaA[0].classNumber = 8.0;
        f.m_areaA[0].immediateExpensing = 600010.0;
    }) << QStringList{"The immediate expensing claimed in column 9 (600010.00) is above the limit of 600000.00."};
    QTest::newRow("immediate expensing within the limit") << Change([](TaxData_T2121New& f) {
        f.m_areaA[0].classNumber = 8.0;
        f.m_areaA[0].immediateExpensing = 1500000.0;
    }) << QStringList();
}

void TestT2121Validate::messages()
{
    QFETCH(Change, change);
    QTEST(messagesAfter(change), "expected");
}

// The calculated statement of the worked scenario passes, whatever the flags;
// validation changes no field.
void TestT2121Validate::calculatedStatementPasses()
{
    TaxData_T2121New f;
    fillT2121Scenario(f);
    identifyT2121(f);
    f.Calculate01();
    for (unsigned char flags : {0, 1, 255}) {
        QCOMPARE(messagesOf(f, flags), QStringList());
        QCOMPARE(f.fld_9946.value(), 23500.0);
    }
}

QTEST_MAIN(TestT2121Validate)
#include "tst_t2121_validate.moc"
