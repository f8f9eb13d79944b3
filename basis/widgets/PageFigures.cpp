#include "PageFigures.h"
#include "Money.h"
#include "DateUtil.h"
#include "DoubleLineEdit.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMutex>
#include <map>

namespace {
QString dollars(double value, int decimals)
{
    return programLocale().toString(value, 'f', decimals);
}

// A rate with a fixed number of decimals, as some forms print it: 0.5 with one
// as "50.0", 0.094 with two as "9.40", 0.84375 with four as "84.3750".
QString percentFixed(double rate, int decimals) { return QString::number(rate * 100.0, 'f', decimals); }

// A rate as the forms print it: 0.0506 as "5.06", 0.15 as "15".
QString percent(double rate)
{
    return DoubleLineEdit::withoutTrailingZeros(percentFixed(rate, 4));
}

// The years a text names by their distance from the tax year: a carry-back to
// the three years before it, a benefit paid in the two years after it.
struct YearToken
{
    const char* token;
    int fromTaxYear;
};
constexpr YearToken kYearTokens[] = {
    {"{taxYear}", 0},
    {"{priorYear}", -1},
    {"{secondPriorYear}", -2},
    {"{thirdPriorYear}", -3},
    {"{nextYear}", 1},
    {"{yearAfterNext}", 2},
};

} // namespace

QString withFigures(QString text, std::initializer_list<PageFigure> figures)
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    for (const YearToken& year : kYearTokens)
        text.replace(QLatin1String(year.token), QString::number(kTaxYear + year.fromTaxYear));
    for (const PageFigure& f : figures) {
        const QString name = QLatin1String(f.first);
        text.replace(QLatin1Char('{') + name + QLatin1String(".00}"), dollars(f.second, 2));
        text.replace(QLatin1Char('{') + name + QLatin1String(".0%}"), percentFixed(f.second, 1) + QLatin1Char('%'));
        text.replace(QLatin1Char('{') + name + QLatin1String(".00%}"), percentFixed(f.second, 2) + QLatin1Char('%'));
        text.replace(QLatin1Char('{') + name + QLatin1String("%}"), percent(f.second) + QLatin1Char('%'));
        text.replace(QLatin1Char('{') + name + QLatin1String(".0000%}"), percentFixed(f.second, 4) + QLatin1Char('%'));
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), dollars(f.second, 0));
    }
    return text;
}

void fillPageFigures(QWidget* page, std::initializer_list<PageFigure> figures)
{
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(QLatin1Char('{')))
            label->setText(withFigures(label->text(), figures));
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text().contains(QLatin1Char('{')))
            button->setText(withFigures(button->text(), figures));
        if (w->toolTip().contains(QLatin1Char('{')))
            w->setToolTip(withFigures(w->toolTip(), figures));
    }
}

namespace {
// By form type; a type's forms come from one place (the federal library or the
// one plug-in that makes them), so a type has one filler.
std::map<int, PageFiguresFill>& fillers()
{
    static std::map<int, PageFiguresFill> byType;
    return byType;
}
QMutex& fillersMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

void setPageFigures(int formType, PageFiguresFill fill)
{
    QMutexLocker lock(&fillersMutex());
    fillers()[formType] = fill;
}

void fillPageFiguresOf(int formType, QWidget* page)
{
    PageFiguresFill fill = nullptr;
    {
        QMutexLocker lock(&fillersMutex());
        const auto it = fillers().find(formType);
        if (it != fillers().end())
            fill = it->second;
    }
    if (fill)
        fill(page);
}
