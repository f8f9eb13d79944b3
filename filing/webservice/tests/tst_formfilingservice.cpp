// The T1013, debit agreement and T1135 clients against the local peer: what
// each answer the services give comes to, sent once, no password kept.
#include "EfileReplies.h"
#include "FormFilingService.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The < and & force the request builder to escape the password. The plain tail 5519kq stays the
// same under escaping, which expectNoSecretIn relies on.
const QString kPassword = QStringLiteral("Pw<&5519kq");
// The same password as XML text, the form it must have on the wire.
const QByteArray kSentPassword = "Pw&lt;&amp;5519kq";
// The number in the form is what the log test looks for: present in the request sent, absent from
// the result file.
const QByteArray kT1013Form = "<tris:BatchRequest xmlns:tris=\"http://www.cra-arc.gc.ca/xmlns/tris/1-0-0\">"
                              "<tris:ClientID>130692544</tris:ClientID></tris:BatchRequest>";
const QByteArray kPadForm = "<PreAuthorizedDebitAgreement><SocialInsuranceNumber>130692544</SocialInsuranceNumber>"
                            "</PreAuthorizedDebitAgreement>";

// A T1013 answer: the batch detail, then the three groups of codes.
QByteArray t1013Reply(const QByteArray& count, const QByteArray& confirmation, const QByteArray& batchCodes,
                      const QByteArray& formCodes = "", const QByteArray& errorCodes = "",
                      const QByteArray& env = "soapenv", const QByteArray& ns = "trisr")
{
    // Opening and closing tag starts, so one template serves any prefix: with ns "r" they are
    // "<r:" and "</r:".
    const QByteArray o = "<" + ns + ":", c = "</" + ns + ":";
    QByteArray inner = o + "BatchResponseDetail>" + o + "ReceivedFormsCount>" + count + c + "ReceivedFormsCount>" + o +
                       "ConfirmationNumber>" + confirmation + c + "ConfirmationNumber>" + c + "BatchResponseDetail>" +
                       o + "ResponseCodes>" + o + "BatchLevelResponse>" + o + "BatchResponseCode>" + batchCodes + c +
                       "BatchResponseCode>" + c + "BatchLevelResponse>" + o + "FormLevelResponse>" + o +
                       "FormResponseCode>" + formCodes + c + "FormResponseCode>" + c + "FormLevelResponse>" + c +
                       "ResponseCodes>";
    // The group of rejected forms appears only when there are error codes. The batch and form
    // groups above are written even when they hold no code.
    if (!errorCodes.isEmpty())
        inner += o + "RejectedBatchForms>" + o + "BatchLevelError>" + o + "BatchErrorCode>" + errorCodes + c +
                 "BatchErrorCode>" + c + "BatchLevelError>" + c + "RejectedBatchForms>";
    return EfileReplies::envelope(o + "Response xmlns:" + ns + "=\"http://www.cra-arc.gc.ca/tris/response\">" + o +
                                      "BatchResponse>" + inner + c + "BatchResponse>" + c + "Response>",
                                  env);
}

// Turns a list of values into sibling elements: ResponseCode with B1 and B2 gives two
// trisr:ResponseCode elements in that order. The prefix is fixed, so a reply built with another ns
// cannot use these.
QByteArray codes(const QByteArray& name, std::initializer_list<const char*> values)
{
    QByteArray out;
    for (const char* v : values)
        out += "<trisr:" + name + ">" + v + "</trisr:" + name + ">";
    return out;
}

// One Confirmation or Rejection block of a debit agreement answer. An empty confirmation leaves
// the ConfirmationNumber element out altogether instead of sending it empty.
QByteArray padBlock(const QByteArray& block, const QByteArray& code, const QByteArray& text,
                    const QByteArray& confirmation = "")
{
    return "<" + block + ">" + (confirmation.isEmpty() ? "" : "<ConfirmationNumber>" + confirmation + "</ConfirmationNumber>") +
           "<ResponseCodeDescription><ResponseCode>" + code + "</ResponseCode><EnglishMessage><MessageText>" + text +
           "</MessageText></EnglishMessage></ResponseCodeDescription></" + block + ">";
}

