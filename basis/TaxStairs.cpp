#include "TaxStairs.h"

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxBelow)
{
    levels.push_back({threshold, rate, taxBelow});
}

bool STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold,
                                                                  double& rate, double& taxBelow) const
{
    if (levels.empty())
        return false;
    const Level* hit = &levels.front();
    for (const Level& l : levels)
        if (income > l.threshold)
            hit = &l;
    threshold = hit->threshold;
    rate = hit->rate;
    taxBelow = hit->taxBelow;
    return true;
}

double STRUCT_TAX_STAIRS_JURISDICTION::taxOn(double income) const
{
    double threshold = 0, rate = 0, below = 0;
    if (income <= 0 || !CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, below))
        return 0.0;
    return below + (income - threshold) * rate;
}

void STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double& out) const
{
    out = taxOn(spouseTaxableIncome);
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double>& out) const
{
    for (size_t i = 1; i < levels.size(); ++i)
        out.push_back(levels[i].threshold);
}
