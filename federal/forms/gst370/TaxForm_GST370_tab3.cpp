#include "TaxForm_GST370_tab3.h"
#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "GST370PageParts.h"
#include "PageTables.h"
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace GST370Charts;
using namespace GST370PageParts;

namespace {

constexpr ExpenseRow kChart2Row[] = {
    {"cca", "CCA", "Capital cost allowance (CCA) on motor vehicles, musical instruments, and aircraft"}};

constexpr const char* kChart3Columns[kProvincialParts] = {"A - 1% HST", "B - 2% HST", "C - 8% HST", "D - 10% HST"};

// Lines 1 to 3 of Chart 3: one box per column.
struct ColumnLine
{
    const char* number;
    const char* caption;
    const char* suffix;  // of the fields' names
};
constexpr ColumnLine kColumnLines[] = {
    {"1", "Eligible expenses, other than CCA, on which you paid the provincial part of the HST separately", "_13"},
    {"2", "Eligible CCA on motor vehicles, musical instruments, and aircraft for which you paid the provincial part of "
     "HST separately",
     "_14"},
    {"3", "Total (add lines 1 and 2 in each of columns A, B, C, and D)", "_15"},
};

// Lines 4 to 9: one result box under column D.
struct ResultLine
{
    const char* number;
    const char* caption;
    const char* field;
    const char* code;  // the filing code beside the box; null: none
    bool bold;
    const char* note;  // a second caption row under the line; null: none
};
constexpr ResultLine kResultLines[] = {
    {"4", "Total expenses eligible for the rebate (add the line 3 totals of columns A, B, C, and D)", "fld_6486",
     "64860", false, "Enter the result on line 13 of Part B"},
    {"5", "Multiply the amount on line 3 of column A by 1/101", "fld_pst1_b4credit", nullptr, false, nullptr},
    {"6", "Multiply the amount on line 3 of column B by 2/102", "fld_pst2_b4credit", nullptr, false, nullptr},
    {"7", "Multiply the amount on line 3 of column C by 8/108", "fld_pst8_b4credit", nullptr, false, nullptr},
    {"8", "Multiply the amount on line 3 of column D by 10/110", "fld_pst10_b4credit", nullptr, false, nullptr},
    {"9", "Rebate for the provincial part of the HST (add lines 5 to 8)", "fld_6486_credit", nullptr, true,
     "Enter the result on line 14 of Part B"},
};

// Grid columns of Chart 3: captions, the four amount columns, the line number.
constexpr int kCaption = 1;
constexpr int kFirstColumn = 2;
constexpr int kNumber = kFirstColumn + kProvincialParts;

int addChart3(BaseTaxPage& page, QGridLayout& grid, int row)
{
    heading(page, grid, row++, "Chart 3 - Rebate for property and services brought into a participating province",
            kNumber);
    for (int c = 0; c < kProvincialParts; ++c)
        grid.addWidget(columnHeading(page, kChart3Columns[c]), row, kFirstColumn + c);
    ++row;
    for (const ColumnLine& line : kColumnLines) {
        grid.addWidget(caption(page, line.caption), row, kCaption);
        for (int c = 0; c < kProvincialParts; ++c)
            grid.addWidget(amount(page, chart3Name(c, line.suffix)), row, kFirstColumn + c);
        grid.addWidget(lineNumber(page, line.number), row, kNumber);
        ++row;
    }
    for (const ResultLine& line : kResultLines) {
        const int lastColumn = kFirstColumn + kProvincialParts - 1;
        grid.addWidget(caption(page, line.caption, line.bold), row, kCaption, 1, line.code ? lastColumn - 2 : lastColumn - 1);
        if (line.code)
            grid.addWidget(filingCode(page, line.code), row, lastColumn - 1);
        grid.addWidget(amount(page, line.field), row, lastColumn);
        grid.addWidget(lineNumber(page, line.number), row, kNumber);
        ++row;
        if (line.note)
            grid.addWidget(caption(page, line.note), row++, kCaption, 1, kNumber);
    }
    return row;
}

} // namespace

TaxForm_GST370_tab3::TaxForm_GST370_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_GST370_tab3"));
    auto* layout = new QVBoxLayout(this);
    auto* chart2 = new QGridLayout;
    heading(*this, *chart2, 0, "Chart 2 - GST/HST paid on expenses on which you claimed Capital Cost Allowance (CCA)",
            1 + kColumns * kRates);
    addChart(*this, *chart2, 1, kChart2Row, 1);
    layout->addLayout(chart2);
    layout->addSpacing(28);
    auto* chart3 = new QGridLayout;
    addChart3(*this, *chart3, 0);
    chart3->setColumnMinimumWidth(kCaption, 200);
    chart3->setColumnStretch(kCaption, 1);
    layout->addLayout(chart3);
    layout->addStretch(1);
}

void TaxForm_GST370_tab3::AssociateFormData()
{
    if (!formAs<CTaxData_GST370>())
        return;
    BaseTaxPage::AssociateFormData();
    markEligible(*this, kChart2Row, 1);
    for (int c = 0; c < kProvincialParts; ++c)
        PageTables::setCalculated(*this, QString::fromLatin1(chart3Name(c, "_15")),
                                  GST370PageParts::tr(*this, "Calculated: line 1 plus line 2; an amount below zero counts as zero."));
    PageTables::setCalculated(*this, {
        {"fld_6486", "Calculated: the four line 3 amounts added."},
        {"fld_pst1_b4credit", "Calculated: line 3 of column A times 1/101."},
        {"fld_pst2_b4credit", "Calculated: line 3 of column B times 2/102."},
        {"fld_pst8_b4credit", "Calculated: line 3 of column C times 8/108."},
        {"fld_pst10_b4credit", "Calculated: line 3 of column D times 10/110."},
        {"fld_6486_credit", "Calculated: lines 5 to 8 added."},
    });
}
