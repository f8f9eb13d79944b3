#include "XmlText.h"
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace {
bool allowedInXml(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x20 && u != 0xFFFE && u != 0xFFFF) || u == 0x9 || u == 0xA || u == 0xD;
}

QString clean(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond the basic plane is kept only whole (both halves).
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && allowedInXml(c)) {
            out += c;
        }
    }
    return out;
}

// The first limit characters, never ending in half a character.
QString cut(const QString& value, int limit)
{
    if (limit <= 0 || value.size() <= limit)
        return value;
    return value.at(limit - 1).isHighSurrogate() ? value.left(limit - 1) : value.left(limit);
}
} // namespace

CString convertToXMLString(const QString& text)
{
    QString out;
    QXmlStreamWriter w(&out);
    w.writeCharacters(clean(text));
    // The writer leaves quotes alone in character data; they are escaped too,
    // so that the same text may also stand in an attribute.
    return out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

void writeXMLString(CString& out, const QString& tag, const QString& value, int limit)
{
    QString line;
    QXmlStreamWriter w(&line);
    w.writeTextElement(tag, clean(cut(value, limit)));
    out += line + QLatin1Char('\n');
}

void writeXMLOpenTagString(CString& out, const QString& tag)
{
    out += QLatin1Char('<') + tag + QLatin1String(">\n");
}

void writeXMLCloseTagString(CString& out, const QString& tag)
{
    out += QLatin1String("</") + tag + QLatin1String(">\n");
}

CString fillXmlTemplate(const QString& templ, const TemplateValues& values)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\$\$(\(|\[)([A-Za-z0-9_]+)(\)|\]))"));
    QString out;
    const QStringList lines = templ.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QString filled;
        int from = 0;
        bool dropLine = false;
        auto it = placeholder.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            filled += line.mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            const bool raw = m.captured(1) == QLatin1String("[");
            QString key = m.captured(2);
            const bool optional = key.endsWith(QLatin1Char('0')) && key.size() > 1;
            if (optional)
                key.chop(1);
            const auto v = values.constFind(key);
            if (v == values.constEnd()) {
                if (optional)
                    dropLine = true;
                continue;
            }
            filled += raw ? v.value() : QString(convertToXMLString(v.value()));
        }
        if (dropLine)
            continue;
        filled += line.mid(from);
        out += filled;
        if (i + 1 < lines.size())
            out += QLatin1Char('\n');
    }
    return out;
}

bool loadTemplateText(const QString& path, QString& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = QString::fromUtf8(f.readAll());
    return true;
}

bool fillXmlTemplateResource(const QString& path, const TemplateValues& values, CString& out)
{
    QString templ;
    if (!loadTemplateText(path, templ))
        return false;
    out += fillXmlTemplate(templ, values);
    return true;
}
