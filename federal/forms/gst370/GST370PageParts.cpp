#include "GST370PageParts.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

using namespace GST370Charts;

namespace GST370PageParts {

namespace {
// Wide enough for 9,999,999.99; the captions take the rest of the width.
constexpr int kAmountWidth = 90;
constexpr int kBoxHeight = 25;
constexpr const char* kGroupTitles[kColumns] = {"(1) Total expenses", "(2) Non-eligible portion of expenses",
                                                "(3) Eligible expenses  (col. 1 minus col. 2)"};
constexpr const char* kRateTitles[kRates] = {"A 5% GST", "B 13% HST", "C 15% HST"};
// The grid column of a chart's first amount; column 0 is the margin, 1 the captions.
constexpr int kFirstAmountColumn = 2;
} // namespace

QString tr(const BaseTaxPage& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

QLabel* heading(BaseTaxPage& page, QGridLayout& grid, int row, const char* text, int columns)
{
    auto* l = new QLabel(tr(page, text), &page);
    QFont f = l->font();
    f.setPointSize(12);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    grid.addWidget(l, row, 1, 1, columns);
    return l;
}

QLabel* caption(BaseTaxPage& page, const char* text, bool bold)
{
    auto* l = new QLabel(tr(page, text), &page);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* lineNumber(BaseTaxPage& page, const char* number)
{
    auto* l = new QLabel(QLatin1String(number), &page);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel* filingCode(BaseTaxPage& page, const char* code)
{
    auto* l = new QLabel(QLatin1String(code), &page);
    l->setStyleSheet(QStringLiteral("background: black; color: white"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return l;
}

QLabel* columnHeading(BaseTaxPage& page, const char* text)
{
    auto* l = new QLabel(tr(page, text), &page);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

DoubleLineEdit* amount(BaseTaxPage& page, const QByteArray& field)
{
    auto* box = new DoubleLineEdit(&page);
    box->setObjectName(QString::fromLatin1(field));
    box->setFixedWidth(kAmountWidth);
    box->setMinimumHeight(kBoxHeight);
    return box;
}

int addChart(BaseTaxPage& page, QGridLayout& grid, int row, const ExpenseRow* rows, int count)
{
    for (int column = 0; column < kColumns; ++column)
        grid.addWidget(columnHeading(page, kGroupTitles[column]), row, kFirstAmountColumn + column * kRates, 1, kRates);
    ++row;
    for (int column = 0; column < kColumns; ++column)
        for (int rate = 0; rate < kRates; ++rate)
            grid.addWidget(columnHeading(page, kRateTitles[rate]), row, kFirstAmountColumn + column * kRates + rate);
    ++row;
    for (int r = 0; r < count; ++r) {
        if (rows[r].heading) {
            QLabel* sub = caption(page, rows[r].heading, true);
            grid.addWidget(sub, row++, 1, 1, 1 + kColumns * kRates);
        }
        grid.addWidget(caption(page, rows[r].caption), row, 1);
        for (int column = 0; column < kColumns; ++column)
            for (int rate = 0; rate < kRates; ++rate)
                grid.addWidget(amount(page, chartName(rows[r].key, Column(column), Rate(rate))), row,
                               kFirstAmountColumn + column * kRates + rate);
        ++row;
    }
    grid.setColumnMinimumWidth(1, 120);
    grid.setColumnStretch(1, 1);
    return row;
}

void markEligible(BaseTaxPage& page, const ExpenseRow* rows, int count)
{
    for (int r = 0; r < count; ++r)
        for (int rate = 0; rate < kRates; ++rate)
            PageTables::setCalculated(page, QString::fromLatin1(chartName(rows[r].key, Eligible, Rate(rate))),
                                      tr(page, "Calculated: column 1 minus column 2, not below zero."));
}

} // namespace GST370PageParts
