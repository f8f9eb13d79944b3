#include "t2125/TaxData_T2125_New.h"
#include <QtTest>
#include <functional>

namespace {
using Change = std::function<void(TaxData_T2125_New&)>;

// A statement that passes every check.
void fillValid(TaxData_T2125_New& f)
{
    f.fld_IsBusiOrProf = 0;
    f.fld_businessname = "Pine Carpentry";
    f.fld_GSTNumber = "123456789RT0001";
    f.fld_businessaddr = "12 Main St";
    f.fld_town = "Ottawa";
    f.fld_postcode = "K1A 0B1";
    f.fld_industrycode = "541514";
}

QStringList messagesAfter(const Change& change)
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    fillValid(f);
    change(f);
    std::list<CString> messages;
    const int n = f.Validate(0, messages);
    QStringList out;
    for (const CString& m : messages)
        out << m;
    if (n != out.size())
        out << QStringLiteral("count %1").arg(n);
    return out;
}

const QString kPeriod = QStringLiteral("Invalid business period dates were entered in form T2125 or Commission.");
const QString kZero = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
} // namespace

Q_DECLARE_METATYPE(Change)

// The checks of a statement before filing, one message per failed check.
class TestT2125Validate : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
};

void TestT2125Validate::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("valid") << Change([](TaxData_T2125_New&) {}) << QStringList();
    QTest::newRow("kind not chosen") << Change([](TaxData_T2125_New& f) { f.fld_IsBusiOrProf = -1; })
                                     << QStringList{"Please choose if it's for business or professional income."};
    QTest::newRow("name of 24 passes") << Change([](TaxData_T2125_New& f) { f.fld_businessname = QString(24, 'a'); })
                                       << QStringList();
    QTest::newRow("name of 25") << Change([](TaxData_T2125_New& f) { f.fld_businessname = QString(25, 'a'); })
                                << QStringList{"Please shorten the business name to no more than 24 letters."};
    QTest::newRow("no name") << Change([](TaxData_T2125_New& f) { f.fld_businessname = ""; })
                             << QStringList{"Please enter the business name."};
    QTest::newRow("blank numbers are not tested")
        << Change([](TaxData_T2125_New& f) {
               f.fld_GSTNumber = "   ";
               f.fld_taxshelter_num = " ";
               f.fld_partnerID = "  ";
           })
        << QStringList();
    QTest::newRow("bad numbers") << Change([](TaxData_T2125_New& f) {
        f.fld_GSTNumber = "12345";
        f.fld_taxshelter_num = "TS12";
        f.fld_partnerID = "12345678A";
    }) << QStringList{"Business number has the format of 123456789RT0001.",
                      "Tax shelter number has the format of TS999999.", "Partnership ID is a 9 digit number."};
    QTest::newRow("blank postal code") << Change([](TaxData_T2125_New& f) { f.fld_postcode = "   "; })
                                       << QStringList{"Postal code should be in format of ANA NAN, leaving a space in the middle."};
    QTest::newRow("empty industry code") << Change([](TaxData_T2125_New& f) { f.fld_industrycode = ""; })
                                         << QStringList{"The industry code  is empty or invalid."};
    QTest::newRow("start in 2022") << Change([](TaxData_T2125_New& f) { f.fld_beginperiod = QDate(2022, 12, 31); })
                                   << QStringList{kPeriod};
    // A 2024 statement's fiscal period ends in 2024.
    QTest::newRow("end in 2025") << Change([](TaxData_T2125_New& f) {
        f.fld_beginperiod = QDate(2024, 3, 1);
        f.fld_endperiod = QDate(2025, 2, 28);
    }) << QStringList{kPeriod};
    QTest::newRow("start equals end") << Change([](TaxData_T2125_New& f) { f.fld_beginperiod = QDate(2024, 12, 31); })
                                      << QStringList{kPeriod};
    QTest::newRow("period from 2023 within 12 months")
        << Change([](TaxData_T2125_New& f) {
               f.fld_beginperiod = QDate(2023, 7, 1);
               f.fld_endperiod = QDate(2024, 6, 30);
           })
        << QStringList();
    QTest::newRow("owner at zero") << Change([](TaxData_T2125_New& f) { f.fld_percentowner = 0.0; })
                                   << QStringList{"Business ownership percentage on page 1 must be greater than zero.", kZero};
    QTest::newRow("invalid characters") << Change([](TaxData_T2125_New& f) {
        f.fld_businessname = "Pine;Oak";
        f.m_coOwners[2].lastName = "Le?";
        f.m_coOwners[2].percent = 0.0;
    }) << QStringList{"Business name/address, business number, partnership ID and tax shelter ID have invalid characters.",
                      "Partner's name have invalid characters.", kZero};
    QTest::newRow("two websites, two addresses") << Change([](TaxData_T2125_New& f) {
        f.fld_websites = 2.9;
        f.fld_http_1 = "a.test";
        f.fld_http_4 = "b.test";
    }) << QStringList();
    QTest::newRow("no count, one address") << Change([](TaxData_T2125_New& f) { f.fld_http_2 = "a.test"; })
                                           << QStringList{"Income-related website count is entered incorrectly."};
    // The T1139's number is checked only with the form included: 046 454 286 is
    // a valid number, 046 454 287 fails its check digit.
    QTest::newRow("T1139 number valid") << Change([](TaxData_T2125_New& f) {
        f.fld_bT1139 = 1;
        f.fld_t1139_sin = "046454286";
    }) << QStringList();
    QTest::newRow("T1139 number invalid") << Change([](TaxData_T2125_New& f) {
        f.fld_bT1139 = 1;
        f.fld_t1139_sin = "046454287";
    }) << QStringList{"The social insurance number on form T1139 is not valid."};
    QTest::newRow("T1139 not included") << Change([](TaxData_T2125_New& f) { f.fld_t1139_sin = "046454287"; })
                                        << QStringList();
    // Immediate expensing: a class the measure leaves out, and a total above
    // the limit shared by agreement (10 % of 1,500,000 = 150,000).
    QTest::newRow("expensing on class 1") << Change([](TaxData_T2125_New& f) {
        f.m_areaA[2].classNumber = 1.0;
        f.m_areaA[2].immediateExpensing = 5000.0;
    }) << QStringList{"Immediate expensing (column 9) cannot be claimed for class 1 on row 3 of Area A."};
    QTest::newRow("expensing above the shared limit") << Change([](TaxData_T2125_New& f) {
        f.fld_elect_105 = 0;
        f.m_epops[0].percent = 10.0;
        f.m_areaA[0].classNumber = 8.0;
        f.m_areaA[0].immediateExpensing = 150000.01;
    }) << QStringList{"The immediate expensing claimed in column 9 (150000.01) is above the limit of 150000.00."};
    QTest::newRow("expensing at the limit") << Change([](TaxData_T2125_New& f) {
        f.m_areaA[0].classNumber = 8.0;
        f.m_areaA[0].immediateExpensing = 1500000.0;
    }) << QStringList();
    QTest::newRow("count of 7 passes") << Change([](TaxData_T2125_New& f) { f.fld_websites = 7.0; }) << QStringList();
    QTest::newRow("negative 8000") << Change([](TaxData_T2125_New& f) { f.fld_8000 = -1.0; })
                                   << QStringList{"Field 8000 on page 1 cannot be negative."};
    QTest::newRow("shares above 100") << Change([](TaxData_T2125_New& f) {
        f.fld_percentowner = 60.0;
        f.m_coOwners[0].lastName = "Lee";
        f.m_coOwners[0].percent = 30.0;
        f.m_coOwners[1].lastName = "Roy";
        f.m_coOwners[1].percent = 10.01;
    }) << QStringList{"The total of partners' ownership percentage is more than 100%."};
    QTest::newRow("shares of 100.008 pass") << Change([](TaxData_T2125_New& f) {
        f.fld_percentowner = 60.0;
        f.m_coOwners[0].lastName = "Lee";
        f.m_coOwners[0].percent = 40.008;
    }) << QStringList();
    QTest::newRow("partner without last name") << Change([](TaxData_T2125_New& f) {
        f.fld_percentowner = 80.0;
        f.m_coOwners[1].firstName = "Ann";
        f.m_coOwners[1].percent = 10.0;
        f.m_coOwners[3].percent = 10.0;
    }) << QStringList{"Partner's firstname or lastname, or business name is missing at row 2.",
                      "Partner's firstname or lastname, or business name is missing at row 4."};
    QTest::newRow("named partner at 0 %") << Change([](TaxData_T2125_New& f) { f.m_coOwners[0].firstName = "Ann"; })
                                          << QStringList{kZero};
    QTest::newRow("negative partner share") << Change([](TaxData_T2125_New& f) {
        f.m_coOwners[0].lastName = "Lee";
        f.m_coOwners[0].percent = -5.0;
    }) << QStringList();
    QTest::newRow("long partner names") << Change([](TaxData_T2125_New& f) {
        f.fld_percentowner = 50.0;
        f.m_coOwners[0].firstName = QString(30, 'a');
        f.m_coOwners[0].lastName = QString(30, 'b');
        f.m_coOwners[0].percent = 25.0;
        f.m_coOwners[1].firstName = QString(31, 'a');
        f.m_coOwners[1].lastName = "Lee";
        f.m_coOwners[1].percent = 25.0;
    }) << QStringList{"Make sure co-owner 2 first/last name length is less than 30 characters"};
}

void TestT2125Validate::messages()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    QCOMPARE(messagesAfter(change), expected);
}

QTEST_GUILESS_MAIN(TestT2125Validate)
#include "tst_t2125_validate.moc"
