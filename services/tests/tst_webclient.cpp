#include "LocalHttpsPeer.h"
#include "WebClient.h"
#include "WebHostPolicy.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(WebClient::Outcome)
Q_DECLARE_METATYPE(LocalHttpsPeer::Hangup)

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// The memory the process holds now: its resident size, or under the address
// sanitizer (which keeps freed memory aside) the heap it counts as in use.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
#endif
}
} // namespace

class TestWebClient : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    // Every way a SOAP post can end, against the local peer.
    void soapPostOutcomes_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("extraHeaders");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("replied");
        QTest::addColumn<WebClient::Outcome>("outcome");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("requestsSeen");
        using O = WebClient::Outcome;
        QTest::newRow("answer") << true << QByteArray("200 OK") << QByteArray() << false << true << O::Replied << true << 1;
        QTest::newRow("soap fault as 500") << true << QByteArray("500 Internal Server Error") << QByteArray() << false
                                           << true << O::Replied << true << 1;
        QTest::newRow("redirect not followed")
            << true << QByteArray("302 Found") << QByteArray("Location: https://127.0.0.1:1/elsewhere\r\n") << false
            << true << O::Replied << true << 1;
        QTest::newRow("untrusted certificate refused") << false << QByteArray("200 OK") << QByteArray() << false
                                                       << false << O::NotSent << false << 0;
        QTest::newRow("slow service times out") << true << QByteArray("200 OK") << QByteArray() << true << false
                                                << O::NoAnswer << true << 1;
    }

    void soapPostOutcomes()
    {
        QFETCH(bool, trusted);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, extraHeaders);
        QFETCH(bool, silent);
        QFETCH(bool, replied);
        QFETCH(WebClient::Outcome, outcome);
        QFETCH(bool, delivered);
        QFETCH(int, requestsSeen);
        LocalHttpsPeer peer;
        QVERIFY(peer.isListening());
        peer.status = status;
        peer.extraHeaders = extraHeaders;
        peer.silent = silent;
        peer.body = "<answer/>";
        LocalHttpsPeer::trustTestCertificate(trusted);

        WebClient client(peer.url(QStringLiteral("/service")));
        // Long enough for the TLS handshake on a loaded machine or under a sanitizer.
        client.setTimeoutMs(silent ? 2000 : 20000);
        QByteArray reply;
        QCOMPARE(client.postSoapXML("<request>\xc3\xa9</request>", "text/xml; charset=UTF-8", reply), replied);
        QCOMPARE(client.outcome(), outcome);
        QCOMPARE(client.requestDelivered(), delivered);
        QCOMPARE(peer.requests.size(), requestsSeen);
        if (replied) {
            QCOMPARE(reply, QByteArray("<answer/>"));
            QCOMPARE(client.httpStatus(), status.left(3).toInt());
        } else {
            QVERIFY(reply.isEmpty());
            QVERIFY(!client.errorString().isEmpty());
        }
        if (requestsSeen) {
            const QByteArray request = peer.requests.first();
            QVERIFY(request.startsWith("POST /service HTTP/1.1\r\n"));
            QVERIFY(request.toLower().contains("content-type: text/xml; charset=utf-8\r\n"));
            QVERIFY(request.endsWith("<request>\xc3\xa9</request>"));
        }
    }

    // A reply past the limit is abandoned as it arrives: the outcome is
    // unknown, and an endless one is never held whole.
    void repliesPastTheLimitAreAbandoned_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("bodyBytes");  // -1: a body that never ends
        QTest::addColumn<bool>("replied");
        QTest::newRow("at the limit") << qint64(1000) << 1000 << true;
        QTest::newRow("a byte past it") << qint64(1000) << 1001 << false;
        QTest::newRow("endless, filing limit") << WebClient::kMaxReplyBytes << -1 << false;
    }
    void repliesPastTheLimitAreAbandoned()
    {
        QFETCH(qint64, limit);
        QFETCH(int, bodyBytes);
        QFETCH(bool, replied);
        LocalHttpsPeer peer;
        peer.endless = bodyBytes < 0;
        peer.body = QByteArray(qMax(bodyBytes, 0), 'x');
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/service")));
        client.setTimeoutMs(20000);
        if (limit != WebClient::kMaxReplyBytes)
            client.setMaxReplyBytes(limit);
        QByteArray reply;
        QCOMPARE(client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply), replied);
        QCOMPARE(reply.size(), replied ? bodyBytes : 0);
        if (!replied) {
            QCOMPARE(client.outcome(), WebClient::Outcome::NoAnswer);
            QVERIFY(client.requestDelivered());
            QVERIFY2(client.errorString().contains(QLatin1String("outcome is unknown")), qPrintable(client.errorString()));
        }
        // Read no further than the limit: what the peer got out beyond it
        // lies in the two sockets' system buffers (a few MB on this machine).
        if (peer.endless)
            QVERIFY2(peer.endlessSent < limit + 32 * 1024 * 1024, qPrintable(QString::number(peer.endlessSent)));
    }

    // A head that never ends is abandoned at its deadline, well before the
    // exchange's time-out; a body of one-byte chunks at its limit or once the
    // pieces are many (Qt holds each apart, at some hundred bytes each).
    void endlessHeadsAndTinyChunksAreAbandoned_data()
    {
        QTest::addColumn<bool>("endlessHead");
        QTest::newRow("header lines without end") << true;
        QTest::newRow("one-byte chunks") << false;
    }
    void endlessHeadsAndTinyChunksAreAbandoned()
    {
        QFETCH(bool, endlessHead);
        LocalHttpsPeer peer;
        peer.endlessHead = endlessHead;
        peer.oneByteChunks = !endlessHead;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/service")));
        client.setTimeoutMs(180000);
        client.setHeadTimeoutMs(1500);
        const qint64 limit = 64 * 1024;
        client.setMaxReplyBytes(limit);
        QByteArray reply;
        QVERIFY(!client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply));
        // Abandoned for its head or its pieces, not left to the exchange's time-out
        // (under the sanitizers the pieces take half a minute to reach their count).
        const QString why = endlessHead ? QStringLiteral("head of the answer did not end")
                                        : QStringLiteral("longer than %1 bytes").arg(limit);
        QVERIFY2(client.errorString().contains(why), qPrintable(client.errorString()));
        QVERIFY(reply.isEmpty());
        QCOMPARE(client.outcome(), WebClient::Outcome::NoAnswer);
        QVERIFY(client.requestDelivered());
        QVERIFY2(client.errorString().contains(QLatin1String("outcome is unknown")), qPrintable(client.errorString()));
    }

    // A body of one-byte chunks is held near its limit: Qt's reader keeps
    // each piece apart, at a hundred bytes or more each, and ran ahead of
    // this side without bound (a 4 MB limit took some 200 MB); now it reads
    // a small way ahead only. (A small limit: under the sanitizers a piece
    // costs some milliseconds.)
    void tinyChunksAreHeldNearTheLimit()
    {
        LocalHttpsPeer peer;
        peer.oneByteChunks = true;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/service")));
        client.setTimeoutMs(240000);
        const qint64 limit = 512 * 1024;
        client.setMaxReplyBytes(limit);
        const qint64 before = heldBytes();
        qint64 peak = before;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&peak] { peak = qMax(peak, heldBytes()); });
        sampler.start(10);
        QByteArray reply;
        QVERIFY(!client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply));
        sampler.stop();
        QVERIFY2(client.errorString().contains(QStringLiteral("longer than %1 bytes").arg(limit)),
                 qPrintable(client.errorString()));
        // The body, the read-ahead in pieces and the peer's own buffers.
        QVERIFY2(peak - before < 16 * limit, qPrintable(QString::number(peak - before)));
        // Nor does the peer get much beyond the limit out into the system's buffers.
        QVERIFY2(peer.endlessSent < limit + 2 * 1024 * 1024, qPrintable(QString::number(peer.endlessSent)));
    }

    // The answer is read as HTTP/1.1 frames it; one that cannot be read is
    // "outcome unknown", one cut short keeps what came with an error.
    void answersAreReadAsFramed_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<WebClient::Outcome>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");  // a part of the message, empty for none
        using O = WebClient::Outcome;
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("by length") << ok + "Content-Length: 5\r\n\r\nhello" << O::Replied << 200 << QByteArray("hello")
                                   << QString();
        QTest::newRow("chunked, an extension and a trailer")
            << chunked + "5;x=y\r\nhello\r\n6\r\n world\r\n0\r\nX-T: 1\r\n\r\n" << O::Replied << 200
            << QByteArray("hello world") << QString();
        QTest::newRow("to the connection's end") << QByteArray("HTTP/1.0 200 OK\r\nX-A: b\r\n\r\nhello") << O::Replied
                                                 << 200 << QByteArray("hello") << QString();
        QTest::newRow("an interim answer first")
            << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok" << O::Replied << 200
            << QByteArray("ok") << QString();
        QTest::newRow("bare line ends") << QByteArray("HTTP/1.1 500 Error\nContent-Length: 2\n\nno") << O::Replied << 500
                                        << QByteArray("no") << QString();
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << O::Replied << 204
                                    << QByteArray() << QString();
        QTest::newRow("chunked, cut short") << chunked + "5\r\nhel" << O::Replied << 200 << QByteArray("hel")
                                            << "cut short";
        QTest::newRow("unreadable status line") << QByteArray("HTTQ/1.1 200 OK\r\n\r\nhello") << O::NoAnswer << 0
                                                << QByteArray() << "outcome is unknown";
        QTest::newRow("a header line without a name") << ok + "no colon here\r\n\r\nhello" << O::NoAnswer << 0
                                                      << QByteArray() << "outcome is unknown";
        QTest::newRow("two lengths") << ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok" << O::NoAnswer << 0
                                     << QByteArray() << "outcome is unknown";
        QTest::newRow("a chunk size that is no number") << chunked + "zz\r\nhello\r\n0\r\n\r\n" << O::NoAnswer << 0
                                                        << QByteArray() << "outcome is unknown";
        QTest::newRow("a chunk longer than it said") << chunked + "2\r\nhello\r\n0\r\n\r\n" << O::NoAnswer << 0
                                                     << QByteArray() << "outcome is unknown";
    }
    void answersAreReadAsFramed()
    {
        QFETCH(QByteArray, raw);
        QFETCH(WebClient::Outcome, outcome);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        LocalHttpsPeer peer;
        peer.rawAnswer = raw;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/service")));
        client.setTimeoutMs(20000);
        QByteArray reply;
        QCOMPARE(client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply), outcome == WebClient::Outcome::Replied);
        QCOMPARE(client.outcome(), outcome);
        QCOMPARE(client.httpStatus(), status);
        QCOMPARE(reply, body);
        QVERIFY(client.requestDelivered());
        if (error.isEmpty())
            QVERIFY2(client.errorString().isEmpty(), qPrintable(client.errorString()));
        else
            QVERIFY2(client.errorString().contains(error), qPrintable(client.errorString()));
        QCOMPARE(peer.requests.size(), 1);
    }

    // Credentials that would end their header line and start another are
    // refused before anything is sent.
    void headerLineBreaksAreNeverSent_data()
    {
        QTest::addColumn<QString>("credentials");
        QTest::newRow("CR LF") << "tok\r\nX-Other: 1";
        QTest::newRow("bare LF") << "tok\nX-Other: 1";
    }
    void headerLineBreaksAreNeverSent()
    {
        QFETCH(QString, credentials);
        LocalHttpsPeer peer;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/api/filing")));
        QByteArray reply;
        QVERIFY(!client.post(reply, credentials, QStringLiteral("Bearer")));
        QCOMPARE(client.outcome(), WebClient::Outcome::NotSent);
        QVERIFY(!client.requestDelivered());
        QVERIFY(client.errorString().contains(QLatin1String("line break")));
        QTest::qWait(50);
        QCOMPARE(peer.connections, 0);
    }

    // Header lines without end are abandoned once the head passes its bound,
    // long before its deadline, and only about the bound is ever held (Qt's
    // reader gathered the head whole, out of sight, until the process ran
    // out of memory at some 2 GB).
    void endlessHeadIsHeldToItsBound_data()
    {
        QTest::addColumn<int>("lineBytes");
        QTest::newRow("1 kB header lines") << 1024;
        QTest::newRow("8-byte header lines") << 8;
        QTest::newRow("one header line without end") << 0;
    }
    void endlessHeadIsHeldToItsBound()
    {
        QFETCH(int, lineBytes);
        LocalHttpsPeer peer;
        peer.endlessHead = true;
        peer.headLineBytes = lineBytes;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/service")));
        client.setTimeoutMs(120000);
        client.setHeadTimeoutMs(60000);
        const qint64 before = heldBytes();
        qint64 peak = before;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&peak] { peak = qMax(peak, heldBytes()); });
        sampler.start(10);
        QElapsedTimer clock;
        clock.start();
        QByteArray reply;
        QVERIFY(!client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply));
        sampler.stop();
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(client.errorString().contains(QLatin1String("head of the answer did not end")),
                 qPrintable(client.errorString()));
        QCOMPARE(client.outcome(), WebClient::Outcome::NoAnswer);
        QVERIFY(client.requestDelivered());
        QVERIFY(reply.isEmpty());
        // The head's bound, the reader's small read-ahead, the peer's own buffers.
        QVERIFY2(peak - before < 16 * 1024 * 1024, qPrintable(QString::number(peak - before)));
        QVERIFY2(peer.endlessSent < WebClient::kMaxHeadBytes + 32 * 1024 * 1024,
                 qPrintable(QString::number(peer.endlessSent)));
    }

    // A connection that closes unanswered, at once or after half a head,
    // ends the exchange: the request went out once (Qt sent it again on
    // new connections, four times in all) and its outcome is unknown.
    void requestIsSentOnceWhenTheConnectionCloses_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<LocalHttpsPeer::Hangup>("hangup");
        using H = LocalHttpsPeer::Hangup;
        for (const char* call : {"postSoapXML", "post", "postMultipart", "download"}) {
            QTest::addRow("%s, closed after the request", call) << QString::fromLatin1(call) << H::AfterRequest;
            QTest::addRow("%s, closed after half a head", call) << QString::fromLatin1(call) << H::AfterHalfHead;
        }
    }
    void requestIsSentOnceWhenTheConnectionCloses()
    {
        QFETCH(QString, call);
        QFETCH(LocalHttpsPeer::Hangup, hangup);
        LocalHttpsPeer peer;
        peer.hangup = hangup;
        LocalHttpsPeer::trustTestCertificate(true);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4 body");
        out.close();
        WebClient client(peer.url(QStringLiteral("/api/filing")));
        client.setTimeoutMs(20000);
        client.addQueryItem(QStringLiteral("name"), QStringLiteral("value"));
        QByteArray reply;
        bool answered = true;
        if (call == QLatin1String("postSoapXML"))
            answered = client.postSoapXML("<request/>", "text/xml; charset=UTF-8", reply);
        else if (call == QLatin1String("post"))
            answered = client.post(reply, QStringLiteral("tok123"), QStringLiteral("Bearer"));
        else if (call == QLatin1String("postMultipart"))
            answered = client.postMultipart(reply, file, QStringLiteral("doc.pdf"), QStringLiteral("document_file"));
        else
            answered = client.download(reply);
        QVERIFY(!answered);
        // Another request would come at once: give it the time to show.
        QTest::qWait(300);
        QCOMPARE(peer.requests.size(), 1);
        QCOMPARE(peer.connections, 1);
        QCOMPARE(client.outcome(), WebClient::Outcome::NoAnswer);
        QVERIFY(client.requestDelivered());
        QVERIFY2(client.errorString().contains(QLatin1String("outcome is unknown")), qPrintable(client.errorString()));
        QVERIFY(reply.isEmpty());
    }

    // Nothing leaves for a host off the list or over plain http.
    void refusesAddressesOffTheList_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http to the local peer") << "http://127.0.0.1:%1/service";
        QTest::newRow("host not on the list") << "https://localhost:%1/service";
        QTest::newRow("credentials in the address") << "https://user:pw@127.0.0.1:%1/service";
    }

    void refusesAddressesOffTheList()
    {
        QFETCH(QString, address);
        LocalHttpsPeer peer;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(QUrl(address.arg(peer.serverPort())));
        QByteArray reply;
        QVERIFY(!client.postSoapXML("<x/>", "text/xml", reply));
        QCOMPARE(client.outcome(), WebClient::Outcome::NotSent);
        QVERIFY(client.errorString().contains(QLatin1String("not an allowed")));
        QTest::qWait(50);
        QCOMPARE(peer.connections, 0);
    }

    void builtInHostsAreAllowedOnlyOverHttps()
    {
        for (const QString& host : WebHostPolicy::builtInHosts()) {
            QVERIFY(WebHostPolicy::isAllowed(QUrl(QStringLiteral("https://%1/x").arg(host))));
            QVERIFY(!WebHostPolicy::isAllowed(QUrl(QStringLiteral("http://%1/x").arg(host))));
        }
        QVERIFY(!WebHostPolicy::isAllowed(QUrl(QStringLiteral("https://evil.example.org/x"))));
    }

    // Form fields go in order, encoded; the credentials in the header; only a
    // 2xx answer counts as success.
    void formPostSendsFieldsAndCredentials_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("accepted") << QByteArray("200 OK") << true;
        QTest::newRow("refused") << QByteArray("401 Unauthorized") << false;
        QTest::newRow("redirect") << QByteArray("301 Moved Permanently") << false;
    }

    void formPostSendsFieldsAndCredentials()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, ok);
        LocalHttpsPeer peer;
        peer.status = status;
        peer.contentType = "application/json";
        peer.body = "{\"ok\":true}";
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/api/filing")));
        client.addQueryItem(QStringLiteral("name"), QStringLiteral("O'Neil & Sons=1"));
        client.addQueryItem(QStringLiteral("code"), QStringLiteral("a+b"));
        QByteArray reply;
        QCOMPARE(client.post(reply, QStringLiteral("tok123"), QStringLiteral("Bearer")), ok);
        QCOMPARE(peer.requests.size(), 1);
        const QByteArray request = peer.requests.first();
        QVERIFY(request.contains("\r\nAuthorization: Bearer tok123\r\n"));
        const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
        QVERIFY2(!body.contains('+') && !body.contains(' '), body.constData());
        const QUrlQuery fields(QString::fromUtf8(body));
        const QList<QPair<QString, QString>> expected{{"name", "O'Neil & Sons=1"}, {"code", "a+b"}};
        QCOMPARE(fields.queryItems(QUrl::FullyDecoded), expected);
        QCOMPARE(reply, QByteArray("{\"ok\":true}"));
    }

    // A download is taken only whole: as long as announced, not empty, within
    // the cap, with a 2xx status.
    void downloadsOnlyWholeFiles_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("declared");
        QTest::addColumn<bool>("taken");
        QTest::newRow("whole") << QByteArray("200 OK") << QByteArray("%PDF-1.4 whole") << -1 << true;
        QTest::newRow("cut short") << QByteArray("200 OK") << QByteArray("%PDF-1.4 part") << 5000 << false;
        QTest::newRow("over the cap") << QByteArray("200 OK") << QByteArray(64, 'x') << -1 << false;
        QTest::newRow("not found") << QByteArray("404 Not Found") << QByteArray("missing") << -1 << false;
        QTest::newRow("empty") << QByteArray("200 OK") << QByteArray() << -1 << false;
    }

    void downloadsOnlyWholeFiles()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(int, declared);
        QFETCH(bool, taken);
        LocalHttpsPeer peer;
        LocalHttpsPeer::Answer answer{status, "application/pdf", body, declared};
        peer.routes["/file.pdf"] = answer;
        LocalHttpsPeer::trustTestCertificate(true);
        WebClient client(peer.url(QStringLiteral("/file.pdf")));
        client.setTimeoutMs(20000);
        QByteArray content = "old";
        QCOMPARE(client.download(content, 32), taken);
        QCOMPARE(content, taken ? body : QByteArray());
        QCOMPARE(client.errorString().isEmpty(), taken);
        QVERIFY(peer.requests.value(0).startsWith("GET /file.pdf HTTP/1.1"));
    }

    // A multipart post carries the fields in order, then the file; a file
    // that cannot be read sends nothing.
    void multipartPostCarriesFieldsAndFile()
    {
        LocalHttpsPeer peer;
        peer.body = "{}";
        LocalHttpsPeer::trustTestCertificate(true);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4 body");
        out.close();
        WebClient client(peer.url(QStringLiteral("/upload")));
        client.setTimeoutMs(20000);
        client.addQueryItem(QStringLiteral("first"), QStringLiteral("a&b"));
        client.addQueryItem(QStringLiteral("second"), QStringLiteral("2"));
        QByteArray reply;
        QVERIFY(!client.postMultipart(reply, dir.filePath(QStringLiteral("none.pdf")), "none.pdf", "document_file"));
        QCOMPARE(peer.requests.size(), 0);
        QVERIFY(client.postMultipart(reply, file, QStringLiteral("my \"doc\".pdf"), QStringLiteral("document_file"),
                                     QStringLiteral("dG9rZW4="), QStringLiteral("Basic")));
        QCOMPARE(reply, QByteArray("{}"));
        const QByteArray r = peer.requests.value(0);
        QVERIFY(r.contains("Authorization: Basic dG9rZW4=\r\n"));
        QVERIFY(r.contains("multipart/form-data; boundary="));
        const int first = r.indexOf("name=\"first\"\r\n\r\na&b\r\n");
        const int second = r.indexOf("name=\"second\"\r\n\r\n2\r\n");
        const int document = r.indexOf("name=\"document_file\"; filename=\"my doc.pdf\"");
        QVERIFY(first > 0 && second > first && document > second);
        QVERIFY(r.indexOf("%PDF-1.4 body") > document);
    }
};

QTEST_MAIN(TestWebClient)
#include "tst_webclient.moc"
