#pragma once
#include "IndividualTaxData.h"

// A person's T1 first name, one blank and T1 last name, as the couple and
// planning dialogs show it.
inline QString fullName(const IndividualTaxData* person)
{
    CString name;
    if (person)
        person->getFedStringClaimed(17, name);
    return name;
}
