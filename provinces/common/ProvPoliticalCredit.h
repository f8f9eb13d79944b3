#pragma once
#include <vector>

// A province's political contribution credit: a rate on each band of the
// contributions, at most a maximum. The province gives its scale as data.
namespace ProvPoliticalCredit {

struct Band
{
    double upTo;  // contributions up to this amount (from the previous band's top)
    double rate;  // credited at this rate
};

struct Scale
{
    std::vector<Band> bands;  // in rising order
    double max;               // the most the credit can be
};

// The credit on the contributions (none below 0).
double credit(const Scale& scale, double contributions);

} // namespace ProvPoliticalCredit
