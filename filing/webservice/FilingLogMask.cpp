/*
 * Blanks the content of sensitive XML elements with one regular expression.
 */
#include "FilingLogMask.h"
#include <QRegularExpression>

QByteArray FilingLogMask::masked(const QByteArray& xml)
{
    // The back-reference to group 2 makes the closing tag repeat the opening name, prefix
    // included.
    static const QRegularExpression secretElement(
        QStringLiteral("(<((?:[\\w.-]+:)?\\w*(?:PasswordID|PasswordIdentifier|Password|AccessCode|SocialInsuranceNumber|BirthDate|ClientID))(?:\\s[^>]*)?>)"
                       "[^<]*(</\\2\\s*>)"));
    QString text = QString::fromUtf8(xml);
    text.replace(secretElement, QStringLiteral("\\1") + QLatin1String(kMask) + QStringLiteral("\\3"));
    return text.toUtf8();
}
