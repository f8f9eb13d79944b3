#include "T2042Scenario.h"
#include <QtTest>
#include <functional>

namespace {
using Change = std::function<void(TaxData_T2042New&)>;

QStringList messagesOf(TaxData_T2042New& f, unsigned char flags = 0)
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

void partner(TaxData_T2042New& f, int row, const char* first, const char* last, double percent)
{
    f.m_coOwners[row - 1].firstName = first;
    f.m_coOwners[row - 1].lastName = last;
    f.m_coOwners[row - 1].percent = percent;
}

void period(TaxData_T2042New& f, const QDate& begin, const QDate& end)
{
    f.fld_beginperiod = begin;
    f.fld_endperiod = end;
}

const QString kName = QStringLiteral("Please enter the farm name.");
const QString kNameLong = QStringLiteral("Farm name is too long, make it shorter than 24 letters including spaces.");
const QString kAddress = QStringLiteral("Please enter the address, city, province and postcode of the farm business.");
const QString kPostcode = QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle.");
const QString kStreet = QStringLiteral("Farm street/city/province address can not be more than 50 characters.");
const QString kPeriod = QStringLiteral("Invalid business period dates were entered in form T2042.");
const QString kMethod = QStringLiteral("Please choose the accounting method on page 1.");
const QString kCash = QStringLiteral("Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed.");
const QString kReview = QStringLiteral("Please review the supporting fields for net farm income. Check the checkbox of "
                                       "reviewing supporting fields on page 1 of form T2042.");
const QString kOwnZero = QStringLiteral("Farming ownership percentage on page 1 must be greater than zero.");
const QString kCharacters = QStringLiteral("Farm name/address, business number and partnership ID have invalid characters.");
const QString kPartnerCharacters = QStringLiteral("Partner's name have invalid characters.");
const QString kTotal = QStringLiteral("The total of partners' ownership percentage is more than 100%.");
const QString kZero = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
const QString kNegativeIncome = QStringLiteral("The income lines of Part 3 add up to less than zero. Gross income "
                                               "(line 9659) cannot be negative: please correct the negative amounts.");
} // namespace

Q_DECLARE_METATYPE(Change)

// The checks of a farming statement before filing: one message per failed
// check, in the order of the checks.
class TestT2042Validate : public QObject
{
    Q_OBJECT

private slots:
    void newStatement();
    void messages_data();
    void messages();
    void sameForAnyFlags();
};

void TestT2042Validate::newStatement()
{
    TaxData_T2042New f;
    QCOMPARE(messagesOf(f), (QStringList{kName, kAddress, kPostcode, "The industry code  is empty or invalid.",
                                         kMethod, kReview}));
}

