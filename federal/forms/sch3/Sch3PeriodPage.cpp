#include "Sch3PeriodPage.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "PageWidgets.h"
#include "Sch3SectionLayout.h"
#include "StringLineEdit.h"
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

using namespace Sch3Layout;

namespace {

// Grid columns: 1 to 4 describe the property, 5 is the year of acquisition,
// 6 to 9 the proceeds, adjusted cost base, outlays and expenses, and gain.
constexpr int kYear = 5;
constexpr int kProceeds = 6;
constexpr int kGain = 9;
constexpr int kLastColumn = 9;
constexpr int kMinWidths[kLastColumn + 1] = {0, 116, 80, 30, 116, 50, 116, 116, 116, 116};
constexpr int kAmountWidth = 116;
constexpr int kAmountHeight = 25;

enum class Cell { Amount, Text, Province, Used };

// A description column of a row: the field's column name, its widget and place.
struct DescriptionCell
{
    const char* column;
    Cell cell;
    int gridColumn;
    int span;
};

std::vector<DescriptionCell> descriptionCells(Rows rows)
{
    switch (rows) {
    case Rows::QualifiedShares: return {{"numofshares", Cell::Amount, 1, 1}, {"name", Cell::Text, 2, 3}};
    case Rows::Shares: return {{"num", Cell::Amount, 1, 1}, {"name", Cell::Text, 2, 3}};
    case Rows::Property: return {{"addr", Cell::Text, 1, 3}, {"prov", Cell::Province, 4, 1}};
    case Rows::Bonds:
        return {{"facevalue", Cell::Amount, 1, 1}, {"date", Cell::Text, 2, 1}, {"issuer", Cell::Text, 3, 2}};
    // Beside the description, the proceeds and the adjusted cost base the gain
    // is worked from (each at least $1,000).
    case Rows::Description:
        return {{"desc", Cell::Text, 1, 2}, {"deemed_disposition", Cell::Used, 3, 1}, {"deemed_costbase", Cell::Used, 4, 1}};
    }
    return {};
}

QString rowKey(const SectionKeys& k, const char* column, int n)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(k.prefix), QLatin1String(column)).arg(n);
}

// A caption followed by the form's line number, white on black.
QString badge(const QString& caption, const char* line)
{
    return QStringLiteral("<html><head/><body><p>%1&nbsp;&nbsp;<span style=\" color:#ffffff; "
                          "background:#000000;\">&nbsp;%2&nbsp;</span></p></body></html>")
        .arg(caption.toHtmlEscaped(), QLatin1String(line));
}

const char* kRowGainSource = "Calculated: proceeds less the adjusted cost base and the outlays and expenses.";
const char* kPersonalUseGainSource = "Calculated: the proceeds less the adjusted cost base (each as used, at least "
                                     "$1,000) and the outlays and expenses.";

// Where a section's proceeds line comes from.
const char* proceedsSource(const SectionText& t, const SectionKeys& k)
{
    if (k.extraRows)
        return "Calculated: your share of the proceeds of the rows and the extra entries, plus the amount from "
               "form T1170.";
    if (t.extra == Extra::T1170)
        return "Calculated: your share of the proceeds of the rows, plus the amount from form T1170.";
    return "Calculated: your share of the proceeds of the rows.";
}

// Where a section's gain line comes from.
const char* gainSource(const SectionText& t, const SectionKeys& k)
{
    switch (t.extra) {
    case Extra::T2091:
        return "Calculated: your share of the gains of the rows (a loss counts as nil), plus the gain from forms "
               "T2091(IND) and T1255; never below 0.";
    case Extra::Unapplied:
        return "Calculated: your share of the gains (or losses) of the rows, less the unapplied losses; never "
               "below 0.";
    case Extra::T1170:
        return k.extraRows ? "Calculated: your share of the gains (or losses) of the rows and the extra entries, "
                             "plus the amount from form T1170."
                           : "Calculated: your share of the gains (or losses) of the rows, plus the amount from "
                             "form T1170.";
    case Extra::None: break;
    }
    return "Calculated: your share of the gains (or losses) of the rows.";
}
} // namespace

using PageWidgets::ruleLine;

Sch3PeriodPage::Sch3PeriodPage(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent) {}

Sch3PeriodPage::Sch3PeriodPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
}

