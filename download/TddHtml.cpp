#include "TddHtml.h"

QString TddHtml::escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

bool TddHtml::oneLineItem(QString& out, const QString& value, const QString& label, const QString& hidden)
{
    const QString shown = value.trimmed();
    if (shown.isEmpty() || shown.compare(hidden, Qt::CaseInsensitive) == 0)
        return false;
    out += escaped(label) + QStringLiteral(": ") + escaped(shown) + QStringLiteral("<br>\n");
    return true;
}

void TddHtml::newLine(QString& out)
{
    out += QStringLiteral("<br>\n");
}
