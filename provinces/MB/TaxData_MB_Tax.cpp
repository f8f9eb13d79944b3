#include "TaxData_MB_Tax.h"
#include "DateUtil.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_MB_Tax::TaxData_MB_Tax() : Prov428Form(kType, ManitobaFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds.
void TaxData_MB_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addWorksheet(fld_5808, "fld_5808");
    addField(fld_spouse_base_amt, "fld_spouse_base_amt");
    addSpouseAndDependantLines();
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addField(fld_after_58200, "fld_after_58200");
    addContributionLines();
    addFields({QL_FIELD(fld_5830), QL_FIELD(fld_5845), QL_FIELD(fld_5839), QL_FIELD(fld_5841), QL_FIELD(fld_adoption)});
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFields({QL_FIELD(fld_after_58330), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1),
               QL_FIELD(fld_pension_inc), QL_FIELD(fld_caregiver)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_b4_58440), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addField(fld_after_58480, "fld_after_58480");
    addStudentLines();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_6147), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addMedicalWorksheets();
    addLowestRateLines();
    addDonationLines();
    addFields({QL_FIELD(fld_tax_beforecal), QL_FIELD(fld_6151), QL_FIELD(fld_after_6151),
               QL_FIELD(fld_nonref_credit_1), QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_Line427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_minimum_tax), QL_FIELD(fld_fromT691), QL_FIELD(fld_after_t691),
               QL_FIELD(fld_t2203_mb_percent), QL_FIELD(fld_t2203_mb_54)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_mb_percent));
    addFields({QL_FIELD(fld_before_6140), QL_FIELD(fld_61794), QL_FIELD(fld_polcredit), QL_FIELD(fld_before_6080),
               QL_FIELD(fld_60800), QL_FIELD(fld_b4_T2036), QL_FIELD(fld_foreign_tax_credit), QL_FIELD(fld_b4_6083),
               QL_FIELD(fld_60830), QL_FIELD(fld_b4_6085), QL_FIELD(fld_60850), QL_FIELD(fld_b4_60860),
               QL_FIELD(fld_60860), QL_FIELD(fld_b4_6092), QL_FIELD(fld_60920), QL_FIELD(fld_mb_tax)});
}

// ---- checks of the dependants chosen on the worksheets ----

int TaxData_MB_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int infirm[kDependantWorksheets];
    int caregiver[kDependantWorksheets];
    for (int i = 0; i < kDependantWorksheets; ++i) {
        infirm[i] = fld_5820_dep[i].fld_depIndex;
        caregiver[i] = fld_5840_dep[i].fld_depIndex;
    }
    using ProvChecks::checkSameDependantTwice;
    int added = checkSameDependantTwice(messages, infirm, kDependantWorksheets,
                                        "Same dependants were selected for field 58200 (Infirm dependant amount).");
    added += checkSameDependantTwice(messages, caregiver, kDependantWorksheets,
                                     "Same dependants were selected for field 58400 (caregiver amount).");
    added += checkInfirm(messages, infirm);
    added += checkCaregiver(messages, caregiver);
    added += checkInfirmAlsoCaregiver(messages, infirm, caregiver);
    if (ProvChecks::nonZero(fld_5830) && ProvChecks::nonZero(fld_5845)) {
        messages.push_back(ProvChecks::format("Field %s and %s cannot be claimed at the same time.",
                                              QStringLiteral("58315"), QStringLiteral("58316")));
        ++added;
    }
    return added;
}

namespace {

// The dependant a worksheet names; null for none and for a number beyond the
// list (a damaged file): such a worksheet counts as naming no one.
const _OneDependantInfoStru* chosen(const DependantInfoStruct* deps, int number)
{
    return number > 0 && deps ? deps->dependant(number) : nullptr;
}

int ageIn2024(const _OneDependantInfoStru& d) { return kTaxYear - d.birthDate.year(); }

bool isParentOrGrandparent(int relationship) { return relationship >= 2 && relationship <= 5; }

} // namespace

int TaxData_MB_Tax::checkInfirm(std::list<CString>& messages, const int* ids) const
{
    int added = 0;
    for (int i = 0; i < kDependantWorksheets; ++i) {
        const _OneDependantInfoStru* d = chosen(GetDepInfo(), ids[i]);
        if (!d || (ageIn2024(*d) > 17 && d->IsInfirmOrDisabled()))
            continue;
        messages.push_back(CString(
            QString::asprintf("Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.", i + 1)));
        ++added;
    }
    return added;
}

int TaxData_MB_Tax::checkCaregiver(std::list<CString>& messages, const int* ids) const
{
    int added = 0;
    for (int i = 0; i < kDependantWorksheets; ++i) {
        const _OneDependantInfoStru* d = chosen(GetDepInfo(), ids[i]);
        if (!d)
            continue;
        const int age = ageIn2024(*d);
        const bool qualifies =
            age >= 18 && (d->IsInfirmOrDisabled() || (isParentOrGrandparent(d->relationship) && age >= 65));
        if (qualifies)
            continue;
        messages.push_back(CString(
            QString::asprintf("Dependant %d for field 58400 is not qualified for the caregiver amount.", i + 1)));
        ++added;
    }
    return added;
}

int TaxData_MB_Tax::checkInfirmAlsoCaregiver(std::list<CString>& messages, const int* infirm,
                                             const int* caregiver) const
{
    for (int i = 0; i < kDependantWorksheets; ++i)
        for (int j = 0; j < kDependantWorksheets; ++j)
            if (infirm[i] > 0 && infirm[i] == caregiver[j]) {
                messages.push_back(CString("Field 58200 and 58400 cannot claim same dependant."));
                return 1;
            }
    return 0;
}

// ---- filing lines, in the order of the form (61470 before 58689) ----

void TaxData_MB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines n(block);
    writePersonalAmounts(n);
    n.D(58200, fld_infirmdep_amount);
    writeContributions(n);
    n.D(58315, fld_5830);
    n.D(58316, fld_5845);
    n.D(58325, fld_5839);
    n.D(58326, fld_5841);
    n.D(58330, fld_adoption);
    n.D(58360, fld_pension_inc);
    n.D(58400, fld_caregiver);
    writeDisabilityToTuition(n);
    n.D(58600, fld_5860);
    n.D(58640, fld_spouse_transfer);
    n.D(61470, fld_6147);
    writeCommonLines(n, 58689, 61540);
    n.D(61794, fld_61794);
    n.C(60800, fld_60800);
    n.C(60830, fld_60830);
    n.C(60850, fld_60850);
    n.C(60860, fld_60860);
    n.C(60920, fld_60920);
}
