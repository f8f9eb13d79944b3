#pragma once
#include "FederalFigures.h"
#include "TaxTypes.h"

// The limits of the year the review rules name.
namespace ReviewLimit {
using namespace FederalFigures::Review;
using FederalFigures::Sch2::kLine36100Max;
} // namespace ReviewLimit
