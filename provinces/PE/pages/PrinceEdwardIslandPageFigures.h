#pragma once
#include "PrinceEdwardIslandFigures.h"
#include "ProvPageFigures.h"

// The figures of the year Prince Edward Island's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace PrinceEdwardIslandPages {

inline void fillFigures(QWidget* page)
{
    using namespace PrinceEdwardIslandFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"minTaxRate", kMinTaxRate},
                           {"reductionBasic", kReductionBasic},
                           {"reductionAge", kReductionAge},
                           {"reductionSpouse", kReductionSpouse},
                           {"reductionSpouseAge", kReductionSpouseAge},
                           {"reductionDependant", kReductionDependant},
                           {"reductionPerChild", kReductionPerChild},
                           {"reductionRate", kReductionRate},
                           {"reductionIncomeBase", kReductionIncomeBase},
                           {"politicalMax", kPoliticalMax},
                           {"equityCreditMax", kEquityCreditMax},
                           {"firefighterCredit", kFirefighterCredit},
                           {"partTimeMonth", kEducationPartTimePerMonth},
                           {"fullTimeMonth", kEducationFullTimePerMonth},
                           {"tuitionTransferMax", kTuitionTransferMax},
                           {"youngChildPerMonth", kYoungChildPerMonth},
                           {"teacherSupplyMax", kTeacherSupplyMax}});
}

} // namespace PrinceEdwardIslandPages
