#include "AppServices.h"
#include "ExtraDbConnection.h"
#include "JavaVMEnv.h"
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

using namespace TestSupport;

namespace {
const QRegularExpression kEntry(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$"));

QStringList lines(const QString& path)
{
    return QString::fromUtf8(readAll(path)).split('\n', Qt::SkipEmptyParts);
}

int rowsNamed(QSqlDatabase& db, const QString& name)
{
    QSqlQuery q(db);
    q.prepare("select count(*) from tb_config where name=:n");
    q.bindValue(":n", name);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// Earlier releases wrote secrets straight into the settings table.
void insertClearRow(QSqlDatabase& db, const QString& name, const QString& value)
{
    QSqlQuery q(db);
    q.prepare("insert into tb_config (name, value) values (:n, :v)");
    q.bindValue(":n", name);
    q.bindValue(":v", value);
    QVERIFY(q.exec());
}
}

class TestAppServices : public QObject
{
    Q_OBJECT
private slots:
    void startUpMakesUserOnlyFoldersAndAFreshRunLog()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        writeFile(f.docDir() + "/run/log2024.txt", "old entries\n");
        // An earlier release left the return files' folder open to all.
        QVERIFY(QDir().mkpath(f.docDir() + "/data"));
        QVERIFY(QFile::setPermissions(f.docDir() + "/data", QFile::permissions(f.docDir() + "/data")
                                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QCOMPARE(f.app->initServices(), 0);
        for (const QString& folder : {f.docDir(), f.docDir() + "/run", f.docDir() + "/._sys", f.docDir() + "/data"}) {
            const auto perms = QFile::permissions(folder);
            QVERIFY2(perms.testFlag(QFileDevice::ReadOwner) && perms.testFlag(QFileDevice::ExeOwner), qPrintable(folder));
            QVERIFY2(!(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
                     qPrintable(folder));
        }
        QCOMPARE(f.app->runLogPath(), f.docDir() + "/run/log2024.txt");
        QCOMPARE(readAll(f.app->runLogPath()), QByteArray("Log file created\n"));
        QCOMPARE(f.app->databasePath(), f.docDir() + "/._sys/mydata2024e.db");
        QVERIFY(QFileInfo(f.app->config().RetPath).isDir());
        QVERIFY(prompts.shown.isEmpty());
    }

    // The run log is never written through a link put at its name, and the
    // copies that killed saves left in the returns' folder go at start.
    void startUpFollowsNoLinkAndRemovesStaleCopies()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QVERIFY(QDir().mkpath(f.docDir() + "/run"));
        const QString other = f.root() + "/other.txt";
        writeFile(other, "someone else's\n");
        QVERIFY(QFile::link(other, f.docDir() + "/run/log2024.txt"));
        writeFile(f.docDir() + "/.gone.r24.Ab12Cd", "a return's S.I.N.");
        writeFile(f.docDir() + "/.notes.backup", "kept");
        QCOMPARE(f.app->initServices(), 0);
        f.app->WriteRunLogFile("entry");
        QCOMPARE(readAll(other), QByteArray("someone else's\n"));
        QVERIFY(!QFileInfo(f.app->runLogPath()).isSymLink());
        QCOMPARE(lines(f.app->runLogPath()).size(), 2);
        QVERIFY(!QFile::exists(f.docDir() + "/.gone.r24.Ab12Cd"));
        QVERIFY(QFile::exists(f.docDir() + "/.notes.backup"));
    }

    void runLogEntriesHaveTheirFormat()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        f.app->WriteRunLogFile("opened r\xc3\xa9turn");
        f.app->WriteRunLogFile("second");
        const QStringList log = lines(f.app->runLogPath());
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0], QString("Log file created"));
        const auto first = kEntry.match(log[1]);
        QVERIFY2(first.hasMatch(), qPrintable(log[1]));
        QCOMPARE(first.captured(1), QString::fromUtf8("opened r\xc3\xa9turn"));
        QCOMPARE(kEntry.match(log[2]).captured(1), QString("second"));

        const QString other = f.root() + "/other.txt";
        AppServices::WriteLogFile(other, "x");
        QVERIFY(kEntry.match(lines(other).value(0)).hasMatch());
        AppServices::WriteLogFile(f.root() + "/missing/folder/log.txt", "dropped");
        QVERIFY(!QFile::exists(f.root() + "/missing/folder/log.txt"));
    }

