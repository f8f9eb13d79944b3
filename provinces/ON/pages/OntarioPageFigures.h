/*
 * Hands Ontario's constants to a page widget, so that the text on the page states the same
 * thresholds, rates and maximums that the ON428 calculation reads. The single function first has
 * ProvPageFigures fill in the shared credit figures, then passes a list of token and value pairs
 * for ON428 and other Ontario credits. Values come straight from OntarioFigures, apart from one
 * rounding and one division. A changed constant therefore reaches the page by itself, but a
 * renamed token must also be renamed in the captions and tooltips that use it.
 */
#pragma once
#include "OntarioFigures.h"
#include "ProvPageFigures.h"
#include <cmath>

// The figures of the year Ontario's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace OntarioPages {

// The using directive stays inside the function, so pages that include this header do not get the
// names of OntarioFigures in their own scope. The page pointer is passed on without a null test.
inline void fillFigures(QWidget* page)
{
    using namespace OntarioFigures;
    // The top of the first bracket goes as its own argument because it is a constant apart from
    // kCredits.
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    // The digit in a premium token is the band's position in kHealthPremium, so inserting a band
    // shifts the meaning of the tokens after it. Only the odd bands, where the premium climbs with
    // income, have From and Rate tokens; band 3 runs from 36,000 to 38,500 in calculateOHP's
    // chart. That chart writes its limits out as numbers, so a changed band must be changed there
    // too. careLowRate is divided by 100 because its constant is held as a percentage, while a
    // rate such as kFoodDonationRate is already a fraction that multiplies an amount directly.
    fillPageFigures(page, {{"bpa", kCredits.basicPersonal},
                           {"spouseBase", kCredits.spouseBase},
                           {"minTaxCarryoverRate", kMinTaxCarryoverRate},
                           {"surtaxFirstThreshold", kSurtaxFirstThreshold},
                           {"surtaxFirstRate", kSurtaxFirstRate},
                           {"surtaxSecondThreshold", kSurtaxSecondThreshold},
                           {"surtaxSecondRate", kSurtaxSecondRate},
                           {"additionalTaxRate", kAdditionalTaxForAMTRate},
                           {"basicReduction", kBasicReduction},
                           {"reductionPerDependant", kReductionPerDependant},
                           {"foodDonationRate", kFoodDonationRate},
                           {"premiumTop0", kHealthPremium[0].upTo},
                           {"premiumTop1", kHealthPremium[1].upTo},
                           {"premiumTop2", kHealthPremium[2].upTo},
                           {"premiumTop3", kHealthPremium[3].upTo},
                           {"premiumTop4", kHealthPremium[4].upTo},
                           {"premiumTop5", kHealthPremium[5].upTo},
                           {"premiumTop6", kHealthPremium[6].upTo},
                           {"premiumTop7", kHealthPremium[7].upTo},
                           {"premiumTop8", kHealthPremium[8].upTo},
                           {"premiumTop9", kHealthPremium[9].upTo},
                           {"premiumFixed0", kHealthPremium[0].fixed},
                           {"premiumFixed2", kHealthPremium[2].fixed},
                           {"premiumFixed3", kHealthPremium[3].fixed},
                           {"premiumFixed4", kHealthPremium[4].fixed},
                           {"premiumFixed5", kHealthPremium[5].fixed},
                           {"premiumFixed6", kHealthPremium[6].fixed},
                           {"premiumFixed7", kHealthPremium[7].fixed},
                           {"premiumFixed8", kHealthPremium[8].fixed},
                           {"premiumFixed9", kHealthPremium[9].fixed},
                           {"premiumFrom1", kHealthPremium[1].from},
                           {"premiumFrom3", kHealthPremium[3].from},
                           {"premiumFrom5", kHealthPremium[5].from},
                           {"premiumFrom7", kHealthPremium[7].from},
                           {"premiumFrom9", kHealthPremium[9].from},
                           {"premiumRate1", kHealthPremium[1].rate},
                           {"premiumRate3", kHealthPremium[3].rate},
                           {"premiumRate5", kHealthPremium[5].rate},
                           {"premiumRate7", kHealthPremium[7].rate},
                           {"premiumRate9", kHealthPremium[9].rate},
                           {"premiumMax", kHealthPremiumTop},
                           {"liftRate", kLiftRate},
                           {"liftMax", kLiftMax},
                           {"liftReductionRate", kLiftReductionRate},
                           {"liftSingleThreshold", kLiftSingleThreshold},
                           {"liftFamilyThreshold", kLiftFamilyThreshold},
                           {"seniorsCareRate", kSeniorsCareRate},
                           {"seniorsCareMax", kSeniorsCareMax},
                           {"seniorsCareThreshold", kSeniorsCareThreshold},
                           {"seniorsCareReductionRate", kSeniorsCareReductionRate},
                           {"transitMax", kTransitMax},
                           {"transitRate", kTransitRate},
                           {"flowThroughRate", kFlowThroughRate},
                           {"coopPerPlacementMax", kCoopPerPlacementMax},
                           {"politicalFirstRate", kPolFirstRate},
                           {"politicalFirstTop", kPolFirstTop},
                           {"politicalSecondRate", kPolSecondRate},
                           {"politicalThirdFrom", kPolThirdFrom},
                           {"politicalThirdRate", kPolThirdRate},
                           {"politicalMaxFrom", kPolMaxFrom},
                           // ON479 states it in whole dollars, rounded up: "$3,691 or more".
                           {"politicalMaxFromWholeDollar", std::ceil(kPolMaxFrom)},
                           {"politicalMax", kPolMaxCredit},
                           {"careLowRate", kCareLowRate / 100.0},
                           {"healthyHomesMax", kHealthyHomesExpenseMax}});
}

} // namespace OntarioPages
