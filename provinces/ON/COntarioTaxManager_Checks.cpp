// The Ontario manager's checks across the federal and Ontario forms, and the
// return summary's Ontario figures.
#include "COntarioTaxManager.h"
#include "Dependants.h"
#include "OntarioStoredForms.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"

using namespace ProvChecks;

namespace {

constexpr int on428 = TaxData_ON_Tax::kType;

// The pension income amount, claimed on the federal and the Ontario form together.
const PairedClaim kPensionClaim = {
    "fld_314", on428, "fld_5836",
    "Pension income amount must be claimed in field 314 of Federal Schedule 1 and field 5836 of Provincial Tax "
    "Form at the same time."};

// Gross self-employment incomes, lines 13499, 13699, 13899, 14099 and 14299.
const char* const kSelfEmployedLines[] = {"fld_162", "fld_164", "fld_166", "fld_168", "fld_170"};

} // namespace

void COntarioTaxManager::checkBeforeClaims(std::list<CString>& messages, const Checked& in)
{
    checkPairedClaim(messages, in.t1, in.f, kPensionClaim);
}

void COntarioTaxManager::checkBeforeSchedules(std::list<CString>& messages, const Checked& in)
{
    const TaxData_ON_Tax* f = in.f;
    if (TaxData_ON_Credit* credit = on479()) {
        if (nonZero(credit->fld_63095) && isZero(amountOf(f, "fld_5876")))
            messages.push_back(format("%s requires an amount in %s.", QStringLiteral("Field 63095 of ON Credit"),
                                      QStringLiteral("field 58769 in ON Tax")));
        double selfEmployed = 0.0;
        for (const char* line : kSelfEmployedLines)
            selfEmployed += amountOf(&in.t1, line);
        const int partnership = credit->fld_63265;
        const char* noIncome = "You reported Ontario tax credit for self-employed individual, but you didn't report "
                               "any self-employment income in T1.";
        if (partnership == 0 && isZero(selfEmployed)) {
            messages.push_back(CString(noIncome));
        } else if (partnership != 0 && nonZero(credit->fld_6320)) {
            if (isZero(selfEmployed))
                messages.push_back(CString(noIncome));
            if (partnership != 1)
                messages.push_back(CString("You claimed Ontario tax credit for self-employed individual, but you "
                                           "didn't answer whether any of the tax credits is from a partnership."));
        }
    }
}

void COntarioTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    const TaxData_ON_Tax* f = in.f;
    if (f && nonZero(f->fld_62150)) {
        // Schedule 9's line 34000 reaches the plug-in once the program hands Schedule 9 in.
        const double line34000 = 0.0;
        if (exceeds(f->fld_62150, line34000))
            messages.push_back(format("%s cannot be greater than %s.", QStringLiteral("Field 62150"),
                                      QStringLiteral("field 34000 of Schedule 9")));
        if (!f->fld_ws_bF6098Qualified.isChecked())
            messages.push_back(CString(
                "Please confirm field 62150 of ON-Tax form is a qualified food donation for the tax year."));
    }
}

void COntarioTaxManager::checkCoupleFirst(std::list<CString>& messages, CProvincialTaxManager& partner)
{
    using ProvSpouseExchange::partnerFlag;
    if (TaxData_ON_BEN* ben = onBen()) {
        const bool livingApart = ben->fld_6108.isChecked() && partnerFlag(partner, 61080) != 0;
        if (ben->fld_OEPTC_apply.isChecked() && partnerFlag(partner, 61020) != 0 && !livingApart)
            messages.push_back(CString("You and your spouse or common-law partner can NOT claim property tax credit on "
                                       "form ON-BEN at the same time."));
    }
}

void COntarioTaxManager::warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11*)
{
    TaxData_ON_BEN* ben = onBen();
    if (ben && !ben->fld_OEPTC_apply.isChecked()) {
        if (t1 && t1->HasSpouse())
            messages.push_back(CString("Please confirm you don't want to claim the Ontario property and energy tax "
                                       "credit. Only one spouse can claim it."));
        else
            messages.push_back(CString("Please confirm you don't want to claim Ontario property and energy tax credit."));
    }
}
