#include "TaxStairs.h"
#include "Money.h"
#include <algorithm>

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxBelow)
{
    levels.push_back({threshold, rate, taxBelow});
}

int STRUCT_TAX_STAIRS_JURISDICTION::levelIndexFor(double income) const
{
    if (levels.empty())
        return -1;
    int hit = 0;
    for (size_t i = 1; i < levels.size(); ++i)
        if (income > levels[i].threshold)
            hit = int(i);
    return hit;
}

bool STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold,
                                                                  double& rate, double& taxBelow) const
{
    const int i = levelIndexFor(income);
    if (i < 0)
        return false;
    const Level& hit = levels[size_t(i)];
    threshold = hit.threshold;
    rate = hit.rate;
    taxBelow = hit.taxBelow;
    return true;
}

double STRUCT_TAX_STAIRS_JURISDICTION::taxOn(double income) const
{
    double threshold = 0, rate = 0, below = 0;
    if (income <= 0 || !CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, below))
        return 0.0;
    return below + (income - threshold) * rate;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double& out) const
{
    out = RoundToCents(taxOn(spouseTaxableIncome));
    if (levels.empty())
        return 0.0;
    if (levelIndexFor(spouseTaxableIncome) == 0)
        return RoundToCents(std::max(0.0, spouseTaxableIncome));
    return RoundToCents(div(out, levels.front().rate));
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double>& out) const
{
    for (size_t i = 1; i < levels.size(); ++i)
        out.push_back(levels[i].threshold);
}
