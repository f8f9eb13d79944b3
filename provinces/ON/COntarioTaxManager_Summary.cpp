// The Ontario figures of the return summary: the trillium and child benefit
// estimates and the provincial block.
#include "COntarioTaxManager.h"
#include "Dependants.h"
#include "OntarioStoredForms.h"
#include "ProvSummary.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_T1New.h"

using namespace ProvSummary;

void COntarioTaxManager::CalcBenefit(bool, TaxData_T1New* t1, TaxData_T1KSNew* t1ks)
{
    if (CTaxData_Form* summary = form(t1ks))
        if (t1)
            writeBenefitEstimates(*summary, *t1);
}

void COntarioTaxManager::writeBenefitEstimates(CTaxData_Form& summary, const TaxData_T1New& t1)
{
    set(summary, "fld_TrilliumBenefit", 0.0);
    set(summary, "fld_ProvChildBenefit", 0.0);
    TaxData_ON_BEN* ben = onBen();
    if (!ben)
        return;
    const DependantInfoStruct* deps = m_depInfo;
    // The household counts the person, the spouse and the children under 19.
    const int dependants = deps ? deps->GetDepChildrenNumberBetweenAges(0, 18) : 0;
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    const int household = 1 + (t1.HasSpouse() ? 1 : 0) + dependants;
    const bool livesWithSpouse = t1.HasSpouse() && !t1.fld_bSpouseNonResident.isChecked();
    if (t1.IsDeceasedForEfileReporting() || get(summary, "fld_TrilliumBenefit_switch") != 0.0)
        return;
    const TrilliumBenefitCalc trillium(livesWithSpouse, dependants > 0, household, ben, &t1);
    set(summary, "fld_TrilliumBenefit", trillium.calc());
    const double childBenefit = OntarioChildBenefit().calc(children, ben->fld_adjusted_family_income);
    set(summary, "fld_ProvChildBenefit", get(summary, "fld_ProvChildBenefit_switch") != 0.0 ? 0.0 : childBenefit);
}

void COntarioTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_ON_Tax* f = on428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f, {{"fld_6097", "fld_NumOfDisabledDep"}, {"fld_6269", "fld_NumOfDepChildren"}});
        setZero(summary, {"fld_5820", "fld_5840", "fld_5860", "fld_6275", "fld_6276", "fld_6280"});
    }
    if (TaxData_ON_Credit* credit = on479()) {
        setZero(summary, {"fld_6033", "fld_6035", "fld_6049", "fld_6050", "fld_6051", "fld_6053", "fld_6054",
                          "fld_6090", "fld_6095", "fld_6099", "fld_6105", "fld_6110", "fld_6112", "fld_6116",
                          "fld_6120", "fld_6122", "fld_6124", "fld_6126", "fld_6130"});
        TaxData_ON_BEN* ben = onBen();
        set(summary, "fld_6089", ben ? ben->fld_6108.value() : 0);
        set(summary, "fld_6114", ben && ben->fld_bStudent.isChecked() ? 25.0 : 0.0);
        set(summary, "fld_6326", credit->fld_63265.value());
        setText(summary, "fld_6327", credit->fld_63270.str());
    }
}
