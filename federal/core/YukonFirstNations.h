#pragma once
#include "Nationforms.h"

// The self-governing Yukon First Nations. Entry 0 is "none chosen"; an entry's
// position is the value the T1 stores in fld_iFirstNation.
struct FirstNationInfo
{
    const char* name;  // UTF-8
    const char* id;
    double factor;     // share of federal tax abated in favour of the First Nation
};

NATIONFORMS_EXPORT extern const FirstNationInfo g_FirstNationInfo[];
NATIONFORMS_EXPORT extern const int g_FirstNationTotal;
