#pragma once
#include "NorthwestTerritoriesFigures.h"
#include "ProvPageFigures.h"

// The figures of the year the Northwest Territories's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace NorthwestTerritoriesPages {

inline void fillFigures(QWidget* page)
{
    using namespace NorthwestTerritoriesFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"minTaxCarryoverRate", kMinTaxCarryoverRate},
                           {"additionalTaxRate", kAdditionalTaxForAMTRate},
                           {"politicalMax", kPoliticalCreditMax},
                           {"politicalFirst", kPoliticalBands[1].from},
                           {"politicalNext", (kPoliticalCreditMax - kPoliticalBands[1].creditBelow) / kPoliticalBands[1].rate},
                           {"costOfLivingMax", kCostOfLivingCreditMax},
                           {"costOfLivingChartTop", kCostOfLivingChartTop},
                           {"costOfLivingSupplement", kCostOfLivingSupplement},
                           {"partTimeMonth", kPartTimeMonthAmount},
                           {"fullTimeMonth", kFullTimeMonthAmount},
                           {"tuitionTransferMax", kTuitionTransferMax}});
}

} // namespace NorthwestTerritoriesPages
