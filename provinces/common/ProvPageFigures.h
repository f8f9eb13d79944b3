#pragma once
#include "PageFigures.h"

struct ProvCreditAmounts;

// The tokens the pages of every 428 and its schedules name alike
// (PageFigures.h): the credit amounts, the lowest rate and the top of the first
// bracket. A page fills them, then its province's own.
namespace ProvPageFigures {

void fillCredits(QWidget* page, const ProvCreditAmounts& credits, double firstBracketTop);

} // namespace ProvPageFigures
