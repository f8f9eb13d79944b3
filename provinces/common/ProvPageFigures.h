#pragma once
#include "PageFigures.h"

struct ProvCreditAmounts;

// The tokens the pages of every 428 and its schedules name alike
// (PageFigures.h): the credit amounts, the lowest rate and the top of the first
// bracket. The province's filler of its pages (ProvPluginTables::pageFigures)
// fills them, then its own.
namespace ProvPageFigures {

void fillCredits(QWidget* page, const ProvCreditAmounts& credits, double firstBracketTop);

} // namespace ProvPageFigures
