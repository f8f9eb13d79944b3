// The pages of the New Brunswick forms other than NB428: the forms' page
// lists, and where the lines the calculation fills come from. Those lines only
// show their field, read-only, with their source as tooltip.
#include "NewBrunswickFigures.h"
#include "ProvFormPages.h"
#include "ProvPageEntries.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_T1258New.h"
#include "TaxForm_NB_Sch11_tab1.h"
#include "TaxForm_NB_Sch12_tab1.h"
#include "TaxForm_NB_Sch2_tab1.h"
#include "TaxForm_T1258New_tab1.h"

using ProvPageEntries::showCalculated;

// ---- the forms' page lists; the caller owns the pages ----

int TaxData_NB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_NB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_NB_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch12_tab1(1, this, parent));
    return 1;
}

int TaxData_T1258New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1258New_tab1(1, this, parent));
    return 1;
}

// ---- Schedule NB(S2) ----

void TaxForm_NB_Sch2_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule2(*this, {"NB428", "fld_SpTaxInc", NewBrunswickFigures::kCredits.pensionMax});
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NB_Sch2_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    ProvFormPages::refillSchedule2(*this);
}

// ---- Schedule NB(S11) ----

void TaxForm_NB_Sch11_tab1::AssociateFormData()
{
    showCalculated(*this, {
        {"fld_59140", "From line 8 of your federal Schedule 11."},
        {"fld_TotalTuition", "Calculated: lines 1 and 2 together."},
        {"fld_AdjTaxInc",
         "Calculated: line 26000 of your return; above ${firstBracketTop}, line 8 of your Form NB428 divided by {lowestRate.00%}."},
        {"fld_MiscCredit", "Calculated: the amounts of lines 1 to 33 of your Form NB428 claimed before this schedule."},
        {"fld_AfterMiscCredit", "Calculated: line 4 minus line 5."},
        {"fld_UnusedAmtForYear", "Calculated: the lesser of lines 1 and 6."},
        {"fld_UnusedAmtForYear_1", "Calculated: line 7."},
        {"fld_CreditUnapplied", "Calculated: line 6 minus line 7."},
        {"fld_AmtForYear", "Calculated: the lesser of lines 2 and 8."},
        {"fld_58560", "Calculated: lines 7 and 9 together."},
        {"fld_TotalTuition_1", "Calculated: line 3."},
        {"fld_58560_1", "Calculated: line 10."},
        {"fld_TuitionUnused", "Calculated: line 11 minus line 12."},
        {"fld_59140UnderMax", "Calculated: line 2, at most ${tuitionTransferMax}."},
        {"fld_AmtForYear_1", "Calculated: line 9."},
        {"fld_MaxTransfer", "Calculated: line 14 minus line 15."},
        {"fld_CarryOver", "Calculated: line 13 minus line 17."},
    });
    ProvFormPages::bindRequest(*this, "fld_59200", tr("at most line 16"));
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule NB(S12) ----

void TaxForm_NB_Sch12_tab1::AssociateFormData()
{
    showCalculated(*this, {
        {"fld_TotalAmount", "Calculated: the amounts paid above together."},
        {"fld_3", "Calculated: line 1 minus line 2, at most ${renovationMax}."},
        {"fld_RenoExpense", "Calculated: line 3 minus line 4."},
        {"fld_FinalCredit", "Calculated: {renovationRate%} of line 5, for a resident of New Brunswick at the end of the year."},
    });
    for (StyledDateEdit* date : findChildren<StyledDateEdit*>())
        date->setCalendarPopup(true);
    BaseTaxPage::AssociateFormData();
}

// ---- T1258 ----

void TaxForm_T1258New_tab1::AssociateFormData()
{
    ProvFormPages::bindEquityCredit(*this, {{"fld_6169", "fld_2", "fld_3", "fld_4", "fld_5", "fld_6", "fld_7", "fld_8",
                                             "fld_9", "fld_6170", "fld_6171", "fld_6172", "fld_temp_12", "fld_temp_12_1",
                                             "fld_unused_invcredit"},
                                            NewBrunswickFigures::kSmallBusinessInvestorMax,
                                            "From line 95 of your Form NB428."});
    BaseTaxPage::AssociateFormData();
}
