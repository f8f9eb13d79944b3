/*
 * Exercises a browser sign-in end to end without a real browser or service. A local HTTPS peer
 * answers the stage request with token C, the service builds a signed address from it, and a
 * recorder takes the place of the browser. The tests then act as the browser by sending a plain
 * HTTP GET to the loopback callback. The order matters: fetch token C, listen, open the sign-in,
 * deliver the callback, and only then ask for tax data.
 */
#include "CallbackClient.h"
#include "DownloadFixtures.h"
#include "LocalHttpsPeer.h"
#include "TddSignIn.h"
#include "TddTestKeys.h"
#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString kSin = QStringLiteral("123456789");
// The characters +, / and = change meaning inside a query, so a missing or doubled
// percent-encoding step shows up as a mismatch.
const QByteArray kTokenC = "tokC+/=7f3a9d";
const QString kTokenA = QStringLiteral("tokA+x/9%=q");
const QString kSignInHost = QStringLiteral("signin.example.test");

// Global because a Qt message handler is a plain function pointer and cannot carry an object with
// it.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

QByteArray stageReply(const char* element)
{
    // The element name goes into both the opening and the closing tag, so the caller picks which
    // stage response this imitates.
    return envelope(QByteArray("<ns:") + element + " xmlns:ns=\"urn:test\"><ReturnCode>0</ReturnCode><TokenIdentifier>"
                    + kTokenC + "</TokenIdentifier></ns:" + element + ">");
}

// One GET to the callback; the whole answer.
QByteArray get(const QUrl& url)
{
    // Dropping scheme and authority leaves the path and query, still percent-encoded, which is the
    // form a request line takes.
    return exchange(quint16(url.port()),
                    {"GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: x\r\n\r\n"});
}

// A service that has passed the stage step against the local peer; the
// browser is a recorder.
struct SignedIn
{
    LocalHttpsPeer peer;
    Keys keys;
    QTemporaryDir logDir;
    QList<QUrl> opened;
    bool browserAccepts = true;
    QList<int> codes;
    // Declared last, so it is destroyed first, while the peer, keys and log directory still exist.
    std::unique_ptr<TddWebService> service;
    explicit SignedIn(short which)
    {
        LocalHttpsPeer::trustTestCertificate(true);
        // The peer must hold the reply before wsGetTokenC is called, and its element has to match
        // the kind of sign-in.
        peer.body = stageReply(which == TddWebService::kAutoFill ? "StageTDDEFileResponse" : "StageNOAResponse");
        auto settings = keys.settings(peer.url(QString()).authority());
        settings.signInHost = kSignInHost;
        settings.fullLog = true;
        settings.modeDebug = true;
        settings.logPath = logDir.filePath("tddlog.txt");
        // Captures this and reads browserAccepts at call time, so a test may change the flag after
        // construction; the SignedIn must stay in place as long as the service can call it.
        settings.openUrl = [this](const QUrl& url) {
            opened << url;
            return browserAccepts;
        };
        service = std::make_unique<TddWebService>(settings);
        service->setForWhich("2024", which);
        service->setProgress([this](int code, int) { codes << code; });
    }
    QByteArray log() const
    {
        QFile f(logDir.filePath("tddlog.txt"));
        // An unreadable or absent log gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestDownloadSignIn : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_messages.clear(); }
    // Runs after a failed check too, so the trust set up by SignedIn does not carry over into the
    // next test.
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    // The sign-in address: signed query in its order, the state of this
    // sign-in and the loopback callback; the key recomputed matches.
    void signInAddress_data()
    {
        QTest::addColumn<short>("which");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("authPath");
        QTest::addColumn<QString>("callbackPath");
        QTest::newRow("auto-fill") << short(TddWebService::kAutoFill) << "095J" << "/gol-ged/awsc/tdd/ws" << "/taxdata";
        QTest::newRow("notice") << short(TddWebService::kNotice) << "095T" << "/gol-ged/awsc/tdd/ws/noa" << "/expnoa";
    }
    void signInAddress()
    {
        QFETCH(short, which);
        QFETCH(QString, username);
        QFETCH(QString, authPath);
        QFETCH(QString, callbackPath);
        SignedIn s(which);
        QCOMPARE(s.service->wsGetTokenC({kSin}), 0);
        TddSignIn signIn(s.service.get());
        QString error;
        // Listening comes before openSignIn because the address carries the callback's port; with
        // 0 requested, the real port is read back from the server.
        QVERIFY2(signIn.listen(0, &error), qPrintable(error));
        QCOMPARE(signIn.openSignIn(), 0);
        QCOMPARE(s.opened.size(), 1);
        QVERIFY(s.codes.contains(20));
        const QUrl url = s.opened.first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), kSignInHost);
        QCOMPARE(url.path(), QStringLiteral("/gol-ged/awsc/tdd/auth/start"));
        const QUrlQuery q(url);
        QStringList keys;
        for (const auto& item : q.queryItems())
            keys << item.first;
        // Comparing lists checks the order as well as the names.
        QCOMPARE(keys, QStringList({"spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear", "state", "callback"}));
        const QString text = s.service->lastAuthUrl();
        // Looks at the raw text, where slashes appear as %2F. The closing & matters: without it
        // the auto-fill path would also match the longer notice path ending in /noa.
        QVERIFY(text.contains("&auth=" + QString::fromLatin1(QUrl::toPercentEncoding(authPath)) + "&"));
        QVERIFY(text.contains("&swtaxyear=2024&"));
        QCOMPARE(q.queryItemValue("spID"), username);
        QCOMPARE(q.queryItemValue("t", QUrl::FullyDecoded), QString::fromLatin1(kTokenC));
        QCOMPARE(q.queryItemValue("state"), signIn.server().state());
        const QUrl back(q.queryItemValue("callback", QUrl::FullyDecoded));
        QCOMPARE(back.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(back.port(), int(signIn.server().port()));
        QCOMPARE(back.path(), callbackPath);
        QCOMPARE(QUrlQuery(back).queryItemValue("state"), signIn.server().state());
        // The key: HMAC-SHA256 with the service key over the parts in order.
        const QByteArray message = username.toUtf8() + QUrl::toPercentEncoding(kSignInHost + "/gol-ged/awsc/tdd/auth/start")
                                   + q.queryItemValue("timestamp").toUtf8() + QUrl::toPercentEncoding(authPath) + "en"
                                   + QUrl::toPercentEncoding(QString::fromLatin1(kTokenC)) + "2024";
        const QByteArray mac = QMessageAuthenticationCode::hash(message, s.keys.key(which, false, true).toUtf8(),
                                                                QCryptographicHash::Sha256);
        // A 32-byte digest becomes 44 base64 characters ending in =, hence the full decoding
        // before comparing.
        QCOMPARE(q.queryItemValue("key", QUrl::FullyDecoded), QString::fromLatin1(mac.toBase64()));
        // Another second, another timestamp and key.
        const QUrlQuery later(QUrl(s.service->authUrl(q.queryItemValue("timestamp").toLongLong() + 1, "s", "c")));
        QVERIFY(later.queryItemValue("timestamp") != q.queryItemValue("timestamp"));
        QVERIFY(later.queryItemValue("key") != q.queryItemValue("key"));
        QVERIFY(!s.log().contains(kTokenC));
    }

