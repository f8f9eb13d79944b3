#pragma once
#include <functional>

// A grid search for the share of an amount between spouses that gives the
// lowest family balance: passes with steps 100, 10, 1 and 0.1, each around
// the best amount of the pass before.
namespace SplitSearch {

// Applies an amount, recalculates and answers the family balance.
using BalanceOf = std::function<double(double amount)>;

// Both ends of the range are tried in every pass. An amount replaces the best
// only when its balance is lower: on a tie the amount found first stays.
double search(double low, double high, double best, double bestBalance, const BalanceOf& balanceOf);

} // namespace SplitSearch
