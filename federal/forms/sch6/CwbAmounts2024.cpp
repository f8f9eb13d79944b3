#include "CwbAmounts2024.h"
#include "Money.h"
#include "TaxTypes.h"

namespace {
//                                 17     19    21 family/single  24 family/single  26 family/single
//                                 30     32    34    36 family/single   38 / both spouses
constexpr CwbAmounts kFederal{3000, 0.27, 2739, 1590, 29833, 26149, 0.15, 0.15,
                              1150, 0.27, 821, 48091, 36748, 0.15, 0.075};
constexpr CwbAmounts kAlberta{2760, 0.21, 2551, 1704, 31911, 25472, 0.15, 0.15,
                              910, 0.26, 821, 48918, 36832, 0.15, 0.075};
constexpr CwbAmounts kNunavut{6000, 0.14, 2371, 1578, 35957, 26127, 0.08, 0.04,
                              4800, 0.26, 912, 65595, 65577, 0.12, 0.06};
// Quebec residents' benefit is not worked out by this schedule.
constexpr CwbAmounts kQuebec{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
} // namespace

double CwbAmounts::basicEnd(bool family) const
{
    return family ? phaseOutFamily + div(maxFamily, phaseOutRateFamily)
                  : phaseOutSingle + div(maxSingle, phaseOutRateSingle);
}

double CwbAmounts::disabilityEnd(bool family) const
{
    return (family ? disabilityPhaseOutFamily : disabilityPhaseOutSingle)
           + div(disabilityMax, disabilityPhaseOutRate);
}

const CwbAmounts& cwbAmounts2024(int province)
{
    switch (province) {
    case PROV_AB: return kAlberta;
    case PROV_NU: return kNunavut;
    case PROV_QC: return kQuebec;
    default: return kFederal;
    }
}
