#include "SealwickRequestText.h"
#include <QCryptographicHash>

void _formDocServiceMsg1(const char* func, const CString& form, const CString& licdata, const QString& serviceKey,
                         CString& out)
{
    QString text = QString::fromLatin1(SealwickText::kSoftwareId);
    text += QString::fromLatin1(func ? func : "");
    text += QString::fromLatin1(SealwickText::kSoftwareId) + QLatin1Char('_');
    text += QString(form);
    text += QString(licdata);
    text += serviceKey;
    out = text;
}

QString sealwickMsg1(const char* func, const QString& form, const QString& licdata, const QString& serviceKey)
{
    CString text;
    _formDocServiceMsg1(func, form, licdata, serviceKey, text);
    return QString::fromLatin1(QCryptographicHash::hash(QString(text).toUtf8(), QCryptographicHash::Sha256).toHex());
}
