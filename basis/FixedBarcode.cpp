#include "FixedBarcode.h"
#include <cmath>

FixedBarcodeItem::FixedBarcodeItem(int width, const char* initial) : m_width(width)
{
    if (initial)
        SetValueRightPadding(QString::fromLatin1(initial), ' ');
    else
        SetAllCharsTo(' ');
}

void FixedBarcodeItem::SetValueLeftPadding(const QString& text, char fill)
{
    const QByteArray t = text.toLatin1().left(m_width);
    m_text = QByteArray(m_width - t.size(), fill) + t;
}

void FixedBarcodeItem::SetValueRightPadding(const QString& text, char fill)
{
    const QByteArray t = text.toLatin1().left(m_width);
    m_text = t + QByteArray(m_width - t.size(), fill);
}

List_FixedBarcodeItem::List_FixedBarcodeItem(const std::vector<Layout>& layout)
{
    m_items.reserve(layout.size());
    for (const Layout& l : layout)
        m_items.emplace_back(l.width, l.initial);
}

QByteArray List_FixedBarcodeItem::OutputToMemoryBlock() const
{
    QByteArray out;
    for (const FixedBarcodeItem& i : m_items)
        out += i.text();
    return out;
}

namespace {
const std::vector<List_FixedBarcodeItem::Layout> kStatementLayout = {
    {2, "03"},   {2, nullptr},  {2, nullptr},  {2, "  "},     {1, nullptr},  {6, nullptr},  {9, nullptr},
    {30, nullptr}, {30, nullptr}, {6, nullptr}, {8, nullptr},  {8, nullptr},  {9, "000000000"}, {4, "0000"},
    {8, "        "}, {1, nullptr}, {15, nullptr}, {4, nullptr}, {96, nullptr}, {96, nullptr}, {3, nullptr},
    {30, nullptr}, {30, nullptr}, {8, nullptr}, {6, nullptr}, {30, nullptr}, {30, nullptr}, {8, nullptr},
    {6, nullptr},  {30, nullptr}, {30, nullptr}, {8, nullptr}, {6, nullptr}};

constexpr int kCoOwnerPercentItems[] = {25, 29, 33};
// Percentages are cut to whole units of their scale; this keeps 12.345 per cent
// (1234.4999... hundredths in binary) at 1234 and 0.29 at 29.
constexpr double kScaleMargin = 1e-6;
} // namespace

SFDBarcodeFixedData::SFDBarcodeFixedData() : List_FixedBarcodeItem(kStatementLayout)
{
    for (int n = 18; n <= 21; ++n)
        item(n).SetAllCharsTo(' ');
}

void SFDBarcodeFixedData::setNonBusinessDefaults(const CString& taxpayerSin)
{
    item(4).SetAllCharsTo(' ');
    item(5).SetValue(QStringLiteral("0"));
    item(6).SetAllCharsTo('0');
    zeroFilled(item(7), taxpayerSin);
    for (int n : {8, 9, 10})
        item(n).SetAllCharsTo(' ');
    item(11).SetValue(QStringLiteral("00000000"));
    item(12).SetValue(QStringLiteral("00000000"));
    item(13).SetAllCharsTo('0');
    item(14).SetValue(QStringLiteral("0000"));
    item(15).SetAllCharsTo(' ');
    item(16).SetValue(QStringLiteral("0"));
    item(17).SetAllCharsTo(' ');
    clearCoOwners();
}

void SFDBarcodeFixedData::clearCoOwners()
{
    for (int n : {22, 23, 26, 27, 30, 31})
        item(n).SetAllCharsTo(' ');
    for (int n : {24, 25, 28, 29, 32, 33})
        item(n).SetAllCharsTo('0');
}

void SFDBarcodeFixedData::setOwnership(double percent)
{
    if (percent > 99.99)
        item(14).SetValue(QStringLiteral("0000"));
    else
        item(14).SetValue(QString::asprintf("%04d", int(std::trunc(percent * 100.0 + kScaleMargin))));
}

void SFDBarcodeFixedData::setCoOwnerPercent(int coOwner, double percent)
{
    FixedBarcodeItem& i = item(kCoOwnerPercentItems[coOwner - 1]);
    if (percent > 99.0)
        i.SetAllCharsTo('0');
    else
        i.SetValue(QString::asprintf("%06d", int(std::trunc(percent * 10000.0 + kScaleMargin))));
}

void SFDBarcodeFixedData::setCoOwner(int coOwner, const QString& firstName, const QString& lastName, double percent)
{
    const int first = 22 + 4 * (coOwner - 1);
    blankFilled(item(first), firstName);
    blankFilled(item(first + 1), lastName);
    item(first + 2).SetAllCharsTo('0');
    setCoOwnerPercent(coOwner, percent);
}

void SFDBarcodeFixedData::setOneTwo(int number, int answer)
{
    item(number).SetValue(answer == 0 ? QStringLiteral("2") : QStringLiteral("1"));
}

void SFDBarcodeFixedData::setDate(int number, const QDate& date)
{
    item(number).SetValue(date.isValid() ? QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day())
                                         : QStringLiteral("00000000"));
}
