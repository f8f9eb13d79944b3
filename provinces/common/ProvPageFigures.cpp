#include "ProvPageFigures.h"
#include "ProvCreditAmounts.h"

namespace ProvPageFigures {

void fillCredits(QWidget* page, const ProvCreditAmounts& credits, double firstBracketTop)
{
    fillPageFigures(page, {{"basicPersonal", credits.basicPersonal},
                           {"ageMax", credits.ageMax},
                           {"spouseMax", credits.spouseMax},
                           {"dependantMax", credits.dependantMax},
                           {"pensionMax", credits.pensionMax},
                           {"disabilityBase", credits.disabilityBase},
                           {"adoptionMax", credits.adoptionMax},
                           {"medicalCap", credits.medicalCap},
                           {"lowestRate", credits.lowestRate},
                           {"donationHighRate", credits.donationHighRate},
                           {"firstBracketTop", firstBracketTop}});
}

} // namespace ProvPageFigures
