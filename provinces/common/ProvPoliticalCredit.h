#pragma once
#include <array>
#include <cstddef>

// The political contribution credit of a province's form 428: a share of the
// contributions band by band, at most the province's maximum.
namespace ProvPoliticalCredit {

// Contributions above `from` earn `rate` on the part above it, plus
// `creditBelow` for everything up to `from`.
struct Band
{
    double from;
    double rate;
    double creditBelow;
};

// The credit on the contributions (none for a negative amount); bands in
// ascending order, the first from 0.
double credit(double contributions, const Band* bands, std::size_t count, double max);

template <std::size_t N>
double credit(double contributions, const std::array<Band, N>& bands, double max)
{
    return credit(contributions, bands.data(), N, max);
}

} // namespace ProvPoliticalCredit