    // The browser refuses: 99 and a message; nothing listens for nothing.
    void browserRefuses()
    {
        SignedIn s(TddWebService::kAutoFill);
        s.browserAccepts = false;
        QCOMPARE(s.service->wsGetTokenC({kSin}), 0);
        TddSignIn signIn(s.service.get());
        QVERIFY(signIn.listen(0, nullptr));
        QCOMPARE(signIn.openSignIn(), 99);
        QVERIFY(s.service->message().contains("browser"));
    }

    // The callback with this sign-in's state hands token A to the client,
    // whose data request then carries it; a wrong state hands nothing.
    void tokenFromCallbackStartsDataStep()
    {
        // Installed before the service exists, so messages from the stage step are captured as
        // well.
        qInstallMessageHandler(keepMessage);
        SignedIn s(TddWebService::kAutoFill);
        QCOMPARE(s.service->wsGetTokenC({kSin}), 0);
        TddSignIn signIn(s.service.get());
        QVERIFY(signIn.listen(0, nullptr));
        QCOMPARE(signIn.openSignIn(), 0);
        QSignalSpy accepted(&signIn, &TddSignIn::tokenAccepted);
        QUrl back(QUrlQuery(s.opened.first()).queryItemValue("callback", QUrl::FullyDecoded));

        // Keeps the host, port and path and replaces the whole query. The token is the genuine
        // one, so the state is the only thing that can cause the 403.
        QUrl wrong = back;
        QUrlQuery wrongQuery;
        wrongQuery.addQueryItem("state", "0123456789abcdef0123456789abcdef");
        wrongQuery.addQueryItem("t", QUrl::toPercentEncoding(kTokenA));
        wrong.setQuery(wrongQuery);
        QVERIFY(get(wrong).startsWith("HTTP/1.0 403"));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(s.service->tokenA().isEmpty());

        // Starts from the callback's own query, which keeps the right state, and appends t as
        // tokA%2Bx%2F9%25%3Dq. The listener must have survived the refused request for this one to
        // be answered.
        QUrlQuery query(back);
        query.addQueryItem("t", QUrl::toPercentEncoding(kTokenA));
        back.setQuery(query);
        QVERIFY(get(back).startsWith("HTTP/1.0 200"));
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(s.service->tokenA(), kTokenA.toUtf8());
        // One accepted token ends the listening.
        QVERIFY(!signIn.server().isListening());

        // The same peer now serves the data step, so its stage reply has to be replaced before the
        // request.
        s.peer.body = fixture("tdd_reply.xml");
        TddReply reply;
        QCOMPARE(s.service->wsGetTaxData({kSin}, &reply), 0);
        // The token must arrive decoded exactly once: a second decoding could alter the + or %,
        // and none would leave %2B in the XML.
        QVERIFY(s.peer.requests.last().contains("<TokenIdentifier>tokA+x/9%=q</TokenIdentifier>"));
        qInstallMessageHandler(nullptr);
        const QByteArray log = s.log();
        // Both tokens and the SIN are searched for in the log file and in the captured Qt
        // messages, after both steps have run.
        for (const QByteArray& secret : {kTokenC, kTokenA.toUtf8(), kSin.toUtf8()}) {
            QVERIFY(!log.contains(secret));
            QVERIFY(!g_messages.join('\n').toUtf8().contains(secret));
        }
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code has to be included
// below.
QTEST_MAIN(TestDownloadSignIn)
#include "tst_download_signin.moc"
