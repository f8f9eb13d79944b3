#include "T1170PeriodPage.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "PageWidgets.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_T1170.h"
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Grid columns: 1 to 4 identify the property, 5 is the year of acquisition,
// 6 to 12 the seven amount columns.
constexpr int kYear = 5;
constexpr int kProceeds = 6;
constexpr int kEligible = 10;
constexpr int kLastColumn = 12;
// Narrow enough that the eleven columns of the bonds fit beside the form tree.
constexpr int kAmountWidth = 84;
constexpr int kBoxHeight = 25;

struct TableText
{
    const char* title;
    const char* idHeadings;  // "|"-separated, one per identification cell
};
constexpr TableText kTableText[] = {
    {"Public traded shares, other shares and mutual fund units", "Number|Name of corporation and class of shares"},
    {"Bonds, debentures, promissory notes, and other properties (including land)",
     "Face value|Maturity date|Name of issuer"},
    {"Ecologically sensitive land", "Address or legal description of land"},
};

const char* const kColumnCaptions[] = {
    "Year of acquisition", "Proceeds of disposition", "Adjusted cost base", "Outlays and expenses",
    "Gain or loss (2) - (3 + 4)", "Eligible amount of gift", "Gain eligible for the 0% inclusion rate",
    "Gain eligible for the 50% inclusion rate"};

QString key(const char* prefix, const char* column, int n)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix), QLatin1String(column)).arg(n);
}

// The form's line number, white on black.
QString lineBadge(int line)
{
    return QStringLiteral("<html><head/><body><p><span style=\" color:#ffffff; background:#000000;\">&nbsp;%1&nbsp;"
                          "</span></p></body></html>")
        .arg(line);
}
} // namespace

using PageWidgets::ruleLine;

T1170PeriodPage::T1170PeriodPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
}

