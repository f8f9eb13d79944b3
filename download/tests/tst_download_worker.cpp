#include "CallbackClient.h"
#include "DownloadFixtures.h"
#include "LocalHttpsPeer.h"
#include "TddDownload.h"
#include "TddTestKeys.h"
#include "TestSupport.h"
#include <QSqlQuery>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString kSin = QStringLiteral("123456789");
const QByteArray kTokenC = "tokC-7f3a9d";
const QByteArray kTokenA = "tokA-first-9q";

QStringList g_messages;
QMutex g_messagesLock;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_messagesLock);
    g_messages << text;
}

QByteArray dataReply(const QByteArray& code, const QByteArray& token)
{
    return envelope("<ns:GetTDDEFileResponse xmlns:ns=\"urn:test\"><ReturnCode>" + code
                    + "</ReturnCode><TokenIdentifier>" + token + "</TokenIdentifier></ns:GetTDDEFileResponse>");
}

// A download against the local peer, which answers the stage request and
// then each data request with the next scripted reply.
struct Run
{
    LocalHttpsPeer peer;
    Keys keys;
    QTemporaryDir logDir;
    QList<QUrl> opened;
    QList<int> codes;
    QMutex codesLock;
    QList<QByteArray> script;
    std::function<void(int)> onCode;
    std::unique_ptr<TddWebService> service;
    std::unique_ptr<TddDownload> download;
    explicit Run(const QList<QByteArray>& dataReplies, int intervalMs = 1, short kind = TddWebService::kAutoFill)
    {
        LocalHttpsPeer::trustTestCertificate(true);
        script = dataReplies;
        const QByteArray stage = kind == TddWebService::kAutoFill ? "StageTDDEFileResponse" : "StageNOAResponse";
        peer.body = envelope("<ns:" + stage + " xmlns:ns=\"urn:test\"><ReturnCode>0</ReturnCode>"
                             "<TokenIdentifier>" + kTokenC + "</TokenIdentifier></ns:" + stage + ">");
        auto settings = keys.settings(peer.url(QString()).authority());
        settings.signInHost = QStringLiteral("signin.example.test");
        settings.pollIntervalMs = intervalMs;
        settings.fullLog = true;
        settings.modeDebug = true;
        settings.logPath = logDir.filePath("tddlog.txt");
        settings.openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        service = std::make_unique<TddWebService>(settings);
        service->setForWhich("2024", kind);
        // Codes come from the worker threads; the peer's next reply is set
        // on its own thread before the next request goes out.
        service->setProgress([this](int code, int) {
            {
                QMutexLocker lock(&codesLock);
                codes << code;
            }
            if ((code == 15 || code == 55 || code == 65 || code == 75) && !script.isEmpty())
                QMetaObject::invokeMethod(&peer, [this] { peer.body = script.takeFirst(); },
                                          Qt::BlockingQueuedConnection);
            if (onCode)
                onCode(code);
        });
        download = std::make_unique<TddDownload>(service.get());
    }
    // The sign-in's callback, as the agency's redirect would call it.
    QByteArray callBack(const QByteArray& token)
    {
        QUrl back(QUrlQuery(opened.first()).queryItemValue("callback", QUrl::FullyDecoded));
        QUrlQuery q(back);
        q.addQueryItem("t", QString::fromLatin1(token));
        back.setQuery(q);
        return exchange(quint16(back.port()),
                        {"GET " + back.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n\r\n"});
    }
    QList<int> codesAfter(int from)
    {
        QMutexLocker lock(&codesLock);
        return codes.mid(codes.indexOf(from) + 1);
    }
    QByteArray log() const
    {
        QFile f(logDir.filePath("tddlog.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestDownloadWorker : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_messages.clear(); }
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    // Stage, sign-in, the callback's token, then polling until it ends.
    void pollsUntilAnEnd_data()
    {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<QByteArray>>("tokensSent");
        QTest::newRow("data at once") << QList<QByteArray>{fixture("tdd_reply.xml")} << 20 << QList<int>{50, 55, 99}
                                      << QList<QByteArray>{kTokenA};
        QTest::newRow("not ready twice, then data")
            << QList<QByteArray>{dataReply("0", "tokA-second"), dataReply("0", "tokA-third"), fixture("tdd_reply.xml")}
            << 20 << QList<int>{50, 55, 56, 60, 65, 66, 70, 75, 99}
            << QList<QByteArray>{kTokenA, "tokA-second", "tokA-third"};
        QTest::newRow("never ready") << QList<QByteArray>{dataReply("0", "t2-abcdef"), dataReply("0", "t3-abcdef"),
                                                          dataReply("0", "t4-abcdef")}
                                     << 0 << QList<int>{50, 55, 56, 60, 65, 66, 70, 75, 76, 1000}
                                     << QList<QByteArray>{kTokenA, "t2-abcdef", "t3-abcdef"};
        QTest::newRow("fault") << QList<QByteArray>{envelope("<s:Fault><faultstring>bad token</faultstring></s:Fault>")}
                               << 100 << QList<int>{50, 55, 1000} << QList<QByteArray>{kTokenA};
        QTest::newRow("code 30 in attempt 2") << QList<QByteArray>{dataReply("0", "tokA-second"), dataReply("30", "")}
                                              << 30 << QList<int>{50, 55, 56, 60, 65, 1000}
                                              << QList<QByteArray>{kTokenA, "tokA-second"};
        QTest::newRow("not XML") << QList<QByteArray>{"<html>busy"} << 100 << QList<int>{50, 55, 1000}
                                 << QList<QByteArray>{kTokenA};
    }
    void pollsUntilAnEnd()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, result);
        QFETCH(QList<int>, codes);
        QFETCH(QList<QByteArray>, tokensSent);
        qInstallMessageHandler(keepMessage);
        Run run(replies);
        QSignalSpy finished(run.download.get(), &TddDownload::finished);
        QString error;
        QVERIFY2(run.download->start({kSin}, 0, &error), qPrintable(error));
        QTRY_COMPARE(run.opened.size(), 1); // the stage step ran off the GUI thread
        QVERIFY(run.download->isRunning());
        QVERIFY(run.callBack(kTokenA).startsWith("HTTP/1.0 200"));
        QTRY_COMPARE(finished.count(), 1);
        qInstallMessageHandler(nullptr);
        QCOMPARE(finished.first().at(0).toInt(), result);
        QCOMPARE(finished.first().at(1).toString().isEmpty(), result == 20);
        QCOMPARE(run.codesAfter(20), codes); // after the sign-in opened
        QCOMPARE(run.peer.requests.size(), 1 + tokensSent.size());
        for (int i = 0; i < tokensSent.size(); ++i)
            QVERIFY(run.peer.requests[1 + i].contains("<TokenIdentifier>" + tokensSent[i] + "</TokenIdentifier>"));
        if (result == 20)
            QCOMPARE(int(run.download->reply().matched.size()), 1);
        QVERIFY(!run.download->isRunning());
        QVERIFY(!run.service->isInQuery());
        const QByteArray log = run.log() + g_messages.join('\n').toUtf8();
        for (const QByteArray& secret : {kTokenC, kTokenA, kSin.toUtf8(), QByteArray("tokA-second")})
            QVERIFY2(!log.contains(secret), secret.constData());
    }

    // A delivery is stored on the data thread, replacing the taxpayer's
    // earlier download; a failed reply or a failed store changes nothing.
    void storesTheDelivery_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("blockInserts");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stored");
        QTest::newRow("delivered") << fixture("tdd_reply.xml") << false << 20 << 1;
        QTest::newRow("not XML") << QByteArray("<html>busy") << false << 100 << 0;
        QTest::newRow("fault") << envelope("<s:Fault><faultstring>no</faultstring></s:Fault>") << false << 100 << 0;
        QTest::newRow("store fails") << fixture("tdd_reply.xml") << true << int(TddDownload::kNotStored) << 0;
    }
    void storesTheDelivery()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, blockInserts);
        QFETCH(int, result);
        QFETCH(int, stored);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        QSqlQuery q(f.app->dbManager().database());
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('', '" + kSin + "')"));
        const int uid = q.lastInsertId().toInt();
        QVERIFY(q.exec(QStringLiteral("insert into tb_taxdata (uid, data1, taxyear) values (%1, 'earlier', 2019)").arg(uid)));
        if (blockInserts)
            QVERIFY(q.exec("create trigger no_insert before insert on tb_taxdata "
                           "begin select raise(abort, 'disk full'); end"));
        qInstallMessageHandler(keepMessage);
        Run run({reply});
        run.download->setStore(f.app.get());
        QSignalSpy finished(run.download.get(), &TddDownload::finished);
        QVERIFY(run.download->start({kSin}, 0, nullptr));
        QTRY_COMPARE(run.opened.size(), 1);
        QVERIFY(run.callBack(kTokenA).startsWith("HTTP/1.0 200"));
        QTRY_COMPARE(finished.count(), 1);
        qInstallMessageHandler(nullptr);
        QCOMPARE(finished.first().at(0).toInt(), result);
        QCOMPARE(run.download->stored(), stored);
        const QString message = finished.first().at(1).toString();
        QVERIFY(!QSqlDatabase::contains("TDD_DB_Connection"));
        QVERIFY(q.exec("select count(*) from tb_taxpayers") && q.next());
        QCOMPARE(q.value(0).toInt(), 1); // the existing row is used
        QVERIFY(q.exec("select uid, data1, taxyear from tb_taxdata") && q.next());
        QCOMPARE(q.value(0).toInt(), uid);
        QCOMPARE(q.value(1).toString().contains("EFileIndividualIncomeTaxDataItem"), stored == 1);
        QCOMPARE(q.value(2).toInt(), stored == 1 ? 2024 : 2019);
        QVERIFY(!q.next()); // replaced, not added
        if (blockInserts)
            QVERIFY(message.contains("xxxxx6789") && message.contains("disk full"));
        // No full S.I.N. in anything the download wrote or said.
        QByteArray written = run.log() + message.toUtf8() + g_messages.join('\n').toUtf8();
        QDirIterator files(f.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(".txt") || path.endsWith(".log")) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    written += file.readAll();
            }
        }
        QVERIFY(!written.contains(kSin.toUtf8()));
        QVERIFY(!written.contains(kTokenA));
    }

    // A notice delivery is stored on the data thread: each notice's page in
    // the program's notice folder, one row per taxpayer, the message of an
    // item without notice kept for the user; no full S.I.N. or token in any
    // log, message or file the run wrote.
    void storesTheNotices()
    {
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        qInstallMessageHandler(keepMessage);
        Run run({fixture("noa_reply.xml")}, 1, TddWebService::kNotice);
        run.download->setStore(f.app.get());
        QSignalSpy finished(run.download.get(), &TddDownload::finished);
        QVERIFY(run.download->start({kSin, "046 454 286"}, 0, nullptr));
        QTRY_COMPARE(run.opened.size(), 1);
        QVERIFY(run.callBack(kTokenA).startsWith("HTTP/1.0 200"));
        QTRY_COMPARE(finished.count(), 1);
        qInstallMessageHandler(nullptr);
        QCOMPARE(finished.first().at(0).toInt(), 20);
        QCOMPARE(run.download->stored(), 2);
        QCOMPARE(run.download->noticeMessages(),
                 QStringList{"For tax payer (S.I.N. xxxxx4286), Your return is being reviewed."});
        QSqlQuery q(f.app->dbManager().database());
        QVERIFY(q.exec("select htmlfile from tb_taxnoa order by id") && q.next());
        const QString page = q.value(0).toString();
        QCOMPARE(QFileInfo(page).absolutePath(), QString(f.app->config().noaDir));
        QVERIFY(QFileInfo(page).isFile());
        QVERIFY(q.next() && q.value(0).toString() == run.download->noticeMessages().first());
        QVERIFY(!q.next());
        QByteArray written = run.log() + g_messages.join('\n').toUtf8() + finished.first().at(1).toByteArray();
        QDirIterator files(f.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(".txt") || path.endsWith(".log") || path.endsWith(".html")) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    written += file.readAll();
            }
        }
        QVERIFY(written.contains("xxxxx6789"));
        for (const QByteArray& secret : {kSin.toUtf8(), QByteArray("046454286"), kTokenA, kTokenC})
            QVERIFY2(!written.contains(secret), secret.right(4).constData());
    }

    // Cancel during the pause after "not ready": polling stops at once even
    // with a long interval; cancel while waiting in the browser ends too.
    void cancelStopsPolling()
    {
        Run run({dataReply("0", "tokA-second"), fixture("tdd_reply.xml")}, 600000);
        run.onCode = [&run](int code) {
            if (code == 55)
                run.service->cancel();
        };
        QSignalSpy finished(run.download.get(), &TddDownload::finished);
        QVERIFY(run.download->start({kSin}, 0, nullptr));
        QTRY_COMPARE(run.opened.size(), 1);
        QVERIFY(run.callBack(kTokenA).startsWith("HTTP/1.0 200"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toInt(), int(TddWebService::kCancelled));
        QCOMPARE(run.peer.requests.size(), 2); // stage and one data request
        QVERIFY(!run.service->isInQuery());

        Run waiting({});
        QSignalSpy ended(waiting.download.get(), &TddDownload::finished);
        QVERIFY(waiting.download->start({kSin}, 0, nullptr));
        QTRY_COMPARE(waiting.opened.size(), 1);
        waiting.download->cancel();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!waiting.download->signIn().server().isListening());
        QString error;
        QVERIFY(waiting.download->start({kSin}, 0, &error)); // the next download may start
        QVERIFY(!waiting.download->start({kSin}, 0, &error));
        QVERIFY(error.contains("Another download"));
        QTRY_COMPARE(waiting.opened.size(), 2);
        waiting.download->cancel();
    }
};

QTEST_MAIN(TestDownloadWorker)
#include "tst_download_worker.moc"
