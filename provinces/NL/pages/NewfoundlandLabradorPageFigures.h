#pragma once
#include "NewfoundlandLabradorFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Newfoundland and Labrador's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace NewfoundlandLabradorPages {

inline void fillFigures(QWidget* page)
{
    using namespace NewfoundlandLabradorFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"volunteerAmount", kVolunteerAmount},
                           {"minTaxShare", kMinTaxShare},
                           {"politicalMax", kPoliticalMax},
                           {"ventureCapitalMax", kVentureCapitalMax},
                           {"lowIncomeBasic", kLowIncomeBasic},
                           {"lowIncomeSpouse", kLowIncomeSpouse},
                           {"lowIncomeDependant", kLowIncomeDependant},
                           {"lowIncomeMax", kLowIncomeMax},
                           {"lowIncomeFamilyThreshold", kLowIncomeFamilyThreshold},
                           {"lowIncomeSingleThreshold", kLowIncomeSingleThreshold},
                           {"lowIncomeRate", kLowIncomeRate},
                           {"physicalActivityMax", kPhysicalActivityMax},
                           {"physicalActivityRate", kPhysicalActivityRate},
                           {"researchRate", kResearchRate},
                           {"equityCreditMax", kEquityCreditMax},
                           {"partTimeMonth", kPartTimeMonthAmount},
                           {"fullTimeMonth", kFullTimeMonthAmount},
                           {"tuitionTransferMax", kTuitionTransferMax}});
}

} // namespace NewfoundlandLabradorPages
