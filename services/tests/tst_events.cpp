#include "BasicEvent.h"
#include "SqliteDBManager.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Db
{
    QTemporaryDir dir;
    CSqliteDBManager manager;
    QString path;
    Db()
    {
        CString folder(dir.path());
        manager.setBusyTimeoutMs(50);
        manager.openDBFile(folder);
        path = folder;
    }
    QSqlDatabase& c() { return manager.database(); }
    QList<QPair<int, QString>> rows(int eventId)
    {
        std::list<_STRUCT_EVENT_MSG_> events;
        CBasicEvent::findByEventID(c(), eventId, events);
        QList<QPair<int, QString>> out;
        for (const auto& e : events)
            out << qMakePair(int(e.uid), QString::fromUtf8(e.msg));
        return out;
    }
};
}

class TestEvents : public QObject
{
    Q_OBJECT
private slots:
    void replacingKeepsOtherTaxpayersRows()
    {
        Db db;
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 1, 1018, "one-a", false, false, true) > 0);
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 2, 1018, "two-a", false, false, true) > 0);
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 1, 1018, "one-b", false, false, true) > 0);
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 1, 1019, "accepted", false, false, true) > 0);
        using Row = QPair<int, QString>;
        QCOMPARE(db.rows(1018), (QList<Row>{{2, "two-a"}, {1, "one-b"}}));
        // A failed taxpayer lookup gives id 0: that must not wipe the others' records.
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 0, 1018, "nobody", false, false, true) > 0);
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 0, 1018, "nobody again", false, false, true) > 0);
        QCOMPARE(db.rows(1018), (QList<Row>{{2, "two-a"}, {1, "one-b"}, {0, "nobody again"}}));
        QCOMPARE(db.rows(1019), (QList<Row>{{1, "accepted"}}));
    }

    void withoutReplaceRowsAccumulate()
    {
        Db db;
        CBasicEvent::saveUniqueEvent(db.c(), 1, 1018, "a", false, false, false);
        CBasicEvent::saveUniqueEvent(db.c(), 1, 1018, "b", false, false, false);
        QCOMPARE(db.rows(1018).size(), 2);
        QCOMPARE(CBasicEvent::removeByEventID(db.c(), 1018), 1);
        QCOMPARE(db.rows(1018).size(), 0);
    }

    void timeStampIsNullUnlessAsked_data()
    {
        QTest::addColumn<bool>("stamp");
        QTest::newRow("no stamp") << false;
        QTest::newRow("stamp") << true;
    }
    void timeStampIsNullUnlessAsked()
    {
        QFETCH(bool, stamp);
        Db db;
        const int id = CBasicEvent::saveUniqueEvent(db.c(), 0, 1001, "1700000000", false, stamp, true);
        QVERIFY(id > 0);
        QSqlQuery q(db.c());
        q.prepare("select event_time from tb_history where id=:id");
        q.bindValue(":id", id);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).isNull(), !stamp);
        if (stamp)
            QVERIFY(QDateTime::fromString(q.value(0).toString(), "yyyy-MM-dd HH:mm:ss").isValid());
    }

    void messagesAreStoredAsGiven()
    {
        Db db;
        const CString status("[Total Income]=100.00 [Refund]=5.00 'quoted'; drop table tb_history;--");
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 3, 1018, status, false, false, true) > 0);
        QCOMPARE(db.rows(1018).value(0).second, QString(status));
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), 3, 1019, "ok", true, false, true) > 0);
        QCOMPARE(db.rows(1019).value(0).second, QString("b2s="));
    }

    void taxpayerCreatedThenUpdatedBySin()
    {
        Db db;
        const int id = CBasicEvent::findUserIDAndUpdateUser(db.c(), "046454286", "Ann Lee", "555", "a@x.test");
        QVERIFY(id > 0);
        const int other = CBasicEvent::findUserIDAndUpdateUser(db.c(), "130692544", "Bob Roy", "", "");
        QVERIFY(other != id);
        QCOMPARE(CBasicEvent::findUserIDAndUpdateUser(db.c(), "046454286", "Ann Smith", "", ""), id);
        QSqlQuery q(db.c());
        QVERIFY(q.exec("select name, phone, email from tb_taxpayers where sin='046454286'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("Ann Smith"));
        QCOMPARE(q.value(1).toString(), QString());
        QCOMPARE(q.value(2).toString(), QString());
        QVERIFY(!q.next());
    }

    void filingStatusListsBothEventsInOrder()
    {
        Db db;
        const int id = CBasicEvent::findUserIDAndUpdateUser(db.c(), "046454286", "Ann Lee", "", "");
        CBasicEvent::saveUniqueEvent(db.c(), id, 1018, "sent", false, false, true);
        CBasicEvent::saveUniqueEvent(db.c(), id + 1, 1018, "someone else", false, false, true);
        CBasicEvent::saveUniqueEvent(db.c(), id, 1019, "accepted", false, false, true);
        CString name;
        CString history("earlier\n");
        QCOMPARE(CBasicEvent::findFilingStatusFromUserID(db.c(), "046454286", name, history), id);
        QCOMPARE(QString(name), QString("Ann Lee"));
        const QString sep = "\r\n------------------------------\r\n";
        QCOMPARE(QString(history), "earlier\nsent" + sep + "accepted" + sep);

        CString none("untouched");
        QCOMPARE(CBasicEvent::findFilingStatusFromUserID(db.c(), "999999999", none, history), 0);
        QCOMPARE(QString(none), QString("untouched"));
    }

    // A database of an earlier version may hold two rows of one S.I.N.: the
    // filing step and the reader both take the newest, no third row is made,
    // and the history of both rows is read.
    void twoRowsOfOneSinReadAsOne_data()
    {
        QTest::addColumn<QString>("olderEvent"); // on the older row, empty for none
        QTest::addColumn<QString>("history");
        const QString sep = "\r\n------------------------------\r\n";
        QTest::newRow("nothing on the older row") << QString() << "sent" + sep;
        QTest::newRow("an attempt on the older row") << "sent before" << "sent before" + sep + "sent" + sep;
    }
    void twoRowsOfOneSinReadAsOne()
    {
        QFETCH(QString, olderEvent);
        QFETCH(QString, history);
        Db db;
        QSqlQuery q(db.c());
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('Ann Old', '046454286')"));
        const int older = q.lastInsertId().toInt();
        if (!olderEvent.isEmpty())
            QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), older, 1018, CString(olderEvent), false, false, true) > 0);
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('Ann Lee', '046454286')"));
        const int newer = q.lastInsertId().toInt();

        const int id = CBasicEvent::findUserIDAndUpdateUser(db.c(), "046454286", "Ann Smith", "", "");
        QCOMPARE(id, newer);
        QVERIFY(CBasicEvent::saveUniqueEvent(db.c(), id, 1018, "sent", false, false, true) > 0);
        CString name, read;
        QCOMPARE(CBasicEvent::findFilingStatusFromUserID(db.c(), "046454286", name, read), newer);
        QCOMPARE(QString(name), QString("Ann Smith"));
        QCOMPARE(QString(read), history);
        QVERIFY(q.exec("select count(*) from tb_taxpayers where sin='046454286'") && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    // While another connection holds the file, nothing is written or removed.
    void lockedDatabaseStoresAndRemovesNothing()
    {
        Db db;
        const int id = CBasicEvent::findUserIDAndUpdateUser(db.c(), "046454286", "Ann", "", "");
        CBasicEvent::saveUniqueEvent(db.c(), id, 1018, "kept", false, false, true);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(db.path);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec("begin exclusive"));
            QCOMPARE(CBasicEvent::saveUniqueEvent(db.c(), id, 1018, "new", false, false, true), 0);
            QCOMPARE(CBasicEvent::findUserIDAndUpdateUser(db.c(), "130692544", "Bob", "", ""), 0);
            std::list<_STRUCT_EVENT_MSG_> events;
            QCOMPARE(CBasicEvent::findByEventID(db.c(), 1018, events), 0);
            QCOMPARE(CBasicEvent::removeByEventID(db.c(), 1018), 0);
            lock.exec("rollback");
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(db.rows(1018).value(0).second, QString("kept"));
        QSqlQuery q(db.c());
        QVERIFY(q.exec("select count(*) from tb_taxpayers") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }
};

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