void TestT2042Validate::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("complete") << Change([](TaxData_T2042New&) {}) << QStringList();
    QTest::newRow("24 letters pass") << Change([](TaxData_T2042New& f) { f.fld_farmname = QString(24, 'a'); })
                                     << QStringList();
    QTest::newRow("25 letters") << Change([](TaxData_T2042New& f) { f.fld_farmname = QString(25, 'a'); })
                                << QStringList{kNameLong};
    QTest::newRow("25 blanks") << Change([](TaxData_T2042New& f) { f.fld_farmname = QString(25, ' '); })
                               << QStringList{kName, kNameLong};
    QTest::newRow("business number") << Change([](TaxData_T2042New& f) { f.fld_GSTNumber = "12345"; })
                                     << QStringList{"Business number has the format of 123456789RT0001."};
    QTest::newRow("no town") << Change([](TaxData_T2042New& f) { f.fld_town = " "; }) << QStringList{kAddress};
    QTest::newRow("no postal code") << Change([](TaxData_T2042New& f) { f.fld_postcode = ""; })
                                    << QStringList{kPostcode};
    // Address "a...a" (36) + blank + "Regina" (6) = 43; 42 letters give 49, 43 give 50.
    QTest::newRow("street text of 49") << Change([](TaxData_T2042New& f) { f.fld_farmaddr = QString(42, 'a'); })
                                       << QStringList();
    QTest::newRow("street text of 50") << Change([](TaxData_T2042New& f) { f.fld_farmaddr = QString(43, 'a'); })
                                       << QStringList{kStreet};
    // The user's text is a value in the message, never its format.
    QTest::newRow("industry code with %s") << Change([](TaxData_T2042New& f) { f.fld_industrycode = "%s%n"; })
                                           << QStringList{"The industry code %s%n is empty or invalid."};
    QTest::newRow("period of last year") << Change([](TaxData_T2042New& f) {
        period(f, QDate(2023, 1, 1), QDate(2023, 12, 31));
    }) << QStringList{kPeriod};
    // The statement reports the fiscal period ending in 2024.
    QTest::newRow("period ending in 2025") << Change([](TaxData_T2042New& f) {
        period(f, QDate(2024, 7, 1), QDate(2025, 6, 30));
    }) << QStringList{kPeriod};
    QTest::newRow("period from 2023") << Change([](TaxData_T2042New& f) {
        period(f, QDate(2023, 7, 1), QDate(2024, 6, 30));
    }) << QStringList();
    QTest::newRow("equal dates") << Change([](TaxData_T2042New& f) {
        period(f, QDate(2024, 6, 30), QDate(2024, 6, 30));
    }) << QStringList{kPeriod};
    QTest::newRow("no method, no adjustment") << Change([](TaxData_T2042New& f) { f.fld_accountmethod = -1; })
                                              << QStringList{kMethod};
    QTest::newRow("no method, an adjustment") << Change([](TaxData_T2042New& f) {
        f.fld_accountmethod = -1;
        f.fld_9941 = 0.01;
    }) << QStringList{kMethod, kCash};
    QTest::newRow("accrual, an adjustment") << Change([](TaxData_T2042New& f) {
        f.fld_accountmethod = 0;
        f.fld_9942 = 0.01;
    }) << QStringList{kCash};
    QTest::newRow("cash with adjustments") << Change([](TaxData_T2042New& f) { f.fld_9937 = 500.0; })
                                           << QStringList();
    QTest::newRow("not reviewed") << Change([](TaxData_T2042New& f) { f.fld_bReviewSupportFld = 0; })
                                  << QStringList{kReview};
    QTest::newRow("ownership 0") << Change([](TaxData_T2042New& f) { f.fld_percentowner = 0.0; })
                                 << QStringList{kOwnZero, kZero};
    QTest::newRow("bar in partnership ID") << Change([](TaxData_T2042New& f) { f.fld_partnerID = "12345678|"; })
                                           << QStringList{"Partnership ID is a 9 digit number.", kCharacters};
    QTest::newRow("tildes in two partners") << Change([](TaxData_T2042New& f) {
        f.fld_percentowner = 50.0;
        partner(f, 1, "Odo~", "Quill", 25.0);
        partner(f, 2, "Ann", "Lee~", 25.0);
    }) << QStringList{kPartnerCharacters};
    QTest::newRow("60 and 40.005") << Change([](TaxData_T2042New& f) {
        f.fld_percentowner = 60.0;
        partner(f, 1, "Odo", "Quill", 40.005);
    }) << QStringList();
    QTest::newRow("60 and 40.01") << Change([](TaxData_T2042New& f) {
        f.fld_percentowner = 60.0;
        partner(f, 1, "Odo", "Quill", 40.01);
    }) << QStringList{kTotal};
    QTest::newRow("named partner without share, share without name") << Change([](TaxData_T2042New& f) {
        f.fld_percentowner = 50.0;
        partner(f, 2, "Ann", "", 0.0);
        partner(f, 3, "", "", 25.0);
    }) << QStringList{kZero, "Partner's firstname or lastname, or business name is missing at row 3."};
    QTest::newRow("negative income lines") << Change([](TaxData_T2042New& f) {
        f.fld_inc_1 = 1000.0;
        f.fld_inc_28 = -3000.0;
    }) << QStringList{kNegativeIncome};
}

void TestT2042Validate::messages()
{
    QFETCH(Change, change);
    TaxData_T2042New f;
    identifyT2042(f);
    change(f);
    f.Calculate01();
    QTEST(messagesOf(f), "expected");
}

void TestT2042Validate::sameForAnyFlags()
{
    TaxData_T2042New f;
    QCOMPARE(messagesOf(f, 0), messagesOf(f, 1));
}

QTEST_MAIN(TestT2042Validate)
#include "tst_t2042_validate.moc"
