#include "CcaGrid.h"
#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace CcaGrid {

namespace {

constexpr int kAmountWidth = 116;
constexpr int kTextWidth = 200;
constexpr int kBoxHeight = 25;

QString tr(const BaseTaxPage& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

// A hint as the page shows it: the year and its vehicle limits filled in.
QString withLimits(const QString& hint)
{
    return withFigures(hint, {{"costLimit", FederalFigures::MotorVehicle::kCapitalCostLimit},
                              {"zeroEmissionLimit", FederalFigures::MotorVehicle::kZeroEmissionCostLimit}});
}

QString nameOf(const char* stem, int row) { return QLatin1String(stem) + QString::number(row); }

QLabel* label(BaseTaxPage& page, const QString& text, Qt::Alignment align = Qt::Alignment())
{
    auto* l = new QLabel(text, &page);
    if (align)
        l->setAlignment(align);
    return l;
}

QWidget* entry(BaseTaxPage& page, const Column& c, int row)
{
    QWidget* w = nullptr;
    if (c.entry == Entry::Date) {
        auto* date = new StyledDateEdit(&page);
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setFocusPolicy(Qt::StrongFocus);
        w = date;
    } else if (c.entry == Entry::Province) {
        auto* provinces = new CT1ComboBox(&page);
        provinces->LoadProvs();
        provinces->setFocusPolicy(Qt::StrongFocus);
        w = provinces;
    } else if (c.entry == Entry::Text) {
        auto* text = new StringLineEdit(&page);
        text->setMinimumWidth(kTextWidth);
        if (c.maxLength > 0)
            text->setMaxLength(c.maxLength);
        w = text;
    } else {
        auto* amount = new DoubleLineEdit(&page);
        amount->setMinimumSize(kAmountWidth, kBoxHeight);
        if (c.entry == Entry::ClassNumber) {
            // A class is a number, not an amount: "10", or "10.1" for a class with a decimal.
            amount->setDecimals(1);
            amount->setCount(true);
        }
        else if (c.entry == Entry::Percent || c.percent)
            amount->setPercent();
        else if (c.entry == Entry::Days)
            amount->setDecimals(0);
        w = amount;
    }
    w->setObjectName(nameOf(c.stem, row));
    // A calculated entry gets its source when the page marks it.
    if (c.hint && c.entry != Entry::Calculated)
        w->setToolTip(withLimits(tr(page, c.hint)));
    return w;
}

QWidget* overrideBox(BaseTaxPage& page, const Column& c, int row)
{
    auto* box = new StyledCheckBox(&page);
    box->setObjectName(nameOf(c.overrideStem, row));
    box->setText(c.overrideTitle ? QString() : QStringLiteral("o"));
    box->setFocusPolicy(Qt::StrongFocus);
    if (c.overrideHint)
        box->setToolTip(tr(page, c.overrideHint));
    // What the box means, as the print and screen readers name it: "o" says nothing there.
    box->setAccessibleName(c.overrideTitle ? tr(page, c.overrideTitle)
                                           : tr(page, c.title) + QStringLiteral(" - overwrite"));
    return box;
}

bool isUnder(const Column& c, const char* column)
{
    return QLatin1String(c.number ? c.number : c.title) == QLatin1String(column);
}

// One band: numbers, titles, rows, the totals that stand under its columns, the ruler.
void addBand(BaseTaxPage& page, QBoxLayout& layout, const Area& area, const std::vector<Column>& band, bool first)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(1, 28, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    int gridRow = 1;
    const int firstColumn = area.rowNumbers ? 2 : 1;
    int lastColumn = firstColumn;
    if (first && area.heading) {
        auto* heading = label(page, tr(page, area.heading));
        QFont bold = heading->font();
        bold.setPointSize(12);
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, gridRow++, 1, 1, -1);
    }
    if (first && area.note) {
        auto* note = label(page, tr(page, area.note));
        note->setWordWrap(true);
        grid->addWidget(note, gridRow++, 1, 1, -1);
    }
    // Where each column's entry stands (a column with a box takes two grid columns).
    std::vector<int> at;
    for (const Column& c : band) {
        at.push_back(lastColumn + (c.overrideStem ? 1 : 0));
        lastColumn += c.overrideStem ? 2 : 1;
    }
    bool numbered = false;
    for (const Column& c : band)
        numbered = numbered || c.number;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const Column& c = band[i];
        const int from = c.overrideStem ? at[i] - 1 : at[i];
        const int span = c.overrideStem ? 2 : 1;
        if (numbered && c.number) {
            auto* number = label(page, QLatin1String(c.number), Qt::AlignCenter);
            number->setFrameShape(QFrame::Box);
            grid->addWidget(number, gridRow, from, 1, span);
        }
        // The title stands over the entry itself (not its box), so the entry prints
        // under it; a row's own switch has its title over the boxes.
        auto addTitle = [&](const char* text, int column) {
            auto* title = label(page, tr(page, text), Qt::AlignCenter);
            title->setWordWrap(true);
            title->setMargin(1);
            title->setMinimumSize(50, 30);
            grid->addWidget(title, gridRow + (numbered ? 1 : 0), column);
        };
        addTitle(c.title, at[i]);
        if (c.overrideTitle)
            addTitle(c.overrideTitle, at[i] - 1);
    }
    gridRow += numbered ? 2 : 1;
    for (int row = 1; row <= area.rows; ++row, ++gridRow) {
        if (area.rowNumbers)
            grid->addWidget(label(page, QString::number(row)), gridRow, 1);
        for (std::size_t i = 0; i < band.size(); ++i) {
            if (band[i].overrideStem)
                grid->addWidget(overrideBox(page, band[i], row), gridRow, at[i] - 1, 1, 1,
                                band[i].overrideTitle ? Qt::AlignCenter : Qt::Alignment());
            grid->addWidget(entry(page, band[i], row), gridRow, at[i]);
        }
    }
    for (const Total& t : area.totals) {
        for (std::size_t i = 0; i < band.size(); ++i) {
            if (!isUnder(band[i], t.underColumn))
                continue;
            auto* caption = label(page, tr(page, t.caption), Qt::AlignRight | Qt::AlignVCenter);
            // The caption wraps within the columns left of its total and widens none of them.
            caption->setWordWrap(true);
            caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            if (t.bold) {
                QFont bold = caption->font();
                bold.setBold(true);
                caption->setFont(bold);
            }
            grid->addWidget(caption, gridRow, 1, 1, at[i] - 1);
            Column as{nullptr, nullptr, t.field, t.calculated ? Entry::Calculated : t.shown, t.hint};
            QWidget* w = entry(page, as, 0);
            if (t.shown == Entry::Percent)
                static_cast<DoubleLineEdit*>(w)->setPercent();
            w->setObjectName(QLatin1String(t.field));
            grid->addWidget(w, gridRow++, at[i]);
        }
    }
    // The left margin; the spare width goes right of the last column.
    grid->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), gridRow, 0);
    grid->setColumnStretch(lastColumn, 1);
    layout.addLayout(grid);
}

