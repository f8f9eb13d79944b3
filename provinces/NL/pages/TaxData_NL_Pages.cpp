// The pages of the Newfoundland and Labrador forms: the forms' page lists, what
// the pages bind beyond their names, where the lines the calculation fills come
// from, and the box that leads to form T1129. The worksheets NL428's lines open
// are in TaxForm_NL_Tax_pages.cpp.
#include "CTaxData_T1129.h"
#include "NewfoundlandLabradorFigures.h"
#include "PageTabs.h"
#include "CTaxData_T1272.h"
#include "PageTables.h"
#include "ProvFormPages.h"
#include "ProvPageEntries.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_T1297.h"
#include "TaxForm_NL_Credit_tab1.h"
#include "TaxForm_NL_Sch11_tab1.h"
#include "TaxForm_NL_Sch2_tab1.h"
#include "TaxForm_NL_Tax_tab1.h"
#include "TaxForm_NL_Tax_tab2.h"
#include "TaxForm_NL_Tax_tab3.h"
#include "TaxForm_NL_Tax_tab4.h"
#include "TaxForm_T1129_tab1.h"
#include "TaxForm_T1272_tab1.h"
#include "TaxForm_T1297_tab1.h"

using ProvPageEntries::showCalculated;

namespace {

// The forward code of the credits form's line 8.
constexpr int kT1129Box = 1129;

} // namespace

// ---- the forms' pages, as tabs ----

void TaxData_NL_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_NL_Tax_tab1>(1, this);
    tabs.add<TaxForm_NL_Tax_tab2>(2, this);
    tabs.add<TaxForm_NL_Tax_tab3>(3, this);
    tabs.add<TaxForm_NL_Tax_tab4>(4, this);
}

int TaxData_NL_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_NL_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_NL_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Sch11_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1129::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1129_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1272::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1272_tab1(1, this, parent));
    return 1;
}

int TaxData_T1297::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1297_tab1(1, this, parent));
    return 1;
}

// ---- the credits ----

void TaxForm_NL_Credit_tab1::AssociateFormData()
{
    addForwardBox(ui.fld_T1129Credit, kT1129Box, CTaxData_T1129::kType);
    showCalculated(*this, {
        {"fld_TotalAmount", "Calculated: the amounts paid above together."},
        {"fld_after_assistance", "Calculated: line 1 minus line 2, at most ${physicalActivityMax}."},
        {"fld_62000", "Calculated: line 3 minus line 4."},
        {"fld_PACredit", "Calculated: {physicalActivityRate%} of line 5."},
        {"fld_TotalCredit", "Calculated: lines 7 and 8 together."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NL_Credit_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Line 8 is form T1129's while the return holds one; without it, it is typed.
    const TaxData_NL_Credit* f = formAs<TaxData_NL_Credit>();
    const bool fromT1129 = f && f->m_bFromT1129;
    ui.fld_T1129Credit->setReadOnly(fromT1129);
    const QString source = fromT1129 ? tr("From line 6 of Form T1129.") + QLatin1Char(' ') : QString();
    ui.fld_T1129Credit->setToolTip(source + getTooltip(kT1129Box));
}

// ---- Schedules NL(S2) and NL(S11) ----

void TaxForm_NL_Sch2_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule2(*this, {"NL428", "fld_SpTaxInc", NewfoundlandLabradorFigures::kCredits.pensionMax});
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NL_Sch2_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    ProvFormPages::refillSchedule2(*this);
}

void TaxForm_NL_Sch11_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule11(*this, {"Calculated: your taxable income, or above ${firstBracketTop} line 8 of your Form NL428 "
                                          "divided by {lowestRate%}; with the split income of Form T1206.",
                                          "From line 42 of your Form NL428.",
                                          NewfoundlandLabradorFigures::kPartTimeMonthAmount,
                                          NewfoundlandLabradorFigures::kFullTimeMonthAmount,
                                          NewfoundlandLabradorFigures::kTuitionTransferMax});
    BaseTaxPage::AssociateFormData();
}

// ---- T1129 ----

void TaxForm_T1129_tab1::AssociateFormData()
{
    showCalculated(*this, {
        {"fld_totalexp", "Calculated: the expense amounts of Part 1 together."},
        {"fld_totalexp_1", "Calculated: line 1."},
        {"fld_totalexpafterrate", "Calculated: {researchRate%} of line 1."},
        {"fld_line5", "Calculated: lines 3 and 4 together."},
        {"fld_line5_1", "Calculated: line 5."},
        {"fld_totalcredit", "Calculated: lines 2 and 5 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1272 and T1297 ----

namespace {

// The two forms name their lines alike but for line 1 and the carry-backs.
void bindEquityCreditPage(BaseTaxPage& page, const char* line1, const char* const (&carryBacks)[3],
                          const char* taxLine)
{
    ProvFormPages::bindEquityCredit(
        page, {{line1, "fld_unused_credit", "fld_total_credit", "fld_maxallowable_credit", "fld_line57_NLtax",
                "fld_current_year_claim", "fld_total_credit_1", "fld_current_year_claim_1",
                "fld_unused_credit_available", carryBacks[0], carryBacks[1], carryBacks[2],
                "fld_total_credit_applied", "fld_total_credit_applied_1", "fld_unused_credit_forward"},
               NewfoundlandLabradorFigures::kEquityCreditMax,
               taxLine});
}

} // namespace

void TaxForm_T1272_tab1::AssociateFormData()
{
    bindEquityCreditPage(*this, "fld_6177", {"fld_6178", "fld_6179", "fld_6180"},
                         "From line 77 of your Form NL428.");
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1297_tab1::AssociateFormData()
{
    bindEquityCreditPage(*this, "fld_61740", {"fld_6183", "fld_6184", "fld_6185"},
                         "From line 79 of your Form NL428: the tax left after the direct equity tax credit.");
    BaseTaxPage::AssociateFormData();
}
