#include "AppServices.h"
#include "JsonUtil.h"
#include "WebInfoUtil.h"
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// JSON written with single quotes, for readability.
QString j(const char* text) { return QString::fromUtf8(text).replace('\'', '"'); }

// A one-reply HTTP peer on 127.0.0.1 that records the request it got.
class LocalPeer : public QObject
{
public:
    explicit LocalPeer(const QByteArray& body) : m_body(body)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request += socket->readAll();
                const int headerEnd = request.indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray headers = request.left(headerEnd).toLower();
                const int at = headers.indexOf("content-length:");
                const int length = at < 0 ? 0 : headers.mid(at + 15, headers.indexOf("\r\n", at) - at - 15).trimmed().toInt();
                if (request.size() < headerEnd + 4 + length)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(CWebInfoUtil::kInfoPath));
    }
    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_body;
};
}

class TestJsonWeb : public QObject
{
    Q_OBJECT
private slots:
    void parseKeepsTheObjectUnlessAnObjectArrives()
    {
        JsonUtil json;
        QCOMPARE(json.parseString(j("{'name':'Ann','count':3}")), 0);
        QCOMPARE(json.parseString(j("[1,2,3]")), 0);
        QString name;
        QCOMPARE(json.getStrParam("name", name), 0);
        QCOMPARE(name, QString("Ann"));
        QCOMPARE(json.parseString(j("{'name':'Ann','cou")), 99);
        QCOMPARE(json.errorCode(), 99);
        QCOMPARE(json.getStrParam("name", name), 0);
        QCOMPARE(json.parseString(j("{'other':true}")), 0);
        QCOMPARE(json.getStrParam("name", name), 99);
        QCOMPARE(name, QString("Ann"));
    }

    void typedReads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << "i" << 0 << 7 << "";
        QTest::newRow("fraction") << "f" << 0 << 0 << "";
        QTest::newRow("text") << "s" << 0 << 0 << "hello";
        QTest::newRow("missing") << "none" << 99 << -5 << "unchanged";
    }
    void typedReads()
    {
        QFETCH(QString, key);
        QFETCH(int, result);
        QFETCH(int, number);
        QFETCH(QString, text);
        JsonUtil json;
        QCOMPARE(json.parseString(j("{'i':7,'f':3.5,'s':'hello'}")), 0);
        int n = -5;
        QString s = "unchanged";
        QCOMPARE(json.getIntParam(key, n), result);
        QCOMPARE(json.getStrParam(key, s), result);
        QCOMPARE(n, number);
        QCOMPARE(s, text);
        QCOMPARE(json.errorCode(), result);
    }

    void boolsSubObjectsAndArrays()
    {
        JsonUtil json;
        QCOMPARE(json.parseString(j("{'ok':true,'sub':{'a':'b'},'list':[1,2],'n':1}")), 0);
        QVERIFY(json.getBoolParam("ok"));
        QVERIFY(!json.getBoolParam("missing"));
        QCOMPARE(json.errorCode(), 99);
        QString v;
        QCOMPARE(json.getStrParam("ok", v), 0);
        QCOMPARE(json.errorCode(), 0);
        QCOMPARE(json.getSubObj("sub").value("a").toString(), QString("b"));
        QVERIFY(json.getSubObj("list").isEmpty());
        QCOMPARE(json.getSubArray("list").size(), 2);
        QVERIFY(json.getSubArray("missing").isEmpty());
        QVERIFY(!json.getBoolParam("n"));
    }

    void compactOutput()
    {
        JsonUtil json;
        QCOMPARE(json.addStringVal("email", "a b@x.test"), 0);
        QCOMPARE(json.addStringVal(nullptr, "x"), 99);
        QString out;
        QCOMPARE(json.outputToQString(out), 0);
        QCOMPARE(out, QString(j("{'email':'a b@x.test'}")));
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("answer");
        QTest::newRow("latest date") << QByteArray("200 2025-01-15") << 200 << "2025-01-15";
        QTest::newRow("edge 199") << QByteArray("199 v1\nmore") << 199 << "v1";
        QTest::newRow("not found") << QByteArray("404 none") << 404 << "untouched";
        QTest::newRow("word first") << QByteArray("latest 200") << -1 << "untouched";
        QTest::newRow("empty") << QByteArray() << -1 << "untouched";
        QTest::newRow("long word cut") << QByteArray("201 ") + QByteArray(300, 'w') << 201 << QString(255, 'w');
    }
    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, answer);
        LocalPeer peer(body);
        CWebInfoUtil info(peer.url());
        CString got("untouched");
        QCOMPARE(info.getInfoByTwoKeyWords("edition 1", "latest", got), code);
        QCOMPARE(QString(got), answer);
        QVERIFY(peer.request.startsWith("POST /phpproj/kelvrin/info/quillorainfo.php "));
        QVERIFY(peer.request.endsWith("kw1=edition%201&kw2=latest"));
    }

    void noPeerIsAFailure()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        CWebInfoUtil info(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
        CString got("untouched");
        QCOMPARE(info.getInfoByTwoKeyWords("a", "b", got), -100);
        QCOMPARE(QString(got), QString("untouched"));
    }

    void productionAddressIsHttpsOnTheSettingsHost()
    {
        CWebInfoUtil info(QString("info.example.test"));
        QCOMPARE(info.url().toString(), QString("https://info.example.test/phpproj/kelvrin/info/quillorainfo.php"));
        AppServices app;
        app.config().QuilloraWebServer = "maker.example.test";
        QCOMPARE(CWebInfoUtil().url().toString(), QString("https://maker.example.test/phpproj/kelvrin/info/quillorainfo.php"));
    }
};

QTEST_MAIN(TestJsonWeb)
#include "tst_json_web.moc"
