#pragma once
#include <vector>

// One spouse's taxable income and the amount it could hand to the other.
struct PersonalAmt
{
    PersonalAmt(double income_, double movable_) : income(income_), movable(movable_) {}
    double income;
    double movable;
};

// Ascending income thresholds (the federal and provincial brackets together)
// and the transfer between two spouses that brings their brackets together.
class NumberStair
{
public:
    // Keeps the list ascending; a value equal to others goes after them.
    void AddStepAmt(double amount);
    int GetMaxLevel() const { return int(m_steps.size()); }
    // How many thresholds are not above the income.
    int GetLevel(double income) const;
    // The threshold at position i from 0; the first one for i of 0 or less.
    double GetStepAmt(int i) const;
    // The amount a gives b (negative: b gives a). largest keeps both in one
    // bracket with as much moved as possible, smallest with as little.
    void Optimize(PersonalAmt a, PersonalAmt b, double& largest, double& smallest) const;

private:
    std::vector<double> m_steps;
};
