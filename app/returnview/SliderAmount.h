#pragma once
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>

// Amounts shown on the planning and optimiser sliders.
namespace SliderAmount {

// The whole-dollar position of an amount, inside what a slider can hold.
inline int position(double amount)
{
    const double whole = std::floor(std::max(0.0, amount));
    return whole >= double(INT_MAX) ? INT_MAX : int(whole);
}

// An amount with its cents, as the dialogs show it.
inline QString cents(double amount) { return QString::number(amount, 'f', 2); }

} // namespace SliderAmount
