#include "DownloadFixtures.h"
#include "SqliteDBManager.h"
#include "TddDataView.h"
#include "TddNoticeStore.h"
#include "TddReplyParser.h"
#include <QDirIterator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSinA = QStringLiteral("123456789");
const QString kSinB = QStringLiteral("046454286");
const QString kSinC = QStringLiteral("987656789"); // ends like A
const QString kSinD = QStringLiteral("130692544");
const QStringList kAll{kSinA, kSinB, kSinC, kSinD};

struct Store
{
    QTemporaryDir dir;
    CSqliteDBManager manager;
    QString folder;
    bool open()
    {
        CString path(dir.path());
        folder = dir.filePath("noa1");
        return manager.openDBFile(path) == 0;
    }
    QSqlDatabase& db() { return manager.database(); }
    NoticeReply parse(const QByteArray& reply)
    {
        NoticeReply out;
        TddReplyParser::parseNoticeData(reply, kAll, 2024, &out, nullptr);
        return out;
    }
    // The htmlfile text of a taxpayer's row (a page path or a message); empty when none.
    QString storedText(const QString& sin, int* rows = nullptr)
    {
        QSqlQuery q(db());
        q.prepare("select d.htmlfile from tb_taxnoa d, tb_taxpayers p where p.id=d.uid and p.sin=:sin");
        q.bindValue(":sin", sin);
        q.exec();
        QString text;
        int n = 0;
        while (q.next()) {
            text = q.value(0).toString();
            ++n;
        }
        if (rows)
            *rows = n;
        return text;
    }
    int rowId(const QString& sin)
    {
        QSqlQuery q(db());
        q.prepare("select d.id from tb_taxnoa d, tb_taxpayers p where p.id=d.uid and p.sin=:sin");
        q.bindValue(":sin", sin);
        return q.exec() && q.next() ? q.value(0).toInt() : 0;
    }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool userOnly(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return !(QFileInfo(path).permissions() & others);
}

} // namespace

