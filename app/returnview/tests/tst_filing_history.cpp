// The filing history the return view keeps in the program's database: a
// database another connection holds never stops the window, and what could
// not be written then is written, in order, once it is free; one taxpayer row
// per S.I.N., read as the filing step writes it.
#include "AppServices.h"
#include "BasicEvent.h"
#include "FilingHistory.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString kSep = QStringLiteral("\r\n------------------------------\r\n");

// Another connection to the program's database, holding it locked while it lives.
class Holder
{
public:
    Holder(const QString& path, const QString& lock)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        m_db.setDatabaseName(path);
        m_locked = m_db.open() && QSqlQuery(m_db).exec(lock);
    }
    ~Holder()
    {
        if (m_locked)
            QSqlQuery(m_db).exec(QStringLiteral("rollback"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    bool locked() const { return m_locked; }

private:
    QSqlDatabase m_db;
    bool m_locked = false;
};

QString historyOf(const QString& sin, int* taxpayer = nullptr, QString* name = nullptr)
{
    CString found, history;
    const int id =
        CBasicEvent::findFilingStatusFromUserID(AppServices::instance()->dbManager().database(), sin, found, history);
    if (taxpayer)
        *taxpayer = id;
    if (name)
        *name = found;
    return history;
}
} // namespace

class TestFilingHistory : public QObject
{
    Q_OBJECT

private slots:
    // A lock that stops reading, and one that lets read but not write.
    void busyDatabaseRecordsLaterWithoutWaiting_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("held for writing and reading") << "begin exclusive";
        QTest::newRow("held for writing") << "begin immediate";
    }
    void busyDatabaseRecordsLaterWithoutWaiting()
    {
        QFETCH(QString, lock);
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        {
            Holder holder(app.app->databasePath(), lock);
            QVERIFY(holder.locked());
            QElapsedTimer clock;
            clock.start();
            FilingHistory::recordAttempt("130692544", "Jean Tremblay", "[Refund]=5.00");
            FilingHistory::recordAcceptance("130692544", "Jean Tremblay", "<b>Accepted.</b>");
            // The database's own time-out is 5 s for each statement that meets the lock.
            QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(FilingHistory::waitingCount(), 2);
            QTest::qWait(2500);
            QCOMPARE(FilingHistory::waitingCount(), 2);
        }
        QTRY_COMPARE_WITH_TIMEOUT(FilingHistory::waitingCount(), 0, 10000);
        QString name;
        QCOMPARE(historyOf("130692544", nullptr, &name), "[Refund]=5.00" + kSep + "Accepted." + kSep);
        QCOMPARE(name, QStringLiteral("Jean Tremblay"));
    }

    // Still held when the program ends: the last try waits for the database.
    void waitingRecordsAreWrittenAtTheEnd()
    {
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        {
            Holder holder(app.app->databasePath(), QStringLiteral("begin exclusive"));
            QVERIFY(holder.locked());
            FilingHistory::recordAttempt("130692544", "Jean Tremblay", "[Refund]=5.00");
            QCOMPARE(FilingHistory::waitingCount(), 1);
        }
        QVERIFY(FilingHistory::recordWaiting());
        QCOMPARE(historyOf("130692544"), "[Refund]=5.00" + kSep);
    }

    // A database of an earlier version holding two rows of one S.I.N.: the
    // attempt goes to the row the history is read from, and no row is added.
    void twoRowsOfOneSinKeepOneHistory()
    {
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        QSqlDatabase& db = app.app->dbManager().database();
        QSqlQuery q(db);
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('Jean T.', '130692544')"));
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('J. Tremblay', '130692544')"));
        FilingHistory::recordAttempt("130692544", "Jean Tremblay", "[Refund]=5.00");
        QCOMPARE(FilingHistory::waitingCount(), 0);
        int taxpayer = 0;
        QString name;
        QCOMPARE(historyOf("130692544", &taxpayer, &name), "[Refund]=5.00" + kSep);
        QCOMPARE(name, QStringLiteral("Jean Tremblay"));
        QVERIFY(q.exec("select count(*), max(id) from tb_taxpayers where sin='130692544'") && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QCOMPARE(taxpayer, q.value(1).toInt());
    }
};

QTEST_MAIN(TestFilingHistory)
#include "tst_filing_history.moc"
