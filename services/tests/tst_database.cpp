#include "ReturnFileEntries.h"
#include "SqliteDBManager.h"
#include "TestSupport.h"
#include <QSqlQuery>
#include <QtTest>

using namespace TestSupport;

namespace {
int count(QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    if (!q.exec("select count(*) from " + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

QStringList schemaNames(QSqlDatabase& db, const QString& type)
{
    QSqlQuery q(db);
    q.exec("select name from sqlite_master where type='" + type + "' and name not like 'sqlite_%' order by name");
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// A database in a temporary system folder.
struct DbFixture
{
    QTemporaryDir dir;
    CSqliteDBManager db;
    QString path;
    int open()
    {
        CString folder(dir.path());
        const int result = db.openDBFile(folder);
        path = folder;
        return result;
    }
    int reopen()
    {
        db.closeDBFile();
        return open();
    }
    void fillEveryTable()
    {
        auto& c = db.database();
        QVERIFY(exec(c, "insert into tb_config (name, value) values ('a', '1')"));
        QVERIFY(exec(c, "insert into tb_taxpayers (name, sin) values ('Ann', '046454286')"));
        QVERIFY(exec(c, "insert into tb_retfile (name1, filepath) values ('Ann', '/r/ann.r24')"));
        QVERIFY(exec(c, "insert into tb_taxdata (uid, data1) values (1, 'd')"));
        QVERIFY(exec(c, "insert into tb_taxnoa (uid, data1) values (1, 'n')"));
        QVERIFY(exec(c, "insert into tb_history (uid, eventid, msg) values (1, 1018, 'm')"));
    }
};

// Holds an exclusive lock on a database file from a second connection.
struct Locker
{
    QSqlDatabase c;
    explicit Locker(const QString& path)
    {
        c = QSqlDatabase::addDatabase("QSQLITE", "locker");
        c.setDatabaseName(path);
        c.open();
        QSqlQuery q(c);
        q.exec("begin exclusive");
    }
    ~Locker()
    {
        {
            QSqlQuery q(c);
            q.exec("rollback");
        }
        c.close();
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase("locker");
    }
};
}

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void firstStartCreatesEveryTableAndIndex()
    {
        DbFixture f;
        bool created = false;
        CString folder(f.dir.path());
        QCOMPARE(f.db.openDBFile(folder, created), 0);
        QVERIFY(created);
        QVERIFY(f.db.isOpen());
        QCOMPARE(QString(folder), f.dir.path() + "/mydata2024e.db");
        QCOMPARE(schemaNames(f.db.database(), "table"),
                 QStringList({"tb_config", "tb_history", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_taxpayers"}));
        QCOMPARE(schemaNames(f.db.database(), "index"),
                 QStringList({"idx_tb_config_name", "idx_tb_history_uid", "idx_tb_retfile_filepath", "idx_tb_retfile_names",
                              "idx_tb_retfile_uid", "idx_tb_taxdata_uid", "idx_tb_taxnoa_uid", "idx_tb_taxpayer_sin"}));
        QCOMPARE(count(f.db.database(), "tb_history"), 0);
        QCOMPARE(QFile::permissions(QString(folder)) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // A second open of the same file creates nothing and keeps the data.
        f.fillEveryTable();
        QCOMPARE(f.db.openDBFile(folder = f.dir.path(), created), 0);
        QVERIFY(!created);
        QCOMPARE(count(f.db.database(), "tb_retfile"), 1);
    }

    // Which tables a missing one takes with it when the database is opened.
    void missingTablesAreRebuilt_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("kept");
        const QStringList all{"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"};
        QTest::newRow("no taxpayers") << "tb_taxpayers" << QStringList{"tb_taxpayers", "tb_retfile"}
                                      << QStringList{"tb_config", "tb_taxdata", "tb_taxnoa", "tb_history"};
        QTest::newRow("no settings") << "tb_config" << QStringList{"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa"}
                                     << QStringList{"tb_history"};
        QTest::newRow("no tax data") << "tb_taxdata" << QStringList{"tb_taxdata", "tb_taxnoa"}
                                     << QStringList{"tb_config", "tb_taxpayers", "tb_retfile", "tb_history"};
        QTest::newRow("no history") << "tb_history" << QStringList{"tb_history"}
                                    << QStringList{"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa"};
        QTest::newRow("no history rows table alone") << "tb_retfile" << QStringList{"tb_retfile"}
                                                     << QStringList{"tb_config", "tb_taxpayers", "tb_taxdata", "tb_taxnoa", "tb_history"};
    }
    void missingTablesAreRebuilt()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, kept);
        DbFixture f;
        QCOMPARE(f.open(), 0);
        f.fillEveryTable();
        QVERIFY(exec(f.db.database(), "drop table " + dropped));
        QCOMPARE(f.reopen(), 0);
        for (const QString& t : emptied)
            QCOMPARE(count(f.db.database(), t), 0);
        for (const QString& t : kept)
            QCOMPARE(count(f.db.database(), t), 1);
    }

    // A check that cannot run is an error: nothing is dropped or created.
    void lockedDatabaseIsAnErrorAndLosesNothing()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        f.fillEveryTable();
        f.db.closeDBFile();
        f.db.setBusyTimeoutMs(50);
        {
            Locker lock(f.path);
            QCOMPARE(f.open(), 99);
            QVERIFY(!f.db.isOpen());
            QVERIFY(!f.db.lastError().isEmpty());
        }
        QCOMPARE(f.reopen(), 0);
        for (const QString& t : {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"})
            QCOMPARE(count(f.db.database(), t), 1);
    }

    void lockedDatabaseFailsReadsAndWritesWithoutChange()
    {
        DbFixture f;
        f.db.setBusyTimeoutMs(50);
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.db.saveParameter("FontSize", CString("14"), 0), 0);
        Locker lock(f.path);
        CString value("kept");
        QCOMPARE(f.db.readParameter("FontSize", value, 0), 0);
        QCOMPARE(QString(value), QString("kept"));
        QCOMPARE(f.db.saveParameter("FontSize", CString("16"), 0), CSqliteDBManager::kFailed);
        QCOMPARE(f.db.updateOrInsertHistoryItem("A", "", "/r/a.r24"), 0);
        QCOMPARE(f.db.removeReturnFileItem("/r/a.r24"), -1);
    }

    // A damaged file is told apart from a busy one (which gives 99), and
    // nothing is written to it.
    void damagedFileIsAnErrorAndStaysAsItWas_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("bytes that are no database") << "bytes";
        QTest::newRow("a database cut short") << "cut";
    }
    void damagedFileIsAnErrorAndStaysAsItWas()
    {
        QFETCH(QString, damage);
        DbFixture f;
        const QString path = f.dir.path() + "/mydata2024e.db";
        QByteArray damaged(4096, '\0');
        for (int i = 0; i < damaged.size(); ++i)
            damaged[i] = char((i * 37) & 0xff);
        if (damage == "cut") {
            QCOMPARE(f.open(), 0);
            for (int i = 0; i < 300; ++i)
                QCOMPARE(f.db.saveParameter(qPrintable(QString("Setting%1").arg(i)), CString(QString(40, 'v')), 0), 0);
            f.db.closeDBFile();
            damaged = readAll(path);
            QVERIFY(damaged.size() > 3 * 4096);
            damaged.truncate(damaged.size() / 2 + 100);
        }
        writeFile(path, damaged);
        QCOMPARE(f.open(), int(CSqliteDBManager::OpenDamaged));
        QVERIFY(!f.db.isOpen());
        QCOMPARE(readAll(path), damaged);
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    void unopenableFileGives103()
    {
        CSqliteDBManager db;
        CString folder("/nonexistent-folder-for-test/sub");
        QCOMPARE(db.openDBFile(folder), 103);
        QVERIFY(!db.isOpen());
    }

    void readParameterTakesTheNewestRow()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        auto& c = f.db.database();
        QVERIFY(exec(c, "insert into tb_config (name, value) values ('FontSize', '10')"));
        QVERIFY(exec(c, "insert into tb_config (name, value) values ('FontSize', '11')"));
        QVERIFY(exec(c, "insert into tb_config (name, value) values ('FontSize', ' 13 ')"));
        CString value;
        QCOMPARE(f.db.readParameter("FontSize", value, 0), 3);
        QCOMPARE(QString(value), QString("13"));
        QCOMPARE(f.db.saveParameter("FontSize", CString("15"), 0), 1);
        QSqlQuery q(c);
        QVERIFY(q.exec("select value from tb_config where name='FontSize' order by id"));
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        QCOMPARE(values, QStringList({"10", "11", "15"}));
    }

    void pathSettingsAreTrimmedAndNative()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.db.saveParameter("RetPath", CString("  /home/u/returns  "), 1), 0);
        CString value;
        QVERIFY(f.db.readParameter("RetPath", value, 1) > 0);
        QCOMPARE(QString(value), QDir::toNativeSeparators("/home/u/returns"));
    }

    void numberAndFlagSettings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("integer") << "42" << 42 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("decimal truncated") << "3.9" << 3 << true;
        QTest::newRow("negative") << "-1" << -1 << true;
    }
    void numberAndFlagSettings()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, flag);
        DbFixture f;
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.db.saveParameter("N", CString(stored), 0), 0);
        int n = 777;
        bool b = !flag;
        QVERIFY(f.db.readParameter("N", n) > 0);
        QVERIFY(f.db.readParameter("N", b) > 0);
        QCOMPARE(n, number);
        QCOMPARE(b, flag);
        QCOMPARE(f.db.saveParameter("M", 12), 0);
        QCOMPARE(f.db.saveParameter("B", true), 0);
        CString text;
        f.db.readParameter("M", text, 0);
        QCOMPARE(QString(text), QString("12"));
        f.db.readParameter("B", text, 0);
        QCOMPARE(QString(text), QString("1"));
    }

    void missingSettingLeavesTheValue()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        int n = 5;
        bool b = true;
        CString t("x");
        QCOMPARE(f.db.readParameter("none", n), 0);
        QCOMPARE(f.db.readParameter("none", b), 0);
        QCOMPARE(f.db.readParameter("none", t, 0), 0);
        QCOMPARE(n, 5);
        QVERIFY(b);
        QCOMPARE(QString(t), QString("x"));
    }

    void secretSettingsAreRefused()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        for (const char* name : {"BusinessEFilePassword", "BusinessEFilePasswordDbg", "SealwickPswd"})
            QCOMPARE(f.db.saveParameter(name, CString("s3cret-value"), 0), CSqliteDBManager::kFailed);
        f.db.closeDBFile();
        QVERIFY(filesContaining(f.dir.path(), "s3cret-value").isEmpty());
    }

    void historyKeepsOneRowPerFile()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        auto& c = f.db.database();
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('Old', '', '/r/a.r24', '2020-01-01 10:00:00')"));
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('Older', '', '/r/a.r24', '2019-01-01 10:00:00')"));
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('Bob', '', '/r/b.r24', '2021-01-01 10:00:00')"));
        const int id = f.db.updateOrInsertHistoryItem("Ann Lee", "Tom Lee", "/r/a.r24");
        QCOMPARE(id, 1);
        QSqlQuery q(c);
        QVERIFY(q.exec("select id, name1, name2 from tb_retfile where filepath='/r/a.r24'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), QString("Ann Lee"));
        QCOMPARE(q.value(2).toString(), QString("Tom Lee"));
        QVERIFY(!q.next());
        QCOMPARE(f.db.locateHistoryItemByFilepath("/r/none.r24"), 0);
        const int fresh = f.db.updateOrInsertHistoryItem("Cy", "", "/r/c.r24");
        QVERIFY(fresh > 3);
        QCOMPARE(count(c, "tb_retfile"), 3);
    }

    void historyFilterIsBoundNeverSpliced_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << "" << QStringList{"O'Neil & Ann", "Bob", "100% Co"};
        QTest::newRow("spouse part") << "An" << QStringList{"O'Neil & Ann"};
        QTest::newRow("quote") << "O'N" << QStringList{"O'Neil & Ann"};
        QTest::newRow("injection") << "x' or '1'='1" << QStringList{};
        QTest::newRow("percent") << "0%" << QStringList{"100% Co"};
    }
    void historyFilterIsBoundNeverSpliced()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        DbFixture f;
        QCOMPARE(f.open(), 0);
        auto& c = f.db.database();
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('O''Neil', 'Ann', '/r/o.r24', '2024-03-01 10:00:00')"));
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('Bob', '', '/r/b.r24', '2024-02-01 10:00:00')"));
        QVERIFY(exec(c, "insert into tb_retfile (name1, name2, filepath, open_time) values ('100% Co', NULL, '/r/c.r24', '2024-01-01 10:00:00')"));
        ReturnFileEntriesModel model;
        QCOMPARE(f.db.loadAllHistoryItems(model, filter), names.size());
        QStringList shown;
        for (int row = 0; row < model.count(); ++row)
            shown << model.getElementData(row)->getName();
        QCOMPARE(shown, names);
        QCOMPARE(count(c, "tb_retfile"), 3);
    }

    void windowsPathsMapIntoHome_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mapped");
        QTest::addColumn<int>("changed");
        QTest::newRow("documents") << "C:\\Users\\ann\\Documents\\quillora\\a.r24" << QDir::homePath() + "/Documents/quillora/a.r24" << 1;
        QTest::newRow("any case") << "D:\\x\\documents\\b.r24" << QDir::homePath() + "/documents/b.r24" << 1;
        QTest::newRow("no documents") << "C:\\tax\\c.r24" << "C:\\tax\\c.r24" << 0;
        QTest::newRow("unix path") << "/home/u/Documents/d.r24" << "/home/u/Documents/d.r24" << 0;
    }
    void windowsPathsMapIntoHome()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mapped);
        QFETCH(int, changed);
        CString path(stored);
        QCOMPARE(CSqliteDBManager::covertToUnixPath(path), changed);
        QCOMPARE(QString(path), mapped);
    }

    void goneReturnFilesLeaveTheHistory()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        const QString kept = f.dir.path() + "/kept.r24";
        writeFile(kept, "x");
        QDir().mkpath(f.dir.path() + "/afolder.r24");
        f.db.insertReturnFileItem("A", "", kept.toUtf8().constData());
        f.db.insertReturnFileItem("B", "", (f.dir.path() + "/gone.r24").toUtf8().constData());
        f.db.insertReturnFileItem("C", "", (f.dir.path() + "/afolder.r24").toUtf8().constData());
        QCOMPARE(f.db.removeNonExistHistoryItems(), 2);
        QSqlQuery q(f.db.database());
        QVERIFY(q.exec("select filepath from tb_retfile"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), kept);
        QVERIFY(!q.next());
    }

    void historyRecordInsertAndRemove()
    {
        DbFixture f;
        QCOMPARE(f.open(), 0);
        _OneHistoryLogEntryStruct item{};
        qstrncpy(item.filePath, "/r/e.r24", sizeof item.filePath);
        qstrncpy(item.name1, "Eve", sizeof item.name1);
        const int id = f.db.insertReturnFileItem(item);
        QVERIFY(id > 0);
        f.db.insertReturnFileItem("Eve", "", "/r/e.r24");
        QCOMPARE(f.db.removeReturnFileItem("/r/e.r24"), 0);
        QCOMPARE(count(f.db.database(), "tb_retfile"), 0);
    }
};

QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
