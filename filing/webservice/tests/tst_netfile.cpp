// The taxpayer's own filing: the NETFILE terms and return answers read into the
// result record, the return request around a fixture return, and both
// exchanges against the local peer with the live settings.
#include "NetfileReplies.h"
#include "EfileService.h"
#include "NetfileReply.h"
#include "NetfileRequest.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include <QBuffer>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
using EfileReplies::texts;
// Letters and digits only, so it looks the same raw and as XML text, and one search of the files
// covers both forms.
const QString kAccessCode = QStringLiteral("QX7K2M9P");
const QByteArray kSin = "046454286";

using namespace NetfileReplies;

// The path comes from the build as the FIXTURE_RETURN macro. The content is read afresh on each
// call.
QByteArray fixtureReturn() { return TestSupport::readAll(QStringLiteral(FIXTURE_RETURN)); }

// The values common to the request tests. The access code is left out on purpose: one test adds it
// itself, another passes it as a separate argument and checks that it does not stay in here.
TemplateValues baseValues()
{
    TemplateValues v;
    v[QStringLiteral("sin")] = QString::fromLatin1(kSin);
    v[QStringLiteral("bod")] = QStringLiteral("1970-01-02");
    v[QStringLiteral("agreement")] = QStringLiteral("1");
    v[QStringLiteral("firsttime")] = QStringLiteral("0");
    v[QStringLiteral("origip")] = QStringLiteral("10.1.2.3");
    return v;
}

}