template <class F> void forEachRowEntry(const Area& area, F f)
{
    for (const std::vector<Column>& band : area.bands)
        for (const Column& c : band)
            for (int row = 1; row <= area.rows; ++row)
                f(c, row);
}

} // namespace

void addArea(BaseTaxPage& page, QBoxLayout& layout, const Area& area)
{
    bool first = true;
    for (const std::vector<Column>& band : area.bands) {
        addBand(page, layout, area, band, first);
        first = false;
    }
}

void markCalculated(BaseTaxPage& page, const Area& area)
{
    forEachRowEntry(area, [&page](const Column& c, int row) {
        if (c.entry != Entry::Calculated)
            return;
        PageTables::setCalculated(page, nameOf(c.stem, row), c.hint ? withLimits(QString::fromUtf8(c.hint)) : QString());
    });
    for (const Total& t : area.totals)
        if (t.calculated)
            PageTables::setCalculated(page, {{t.field, t.hint}});
}

void applyOverrides(BaseTaxPage& page, const Area& area)
{
    forEachRowEntry(area, [&page](const Column& c, int row) {
        if (c.entry != Entry::Overridable)
            return;
        auto* box = page.findChild<QCheckBox*>(nameOf(c.overrideStem, row));
        auto* edit = page.findChild<StringLineEdit*>(nameOf(c.stem, row));
        if (box && edit)
            edit->setReadOnly(!box->isChecked());
    });
}

} // namespace CcaGrid
