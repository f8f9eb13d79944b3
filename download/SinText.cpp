#include "SinText.h"
#include <QCryptographicHash>

QString SinText::normalised(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return QString();
    }
    return digits.size() == 9 ? digits : QString();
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
