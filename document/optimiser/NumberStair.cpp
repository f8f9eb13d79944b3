#include "NumberStair.h"
#include <algorithm>

void NumberStair::AddStepAmt(double amount)
{
    m_steps.insert(std::upper_bound(m_steps.begin(), m_steps.end(), amount), amount);
}

int NumberStair::GetLevel(double income) const
{
    return int(std::upper_bound(m_steps.begin(), m_steps.end(), income) - m_steps.begin());
}

double NumberStair::GetStepAmt(int i) const
{
    if (m_steps.empty())
        return 0.0;
    return m_steps[size_t(std::clamp(i, 0, GetMaxLevel() - 1))];
}

void NumberStair::Optimize(PersonalAmt a, PersonalAmt b, double& largest, double& smallest) const
{
    const bool aGives = GetLevel(a.income) > GetLevel(b.income);
    PersonalAmt high = aGives ? a : b;
    PersonalAmt low = aGives ? b : a;
    double moved = 0.0;
    auto move = [&](double amount) {
        high.income -= amount;
        high.movable -= amount;
        low.income += amount;
        low.movable += amount;
        moved += amount;
    };
    auto finish = [&](double first, double second) {
        largest = aGives ? first : -first;
        smallest = aGives ? second : -second;
    };

    int lo = GetLevel(low.income);
    int hi = GetLevel(high.income);
    if (lo != hi) {
        bool sameBracket = false;
        for (int n = hi - lo; n > 0 && !sameBracket; --n) {
            const double room = GetStepAmt(lo) - low.income;
            const double above = high.income - GetStepAmt(hi - 1);
            if (above > room) {
                if (room > high.movable)
                    break;
                move(room);
                sameBracket = ++lo == hi;
            } else {
                if (above > high.movable)
                    break;
                move(above);
                if (lo == hi - 1)
                    sameBracket = true;
                else
                    --hi;
            }
        }
        if (!sameBracket) {
            // Not enough to reach one bracket: the higher spouse gives all it can.
            moved += high.movable;
            finish(moved, moved);
            return;
        }
    }

    const int k = lo;
    if (k <= 0) {
        finish(moved, moved);
        return;
    }
    const double floor = GetStepAmt(k - 1);
    const double above = high.income - floor;
    double give = 0.0, back = 0.0;
    if (k < GetMaxLevel()) {
        const double ceiling = GetStepAmt(k);
        give = std::min({ceiling - low.income, above, high.movable});
        back = std::min(ceiling - high.income, low.income - floor);
    } else {
        give = std::min(above, high.movable);
        back = low.income - floor;
    }
    finish(moved + give, moved - std::min(low.movable, back));
}
