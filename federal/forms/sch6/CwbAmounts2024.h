#pragma once
#include "Nationforms.h"

// The Canada workers benefit's 2024 amounts and rates, by the line of
// Schedule 6 that shows them. Alberta, Nunavut and Quebec have their own.
struct NATIONFORMS_EXPORT CwbAmounts
{
    double workThreshold;              // line 17
    double phaseInRate;                // line 19
    double maxFamily, maxSingle;       // line 21
    double phaseOutFamily, phaseOutSingle;          // line 24
    double phaseOutRateFamily, phaseOutRateSingle;  // line 26
    double disabilityThreshold;        // line 30
    double disabilityRate;             // line 32
    double disabilityMax;              // line 34
    double disabilityPhaseOutFamily, disabilityPhaseOutSingle;  // line 36
    double disabilityPhaseOutRate, disabilityPhaseOutRateBoth;  // line 38, both spouses claiming

    // The adjusted family net income at which the basic benefit ends, and at
    // which the disability supplement ends (0 where there is none).
    double basicEnd(bool family) const;
    double disabilityEnd(bool family) const;
};

// The amounts for a main tax province (ENUMTYPE_PROVINCE); the federal ones
// for every province without its own.
NATIONFORMS_EXPORT const CwbAmounts& cwbAmounts2024(int province);
