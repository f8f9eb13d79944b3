#include "TaxData_BC_Tax.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_BC_Tax::TaxData_BC_Tax() : Prov428Form(kType, BritishColumbiaFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds. The spouse base amount, the reduction rate and the
// political contribution worksheet are worked afresh on every pass and never
// stored (registered last, so that pages and printing find them by name); the
// age worksheet is neither stored nor registered.
void TaxData_BC_Tax::registerFields()
{
    addFields({QL_FIELD(fld_t1_260), QL_FIELD(fld_t1_260_again), QL_FIELD(fld_basic_inc), QL_FIELD(fld_margin_inc),
               QL_FIELD(fld_rate), QL_FIELD(fld_margin_tax), QL_FIELD(fld_base_tax), QL_FIELD(fld_total_tax),
               QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addSpouseAndDependantLines();
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_5817, "fld_5817");
    addWorksheetRow(fld_5817_dep, "fld_5817_dep", 0);
    addFields({QL_FIELD(fld_after_58160), QL_FIELD(fld_after_58160_1)});
    addContributionLines();
    addFields({QL_FIELD(fld_5830), QL_FIELD(fld_5845), QL_FIELD(fld_after_58305), QL_FIELD(fld_adoption)});
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFields({QL_FIELD(fld_b4_58360), QL_FIELD(fld_pension_inc), QL_FIELD(fld_b4_58440),
               QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addField(fld_after_58480, "fld_after_58480");
    addStudentLines();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addMedicalWorksheets();
    addLowestRateLines();
    addFields({QL_FIELD(fld_Line16FromS9), QL_FIELD(fld_5896), QL_FIELD(fld_after5896),
               QL_FIELD(fld_bSpouseHasFarmingIncome), QL_FIELD(fld_5898a), QL_FIELD(fld_5898), QL_FIELD(fld_6150),
               QL_FIELD(fld_total_tax_1), QL_FIELD(fld_6151), QL_FIELD(fld_after_6151), QL_FIELD(fld_6150_again),
               QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_before_T2036),
               QL_FIELD(fld_t2203_bc_percent), QL_FIELD(fld_t2203_bc_53)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_on_percent));
    addFields({QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_after_T2036), QL_FIELD(fld_basic_reduction),
               QL_FIELD(fld_NetInc4Reduction), QL_FIELD(fld_baseamt), QL_FIELD(fld_before_app_rate),
               QL_FIELD(fld_before_tax_reduction), QL_FIELD(fld_tax_reduction), QL_FIELD(fld_tax_reduction_t2203),
               QL_FIELD(fld_after_tax_reduction), QL_FIELD(fld_logging_credit), QL_FIELD(fld_after_logging_credit),
               QL_FIELD(fld_6040), QL_FIELD(fld_polcredit), QL_FIELD(fld_after_pol_credit), QL_FIELD(fld_6045),
               QL_FIELD(fld_6047), QL_FIELD(fld_emp_inv_credit), QL_FIELD(fld_after_emp_inv_credit),
               QL_FIELD(fld_6881), QL_FIELD(fld_bc_tax)});
    addField(fld_SpouseBaseAmt, "fld_11_a");
    addFields({QL_FIELD(fld_reduction_rate), QL_FIELD(fld_pol_threshold), QL_FIELD(fld_pol_above),
               QL_FIELD(fld_pol_rate), QL_FIELD(fld_pol_creditAbove), QL_FIELD(fld_pol_creditBelow),
               QL_FIELD(fld_pol_total)});
}

bool TaxData_BC_Tax::inBritishColumbia() const { return getMainTaxProvince() == PROV_BC; }

int TaxData_BC_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = fld_5817_dep[i].fld_depIndex;
    int added = ProvChecks::checkSameDependantTwice(messages, ids, 4, "Same dependants were claimed for field 5817.");
    // With the spouse in the first worksheet, the others are dependants 1 to 3.
    if (ids[0] == CWSInfirmDepAmtData::kSpouse)
        added += checkCaregiversInfirm(messages, ids + 1, 3);
    else
        added += checkCaregiversInfirm(messages, ids, 4);
    if (ProvChecks::nonZero(fld_5830) && ProvChecks::nonZero(fld_5845)) {
        messages.push_back(ProvChecks::format("Field %s and %s cannot be claimed at the same time.",
                                              QStringLiteral("58315"), QStringLiteral("58316")));
        ++added;
    }
    return added;
}

// A caregiver claim is for a dependant of the list who is 18 or older in the
// year and infirm. An index that names no dependant of the list qualifies for
// nothing and is reported like any other.
int TaxData_BC_Tax::checkCaregiversInfirm(std::list<CString>& messages, const int* ids, int count) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (ids[i] <= 0)
            continue;
        const _OneDependantInfoStru* d = deps ? deps->dependant(ids[i]) : nullptr;
        if (d && 2024 - d->birthDate.year() > 17 && d->IsInfirmOrDisabled())
            continue;
        messages.push_back(CString(QString::asprintf(
            "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.", i + 1)));
        ++added;
    }
    return added;
}

void TaxData_BC_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58175, fld_5817);
    writeContributions(out);
    out.D(58315, fld_5830);
    out.D(58316, fld_5845);
    out.D(58330, fld_adoption);
    out.D(58360, fld_pension_inc);
    writeDisabilityToTuition(out);
    out.D(58600, fld_5860);
    writeCommonLines(out, 58640, 58969);
    out.D(58980, fld_5898);
    writeCommonLines(out, 61500, 61540);
    out.D(60400, fld_6040);
    out.C(60450, fld_6045);
    out.C(60470, fld_6047);
    out.C(68810, fld_6881);
}
