#pragma once
#include "BasisGlobal.h"
#include <list>
#include <vector>

// The tax brackets of one jurisdiction: levels in ascending order of threshold,
// each with its rate and the tax on all income below the threshold.
struct BASIS_EXPORT STRUCT_TAX_STAIRS_JURISDICTION
{
    struct Level
    {
        double threshold;
        double rate;
        double taxBelow;
    };
    std::vector<Level> levels;

    void clear() { levels.clear(); }
    // Levels are added in ascending threshold order, the first at 0.
    void addLevel(double threshold, double rate, double taxBelow);
    // Index of the level an income falls in: the last whose threshold the
    // income exceeds, else the first (-1 without levels).
    int levelIndexFor(double income) const;
    // The level an income falls in: its threshold, rate and tax below (false
    // without levels). Tax = taxBelow + (income - threshold) * rate.
    bool CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate,
                                       double& taxBelow) const;
    // Tax on an income through the brackets (0 for income at or below 0).
    double taxOn(double income) const;
    // Line 7 of Schedule 2: the spouse's taxable income when it lies in the first
    // bracket, else the spouse's tax on it divided by the lowest rate (0 without
    // brackets). out receives that tax. Both to the cent, the tax rounded first.
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double& out) const;
    // Appends the thresholds above the first level.
    void GetIncomeThresholds(std::list<double>& out) const;
};
