#include "DlgFindFiles.h"
#include "ReturnViewHost.h"
#include "ScriptedPrompts.h"
#include "ThreadFindFiles.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

class RecordingHost : public ReturnViewHost
{
public:
    void showReturnResultInStatus(const QString&) override {}
    void openReturnFile(QString& path) override { opened << path; }
    void importReturnFile(QString& path) override { imported << path; }
    QStringList opened, imported;
};
} // namespace

// The return-file search: the worker's walk, its cancel, and the dialog's save file.
class TestFindFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_root;
    ScriptedPrompts* m_prompts = nullptr;

    QString saveFile() const { return m_dir.filePath(QStringLiteral("run/findfiles.csv")); }

    QStringList runSearch(DlgFindFiles& dlg, int option)
    {
        dlg.searchOptions()->button(option)->setChecked(true);
        dlg.on_btnSearch_clicked();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!dlg.isSearching(), 20000); }();
        QStringList rows;
        for (int i = 0; i < dlg.model().rowCount(); ++i)
            rows << dlg.model().item(i)->text();
        rows.sort();
        return rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath(QStringLiteral("tree"));
        touch(m_root + "/a/smith.r24");
        touch(m_root + "/a/b/c/LEE.R24");
        touch(m_root + "/a/old.r23");
        touch(m_root + "/b/older.r21");
        touch(m_root + "/b/notes.txt");
        touch(m_root + "/.hidden/secret.r24");
        touch(m_root + "/b/.shadow.r24");
        QFile::link(m_root + "/a", m_root + "/link-to-a");
        QFile::link(m_root + "/a/smith.r24", m_root + "/b/link.r24");
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
    }
    void init()
    {
        QFile::remove(saveFile());
        m_prompts = new ScriptedPrompts;
    }
    void cleanup() { delete m_prompts; }

    void findsByYear_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("current year") << 1 << QStringList{"/a/b/c/LEE.R24", "/a/smith.r24"};
        QTest::newRow("year 2023") << 0 << QStringList{"/a/old.r23"};
        QTest::newRow("years before 2023") << 2 << QStringList{"/b/older.r21"};
    }
    // Hidden entries and links are neither listed nor followed.
    void findsByYear()
    {
        QFETCH(int, option);
        QFETCH(QStringList, found);
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), saveFile(), nullptr);
        dlg.setRootFolders({m_root});
        QStringList expected;
        for (const QString& f : found)
            expected << m_root + f;
        QCOMPARE(runSearch(dlg, option), expected);
        QCOMPARE(dlg.progressLabel()->text(), QStringLiteral("search stopped"));
    }

    void secondSearchAppendsAndSaveFileKeepsBoth()
    {
        {
            DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
            dlg.setRootFolders({m_root});
            runSearch(dlg, 1);
            QCOMPARE(runSearch(dlg, 0).size(), 3);
        }
        DlgFindFiles again(QStringLiteral("Find"), saveFile(), nullptr);
        QCOMPARE(again.model().rowCount(), 3);
        // Clear Result empties the list but leaves the save file.
        again.on_btnClearResult();
        QCOMPARE(again.model().rowCount(), 0);
        DlgFindFiles third(QStringLiteral("Find"), saveFile(), nullptr);
        QCOMPARE(third.model().rowCount(), 3);
    }

    // The home folder holds the documents folder, and every search adds to the
    // list: a file reached twice is still listed once.
    void eachFileIsListedOnce()
    {
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
        dlg.setRootFolders({m_root, m_root + "/a", m_root + "/a/b"});
        const QStringList expected{m_root + "/a/b/c/LEE.R24", m_root + "/a/smith.r24"};
        QCOMPARE(runSearch(dlg, 1), expected);
        QCOMPARE(runSearch(dlg, 1), expected);
        DlgFindFiles reopened(QStringLiteral("Find"), saveFile(), nullptr);
        reopened.setRootFolders({m_root});
        QCOMPARE(runSearch(reopened, 1), expected);
    }

    void shortSaveFileLinesAreDropped()
    {
        QFile f(saveFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("  /x/a.r24  \nabc\n\n/y/b.r24\n");
        f.close();
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
        QCOMPARE(dlg.model().rowCount(), 2);
        QCOMPARE(dlg.model().item(0)->text(), QStringLiteral("/x/a.r24"));
    }

    void noYearChosenWarnsAndDoesNotSearch()
    {
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
        dlg.setRootFolders({m_root});
        dlg.on_btnSearch_clicked();
        QVERIFY(!dlg.isSearching());
        QCOMPARE(m_prompts->shown, QStringList{"Please choose search file option first!"});
    }

    // Cancelling from the first find stops the walk at the next entry.
    void cancelStopsTheWalk()
    {
        QTemporaryDir many;
        for (int i = 0; i < 200; ++i)
            touch(many.filePath(QStringLiteral("d%1/r%1.r24").arg(i)));
        ThreadFindFiles worker;
        worker.setFileSuffixForSearch({many.path()}, {QStringLiteral("r24")});
        int found = 0;
        connect(&worker, &ThreadFindFiles::fileFound, &worker, [&](const QString&) {
            ++found;
            worker.cancel();
        }, Qt::DirectConnection);
        QSignalSpy finished(&worker, &ThreadFindFiles::searchFinished);
        worker.start();
        QVERIFY(worker.wait(20000));
        QCOMPARE(found, 1);
        QCOMPARE(finished.count(), 1);
    }

    void stopFromTheDialogEndsTheSearch()
    {
        QTemporaryDir many;
        for (int i = 0; i < 2000; ++i)
            touch(many.filePath(QStringLiteral("d%1/e/r%1.r24").arg(i)));
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
        dlg.setRootFolders({many.path(), many.path(), many.path()});
        dlg.searchOptions()->button(1)->setChecked(true);
        dlg.on_btnSearch_clicked();
        QVERIFY(dlg.isSearching());
        dlg.on_btnStop_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isSearching(), 20000);
        QCOMPARE(dlg.progressLabel()->text(), QStringLiteral("search stopped"));
        QVERIFY(dlg.model().rowCount() < 6000);
    }

    void closingDuringASearchWaitsForTheWorker()
    {
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), nullptr);
        dlg.setRootFolders({m_root});
        dlg.searchOptions()->button(1)->setChecked(true);
        dlg.on_btnSearch_clicked();
        QPointer<ThreadFindFiles> worker = dlg.worker();
        dlg.on_btnClose();
        QVERIFY(!dlg.isSearching());
        QVERIFY(worker.isNull());
    }

    void openPicksOpenOrImportBySuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opened");
        QTest::newRow("R24 opens") << "/a/b/c/LEE.R24" << true;
        QTest::newRow("r23 imports") << "/a/old.r23" << false;
    }
    void openPicksOpenOrImportBySuffix()
    {
        QFETCH(QString, file);
        QFETCH(bool, opened);
        RecordingHost host;
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), &host);
        dlg.model().appendRow(new QStandardItem(m_root + file));
        dlg.findChild<QListView*>(QStringLiteral("listView"))->setCurrentIndex(dlg.model().index(0, 0));
        dlg.on_btnOpenReturn();
        QCOMPARE(host.opened, opened ? QStringList{m_root + file} : QStringList());
        QCOMPARE(host.imported, opened ? QStringList() : QStringList{m_root + file});
    }

    void openOfAMissingFileSaysSo()
    {
        RecordingHost host;
        DlgFindFiles dlg(QStringLiteral("Find"), saveFile(), &host);
        dlg.model().appendRow(new QStandardItem(m_root + "/gone.r24"));
        dlg.findChild<QListView*>(QStringLiteral("listView"))->setCurrentIndex(dlg.model().index(0, 0));
        dlg.on_btnOpenReturn();
        QCOMPARE(m_prompts->shown, QStringList{"cannot read this file"});
        QVERIFY(host.opened.isEmpty());
    }
};

QTEST_MAIN(TestFindFiles)
#include "tst_findfiles.moc"
