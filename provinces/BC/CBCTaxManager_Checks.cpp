// The British Columbia manager's checks across the federal and British Columbia
// forms, the warnings before filing and the spouse exchange into BC(S2).
#include "CBCTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"

using namespace ProvChecks;

// Each test appends its own message and the method runs on, so one return can collect several
// warnings. Nothing is returned or changed in the forms here.
void CBCTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    TaxData_T1New& t1 = in.t1;
    const TaxData_BC_Tax* f = in.f;
    // Without a BC428, or with no amount at field 58980, both gift checks are skipped.
    if (f && nonZero(f->fld_5898a)) {
        // Without a Schedule 9 the limit is 0, so the gifts are compared with nothing claimed
        // federally.
        const double line34000 = in.sch9 ? in.sch9->fld_34000.value() : 0.0;
        if (exceeds(f->fld_5898a, line34000))
            messages.push_back(format("%s cannot be greater than %s.",
                                      QStringLiteral("The amount of qualifying gifts for field 58980 in BC tax form"),
                                      QStringLiteral("field 34000 of Schedule 9")));
        // A spouse's farming counts only if all three hold: the spouse can be claimed, is
        // self-employed and is marked as having farming income.
        const bool spouseFarms = t1.CanClaimSpouse() && t1.fld_bSpouseSelfEmp.isChecked()
                                 && f->fld_bSpouseHasFarmingIncome.isChecked();
        if (t1.m_farmingCount < 1 && !spouseFarms)
            messages.push_back(
                CString("Field 5898 in BC tax form requires you or your spouse have a farming activity in the return."));
    }
    const bool selfEmployed = t1.HasSelfEmploymentIncome2(0);
    if (t1014_1() && !selfEmployed)
        messages.push_back(CString("Form T1014-1 requires a self-employment income."));
    if (t1014_2() && !selfEmployed)
        messages.push_back(CString("Form T1014-2 requires a self-employment income."));
}

// The spouse's line 24 counts the further amounts too.
void CBCTaxManager::takePartnerAmounts(TaxData_BC_Sch2&, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                                       CProvincialTaxManager&)
{
    // This adds into line24 itself and leaves line24Further as it was, so a second call on the
    // same amounts would count the further part twice.
    amounts.line24 = amounts.line24 + amounts.line24Further;
}
