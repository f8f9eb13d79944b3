// The Yukon manager's checks across the federal and Yukon forms, with the
// spouse's return, and the warnings before filing.
#include "Dependants.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_T1New.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"
#include "YukonFigures.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;

namespace {

// The children's arts amount the family's dependants allow: 500 for each child
// under 17 or disabled dependant aged 17 or 18, and 500 more for each disabled
// dependant under 19.
double childrensArtsLimit(const DependantInfoStruct* deps)
{
    if (!deps)
        return 0.0;
    const int children = deps->GetDepChildrenNumberBetweenAges(0, 16);
    const int disabled17or18 = deps->GetDisabledDependantsBetweenAges(17, 18);
    const int disabledUnder19 = deps->GetDisabledDependantsBetweenAges(0, 18);
    return YukonFigures::kChildrenArtsPerChild * (children + disabled17or18 + disabledUnder19);
}

} // namespace

void YTTaxManager::checkAfterDisabilityClaim(std::list<CString>& messages, const Checked& in)
{
    if (in.f && exceeds(in.f->fld_58326, childrensArtsLimit(m_depInfo)))
        messages.push_back(CString("According to dependant information, Field 5841 in YT tax form exceeds the limit."));
}

void YTTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    TaxData_T1New& t1 = in.t1;
    const TaxData_YT_Tax* f = in.f;
    const TaxData_YT_Sch14* s14 = ytSch14();
    if (s14 && nonZero(s14->fld_F63856 + s14->fld_F63855) && !t1.HasSelfEmploymentIncome()
        && t1.m_rentalCount == 0)
        messages.push_back(CString("To claim YT business carbon price rebate (YT Sch14), there should be a "
                                   "self-employment activity, or rental/partnership income/loss."));

    // Without a birth date the age is unknown: the credit stays claimed, and the
    // person is asked for the date rather than losing it silently.
    if (f && t1.GetAge() < 0 && nonZero(f->fld_63810 + f->fld_after_63810))
        messages.push_back(CString("Please enter your date of birth on page 1 of the T1 return: the Yukon business "
                                   "investment tax credit (line 63810) is only for persons 19 or older."));
}

void YTTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    // A spouse without a manager answers no code: every amount of it counts as 0.
    CProvincialTaxManager noManager(PROV_NONE);
    Prov428Manager::ValidateWithCoupled(messages, partner ? partner : &noManager);
}
