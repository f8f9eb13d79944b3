#include "ProvPoliticalCredit.h"
#include <algorithm>

namespace ProvPoliticalCredit {

double credit(const Scale& scale, double contributions)
{
    double total = 0.0;
    double from = 0.0;
    for (const Band& b : scale.bands) {
        if (contributions <= from)
            break;
        total += (std::min(contributions, b.upTo) - from) * b.rate;
        from = b.upTo;
    }
    return std::min(total, scale.max);
}

} // namespace ProvPoliticalCredit
