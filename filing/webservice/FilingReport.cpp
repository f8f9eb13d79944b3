/*
 * Posts one filing record to the e-signature service and judges the answer by its JSON. The S.I.N.
 * is masked before anything is built from it, and both the form word and the masked number serve
 * twice: as fields of their own and as input to the msg1 value. Nothing goes out unless the
 * account is ready, and a failed post is told apart from an answer that was refused.
 */
#include "FilingReport.h"
#include "SealwickRequestText.h"
#include <QJsonDocument>
#include <QJsonObject>

QString FilingReport::formWord(int formType, const QString& shortCode)
{
    switch (formType) {
    case 1: return QStringLiteral("T1");
    case 96: return QStringLiteral("T183PAD");
    case 117: return QStringLiteral("T1013");
    default: return shortCode;
    }
}

QString FilingReport::maskedSin(const QString& sin)
{
    if (sin.isEmpty())
        return sin;
    // For "123456789" this joins "1", five asterisks and "789" into "1*****789". Text of six
    // characters or fewer leaves nothing for mid(6), so "12345" gives "1*****".
    return sin.left(1) + QStringLiteral("*****") + sin.mid(6);
}

int FilingReport::send(const SealwickAccount& account, const FilingRecord& record, int timeoutMs)
{
    if (!account.ready())
        return kNotConfigured;
    const QString licdata = maskedSin(record.sin);
    const QString form = formWord(record.formType, record.shortCode);
    const char* func = "FLNGRCD";
    WebClient client(SealwickClient(account).address(QStringLiteral("/api/filing")));
    client.setTimeoutMs(timeoutMs);
    client.addQueryItem(QStringLiteral("licdata"), licdata);
    client.addQueryItem(QStringLiteral("sw"), QString::fromLatin1(SealwickText::kSoftwareId));
    client.addQueryItem(QStringLiteral("func"), QString::fromLatin1(func));
    client.addQueryItem(QStringLiteral("form"), form);
    // The func, form and licdata given here are the very strings sent above; changing one in only
    // one place would make msg1 disagree with its fields.
    client.addQueryItem(QStringLiteral("msg1"), sealwickMsg1(func, form, licdata, account.serviceKey));
    client.addQueryItem(QStringLiteral("taxpayer_name"), record.taxpayerName);
    client.addQueryItem(QStringLiteral("taxpayer_phone"), record.taxpayerPhone);
    client.addQueryItem(QStringLiteral("login_type"), QStringLiteral("quillora"));
    client.addQueryItem(QStringLiteral("filed_at"), QString());
    client.addQueryItem(QStringLiteral("tax_year_end"), QStringLiteral("2024/12/31"));
    client.addQueryItem(QStringLiteral("status"), record.accepted ? QStringLiteral("30100") : QStringLiteral("30110"));
    client.addQueryItem(QStringLiteral("confirmation_code"), record.confirmation);
    client.addQueryItem(QStringLiteral("filing_message"), record.message);
    // HTTP Basic takes the user name and password joined by a colon, as base64.
    const QString credentials =
        QString::fromLatin1((account.email + QLatin1Char(':') + account.password).toUtf8().toBase64());
    QByteArray reply;
    if (!client.post(reply, credentials, QStringLiteral("Basic")))
        return kPostFailed;
    // Taken only when the service says so in a JSON object; a short page of
    // another kind (a proxy's notice, an error text) is no record taken.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return kRefused;
    const QJsonValue success = doc.object().value(QLatin1String("success"));
    return success.isBool() && !success.toBool() ? kRefused : kSent;
}
