#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// The downloaded tax data in the program's database: one taxpayer row per
// S.I.N. (tb_taxpayers) and, per taxpayer, the one latest download
// (tb_taxdata) with the reply item's XML and its page.
namespace TddStore {

// Id of the first taxpayer row of that S.I.N. and its name; 0 when none.
int locateIdForSin(QSqlDatabase& db, const QString& sin, QString* name = nullptr);
// Creates a taxpayer row with an empty name; its id, or 0 when the insert failed.
int saveSinReturnId(QSqlDatabase& db, const QString& sin);
// The first taxpayer row of that S.I.N., made when there is none; 0 when it cannot be made.
int locateOrCreateId(QSqlDatabase& db, const QString& sin);

struct StoredDownload
{
    QString sin;        // nine digits
    QByteArray xml;     // the person's reply item
    QByteArray html;    // the page shown for it
    int taxYear = 0;
    QString createTime; // sorts in time order; now when empty
};

// Replaces the taxpayer's stored download (of every year) with this one,
// making the taxpayer row when there is none. All in one transaction: on any
// failure nothing changes, the earlier download stays, and error says why.
bool replaceDownload(QSqlDatabase& db, const StoredDownload& download, QString* error);

// Whether a reply item, stored as the database keeps it (UTF-8 text), reads
// again as XML: nothing is stored that would fail on every later read.
bool readsBack(const QByteArray& xml);

// The time text stored with a download: UTC, sorting in time order.
QString timeText();

} // namespace TddStore
