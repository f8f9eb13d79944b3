/*
 * Holds the amounts as named fields, offers one page to edit them and tells from two of them
 * whether Schedule 7 is needed.
 */
#include "TaxData_LastYearAmounts.h"
#include "Money.h"
#include "TaxForm_LastYearAmounts_tab1.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(TAXWIZARD_LASTYEAR)
{
    addFields({QL_FIELD(fld_RRSP_limit), QL_FIELD(fld_RRSP_Unused), QL_FIELD(fld_RRSP_HBPRepay),
               QL_FIELD(fld_RRSP_LLPRepay), QL_FIELD(fld_TuitionUnusedAmtFed), QL_FIELD(fld_TuitionUnusedAmtProv),
               QL_FIELD(fld_NetCapitalLoss), QL_FIELD(fld_Section31FarmLoss), QL_FIELD(fld_CloseDeferSecOptAmt)});
}

int TaxData_LastYearAmounts::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_LastYearAmounts_tab1(1, this, parent));
    return 1;
}

bool TaxData_LastYearAmounts::needSch7() const
{
    // Tests for non-zero, not for positive: an unused amount of -0.01 with no limit gives true.
    return IsNonZeroAmount(fld_RRSP_limit.value()) || IsNonZeroAmount(fld_RRSP_Unused.value());
}
