#pragma once
#include "NunavutFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Nunavut's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace NunavutPages {

inline void fillFigures(QWidget* page)
{
    using namespace NunavutFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"youngChildAmount", kYoungChildAmount},
                           {"minTaxCarryoverRate", kMinTaxCarryoverRate},
                           {"additionalTaxRate", kAdditionalTaxForAMTRate},
                           {"volunteerFirefighterCredit", kVolunteerFirefighterCredit},
                           {"costOfLivingRate", kCostOfLivingRate},
                           {"costOfLivingMax", kCostOfLivingMax},
                           {"supplementThreshold", kSupplementThreshold},
                           {"supplementMax", kSupplementMax},
                           {"politicalMax", kPolMaxCredit},
                           {"politicalFullTop", kPolFullCreditTop},
                           {"politicalMaxFrom", kPolMaxFrom},
                           {"politicalHalfRate", kPolHalfRate},
                           {"partTimeEducation", kPartTimeEducationMonth},
                           {"partTimeTextbook", kPartTimeTextbookMonth},
                           {"fullTimeEducation", kFullTimeEducationMonth},
                           {"fullTimeTextbook", kFullTimeTextbookMonth},
                           {"tuitionTransferMax", kTuitionTransferMax}});
}

} // namespace NunavutPages
