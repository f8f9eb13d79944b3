#include "SinText.h"
#include "Checks.h"
#include <QCryptographicHash>

QString SinText::normalised(const QString& text)
{
    return SinDigits(text);
}

QString SinText::identifier(const QString& sin)
{
    return QString::fromLatin1(QCryptographicHash::hash(sin.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString SinText::masked(const QString& sin)
{
    const QString digits = normalised(sin);
    if (digits.isEmpty())
        return QStringLiteral("xxxxxxxxx");
    return QStringLiteral("xxxxx") + digits.right(4);
}
