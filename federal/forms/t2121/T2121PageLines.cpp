#include "T2121PageLines.h"
#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace T2121PageLines {

namespace {
// Wide enough for 9,999,999.99; the captions take the rest of the width.
constexpr int kAmountWidth = 116;
constexpr int kTextWidth = 260;
constexpr int kBoxHeight = 25;
// Grid columns: margin, caption, code, entry.
constexpr int kCaptionColumn = 1;
constexpr int kCodeColumn = 2;
constexpr int kEntryColumn = 3;

QString tr(const BaseTaxPage& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

QLabel* label(BaseTaxPage& page, const char* text)
{
    auto* l = new QLabel(tr(page, text), &page);
    l->setWordWrap(true);
    return l;
}

QLabel* code(BaseTaxPage& page, const char* text)
{
    auto* l = new QLabel(QLatin1String(text), &page);
    l->setStyleSheet(QStringLiteral("background: black; color: white"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    l->setMinimumWidth(40);
    return l;
}

QWidget* amountEntry(BaseTaxPage& page, int decimals)
{
    auto* box = new DoubleLineEdit(&page);
    box->setFixedWidth(kAmountWidth);
    box->setMinimumHeight(kBoxHeight);
    if (decimals >= 0)
        box->setDecimals(decimals);
    return box;
}

// The entry of a kind, named; null for the kinds that have none.
QWidget* entry(BaseTaxPage& page, Kind kind, const QString& name, const char* caption, int maxLength)
{
    QWidget* w = nullptr;
    switch (kind) {
    case Kind::Amount:
    case Kind::Calculated:
        w = amountEntry(page, -1);
        break;
    case Kind::Percent:
        w = amountEntry(page, 4);
        break;
    case Kind::Count:
        w = amountEntry(page, 0);
        break;
    case Kind::Text: {
        auto* text = new StringLineEdit(&page);
        text->setMinimumWidth(kTextWidth);
        if (maxLength > 0)
            text->setMaxLength(maxLength);
        w = text;
        break;
    }
    case Kind::Check: {
        auto* box = new StyledCheckBox(caption ? tr(page, caption) : QString(), &page);
        box->setFocusPolicy(Qt::StrongFocus);
        w = box;
        break;
    }
    case Kind::Date: {
        auto* date = new StyledDateEdit(&page);
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setCalendarPopup(true);
        date->setFocusPolicy(Qt::StrongFocus);
        w = date;
        break;
    }
    case Kind::Province: {
        auto* provinces = new CT1ComboBox(&page);
        provinces->LoadProvs();
        provinces->setFocusPolicy(Qt::StrongFocus);
        w = provinces;
        break;
    }
    case Kind::Method: {
        // The buttons bear the field's name and their value; the page base groups them.
        auto* holder = new QWidget(&page);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        const char* const choices[] = {QT_TRANSLATE_NOOP("T2121PageLines", "Accrual"),
                                       QT_TRANSLATE_NOOP("T2121PageLines", "Cash")};
        for (int value = 0; value < 2; ++value) {
            auto* b = new QRadioButton(QCoreApplication::translate("T2121PageLines", choices[value]), &page);
            b->setObjectName(name + QLatin1Char('_') + QString::number(value));
            b->setFocusPolicy(Qt::StrongFocus);
            row->addWidget(b);
        }
        row->addStretch(1);
        return holder;
    }
    case Kind::Heading:
    case Kind::Note:
        return nullptr;
    }
    w->setObjectName(name);
    return w;
}

} // namespace

void addLines(BaseTaxPage& page, QBoxLayout& layout, const std::vector<Line>& lines)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(20, 28, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
    int row = 1;
    for (const Line& l : lines) {
        if (l.kind == Kind::Heading || l.kind == Kind::Note) {
            QLabel* text = label(page, l.caption);
            if (l.kind == Kind::Heading) {
                QFont bold = text->font();
                bold.setPointSize(12);
                bold.setBold(true);
                text->setFont(bold);
            }
            grid->addWidget(text, row++, kCaptionColumn, 1, 3);
            continue;
        }
        QWidget* w = entry(page, l.kind, QLatin1String(l.field), l.caption, l.maxLength);
        if (l.hint && l.kind != Kind::Calculated)
            w->setToolTip(tr(page, l.hint));
        if (l.kind == Kind::Check) {
            grid->addWidget(w, row, kCaptionColumn, 1, 3);
        } else {
            QLabel* caption = label(page, l.caption);
            caption->setBuddy(w);
            grid->addWidget(caption, row, kCaptionColumn);
            if (l.code)
                grid->addWidget(code(page, l.code), row, kCodeColumn);
            grid->addWidget(w, row, kEntryColumn, Qt::AlignLeft);
        }
        ++row;
    }
    grid->setColumnStretch(kCaptionColumn, 1);
    // Every section's boxes line up, whether or not it holds a text.
    grid->setColumnMinimumWidth(kEntryColumn, kTextWidth);
    layout.addLayout(grid);
}

void addTable(BaseTaxPage& page, QBoxLayout& layout, const Table& table)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(20, 28, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
    QLabel* heading = label(page, table.heading);
    QFont bold = heading->font();
    bold.setPointSize(12);
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 1, 1, 1, -1);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        QLabel* title = label(page, table.columns[c].title);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, 2, int(c) + 2);
    }
    for (int n = 1; n <= table.rows; ++n) {
        grid->addWidget(new QLabel(QString::number(n), &page), n + 2, 1);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const Column& col = table.columns[c];
            QWidget* w = entry(page, col.kind, QLatin1String(col.stem) + QString::number(n), nullptr, col.maxLength);
            if (auto* text = qobject_cast<StringLineEdit*>(w))
                text->setMinimumWidth(120);
            if (col.hint && col.kind != Kind::Calculated)
                w->setToolTip(tr(page, col.hint));
            grid->addWidget(w, n + 2, int(c) + 2);
        }
    }
    grid->setColumnStretch(int(table.columns.size()) + 2, 1);
    layout.addLayout(grid);
}

void markCalculated(BaseTaxPage& page, const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        if (l.kind == Kind::Calculated)
            PageTables::setCalculated(page, QLatin1String(l.field), l.hint ? tr(page, l.hint) : QString());
}

void markCalculated(BaseTaxPage& page, const Table& table)
{
    for (const Column& c : table.columns)
        if (c.kind == Kind::Calculated)
            for (int n = 1; n <= table.rows; ++n)
                PageTables::setCalculated(page, QLatin1String(c.stem) + QString::number(n),
                                          c.hint ? tr(page, c.hint) : QString());
}

} // namespace T2121PageLines
