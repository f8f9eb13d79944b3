#include "ProvInterview.h"

namespace ProvInterview {

void copyValue(const CField& from, CField& to, bool asCheck)
{
    double value = 0.0;
    if (auto* amount = dynamic_cast<const CFloatField*>(&from))
        value = amount->value();
    else if (auto* number = dynamic_cast<const CIntField*>(&from))
        value = number->value();
    else
        return;
    if (asCheck)
        value = value != 0.0 ? 1.0 : 0.0;
    if (auto* amount = dynamic_cast<CFloatField*>(&to))
        *amount = value;
    else if (auto* number = dynamic_cast<CIntField*>(&to))
        *number = int(value);
}

} // namespace ProvInterview
