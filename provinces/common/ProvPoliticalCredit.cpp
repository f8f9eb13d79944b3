#include "ProvPoliticalCredit.h"
#include <algorithm>

namespace ProvPoliticalCredit {

double credit(double contributions, const Band* bands, std::size_t count, double max)
{
    if (contributions <= 0.0 || count == 0)
        return 0.0;
    const Band* band = bands;
    for (std::size_t i = 1; i < count; ++i)
        if (contributions > bands[i].from)
            band = &bands[i];
    return std::min(max, band->creditBelow + band->rate * (contributions - band->from));
}

} // namespace ProvPoliticalCredit
