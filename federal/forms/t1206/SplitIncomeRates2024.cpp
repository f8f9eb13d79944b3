#include "SplitIncomeRates2024.h"
#include "TaxTypes.h"
#include <array>

namespace {

// Ontario: 13.16% top rate x 1.56 for its surtax. Prince Edward Island: the
// 2024 rates (9.65% lowest, 18.75% top); its surtax ended with 2024.
constexpr std::array<ProvinceSplitIncomeRates, kProvinceCount + 1> kRates = {{
    {0.0, 0.0, 0.0, 0.0, 0.47},                    // none
    {0.15, 0.10, 0.0812, 0.0218, 0.48},            // AB
    {0.205, 0.0506, 0.12, 0.0196, 0.535},          // BC
    {0.174, 0.108, 0.08, 0.007835, 0.504},         // MB
    {0.195, 0.094, 0.14, 0.0275, 0.525},           // NB
    {0.218, 0.087, 0.063, 0.032, 0.548},           // NL
    {0.21, 0.0879, 0.0885, 0.0299, 0.54},          // NS
    {0.1405, 0.059, 0.115, 0.06, 0.4705},          // NT
    {0.115, 0.04, 0.0551, 0.0261, 0.445},          // NU
    {0.2053, 0.0505, 0.10, 0.029863, 0.5353},      // ON
    {0.1875, 0.0965, 0.105, 0.013, 0.5175},        // PE
    {0.0, 0.0, 0.0, 0.0, 0.33},                    // QC
    {0.145, 0.105, 0.11, 0.02519, 0.475},          // SK
    {0.15, 0.064, 0.1202, 0.0067, 0.48},           // YT
}};

} // namespace

namespace SplitIncomeRates2024 {

const ProvinceSplitIncomeRates& forProvince(int province)
{
    if (province < 0 || province >= int(kRates.size()))
        return kRates[PROV_NONE];
    return kRates[size_t(province)];
}

} // namespace SplitIncomeRates2024
