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

} // namespace

bool TddReplyParser::parseTaxData(const QByteArray& reply, const QStringList& requestedSins, int taxYear,
                                  TddReply* out, QString* error)
{
    *out = TddReply();
    QString why;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &why);
    if (!root)
        return failWith(error, tr("The tax data reply cannot be read. %1").arg(why));
    const XmlElement* body = root->child(QStringLiteral("Body"));
    if (root->localName != QLatin1String("Envelope") || !body)
        return failWith(error, tr("The tax data reply is not a service reply."));
    if (const XmlElement* fault = body->child(QStringLiteral("Fault")))
        return failWith(error, tr("The tax data service reported a fault: %1").arg(fault->childText("faultstring")));
    const XmlElement* delivery = body->path({"GetTDDEFileResponse", "EFileTaxDataDelivery"});
    if (!delivery)
        return failWith(error, tr("The tax data reply holds no tax data."));

    QHash<QString, QString> sinOfIdentifier;
    for (const QString& requested : requestedSins) {
        const QString sin = SinText::normalised(requested);
        if (!sin.isEmpty())
            sinOfIdentifier.insert(SinText::identifier(sin), sin);
    }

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
        QString error;
        if (TddStore::replaceDownload(db, download, &error))
            ++stored;
        else if (errors)
            errors->append(error);
    }
    return stored;
}
