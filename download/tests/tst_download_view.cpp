#include "DownloadFixtures.h"
#include "ReplyXml.h"
#include "SinText.h"
#include "SqliteDBManager.h"
#include "TddDataView.h"
#include "TddReplyParser.h"
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

const QString kSin = QStringLiteral("123456789");
const QString kTime = QStringLiteral("2025-03-01T10:00:00.000Z");

// The person of one delivery item, read as the reply parser reads it.
std::unique_ptr<TDDTaxDataOnePerson> personOf(const QByteArray& item)
{
    QString error;
    const auto root = ReplyXml::parse(item, &error);
    auto person = std::make_unique<TDDTaxDataOnePerson>(2024);
    if (!root || person->parseXMLData(*root) != 0)
        return nullptr;
    return person;
}

QByteArray item(const QByteArray& inner)
{
    return "<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>abc</IndividualTaxpayerIdentifier>" + inner
           + "</EFileIndividualIncomeTaxDataItem>";
}

} // namespace

class TestDownloadView : public QObject
{
    Q_OBJECT

private slots:
    // The fixture person (a T4, a T5 and a T2202): each piece the preparer
    // reads stands on the page, in page order, and what is hidden stays out.
    void personPage()
    {
        TddReply reply;
        QVERIFY(TddReplyParser::parseTaxData(fixture("tdd_reply.xml"), {kSin}, 2024, &reply, nullptr));
        QCOMPARE(int(reply.matched.size()), 1);
        const QString page = reply.matched[0].person->toHtml(kSin, kTime);
        const QStringList inOrder{
            "<h3>SIN: xxxxx6789, update time: 2025-03-01T10:00:00.000Z</h3>",
            "<h3>Summary</h3>",
            "Instalment: 1200.00<br>",
            "Canada Training Credit Limit: 750.00<br>",
            "<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n<font>2021 2022 </font>",
            "HBP Repayable Balance: 9000.00<br>",
            "HBP Required Repayment: tax year: 2024, required amount: 1000.00<br>",
            "RRSP Update Time: 2024-02-10<br>",
            "RRSP Deduction Limit: 18500.00<br>",
            "<ul><li>- Return Mail Elected<br>\n</ul>",
            "<h3>Client Information</h3><br><h4>- Current year return filed.<br>",
            "- Receive WITB benefit: No<br>- CRA may review tax return: No<br>",
            "<b>Client may have an outstanding debt",
            "<h3>Total records: 1 - Refund Set-off Codes</h3><br>\nCode:(PFRA)  Amount:($55.00)<br><br>",
            "<h3>Re-Assessment</h3>\nRe-assessment in progress: No<br>",
            "<h3>CarryOver Amounts</h3><br>",
            "<h4>Total records: 2 - Federal Tuition Education Textbook Amounts</h4>\n<font>Tax Year: 2022<br>\n"
            "Carryforward Available Amount: 300.00<br>\n<br>\nTax Year: 2023<br>\n"
            "Carryforward Available Amount: 4200.50<br>\n<br>\n</font>",
            "<h4>Total records: 1 - Provincial Tuition Education Textbook Amounts</h4>",
            "<h3>Tax Slips, number of slips = 3</h3><br>\n",
            "<b><font color='red'>1 - T4</font></b><br>Tax Year: 2024<br>\nVersion: Original<br>\n",
            "Employer: Northern Widgets &amp; Sons<br>\nBox 10 - Province: ON<br>\nBox 28 - EI exempt: X<br>\n"
            "Box 28 - PPIP exempt: 1<br>\n",
            "Box 14 - Employment income: 52500.00<br>\n",
            "Box 22 - Income Tax Deducted: 7800.00<br>\n",
            "<b><font color='red'>2 - T5</font></b>",
            "<h4>Payer:: Maple Bank<br>\n</h4>",
            "Box 13 - Canadian Interest Amount: 412.37<br>\n",
            "<b><font color='red'>3 - T2202</font></b>",
            "<h4>School Name: Lakeshore College<br>\nBox 26 - Total eligible tuition fee: 5400.00<br>\n",
            "Session: 1<br>\nBox 19 - From (YYYY-MM): 2024-01<br>\nBox 20 - To (YYYY-MM): 2024-04<br>\n"
            "Box 22 - Number of months full-time: 4<br>\nBox 23 - Eligible tuition fee: 2700.00<br>\n",
            "Session: 2<br>\nBox 19 - From (YYYY-MM): 2024-09<br>\nBox 20 - To (YYYY-MM): 2024-12<br>\n"
            "Box 21 - Number of months part-time: 4<br>\n",
            "<h3>Tax Slips, remarked as All slips received</h3><br>\n</body>\n",
        };
        int from = 0;
        for (const QString& piece : inOrder) {
            const int at = page.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable("missing or out of order: " + piece));
            from = at + piece.size();
        }
        // Hidden: the exempt code 0, blank boxes, the unknown slip kind, the full S.I.N.
        for (const char* absent : {"CPP/QPP exempt", "Box 44", "Box 46", "T4PS", "123456789", "Payer:: Maple Bank<br>\nPayer"})
            QVERIFY2(!page.contains(QLatin1String(absent)), absent);
    }

    // The page's edge cases: each item gives pieces that must stand on the
    // page in this order, and pieces that must not stand on it.
    void pageEdgeCases_data()
    {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<QStringList>("inOrder");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("identifier only")
            << QByteArray()
            << QStringList{"<h3>Summary</h3>", "<ul></ul>",
                           "<h3>Client Information</h3><br><h4>- Receive WITB benefit: No<br>",
                           "- CRA may review tax return: No<br>", "<h3>Re-Assessment</h3>\nRe-assessment in progress: No<br>",
                           "<h3>CarryOver Amounts</h3><br>", "</body>\n"}
            << QStringList{"Total records", "Tax Slips", "RRSP History", "Refund Set-off", "Client may have"};
        QTest::newRow("set-off code, no entries")
            << QByteArray("<Client><RefundSetoffCode>Y</RefundSetoffCode></Client>")
            << QStringList{"<b>Client may have an outstanding debt with another federal, provincial,             or",
                           "see Refund set-off</b><br>\nRefund Set-off: Y<br>\n"}
            << QStringList{"Total records"};
        QTest::newRow("RRSP history all empty")
            << QByteArray("<Summary><RRSPContributionHistory><RRSPContribution><TaxYear>2022</TaxYear>"
                          "<UndeductedContributionsAmount>0.00</UndeductedContributionsAmount></RRSPContribution>"
                          "</RRSPContributionHistory></Summary>")
            << QStringList{"<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n<br>\n"} << QStringList{"Tax Year: 2022"};
        QTest::newRow("three reassessment years")
            << QByteArray("<Client><ReassessmentInProgress><ReassessmentInProgressIndicator>Y"
                          "</ReassessmentInProgressIndicator><ReassessmentTaxYear>2021</ReassessmentTaxYear>"
                          "<ReassessmentTaxYear>2022</ReassessmentTaxYear><ReassessmentTaxYear>2023"
                          "</ReassessmentTaxYear></ReassessmentInProgress></Client>")
            << QStringList{"Re-assessment in progress: Yes<br>\nTotal records: 3 - Re-Assessment In Progress<br>\n"
                           "<h4>Tax Year: (2021) (2022) (2023) </h4>"}
            << QStringList{};
        QTest::newRow("T4A boxes in box-number order, 127 kept unshown")
            << QByteArray("<Slips><T4ASlip><PayerName>Town</PayerName><Amount boxNumber=\"16\">900.00</Amount>"
                          "<Amount boxNumber=\"104\">50.00</Amount><Amount boxNumber=\"15\">10.00</Amount>"
                          "<Amount boxNumber=\"127\">5.00</Amount></T4ASlip></Slips>")
            << QStringList{"<b><font color='red'>1 - T4A</font></b>", "<h4>Payer: Town<br>\n</h4>", "Box 104 - ",
                           "Box 15 - ", "Box 16 - "}
            << QStringList{"Box 127", "5.00"};
        QTest::newRow("T2202 with five sessions shows four")
            << QByteArray("<Slips><T2202Slip><TuitionSessionPeriods>"
                          + QByteArray("<TuitionSessionPeriod><FromPeriod>2024-01</FromPeriod></TuitionSessionPeriod>")
                                .repeated(5)
                          + "</TuitionSessionPeriods></T2202Slip></Slips>")
            << QStringList{"Session: 1<br>", "Session: 2<br>", "Session: 3<br>", "Session: 4<br>"}
            << QStringList{"Session: 5"};
        QTest::newRow("T4E: heading, year, version and labelled boxes only")
            << QByteArray("<Slips><T4ESlip><SlipTaxYear>2024</SlipTaxYear><PayerName>Service Canada</PayerName>"
                          "<Amount boxNumber=\"14\">8000.00</Amount></T4ESlip></Slips>")
            << QStringList{"<b><font color='red'>1 - T4E</font></b><br>Tax Year: 2024<br>\n"
                           "Box 14 - EI Benefit Payment Amount: 8000.00<br>\n"}
            << QStringList{"</font></b><br>Tax Year: 2024<br>\nBox 14 - EI Benefit Payment Amount: 8000.00<br>\n<h4>", "<h4></h4>", "Service Canada"};
    }
    void pageEdgeCases()
    {
        QFETCH(QByteArray, inner);
        QFETCH(QStringList, inOrder);
        QFETCH(QStringList, absent);
        const auto person = personOf(item(inner));
        QVERIFY(person);
        const QString page = person->toHtml(kSin, kTime);
        int from = 0;
        for (const QString& piece : inOrder) {
            const int at = page.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable("missing or out of order: " + piece + "\n" + page));
            from = at + piece.size();
        }
        for (const QString& piece : absent)
            QVERIFY2(!page.contains(piece), qPrintable(piece));
    }

    // Every place an agency value lands on the page shows it as text: the
    // markup neither becomes an element of the page nor loads anything.
    void agencyMarkupShowsAsText_data()
    {
        QTest::addColumn<QByteArray>("inner");
        const QByteArray v = "&lt;img src=&quot;file:///etc/passwd&quot;&gt;&lt;b&gt;x&lt;/b&gt;";
        QTest::newRow("employer") << "<Slips><T4Slip><EmployerName>" + v + "</EmployerName></T4Slip></Slips>";
        QTest::newRow("box") << "<Slips><T4Slip><Amount boxNumber=\"14\">" + v + "</Amount></T4Slip></Slips>";
        QTest::newRow("version") << "<Slips><T5Slip><SlipVersionDescription>" + v
                                        + "</SlipVersionDescription></T5Slip></Slips>";
        QTest::newRow("session") << "<Slips><T2202Slip><TuitionSessionPeriods><TuitionSessionPeriod><FromPeriod>" + v
                                        + "</FromPeriod></TuitionSessionPeriod></TuitionSessionPeriods></T2202Slip></Slips>";
        QTest::newRow("slips remark") << "<Slips remark=\"" + v + "\"/>";
        QTest::newRow("summary amount") << "<Summary><InstalmentAmount>" + v + "</InstalmentAmount></Summary>";
        QTest::newRow("unfiled year") << "<Summary><UnfiledReturn><TaxYear>" + v + "</TaxYear></UnfiledReturn></Summary>";
        QTest::newRow("correspondence") << "<Summary><ElectronicCorrespondenceIndicator>" + v
                                               + "</ElectronicCorrespondenceIndicator></Summary>";
        QTest::newRow("access level") << "<Client><CRAOnlineServiceRegistrationCode>" + v
                                             + "</CRAOnlineServiceRegistrationCode></Client>";
        QTest::newRow("set-off") << "<Client><RefundSetOffs><RefundSetoff><RefundSetoffProgramID>" + v
                                        + "</RefundSetoffProgramID></RefundSetoff></RefundSetOffs></Client>";
        QTest::newRow("reassessment year") << "<Client><ReassessmentInProgress><ReassessmentTaxYear>" + v
                                                  + "</ReassessmentTaxYear></ReassessmentInProgress></Client>";
        QTest::newRow("carry-over") << "<CarryOver><NonCapitalLosses><Loss><TaxYear>" + v
                                           + "</TaxYear></Loss></NonCapitalLosses></CarryOver>";
    }
    void agencyMarkupShowsAsText()
    {
        QFETCH(QByteArray, inner);
        const auto person = personOf(item(inner));
        QVERIFY(person);
        const QString page = person->toHtml(kSin, kTime);
        QVERIFY(!page.contains(QLatin1String("<img")));
        QVERIFY(!page.contains(QLatin1String("<b>x")));
        TddDataView view;
        view.showStoredPage(page);
        QVERIFY2(view.toPlainText().contains(QLatin1String("<img src=\"file:///etc/passwd\"><b>x</b>")),
                 qPrintable(view.toPlainText()));
    }

    // A stored page that names a local file or another server gets nothing
    // loaded, where a plain browser widget would read the local file.
    void viewLoadsNothing()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("x.png");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(png));
        const QUrl local = QUrl::fromLocalFile(png);
        const QString html = "<img src=\"" + local.toString() + "\"><a href=\"https://example.test/\">go</a>";

        QTextBrowser plain;
        plain.setHtml(html);
        QVERIFY(!plain.document()->resource(QTextDocument::ImageResource, local).isNull());

        TddDataView view;
        view.showStoredPage(html);
        QVERIFY(view.document()->resource(QTextDocument::ImageResource, local).isNull());
        QVERIFY(view.document()->resource(QTextDocument::ImageResource, QUrl("https://example.test/a.png")).isNull());
        QVERIFY(!view.openLinks());
        QVERIFY(!view.openExternalLinks());
    }

    // A stored download keeps its page, with the S.I.N. masked; the view
    // shows it back.
    void storedDownloadKeepsItsPage()
    {
        QTemporaryDir dir;
        CSqliteDBManager manager;
        CString folder(dir.path());
        QCOMPARE(manager.openDBFile(folder), 0);
        TddReply reply;
        QVERIFY(TddReplyParser::parseTaxData(fixture("tdd_reply.xml"), {kSin}, 2024, &reply, nullptr));
        QStringList errors;
        QCOMPARE(TddReplyParser::storeTaxData(manager.database(), reply, &errors), 1);
        QSqlQuery q(manager.database());
        QVERIFY(q.exec("select html1, create_time from tb_taxdata") && q.next());
        const QString html = q.value(0).toString();
        QVERIFY(html.contains("<h3>SIN: xxxxx6789, update time: " + q.value(1).toString() + "</h3>"));
        QVERIFY(!html.contains(kSin));
        TddDataView view;
        view.showStoredPage(html);
        QVERIFY(view.toPlainText().contains("Employer: Northern Widgets & Sons"));
    }
};

QTEST_MAIN(TestDownloadView)
#include "tst_download_view.moc"
