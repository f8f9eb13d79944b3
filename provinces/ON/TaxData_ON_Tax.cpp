#include "TaxData_ON_Tax.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_ON_Tax::TaxData_ON_Tax()
    : Prov428Form(kType, OntarioFigures::kCredits, OntarioFigures::kMedOtherDepThreshold,
                  OntarioFigures::kCredits.medicalRate, OntarioFigures::kMedOtherDepMaxClaim)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds.
void TaxData_ON_Tax::registerFields()
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_base_inc, "fld_base_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_tax_rate, "fld_tax_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");

    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_5804, "fld_5804");
    addField(fld_AgeAmount, "fld_AgeAmount");
    addWorksheet(fld_5808, "fld_5808");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_5812, "fld_5812");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_5816, "fld_5816");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_5819, "fld_5819");
    addWorksheet(fld_5819_dep[0], "fld_5819_dep0");
    addWorksheet(fld_5819_dep[1], "fld_5819_dep1");
    addWorksheet(fld_5819_dep[2], "fld_5819_dep2");
    addWorksheet(fld_5819_dep[3], "fld_5819_dep3");
    addField(fld_after_58185, "fld_after_58185");
    addField(fld_5824, "fld_5824");
    addField(fld_5824_rc269, "fld_5824_rc269");
    addField(fld_5828, "fld_5828");
    addField(fld_5832, "fld_5832");
    addField(fld_5829, "fld_5829");
    addField(fld_5833, "fld_5833");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addField(fld_after_5833, "fld_after_5833");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_b4_58360_1, "fld_b4_58360_1");
    addField(fld_5836, "fld_5836");
    addField(fld_ws5836_2, "fld_ws5836_2");
    addField(fld_ws5836_4, "fld_ws5836_4");
    addField(fld_ws5836_5, "fld_ws5836_5");
    addField(fld_b4_58440, "fld_b4_58440");
    addField(fld_DisabilityAmt, "fld_DisabilityAmt");
    addWorksheet(fld_5844, "fld_5844");
    addField(fld_5848, "fld_5848");
    addWorksheet(fld_5848_dep[0], "fld_5848_dep1");
    addWorksheet(fld_5848_dep[1], "fld_5848_dep2");
    addWorksheet(fld_5848_dep[2], "fld_5848_dep3");
    addWorksheet(fld_5848_dep[3], "fld_5848_dep4");
    addWorksheet(fld_5848_dep[4], "fld_5848_dep5");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_5852, "fld_5852");
    addField(fld_5856, "fld_5856");
    addField(fld_5864, "fld_5864");
    addField(fld_b4_med, "fld_b4_med");
    addField(fld_5868, "fld_5868");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_after_5868, "fld_after_5868");
    addField(fld_b4_5872, "fld_b4_5872");
    addField(fld_5872, "fld_5872");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_credit_345FromS9, "fld_credit_345FromS9");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_credit_347FromS9, "fld_credit_347FromS9");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");

    addField(fld_tax_calc_line8, "fld_tax_calc_line8");
    addField(fld_nonref_credit_1, "fld_nonref_credit_1");
    addField(fld_b4_61510, "fld_b4_61510");
    addField(fld_61510, "fld_61510");
    addField(fld_after_61510, "fld_after_61510");
    addField(fld_b4_61520, "fld_b4_61520");
    addField(fld_61520, "fld_61520");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addField(fld_temp48, "fld_temp48");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_temp49, "fld_temp49");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_t2203_on_percent, "fld_t2203_on_percent");
    addField(fld_t2203_on_53, "fld_t2203_on_53");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_not_on_percent, "fld_t2203_not_on_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_t2203_line_splitinc_tax, "fld_t2203_line_splitinc_tax");
    addField(fld_t2203_line_adjontax, "fld_t2203_line_adjontax");
    addField(fld_after_61540_1, "fld_after_61540_1");
    addField(fld_after_61540_2, "fld_after_61540_2");
    addField(fld_Line49, "fld_Line49");
    addField(fld_ForSurtax, "fld_ForSurtax");
    addField(fld_SurTax_1, "fld_SurTax_1");
    addField(fld_SurTax_2, "fld_SurTax_2");
    addField(fld_SurTax_Total, "fld_SurTax_Total");
    addField(fld_t2203_SurTax_Total, "fld_t2203_SurTax_Total");
    addField(fld_after_SurTax, "fld_after_SurTax");
    addField(fld_61520_1, "fld_61520_1");
    addField(fld_after_6152, "fld_after_6152");
    addField(fld_Line95FromT691, "fld_Line95FromT691");
    addField(fld_TaxFromT691, "fld_TaxFromT691");
    addField(fld_after_TaxFromT691, "fld_after_TaxFromT691");
    addField(fld_basic_reduction, "fld_basic_reduction");
    addField(fld_6269_overwrite, "fld_6269_overwrite");
    addField(fld_NumOfDepChildren, "fld_NumOfDepChildren");
    addField(fld_DepChildren_Deduction, "fld_DepChildren_Deduction");
    addField(fld_6097_overwrite, "fld_6097_overwrite");
    addField(fld_NumOfDisabledDep, "fld_NumOfDisabledDep");
    addField(fld_DisabledDep_Deduction, "fld_DisabledDep_Deduction");
    addField(fld_Temp64, "fld_Temp64");
    addField(fld_Temp65, "fld_Temp65");
    addField(fld_AfterT691_1, "fld_AfterT691_1");
    addField(fld_reduction_claimed, "fld_reduction_claimed");
    addField(fld_tax_after_reduction, "fld_tax_after_reduction");
    addField(fld_CreditFromT2036, "fld_CreditFromT2036");
    addField(fld_after_CreditFromT2036, "fld_after_CreditFromT2036");
    addField(fld_b4_62140, "fld_b4_62140");
    addField(fld_62140, "fld_62140");
    addField(fld_after_CreditFrom428A, "fld_after_CreditFrom428A");
    addField(fld_ws_bF6098Qualified, "fld_ws_bF6098Qualified");
    addField(fld_62150, "fld_62150");
    addField(fld_FoodCredit, "fld_FoodCredit");
    addField(fld_after_FoodCredit, "fld_after_FoodCredit");
    addField(fld_ohp, "fld_ohp");
    addField(fld_ontax, "fld_ontax");

    addField(fld_inc_260, "fld_inc_260");
    addField(fld_inc200_250, "fld_inc200_250");
    addField(fld_inc200_250_1, "fld_inc200_250_1");
    addField(fld_inc200_250_hp, "fld_inc200_250_hp");
    addField(fld_inc360_385, "fld_inc360_385");
    addField(fld_inc360_385_1, "fld_inc360_385_1");
    addField(fld_inc360_385_2, "fld_inc360_385_2");
    addField(fld_inc360_385_hp, "fld_inc360_385_hp");
    addField(fld_inc480_486, "fld_inc480_486");
    addField(fld_inc480_486_1, "fld_inc480_486_1");
    addField(fld_inc480_486_2, "fld_inc480_486_2");
    addField(fld_inc480_486_hp, "fld_inc480_486_hp");
    addField(fld_inc720_726, "fld_inc720_726");
    addField(fld_inc720_726_1, "fld_inc720_726_1");
    addField(fld_inc720_726_2, "fld_inc720_726_2");
    addField(fld_inc720_726_hp, "fld_inc720_726_hp");
    addField(fld_inc2000_2006, "fld_inc2000_2006");
    addField(fld_inc2000_2006_1, "fld_inc2000_2006_1");
    addField(fld_inc2000_2006_2, "fld_inc2000_2006_2");
    addField(fld_inc2000_2006_hp, "fld_inc2000_2006_hp");
    addField(fld_inc0_200, "fld_inc0_200");
    addField(fld_inc0_200_hp, "fld_inc0_200_hp");
    addField(fld_inc250_360, "fld_inc250_360");
    addField(fld_inc250_360_hp, "fld_inc250_360_hp");
    addField(fld_inc385_480, "fld_inc385_480");
    addField(fld_inc385_480_hp, "fld_inc385_480_hp");
    addField(fld_inc486_720, "fld_inc486_720");
    addField(fld_inc486_720_hp, "fld_inc486_720_hp");
    addField(fld_inc726_2000, "fld_inc726_2000");
    addField(fld_inc726_2000_hp, "fld_inc726_2000_hp");
    addField(fld_inc2006_up, "fld_inc2006_up");
    addField(fld_inc2006_up_hp, "fld_inc2006_up_hp");
}

