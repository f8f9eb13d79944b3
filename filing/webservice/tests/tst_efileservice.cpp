/*
 * Posts one small request through EfileService to a local HTTPS peer and compares the returned
 * code, the record, what the peer received and what the result file holds. Each row sets the
 * peer's answer and the certificate trust first, then builds a new service from its options and
 * posts once. The result file lies in a temporary folder that all rows share, so the line checks
 * hold only if each post starts the file anew.
 */
#include "EfileReplies.h"
#include "EfileService.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Free of characters that XML escapes, so the same bytes can be sought in the request and in the
// files.
const QByteArray kPassword = "Pw-7731xq";
const QByteArray kSin = "046454286";

// Holds the password twice, and a SIN and a birth date inside the return, so masking has more than
// one place to cover. The log test matches the line break between the first password and
// EfileData, so a change of layout here must be made there too.
QByteArray efileRequest()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><t1rq:EfileReturnRequest>\n"
           "<ef:TransmitterEfilerNumber>X1234</ef:TransmitterEfilerNumber>\n<ef:PasswordID>" +
           kPassword + "</ef:PasswordID>\n<ef:EfileData>\n<ef:PasswordID>" + kPassword +
           "</ef:PasswordID>\n</ef:EfileData>\n<t1rq:TaxReturnForm><t1:T1Return><tp:TaxpayerSocialInsuranceNumber>" +
           kSin + "</tp:TaxpayerSocialInsuranceNumber><tp:TaxpayerBirthDate>1970-01-02</tp:TaxpayerBirthDate>"
           "</t1:T1Return></t1rq:TaxReturnForm>\n</t1rq:EfileReturnRequest></soapenv:Body></soapenv:Envelope>";
}
}

class TestEfileService : public QObject
{
    Q_OBJECT

    QTemporaryDir runFolder;

    QString resultFile() const { return runFolder.filePath(QStringLiteral("efileresult.txt")); }

private slots:
    // Runs after every data row, so the row with the untrusted certificate does not affect the
    // ones after it.
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    void addressIsHttpsOnTheHostSetting()
    {
        QCOMPARE(EfileService::addressForHost(QStringLiteral("apps.cra-arc.gc.ca")).toString(),
                 QString("https://apps.cra-arc.gc.ca/ebci/pfeo/ws/services/FileReturnService"));
    }