QString T1170PeriodPage::tr2(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

QLabel* T1170PeriodPage::label(const QString& text, Qt::Alignment align, bool boxed)
{
    return PageWidgets::label(this, text, align, boxed);
}

QWidget* T1170PeriodPage::amountBox(const QString& name)
{
    auto* box = new DoubleLineEdit(this);
    box->setObjectName(name);
    box->setMinimumSize(kAmountWidth, kBoxHeight);
    return box;
}

// Tab leaves a calculated box out; a click still reaches it.
QWidget* T1170PeriodPage::calculatedBox(const QString& name, const char* source)
{
    QWidget* box = amountBox(name);
    box->setFocusPolicy(Qt::ClickFocus);
    PageTables::setCalculated(*this, name, QString::fromUtf8(source));
    return box;
}

QWidget* T1170PeriodPage::textBox(const QString& name)
{
    auto* box = new StringLineEdit(this);
    box->setObjectName(name);
    box->setMinimumHeight(kBoxHeight);
    return box;
}

void T1170PeriodPage::build(int period, const char* heading)
{
    const char* className = metaObject()->className();
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    setWindowTitle(tr2(className));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(4);
    outer->addLayout(grid);
    grid->setColumnMinimumWidth(kYear, 44);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    int row = 0;
    grid->addWidget(ruleLine(this, "line"), row++, 1, 1, kLastColumn);
    QLabel* title = label(tr2(heading));
    QFont big = title->font();
    big.setPointSize(12);
    big.setBold(true);
    title->setFont(big);
    grid->addWidget(title, row++, 1, 1, kLastColumn);
    for (int t = 0; t < 3; ++t)
        addTable(grid, row, period * 3 + t);
    grid->addWidget(ruleLine(this, "line1"), row++, 1, 1, kLastColumn);
    outer->addStretch(1);
}

void T1170PeriodPage::addTable(QGridLayout* grid, int& row, int tableIndex)
{
    TaxData_T1170 layoutOnly;  // the names and lines of the tables, whatever the page's form
    TaxData_T1170* form = formAs<TaxData_T1170>();
    const TaxData_T1170::Table t = (form ? form : &layoutOnly)->tables()[tableIndex];
    const TableText& text = kTableText[t.kind];
    const bool bonds2 = t.period == TaxData_T1170::Period2 && t.kind == TaxData_T1170::Bonds;
    const char* idPrefix = bonds2 ? "fld_" : t.prefix;

    grid->setRowMinimumHeight(row++, 16);
    QLabel* title = label(tr2(text.title));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, row++, 1, 1, kLastColumn);
    for (int c = 0; c < 8; ++c) {
        grid->addWidget(label(QStringLiteral("(%1)").arg(c + 1), Qt::Alignment(), true), row, kYear + c);
        grid->addWidget(label(tr2(kColumnCaptions[c]), Qt::AlignHCenter | Qt::AlignTop), row + 1, kYear + c);
    }
    const QStringList headings = QString::fromLatin1(text.idHeadings).split(QLatin1Char('|'));
    struct IdCell { int column; int span; };
    const std::vector<IdCell> cells = t.kind == TaxData_T1170::Shares ? std::vector<IdCell>{{1, 1}, {2, 3}}
                                      : t.kind == TaxData_T1170::Bonds ? std::vector<IdCell>{{1, 1}, {2, 1}, {3, 2}}
                                                                       : std::vector<IdCell>{{1, 4}};
    for (size_t i = 0; i < cells.size(); ++i)
        grid->addWidget(label(tr2(headings.at(int(i)).toLatin1().constData()), Qt::AlignBottom), row + 1,
                        cells[i].column, 1, cells[i].span);
    row += 2;

    for (int n = 1; n <= TaxData_T1170::kRows; ++n, ++row) {
        switch (t.kind) {
        case TaxData_T1170::Shares:
            grid->addWidget(textBox(key(t.prefix, "num", n)), row, 1);
            grid->addWidget(textBox(key(t.prefix, "name", n)), row, 2, 1, 3);
            break;
        case TaxData_T1170::Bonds: {
            grid->addWidget(amountBox(key(t.prefix, "facevalue", n)), row, 1);
            auto* date = new StyledDateEdit(this);
            date->setObjectName(key(idPrefix, "maturitydate", n));
            date->setFocusPolicy(Qt::StrongFocus);
            date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            date->setMinimumHeight(kBoxHeight);
            grid->addWidget(date, row, 2);
            grid->addWidget(textBox(key(idPrefix, "issuer", n)), row, 3, 1, 2);
            break;
        }
        case TaxData_T1170::Land:
            grid->addWidget(textBox(key(t.prefix, "addr", n)), row, 1, 1, 4);
            break;
        }
        grid->addWidget(textBox(key(t.prefix, "year", n)), row, kYear);
        grid->addWidget(amountBox(key(t.prefix, "disposition", n)), row, kProceeds);
        grid->addWidget(amountBox(key(t.prefix, "costbase", n)), row, kProceeds + 1);
        grid->addWidget(amountBox(key(t.prefix, "outlays", n)), row, kProceeds + 2);
        grid->addWidget(calculatedBox(key(t.prefix, "gain", n),
                                      "Calculated: proceeds less the adjusted cost base and the outlays and expenses."),
                        row, kProceeds + 3);
        grid->addWidget(amountBox(key(t.prefix, "eligibleamt", n)), row, kEligible);
        grid->addWidget(calculatedBox(key(t.prefix, "col7", n),
                                      "Calculated: the gain times the eligible amount (at most the proceeds) "
                                      "divided by the proceeds; 0 for a loss."),
                        row, kEligible + 1);
        grid->addWidget(calculatedBox(key(t.prefix, "col8", n), "Calculated: the gain or loss less column 7."), row,
                        kEligible + 2);
    }

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(label(lineBadge(t.proceedsLine), right), row, kYear);
    grid->addWidget(calculatedBox(QStringLiteral("fld_%1").arg(t.proceedsLine),
                                  "Calculated: the total of column 2."),
                    row, kProceeds);
    grid->addWidget(label(lineBadge(t.col7Line), right), row, kEligible);
    grid->addWidget(calculatedBox(QStringLiteral("fld_%1").arg(t.col7Line), "Calculated: the total of column 7."),
                    row, kEligible + 1);
    grid->addWidget(calculatedBox(QLatin1String(t.prefix) + QLatin1String("col8_total"),
                                  "Calculated: the total of column 8, carried to Schedule 3."),
                    row++, kEligible + 2);
}

TaxForm_T1170_Period1::TaxForm_T1170_Period1(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1170PeriodPage(title, form, parent)
{
    build(0, "- Dispositions made on and before June 24, 2024");
}

TaxForm_T1170_Page1::TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1170PeriodPage(title, form, parent)
{
    build(1, "- Dispositions from June 25 to December 31, 2024");
}