// Uses a default namespace, so the elements carry no prefix, unlike those of the T1013 reply.
// Several blocks can be joined to put a confirmation and a rejection in one answer.
QByteArray padReply(const QByteArray& blocks)
{
    return EfileReplies::envelope("<PadCreateResponse xmlns=\"http://www.cra-arc.gc.ca/xmlns/padrs/1-0-0\">" + blocks +
                                  "</PadCreateResponse>");
}

TemplateValues padValues()
{
    return {{"efilerid", "A1B2C"}, {"softwarecode", "Q24P"}, {"revdate", "2025-06-16"}, {"sin", "130692544"}};
}

TemplateValues t1013Values() { return {{"efilerid", "A1B2C"}, {"taxyear", "2024"}}; }

// A failed QVERIFY2 returns from this helper only, not from the test that called it; the test is
// still marked as failed. The callers run it as their last step, so nothing depends on it
// afterwards.
void expectNoSecretIn(const QString& folder)
{
    // Looks for the raw password, its escaped form and the tail. The tail also catches a copy in
    // which < and & were written some other way, such as percent-encoded.
    for (const QString& secret : {kPassword, QString::fromLatin1(kSentPassword), QStringLiteral("5519kq")})
        QVERIFY2(TestSupport::filesContaining(folder, secret).isEmpty(), qPrintable(secret));
}
} // namespace

