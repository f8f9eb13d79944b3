// Page 2 of Schedule 6 prints the amounts and rates of the benefit in its
// captions; each province's page states those of its own figures.
#include "CwbAmounts.h"
#include "PageFigures.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TaxForm_Sch6_tab2.h"

namespace {
void fillCwbFigures(QWidget* page, const CwbAmounts& a)
{
    fillPageFigures(page, {{"maxFamily", a.maxFamily},
                           {"maxSingle", a.maxSingle},
                           {"phaseOutFamily", a.phaseOutFamily},
                           {"phaseOutSingle", a.phaseOutSingle},
                           {"phaseOutRateFamily", a.phaseOutRateFamily},
                           {"phaseOutRateSingle", a.phaseOutRateSingle},
                           {"disabilityMax", a.disabilityMax},
                           {"disabilityPhaseOutFamily", a.disabilityPhaseOutFamily},
                           {"disabilityPhaseOutSingle", a.disabilityPhaseOutSingle},
                           {"disabilityPhaseOutRate", a.disabilityPhaseOutRate},
                           {"disabilityPhaseOutRateBoth", a.disabilityPhaseOutRateBoth}});
}
} // namespace

void TaxForm_Sch6_tab2::AssociateFormData()
{
    fillCwbFigures(this, FederalFigures::Cwb::kFederal);
    BaseTaxPage::AssociateFormData();
}

void TaxForm_Sch6_AB_tab2::AssociateFormData()
{
    fillCwbFigures(this, FederalFigures::Cwb::kAlberta);
    BaseTaxPage::AssociateFormData();
}

void TaxForm_Sch6_NU_tab2::AssociateFormData()
{
    fillCwbFigures(this, FederalFigures::Cwb::kNunavut);
    BaseTaxPage::AssociateFormData();
}
