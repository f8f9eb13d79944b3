#include "TaxForm_GST370_tab1.h"
#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "GST370PageParts.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace GST370PageParts;

namespace {

// Part B's grid columns: the caption, the 13 % HST amount, a marker (a filing
// code or "+"), the line's amount (GST, 15 % HST or the line's only one), its
// line number, then a result and its line number.
enum PartBColumn { kCaption = 1, kHst13, kMarker, kMain, kMainNumber, kResult, kResultNumber };

struct PartBLine
{
    const char* number;
    const char* caption;
    const char* note;    // the caption's second row; null: none
    const char* marker;  // null: none
    const char* hst13;   // the 13 % HST box; null: none
    const char* main;    // null: none
    const char* result;  // null: none
    bool bold;
};

// Line 10 (a former rate) has no place on the 2024 form.
constexpr PartBLine kPartB[] = {
    {"1", "Eligible expenses, other than capital cost allowance, on which you paid the GST",
     "(total of column 3A of Chart 1 of this form)", nullptr, nullptr, "fld_1", nullptr, false},
    {"2", "Eligible CCA on motor vehicles, musical instruments, and aircraft for which you paid the GST",
     "(from column 3A of Chart 2 on page 3 of this form)", "+", nullptr, "fld_2", nullptr, false},
    {"3", "Total eligible expenses for the GST rebate (line 1 plus line 2)", nullptr, "64850", nullptr, "fld_6485",
     nullptr, false},
    {"4", "Eligible GST - multiply line 3 by 5/105", nullptr, nullptr, nullptr, nullptr, "fld_6485_credit", true},
    {nullptr, "HST rebate for eligible expenses on which you paid the HST", nullptr, nullptr, nullptr, nullptr,
     nullptr, true},
    {"5", "Eligible expenses, other than CCA, on which you paid the HST",
     "(totals of columns 3B and 3C of Chart 1 of this form)", nullptr, "fld_hst13_5", "fld_hst15_5", nullptr, false},
    {"6", "Eligible CCA on motor vehicles, musical instruments, and aircraft for which you paid the HST",
     "(columns 3B and 3C of Chart 2 on page 3 of this form)", nullptr, "fld_hst13_6", "fld_hst15_6", nullptr, false},
    {"7", "Total (add lines 5 and 6 in each of the columns)", nullptr, nullptr, "fld_hst13_7", "fld_hst15_7",
     nullptr, false},
    {"8", "Total eligible expenses for the HST rebate (add the totals of columns 3B and 3C from line 7)", nullptr,
     "64857", nullptr, "fld_6487", nullptr, false},
    {"9", "Multiply column 3B line 7 by 13/113", nullptr, nullptr, nullptr, "fld_hst13_b4credit", nullptr, false},
    {"11", "Multiply column 3C line 7 by 15/115", nullptr, nullptr, nullptr, "fld_hst15_b4credit", nullptr, false},
    {"12", "Total (add lines 9 and 11)", nullptr, nullptr, nullptr, nullptr, "fld_6487_credit", false},
    {"13", "Total expenses eligible for the HST rebate (from line 4 in Chart 3)", nullptr, "64860", nullptr,
     "fld_64860", nullptr, false},
    {"14", "Rebate for property and services brought into a participating province.",
     "Enter the result from line 9 in Chart 3 of this form.", nullptr, nullptr, nullptr, "fld_64860_credit", true},
    {"15", "Employee and partner GST/HST rebate (add lines 4, 12 and 14)",
     "Enter that amount on line 45700 of your income tax and benefit return.", nullptr, nullptr, nullptr, "fld_457",
     true},
};

StringLineEdit* text(BaseTaxPage& page, const char* field, int maxLength)
{
    auto* box = new StringLineEdit(&page);
    box->setObjectName(QLatin1String(field));
    box->setMaxLength(maxLength);
    return box;
}

StyledDateEdit* date(BaseTaxPage& page, const char* field)
{
    auto* box = new StyledDateEdit(&page);
    box->setObjectName(QLatin1String(field));
    box->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    box->setCalendarPopup(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QGridLayout* partA(BaseTaxPage& page)
{
    auto* grid = new QGridLayout;
    heading(page, *grid, 0, "Part A - Identification (to be completed by claimant)", 6);
    const struct
    {
        const char* caption;
        const char* field;
        int maxLength;
    } boxes[] = {{"Last name", "fld_lasname", 80},       {"First name", "fld_firstname", 80},
                 {"S.I.N.", "fld_SIN", 20},              {"Name of employer", "fld_nameemployer", 80},
                 {"Business number", "fld_businessnum", 20}, {"Tax year", "fld_taxyear", 4}};
    for (int i = 0; i < 6; ++i) {
        const int row = 1 + i / 3;
        const int column = 1 + (i % 3) * 2;
        grid->addWidget(caption(page, boxes[i].caption), row, column);
        grid->addWidget(text(page, boxes[i].field, boxes[i].maxLength), row, column + 1);
    }
    return grid;
}

QGridLayout* partB(BaseTaxPage& page)
{
    auto* grid = new QGridLayout;
    int row = 0;
    heading(page, *grid, row++, "Part B - Rebate calculation", kResultNumber);
    grid->addWidget(caption(page, "GST rebate for eligible expenses on which you paid the GST", true), row++,
                    kCaption, 1, kResultNumber);
    for (const PartBLine& line : kPartB) {
        if (!line.number) {  // the HST heading with its column titles
            grid->addWidget(caption(page, line.caption, true), row, kCaption);
            grid->addWidget(columnHeading(page, "3B - 13% HST"), row, kHst13);
            grid->addWidget(columnHeading(page, "3C - 15% HST"), row, kMain);
            ++row;
            continue;
        }
        grid->addWidget(caption(page, line.caption, line.bold), row, kCaption);
        if (line.marker)
            grid->addWidget(line.marker[0] == '+' ? lineNumber(page, line.marker) : filingCode(page, line.marker), row,
                            kMarker);
        if (line.hst13)
            grid->addWidget(amount(page, line.hst13), row, kHst13);
        if (line.main) {
            grid->addWidget(amount(page, line.main), row, kMain);
            grid->addWidget(lineNumber(page, line.number), row, kMainNumber);
        }
        if (line.result) {
            grid->addWidget(amount(page, line.result), row, kResult);
            grid->addWidget(lineNumber(page, line.number), row, kResultNumber);
        }
        ++row;
        if (line.note)
            grid->addWidget(caption(page, line.note, false), row++, kCaption);
    }
    grid->setColumnStretch(kCaption, 1);
    grid->setColumnMinimumWidth(kCaption, 200);
    return grid;
}

QGridLayout* partsCAndD(BaseTaxPage& page)
{
    auto* grid = new QGridLayout;
    int row = 0;
    heading(page, *grid, row++, "Part C - Declaration by claimant's employer or partnership", 4);
    grid->addWidget(caption(page, "Amounts Received:"), row, 1);
    grid->addWidget(amount(page, "fld_AmtRcvd"), row++, 2);
    grid->addWidget(caption(page, "Reason for allowance(s)"), row, 1);
    for (const char* reason : {"fld_Reason1", "fld_Reason2", "fld_Reason3"})
        grid->addWidget(text(page, reason, 80), row++, 2, 1, 3);
    grid->addWidget(caption(page, "Name of employer"), row, 1);
    grid->addWidget(text(page, "fld_EmpName", 80), row++, 2, 1, 3);
    grid->addWidget(caption(page, "Position of authorized officer"), row, 1);
    grid->addWidget(text(page, "fld_PositionName", 40), row++, 2, 1, 3);
    grid->addWidget(caption(page, "Date"), row, 1);
    grid->addWidget(date(page, "fld_DeclareDate"), row++, 2);
    heading(page, *grid, row++, "Part D - Certification", 4);
    grid->addWidget(caption(page, "Date (yyyy/mm/dd)"), row, 1);
    grid->addWidget(date(page, "fld_CertDate"), row++, 2);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(1, 200);
    return grid;
}

} // namespace

TaxForm_GST370_tab1::TaxForm_GST370_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_GST370_tab1"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(partA(*this));
    layout->addSpacing(16);
    layout->addLayout(partB(*this));
    layout->addSpacing(16);
    layout->addLayout(partsCAndD(*this));
    layout->addStretch(1);
}

void TaxForm_GST370_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_GST370>())
        return;
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_lasname", "Filled from the identification of the return."},
        {"fld_firstname", "Filled from the identification of the return."},
        {"fld_SIN", "Filled from the identification of the return."},
        {"fld_taxyear", "The year of this return."},
        {"fld_1", "Calculated: the total of column 3A of Chart 1."},
        {"fld_2", "Calculated: column 3A of Chart 2."},
        {"fld_6485", "Calculated: line 1 plus line 2."},
        {"fld_6485_credit", "Calculated: line 3 times 5/105."},
        {"fld_hst13_5", "Calculated: the total of column 3B of Chart 1."},
        {"fld_hst15_5", "Calculated: the total of column 3C of Chart 1."},
        {"fld_hst13_6", "Calculated: column 3B of Chart 2."},
        {"fld_hst15_6", "Calculated: column 3C of Chart 2."},
        {"fld_hst13_7", "Calculated: line 5 plus line 6."},
        {"fld_hst15_7", "Calculated: line 5 plus line 6."},
        {"fld_6487", "Calculated: both line 7 amounts added."},
        {"fld_hst13_b4credit", "Calculated: line 7 at 13% times 13/113."},
        {"fld_hst15_b4credit", "Calculated: line 7 at 15% times 15/115."},
        {"fld_6487_credit", "Calculated: line 9 plus line 11."},
        {"fld_64860", "Calculated: line 4 of Chart 3."},
        {"fld_64860_credit", "Calculated: line 9 of Chart 3."},
        {"fld_457", "Calculated: lines 4, 12 and 14 added; goes to line 45700 of the return."},
    });
}