// Each test points a server setting at the peer's port, puts the password in the secret store and
// calls the client function as the application would. It then checks three things: the result
// record, the request the peer captured, and efileresult.txt in the run folder. The returned code
// tells how the exchange went and the accepted flag tells the service's verdict, so a refusal that
// could be read comes back as code 0 with accepted false.
class TestFormFilingService : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    // Every answer the T1013 and debit agreement services give, read whatever
    // the prefixes; a reply that cannot be read is an unknown outcome.
    void t1013AndPadAnswers_data()
    {
        QTest::addColumn<bool>("isT1013");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("message");
        const QByteArray ok = "200 OK";
        const QByteArray accepted1 = t1013Reply("1", "C7781", codes("ResponseCode", {"00001"}));
        QTest::newRow("T1013 accepted") << true << true << false << ok << accepted1 << 0 << true << "C7781"
                                        << QStringList{"00001"} << "response codes: 00001 ";
        // Same confirmation number and code as the accepted row; only the count differs. One form
        // is sent, so a count of 2 is not taken as accepted, though the code stays 0 because the
        // answer was read.
        QTest::newRow("T1013 two forms received is a failure")
            << true << true << false << ok << t1013Reply("2", "C7781", codes("ResponseCode", {"00001"})) << 0 << false
            << "C7781" << QStringList{"00001"} << "response codes: 00001 ";
        // Codes are collected from the batch group, then the form group, then the error group. The
        // message puts a space after each, which leaves one at the end.
        QTest::newRow("T1013 rejected: every code in order")
            << true << true << false << ok
            << t1013Reply("0", "", codes("ResponseCode", {"B1", "B2", "B3"}), codes("ResponseCode", {"F1"}),
                          codes("ErrorCode", {"E1"}))
            << 0 << false << "" << QStringList{"B1", "B2", "B3", "F1", "E1"} << "response codes: B1 B2 B3 F1 E1 ";
        // No codes are given here, yet the answer is accepted: a count of 1 with a confirmation
        // number is enough. The message is then just its lead-in.
        QTest::newRow("T1013 other prefixes") << true << true << false << ok
                                              << t1013Reply("1", "C7781", "", "", "", "s", "r") << 0 << true
                                              << "C7781" << QStringList{} << "response codes: ";
        // Cuts everything up to the first line break, where the declaration ends. Without a line
        // break indexOf would give -1 and the row would send the whole reply, so the envelope has
        // to keep the declaration on a line of its own.
        QTest::newRow("T1013 without XML declaration")
            << true << true << false << ok << accepted1.mid(accepted1.indexOf('\n') + 1) << 0 << true << "C7781"
            << QStringList{"00001"} << "response codes: 00001 ";
        // A fault is a definite answer, so the code is 0 even with status 500. With no response
        // codes, the lead-in and the fault text each bring a space, hence the two spaces in the
        // message.
        QTest::newRow("T1013 fault")
            << true << true << false << QByteArray("500 Internal Server Error")
            << EfileReplies::envelope("<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>Bad "
                                      "password</faultstring><Detail><SystemSoapFaultType><description>"
                                      "<englishMessageText>Sign-in refused</englishMessageText></description>"
                                      "</SystemSoapFaultType></Detail></soapenv:Fault>")
            << 0 << false << "" << QStringList{}
            << "response codes:  Fault code: soapenv:Client details:Bad password description:Sign-in refused";
        // The first 150 bytes end before the envelope is closed, so the parser fails and nothing
        // is taken from the part that was readable.
        QTest::newRow("T1013 malformed") << true << true << false << ok << accepted1.left(150) << 113 << false << ""
                                         << QStringList{} << "response parse failed.";
        QTest::newRow("T1013 not XML") << true << true << false << QByteArray("502 Bad Gateway")
                                       << QByteArray("<html><body>Bad gateway") << 113 << false << "" << QStringList{}
                                       << "response parse failed.";
        // Well-formed XML without a known element gives 111, while XML that cannot be parsed gives
        // 113.
        QTest::newRow("T1013 no known element") << true << true << false << ok << EfileReplies::envelope("<x/>") << 111
                                                << false << "" << QStringList{} << "the answer holds no response.";
        // The reply would be a good one if it came; the peer stays silent, so the timeout decides
        // and gives 107.
        QTest::newRow("T1013 slow") << true << true << true << ok << accepted1 << 107 << false << "" << QStringList{}
                                    << "no answer came back.";
        // The handshake fails before a request goes out, so the good reply is never read and the
        // code is 106.
        QTest::newRow("T1013 untrusted certificate") << true << false << false << ok << accepted1 << 106 << false << ""
                                                     << QStringList{} << "web service failed.";
        QTest::newRow("PAD accepted") << false << true << false << ok
                                      << padReply(padBlock("Confirmation", "000", "Agreement received.", "P551"))
                                      << 0 << true << "P551" << QStringList{"000"} << "Agreement received.\n";
        // With both blocks present the confirmation number P551 is kept and accepted stays true,
        // but the codes and the message come from the rejection: 311 replaces 000, and "Received."
        // is dropped.
        QTest::newRow("PAD confirmation and rejection: the rejection's codes")
            << false << true << false << ok
            << padReply(padBlock("Confirmation", "000", "Received.", "P551") +
                        padBlock("Rejection", "311", "Debit date is past."))
            << 0 << true << "P551" << QStringList{"311"} << "Debit date is past.\n";
        QTest::newRow("PAD rejected") << false << true << false << ok
                                      << padReply(padBlock("Rejection", "311", "Debit date is past.")) << 0 << false
                                      << "" << QStringList{"311"} << "Debit date is past.\n";
        // As with T1013, a fault gives code 0 and not accepted. The message is the bare fault
        // text, without the line break that follows a block's text.
        QTest::newRow("PAD fault") << false << true << false << QByteArray("500 Internal Server Error")
                                   << EfileReplies::fault() << 0 << false << "" << QStringList{}
                                   << "Invalid credentials";
        // The empty response is only a filler, since the peer does not send it.
        QTest::newRow("PAD slow") << false << true << true << ok << padReply("") << 107 << false << "" << QStringList{}
                                  << "no answer came back.";
    }

    // Runs one row for either service. Fixture, peer and result record are made anew per row, so
    // requests, files and codes cannot come from an earlier one.
    void t1013AndPadAnswers()
    {
        QFETCH(bool, isT1013);
        QFETCH(bool, trusted);
        QFETCH(bool, silent);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QFETCH(QString, confirmation);
        QFETCH(QStringList, codes);
        QFETCH(QString, message);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.status = status;
        peer.body = reply;
        peer.silent = silent;
        LocalHttpsPeer::trustTestCertificate(trusted);
        // One setting covers both services: debit agreement requests go to T1013SERVER too, and
        // only the path tells them apart.
        f.app->config().T1013SERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        // The name used outside debug mode. The tests that switch MODEDEBUG on store the password
        // under BusinessEFilePasswordDbg instead.
        QVERIFY(f.app->secretStore().write(QStringLiteral("BusinessEFilePassword"), kPassword));

        StructT1013SoapResult result;
        int started = 0;
        // The callback receives the service object while its timeout can still be changed. Silent
        // rows cut it to 300 ms so they end quickly, and the counter shows how often a service was
        // set up.
        const int got = T1013orT183PadSOAP_request(isT1013, isT1013 ? t1013Values() : padValues(),
                                                   isT1013 ? kT1013Form : kPadForm, &result,
                                                   [&](EfileService& service) {
                                                       ++started;
                                                       if (silent)
                                                           service.setTimeoutMs(300);
                                                   });
        QCOMPARE(got, code);
        // Holds for failed rows too: neither a timeout nor a refused certificate leads to a second
        // try.
        QCOMPARE(started, 1);
        // The record needs to know which service answered, because a T1013 is judged by its count
        // of received forms and a debit agreement answer has no such count.
        QCOMPARE(result.accepted(isT1013), accepted);
        QCOMPARE(QString(result.confirmationNumber), confirmation);
        // Copied into a QStringList because QCOMPARE needs the same type on both sides; order and
        // duplicates are kept.
        QStringList gotCodes;
        for (const CString& c : result.responseCodes)
            gotCodes << c;
        QCOMPARE(gotCodes, codes);
        QCOMPARE(QString(result.message), message);

        // Sent once, to the service's path, with the password escaped in its element.
        QCOMPARE(peer.requests.size(), trusted ? 1 : 0);
        // A slow row passes here as well, since its request did arrive. Only a refused certificate
        // leaves no request to look at.
        if (trusted) {
            const QByteArray request = peer.requests.first();
            QVERIFY(request.startsWith("POST " + QByteArray(isT1013 ? FormFilingService::kT1013Path
                                                                    : FormFilingService::kPadPath)));
            // Each service has its own element for the password: wsse:Password for T1013,
            // padrq:PasswordIdentifier for the debit agreement.
            QVERIFY(request.contains(isT1013 ? "<wsse:Password>" + kSentPassword + "</wsse:Password>"
                                             : "<padrq:PasswordIdentifier>" + kSentPassword +
                                                   "</padrq:PasswordIdentifier>"));
            // The form must arrive unescaped and unchanged, followed by one line break: inside a
            // file element for T1013, and right before the closing tag of the request for the
            // debit agreement.
            QVERIFY(request.contains(isT1013 ? "<file>" + kT1013Form + "\n</file>" : kPadForm + "\n</padrq:PadCreateRequest>"));
        }
        QFileInfo resultFile(f.app->runFolder() + "/efileresult.txt");
        // The result file is expected on every row, including those where no answer came or
        // nothing was sent.
        QVERIFY(resultFile.exists());
        // The mask leaves just the two read bits for group and others, and comparing with an empty
        // set requires both to be off. Owner bits are not looked at.
        QCOMPARE(resultFile.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
        expectNoSecretIn(f.root());
    }

    // The request under debug mode and the full log: well-formed, the password
    // and S.I.N. masked in the result file, sent as they are.
    void requestsAreWellFormedAndMaskedInTheLog_data()
    {
        QTest::addColumn<bool>("isT1013");
        QTest::newRow("T1013") << true;
        QTest::newRow("PAD") << false;
    }

    // Debug mode and the full log together write the most to disk, so this is where a secret would
    // be likeliest to show up. The reply is a minimal accepted one for each service.
    void requestsAreWellFormedAndMaskedInTheLog()
    {
        QFETCH(bool, isT1013);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = isT1013 ? t1013Reply("1", "C1", "") : padReply(padBlock("Confirmation", "0", "ok", "P1"));
        LocalHttpsPeer::trustTestCertificate(true);
        f.app->config().T1013SERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        f.app->config().MODEDEBUG = true;
        f.app->config().FullLog = true;
        QVERIFY(f.app->secretStore().write(QStringLiteral("BusinessEFilePasswordDbg"), kPassword));
        TemplateValues values = isT1013 ? t1013Values() : padValues();
        // Markup in an ordinary template value; it has to reach the wire as A&lt;1&gt; or the
        // request would not parse.
        values[QStringLiteral("efilerid")] = QStringLiteral("A<1>");
        StructT1013SoapResult result;
        QCOMPARE(T1013orT183PadSOAP_request(isT1013, values, isT1013 ? kT1013Form : kPadForm, &result), 0);
        QVERIFY(result.accepted(isT1013));
        QCOMPARE(peer.requests.size(), 1);
        // Drops the HTTP headers, up to and including the blank line of four bytes, so that the
        // parser sees only XML.
        const QByteArray sent = peer.requests.first().mid(peer.requests.first().indexOf("\r\n\r\n") + 4);
        QXmlStreamReader reader(sent);
        // atEnd() also turns true on an error, so the loop ends on malformed input and the check
        // after it reports the reason.
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(sent.contains("A&lt;1&gt;"));
        // Only the T1013 request opens with an XML declaration; the debit agreement request starts
        // without one.
        QCOMPARE(sent.startsWith("<?xml"), isT1013);
        const QByteArray log = TestSupport::readAll(f.app->runFolder() + "/efileresult.txt");
        QVERIFY(log.contains(isT1013 ? "<wsse:Password>********</wsse:Password>"
                                     : "<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>"));
        QVERIFY(!log.contains("130692544"));
        // Proves that the number was in the request, so its absence from the log comes from
        // masking and not from a form without it.
        QVERIFY(!sent.isEmpty() && sent.contains("130692544"));
        expectNoSecretIn(f.root());
    }

    // The T1135 statement in the EFILE envelope to the form-filing service.
    void t1135Filing_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("resultCode");
        QTest::addColumn<QString>("message");
        const QByteArray statement = "<t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:t1135\"><t1135:"
                                     "SoftwareID>Q24K</t1135:SoftwareID></t1135:ForeignIncomeVerificationStatement>";
        // The wrapper element handed to the reply builder, so the shared filing response takes the
        // shape this service gives.
        const QByteArray w = "t1ersp:FrrmsEfileReturnResponse";
        QTest::newRow("accepted") << statement
                                  << EfileReplies::filingResponse("0", "<t1rsp:Confirmation><t1rsp:EnglishMessage>"
                                                                       "<t1rsp:MessageText>Filed.</t1rsp:MessageText>"
                                                                       "</t1rsp:EnglishMessage></t1rsp:Confirmation>", w)
                                  << false << 0 << 1 << "TN123456" << "0" << "Filed.";
        // The rejection text keeps its entities, so &lt;b&gt; stays text next to the <br/> that is
        // added as markup. The accepted message above gets no <br/>.
        QTest::newRow("rejected") << statement
                                  << EfileReplies::filingResponse("18", "<t1rsp:Rejection><t1rsp:EnglishMessage>"
                                                                        "<t1rsp:MessageText>Bad &lt;b&gt;</t1rsp:"
                                                                        "MessageText></t1rsp:EnglishMessage>"
                                                                        "</t1rsp:Rejection>", w)
                                  << false << 0 << 0 << "" << "18" << "Bad &lt;b&gt;<br/>";
        // Here a fault has its own code, 190, and leaves the message empty, whereas the T1013
        // client returns 0 and puts the fault text in the message.
        QTest::newRow("fault") << statement << EfileReplies::fault() << false << 190 << 0 << "" << "" << "";
        QTest::newRow("malformed") << statement << EfileReplies::accepted().left(100) << false << 113 << 0 << "" << ""
                                   << "";
        QTest::newRow("slow") << statement << QByteArray() << true << 107 << 0 << "" << "" << "";
        // The document has no ForeignIncomeVerificationStatement element, so building the request
        // fails with 104 and the peer is never called.
        QTest::newRow("no statement: nothing sent") << QByteArray("<t1:T1Return/>") << QByteArray() << false << 104
                                                    << 0 << "" << "" << "";
    }

    void t1135Filing()
    {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, reply);
        QFETCH(bool, silent);
        QFETCH(int, code);
        QFETCH(int, accepted);
        QFETCH(QString, confirmation);
        QFETCH(QString, resultCode);
        QFETCH(QString, message);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        // The status is derived from the expected code: the fault row is the one expecting 190,
        // and its fault comes with status 500.
        peer.status = code == 190 ? "500 Internal Server Error" : "200 OK";
        peer.body = reply;
        peer.silent = silent;
        LocalHttpsPeer::trustTestCertificate(true);
        // The T1135 goes through EOLSERVER, not the T1013SERVER setting used by the other two
        // clients.
        f.app->config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        f.app->config().MODEDEBUG = true;
        QVERIFY(f.app->secretStore().write(QStringLiteral("BusinessEFilePasswordDbg"), kPassword));
        // origip starts with a different address on purpose, so that the later check can tell that
        // it was overwritten.
        TemplateValues values{{"efilerID", "A1B2C"}, {"dcn", "R1"}, {"firsttime", "0"}, {"origip", "9.9.9.9"}};
        StructT1135SoapResult result;
        const int got = T1135SOAP_request(values, document, &result, [&](EfileService& service) {
            if (silent)
                service.setTimeoutMs(300);
        });
        QCOMPARE(got, code);
        // The call changes the caller's values in place. This holds on the 104 row as well, so the
        // address is replaced even when no request can be built.
        QCOMPARE(values.value(QStringLiteral("origip")), QString("0.0.0.0"));
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(QString(result.confirmationNumber), confirmation);
        QCOMPARE(QString(result.resultCode), resultCode);
        QCOMPARE(QString(result.message), message);
        const QByteArray log = TestSupport::readAll(f.app->runFolder() + "/efileresult.txt");
        QCOMPARE(peer.requests.size(), code == 104 ? 0 : 1);
        if (code == 104) {
            // Compares the whole file, so a request that could not be built leaves this one line
            // and nothing else.
            QCOMPARE(log, QByteArray("T1135 request creation failed.\n"));
        } else {
            const QByteArray request = peer.requests.first();
            QVERIFY(request.startsWith("POST " + QByteArray(FormFilingService::kT1135Path)));
            // The EFILE envelope carries the password in two elements; both must be escaped, and
            // the log check further down expects both masked.
            QCOMPARE(request.count("<ef:PasswordID>" + kSentPassword + "</ef:PasswordID>"), 2);
            QVERIFY(request.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
            // The statement has to be carried byte for byte, with its own prefix and namespace
            // declaration.
            QVERIFY(request.contains(document));
            // Debug mode keeps the request with both password elements masked.
            QCOMPARE(log.count("<ef:PasswordID>********</ef:PasswordID>"), 2);
        }
        expectNoSecretIn(f.root());
    }
};

QTEST_MAIN(TestFormFilingService)
#include "tst_formfilingservice.moc"
