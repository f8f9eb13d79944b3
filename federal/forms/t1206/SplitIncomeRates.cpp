/*
 * Holds one table of split-income rates per province, shared by all threads. provide fills a row
 * and forProvince hands back a copy, so a caller's rates stay put even if the row is replaced
 * later. Both run the same range check before they index the table, and Quebec and out-of-range
 * numbers never reach it.
 */
#include "SplitIncomeRates.h"
#include "FederalFigures.h"
#include "TaxTypes.h"
#include <array>
#include <mutex>

namespace {

constexpr ProvinceSplitIncomeRates kNoProvince{0.0, 0.0, 0.0, 0.0, FederalFigures::kExcessEpspRateNoProvince};
constexpr ProvinceSplitIncomeRates kQuebec{0.0, 0.0, 0.0, 0.0, FederalFigures::kExcessEpspRateQuebec};

// The plug-ins' rows. Returns are worked on several threads at once (printresult)
// while each loads its plug-ins, so every access holds the lock.
struct Provided
{
    std::mutex lock;
    std::array<ProvinceSplitIncomeRates, kProvinceCount + 1> rows{};
    std::array<bool, kProvinceCount + 1> known{};
};

Provided& provided()
{
    static Provided p;
    return p;
}

bool isPluginProvince(int province)
{
    return province > PROV_NONE && province <= kProvinceCount && province != PROV_QC;
}

} // namespace

namespace SplitIncomeRates {

ProvinceSplitIncomeRates forProvince(int province)
{
    if (province == PROV_QC)
        return kQuebec;
    if (!isPluginProvince(province))
        return kNoProvince;
    Provided& p = provided();
    std::lock_guard<std::mutex> hold(p.lock);
    // Rows start zero-filled, so without the known flag a province not yet provided would show an
    // excess EPSP rate of 0.
    return p.known[size_t(province)] ? p.rows[size_t(province)] : kNoProvince;
}

void provide(int province, const ProvinceSplitIncomeRates& rates)
{
    if (!isPluginProvince(province))
        return;
    Provided& p = provided();
    std::lock_guard<std::mutex> hold(p.lock);
    p.rows[size_t(province)] = rates;
    p.known[size_t(province)] = true;
}

} // namespace SplitIncomeRates
