#include "TripLogGrid.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "TaxData_TL2_New.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <iterator>

namespace TripLogGrid {

namespace {

enum class Cell { Count, Hours, Text, Cost };

struct Column
{
    const char* stem;
    const char* header;
    Cell cell;
};

// In the order of the paper log.
const Column kColumns[] = {
    {"day_", QT_TRANSLATE_NOOP("TripLogGrid", "Number of days"), Cell::Count},
    {"trip_", QT_TRANSLATE_NOOP("TripLogGrid", "Number of trips"), Cell::Count},
    {"avghrs_", QT_TRANSLATE_NOOP("TripLogGrid", "Average no. of hrs per trip"), Cell::Hours},
    {"hometerminal_", QT_TRANSLATE_NOOP("TripLogGrid", "Home terminal"), Cell::Text},
    {"awayhometerminal_", QT_TRANSLATE_NOOP("TripLogGrid", "Away from home terminal"), Cell::Text},
    {"servclass_", QT_TRANSLATE_NOOP("TripLogGrid", "Service classification"), Cell::Text},
    {"mealNo_", QT_TRANSLATE_NOOP("TripLogGrid", "Meals bought: No."), Cell::Count},
    {"meal_", QT_TRANSLATE_NOOP("TripLogGrid", "Meals: cost (in CAD)"), Cell::Cost},
    {"lodgeNo_", QT_TRANSLATE_NOOP("TripLogGrid", "Lodging and showers: No."), Cell::Count},
    {"lodge_", QT_TRANSLATE_NOOP("TripLogGrid", "Lodging and showers: cost (in CAD)"), Cell::Cost},
};
constexpr int kFirstColumn = 1;  // column 0 holds the row numbers
constexpr int kMealColumn = kFirstColumn + 7;
constexpr int kLodgeColumn = kFirstColumn + 9;
constexpr int kBoxHeight = 25;

QString tr(const BaseTaxPage& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

QString trGrid(const char* text) { return QCoreApplication::translate("TripLogGrid", text); }

QWidget* cell(BaseTaxPage& page, const Column& c, const QString& name)
{
    if (c.cell == Cell::Text) {
        auto* text = new StringLineEdit(&page);
        text->setMinimumSize(90, kBoxHeight);
        text->setObjectName(name);
        return text;
    }
    auto* amount = new DoubleLineEdit(&page);
    amount->setObjectName(name);
    if (c.cell == Cell::Cost) {
        amount->setMinimumSize(100, kBoxHeight);
        amount->setMaximumSize(136, kBoxHeight);
    } else {
        // Counts are whole; hours keep two decimals.
        amount->setMinimumSize(c.cell == Cell::Hours ? 64 : 48, kBoxHeight);
        amount->setMaximumSize(80, kBoxHeight);
        if (c.cell == Cell::Count)
            amount->setDecimals(0);
    }
    return amount;
}

QLabel* label(BaseTaxPage& page, const QString& text, Qt::Alignment align)
{
    auto* l = new QLabel(text, &page);
    l->setAlignment(align);
    return l;
}

} // namespace

void addLog(BaseTaxPage& page, QBoxLayout& layout, const Log& log)
{
    auto* title = new QLabel(tr(page, log.title), &page);
    QFont bold = title->font();
    bold.setPointSize(12);
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    layout.addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    int r = 0;
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        auto* header = label(page, trGrid(kColumns[c].header), Qt::AlignCenter);
        header->setWordWrap(true);
        header->setFrameShape(QFrame::Box);
        header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->addWidget(header, r, kFirstColumn + c);
    }
    ++r;
    for (int n = 1; n <= TaxData_TL2_New::kTripRows; ++n, ++r) {
        grid->addWidget(label(page, QString::number(n), Qt::AlignRight | Qt::AlignVCenter), r, 0);
        for (int c = 0; c < int(std::size(kColumns)); ++c) {
            const QString name = QLatin1String(log.prefix) + QLatin1String(kColumns[c].stem) + QString::number(n);
            grid->addWidget(cell(page, kColumns[c], name), r, kFirstColumn + c);
        }
    }
    grid->addWidget(label(page, trGrid(QT_TRANSLATE_NOOP("TripLogGrid", "Totals")), Qt::AlignRight | Qt::AlignVCenter),
                    r, kFirstColumn, 1, kMealColumn - kFirstColumn - 1);
    const struct
    {
        const char* mark;
        const char* field;
        int column;
        const char* printed;  // each total under its own name, not "Totals (iii) (iv)"
    } totals[] = {{log.mealMark, log.mealTotal, kMealColumn, QT_TRANSLATE_NOOP("TripLogGrid", "Total meal costs")},
                  {log.lodgeMark, log.lodgeTotal, kLodgeColumn, QT_TRANSLATE_NOOP("TripLogGrid", "Total lodging costs")}};
    for (const auto& t : totals) {
        grid->addWidget(label(page, QLatin1String(t.mark), Qt::AlignRight | Qt::AlignVCenter), r, t.column - 1);
        auto* total = new DoubleLineEdit(&page);
        total->setObjectName(QLatin1String(t.field));
        total->setAccessibleName(trGrid(t.printed) + QLatin1Char(' ') + QLatin1String(t.mark));
        total->setMinimumSize(100, kBoxHeight);
        total->setMaximumSize(136, kBoxHeight);
        grid->addWidget(total, r, t.column);
    }
    // Text columns take the spare width.
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        if (kColumns[c].cell == Cell::Text)
            grid->setColumnStretch(kFirstColumn + c, 1);
    layout.addLayout(grid);
}

void markTotals(BaseTaxPage& page, const Log& log)
{
    const QString meal = trGrid(QT_TRANSLATE_NOOP("TripLogGrid", "The meal costs of the 36 rows added."));
    const QString lodge = trGrid(QT_TRANSLATE_NOOP("TripLogGrid", "The lodging costs of the 36 rows added."));
    PageTables::setCalculated(page, QLatin1String(log.mealTotal), meal);
    PageTables::setCalculated(page, QLatin1String(log.lodgeTotal), lodge);
}

} // namespace TripLogGrid
