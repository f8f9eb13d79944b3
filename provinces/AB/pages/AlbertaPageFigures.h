#pragma once
#include "AlbertaFigures.h"
#include "PageFigures.h"

// The figures of the year Alberta's pages state, by the token their captions
// and tooltips name them with (PageFigures.h).
namespace AlbertaPages {

inline void fillFigures(QWidget* page)
{
    using namespace AlbertaFigures;
    fillPageFigures(page, {{"firstBracketTop", kFirstBracketTop},
                           {"lowestRate", kLowestRate},
                           {"pensionMax", kCredits.pensionMax},
                           {"basicPersonal", kCredits.basicPersonal},
                           {"ageMax", kCredits.ageMax},
                           {"disabilityBase", kCredits.disabilityBase},
                           {"medicalCap", kCredits.medicalCap},
                           {"donationLowRate", kCredits.donationLowRate},
                           {"donationHighRate", kCredits.donationHighRate},
                           {"politicalMax", kPoliticalCreditMax}});
}

} // namespace AlbertaPages
