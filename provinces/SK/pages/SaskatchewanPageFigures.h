#pragma once
#include "SaskatchewanFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Saskatchewan's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace SaskatchewanPages {

inline void fillFigures(QWidget* page)
{
    using namespace SaskatchewanFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"activeFamiliesIncomeLimit", kActiveFamiliesIncomeLimit},
                           {"activeFamiliesMax", kActiveFamiliesMax},
                           {"activeFamiliesDisabledMax", kActiveFamiliesDisabledMax},
                           {"graduateYearlyRate", kGraduateYearlyRate},
                           {"graduateRebate1", kGraduateRebateMax[0]},
                           {"graduateRebate2", kGraduateRebateMax[1]},
                           {"graduateRebate3", kGraduateRebateMax[2]},
                           {"graduateRebate4", kGraduateRebateMax[3]},
                           {"seniorSupplement", kSeniorSupplement},
                           {"homeRenovationMax", kHomeRenovationMax},
                           {"homeRenovationBase", kHomeRenovationBase},
                           {"capitalGainsInclusion", kCapitalGainsInclusion},
                           {"mineralExplorationRate", kMineralExplorationRate},
                           {"spouseBase", kCredits.spouseBase},
                           {"childAmount", kDependentChildAmount},
                           {"volunteerAmount", kVolunteerAmount},
                           {"homeBuyersMax", kFirstHomeBuyersMax},
                           {"donationLowRate", kCredits.donationLowRate},
                           {"minTaxRate", kMinTaxCarryoverRate},
                           {"amtRate", kAdditionalTaxForAMTRate},
                           {"politicalMax", kPoliticalMaxCredit},
                           {"ventureCapitalMax", kVentureCapitalMax},
                           {"politicalFirstRate", kPoliticalBands[0].rate},
                           {"politicalFirst", kPoliticalBands[1].from},
                           {"politicalSecondRate", kPoliticalBands[1].rate},
                           {"politicalSecond", kPoliticalBands[2].from - kPoliticalBands[1].from},
                           {"politicalThird",
                            (kPoliticalMaxCredit - kPoliticalBands[2].creditBelow) / kPoliticalBands[2].rate}});
}

} // namespace SaskatchewanPages
