#include "BasicEvent.h"
#include "SqlTransaction.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtGlobal>

namespace {
void warn(const char* what, const QSqlQuery& q)
{
    qWarning("Event log: %s failed: %s", what, qUtf8Printable(q.lastError().text()));
}
}

int CBasicEvent::findByEventID(QSqlDatabase& db, int eventId, std::list<_STRUCT_EVENT_MSG_>& events)
{
    try {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("select id, uid, eventid, msg from tb_history where eventid=:evid order by id")))
            return 0;
        q.bindValue(QStringLiteral(":evid"), eventId);
        if (!q.exec()) {
            warn("read", q);
            return 0;
        }
        int count = 0;
        while (q.next()) {
            _STRUCT_EVENT_MSG_ e;
            e.id = q.value(0).toInt();
            e.uid = q.value(1).toInt();
            e.eventid = q.value(2).toInt();
            e.msg = q.value(3).toString().toUtf8();
            events.push_back(e);
            ++count;
        }
        return count;
    } catch (...) {
        return -100;
    }
}

int CBasicEvent::removeByEventID(QSqlDatabase& db, int eventId, int)
{
    try {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("delete from tb_history where eventid=:evid")))
            return 0;
        q.bindValue(QStringLiteral(":evid"), eventId);
        if (!q.exec()) {
            warn("remove", q);
            return 0;
        }
        return 1;
    } catch (...) {
        return -1;
    }
}

int CBasicEvent::saveUniqueEvent(QSqlDatabase& db, int uid, int eventId, const CString& msg, bool base64,
                                 bool timeStamp, bool replace)
{
    try {
        SqlTransaction tx(db);
        if (!tx.active())
            return 0;
        if (replace) {
            QSqlQuery del(db);
            if (!del.prepare(QStringLiteral("delete from tb_history where eventid=:evid and uid=:uid")))
                return 0;
            del.bindValue(QStringLiteral(":evid"), eventId);
            del.bindValue(QStringLiteral(":uid"), uid);
            if (!del.exec()) {
                warn("replace", del);
                return 0;
            }
        }
        QSqlQuery q(db);
        const QString stamp = timeStamp ? QStringLiteral("datetime('now','localtime'))") : QStringLiteral("NULL)");
        if (!q.prepare(QStringLiteral("insert into tb_history (uid, eventid, msg, event_time) values (:uid, :evid, :msg, ")
                       + stamp))
            return 0;
        q.bindValue(QStringLiteral(":uid"), uid);
        q.bindValue(QStringLiteral(":evid"), eventId);
        q.bindValue(QStringLiteral(":msg"), base64 ? QString::fromLatin1(msg.toUtf8().toBase64()) : QString(msg));
        if (!q.exec()) {
            warn("insert", q);
            return 0;
        }
        const int id = q.lastInsertId().toInt();
        return tx.commit() ? id : 0;
    } catch (...) {
        return 0;
    }
}

int CBasicEvent::findUserIDAndUpdateUser(QSqlDatabase& db, const CString& sin, const CString& name,
                                         const CString& phone, const CString& email)
{
    try {
        QSqlQuery find(db);
        if (!find.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc")))
            return 0;
        find.bindValue(QStringLiteral(":sin"), QString(sin));
        if (!find.exec()) {
            warn("taxpayer lookup", find);
            return 0;
        }
        const int id = find.next() ? find.value(0).toInt() : 0;
        find.finish();

        QSqlQuery q(db);
        if (id != 0) {
            if (q.prepare(QStringLiteral("update tb_taxpayers set name=:name, phone=:phone, email=:email where id=:retid"))) {
                q.bindValue(QStringLiteral(":name"), QString(name));
                q.bindValue(QStringLiteral(":phone"), QString(phone));
                q.bindValue(QStringLiteral(":email"), QString(email));
                q.bindValue(QStringLiteral(":retid"), id);
                if (!q.exec())
                    warn("taxpayer update", q);
            }
            return id;
        }
        // One row per number: a row another connection made meanwhile is kept.
        if (!q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin, phone, email) select :name, :sin, :phone, "
                                      ":email where not exists (select 1 from tb_taxpayers where sin=:known)")))
            return 0;
        q.bindValue(QStringLiteral(":name"), QString(name));
        q.bindValue(QStringLiteral(":sin"), QString(sin));
        q.bindValue(QStringLiteral(":phone"), QString(phone));
        q.bindValue(QStringLiteral(":email"), QString(email));
        q.bindValue(QStringLiteral(":known"), QString(sin));
        if (!q.exec()) {
            warn("taxpayer insert", q);
            return 0;
        }
        if (q.numRowsAffected() == 1)
            return q.lastInsertId().toInt();
        q.finish();
        return findUserIDAndUpdateUser(db, sin, name, phone, email);
    } catch (...) {
        return 0;
    }
}

int CBasicEvent::findFilingStatusFromUserID(QSqlDatabase& db, const CString& sin, CString& name, CString& history)
{
    try {
        // The newest row of the number, the one the filing step updates; the
        // history of every row of it, as databases may hold two.
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin order by id desc")))
            return 0;
        q.bindValue(QStringLiteral(":sin"), QString(sin));
        if (!q.exec() || !q.next())
            return 0;
        const int id = q.value(0).toInt();
        name = q.value(1).toString();
        q.finish();
        if (id > 0) {
            QSqlQuery h(db);
            if (h.prepare(QStringLiteral("select msg from tb_history where uid in (select id from tb_taxpayers where "
                                         "sin=:sin) and (eventid=1018 or eventid=1019) order by id"))) {
                h.bindValue(QStringLiteral(":sin"), QString(sin));
                if (h.exec()) {
                    while (h.next())
                        history += h.value(0).toString() + QStringLiteral("\r\n------------------------------\r\n");
                } else {
                    warn("filing history", h);
                }
            }
        }
        return id;
    } catch (...) {
        return 0;
    }
}
