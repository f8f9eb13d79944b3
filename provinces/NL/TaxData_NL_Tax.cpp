#include "TaxData_NL_Tax.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_NL_Tax::TaxData_NL_Tax() : Prov428Form(kType, NewfoundlandLabradorFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form: the fields, then
// the worksheets in the order of the lines they feed. The age worksheet is not
// stored.
void TaxData_NL_Tax::registerFields()
{
    addFields({QL_FIELD(fld_t1_260), QL_FIELD(fld_2), QL_FIELD(fld_basic_inc), QL_FIELD(fld_4), QL_FIELD(fld_rate),
               QL_FIELD(fld_6), QL_FIELD(fld_base_tax), QL_FIELD(fld_8)});
    addFields({QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount), QL_FIELD(fld_bclaimspouseamount),
               QL_FIELD(fld_spouse_baseamt)});
    addSpouseAndDependantLines();
    addFields({QL_FIELD(fld_infirmdep_amount), QL_FIELD(fld_after_58200), QL_FIELD(fld_after_58200_1)});
    addContributionLines();
    addFields({QL_FIELD(fld_5830), QL_FIELD(fld_58316), QL_FIELD(fld_58320), QL_FIELD(fld_adoption_exp),
               QL_FIELD(fld_after_58330), QL_FIELD(fld_b4_58360), QL_FIELD(fld_pension_inc), QL_FIELD(fld_caregiver),
               QL_FIELD(fld_after_58400), QL_FIELD(fld_disability), QL_FIELD(fld_disability_transfer),
               QL_FIELD(fld_after_58480)});
    addStudentLines();
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med), QL_FIELD(fld_medexpense), QL_FIELD(fld_ws_5868),
               QL_FIELD(fld_ws_5868_1), QL_FIELD(fld_ws_5868_2), QL_FIELD(fld_ws_5868_3), QL_FIELD(fld_ws_5868_4),
               QL_FIELD(fld_F23600), QL_FIELD(fld_3PcntF23600), QL_FIELD(fld_26), QL_FIELD(fld_27),
               QL_FIELD(fld_5872), QL_FIELD(fld_5876), QL_FIELD(fld_5880), QL_FIELD(fld_31), QL_FIELD(fld_5884),
               QL_FIELD(fld_345FromS9), QL_FIELD(fld_33), QL_FIELD(fld_347FromS9), QL_FIELD(fld_34), QL_FIELD(fld_35),
               QL_FIELD(fld_6150)});
    addFields({QL_FIELD(fld_37), QL_FIELD(fld_6151), QL_FIELD(fld_39), QL_FIELD(fld_40), QL_FIELD(fld_6152),
               QL_FIELD(fld_120T1), QL_FIELD(fld_180T1), QL_FIELD(fld_6152_temp3), QL_FIELD(fld_6152_temp5),
               QL_FIELD(fld_6152_temp6), QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_48),
               QL_FIELD(fld_before_AMT), QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_AfterMinTax),
               QL_FIELD(fld_t2203_nl_percent), QL_FIELD(fld_t2203_nl_51)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_nl_percent));
    addFields({QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_55), QL_FIELD(fld_6175), QL_FIELD(fld_polcredit),
               QL_FIELD(fld_58), QL_FIELD(fld_fromT1272), QL_FIELD(fld_fromT1272_after), QL_FIELD(fld_fromT1297),
               QL_FIELD(fld_after_fromT1297), QL_FIELD(fld_6190), QL_FIELD(fld_unused_vctc), QL_FIELD(fld_total_vctc),
               QL_FIELD(fld_after_vctc), QL_FIELD(fld_6186), QL_FIELD(fld_6186_after)});
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_b4_61870),
               QL_FIELD(fld_bClaimLowIncCredit), QL_FIELD(fld_6187), QL_FIELD(fld_6188), QL_FIELD(fld_6189),
               QL_FIELD(fld_6189_after), QL_FIELD(fld_netfamilyincome), QL_FIELD(fld_temp_69),
               QL_FIELD(fld_temp_70), QL_FIELD(fld_app_rate), QL_FIELD(fld_temp_72), QL_FIELD(fld_lowinc_reduction),
               QL_FIELD(fld_NL_tax), QL_FIELD(fld_temp83), QL_FIELD(fld_temp84), QL_FIELD(fld_temp85)});

    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addDisabilityWorksheets();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addMedicalWorksheets();
    addWorksheet(fld_ws_6152, "fld_ws_6152");

    // The child care amount was filed under line 58310 before.
    addFieldOldName("fld_58320", "fld_5831");
}

// ---- checks ----

int TaxData_NL_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = ProvChecks::checkInfirmAndCaregiverDependants(messages, GetDepInfo(), fld_5820_dep, fld_5840_dep, 3);
    if (ProvChecks::nonZero(fld_5830) && ProvChecks::nonZero(fld_58316)) {
        messages.push_back(CString("Field 58315 and 58316 cannot be claimed at the same time."));
        ++added;
    }
    return added;
}

// ---- filing ----

void TaxData_NL_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_infirmdep_amount);
    writeContributions(out);
    out.D(58315, fld_5830);
    out.D(58316, fld_58316);
    out.D(58320, fld_58320);
    out.D(58330, fld_adoption_exp);
    out.D(58360, fld_pension_inc);
    out.D(58400, fld_caregiver);
    writeDisabilityToTuition(out);
    out.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(out);
    out.D(61750, fld_6175);
    out.C(61820, fld_6190);
    out.C(61860, fld_6186);
    out.D(61870, fld_6187);
    out.D(61880, fld_6188);
    out.D(61890, fld_6189);
}
