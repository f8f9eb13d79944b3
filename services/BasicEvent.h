#pragma once
#include "CString.h"
#include <QByteArray>
#include <QSqlDatabase>
#include <list>

// One row of the event log as read back.
struct _STRUCT_EVENT_MSG_
{
    qint32 id = 0;
    qint32 uid = 0;
    qint32 eventid = 0;
    QByteArray msg;
};

// The event log (tb_history) and the taxpayer rows (tb_taxpayers). Static
// operations on an open connection; prepared statements with bound values;
// no failure escapes.
class CBasicEvent
{
public:
    enum EventId { EventFirstStart = 1001, EventFilingSent = 1018, EventFilingAccepted = 1019 };

    virtual ~CBasicEvent() = default;

    // Appends the rows of the event in row order; their number, -100 on failure.
    static int findByEventID(QSqlDatabase& db, int eventId, std::list<_STRUCT_EVENT_MSG_>& events);
    // 1 when the delete ran, 0 when it failed, -1 on a raised failure.
    static int removeByEventID(QSqlDatabase& db, int eventId, int unused = 0);
    // Stores one event row; with replace, the older rows of the same event and
    // taxpayer go in the same transaction (taxpayer 0: the rows of no
    // taxpayer only). base64 stores the message Base64-encoded. The new row's
    // id, 0 when nothing was stored (and nothing was removed).
    static int saveUniqueEvent(QSqlDatabase& db, int uid, int eventId, const CString& msg, bool base64,
                               bool timeStamp, bool replace);
    // The taxpayer row of that social insurance number (the newest where a
    // database holds several), updated or created: a number gets one row.
    // 0 when the lookup or the store failed (nothing is then written).
    static int findUserIDAndUpdateUser(QSqlDatabase& db, const CString& sin, const CString& name,
                                       const CString& phone, const CString& email);
    // The taxpayer id of the number (0 when none; the newest row, as the one
    // above) with its name and the messages of the filing events of every
    // row of the number appended to history, in row order.
    static int findFilingStatusFromUserID(QSqlDatabase& db, const CString& sin, CString& name, CString& history);
};
