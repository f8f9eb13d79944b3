#include "TaxData_YT_Tax.h"
#include "PageTabs.h"
#include "YukonFigures.h"
#include "Netfile.h"
#include "pages/TaxForm_YT_Tax_tab1.h"
#include "pages/TaxForm_YT_Tax_tab2.h"
#include "pages/TaxForm_YT_Tax_tab3.h"

TaxData_YT_Tax::TaxData_YT_Tax() : Prov428Form(kType, YukonFigures::kCredits) { registerFields(); }

// Registration order is the stream order of the stored form; each worksheet is
// registered beside the line it feeds. The age worksheet only shows the T1's
// and is not stored.
void TaxData_YT_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount),
               QL_FIELD(fld_spouse_amount), QL_FIELD(fld_dep_amount)});
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addFields({QL_FIELD(fld_5814), QL_FIELD(fld_5818), QL_FIELD(fld_5825), QL_FIELD(fld_after_58189)});
    addContributionLines();
    addFields({QL_FIELD(fld_CanEmp_Amt), QL_FIELD(fld_58326), QL_FIELD(fld_Adoption_Exp)});
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFields({QL_FIELD(fld_after_58330), QL_FIELD(fld_pension_inc), QL_FIELD(fld_disability)});
    addWorksheet(fld_5844, "fld_5844");
    addFields({QL_FIELD(fld_5848_overwrite), QL_FIELD(fld_5848)});
    addWorksheetRow(fld_5848_dep, "fld_5848_dep");
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_b4_studentloan)});
    addStudentLines();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med)});
    addMedicalLines();
    addWorksheetRow(fld_5872_dep, "fld_5872_dep");
    addFields({QL_FIELD(fld_5876), QL_FIELD(fld_5880), QL_FIELD(fld_5884)});
    addDonationLines();
    addFields({QL_FIELD(fld_taxable_income_tax_1), QL_FIELD(fld_6151), QL_FIELD(fld_after_6151), QL_FIELD(fld_6150_1),
               QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_fromline427), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromline117T691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_after_AMT),
               QL_FIELD(fld_t2203_yt_percent), QL_FIELD(fld_t2203_yt_53), QL_FIELD(fld_t2203_line58335836),
               QL_FIELD(fld_t2203_line58335836_credit), QL_FIELD(fld_t2203_not_yt_percent),
               QL_FIELD(fld_t2203_line_tmp28), QL_FIELD(fld_t2203_line_tmp29), QL_FIELD(fld_after_AMT_1),
               QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_after_T2036), QL_FIELD(fld_63810),
               QL_FIELD(fld_after_63810), QL_FIELD(fld_TotalBITC), QL_FIELD(fld_Amt62), QL_FIELD(fld_AmtBITC),
               QL_FIELD(fld_TotalBITC_1), QL_FIELD(fld_AmtBITC_1), QL_FIELD(fld_UnusedBITC), QL_FIELD(fld_63811),
               QL_FIELD(fld_63812), QL_FIELD(fld_63813), QL_FIELD(fld_b4_63860), QL_FIELD(fld_63860),
               QL_FIELD(fld_after_63860), QL_FIELD(fld_63850), QL_FIELD(fld_polcredit_cal), QL_FIELD(fld_YT_tax)});
    addFields({QL_FIELD(fld_63811_request), QL_FIELD(fld_63812_request), QL_FIELD(fld_63813_request)});
}

void TaxData_YT_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_YT_Tax_tab1>(1, this);
    tabs.add<TaxForm_YT_Tax_tab2>(2, this);
    tabs.add<TaxForm_YT_Tax_tab3>(3, this);
}

// The Yukon checks of a return are the manager's.
int TaxData_YT_Tax::Validate(unsigned char, std::list<CString>&) { return 0; }

// Every line with a code, in the form's order: whole dollars except the
// contributions and premiums, the Part C credits and the carry-backs, which
// keep their cents. Line 51's field carries the code 6151 but files as 61510;
// line 75 (63860) files before line 77 (63850).
void TaxData_YT_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    writePersonalAmounts(w);
    w.D(58170, fld_5814);
    w.D(58180, fld_5818);
    w.D(58189, fld_5825);
    writeContributions(w);
    w.D(58310, fld_CanEmp_Amt);
    w.D(58326, fld_58326);
    w.D(58330, fld_Adoption_Exp);
    w.D(58360, fld_pension_inc);
    writeDisabilityToTuition(w);
    w.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(w);
    w.C(63810, fld_63810);
    w.C(63811, fld_63811);
    w.C(63812, fld_63812);
    w.C(63813, fld_63813);
    w.C(63860, fld_63860);
    w.D(63850, fld_63850);
}
