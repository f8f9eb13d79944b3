#include "TddNoticeStore.h"
#include "ReplyXml.h"
#include "SinText.h"
#include "SqlTransaction.h"
#include "TddDataFiles.h"
#include "TddHtml.h"
#include "TddStore.h"
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TddNoticeStore", text);
}

// "MaskedAccountNumber" reads "Masked Account Number", "RRSPLimit" "RRSP Limit".
QString labelOf(const XmlElement& e)
{
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])"));
    QString label = e.localName;
    label.replace(wordStart, QStringLiteral(" "));
    QStringList attributes;
    for (const QXmlStreamAttribute& a : e.attributes)
        if (a.prefix().isEmpty() || a.prefix() != QLatin1String("xmlns"))
            attributes << a.value().toString();
    if (!attributes.isEmpty())
        label += QStringLiteral(" (") + attributes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return label;
}

// A group of values under its heading, a value on its own line.
void noticeLines(QString& out, const XmlElement& e)
{
    if (e.children.empty()) {
        TddHtml::oneLineItem(out, e.text, labelOf(e));
        return;
    }
    out += QStringLiteral("<h4>") + TddHtml::escaped(labelOf(e)) + QStringLiteral("</h4>\n");
    for (const auto& child : e.children)
        noticeLines(out, *child);
}

bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString TddNoticeStore::noticePage(const NoticeItem& item, const QString& updateTime)
{
    QString out = QStringLiteral("<body>\n<h3>Notice of Assessment, tax year %1</h3>").arg(item.person->taxYear());
    out += QStringLiteral("<p>S.I.N.: %1, update time: %2</p>\n")
               .arg(TddHtml::escaped(SinText::masked(item.sin)), TddHtml::escaped(updateTime));
    if (!item.person->summary().isEmpty())
        out += QStringLiteral("<p>") + TddHtml::escaped(item.person->summary()) + QStringLiteral("</p>\n");
    QString why;
    const auto root = ReplyXml::parse(item.xml, &why);
    if (const XmlElement* notice = root ? root->child(QStringLiteral("T1Notice")) : nullptr)
        for (const auto& child : notice->children)
            noticeLines(out, *child);
    out += QStringLiteral("</body>\n");
    return out;
}

bool TddNoticeStore::isPagePath(const QString& storedText)
{
    return QDir::isAbsolutePath(storedText);
}

bool TddNoticeStore::save(QSqlDatabase& db, const QString& folder, const NoticeItem& item, QString* error)
{
    const QString sin = SinText::normalised(item.sin);
    const QString who = SinText::masked(item.sin);
    if (sin.isEmpty() || !item.person)
        return failed(error, tr("The notice names no valid S.I.N.; nothing was stored."));
    if (!TddStore::readsBack(item.xml))
        return failed(error, tr("The notice of %1 cannot be stored so that it reads again; nothing was stored.").arg(who));
    const int year = item.person->taxYear();
    SqlTransaction transaction(db);
    if (!transaction.active())
        return failed(error,
                      tr("The database cannot start storing the notice of %1: %2").arg(who, db.lastError().text()));
    const int uid = TddStore::locateOrCreateId(db, sin);
    if (uid == 0)
        return failed(error, tr("No taxpayer row could be made for %1: %2").arg(who, db.lastError().text()));

    QSqlQuery earlier(db);
    earlier.prepare(QStringLiteral("select htmlfile from tb_taxnoa where uid=:uid and taxyear=:year"));
    earlier.bindValue(QStringLiteral(":uid"), uid);
    earlier.bindValue(QStringLiteral(":year"), year);
    QStringList earlierPages;
    if (earlier.exec())
        while (earlier.next())
            if (isPagePath(earlier.value(0).toString()))
                earlierPages << earlier.value(0).toString();

    const QString time = TddStore::timeText();
    QString text = item.person->message(sin);
    if (item.person->hasNotice()) {
        QString why;
        if (!TddDataFiles::write(folder, TddDataFiles::noticeFileName(year, uid), noticePage(item, time).toUtf8(),
                                 &text, &why))
            return failed(error, tr("The notice of %1 could not be kept: %2").arg(who, why));
    }
    QSqlQuery del(db);
    del.prepare(QStringLiteral("delete from tb_taxnoa where uid=:uid and taxyear=:year"));
    del.bindValue(QStringLiteral(":uid"), uid);
    del.bindValue(QStringLiteral(":year"), year);
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) "
                               "values (:uid, :time, :data, :path, :year)"));
    ins.bindValue(QStringLiteral(":uid"), uid);
    ins.bindValue(QStringLiteral(":time"), time);
    ins.bindValue(QStringLiteral(":data"), QString::fromUtf8(item.xml));
    ins.bindValue(QStringLiteral(":path"), text);
    ins.bindValue(QStringLiteral(":year"), year);
    const auto notStored = [&](const QSqlError& why) {
        return failed(error, tr("The notice of %1 could not be stored: %2").arg(who, why.text()));
    };
    if (!del.exec())
        return notStored(del.lastError());
    if (!ins.exec())
        return notStored(ins.lastError());
    if (!transaction.commit())
        return notStored(db.lastError());
    // A page the new row no longer names (the new item holds no notice) goes.
    for (const QString& page : earlierPages)
        if (page != text)
            TddDataFiles::remove(folder, page, nullptr);
    return true;
}

int TddNoticeStore::storeNotices(QSqlDatabase& db, const QString& folder, const NoticeReply& reply,
                                 QStringList* errors, QStringList* messages)
{
    int stored = 0;
    for (const NoticeItem& item : reply.matched) {
        QString error;
        if (!save(db, folder, item, &error)) {
            if (errors)
                errors->append(error);
            continue;
        }
        ++stored;
        if (messages && !item.person->hasNotice())
            messages->append(item.person->message(item.sin));
    }
    return stored;
}

bool TddNoticeStore::load(QSqlDatabase& db, int id, StoredNotice* out)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select p.sin, d.htmlfile, d.create_time, d.taxyear from tb_taxnoa d, tb_taxpayers p "
                             "where d.id=:id and p.id=d.uid"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    out->sin = q.value(0).toString();
    out->text = q.value(1).toString();
    out->createTime = q.value(2).toString();
    out->taxYear = q.value(3).toInt();
    return true;
}

bool TddNoticeStore::remove(QSqlDatabase& db, const QString& folder, int id, QString* message)
{
    StoredNotice stored;
    const bool known = load(db, id, &stored);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("delete from tb_taxnoa where id=:id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec())
        return failed(message, tr("The notice could not be removed: %1").arg(q.lastError().text()));
    QString why;
    if (known && isPagePath(stored.text) && !TddDataFiles::remove(folder, stored.text, &why) && message)
        *message = why;
    return true;
}
