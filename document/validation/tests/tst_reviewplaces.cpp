#include "ReviewPlaces.h"
#include "TaxTypes.h"
#include <QtTest>

// Where review messages point: the paper T1's pages by the program's tabs,
// and the entries of the lines and boxes a message names.
class TestReviewPlaces : public QObject
{
    Q_OBJECT
private slots:
    void pagesNamedByTheirTabs_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ofT1");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two pages of T1")
            << "Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1." << false
            << "Line 24400 on the Net/Taxable Income tab of T1 can NOT be greater than line 10100 on the Total "
               "Income tab of T1.";
        QTest::newRow("page of form T1") << "Please confirm you don't want to claim restricted farm loss (section 31) "
                                            "on page 2 of form T1."
                                         << false
                                         << "Please confirm you don't want to claim restricted farm loss (section 31) "
                                            "on the Total Income tab of T1.";
        QTest::newRow("last page") << "Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on last "
                                      "page of T1."
                                   << false
                                   << "Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on the "
                                      "Refund/Due tab of T1.";
        QTest::newRow("Schedule 1") << "please revise the amount for logging credit on page 2 of Schedule 1." << false
                                    << "please revise the amount for logging credit on the Credits and Net Tax tab of "
                                       "T1.";
        QTest::newRow("the T1's own page") << "Enter the province of your residence on page 1." << true
                                           << "Enter the province of your residence on the Identification tab.";
        QTest::newRow("another form's own page") << "Enter the province of your residence on page 1." << false
                                                 << "Enter the province of your residence on page 1.";
        QTest::newRow("page of another form") << "Please complete the line on page 1 of T1032." << true
                                              << "Please complete the line on page 1 of T1032.";
        QTest::newRow("page of a provincial form") << "The credit on page 1 of AB Tax at the same time." << true
                                                   << "The credit on page 1 of AB Tax at the same time.";
        QTest::newRow("a page the T1 tabs do not follow") << "See page 7 of T1." << true << "See page 7 of T1.";
        QTest::newRow("page 12") << "See page 12." << true << "See page 12.";
    }
    void pagesNamedByTheirTabs()
    {
        QFETCH(QString, message);
        QFETCH(bool, ofT1);
        QFETCH(QString, shown);
        QCOMPARE(ReviewPlaces::withTabTitles(message, ofT1), shown);
    }

    void entriesNamed_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("aboutT1");
        QTest::newRow("lines of five digits")
            << "Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1."
            << QStringList{"fld_24400", "fld_244", "fld_10100", "fld_101"} << true;
        QTest::newRow("short field names") << "Field 253 can NOT be greater than field 127 on page 2 of T1."
                                           << QStringList{"fld_253", "fld_127"} << true;
        QTest::newRow("a line not ending in 00") << "Tax beneficiary amount (Field 52080) must be more than $1."
                                                 << QStringList{"fld_52080"} << true;
        QTest::newRow("slip box and a T1 line")
            << "Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of T1."
            << QStringList{"box_15", "fld_23500", "fld_235"} << true;
        QTest::newRow("nothing named") << "Add form T183 - Information Return of Electronic Filing, to the tax return."
                                       << QStringList{} << false;
        QTest::newRow("another form") << "Please enter the spouse's S.I.N. in form T1032." << QStringList{} << false;
    }
    void entriesNamed()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, names);
        QFETCH(bool, aboutT1);
        QCOMPARE(ReviewPlaces::boxNames(message), names);
        QCOMPARE(ReviewPlaces::aboutT1(message), aboutT1);
    }

    // A message of the whole return leads to the form whose line it names first.
    void formOfTheLineNamed_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("form");
        QTest::newRow("field of a schedule")
            << "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered." << int(FORM_SCH3);
        QTest::newRow("field in a form, then another's")
            << "Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3." << int(FORM_T1212);
        QTest::newRow("two fields in a chart") << "Field 68150 in Chart A of form T936 can only be claimed if there "
                                                  "is an entry at field 17599/17600 of Schedule 3."
                                               << int(FORM_T936);
        QTest::newRow("schedule in small letters") << "Please answer, in field 38105 of schedule 6, whether you want."
                                                   << int(FORM_SCH6);
        QTest::newRow("a line of the T1") << "The supporting field 68110 is claimed for line 13000 of form T1." << 0;
        QTest::newRow("a line of Schedule 1") << "Field 42000 of Schedule 1 is wrong." << 0;
        QTest::newRow("a form named without a line") << "Please enter the spouse's S.I.N. in form T1032." << 0;
    }
    void formOfTheLineNamed()
    {
        QFETCH(QString, message);
        QFETCH(int, form);
        QCOMPARE(ReviewPlaces::formOfNamedLine(message), form);
    }
};

QTEST_MAIN(TestReviewPlaces)
#include "tst_reviewplaces.moc"
