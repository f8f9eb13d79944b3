/*
 * Feeds EfileReply::parse one answer per data row and compares its return code, the fields it
 * fills in the record and the bytes it writes to the result file. The rows come from the
 * EfileReplies builders, some of them altered with replace or cut with left to make odd or broken
 * answers. The result file is a buffer in memory, so these tests need neither network nor disk.
 * The other tests check which codes leave the outcome unknown, the test for 184 codes and the
 * state of a new record.
 */
#include "EfileReplies.h"
#include "EfileReply.h"
#include <QBuffer>
#include <QtTest>

using namespace EfileReplies;

namespace {
const QByteArray kLinkA = link("Status", "https://www.canada.ca/a");
const QByteArray kLinkB = link("My Account", "https://www.canada.ca/b");
const QString kAnchorA = QStringLiteral("<a href='https://www.canada.ca/a'>Status</a><br/>");
const QString kAnchorB = QStringLiteral("<a href='https://www.canada.ca/b'>My Account</a><br/>");

// The English part goes inside the Rejection; more is placed beside it in the same
// FileReturnResponse, which lets a row put a second outcome next to the rejection.
QByteArray rejection(const QByteArray& resultCode, const QByteArray& english, const QByteArray& more = QByteArray())
{
    return filingResponse(resultCode,
                          "<t1rsp:Rejection><t1rsp:EnglishMessage>" + english +
                              "</t1rsp:EnglishMessage></t1rsp:Rejection>" + more);
}
}

class TestEfileReply : public QObject
{
    Q_OBJECT

private slots:
    // Code 0 means that the answer was read, not that the filing was accepted: the rejected rows
    // expect 0 as well, with accepted false and no confirmation number although the answer carries
    // one.
    void readsEveryKindOfAnswer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("resultCode");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("message");
        const int k1 = EfileReply::kReturnKind;

