#include "LineGrid.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "UnderlineLabel.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace LineGrid {

namespace {

// Grid columns: margin, caption, beside entry, its text, code or sign, inner
// amount, its number, sign before the outer column, outer amount, its number.
enum Col { Margin, Caption, Extra, ExtraText, InnerSign, InnerBox, InnerNumber, OuterSign, OuterBox, OuterNumber, Last };

constexpr int kAmountWidth = 116;
constexpr int kAmountMaxWidth = 136;
constexpr int kBoxHeight = 25;

const char* const kCopyHint = QT_TRANSLATE_NOOP("LineGrid", "The amount worked out beside it, carried to this column.");

QString tr(const BaseTaxPage& page, const char* text)
{
    return text ? QCoreApplication::translate(page.metaObject()->className(), text) : QString();
}

QLabel* boldLabel(BaseTaxPage& page, const char* text, int points)
{
    auto* l = new QLabel(tr(page, text), &page);
    QFont f = l->font();
    f.setBold(true);
    if (points)
        f.setPointSize(points);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QLabel* codeBox(BaseTaxPage& page, const char* code)
{
    auto* l = new QLabel(QLatin1String(code), &page);
    l->setStyleSheet(QStringLiteral("background: black; color: white"));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(40);
    return l;
}

QLabel* small(BaseTaxPage& page, const char* text)
{
    auto* l = new QLabel(QLatin1String(text), &page);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

DoubleLineEdit* amount(BaseTaxPage& page, const char* name)
{
    auto* box = new DoubleLineEdit(&page);
    box->setObjectName(QLatin1String(name));
    box->setMinimumSize(kAmountWidth, kBoxHeight);
    box->setMaximumSize(kAmountMaxWidth, kBoxHeight);
    return box;
}

QWidget* yesNo(BaseTaxPage& page, const char* field)
{
    auto* holder = new QWidget(&page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const char* answers[] = {QT_TRANSLATE_NOOP("LineGrid", "Yes"), QT_TRANSLATE_NOOP("LineGrid", "No")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QCoreApplication::translate("LineGrid", answers[i]), holder);
        b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(b);
    }
    row->addStretch(1);
    return holder;
}

// The widget of a box of this kind, named after its field.
QWidget* box(BaseTaxPage& page, Box kind, const char* field, int maxLength, const char* text,
            bool digitsOnly = false)
{
    switch (kind) {
    case Box::None:
        return nullptr;
    case Box::Amount:
    case Box::Calculated:
        return amount(page, field);
    case Box::Ratio: {
        auto* ratio = amount(page, field);
        ratio->setDecimals(4);
        return ratio;
    }
    case Box::Percent:
    case Box::ShownPercent: {
        auto* percent = amount(page, field);
        percent->setPercent();
        return percent;
    }
    case Box::Count: {
        auto* count = amount(page, field);
        count->setCount(true);
        return count;
    }
    case Box::Text: {
        auto* t = new StringLineEdit(&page);
        t->setObjectName(QLatin1String(field));
        t->setMinimumSize(160, kBoxHeight);
        if (maxLength > 0)
            t->setMaxLength(maxLength);
        if (digitsOnly && maxLength > 0)
            t->setInputMask(QString(maxLength, QLatin1Char('0')));
        return t;
    }
    case Box::Date: {
        auto* d = new StyledDateEdit(&page);
        d->setObjectName(QLatin1String(field));
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        d->setFocusPolicy(Qt::StrongFocus);
        d->setMinimumWidth(120);
        return d;
    }
    case Box::YesNo:
        return yesNo(page, field);
    case Box::Check: {
        auto* c = new StyledCheckBox(&page);
        c->setObjectName(QLatin1String(field));
        c->setText(tr(page, text));
        c->setFocusPolicy(Qt::StrongFocus);
        return c;
    }
    }
    return nullptr;
}

void addLine(BaseTaxPage& page, QGridLayout& grid, int r, const Row& row)
{
    const int signCol = row.inner ? InnerSign : OuterSign;
    const int boxCol = row.inner ? InnerBox : OuterBox;
    const int numberCol = row.inner ? InnerNumber : OuterNumber;
    // The caption takes the columns up to what stands right of it.
    int captionEnd = row.extraField ? Extra : signCol;
    if (!row.field && !row.code && !row.sign && !row.extraField)
        captionEnd = Last;
    auto* caption = new UnderlineLabel(tr(page, row.caption), &page);
    caption->setWordWrap(true);
    grid.addWidget(caption, r, Caption, 1, captionEnd - Caption);
    if (row.extraField) {
        const bool check = row.extraBox == Box::Check;
        QWidget* extra = box(page, row.extraBox, row.extraField, row.extraMaxLength, row.extraText);
        grid.addWidget(extra, r, Extra, 1, row.extraText && !check ? 1 : signCol - Extra);
        if (row.extraText && !check)
            grid.addWidget(new QLabel(tr(page, row.extraText), &page), r, ExtraText, 1, signCol - ExtraText);
    }
    if (row.code)
        grid.addWidget(codeBox(page, row.code), r, signCol);
    else if (row.sign)
        grid.addWidget(small(page, row.sign), r, signCol);
    if (row.field) {
        QWidget* w = box(page, row.box, row.field, row.maxLength, nullptr, row.digitsOnly);
        // Texts, dates and answers may take the columns to the right; a date
        // or an answer keeps its own width.
        const bool wide = row.box == Box::Text || row.box == Box::Date || row.box == Box::YesNo;
        const Qt::Alignment align = row.box == Box::Date || row.box == Box::YesNo ? Qt::AlignLeft : Qt::Alignment();
        grid.addWidget(w, r, boxCol, 1, wide ? Last - boxCol : 1, align);
    }
    if (row.number)
        grid.addWidget(small(page, row.number), r, numberCol);
    if (row.copy) {
        if (row.copySign)
            grid.addWidget(small(page, row.copySign), r, OuterSign);
        DoubleLineEdit* copy = amount(page, row.copy);
        copy->setEnabled(false);
        copy->setFocusPolicy(Qt::NoFocus);
        grid.addWidget(copy, r, OuterBox);
        if (row.copyNumber)
            grid.addWidget(small(page, row.copyNumber), r, OuterNumber);
    }
}

} // namespace

void addRows(BaseTaxPage& page, QBoxLayout& layout, const std::vector<Row>& rows)
{
    auto* grid = new QGridLayout;
    grid->addItem(new QSpacerItem(20, 8, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, Margin);
    int r = 0;
    for (const Row& row : rows) {
        switch (row.kind) {
        case Row::Heading:
            grid->addWidget(boldLabel(page, row.caption, 12), r++, Caption, 1, Last - Caption);
            break;
        case Row::SubHeading:
            grid->addWidget(boldLabel(page, row.caption, 0), r++, Caption, 1, Last - Caption);
            break;
        case Row::Note: {
            auto* l = new QLabel(tr(page, row.caption), &page);
            l->setWordWrap(true);
            grid->addWidget(l, r++, Caption, 1, Last - Caption);
            break;
        }
        case Row::Line:
            addLine(page, *grid, r++, row);
            break;
        }
    }
    grid->setColumnStretch(Caption, 1);
    layout.addLayout(grid);
}

void markCalculated(BaseTaxPage& page, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        if (row.kind != Row::Line)
            continue;
        if (row.field && (row.box == Box::Calculated || row.box == Box::Ratio || row.box == Box::ShownPercent))
            PageTables::setCalculated(page, QLatin1String(row.field), tr(page, row.hint));
        else if (row.field && row.hint)
            if (auto* w = page.findChild<QWidget*>(QLatin1String(row.field)))
                w->setToolTip(tr(page, row.hint));
        if (row.copy)
            if (auto* w = page.findChild<QWidget*>(QLatin1String(row.copy)))
                w->setToolTip(row.copyHint ? tr(page, row.copyHint) : QCoreApplication::translate("LineGrid", kCopyHint));
    }
}

} // namespace LineGrid
