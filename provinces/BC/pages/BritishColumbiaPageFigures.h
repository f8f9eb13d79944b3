#pragma once
#include "BritishColumbiaFigures.h"
#include "PageFigures.h"

// The figures of the year British Columbia's pages state, by the token their
// captions and tooltips name them with (PageFigures.h).
namespace BritishColumbiaPages {

inline void fillFigures(QWidget* page)
{
    using namespace BritishColumbiaFigures;
    fillPageFigures(page, {{"employerBasicRate", kEmployerBasicRate},
                           {"employerBasicMax", kEmployerBasicMax},
                           {"employerLevel3Rate", kEmployerLevel3Rate},
                           {"employerLevel3Max", kEmployerLevel3Max},
                           {"employerLevel4Rate", kEmployerLevel4Rate},
                           {"employerLevel4Max", kEmployerLevel4Max},
                           {"employerRedSealRate", kEmployerRedSealRate},
                           {"employerRedSealMax", kEmployerRedSealMax},
                           {"employerEnhancedRate", kEmployerEnhancedRate},
                           {"shipbuildingRate", kShipbuildingRate},
                           {"shipbuildingMax", kShipbuildingMax},
                           {"shipbuildingEnhancedRate", kShipbuildingEnhancedRate},
                           {"renovationExpenseMax", kRenovationExpenseMax},
                           {"familyThreshold", kSalesTaxFamilyThreshold},
                           {"singleThreshold", kSalesTaxSingleThreshold},
                           {"perPerson", kSalesTaxCreditPerPerson},
                           {"salesTaxReduction", kSalesTaxReductionRate},
                           {"renovationMax", kRenovationExpenseMax},
                           {"renovationRate", kRenovationRate},
                           {"ventureCapitalMax", kVentureCapitalMax},
                           {"renterThreshold", kRenterThreshold},
                           {"renterReduction", kRenterReductionRate},
                           {"renterCredit", kRenterCredit},
                           {"pensionMax", kCredits.pensionMax},
                           {"firstBracketTop", kFirstBracketTop},
                           {"lowestRate", kLowestRate},
                           {"tuitionTransferMax", kTuitionTransferMax},
                           {"level1", kTrainingLevel1},
                           {"level2", kTrainingLevel2},
                           {"level3", kTrainingLevel3},
                           {"level4", kTrainingLevel4},
                           {"trainingEnhancedRate", kTrainingEnhancedRate},
                           {"flowThroughRate", kMiningFlowThroughRate},
                           {"cleanBuildingsRate", kCleanBuildingsRate},
                           {"basicPersonal", kCredits.basicPersonal},
                           {"ageMax", kCredits.ageMax},
                           {"spouseMax", kCredits.spouseMax},
                           {"dependantMax", kCredits.dependantMax},
                           {"medicalCap", kCredits.medicalCap},
                           {"volunteerAmount", kVolunteerAmount},
                           {"disabilityBase", kCredits.disabilityBase},
                           {"foodDonationRate", kFoodDonationRate},
                           {"minTaxRate", kMinTaxRate},
                           {"reductionBasic", kReductionBasic},
                           {"reductionBase", kReductionBase},
                           {"reductionNoneFrom", kReductionNoneFrom},
                           {"politicalMax", kPoliticalMax},
                           {"employeeInvestmentMax", kEmployeeInvestmentMax}});
}

} // namespace BritishColumbiaPages