        QTest::newRow("accepted") << accepted() << k1 << 0 << true << "0" << "TN123456" << ""
                                  << "Your return was accepted.";
        // One break separates the text from the first link. Each anchor brings its own closing
        // break, so two stand between the links.
        QTest::newRow("accepted, two links")
            << filingResponse("0", "<t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Done."
                                   "</t1rsp:MessageText>" + kLinkA + kLinkB + "</t1rsp:EnglishMessage></t1rsp:Confirmation>")
            << k1 << 0 << true << "0" << "TN123456" << ""
            << "Done.<br/>" + kAnchorA + "<br/>" + kAnchorB;
        // Elements are found by name whatever their prefix, and an empty Confirmation is enough
        // for acceptance. This answer has no CvIndicator, hence the different number TN9, which
        // the check of that field relies on.
        QTest::newRow("accepted under another envelope prefix")
            << envelope("<x:EfileReturnResponse xmlns:x=\"urn:a\"><ResultCode>0</ResultCode><TransmissionNumber>TN9"
                            "</TransmissionNumber><x:FileReturnResponse><x:Confirmation/></x:FileReturnResponse>"
                            "</x:EfileReturnResponse>",
                        "S")
            << k1 << 0 << true << "0" << "TN9" << "" << "";
        QTest::newRow("rejected") << rejected() << k1 << 0 << false << "18" << "" << ""
                                  << "Line 15000 is missing.<br/>";
        // A rejection closes each text with a break, where the plain accepted message has none,
        // and leaves more space before the link: three breaks after "Two." against one after
        // "Done." above.
        QTest::newRow("rejected, two texts and a link")
            << rejection("18", "<t1rsp:MessageText>One.</t1rsp:MessageText><t1rsp:MessageText>Two."
                               "</t1rsp:MessageText>" + kLinkA)
            << k1 << 0 << false << "18" << "" << ""
            << "One.<br/>Two.<br/><br/><br/>" + kAnchorA;
        // Of the two error codes the first, 20250, is kept and 99999 appears nowhere. The
        // typographic apostrophe comes out as a plain one, and the last text has no closing break.
        QTest::newRow("184 with a processing error")
            << processingError184() << k1 << 0 << false << "1840" << "" << "20250"
            << "Errors were found.<br/><br/>Error code: (20250)<br/><br/>Error Message:<br/>"
               "The taxpayer's SIN is invalid.<br/>Check it.";
        // Under a 184 code the rejection's text is not read: the message stays empty, whereas the
        // same structure under code 18 gives its text.
        QTest::newRow("184 with a rejection only")
            << rejection("1840", "<t1rsp:MessageText>Ignored.</t1rsp:MessageText>") << k1 << 0 << false << "1840"
            << "" << "" << "";
        // The status text stays empty although the processing error has code 1, which shows that
        // none of it was read once a rejection was found.
        QTest::newRow("rejection wins over a processing error")
            << rejection("18", "<t1rsp:MessageText>Read.</t1rsp:MessageText>",
                         "<t1rsp:ProcessingError><t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>1"
                         "</t1rsp:ErrorCode></t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>")
            << k1 << 0 << false << "18" << "" << "" << "Read.<br/>";
        QTest::newRow("system error") << systemError() << k1 << 0 << false << "99" << "" << ""
                                      << "System error, try later.<br/>";
        // A fault carries no result code, so the record keeps its starting "-100"; the unreadable
        // answers further down set "-1" instead.
        QTest::newRow("fault") << fault() << k1 << 190 << false << "-100" << "" << "" << "Invalid credentials";
        QTest::newRow("fault without a string") << fault(false) << k1 << 190 << false << "-100" << "" << ""
                                                << "XML fault error, no details.";
        // The fault is inserted right after the opening Body tag, ahead of the response. The
        // response still decides, so the code is 0 and not 190.
        QTest::newRow("fault beside a response")
            << QByteArray(accepted()).replace("<soapenv:Body>",
                                              "<soapenv:Body><soapenv:Fault><faultstring>x</faultstring></soapenv:Fault>")
            << k1 << 0 << true << "0" << "TN123456" << "" << "Your return was accepted.";
        QTest::newRow("service closed")
            << envelope("<pfeo:EolResponse xmlns:pfeo=\"urn:p\"><resultCode>132</resultCode></pfeo:EolResponse>")
            << k1 << 0 << false << "132" << "" << "" << "132 means EFile system is not operational at this time.";
        QTest::newRow("T1135 answer")
            << filingResponse("0", "<t1rsp:Confirmation/>", "FrrmsEfileReturnResponse") << int(EfileReply::kT1135Kind)
            << 0 << true << "0" << "TN123456" << "" << "";
        // This is well-formed XML, but its envelope is not in the SOAP namespace, so it counts as
        // an answer without known elements (111) rather than as unreadable (113).
        QTest::newRow("body in another namespace")
            << QByteArray("<e:Envelope xmlns:e=\"urn:not-soap\"><e:Body></e:Body></e:Envelope>")
            << k1 << 111 << false << "-1" << "" << "" << "Efile error, no response, nor fault error";
        QTest::newRow("not XML") << QByteArray("<html><body>Service Unavailable") << k1 << 113 << false << "-1"
                                 << "" << "response error" << "";
        QTest::newRow("empty") << QByteArray() << k1 << 113 << false << "-1" << "" << "response error" << "";
        // Half of an acceptance must not pass for one: the missing end tags make it unreadable,
        // and accepted stays false.
        QTest::newRow("cut short") << accepted().left(accepted().size() / 2) << k1 << 113 << false << "-1" << ""
                                   << "response error" << "";
        QTest::newRow("entity declarations refused")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>")
            << k1 << 113 << false << "-1" << "" << "response error" << "";
        // The first link's target is not https, so its escaped text stands alone without an
        // anchor. In the second, the apostrophe becomes %27, because the href is written in single
        // quotes and a raw one would end it early.
        QTest::newRow("peer markup escaped, only https links")
            << rejection("18", "<t1rsp:MessageText>&lt;b onclick='x'&gt;bold&lt;/b&gt;</t1rsp:MessageText>" +
                                   link("&lt;i&gt;x&lt;/i&gt;", "javascript:alert(1)") + link("q", "https://www.canada.ca/a'b"))
            << k1 << 0 << false << "18" << "" << ""
            << "&lt;b onclick='x'&gt;bold&lt;/b&gt;<br/><br/><br/><br/>&lt;i&gt;x&lt;/i&gt;<br/><br/>"
               "<a href='https://www.canada.ca/a%27b'>q</a><br/>";
    }

    void readsEveryKindOfAnswer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QFETCH(QString, resultCode);
        QFETCH(QString, confirmation);
        QFETCH(QString, statusText);
        QFETCH(QString, message);
        SoapFilingResult result(kind);
        QBuffer resultFile;
        resultFile.open(QIODevice::WriteOnly);
        QCOMPARE(EfileReply::parse(&resultFile, reply, kind, &result), code);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(QString(result.resultCode), resultCode);
        QCOMPARE(QString(result.confirmationNumber), confirmation);
        QCOMPARE(QString(result.statusText), statusText);
        QCOMPARE(QString(result.message), message);
        // The builders' answers all carry 2139, so the field must be empty for those not accepted;
        // the number TN123456 tells them from the accepted row that has no indicator.
        QCOMPARE(QString(result.cvIndicator), QString(accepted && confirmation == "TN123456" ? "2139" : ""));
        // The message is the result file's last line; an unreadable answer writes nothing.
        QCOMPARE(resultFile.data(), code == 113 ? QByteArray() : message.toUtf8() + '\n');
    }

    // The three codes that forbid sending again are set against three that do not: nothing was
    // sent, the service refused with a fault, or the answer was read.
    void unreadableAnswersLeaveTheOutcomeUnknown()
    {
        QVERIFY(FilingCode::isOutcomeUnknown(FilingCode::kNotXml));
        QVERIFY(FilingCode::isOutcomeUnknown(FilingCode::kNoKnownElement));
        QVERIFY(FilingCode::isOutcomeUnknown(FilingCode::kNoAnswer));
        QVERIFY(!FilingCode::isOutcomeUnknown(FilingCode::kPostFailed));
        QVERIFY(!FilingCode::isOutcomeUnknown(FilingCode::kSoapFault));
        QVERIFY(!FilingCode::isOutcomeUnknown(FilingCode::kReplyRead));
    }

    void error184IsTheCodesFirstThreeCharacters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("is184");
        QTest::newRow("18") << "18" << false;
        QTest::newRow("184") << "184" << true;
        QTest::newRow("1840") << "1840" << true;
        // Holds 184 but does not begin with it, so a search anywhere in the code would wrongly
        // match.
        QTest::newRow("2184") << "2184" << false;
        QTest::newRow("initial") << "-100" << false;
    }

    void error184IsTheCodesFirstThreeCharacters()
    {
        QFETCH(QString, code);
        QFETCH(bool, is184);
        SoapFilingResult result(1);
        result.resultCode = code;
        QCOMPARE(result.isError184(), is184);
    }

    void aNewRecordIsUnfiled()
    {
        SoapFilingResult result(101);
        QCOMPARE(result.formType, 101);
        QVERIFY(!result.accepted);
        QCOMPARE(QString(result.resultCode), QString("-100"));
        QVERIFY(!result.createdTime.isEmpty());
    }
};

QTEST_MAIN(TestEfileReply)
#include "tst_efilereply.moc"
