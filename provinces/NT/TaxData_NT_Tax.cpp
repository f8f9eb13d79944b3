#include "TaxData_NT_Tax.h"
#include "PageTabs.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "pages/TaxForm_NT_Tax_tab1.h"
#include "pages/TaxForm_NT_Tax_tab2.h"
#include "pages/TaxForm_NT_Tax_tab3.h"

TaxData_NT_Tax::TaxData_NT_Tax() : Prov428Form(kType, NorthwestTerritoriesFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet is
// registered right after the line it feeds.
void TaxData_NT_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addWorksheet(fld_5808, "fld_5808");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addSpouseAndDependantLines();
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addField(fld_after_58160, "fld_after_58160");
    addContributionLines();
    addFields({QL_FIELD(fld_after_58305), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_pension_inc),
               QL_FIELD(fld_caregiver)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_after_58400), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addField(fld_after_58480, "fld_after_58480");
    addStudentLines();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addWorksheetRow(fld_5872_dep, "fld_5872_dep");
    addFields({QL_FIELD(fld_58769), QL_FIELD(fld_5880), QL_FIELD(fld_nonref_rate), QL_FIELD(fld_5884)});
    addDonationLines();
    addFields({QL_FIELD(fld_tax_inc_tax_1), QL_FIELD(fld_61510), QL_FIELD(fld_after_6151), QL_FIELD(fld_61500_1),
               QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_before_T2036),
               QL_FIELD(fld_t2203_nt_percent), QL_FIELD(fld_t2203_nt_48)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_nt_percent));
    addFields({QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_foreign_taxcredit_after), QL_FIELD(fld_6255),
               QL_FIELD(fld_polcredit), QL_FIELD(fld_NT_tax)});
    // Worked each calculation; the page finds it by name, the file never holds it.
    addField(fld_spouse_baseamt, "fld_spouse_baseamt");
}

void TaxData_NT_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_NT_Tax_tab1>(1, this);
    tabs.add<TaxForm_NT_Tax_tab2>(2, this);
    tabs.add<TaxForm_NT_Tax_tab3>(3, this);
}

int TaxData_NT_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkInfirmAndCaregiverDependants(messages, GetDepInfo(), fld_5820_dep, fld_5840_dep, 3);
}

void TaxData_NT_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_infirmdep_amount);
    // Line 19 as line 23 counts it: the RC269 contributions go with the CPP ones,
    // so that the filed lines add up to the filed 58800.
    out.C(58240, fld_cpp_emp + fld_cpp_emp_rc269);
    writeCommonLines(out, 58280, 58305);
    out.D(58360, fld_pension_inc);
    out.D(58400, fld_caregiver);
    writeDisabilityToTuition(out);
    out.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(out);
    out.D(62550, fld_6255);
}
