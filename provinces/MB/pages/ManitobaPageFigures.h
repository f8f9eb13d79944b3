#pragma once
#include "ManitobaFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Manitoba's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace ManitobaPages {

inline void fillFigures(QWidget* page)
{
    using namespace ManitobaFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"personalBasicCredit", kPersonalBasicCredit},
                           {"personalAgeCredit", kPersonalAgeCredit},
                           {"personalDisabledDepCredit", kPersonalDisabledDepCredit},
                           {"personalChildCredit", kPersonalChildCredit},
                           {"personalReductionRate", kPersonalReductionRate},
                           {"eduAdvanceMax", kEduAdvanceMax},
                           {"eduOccupancyShare", kEduOccupancyShare},
                           {"eduCredit", kEduCredit},
                           {"eduSeniorReductionRate", kEduSeniorReductionRate},
                           {"eduSeniorBase", kEduSeniorBase},
                           {"daysInYear", kDaysInYear},
                           {"rentSeniorBase", kRentSeniorBase},
                           {"seniorRebateThreshold", kSeniorRebateThreshold},
                           {"espNonRefundableMax", kEspNonRefundableMax},
                           {"rentSeniorReductionRate", kRentSeniorReductionRate},
                           {"rentSeniorReductionMax", kRentSeniorReductionMax},
                           {"rentMonthly", kRentMonthly},
                           {"seniorRebateShare", kSeniorRebateShare},
                           {"seniorRebateMax", kSeniorRebateMax},
                           {"seniorRebateReductionRate", kSeniorRebateReductionRate},
                           {"seniorRebateIncomeLimit", kSeniorRebateIncomeLimit},
                           {"homeownerSchoolCredit", kHomeownerSchoolCredit},
                           {"homeownerSchoolThreshold", kHomeownerSchoolThreshold},
                           {"homeownerSchoolReductionRate", kHomeownerSchoolReductionRate},
                           {"homeownerSchoolLimit", kHomeownerSchoolThreshold + kHomeownerSchoolCredit / kHomeownerSchoolReductionRate},
                           {"primaryCaregiverCredit", kPrimaryCaregiverCredit},
                           {"fertilityRate", kFertilityRate},
                           {"fertilityCreditMax", kFertilityCreditMax},
                           {"printingRate", kPrintingRate},
                           {"teachingRate", kTeachingRate},
                           {"teachingExpenseMax", kTeachingExpenseMax},
                           {"cedSlipMax", kCedSlipMax},
                           {"espRefundableMax", kEspRefundableMax},
                           {"espCooperativeMax", kEspCooperativeMax},
                           {"espSuccessionMax", kEspSuccessionMax},
                           {"sbvcBeforeApril2021Max", kSbvcBeforeApril2021Max},
                           {"sbvcAfterApril2021Max", kSbvcAfterApril2021Max},
                           {"sbvcTotalMax", kSbvcAfterApril2021Max},
                           {"ventureCapitalMax", kVentureCapitalMax},
                           {"greenEnergyRate", kGreenEnergyRate},
                           {"geothermalRate", kGeothermalRate},
                           {"solarThermalRate", kSolarThermalRate},
                           {"bookLabourRate", kBookLabourRate},
                           {"bookLabourCreditMax", kBookLabourCreditMax},
                           {"bookPrintingBonusRate", kBookPrintingBonusRate},
                           {"tuitionRebateYearMax", kTuitionRebateYearMax},
                           {"tuitionRebateLifetimeMax", kTuitionRebateLifetimeMax},
                           {"partTimeMonth", kTuitionPartTimeMonth},
                           {"fullTimeMonth", kTuitionFullTimeMonth},
                           {"tuitionTransferMax", kTuitionTransferMax},
                           {"basicAmount", kFamilyBasicAmount},
                           {"disabilityAmount", kFamilyDisabilityAmount},
                           {"reductionRate", kFamilyReductionRate},
                           {"spouseBase", kCredits.spouseBase},
                           {"volunteerAmount", kVolunteerAmount},
                           {"donationLowRate", kCredits.donationLowRate},
                           {"minTaxRate", kMinTaxCarryoverRate},
                           {"amtRate", kAdditionalTaxForAMTRate},
                           {"polFirstRate", kPolFirstRate},
                           {"polFirstTop", kPolFirstTop},
                           {"polSecondRate", kPolSecondRate},
                           {"polSecondBand", kPolSecondTop - kPolFirstTop},
                           {"polThirdBand", kPolThirdTop - kPolSecondTop},
                           {"polMax", kPolMaxCredit}});
}

} // namespace ManitobaPages
