// The pages of the Nova Scotia forms: the forms' page lists, and what the pages
// of NS479, Schedules NS(S2) and NS(S11) and T1285 bind beyond their names.
// What NS428's pages bind is in TaxForm_NS_Tax_pages.cpp.
#include "ProvFormPages.h"
#include "NovaScotiaFigures.h"
#include "PageTabs.h"
#include "ProvPageEntries.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxForm_NS_Credit_tab1.h"
#include "TaxForm_NS_Sch11_tab1.h"
#include "TaxForm_NS_Sch2_tab1.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab3.h"
#include "TaxForm_NS_Tax_tab4.h"
#include "TaxForm_T1285New_tab1.h"

using ProvPageEntries::showCalculated;

// ---- the forms' pages, as tabs ----

void TaxData_NS_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_NS_Tax_tab1>(1, this);
    tabs.add<TaxForm_NS_Tax_tab2>(2, this);
    tabs.add<TaxForm_NS_Tax_tab3>(3, this);
    tabs.add<TaxForm_NS_Tax_tab4>(4, this);
}

int TaxData_NS_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_NS_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_NS_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_T1285New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1285New_tab1(1, this, parent));
    return 1;
}

// ---- NS479 ----

void TaxForm_NS_Credit_tab1::AssociateFormData()
{
    const TaxData_NS_Credit* f = formAs<TaxData_NS_Credit>();
    if (!f)
        return;
    // Columns D and F of each child's row.
    for (int child = 1; child <= NovaScotiaFigures::kSportsArtsChildren; ++child) {
        showCalculated(*this, QStringLiteral("fld_NetExp_%1").arg(child),
                       tr("Calculated: column B minus column C, at most ${sportsArtsPerChildMax}."));
        showCalculated(*this, QStringLiteral("fld_AmtF_%1").arg(child),
                       tr("Calculated: column D minus column E (if negative, 0)."));
    }
    showCalculated(*this, {
        {"fld_62400", "Calculated: ${volunteerCredit} when the box beside it is ticked."},
        {"fld_62410", "Calculated: the amounts of column F together."},
        {"fld_SportCredit", "Calculated: {sportsArtsRate%} of line 2."},
        {"fld_TotalCredit", "Calculated: lines 1 and 4 together."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NS_Credit_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // A volunteer box ticked on the return claims the credit at each calculation.
    const TaxData_NS_Credit* f = formAs<TaxData_NS_Credit>();
    const bool fromReturn = f && f->m_bVolunteerOnReturn;
    ui.fld_ws_b62400->setEnabled(!fromReturn);
    ui.fld_ws_b62400->setToolTip(fromReturn ? tr("Ticked by box 31220 or 31240 of your return.") : QString());
}

// ---- Schedules NS(S2) and NS(S11) ----

void TaxForm_NS_Sch2_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule2(*this, {"NS428", "fld_6", NovaScotiaFigures::kCredits.pensionMax});
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NS_Sch2_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    ProvFormPages::refillSchedule2(*this);
}

void TaxForm_NS_Sch11_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule11(*this, {"Calculated: your taxable income, or above ${firstBracketTop} line 8 of your Form NS428 "
                                          "divided by {lowestRate%}; with the split income of Form T1206.",
                                          "From line 27 of your Form NS428.",
                                          NovaScotiaFigures::kEducationPartTimeMonthly,
                                          NovaScotiaFigures::kEducationFullTimeMonthly,
                                          NovaScotiaFigures::kTuitionTransferMax});
    BaseTaxPage::AssociateFormData();
}

// ---- T1285 ----

void TaxForm_T1285New_tab1::AssociateFormData()
{
    ProvFormPages::bindEquityCredit(
        *this, {{"fld_6220", "fld_unused_equity_credit", "fld_total_credit", "fld_allowable_credit",
                 "fld_line76_fromNS428", "fld_cur_claim", "fld_7", "fld_8", "fld_total_unused_credit", "fld_6225",
                 "fld_6226", "fld_6227", "fld_total_applied_previous", "fld_total_applied_previous_1",
                 "fld_carryforward_credit"},
                NovaScotiaFigures::kEquityCreditYearMax,
                "From line 87 of your Form NS428."});
    BaseTaxPage::AssociateFormData();
}