class TestDownloadNotice : public QObject
{
    Q_OBJECT

private slots:
    // The fixture: A with a notice (French and English summaries, assessed
    // lines, account number, an agency note holding markup), B without a
    // notice but with a summary, C with a notice and the same last four
    // digits as A, D with neither.
    void storesNotices()
    {
        Store s;
        QVERIFY(s.open());
        QStringList errors, messages;
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(fixture("noa_reply.xml")), &errors, &messages), 4);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(messages, QStringList({"For tax payer (S.I.N. xxxxx4286), Your return is being reviewed.",
                                        "For tax payer (S.I.N. xxxxx2544), no message presents."}));
        QCOMPARE(s.storedText(kSinB), messages[0]);
        QCOMPARE(s.storedText(kSinD), messages[1]);

        const QString pageA = s.storedText(kSinA);
        const QString pageC = s.storedText(kSinC);
        QVERIFY(TddNoticeStore::isPagePath(pageA) && TddNoticeStore::isPagePath(pageC));
        QVERIFY(pageA != pageC); // same last four digits, each its own file
        QCOMPARE(QFileInfo(pageA).absolutePath(), s.folder);
        QVERIFY(userOnly(pageA) && userOnly(pageC) && userOnly(s.folder));
        const QString a = QString::fromUtf8(readAll(pageA));
        for (const char* shown : {"S.I.N.: xxxxx6789", "We assessed your 2024 return", "Notice Date: 2025-04-02",
                                  "<h4>Line (15000)</h4>\nAmount: 52500.00<br>", "Line (43700)",
                                  "RRSP Deduction Limit Amount: 19450.00", "Balance Amount: -1234.56",
                                  "Masked Account Number: xxxxx6789",
                                  "Agency Note: &lt;script&gt;alert(1)&lt;/script&gt;&lt;img"})
            QVERIFY2(a.contains(QLatin1String(shown)), shown);
        QVERIFY(!a.contains("Nous") && !a.contains("<script") && !a.contains("<img"));
        QVERIFY(QString::fromUtf8(readAll(pageC)).contains("Amount: 31000.00"));
        QVERIFY(!QString::fromUtf8(readAll(pageC)).contains("52500.00"));

        // No full S.I.N. in any notice file, nor in the stored rows' texts.
        QByteArray written;
        QDirIterator files(s.folder, QDir::Files | QDir::Hidden);
        while (files.hasNext())
            written += readAll(files.next());
        QSqlQuery q(s.db());
        QVERIFY(q.exec("select data1, htmlfile from tb_taxnoa"));
        while (q.next())
            written += q.value(0).toByteArray() + q.value(1).toByteArray();
        QVERIFY(written.contains("xxxxx6789"));
        for (const QString& sin : kAll)
            QVERIFY2(!written.contains(sin.toUtf8()), qPrintable(sin.right(4)));
    }

    // Saving again replaces the row of that taxpayer and year; a later item
    // without notice replaces the page too, whose file goes.
    void savingAgainReplaces()
    {
        Store s;
        QVERIFY(s.open());
        const NoticeReply reply = s.parse(fixture("noa_reply.xml"));
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, reply, nullptr, nullptr), 4);
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, reply, nullptr, nullptr), 4);
        int rows = 0;
        const QString page = s.storedText(kSinA, &rows);
        QCOMPARE(rows, 1);
        QVERIFY(QFileInfo::exists(page));

        QByteArray withoutNotice = fixture("noa_reply.xml");
        const int from = withoutNotice.indexOf("<ns2:T1Notice>");
        withoutNotice.remove(from, withoutNotice.indexOf("</ns2:T1Notice>") + 15 - from);
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(withoutNotice), nullptr, nullptr), 4);
        QCOMPARE(s.storedText(kSinA, &rows), QString("For tax payer (S.I.N. xxxxx6789), We assessed your 2024 return."));
        QCOMPARE(rows, 1);
        QVERIFY(!QFileInfo::exists(page));
        QVERIFY(QFileInfo::exists(s.storedText(kSinC))); // the other taxpayer's page stays
    }

    // A row that cannot be stored keeps the earlier one and says why, with
    // the S.I.N. masked.
    void failedStoreKeepsTheEarlierRow()
    {
        Store s;
        QVERIFY(s.open());
        const NoticeReply reply = s.parse(fixture("noa_reply.xml"));
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, reply, nullptr, nullptr), 4);
        const QString before = s.storedText(kSinB);
        QSqlQuery q(s.db());
        QVERIFY(q.exec("create trigger no_insert before insert on tb_taxnoa begin select raise(abort, 'disk full'); end"));
        QStringList errors;
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, reply, &errors, nullptr), 0);
        QCOMPARE(errors.size(), 4);
        QVERIFY(errors[1].contains("xxxxx4286") && errors[1].contains("disk full"));
        QVERIFY(!errors.join(' ').contains(kSinB));
        QCOMPARE(s.storedText(kSinB), before);
        QVERIFY(QFileInfo::exists(s.storedText(kSinA)));
    }

    // A page that cannot be written (the notice folder cannot be made) fails
    // that notice: no row points at a missing page, the user is told.
    void unwritablePageStoresNothing()
    {
        Store s;
        QVERIFY(s.open());
        QFile blocker(s.folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        QStringList errors, messages;
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(fixture("noa_reply.xml")), &errors, &messages), 2);
        QCOMPARE(errors.size(), 2); // A and C hold notices
        QVERIFY(errors[0].contains("xxxxx6789") && !errors.join(' ').contains(kSinA));
        QCOMPARE(s.rowId(kSinA), 0);
        QCOMPARE(s.rowId(kSinC), 0);
        QVERIFY(s.rowId(kSinB) != 0); // an item without notice needs no page
        QCOMPARE(messages.size(), 2);
    }

    // The view shows a stored page with the agency's markup as text, and a
    // stored message as it stands.
    void viewShowsStoredNotices()
    {
        Store s;
        QVERIFY(s.open());
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(fixture("noa_reply.xml")), nullptr, nullptr), 4);
        TddDataView view;
        QString error;
        TddNoticeStore::StoredNotice stored;
        QVERIFY(TddNoticeStore::load(s.db(), s.rowId(kSinA), &stored));
        QCOMPARE(stored.sin, kSinA);
        QCOMPARE(stored.taxYear, 2024);
        QVERIFY2(view.showNotice(s.folder, stored.text, &error), qPrintable(error));
        QVERIFY(view.toPlainText().contains("Amount: 52500.00"));
        QVERIFY(view.toPlainText().contains("Agency Note: <script>alert(1)</script><img src=\"file:///etc/passwd\">"));
        QVERIFY(TddNoticeStore::load(s.db(), s.rowId(kSinB), &stored));
        QVERIFY(view.showNotice(s.folder, stored.text, &error));
        QCOMPARE(view.toPlainText(), QString("For tax payer (S.I.N. xxxxx4286), Your return is being reviewed."));
        QVERIFY(!TddNoticeStore::load(s.db(), 9999, &stored));
    }

    // A path the database hands back is opened or deleted only inside the
    // notice folder: anything else is neither shown nor deleted, while the
    // row itself can still be removed.
    void pathOutsideTheFolderIsNeverUsed_data()
    {
        QTest::addColumn<QString>("stored"); // relative to the test's root; {root} where it stands
        QTest::newRow("outside") << "{root}/outside/secret.html";
        QTest::newRow("dot-dot") << "{root}/noa1/../outside/secret.html";
        QTest::newRow("same-prefix sibling") << "{root}/noa1x/secret.html";
        QTest::newRow("link inside to outside") << "{root}/noa1/link.html";
        QTest::newRow("the folder itself") << "{root}/noa1";
        QTest::newRow("relative") << "outside/secret.html";
    }
    void pathOutsideTheFolderIsNeverUsed()
    {
        QFETCH(QString, stored);
        Store s;
        QVERIFY(s.open());
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(fixture("noa_reply.xml")), nullptr, nullptr), 4);
        const QString root = s.dir.path();
        for (const QString& sub : {"outside", "noa1x"}) {
            QVERIFY(QDir(root).mkpath(sub));
            QFile f(root + "/" + sub + "/secret.html");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<p>outside secret</p>");
        }
        QVERIFY(QFile::link(root + "/outside/secret.html", s.folder + "/link.html"));
        const QString path = QString(stored).replace("{root}", root);
        const int id = s.rowId(kSinA);
        QSqlQuery q(s.db());
        q.prepare("update tb_taxnoa set htmlfile=:path where id=:id");
        q.bindValue(":path", path);
        q.bindValue(":id", id);
        QVERIFY(q.exec());

        TddNoticeStore::StoredNotice row;
        QVERIFY(TddNoticeStore::load(s.db(), id, &row));
        TddDataView view;
        QString error;
        view.showNotice(s.folder, row.text, &error);
        QVERIFY(!view.toPlainText().contains("outside secret"));
        QString message;
        QVERIFY(TddNoticeStore::remove(s.db(), s.folder, id, &message));
        QVERIFY(QFileInfo::exists(root + "/outside/secret.html"));
        QVERIFY(QFileInfo::exists(root + "/noa1x/secret.html"));
        QVERIFY(QFileInfo::exists(s.folder));
        QCOMPARE(s.rowId(kSinA), 0);
        if (TddNoticeStore::isPagePath(path))
            QVERIFY(!message.isEmpty() && !error.isEmpty());
    }

    // Remove deletes the row and its page inside the folder; a message row
    // deletes no file.
    void removeDeletesRowAndPage()
    {
        Store s;
        QVERIFY(s.open());
        QCOMPARE(TddNoticeStore::storeNotices(s.db(), s.folder, s.parse(fixture("noa_reply.xml")), nullptr, nullptr), 4);
        const QString page = s.storedText(kSinA);
        QString message;
        QVERIFY(TddNoticeStore::remove(s.db(), s.folder, s.rowId(kSinA), &message));
        QVERIFY(message.isEmpty());
        QVERIFY(!QFileInfo::exists(page));
        QVERIFY(QFileInfo::exists(s.storedText(kSinC)));
        QVERIFY(TddNoticeStore::remove(s.db(), s.folder, s.rowId(kSinB), &message));
        QVERIFY(message.isEmpty());
        QCOMPARE(s.rowId(kSinB), 0);
        QVERIFY(QFileInfo::exists(s.storedText(kSinC)));
    }
};

QTEST_MAIN(TestDownloadNotice)
#include "tst_download_notice.moc"