    // What the preparer's filing comes to for each answer the service may give.
    void filesOnceAndReadsTheAnswer_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("lastLine");
        using namespace EfileReplies;
        QTest::newRow("accepted with a confirmation number")
            << true << false << QByteArray("200 OK") << accepted() << 0 << true << "Your return was accepted.";
        QTest::newRow("rejected with error codes") << true << false << QByteArray("200 OK") << processingError184()
                                                   << 0 << false << "Check it.";
        QTest::newRow("system error") << true << false << QByteArray("200 OK") << systemError() << 0 << false
                                      << "System error, try later.<br/>";
        // The fault comes with HTTP status 500 and is still read as a fault (190), so an error
        // status alone does not make the post count as failed.
        QTest::newRow("fault") << true << false << QByteArray("500 Internal Server Error") << fault() << 190 << false
                               << "Invalid credentials";
        QTest::newRow("malformed") << true << false << QByteArray("200 OK") << accepted().left(120) << 113 << false
                                   << "";
        QTest::newRow("not XML") << true << false << QByteArray("503 Service Unavailable")
                                 << QByteArray("<html>busy") << 113 << false << "";
        // The peer takes the request and stays silent, so the code is 107: the filing may have
        // arrived, and its outcome is unknown.
        QTest::newRow("slow") << true << true << QByteArray("200 OK") << accepted() << 107 << false
                              << "No answer came from the EFile web service: the outcome is unknown.";
        // The connection is refused before the request goes out, which gives 106 and leaves the
        // peer with no request at all.
        QTest::newRow("untrusted certificate") << false << false << QByteArray("200 OK") << accepted() << 106 << false
                                               << "EFile web service failed.";
    }

    void filesOnceAndReadsTheAnswer()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, silent);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QFETCH(QString, lastLine);
        LocalHttpsPeer peer;
        peer.status = status;
        peer.body = reply;
        peer.silent = silent;
        LocalHttpsPeer::trustTestCertificate(trusted);

        EfileService::Options options;
        options.address = peer.url(QLatin1String(EfileService::kServicePath));
        options.resultFilePath = resultFile();
        // A silent peer is waited for in full, so that row gets 300 ms; the others get 20 seconds,
        // enough for a slow machine.
        options.timeoutMs = silent ? 300 : 20000;
        EfileService service(options);
        SoapFilingResult result(1);
        QCOMPARE(service.post(efileRequest(), &result), code);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(QString(result.confirmationNumber), QString(accepted ? "TN123456" : ""));

        // Sent exactly once, with the password, to the service's path; nothing to an untrusted peer.
        QCOMPARE(peer.requests.size(), trusted ? 1 : 0);
        if (trusted) {
            const QByteArray request = peer.requests.first();
            QVERIFY(request.startsWith("POST /ebci/pfeo/ws/services/FileReturnService HTTP/1.1\r\n"));
            QVERIFY(request.endsWith(efileRequest()));
        }
        // Default log: the host, the time, then the message (none for an unreadable answer).
        const QStringList lines = QString::fromUtf8(TestSupport::readAll(resultFile())).split('\n');
        QCOMPARE(lines.value(0), QString("127.0.0.1"));
        QVERIFY(!lines.value(1).isEmpty());
        QCOMPARE(lines.size(), lastLine.isEmpty() ? 3 : 4);
        // Compares the end of the line, because a message can hold more before it: for the 184
        // answer, "Check it." follows the error code and the first error text.
        if (!lastLine.isEmpty())
            QVERIFY2(lines.value(2).endsWith(lastLine), qPrintable(lines.value(2)));
        // The file may hold taxpayer data, so neither the group nor other users may read it.
        QCOMPARE(QFileInfo(resultFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
    }

    // The result file under each log setting; never a password, SIN or birth date.
    void resultFileMasksSecrets_data()
    {
        // The two settings differ in reach: debug mode adds the request to the file, the full log
        // adds both request and reply.
        QTest::addColumn<bool>("modeDebug");
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<bool>("holdsRequest");
        QTest::addColumn<bool>("holdsReply");
        QTest::newRow("default") << false << false << false << false;
        QTest::newRow("debug: the request only") << true << false << true << false;
        QTest::newRow("full log") << false << true << true << true;
    }

    void resultFileMasksSecrets()
    {
        QFETCH(bool, modeDebug);
        QFETCH(bool, fullLog);
        QFETCH(bool, holdsRequest);
        QFETCH(bool, holdsReply);
        LocalHttpsPeer peer;
        peer.body = EfileReplies::accepted();
        LocalHttpsPeer::trustTestCertificate(true);
        EfileService::Options options;
        options.address = peer.url(QLatin1String(EfileService::kServicePath));
        options.resultFilePath = resultFile();
        options.modeDebug = modeDebug;
        options.fullLog = fullLog;
        EfileService service(options);
        SoapFilingResult result(1);
        QCOMPARE(service.post(efileRequest(), &result), 0);
        // Masking must touch the file alone: the peer has to receive the real password, or the
        // filing could not be authenticated.
        QVERIFY(peer.requests.first().contains("<ef:PasswordID>" + kPassword + "</ef:PasswordID>"));

        const QByteArray log = TestSupport::readAll(resultFile());
        // Stars replace the value and leave the tags, so a reader of the log still sees that the
        // element was sent. In the default row neither masked element is there, as the request is
        // not logged.
        QCOMPARE(log.contains("<ef:PasswordID>********</ef:PasswordID>\n<ef:EfileData>"), holdsRequest);
        QCOMPARE(log.contains("<tp:TaxpayerBirthDate>********</tp:TaxpayerBirthDate>"), holdsRequest);
        QCOMPARE(log.contains("</soapenv:Envelope>.\n\n"), holdsReply);
        // By row: the default log ends with the message (not false is true), the debug log does
        // not (not true, or false), and the full log does again (not true, or true).
        QCOMPARE(log.endsWith("Your return was accepted.\n"), !holdsRequest || holdsReply);
        // Looks through the whole folder and not just the result file, so a copy left in a side
        // file would be found too.
        QVERIFY(TestSupport::filesContaining(runFolder.path(), QString::fromLatin1(kPassword)).isEmpty());
        QVERIFY(TestSupport::filesContaining(runFolder.path(), QString::fromLatin1(kSin)).isEmpty());
    }
};

QTEST_MAIN(TestEfileService)
#include "tst_efileservice.moc"