QString Sch3PeriodPage::tr2(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

QLabel* Sch3PeriodPage::label(const QString& text, Qt::Alignment align, bool boxed)
{
    return PageWidgets::label(this, text, align, boxed);
}

QWidget* Sch3PeriodPage::amountBox(const QString& key, int decimals)
{
    auto* box = new DoubleLineEdit(this);
    box->setObjectName(key);
    box->setMinimumSize(kAmountWidth, kAmountHeight);
    box->setDecimals(decimals);
    return box;
}

// Tab leaves a calculated box out; a click still reaches it.
QWidget* Sch3PeriodPage::calculatedBox(const QString& key, const char* source)
{
    QWidget* box = amountBox(key);
    box->setFocusPolicy(Qt::ClickFocus);
    PageTables::setCalculated(*this, key, QString::fromUtf8(source));
    return box;
}

QWidget* Sch3PeriodPage::textBox(const QString& key)
{
    auto* box = new StringLineEdit(this);
    box->setObjectName(key);
    box->setMinimumHeight(kAmountHeight);
    return box;
}

void Sch3PeriodPage::build(const Layout& layout)
{
    const char* className = metaObject()->className();
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    setWindowTitle(tr2(className));
    resize(735, 630);
    setAutoFillBackground(false);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(grid);
    grid->setHorizontalSpacing(4);
    for (int c = 0; c <= kLastColumn; ++c)
        grid->setColumnMinimumWidth(c, kMinWidths[c]);
    // Spare width goes to the names and descriptions.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    int row = 0;
    grid->addWidget(ruleLine(this, "line"), row++, 1, 1, kLastColumn);
    if (layout.heading) {
        QLabel* heading = label(tr2(layout.heading));
        heading->setObjectName(QStringLiteral("lblPeriod"));
        QFont font = heading->font();
        font.setPointSize(12);
        font.setBold(true);
        heading->setFont(font);
        grid->addWidget(heading, row++, 1, 1, kLastColumn);
    }
    if (layout.firstSection == 0)
        grid->addWidget(label(tr2("For more information about capital gain/loss, see Guide T4037, Capital Gains.")),
                        row++, 1, 1, kLastColumn);
    for (int s = layout.firstSection; s <= layout.lastSection; ++s)
        addSection(grid, row, layout.period, s);

    if (layout.lastSection == kSections - 1) {
        grid->setRowMinimumHeight(row++, 16);
        QLabel* caption = label(tr2("Total gains (or losses) of qualified properties and other properties."));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, row, 1, 1, kLastColumn - 1);
        grid->addWidget(calculatedBox(QString::fromLatin1(periodTotal(layout.period)),
                                   "Calculated: the gains (or losses) of the nine sections of the period."),
                        row++, kGain);
    }
    grid->setRowMinimumHeight(row++, 8);
    grid->addWidget(ruleLine(this, "line1"), row++, 1, 1, kLastColumn);
    outer->addStretch(1);
}

// "(1)" to "(5)" over the year and amount columns; below them the columns'
// captions, right over the rows (each row prints under them).
void Sch3PeriodPage::addColumnHeadings(QGridLayout* grid, int& row, int section)
{
    static const char* const numbers[] = {"(1)", "(2)", "(3)", "(4)", "(5)"};
    static const char* const captions[] = {"Year of\nacquisition", "Proceeds of\ndisposition", "Adjusted cost\nbase",
                                           "Outlay and\nexpense", "Gain or loss\ncolumn 2-(3+4)"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(label(tr2(numbers[i]), Qt::Alignment(), true), row, kYear + i);
        QLabel* caption = label(tr2(captions[i]), Qt::AlignCenter);
        caption->setWordWrap(false);
        grid->addWidget(caption, row + 1, kYear + i);
    }
    const SectionText& t = Sch3Layout::text(section);
    const QStringList headings = QString::fromLatin1(t.headings).split(QLatin1Char('|'));
    const std::vector<DescriptionCell> cells = descriptionCells(t.rows);
    for (std::size_t i = 0; i < cells.size() && int(i) < headings.size(); ++i)
        grid->addWidget(label(tr2(headings.at(int(i)).toLatin1().constData()), Qt::Alignment(), true), row + 1,
                        cells[i].gridColumn, 1, cells[i].span);
    row += 2;
}

void Sch3PeriodPage::addSection(QGridLayout* grid, int& row, int period, int section)
{
    const SectionText& t = Sch3Layout::text(section);
    grid->setRowMinimumHeight(row++, 16);
    QLabel* title = label(tr2(t.title));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, row++, 1, 1, kLastColumn);
    if (t.note)
        grid->addWidget(label(tr2(t.note)), row++, 1, 1, kLastColumn);
    addColumnHeadings(grid, row, section);
    for (int n = 1; n <= kRowsPerSection; ++n)
        addRow(grid, row++, period, section, n);
    addFooter(grid, row, period, section);
}

