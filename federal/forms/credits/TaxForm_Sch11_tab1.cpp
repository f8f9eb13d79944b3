#include "TaxForm_Sch11_tab1.h"
#include "FederalFigures.h"
#include "PageFigures.h"

void TaxForm_Sch11_tab1::AssociateFormData()
{
    fillPageFigures(this, {{"threshold1", FederalFigures::kBrackets[1].threshold},
                           {"creditRate", FederalFigures::kCreditRate},
                           {"transferMax", FederalFigures::Sch2::kMaxTuitionTransfer}});
    BaseTaxPage::AssociateFormData();
}
