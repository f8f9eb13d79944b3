#pragma once
#include "NewBrunswickFigures.h"
#include "ProvPageFigures.h"

// The figures of the year New Brunswick's pages state, by the token their
// captions and tooltips name them with (PageFigures.h), those of
// the credits and the first bracket as every province's pages do.
namespace NewBrunswickPages {

inline void fillFigures(QWidget* page)
{
    using namespace NewBrunswickFigures;
    ProvPageFigures::fillCredits(page, kCredits, kFirstBracketTop);
    fillPageFigures(page, {{"volunteerAmount", kVolunteerAmount},
                           {"minTaxRate", kMinTaxRate},
                           {"lowIncomeReduction", kLowIncomeReduction},
                           {"lowIncomeReductionMax", kLowIncomeReductionMax},
                           {"politicalMax", kPoliticalMax},
                           {"labourSponsoredMax", kLabourSponsoredMax},
                           {"smallBusinessInvestorMax", kSmallBusinessInvestorMax},
                           {"tuitionTransferMax", kTuitionTransferMax},
                           {"renovationMax", kRenovationExpenseMax},
                           {"renovationRate", kRenovationRate}});
}

} // namespace NewBrunswickPages
