#include "TddDataFiles.h"
#include "UserOnlyFile.h"
#include <QtTest>

class TestDownloadFiles : public QObject
{
    Q_OBJECT

private slots:
    // Written whole and user-only into a folder made user-only; a second
    // write replaces the first; names are unique per taxpayer and hold no S.I.N.
    void writesUserOnlyFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("data/noa1");
        QCOMPARE(TddDataFiles::noticeFileName(2024, 7), QString("noa2024_7.html"));
        QVERIFY(TddDataFiles::noticeFileName(2024, 7) != TddDataFiles::noticeFileName(2024, 8));
        QString path, error;
        QVERIFY2(TddDataFiles::write(folder, TddDataFiles::noticeFileName(2024, 7), "first", &path, &error),
                 qPrintable(error));
        QVERIFY(TddDataFiles::write(folder, TddDataFiles::noticeFileName(2024, 7), "second", &path, &error));
        QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x7077), UserOnlyFile::kFilePermissions);
        QCOMPARE(QFile::permissions(folder) & QFileDevice::Permissions(0x7077), UserOnlyFile::kFolderPermissions);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"noa2024_7.html"});
        QByteArray bytes;
        QVERIFY(TddDataFiles::read(folder, path, &bytes, &error));
        QCOMPARE(bytes, QByteArray("second"));
        QVERIFY(TddDataFiles::remove(folder, path, &error));
        QVERIFY(!QFile::exists(path));
    }

    void refusesNamesThatLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../outside.html";
        QTest::newRow("absolute") << "/tmp/outside.html";
        QTest::newRow("dot-dot") << "..";
        QTest::newRow("empty") << "";
    }
    void refusesNamesThatLeaveTheFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QString path, error;
        QVERIFY(!TddDataFiles::write(dir.filePath("noa"), name, "x", &path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(path.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // A path read back from the database is opened or deleted only when it
    // names a file inside the data folder.
    void confinesStoredPaths_data()
    {
        QTest::addColumn<QString>("stored"); // relative to the temporary root
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << "noa/noa2024_7.html" << true;
        QTest::newRow("dot-dot out") << "noa/../secret.txt" << false;
        QTest::newRow("dot-dot back in") << "noa/../noa/noa2024_7.html" << true;
        QTest::newRow("sibling prefix") << "noa-other/x.html" << false;
        QTest::newRow("link out") << "noa/link.html" << false;
        QTest::newRow("missing") << "noa/gone.html" << false;
        QTest::newRow("the folder") << "noa" << false;
        QTest::newRow("relative") << "" << false;
    }
    void confinesStoredPaths()
    {
        QFETCH(QString, stored);
        QFETCH(bool, inside);
        QTemporaryDir dir;
        const QString folder = dir.filePath("noa");
        QString error;
        QVERIFY(TddDataFiles::write(folder, "noa2024_7.html", "notice", nullptr, &error));
        QVERIFY(TddDataFiles::write(dir.filePath("noa-other"), "x.html", "other", nullptr, &error));
        QFile secret(dir.filePath("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
        secret.close();
        QVERIFY(QFile::link(secret.fileName(), folder + "/link.html"));
        const QString path = stored.isEmpty() ? QString("noa/noa2024_7.html") : dir.filePath(stored);
        QCOMPARE(!TddDataFiles::confined(folder, path).isEmpty(), inside);
        QByteArray bytes;
        QCOMPARE(TddDataFiles::read(folder, path, &bytes, &error), inside);
        QCOMPARE(bytes, inside ? QByteArray("notice") : QByteArray());
        if (!inside)
            QVERIFY(error.contains("outside"));
        QCOMPARE(TddDataFiles::remove(folder, path, &error), inside);
        QVERIFY(secret.exists());
        QVERIFY(QFile::exists(dir.filePath("noa-other/x.html")));
        QCOMPARE(QFile::exists(folder + "/noa2024_7.html"), !inside);
    }
};

QTEST_MAIN(TestDownloadFiles)
#include "tst_download_files.moc"
