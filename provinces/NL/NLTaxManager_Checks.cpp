// The Newfoundland and Labrador manager's checks across the federal and
// provincial forms, the couple's checks and the warnings before filing.
#include "CTaxData_T1272.h"
#include "NLTaxManager.h"
#include "NewfoundlandLabradorFigures.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;

void NLTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    CTaxData_T1272* directEquity = t1272();
    if (directEquity && nonZero(directEquity->fld_credit) && in.t1.IsAgeUnder18())
        messages.push_back(CString("Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."));
}

void NLTaxManager::checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner)
{
    using ProvSpouseExchange::partnerAmount;
    const double ownActivity = amountOf(nlCredit(), "fld_62000");
    if (exceeds(ownActivity + partnerAmount(partner, 62000), NewfoundlandLabradorFigures::kPhysicalActivityMax))
        messages.push_back(CString("The total amount of Physical Activity Expenses (field 62000) from the couple "
                                   "exceeds maximum $2,000."));
}
