#include "DlgSendFileForHelp.h"
#include "SupportUpload.h"
#include <QDateTime>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// A local HTTPS peer with a self-signed certificate: records one request, answers 200.
class TlsPeer : public QTcpServer
{
public:
    QByteArray request;
    int connections = 0;
    QByteArray status = "200 OK";

protected:
    void incomingConnection(qintptr handle) override
    {
        ++connections;
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setLocalCertificate(QStringLiteral(APP_TEST_DATA "/test-peer.crt"));
        socket->setPrivateKey(QStringLiteral(APP_TEST_DATA "/test-peer.key"));
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            request += socket->readAll();
            const int headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = request.left(headEnd).toLower();
            const int at = head.indexOf("content-length:");
            const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
            if (request.size() < headEnd + 4 + length)
                return;
            socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }
};

class TestSendForHelp : public QObject
{
    Q_OBJECT

    QSslConfiguration original;
    QTemporaryDir dir;
    QString file;

    void trustPeer(bool trusted)
    {
        QSslConfiguration conf = original;
        if (trusted)
            conf.setCaCertificates(QSslCertificate::fromPath(QStringLiteral(APP_TEST_DATA "/test-peer.crt")));
        else
            conf.setCaCertificates({});
        QSslConfiguration::setDefaultConfiguration(conf);
    }

private slots:
    void initTestCase()
    {
        original = QSslConfiguration::defaultConfiguration();
        file = dir.filePath(QStringLiteral("smith_john.r24"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RETURN-BYTES");
    }

    void cleanup() { QSslConfiguration::setDefaultConfiguration(original); }

    void uploadReachesOnlyAVerifiedPeer_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("verified https") << "https" << true << QByteArray("200 OK") << true;
        QTest::newRow("service refuses") << "https" << true << QByteArray("500 Internal Server Error") << false;
        QTest::newRow("unknown certificate") << "https" << false << QByteArray("200 OK") << false;
        QTest::newRow("plain http") << "http" << true << QByteArray("200 OK") << false;
    }

    void uploadReachesOnlyAVerifiedPeer()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, trusted);
        QFETCH(QByteArray, status);
        QFETCH(bool, sent);
        TlsPeer peer;
        peer.status = status;
        QVERIFY(peer.listen(QHostAddress::LocalHost));
        trustPeer(trusted);
        QUrl url = SupportUpload::endpointForHost(QStringLiteral("127.0.0.1:%1").arg(peer.serverPort()));
        url.setScheme(scheme);
        SupportUpload upload(url);
        upload.setTimeoutMs(20000);
        QString error;
        const bool ok = upload.post(file, QStringLiteral("03151422-smith_john.r24"),
                                    {{"email", "a@b.ca"}, {"msg", "Quillora\nplease help"}, {"path", file}}, &error);
        QCOMPARE(ok, sent);
        if (scheme == QLatin1String("http"))
            QCOMPARE(peer.connections, 0);
        if (!trusted)
            QVERIFY(peer.request.isEmpty());
        if (sent) {
            QVERIFY(peer.request.startsWith("POST /php/fileupload2.php "));
            QVERIFY(peer.request.contains("filename=\"03151422-smith_john.r24\""));
            QVERIFY(peer.request.contains("RETURN-BYTES"));
            QVERIFY(peer.request.contains("name=\"email\"\r\n\r\na@b.ca"));
            QVERIFY(peer.request.contains("Quillora\nplease help"));
        }
    }

    void endpointFromTheHostSetting_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url"); // empty: refused
        QTest::newRow("host") << "support.example.org" << "https://support.example.org/php/fileupload2.php";
        QTest::newRow("with port") << "127.0.0.1:8443" << "https://127.0.0.1:8443/php/fileupload2.php";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("with a path") << "evil.example/x" << "";
        QTest::newRow("with a user") << "me@evil.example" << "";
    }

    void endpointFromTheHostSetting()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        const QUrl endpoint = SupportUpload::endpointForHost(host);
        QCOMPARE(endpoint.isValid() ? endpoint.toString() : QString(), url);
    }

    void uploadNameCarriesTheTime()
    {
        const QDateTime when(QDate(2025, 3, 15), QTime(14, 22));
        QCOMPARE(SupportUpload::uploadName(QStringLiteral("/x/smith_john.r24"), when),
                 QStringLiteral("03151422-smith_john.r24"));
    }

    void emailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two letters") << "ann@example.ca" << true;
        QTest::newRow("four letters, upper case") << "ANN.B+1@MAIL.EXAMPLE.INFO" << true;
        QTest::newRow("no dot after at") << "ann@localhost" << false;
        QTest::newRow("blank") << "ann b@example.ca" << false;
        QTest::newRow("five letters") << "ann@example.abcde" << false;
        QTest::newRow("trailing text") << "ann@example.ca x" << false;
    }

    void emailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(DlgSendFileForHelp::isValidEmail(address), valid);
    }
};

QTEST_MAIN(TestSendForHelp)
#include "tst_sendforhelp.moc"