    void runLogThatCannotBeCreatedIsReported()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QDir().mkpath(f.docDir() + "/run/log2024.txt");
        QCOMPARE(f.app->initServices(), 0);
        QCOMPARE(prompts.shown, QStringList{"File folder is read only, please adjust security settings to allow program write access!"});
        f.app->WriteRunLogFile("dropped");
    }

    void databaseThatCannotBeOpenedStopsStartUp()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QDir().mkpath(f.docDir() + "/._sys/mydata2024e.db/x");
        QCOMPARE(f.app->initServices(), 101);
        QCOMPARE(prompts.shown, QStringList{QString("Program cannot read/write config file %1.").arg(f.app->databasePath())});
        QCOMPARE(prompts.kinds.value(0), PromptService::Critical);
    }

    // A damaged settings database: the only copy running moves it aside
    // (named with the date), starts with a new one and says what was lost;
    // a copy beside another one leaves it and stops with a message.
    void damagedDatabase_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("result");
        QTest::newRow("only copy") << int(AppServices::StartRole::SoleCopy) << 0;
        QTest::newRow("beside another copy") << int(AppServices::StartRole::ExtraCopy) << 101;
    }
    void damagedDatabase()
    {
        QFETCH(int, role);
        QFETCH(int, result);
        ScriptedPrompts prompts;
        AppFixture f;
        QByteArray damaged(8192, '\0');
        for (int i = 0; i < damaged.size(); ++i)
            damaged[i] = char((i * 131 + 7) & 0xff);
        const QString db = f.docDir() + "/._sys/mydata2024e.db";
        QVERIFY(QDir().mkpath(f.docDir() + "/._sys"));
        writeFile(db, damaged);
        QCOMPARE(f.app->initServices(AppServices::StartRole(role)), result);
        QCOMPARE(prompts.shown.size(), 1);
        const QStringList aside = QDir(f.docDir() + "/._sys").entryList({"mydata2024e.db.damaged-*"}, QDir::Files);
        if (result != 0) {
            QCOMPARE(prompts.kinds.value(0), PromptService::Critical);
            QVERIFY2(prompts.shown[0].startsWith(QString("The settings database %1 is damaged").arg(db)),
                     qPrintable(prompts.shown[0]));
            QVERIFY(aside.isEmpty());
            QCOMPARE(readAll(db), damaged);
            return;
        }
        const QString stamp = QDate::currentDate().toString("yyyyMMdd");
        QCOMPARE(aside.size(), 1);
        QVERIFY2(aside[0].startsWith("mydata2024e.db.damaged-" + stamp + "-"), qPrintable(aside[0]));
        QCOMPARE(readAll(f.docDir() + "/._sys/" + aside[0]), damaged);
        QVERIFY(f.app->dbManager().isOpen());
        QCOMPARE(f.app->dbManager().saveParameter("FontSize", CString("12"), 0), 0);
        QCOMPARE(prompts.kinds.value(0), PromptService::Warning);
        const QString told = prompts.shown[0];
        for (const QString& part : {db, f.docDir() + "/._sys/" + aside[0], QString("the preferences"),
                                    QString("the list of recent returns"), QString("Start | Preference")})
            QVERIFY2(told.contains(part), qPrintable(told));
    }

    void logPaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("filing exchange") << "filing" << 1 << "/efileresult.txt";
        QTest::newRow("filing log") << "filing" << 0 << "/efilelog.txt";
        QTest::newRow("t1013 exchange") << "t1013" << 1 << "/efile2result.txt";
        QTest::newRow("t1013 log") << "t1013" << 0 << "/efile2log.txt";
        QTest::newRow("tdd 0") << "tdd" << 0 << "/tddlog.txt";
        QTest::newRow("tdd 1") << "tdd" << 1 << "/tddlog2.txt";
        QTest::newRow("tdd 2") << "tdd" << 2 << "/findfiles.csv";
        QTest::newRow("tdd 5") << "tdd" << 5 << "/";
    }
    void logPaths()
    {
        QFETCH(QString, kind);
        QFETCH(int, which);
        QFETCH(QString, name);
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        CString path;
        if (kind == "filing")
            f.app->getFilingLogFilePath(path, which);
        else if (kind == "t1013")
            f.app->getT1013LogFilePath(path, which);
        else
            f.app->getTDDLogFilePath(path, which);
        QCOMPARE(QString(path), f.docDir() + "/run" + name);
    }

    void filingLogRecord()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        QCOMPARE(f.app->writeFailFilingLog("Ann", "rejected", "no"), 0);
        CString path;
        f.app->getFilingLogFilePath(path, 0);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.app->writeSuccFilingLog("Ann Lee", "[Refund]=5.00", "CONF123", "Accepted"), 0);
        const QString text = QString::fromUtf8(readAll(path));
        const QRegularExpression record("^Time: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\nName: Ann Lee\\nResult: \\[Refund\\]=5.00\\n"
                                        "Confirmation: CONF123\\nMsg: Accepted\\n\\n\\n$");
        QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
    }

    void storedColourNeedsSevenCharacters_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("six") << "#abcde" << "#d0f1ff";
        QTest::newRow("seven") << "#102030" << "#102030";
        QTest::newRow("eight") << "#1020304" << "#d0f1ff";
    }
    void storedColourNeedsSevenCharacters()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        f.app->dbManager().saveParameter("BKColor", CString(stored), 0);
        AppServices& app = f.restart();
        QCOMPARE(app.initServices(), 0);
        QCOMPARE(QString(app.config().BKColor), shown);
    }

    void windowPlacement_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("keepsSize");
        QTest::newRow("fresh table") << QPoint(-1, -1) << QSize() << QPoint(20, 60) << false;
        QTest::newRow("on screen") << QPoint(30, 40) << QSize(500, 400) << QPoint(30, 40) << true;
        QTest::newRow("removed monitor") << QPoint(5000, 40) << QSize(500, 400) << QPoint(20, 60) << true;
    }
    void windowPlacement()
    {
        QFETCH(QPoint, stored);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        QFETCH(bool, keepsSize);
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        if (stored.x() >= 0) {
            auto& db = f.app->dbManager();
            db.saveParameter("LeftX", stored.x());
            db.saveParameter("LeftY", stored.y());
            db.saveParameter("Width", size.width());
            db.saveParameter("Height", size.height());
        }
        AppServices& app = f.restart();
        QCOMPARE(app.initServices(), 0);
        QRect rect;
        app.getStartRectPos(rect);
        QCOMPARE(rect.topLeft(), pos);
        // A computed size comes from the primary screen and the position read (0, 0 when fresh).
        const QSize expected = keepsSize ? size : QGuiApplication::primaryScreen()->size();
        QCOMPARE(rect.size(), expected);
    }

    void settingsRoundTripThroughTheTable()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        CT1AppConfig& c = f.app->config();
        c.LeftPaneSize = "300";
        c.RetPath = f.root() + "/returns";
        c.BusinessName = "Lee Tax";
        c.BusinessEFileNum = "A1234";
        c.BusinessEFilePassword = "EfilePw-771";
        c.PreAssessment = 1;
        c.SaveBackup = 1;
        c.T1013RepID = "RP1";
        c.FilingReport = true;
        c.SealwickEmail = "a@x.test";
        c.SealwickPswd = "SealPw-339";
        f.app->lastOpenPath = "/ignored";
        QCOMPARE(f.app->saveConfigDB(), 0);

        AppServices& app = f.restart();
        QCOMPARE(app.initServices(), 0);
        const CT1AppConfig& r = app.config();
        QCOMPARE(QString(r.LeftPaneSize), QString("300"));
        QCOMPARE(QString(r.RetPath), f.root() + "/returns");
        QCOMPARE(QString(r.BusinessName), QString("Lee Tax"));
        QCOMPARE(QString(r.BusinessEFileNum), QString("A1234"));
        QCOMPARE(QString(r.BusinessEFilePassword), QString("EfilePw-771"));
        QCOMPARE(r.PreAssessment, 1);
        QCOMPARE(r.SaveBackup, 1);
        QCOMPARE(QString(r.T1013RepID), QString("RP1"));
        QVERIFY(r.FilingReport);
        QCOMPARE(QString(r.SealwickPswd), QString("SealPw-339"));
        QCOMPARE(QString(app.lastOpenPath), QString());
        QCOMPARE(rowsNamed(app.dbManager().database(), "BusinessEFilePassword"), 0);
        QCOMPARE(rowsNamed(app.dbManager().database(), "SealwickPswd"), 0);
        f.app.reset();
        QCOMPARE(filesContaining(f.root(), "EfilePw-771"), QStringList());
        QCOMPARE(filesContaining(f.root(), "SealPw-339"), QStringList());
    }

    void testModeUsesTheDebugNames()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        f.app->config().BusinessEFileNum = "N-REAL";
        f.app->config().BusinessEFilePassword = "RealPw-1";
        f.app->saveConfigDB();
        writeFile(f.docDir() + "/run/gr_path.ini", "MODEDEBUG=1\n");
        AppServices& dbg = f.restart();
        QCOMPARE(dbg.initServices(), 0);
        QCOMPARE(QString(dbg.config().BusinessEFileNum), QString());
        QCOMPARE(QString(dbg.config().BusinessEFilePassword), QString());
        dbg.config().BusinessEFileNum = "N-TEST";
        dbg.config().BusinessEFilePassword = "TestPw-2";
        dbg.saveConfigDB();
        CString num;
        dbg.dbManager().readParameter("BusinessEFileNum", num, 0);
        QCOMPARE(QString(num), QString("N-REAL"));
        dbg.dbManager().readParameter("BusinessEFileNumDbg", num, 0);
        QCOMPARE(QString(num), QString("N-TEST"));
        QFile::remove(f.docDir() + "/run/gr_path.ini");
        AppServices& normal = f.restart();
        QCOMPARE(normal.initServices(), 0);
        QCOMPARE(QString(normal.config().BusinessEFilePassword), QString("RealPw-1"));
        f.app.reset();
        QVERIFY(filesContaining(f.root(), "TestPw-2").isEmpty());
    }

    // Clear passwords of earlier releases move into the secret store at
    // start-up, and every clear row of those names goes.
    void clearSecretsOfEarlierReleasesAreMoved()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        auto& db = f.app->dbManager().database();
        insertClearRow(db, "BusinessEFilePassword", "OldClear-1");
        insertClearRow(db, "BusinessEFilePassword", "OldClear-2");
        insertClearRow(db, "BusinessEFilePasswordDbg", "OldDbg-3");
        insertClearRow(db, "SealwickPswd", " OldSeal-4 ");

        AppServices& app = f.restart();
        QCOMPARE(app.initServices(), 0);
        QCOMPARE(QString(app.config().BusinessEFilePassword), QString("OldClear-2"));
        QCOMPARE(QString(app.config().SealwickPswd), QString(" OldSeal-4 "));
        for (const char* name : {"BusinessEFilePassword", "BusinessEFilePasswordDbg", "SealwickPswd"})
            QCOMPARE(rowsNamed(app.dbManager().database(), name), 0);
        QString moved;
        QCOMPARE(app.secretStore().read("BusinessEFilePasswordDbg", &moved), SecretStore::Result::Found);
        QCOMPARE(moved, QString("OldDbg-3"));
        f.app.reset();
        for (const char* secret : {"OldClear-1", "OldClear-2", "OldDbg-3", "OldSeal-4"})
            QCOMPARE(filesContaining(f.root(), secret), QStringList());
    }

    // With the secret store unreadable, the clear row stays rather than being lost.
    void clearSecretStaysWhenTheStoreFails()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        QVERIFY(f.app->secretStore().write("x", "y"));
        writeFile(f.keyDir() + "/secrets.bin", "damaged");
        insertClearRow(f.app->dbManager().database(), "SealwickPswd", "OldSeal-5");
        AppServices& app = f.restart();
        QCOMPARE(app.initServices(), 0);
        QCOMPARE(rowsNamed(app.dbManager().database(), "SealwickPswd"), 1);
        QCOMPARE(QString(app.config().SealwickPswd), QString("OldSeal-5"));
        app.config().SealwickPswd = "NewSeal-6";
        app.saveConfigDB();
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown[0].startsWith("The password could not be saved in the secure store"));
        QVERIFY(!prompts.shown[0].contains("NewSeal-6"));
        f.app.reset();
        QCOMPARE(filesContaining(f.root(), "NewSeal-6"), QStringList());
    }

    void secretsNeverReachALog()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        f.app->config().BusinessEFilePassword = "LogPw-812";
        f.app->config().SealwickPswd = "LogSeal-913";
        f.app->saveConfigDB();
        f.app->WriteRunLogFile("login with LogPw-812 and LogSeal-913");
        f.app->writeSuccFilingLog("Ann", "LogPw-812", "c", "m");
        CString tdd;
        f.app->getTDDLogFilePath(tdd, 0);
        AppServices::WriteLogFile(tdd, "key LogSeal-913");
        QVERIFY(QString::fromUtf8(readAll(f.app->runLogPath())).contains("login with ******** and ********"));
        f.app.reset();
        QCOMPARE(filesContaining(f.root(), "LogPw-812"), QStringList());
        QCOMPARE(filesContaining(f.root(), "LogSeal-913"), QStringList());
    }

    // A password that contains another secret is still masked whole.
    void secretContainingAnotherIsMaskedWhole()
    {
        AppServices::addLogSecret("Mask-31");
        AppServices::addLogSecret("Mask-31-longer-77");
        const QString masked = AppServices::maskSecrets("a Mask-31-longer-77 b Mask-31 c");
        QCOMPARE(masked, QString("a ******** b ******** c"));
    }

    void serviceKeysComeFromTheSecretStore()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        SecretStore keys(f.keyDir(), SecretStore::Backend::EncryptedFile);
        QVERIFY(keys.write(CT1AppConfig::serviceKeyName(0, false, false), "AutoFillKey0950000000000000000001"));
        QCOMPARE(f.app->initServices(), 0);
        QCOMPARE(f.app->config().tddServiceKey(0), QString("AutoFillKey0950000000000000000001"));
        f.app->WriteRunLogFile("key=AutoFillKey0950000000000000000001");
        QVERIFY(!readAll(f.app->runLogPath()).contains("AutoFillKey095"));
    }

    void questionButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("kind");
        const int ync = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const int okc = QMessageBox::Ok | QMessageBox::Cancel;
        QTest::newRow("yes") << ync << int(PromptService::Yes) << int(QMessageBox::Yes) << int(PromptService::QuestionWithCancel);
        QTest::newRow("no") << ync << int(PromptService::No) << int(QMessageBox::No) << int(PromptService::QuestionWithCancel);
        QTest::newRow("cancel") << ync << int(PromptService::Cancel) << int(QMessageBox::Cancel) << int(PromptService::QuestionWithCancel);
        QTest::newRow("ok") << okc << int(PromptService::Yes) << int(QMessageBox::Ok) << int(PromptService::Question);
        QTest::newRow("ok refused") << okc << int(PromptService::No) << int(QMessageBox::Cancel) << int(PromptService::Question);
    }
    void questionButtons()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(int, pressed);
        QFETCH(int, kind);
        ScriptedPrompts prompts;
        prompts.answers.push_back(PromptService::Answer(answer));
        const auto b = AppServices::gAppQuestionReturnBtn("Save changes?", nullptr, QMessageBox::StandardButtons(buttons));
        QCOMPARE(int(b), pressed);
        QCOMPARE(int(prompts.kinds.value(0)), kind);
        prompts.answers = {PromptService::No, PromptService::Yes};
        QVERIFY(!AppServices::gAppQuestion("q1"));
        QVERIFY(AppServices::gAppQuestion("q2"));
        QCOMPARE(AppServices::gAppInformation("i"), 1);
    }

    void workerThreadUsesItsOwnConnection()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        AppServices& app = *f.app;
        bool stored = false;
        QThread* worker = QThread::create([&app, &stored] {
            ExtraDbConnection conn(app, "TDD_DB_Connection");
            QSqlQuery q(conn.database());
            q.prepare("insert into tb_taxdata (uid, data1, taxyear) values (:uid, :data, 2024)");
            q.bindValue(":uid", 7);
            q.bindValue(":data", "downloaded");
            stored = conn.isOpen() && q.exec();
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(stored);
        QVERIFY(!QSqlDatabase::contains("TDD_DB_Connection"));
        QSqlQuery q(app.dbManager().database());
        QVERIFY(q.exec("select data1 from tb_taxdata where uid=7") && q.next());
        QCOMPARE(q.value(0).toString(), QString("downloaded"));
    }

    // The print bridge reads the program's settings while the services live.
    void printBridgeFollowsTheSettings()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        const QString jvm = f.root() + "/jvm/libjvm.so";
        writeFile(jvm, "");
        writeFile(f.docDir() + "/run/gr_path.ini", "JVMPATH=" + jvm.toUtf8() + "\n");
        QCOMPARE(f.app->initServices(), 0);
        CString found;
        QCOMPARE(JavaVMEnv::getInstance()->DetectJRE(found), 0);
        QCOMPARE(QString(found), QFileInfo(jvm).absoluteFilePath());
        f.app.reset();
        found.clear();
        JavaVMEnv::getInstance()->DetectJRE(found);
        QVERIFY(QString(found) != QFileInfo(jvm).absoluteFilePath());
    }

    void allowSecondInstanceFollowsTheSetting()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        writeFile(f.appDir() + "/gr_path.ini", "Allow2nd=1\n");
        QVERIFY(!f.app->allow2ndInstance());
        QCOMPARE(f.app->initServices(), 0);
        QVERIFY(f.app->allow2ndInstance());
        QCOMPARE(AppServices::instance(), f.app.get());
    }
};

QTEST_MAIN(TestAppServices)
#include "tst_appservices.moc"
