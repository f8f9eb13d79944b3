#pragma once
#include "NovaScotiaFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Nova Scotia's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace NovaScotiaPages {

inline void fillFigures(QWidget* page)
{
    using namespace NovaScotiaFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"basicWithSupplement", kCredits.basicPersonal + kBasicSupplement.max},
                           {"ageWithSupplement", kCredits.ageMax + kAgeSupplement.max},
                           {"spouseWithSupplement", kCredits.spouseMax + kBasicSupplement.max},
                           {"dependantWithSupplement", kCredits.dependantMax + kBasicSupplement.max},
                           {"youngChildPerMonth", kYoungChildPerMonth},
                           {"minimumTaxRate", kMinimumTaxRate},
                           {"lowIncomeBasic", kLowIncomeBasic},
                           {"lowIncomeSpouse", kLowIncomeSpouse},
                           {"lowIncomeDependant", kLowIncomeDependant},
                           {"lowIncomeMax", kLowIncomeMax},
                           {"lowIncomePerChild", kLowIncomePerChild},
                           {"politicalRate", kPoliticalRate},
                           {"politicalMax", kPoliticalMax},
                           {"foodBankRate", kFoodBankRate},
                           {"labourSponsoredRate", kLabourSponsoredRate},
                           {"labourSponsoredMax", kLabourSponsoredMax},
                           {"ageTaxCredit", kAgeTaxCredit},
                           {"ageTaxCreditIncomeLimit", kAgeTaxCreditIncomeLimit},
                           {"volunteerCredit", kVolunteerCredit},
                           {"sportsArtsRate", kSportsArtsRate},
                           {"sportsArtsPerChildMax", kSportsArtsPerChildMax},
                           {"equityCreditYearMax", kEquityCreditYearMax},
                           {"partTimeMonth", kEducationPartTimeMonthly},
                           {"fullTimeMonth", kEducationFullTimeMonthly},
                           {"tuitionTransferMax", kTuitionTransferMax}});
}

} // namespace NovaScotiaPages
