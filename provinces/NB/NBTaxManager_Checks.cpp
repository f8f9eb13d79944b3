// The New Brunswick manager's checks across the federal and New Brunswick
// forms, and the return summary's New Brunswick figures.
#include "NBTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvSummary.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;

namespace {

constexpr int nb428Type = TaxData_NB_Tax::kType;

// Credits claimed on the federal and the New Brunswick form together.
const PairedClaim kPairedClaims[] = {
    disabilityClaim(nb428Type, "fld_disability"),
    medicalClaim(nb428Type, "fld_medexpense"),
};

} // namespace

void NBTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    TaxData_NB_Tax* f = nb428();
    if (f && t1)
        for (const PairedClaim& claim : kPairedClaims)
            checkPairedClaim(messages, *t1, f, claim);
    TaxData_NB_Sch11* s11 = nbSch11();
    checkScheduleTwins(messages, PROV_NB, sch2, nbSch2(), sch11 != nullptr, s11 != nullptr);
    if (sch11 && s11 && isZero(sch11->fld_transferamt) && nonZero(s11->fld_59200))
        messages.push_back(CString("To transfer a tuition/education amount to a supporting individual, it must be "
                                   "claimed in field 327 of Federal Schedule 11 and field 5920 of Provincial "
                                   "Schedule 11 at the same time."));
}

void NBTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    TaxData_NB_Tax* f = nb428();
    if (!f || !partner)
        return;
    if (f->fld_bClaimLowIncCredit.isChecked() && ProvSpouseExchange::partnerFlag(*partner, 615701) != 0)
        messages.push_back(CString("You and your spouse or common-law partner can NOT claim low income tax reduction "
                                   "on provincial tax form 428 at the same time."));
}

bool NBTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    if (const TaxData_NB_Sch11* s11 = nbSch11(); sch11 && s11)
        warnTuitionTransfers(messages, sch11->fld_transferamt, s11->fld_59200);
    return true;
}

void NBTaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    using namespace ProvSummary;
    if (TaxData_NB_Tax* f = nb428())
        copy(summary, *f,
             {{"fld_5804", "fld_base_amount"}, {"fld_5808", "fld_age_amount"}, {"fld_5812", "fld_spouse_amount"},
              {"fld_5816", "fld_dep_amount"}, {"fld_5820", "fld_infirmdep_amount"}, {"fld_5824", "fld_cpp_emp"},
              {"fld_5828", "fld_cpp_self"}, {"fld_5832", "fld_ei"}, {"fld_5829", "fld_5829"},
              {"fld_5836", "fld_pension_inc"}, {"fld_5840", "fld_caregiver"}, {"fld_5844", "fld_disability"},
              {"fld_5848", "fld_disability_transfer"}, {"fld_5852", "fld_studentloan"},
              {"fld_5856", "fld_tuition"}, {"fld_5860", "fld_58600"}, {"fld_5864", "fld_spouse_transfer"},
              {"fld_5868", "fld_medexpense"}, {"fld_5872", "fld_5872"}, {"fld_5876", "fld_5876"},
              {"fld_5880", "fld_5880"}, {"fld_5884", "fld_5884"}, {"fld_5896", "fld_5896"},
              {"fld_6150", "fld_6150"}});
    if (TaxData_NB_Sch2* s2 = nbSch2()) {
        setZero(summary, {"fld_5901", "fld_5903", "fld_5909"});
        copy(summary, *s2, {{"fld_5902", "fld_1"}, {"fld_5905", "fld_2"}, {"fld_5907", "fld_3"},
                             {"fld_5912", "fld_59120"}});
    }
    TaxData_NB_Sch11* s11 = nbSch11();
    if (s11)
        setZero(summary, {"fld_5914", "fld_5916", "fld_5918", "fld_5920"});
    set(summary, "fld_Tuition_Unused_Prov", s11 ? s11->fld_CarryOver.value() : 0.0);
}