// Works from the inside out. The answer parsers are called directly on canned replies, then the
// request builder on the fixture return, and at the end the two full exchanges run against the
// peer. The same canned replies serve the parser rows and the exchange rows, so a change in a
// reply shows up in both.
class TestNetfile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    void readsTheReturnAnswer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("confirmation, every sibling a line")
            << accepted() << 0 << true << "NF77AB" << "0" << "Your return was received.<br/><br/>Thank you.<br/>";
        // The presence of a confirmation decides, even with a rejection beside it. Neither block
        // holds any text, so the message is empty.
        QTest::newRow("confirmation with a rejection counts as accepted")
            << netfileResponse("0", "<t1rsp:Confirmation><t1rsp:ConfirmationCode>C1</t1rsp:ConfirmationCode>"
                                    "</t1rsp:Confirmation><t1rsp:Rejection/>")
            << 0 << true << "C1" << "0" << "";
        QTest::newRow("rejection before the processing error, link kept")
            << rejected() << 0 << false << "" << "2"
            // The link element also counts as an (empty) message line.
            << "Line 15000 is missing.<br/><br/><br/><a href='https://www.canada.ca/netfile-codes'>Help</a><br/>";
        // The error code is joined to the result code as text, not added: 4 and 510 give "4510".
        // The message names 510 again in brackets.
        QTest::newRow("processing error: code appended to the result code")
            << processingError() << 0 << false << "" << "4510"
            << "Cannot process.<br/><br/>Error code: (510)<br/><br/>Error Message:<br/>Birth date does not "
               "match.<br/>Call us's line.";
        // A system error is still an answer that could be read, so the code is 0 and only the
        // accepted flag is false.
        QTest::newRow("system error")
            << netfileResponse("9", "<t1rsp:SystemError>" + english(text("Try later.")) + "</t1rsp:SystemError>")
            << 0 << false << "" << "9" << "Try later.<br/>";
        // Prefixes and namespace differ from the usual reply, so elements have to be found by
        // their local names. No result code is given, which leaves the status empty.
        QTest::newRow("other prefixes read the same")
            << QByteArray("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                          "<r:NetfileReturnResponse xmlns:r=\"urn:x\"><r:FileReturnResponse><r:Confirmation>"
                          "<r:ConfirmationCode>Z9</r:ConfirmationCode></r:Confirmation></r:FileReturnResponse>"
                          "</r:NetfileReturnResponse></e:Body></e:Envelope>")
            << 0 << true << "Z9" << "" << "";
        // The parser hands the text on in escaped form, as the message otherwise holds markup such
        // as <br/>.
        QTest::newRow("fault, its text escaped") << fault() << 190 << false << "" << "" << "Service &lt;down&gt;";
        // Parsed without error but with nothing to judge by, so the code is 111; the two rows that
        // follow cannot be parsed and give 113.
        QTest::newRow("no response, no fault: outcome unknown")
            << envelope("<x:Other xmlns:x=\"urn:x\"/>") << 111 << false << "" << ""
            << "Error: no T1 return response and Fault";
        QTest::newRow("not XML: outcome unknown") << QByteArray("<html>busy") << 113 << false << "" << "response error"
                                                  << "";
        QTest::newRow("cut short") << accepted().left(150) << 113 << false << "" << "response error" << "";
        // An XML declaration may stand only at the very start, so the first 39 bytes of the reply
        // are dropped before the DOCTYPE goes in front. The rest is a good reply, so the refusal
        // has to come from the declaration of the entity.
        QTest::newRow("entity declaration refused")
            << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>") + accepted().mid(39) << 113
            << false << "" << "response error" << "";
    }

    void readsTheReturnAnswer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QFETCH(QString, confirmation);
        QFETCH(QString, status);
        QFETCH(QString, message);
        SoapFilingResult result(1);
        QBuffer log;
        // The parser writes its log to this device, so it must be open for writing before the
        // call.
        log.open(QIODevice::WriteOnly);
        QCOMPARE(NetfileReply::parseReturn(&log, reply, &result), code);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(QString(result.confirmationNumber), confirmation);
        QCOMPARE(QString(result.statusText), status);
        QCOMPARE(QString(result.message), message);
        // Among these rows only 111 and 113 leave open whether the service took the return. A
        // fault, 190, is a definite answer.
        QCOMPARE(FilingCode::isOutcomeUnknown(code), code == 111 || code == 113);
        // Checked on every row, so the log entry ends with a blank line after a failed parse too.
        QVERIFY(log.data().endsWith("\n\n"));
    }

    void readsTheTerms_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // The link between the two texts counts as an empty line: "You agree.<br/>", then "<br/>",
        // then "Last.<br/>". Its title and target are returned in separate fields.
        QTest::newRow("terms with a link")
            << terms(english(text("You agree.") + link("NETFILE terms", "https://www.canada.ca/terms") +
                             text("Last."))) << 0
            << "NETFILE terms" << "https://www.canada.ca/terms" << "You agree.<br/><br/>Last.<br/>";
        QTest::newRow("terms without a link") << terms(english(text("A &amp; B"))) << 0 << "" << "" << "A &amp; B<br/>";
        // In the target column an error text takes the place of the link address when no terms
        // could be read.
        QTest::newRow("no terms") << envelope("<t1rsp:Other xmlns:t1rsp=\"urn:x\"/>") << 111 << "" << "unknown response error" << "";
        QTest::newRow("not XML") << QByteArray("busy") << 113 << "" << "response error" << "";
    }

    void readsTheTerms()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, target);
        QFETCH(QString, message);
        SoapFilingResult result(0);
        QCOMPARE(NetfileReply::parseTerms(reply, &result), code);
        QCOMPARE(result.accepted, code == 0);
        // For the terms, the fields of the filing result are reused: the link title is in
        // confirmationNumber and the link target in statusText.
        QCOMPARE(QString(result.confirmationNumber), title);
        QCOMPARE(QString(result.statusText), target);
        QCOMPARE(QString(result.message), message);
    }

    void composesAroundTheReturn_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("withAccessCode");
        QTest::addColumn<int>("code");
        const QByteArray fixture = fixtureReturn();
        QTest::newRow("fixture return with an access code") << fixture << true << 0;
        QTest::newRow("fixture return without one") << fixture << false << 0;
        // Everything before the closing tag is kept, so the opening tag is there but the end of
        // the return cannot be found.
        QTest::newRow("no closing tag") << fixture.left(fixture.indexOf("</t1:T1Return>")) << true << -1;
        // Both tags are present but in the wrong order, which shows that finding each of them is
        // not enough.
        QTest::newRow("closing tag first") << QByteArray("</t1:T1Return><t1:T1Return>") << true << -1;
    }

    void composesAroundTheReturn()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, withAccessCode);
        QFETCH(int, code);
        TemplateValues values = baseValues();
        values[QStringLiteral("givenname")] = QStringLiteral("A<&>");
        if (withAccessCode)
            values[QStringLiteral("accesscode")] = kAccessCode;
        // A marker that shows how the buffer is treated: on failure it must be left untouched, and
        // on success the request is added after it.
        QByteArray request = "kept";
        QCOMPARE(GetNetfileRequest(true, values, document, request), code);
        if (code != 0) {
            QCOMPARE(request, QByteArray("kept"));
            return;
        }
        // Removes the four bytes of "kept", which would otherwise stand before the XML and make it
        // unreadable.
        request = request.mid(4);
        bool wellFormed = false;
        // texts() parses the request again and reports through the flag whether it was
        // well-formed, so this checks the structure as well as the number.
        QCOMPARE(texts(request, "tp:TaxpayerSocialInsuranceNumber", &wellFormed).value(0), QString(kSin));
        QVERIFY(wellFormed);
        QCOMPARE(texts(request, "tp:TaxYear", &wellFormed).value(0), QString("2024"));
        QCOMPARE(texts(request, "t1rq:AgreementIndicator", &wellFormed), QStringList("1"));
        // Takes the last one because the given name from the values is written after the return,
        // which may hold names of its own. Reading it back undoes the escaping.
        QCOMPARE(texts(request, "comm:GivenName", &wellFormed).last(), QString("A<&>"));
        // Without an access code the element must be missing altogether, not present and empty.
        QCOMPARE(texts(request, "t1rq:NetfileAccessCode", &wellFormed),
                 withAccessCode ? QStringList(kAccessCode) : QStringList());
        QCOMPARE(texts(request, "t1:T1Return", &wellFormed).size(), 1);
        QVERIFY(!request.contains("TestCaseIdentifier"));
        // Pins the order at the end of the request: the return form closes, then the given name
        // follows in escaped form, then the request closes.
        QVERIFY(request.contains("</t1rq:TaxReturnForm>\n<comm:GivenName>A&lt;&amp;&gt;</comm:GivenName>\n</t1rq:FileReturnRequest>"));
        QVERIFY(request.endsWith("</t1rq:FileReturnRequest>\n</soapenv:Body>\n</soapenv:Envelope>"));
    }

    // One NETFILE filing of the fixture against the local peer for each answer the
    // service may give, under each log setting: sent once, the access code only on
    // the wire, no file holding it or the S.I.N.
    void filesTheFixtureOnce_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("modeDebug");
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        const QByteArray ok = "200 OK";
        QTest::newRow("accepted") << true << false << ok << accepted() << false << false << 0 << true;
        QTest::newRow("accepted, debug log") << true << false << ok << accepted() << true << false << 0 << true;
        // The full log setting is tried only together with debug mode; the log checks in the test
        // depend on both.
        QTest::newRow("accepted, full log") << true << false << ok << accepted() << true << true << 0 << true;
        QTest::newRow("rejected with codes") << true << false << ok << processingError() << true << true << 0 << false;
        QTest::newRow("fault") << true << false << QByteArray("500 Internal Server Error") << fault() << true << true
                               << 190 << false;
        // Cut after 120 bytes, the reply cannot be parsed. The request did go out, so the outcome
        // is unknown and it must not be sent again.
        QTest::newRow("malformed") << true << false << ok << accepted().left(120) << false << false << 113 << false;
        QTest::newRow("slow") << true << true << ok << accepted() << false << false << 107 << false;
        // The one row in which nothing reaches the peer; the result file must still not be empty.
        QTest::newRow("untrusted certificate") << false << false << ok << accepted() << false << false << 106 << false;
    }

    void filesTheFixtureOnce()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, silent);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, modeDebug);
        QFETCH(bool, fullLog);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.status = status;
        peer.body = reply;
        peer.silent = silent;
        LocalHttpsPeer::trustTestCertificate(trusted);
        CT1AppConfig& c = f.app->config();
        c.NETFILESERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        c.MODEDEBUG = modeDebug;
        c.FullLog = fullLog;

        TemplateValues values = baseValues();
        SoapFilingResult result(1);
        // The access code goes in as an argument of its own, beside the values. The callback
        // shortens the wait to 300 ms for the silent row.
        QCOMPARE(NetfileSOAP_request2(values, kAccessCode, fixtureReturn(), &result,
                                      [silent](EfileService& s) {
                                          if (silent)
                                              s.setTimeoutMs(300);
                                      }),
                 code);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(values.value(QStringLiteral("origip")), QString("0.0.0.0"));
        // The code must not linger in the caller's values after the call, whatever the outcome
        // was.
        QVERIFY(!values.contains(QStringLiteral("accesscode")));
        QCOMPARE(peer.requests.size(), trusted ? 1 : 0);
        if (trusted) {
            const QByteArray sent = peer.requests.first();
            QVERIFY(sent.startsWith("POST /ebci/pfno/ws/services/FileReturnService HTTP/1.1\r\n"));
            QVERIFY(sent.contains("<t1rq:NetfileAccessCode>" + kAccessCode.toUtf8() + "</t1rq:NetfileAccessCode>"));
            QVERIFY(sent.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
        }
        const QByteArray log = TestSupport::readAll(f.app->runFolder() + "/efileresult.txt");
        QVERIFY(!log.isEmpty());
        // Equality with the flag checks both directions: in debug mode the request is logged with
        // its access code masked, and otherwise that element does not appear in the log.
        QCOMPARE(log.contains("<t1rq:NetfileAccessCode>********</t1rq:NetfileAccessCode>"), modeDebug);
        // The closing tag followed by a full stop and a blank line is expected only when debug
        // mode and the full log are both on.
        QCOMPARE(log.contains("</soapenv:Envelope>.\n\n"), modeDebug && fullLog);
        // Searches everything under the fixture's root, not just the result file, and does so for
        // failed exchanges too.
        for (const QString& secret : {kAccessCode, QString::fromLatin1(kSin)})
            QVERIFY2(TestSupport::filesContaining(f.root(), secret).isEmpty(), qPrintable(secret));
    }

    // The terms of a new filing or a re-filing; the exchange adds to the result file.
    void asksForTheTerms_data()
    {
        QTest::addColumn<bool>("refile");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");
        const QByteArray ok = terms(english(text("You agree.") + link("Terms", "https://www.canada.ca/t")));
        QTest::newRow("new filing") << false << ok << 0 << "https://www.canada.ca/t";
        QTest::newRow("re-filing") << true << ok << 0 << "https://www.canada.ca/t";
        // The parser sets "unknown response error" and the exchange adds its own text behind it,
        // so the status holds both.
        QTest::newRow("no terms in the answer") << false << envelope("<a:B xmlns:a=\"urn:a\"/>") << 111
                                                << "unknown response error parses Netfile Term failed.\n";
    }

    void asksForTheTerms()
    {
        QFETCH(bool, refile);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QString, status);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = reply;
        LocalHttpsPeer::trustTestCertificate(true);
        f.app->config().NETFILESERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        const QString resultFile = f.app->runFolder() + "/efileresult.txt";
        // Put there before the call so the last check can tell adding to the file from replacing
        // it.
        TestSupport::writeFile(resultFile, "earlier line\n");

        SoapFilingResult result(0);
        QCOMPARE(NetfileSOAP_request1_internal(&result, refile), code);
        QCOMPARE(QString(result.statusText), status);
        QCOMPARE(peer.requests.size(), 1);
        const QByteArray sent = peer.requests.first();
        QVERIFY(sent.startsWith("POST /ebci/pfno/ws/services/FileReturnService HTTP/1.1\r\n"));
        // The flag decides which empty request element is sent; path and service are the same for
        // both.
        QVERIFY(sent.contains(refile ? "<t1rq:RefileTermsAndConditionsRequest/>" : "<t1rq:TermsAndConditionsRequest/>"));
        // The earlier line must still come first, and the new entry begins directly after it with
        // the address of the server.
        QVERIFY(TestSupport::readAll(resultFile).startsWith("earlier line\n127.0.0.1"));
    }
};

QTEST_MAIN(TestNetfile)
#include "tst_netfile.moc"
