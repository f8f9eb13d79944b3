#pragma once

// The labels a downloaded slip shows for its numbered boxes, by box number
// as the agency's boxNumber attribute carries it.
struct BoxLabel
{
    const char* box;
    const char* label;
};

struct BoxTable
{
    const BoxLabel* rows = nullptr;
    int count = 0;
};

namespace SlipBoxTables {
extern const BoxTable T4, T4A, T4E, RC62, T5, T3, T4AOAS, T4RSP, T5013, T4RIF, RC210, T4FHSA;
}
