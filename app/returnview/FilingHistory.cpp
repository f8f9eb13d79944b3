#include "FilingHistory.h"
#include "AppServices.h"
#include "BasicEvent.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <memory>

namespace {

// Another connection's lock is tried again after this long.
constexpr int kRetryMs = 2000;

struct Record
{
    QString sin;
    CString name;
    int event = 0;
    CString text;
};

std::deque<Record>& waiting()
{
    static std::deque<Record> records;
    return records;
}

QSqlDatabase* database()
{
    AppServices* app = AppServices::instance();
    if (!app || !app->dbManager().isOpen())
        return nullptr;
    return &app->dbManager().database();
}

// While it lives, a statement meeting another connection's lock fails at
// once instead of waiting on the window's thread.
class NoWaitOnLock
{
public:
    explicit NoWaitOnLock(QSqlDatabase& db) : m_db(db)
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("pragma busy_timeout")) && q.next())
            m_timeoutMs = q.value(0).toInt();
        q.finish();
        q.exec(QStringLiteral("pragma busy_timeout = 0"));
    }
    ~NoWaitOnLock()
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("pragma busy_timeout = %1").arg(m_timeoutMs));
    }

private:
    QSqlDatabase& m_db;
    int m_timeoutMs = 0;
};

// The taxpayer's row, then the event: false when the database refused either
// (the record stays to be written again; both steps may be repeated).
bool write(QSqlDatabase& db, const Record& r)
{
    const int taxpayer = CBasicEvent::findUserIDAndUpdateUser(db, r.sin, r.name, CString(), CString());
    return taxpayer > 0 && CBasicEvent::saveUniqueEvent(db, taxpayer, r.event, r.text, false, false, true) > 0;
}

void scheduleRetry();

// Writes the waiting records in order, up to the first the database refuses.
void writeWaiting(bool mayWait)
{
    QSqlDatabase* db = database();
    if (!db) {
        // Without the program's database there is nowhere to record.
        waiting().clear();
        return;
    }
    {
        std::unique_ptr<NoWaitOnLock> noWait(mayWait ? nullptr : new NoWaitOnLock(*db));
        while (!waiting().empty() && write(*db, waiting().front()))
            waiting().pop_front();
    }
    if (!waiting().empty()) {
        qWarning("filing history: the database is busy, %d record(s) kept to be written later",
                 int(waiting().size()));
        if (!mayWait)
            scheduleRetry();
    }
}

void scheduleRetry()
{
    static bool scheduled = false;
    if (scheduled || !QCoreApplication::instance())
        return;
    scheduled = true;
    QTimer::singleShot(kRetryMs, QCoreApplication::instance(), [] {
        scheduled = false;
        writeWaiting(false);
    });
}

void record(const CString& sin, const CString& name, int event, const CString& text)
{
    const QString number = QString(sin).trimmed();
    // A filing of no known taxpayer would replace the records of every
    // other such filing: it is left out of the history.
    if (number.isEmpty() || !database())
        return;
    // After the ones still waiting, so that the order stays.
    waiting().push_back(Record{number, name, event, text});
    writeWaiting(false);
}

} // namespace

void FilingHistory::recordAttempt(const CString& sin, const CString& name, const CString& statusLine)
{
    record(sin, name, CBasicEvent::EventFilingSent, statusLine);
}

void FilingHistory::recordAcceptance(const CString& sin, const CString& name, const QString& shownReply)
{
    record(sin, name, CBasicEvent::EventFilingAccepted,
           QTextDocumentFragment::fromHtml(shownReply).toPlainText().trimmed());
}

int FilingHistory::waitingCount() { return int(waiting().size()); }

bool FilingHistory::recordWaiting()
{
    writeWaiting(true);
    return waiting().empty();
}
