#include "Netfile.h"
#include "Fields.h"
#include "Money.h"
#include "XmlText.h"
#include <QXmlStreamWriter>
#include <cmath>

void NetfileGenObjParamStru::add(int code, const CString& text, int kind, double value)
{
    entries.push_back({code, text, kind, value});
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
// Whether the filing formats can carry v; a value they cannot is listed, not written.
bool filable(int code, double v, NetfileGenObjParamStru& block)
{
    if (IsAmountInRange(v))
        return true;
    block.unfilable.push_back(code);
    return false;
}

// Whole-dollar lines carry the dollars of the amount, its cents dropped (cut
// toward zero: 50000.75 is filed as 50000, -12.30 as -12). The amount is taken
// to the cent first, so a sum held as 50000.9999999 is 50001.
qint64 wholeDollars(double v)
{
    return static_cast<qint64>(std::trunc(RoundToCents(v)));
}

void writeDollars(int code, double v, bool zeroThenOne, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(v) || !filable(code, v, block))
        return;
    // Within the largest amount, the dollars take twelve digits at most.
    const qint64 dollars = wholeDollars(v);
    if (dollars == 0) {
        if (zeroThenOne && v > 0)
            block.add(code, QStringLiteral("1"), NetfileGenObjParamStru::Dollars, 1.0);
        return;
    }
    block.add(code, QString::number(dollars), NetfileGenObjParamStru::Dollars, double(dollars));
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
    if (IsZeroAmount(value) || !filable(code, value, block))
        return;
    block.add(code, QString::number(RoundToCents(value), 'f', 2), NetfileGenObjParamStru::DollarsAndCents,
              RoundToCents(value));
}

void NETFILE_NUMERIC_VALUE_Func(int code, double value, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(value) || !filable(code, value, block))
        return;
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    block.add(code,
              whole ? QString::number(static_cast<qint64>(std::llround(value)))
                    : QString::number(RoundToCents(value), 'f', 2),
              NetfileGenObjParamStru::Numeric, value);
}

void NETFILE_STRING_VALUE_Func(int code, int width, const CString& text, NetfileGenObjParamStru& block)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    block.add(code, width > 0 ? t.left(width) : t);
}

QByteArray renderFreeData(const NetfileGenObjParamStru& block)
{
    std::map<int, const NetfileGenObjParamStru::Entry*> byCode;
    for (const NetfileGenObjParamStru::Entry& e : block.entries)
        byCode[e.code] = &e;
    QByteArray out;
    bool first = true;
    for (const auto& [code, e] : byCode) {
        // Only the writers above add amounts, and never one beyond the largest.
        if (e->kind != NetfileGenObjParamStru::Text && !IsAmountInRange(e->value))
            continue;
        if (!first)
            out += '-';
        first = false;
        QByteArray text = QByteArray::number(code);
        switch (e->kind) {
        case NetfileGenObjParamStru::Dollars:
        case NetfileGenObjParamStru::DollarsAndCents: {
            const bool cents = e->kind == NetfileGenObjParamStru::DollarsAndCents;
            const double a = std::fabs(e->value);
            const qint64 n = cents ? std::llround(RoundToCents(a) * 100.0) : qint64(std::trunc(a));
            if (e->value < 0)
                text += '&';
            text += QByteArray::number(n);
            break;
        }
        case NetfileGenObjParamStru::Numeric:
            text += QByteArray::number(qint64(std::trunc(e->value)));
            break;
        case NetfileGenObjParamStru::Text:
            text += e->text.toUtf8();
            break;
        default:
            text.clear();
        }
        out += text;
    }
    return out;
}

// The filing document's elements go through the one XML writer (XmlText.h).
void writeXMLOpenTagString(NetfileGenObjParamStru& block, const char* element)
{
    writeXMLOpenTagString(block.xml, QLatin1String(element));
}

void writeXMLString(NetfileGenObjParamStru& block, const char* element, const CString& text)
{
    writeXMLString(block.xml, QLatin1String(element), text);
}

void writeXMLCloseTagString(NetfileGenObjParamStru& block, const char* element)
{
    writeXMLCloseTagString(block.xml, QLatin1String(element));
}
