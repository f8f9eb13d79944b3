#include "TddReplyParser.h"
#include "ReplyXml.h"
#include "SinText.h"
#include "TddStore.h"
#include <QCoreApplication>
#include <QHash>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TddReplyParser", text);
}

bool failWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The reply's container element at path below the body; null with a message
// when the reply is not XML, not a service reply, a fault or holds none.
const XmlElement* containerOf(const XmlElement* root, const QString& why, std::initializer_list<const char*> path,
                              const QString& what, QString* error)
{
    if (!root)
        return failWith(error, tr("The %1 reply cannot be read. %2").arg(what, why)), nullptr;
    const XmlElement* body = root->child(QStringLiteral("Body"));
    if (root->localName != QLatin1String("Envelope") || !body)
        return failWith(error, tr("The %1 reply is not a service reply.").arg(what)), nullptr;
    if (const XmlElement* fault = body->child(QStringLiteral("Fault")))
        return failWith(error, tr("The %1 service reported a fault: %2").arg(what, fault->childText("faultstring"))),
               nullptr;
    const XmlElement* container = body->path(path);
    if (!container)
        failWith(error, tr("The %1 reply holds no %1.").arg(what));
    return container;
}

QHash<QString, QString> sinsByIdentifier(const QStringList& requestedSins)
{
    QHash<QString, QString> sinOfIdentifier;
    for (const QString& requested : requestedSins) {
        const QString sin = SinText::normalised(requested);
        if (!sin.isEmpty())
            sinOfIdentifier.insert(SinText::identifier(sin), sin);
    }
    return sinOfIdentifier;
}

void maskAccountNumbers(XmlElement& element, const QString& masked)
{
    if (element.localName == QLatin1String("MaskedAccountNumber"))
        element.text = masked;
    for (auto& child : element.children)
        maskAccountNumbers(*child, masked);
}

} // namespace

bool TddReplyParser::parseTaxData(const QByteArray& reply, const QStringList& requestedSins, int taxYear,
                                  TddReply* out, QString* error)
{
    *out = TddReply();
    QString why;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &why);
    const XmlElement* delivery =
        containerOf(root.get(), why, {"GetTDDEFileResponse", "EFileTaxDataDelivery"}, tr("tax data"), error);
    if (!delivery)
        return false;
    const QHash<QString, QString> sinOfIdentifier = sinsByIdentifier(requestedSins);

    const XmlElement* data = delivery->child(QStringLiteral("EFileTaxData"));
    if (!data)
        return true;
    for (const auto& item : data->children) {
        if (item->localName != QLatin1String("EFileIndividualIncomeTaxDataItem"))
            continue;
        ++out->itemCount;
        auto person = std::make_unique<TDDTaxDataOnePerson>(taxYear);
        const QString sin = person->parseXMLData(*item) == 0
                                ? sinOfIdentifier.value(person->taxpayerIdentifier().trimmed().toLower())
                                : QString();
        if (sin.isEmpty()) {
            ++out->skipped;
            continue;
        }
        out->matched.push_back({sin, std::move(person), item->toXml()});
    }
    return true;
}

int TddReplyParser::storeTaxData(QSqlDatabase& db, const TddReply& reply, QStringList* errors)
{
    int stored = 0;
    for (const TddReplyItem& item : reply.matched) {
        TddStore::StoredDownload download;
        download.sin = item.sin;
        download.xml = item.xml;
        download.taxYear = item.person->taxYear();
        download.createTime = TddStore::timeText();
        download.html = item.person->toHtml(item.sin, download.createTime).toUtf8();
        QString error;
        if (TddStore::replaceDownload(db, download, &error))
            ++stored;
        else if (errors)
            errors->append(error);
    }
    return stored;
}

bool TddReplyParser::parseNoticeData(const QByteArray& reply, const QStringList& requestedSins, int taxYear,
                                     NoticeReply* out, QString* error)
{
    *out = NoticeReply();
    QString why;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &why);
    const XmlElement* notices =
        containerOf(root.get(), why, {"GetNOAResponse", "NoticeOfAssessment"}, tr("notice of assessment"), error);
    if (!notices)
        return false;
    const QHash<QString, QString> sinOfIdentifier = sinsByIdentifier(requestedSins);
    const XmlElement* data = notices->child(QStringLiteral("NoticeOfAssessmentData"));
    if (!data)
        return true;
    for (const auto& item : data->children) {
        if (item->localName != QLatin1String("NoticeOfAssessmentItem"))
            continue;
        ++out->itemCount;
        auto person = std::make_unique<NOATaxDataOnePerson>(taxYear);
        if (person->parseXMLData(*item) != 0) {
            *out = NoticeReply();
            return failWith(error, tr("A notice of assessment in the reply names no taxpayer; none was used."));
        }
        const QString sin = sinOfIdentifier.value(person->taxpayerIdentifier().trimmed().toLower());
        if (sin.isEmpty()) {
            ++out->skipped;
            continue;
        }
        maskAccountNumbers(*item, SinText::masked(sin));
        out->matched.push_back({sin, std::move(person), item->toXml()});
    }
    return true;
}
