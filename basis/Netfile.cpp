#include "Netfile.h"
#include "Fields.h"
#include "Money.h"
#include <QXmlStreamWriter>
#include <cmath>

void NetfileGenObjParamStru::add(int code, const CString& text)
{
    entries.push_back({code, text});
    if (xmlMode) {
        QString line;
        QXmlStreamWriter w(&line);
        w.writeTextElement(QStringLiteral("_%1").arg(code, 5, 10, QLatin1Char('0')), text);
        xml += line + QLatin1Char('\n');
    }
}

CString NetfileGenObjParamStru::valueOf(int code) const
{
    for (const Entry& e : entries)
        if (e.code == code)
            return e.text;
    return CString();
}

bool NetfileGenObjParamStru::has(int code) const
{
    for (const Entry& e : entries)
        if (e.code == code)
            return true;
    return false;
}

namespace {
QString wholeDollars(double v)
{
    return QString::number(static_cast<qint64>(std::llround(RoundToCents(v))));
}

void writeDollars(int code, double v, bool zeroThenOne, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(v))
        return;
    if (std::llround(RoundToCents(v)) == 0) {
        if (zeroThenOne && v > 0)
            block.add(code, QStringLiteral("1"));
        return;
    }
    block.add(code, wholeDollars(v));
}
}

void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& block)
{
    writeDollars(code, field.value(), false, block);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& block)
{
    writeDollars(code, field.value(), true, block);
}

void NETFILE_DOLLAR_VALUE_Func(int code, double value, NetfileGenObjParamStru& block)
{
    writeDollars(code, value, false, block);
}

void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double value, NetfileGenObjParamStru& block)
{
    writeDollars(code, value, true, block);
}

void NETFILE_DOLLARCENT_VALUE_Func(int code, double value, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(value))
        return;
    block.add(code, QString::number(RoundToCents(value), 'f', 2));
}

void NETFILE_NUMERIC_VALUE_Func(int code, double value, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(value))
        return;
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    block.add(code, whole ? QString::number(static_cast<qint64>(std::llround(value)))
                          : QString::number(RoundToCents(value), 'f', 2));
}

void NETFILE_STRING_VALUE_Func(int code, int width, const CString& text, NetfileGenObjParamStru& block)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    block.add(code, width > 0 ? t.left(width) : t);
}

namespace {
// Text XML 1.0 can carry: tab, line feed, carriage return and the printable range.
QString xmlCharactersOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF))
            out.append(c);
    }
    return out;
}
} // namespace

void writeXMLOpenTagString(NetfileGenObjParamStru& block, const char* element)
{
    block.xml += QStringLiteral("<%1>\n").arg(QLatin1String(element));
}

void writeXMLString(NetfileGenObjParamStru& block, const char* element, const CString& text)
{
    QString line;
    QXmlStreamWriter writer(&line);
    writer.writeTextElement(QLatin1String(element), xmlCharactersOnly(text));
    block.xml += line + QLatin1Char('\n');
}

void writeXMLCloseTagString(NetfileGenObjParamStru& block, const char* element)
{
    block.xml += QStringLiteral("</%1>\n").arg(QLatin1String(element));
}
