#pragma once
#include "PageFigures.h"
#include "YukonFigures.h"

// The figures of the year Yukon's pages state, by the token their captions
// and tooltips name them with (PageFigures.h).
namespace YukonPages {

inline void fillFigures(QWidget* page)
{
    using namespace YukonFigures;
    fillPageFigures(page, {{"bpa", kCredits.basicPersonal},
                           {"ageMaximum", kCredits.ageMax},
                           {"pensionMax", kCredits.pensionMax},
                           {"medicalCap", kCredits.medicalCap},
                           {"donationHighRate", kCredits.donationHighRate},
                           {"firstBracketTop", kFirstBracketTop},
                           {"lowestRate", kLowestRate},
                           {"tuitionTransferMax", kTuitionTransferMax},
                           {"minTaxRate", kMinTaxCarryoverRate},
                           {"amtRate", kAdditionalTaxForAMTRate},
                           {"businessInvestmentMax", kBusinessInvestmentCreditMax},
                           {"politicalMax", kPoliticalCreditMax},
                           {"fitnessRate", kChildrenFitnessRate},
                           {"fitnessFeesMax", kChildrenFitnessFeesMax},
                           {"fitnessDisabilityExtra", kChildrenFitnessDisabilityExtra},
                           {"firstNationsRate", kFirstNationsRate},
                           {"researchRate", kResearchRate},
                           {"universityRate", kYukonUniversityRate}});
}

} // namespace YukonPages
