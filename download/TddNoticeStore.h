#pragma once
#include "NoticeData.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Notices of assessment kept by the program: per taxpayer and tax year one
// row of tb_taxnoa. Its htmlfile column names the notice's page, a user-only
// file in the notice folder named per taxpayer row and year, or, for an item
// that holds no notice, carries the message the user is told. The page is
// made here from the agency's values, every one escaped; nothing is sent to
// any other server.
namespace TddNoticeStore {

// The page of one notice item (account number already masked), the S.I.N. masked.
QString noticePage(const NoticeItem& item, const QString& updateTime);

// Stores one item, replacing that taxpayer's notice of the same tax year:
// the page written whole, the row replaced in one transaction. False and a
// message (S.I.N. masked) when anything fails; the earlier row then stays.
bool save(QSqlDatabase& db, const QString& folder, const NoticeItem& item, QString* error);

// Stores every matched item of a reply; the number stored. Each failure goes
// to errors; the message of each item without notice to messages.
int storeNotices(QSqlDatabase& db, const QString& folder, const NoticeReply& reply, QStringList* errors,
                 QStringList* messages);

// True when a stored htmlfile text names a page rather than carrying a message.
bool isPagePath(const QString& storedText);

struct StoredNotice
{
    QString sin;        // of the taxpayer row
    QString createTime;
    int taxYear = 0;
    QString text;       // the htmlfile column: a page path or a message
};
// One stored row by its id; false when there is none.
bool load(QSqlDatabase& db, int id, StoredNotice* out);

// Deletes a stored row and its page. The page is deleted only when it lies
// inside folder: a path outside it (or a missing file) is left alone, the
// row still goes, and message says so. False with message when the row
// could not be deleted.
bool remove(QSqlDatabase& db, const QString& folder, int id, QString* message);

} // namespace TddNoticeStore
