#include "TaxData_NB_Tax.h"
#include "PageTabs.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "pages/TaxForm_NB_Tax_tab1.h"
#include "pages/TaxForm_NB_Tax_tab2.h"
#include "pages/TaxForm_NB_Tax_tab3.h"
#include "pages/TaxForm_NB_Tax_tab4.h"

TaxData_NB_Tax::TaxData_NB_Tax() : Prov428Form(kType, NewBrunswickFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds. Lines 82 and 84 are worked afresh on every pass
// and never stored (registered last, so that pages and printing find them).
void TaxData_NB_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addWorksheet(fld_5808, "fld_5808");
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_spouse_baseamt)});
    addSpouseAndDependantLines();
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addField(fld_after_58200, "fld_after_58200");
    addContributionLines();
    addFields({QL_FIELD(fld_ws_b58315), QL_FIELD(fld_58315), QL_FIELD(fld_ws_b58316), QL_FIELD(fld_58316),
               QL_FIELD(fld_after_58316), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_pension_inc),
               QL_FIELD(fld_caregiver)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_after_58400), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_studentloan), QL_FIELD(fld_tuition), QL_FIELD(fld_58600)});
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addMedicalWorksheets();
    addLowestRateLines();
    addFields({QL_FIELD(fld_345FromS9), QL_FIELD(fld_345FromS9_credit), QL_FIELD(fld_347FromS9),
               QL_FIELD(fld_347FromS9_credit), QL_FIELD(fld_5896), QL_FIELD(fld_6150), QL_FIELD(fld_tax_taxincome),
               QL_FIELD(fld_6151), QL_FIELD(fld_after_6151), QL_FIELD(fld_nonref_credit), QL_FIELD(fld_before_6152),
               QL_FIELD(fld_before_6152_1), QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_F427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_prov_minimumtax), QL_FIELD(fld_after_AMT),
               QL_FIELD(fld_t2203_nb_percent), QL_FIELD(fld_t2203_nb_49)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_nb_percent));
    addFields({QL_FIELD(fld_fromT2036), QL_FIELD(fld_after_T2036), QL_FIELD(fld_bClaimLowIncCredit),
               QL_FIELD(fld_6156), QL_FIELD(fld_after_6156)});
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_after_6156_forprint), QL_FIELD(fld_6157), QL_FIELD(fld_6158), QL_FIELD(fld_6159),
               QL_FIELD(fld_after_6159), QL_FIELD(fld_adjusted_family_income_1), QL_FIELD(fld_b4_lowinc_rate),
               QL_FIELD(fld_b4_lowinc_reduction), QL_FIELD(fld_lowinc_reduction), QL_FIELD(fld_before_6155),
               QL_FIELD(fld_b4_unused_lowinccredit_A), QL_FIELD(fld_b4_unused_lowinccredit_B),
               QL_FIELD(fld_unused_lowinccredit), QL_FIELD(fld_6155), QL_FIELD(fld_polcredit),
               QL_FIELD(fld_before_6167), QL_FIELD(fld_6167), QL_FIELD(fld_after_6167), QL_FIELD(fld_fromT1258),
               QL_FIELD(fld_nbtax)});
    addFields({QL_FIELD(fld_lowinc_baseamt), QL_FIELD(fld_lowinc_rate)});
}

void TaxData_NB_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_NB_Tax_tab1>(1, this);
    tabs.add<TaxForm_NB_Tax_tab2>(2, this);
    tabs.add<TaxForm_NB_Tax_tab3>(3, this);
    tabs.add<TaxForm_NB_Tax_tab4>(4, this);
}

int TaxData_NB_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    using namespace ProvChecks;
    int count = 0;
    if (nonZero(fld_58315) && nonZero(fld_58316)) {
        messages.push_back(CString("Field 58315 cannot be claimed at the same time as field 58316."));
        ++count;
    }
    // A worksheet naming no dependant of the return is passed over.
    count += checkInfirmAndCaregiverDependants(messages, GetDepInfo(), fld_5820_dep, fld_5840_dep, 3, true);
    return count;
}

void TaxData_NB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_infirmdep_amount);
    writeContributions(out);
    out.D(58360, fld_pension_inc);
    out.D(58315, fld_58315);
    out.D(58316, fld_58316);
    out.D(58400, fld_caregiver);
    writeDisabilityToTuition(out);
    out.D(58600, fld_58600);
    writeSpouseTransferToMinimumTax(out);
    out.C(61560, fld_6156);
    out.D(61570, fld_6157);
    out.D(61580, fld_6158);
    out.D(61590, fld_6159);
    out.D(61550, fld_6155);
    out.C(61670, fld_6167);
}