int TaxData_ON_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = fld_5819_dep[i].fld_depIndex;
    return ProvChecks::checkSameDependantTwice(messages, ids, 4, "Same dependants were claimed for field 58185.")
           + checkCaregiverQualified(messages, ids, 4);
}

int TaxData_ON_Tax::checkCaregiverQualified(std::list<CString>& messages, const int* ids, int count) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (ids[i] <= 0)
            continue;
        // An index beyond the dependants held is not looked up (the worksheet counts it as none).
        const _OneDependantInfoStru* d = deps ? deps->dependant(ids[i]) : nullptr;
        if (!d)
            continue;
        if (2024 - d->birthDate.year() <= 17 || !d->IsInfirmOrDisabled()) {
            messages.push_back(CString(
                QString::asprintf("Dependant %d for field 58185 is not qualified for Ontario caregiver amount.", i + 1)));
            ++added;
        }
    }
    return added;
}

void TaxData_ON_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(58040, fld_5804, block);
    NETFILE_DOLLAR_FIELD_Func(58080, fld_AgeAmount, block);
    NETFILE_DOLLAR_FIELD_Func(58120, fld_5812, block);
    NETFILE_DOLLAR_FIELD_Func(58160, fld_5816, block);
    NETFILE_DOLLAR_FIELD_Func(58185, fld_5819, block);
    NETFILE_DOLLARCENT_VALUE_Func(58240, fld_5824, block);
    NETFILE_DOLLARCENT_VALUE_Func(58280, fld_5828, block);
    NETFILE_DOLLARCENT_VALUE_Func(58300, fld_5832, block);
    NETFILE_DOLLARCENT_VALUE_Func(58305, fld_5829, block);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_5833, block);
    NETFILE_DOLLAR_FIELD_Func(58360, fld_5836, block);
    NETFILE_DOLLAR_FIELD_Func(58440, fld_DisabilityAmt, block);
    NETFILE_DOLLAR_FIELD_Func(58480, fld_5848, block);
    NETFILE_DOLLAR_FIELD_Func(58520, fld_5852, block);
    NETFILE_DOLLAR_FIELD_Func(58560, fld_5856, block);
    NETFILE_DOLLAR_FIELD_Func(58640, fld_5864, block);
    NETFILE_DOLLAR_FIELD_Func(58689, fld_5868, block);
    NETFILE_DOLLAR_FIELD_Func(58729, fld_5872, block);
    NETFILE_DOLLAR_FIELD_Func(58769, fld_5876, block);
    NETFILE_DOLLAR_FIELD_Func(58800, fld_5880, block);
    NETFILE_DOLLAR_FIELD_Func(58840, fld_5884, block);
    NETFILE_DOLLAR_FIELD_Func(58969, fld_5896, block);
    NETFILE_DOLLAR_FIELD_Func(61500, fld_6150, block);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_61510, block);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_61520, block);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, block);
    NETFILE_NUMERIC_VALUE_Func(60969, fld_NumOfDepChildren, block);
    NETFILE_NUMERIC_VALUE_Func(60970, fld_NumOfDisabledDep, block);
    NETFILE_DOLLARCENT_VALUE_Func(62140, fld_62140, block);
    NETFILE_DOLLAR_FIELD_Func(62150, fld_62150, block);
}