void Sch3PeriodPage::addRow(QGridLayout* grid, int row, int period, int section, int n)
{
    const SectionKeys& k = keys(period, section);
    for (const DescriptionCell& c : descriptionCells(Sch3Layout::text(section).rows)) {
        const QString key = rowKey(k, c.column, n);
        QWidget* w = nullptr;
        switch (c.cell) {
        case Cell::Amount: w = amountBox(key); break;
        case Cell::Text: w = textBox(key); break;
        case Cell::Used:
            w = calculatedBox(key, qstrcmp(c.column, "deemed_costbase") == 0
                                       ? "Calculated: the adjusted cost base, at least $1,000."
                                       : "Calculated: the proceeds of disposition, at least $1,000.");
            break;
        case Cell::Province: {
            auto* list = new CT1ComboBox(this);
            list->setObjectName(key);
            list->setMinimumHeight(kAmountHeight);
            // As narrow as the amounts; the open list shows the whole names.
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(8);
            w = list;
            break;
        }
        }
        grid->addWidget(w, row, c.gridColumn, 1, c.span);
    }
    grid->addWidget(textBox(rowKey(k, "year", n)), row, kYear);
    grid->addWidget(amountBox(rowKey(k, "disposition", n)), row, kProceeds);
    grid->addWidget(amountBox(rowKey(k, "costbase", n)), row, kProceeds + 1);
    grid->addWidget(amountBox(rowKey(k, "expenses", n)), row, kProceeds + 2);
    const bool personalUse = Sch3Layout::text(section).rows == Rows::Description;
    grid->addWidget(calculatedBox(rowKey(k, "gain", n), personalUse ? kPersonalUseGainSource : kRowGainSource), row,
                    kGain);
}

// Below the rows: the extra share rows, the amounts of other forms or the
// unapplied losses, the share, and the section's lines.
void Sch3PeriodPage::addFooter(QGridLayout* grid, int& row, int period, int section)
{
    const SectionText& t = Sch3Layout::text(section);
    const SectionKeys& k = keys(period, section);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (k.extraRows) {
        grid->addWidget(label(tr2("Enter the extra number entries you want for this section"), right), row, 1, 1,
                        kYear);
        grid->addWidget(amountBox(QStringLiteral("fld_ws_moreentry_num"), 0), row, kProceeds);
        auto* view = new QPushButton(tr2("Apply changes/View Extra Entries"), this);
        view->setObjectName(QStringLiteral("btnChangeExtraEntries"));
        grid->addWidget(view, row++, kProceeds + 1, 1, 3);
        auto* import = new QPushButton(tr2("Import Entries from .csv file"), this);
        import->setObjectName(QStringLiteral("btnImportEntries"));
        grid->addWidget(import, row++, kProceeds + 1, 1, 3);
    }
    switch (t.extra) {
    case Extra::T1170:
        grid->addWidget(label(tr2(t.extraCaption), right), row, 1, 1, kYear);
        grid->addWidget(calculatedBox(QString::fromLatin1(k.extraProceeds), "Calculated from form T1170."), row,
                        kProceeds);
        grid->addWidget(calculatedBox(QString::fromLatin1(k.extra), "Calculated from form T1170."), row++, kGain);
        break;
    case Extra::T2091:
        grid->addWidget(label(tr2(t.extraCaption), right), row, 1, 1, kGain - 1);
        grid->addWidget(calculatedBox(QString::fromLatin1(k.extra),
                                   "Calculated from forms T2091(IND) and T1255, at your share."),
                        row++, kGain);
        break;
    case Extra::Unapplied:
        grid->addWidget(label(tr2(t.extraCaption), right), row, 1, 1, kGain - 1);
        grid->addWidget(amountBox(QString::fromLatin1(k.extra)), row++, kGain);
        break;
    case Extra::None: break;
    }
    // Shares of personal-use and listed personal property keep four decimals.
    grid->addWidget(label(tr2("Your share"), right), row, 1, 1, 3);
    const QString share = QString::fromLatin1(k.share);
    grid->addWidget(t.fixedShare ? calculatedBox(share, "Not entered: the section's rows count whole.")
                                 : amountBox(share, t.rows == Rows::Description ? 4 : 2),
                    row, 4);
    grid->addWidget(label(QStringLiteral("%")), row++, kYear);
    // The share is part of every section: it prints only with the section's amounts.
    QStringList amounts;
    for (int n = 1; n <= kRowsPerSection; ++n)
        for (const char* column : {"disposition", "costbase", "expenses", "gain"})
            amounts << rowKey(k, column, n);
    for (const char* name : {k.proceeds, k.gain, k.extraProceeds, k.extra})
        if (name)
            amounts << QString::fromLatin1(name);
    printOnlyWith(QString::fromLatin1(k.share), amounts);
    const QString gainCaption = badge(tr2(t.gainCaption), k.gainLine);
    if (k.proceeds) {
        grid->addWidget(label(badge(tr2("Total"), k.proceedsLine), right), row, 1, 1, kYear);
        grid->addWidget(calculatedBox(QString::fromLatin1(k.proceeds), proceedsSource(t, k)), row, kProceeds);
        grid->addWidget(label(gainCaption, right), row, kProceeds + 1, 1, 2);
    } else {
        grid->addWidget(label(gainCaption, right), row, 1, 1, kGain - 1);
    }
    grid->addWidget(calculatedBox(QString::fromLatin1(k.gain), gainSource(t, k)), row++, kGain);
}

void Sch3PeriodPage::AssociateFormData()
{
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
    BaseTaxPage::AssociateFormData();
}
