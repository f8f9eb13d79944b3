#include "NLTaxManager.h"
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "CWizData_NL.h"
#include "NewfoundlandLabradorFigures.h"
#include "pages/NewfoundlandLabradorPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_T1297.h"

namespace {

ProvPluginTables newfoundlandLabradorTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_NL_Tax::kType, "NL428", "Newfoundland and Labrador Tax", true, false, true, 0,
         &makeForm<TaxData_NL_Tax>},
        {TaxData_NL_Credit::kType, "NL479", "Newfoundland and Labrador Credits", true, false, false, 0,
         &makeForm<TaxData_NL_Credit>},
        {TaxData_NL_Sch2::kType, "NL(S2)",
         "Newfoundland and Labrador Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false,
         FORM_SCH2, &makeForm<TaxData_NL_Sch2>},
        {TaxData_NL_Sch11::kType, "NL(S11)", "Newfoundland and Labrador Tuition and Education Amounts", false, true,
         false, FORM_SCH11, &makeForm<TaxData_NL_Sch11>},
        {CTaxData_T1129::kType, "T1129", "Newfoundland and Labrador Research and Development Tax Credit", false,
         true, false, 0, &makeForm<CTaxData_T1129>},
        {CTaxData_T1272::kType, "T1272", "Newfoundland and Labrador Direct Equity Tax Credit", false, true, false, 0,
         &makeForm<CTaxData_T1272>},
        {TaxData_T1297::kType, "T1297", "Newfoundland and Labrador Resort Property Investment Tax Credit", false,
         true, false, 0, &makeForm<TaxData_T1297>},
    };
    t.brackets.assign(NewfoundlandLabradorFigures::kBrackets.begin(), NewfoundlandLabradorFigures::kBrackets.end());
    constexpr int nl428 = TaxData_NL_Tax::kType;
    t.amounts = {
        {5804, nl428, "fld_base_amount"},
        {5808, nl428, "fld_age_amount"},
        {5824, nl428, "fld_cpp_emp"},
        {5824269, nl428, "fld_cpp_emp_rc269"},
        {5828, nl428, "fld_cpp_self"},
        {5829, nl428, "fld_5829"},
        {5830, nl428, "fld_5830"},
        {5832, nl428, "fld_ei"},
        {5833, nl428, "fld_adoption_exp"},
        {5836, nl428, "fld_pension_inc"},
        {5844, nl428, "fld_disability"},
        {5856, nl428, "fld_tuition"},
        {5920, TaxData_NL_Sch11::kType, "fld_20", false, false, true},
        {11001, TaxData_NL_Sch11::kType, "fld_1", true},
        {58316, nl428, "fld_58316"},
        {58320, nl428, "fld_58320"},
        {62000, TaxData_NL_Credit::kType, "fld_62000"},
        {583301, nl428, "fld_ws58330.fld_child1"},
        {583302, nl428, "fld_ws58330.fld_child2"},
        {583303, nl428, "fld_ws58330.fld_child3"},
        {583304, nl428, "fld_ws58330.fld_child4"},
        {583305, nl428, "fld_ws58330.fld_child5"},
        {583306, nl428, "fld_ws58330.fld_child6"},
        {618609, nl428, "fld_temp85"},
    };
    t.flags = {
        {618601, nl428, "fld_bClaimLowIncCredit", false, true},
    };
    t.makeWizard = &makeForm<CWizData_NL>;
    t.pageFigures = &NewfoundlandLabradorPages::fillFigures;
    t.disabilityClaim = {nl428, "fld_5844.fld_ws5844_claim"};
    // Adoption is claimed on both forms together by a person without a spouse
    // (with one, the provincial worksheet splits it between the two returns).
    t.checks.adoption = {"fld_313", nl428, "fld_adoption_exp",
                         "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 "
                         "of NL Tax at the same time."};
    t.checks.federalTuitionTransfer = "fld_transferamt_used";
    t.checks.provincialTuitionTransfer = "fld_20";
    t.foreignTaxCreditByT1Province = true;
    t.checks.coupleAdoptionMax = NewfoundlandLabradorFigures::kCredits.adoptionMax;
    // The tuition designated by the spouse is checked against the spouse's
    // provincial Schedule 11 when the spouse's province answers for it.
    t.checks.checksDesignatedTuition = true;
    t.checks.designatedTuitionOnlyWhenAnswered = true;
    // Line 61860, the spouse's unused low-income reduction: an amount from the
    // other return counts only between 0 and the most the reduction can be.
    t.spouseUnusedReduction = {TaxData_NL_Tax::kType, "fld_6186", "fld_bClaimLowIncCredit", 618609, 0.0,
                               NewfoundlandLabradorFigures::kLowIncomeMax};
    // Without its 428 no tax is left.
    t.taxLeftWithout428 = false;
    return t;
}

} // namespace

NLTaxManager::NLTaxManager()
    : Prov428Manager(PROV_NL, newfoundlandLabradorTables(), NewfoundlandLabradorFigures::kCredits)
{
}

TaxData_NL_Credit* NLTaxManager::nlCredit() const { return kept<TaxData_NL_Credit>(TaxData_NL_Credit::kType); }
TaxData_NL_Sch11* NLTaxManager::nlSch11() const { return kept<TaxData_NL_Sch11>(TaxData_NL_Sch11::kType); }
CTaxData_T1129* NLTaxManager::t1129() const { return kept<CTaxData_T1129>(CTaxData_T1129::kType); }
CTaxData_T1272* NLTaxManager::t1272() const { return kept<CTaxData_T1272>(CTaxData_T1272::kType); }
TaxData_T1297* NLTaxManager::t1297() const { return kept<TaxData_T1297>(TaxData_T1297::kType); }
CWizData_NL* NLTaxManager::nlWizard() const { return dynamic_cast<CWizData_NL*>(wizard()); }

