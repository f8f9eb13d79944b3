#pragma once
#include "Fields.h"
#include "Money.h"
#include <algorithm>

// Business use of home, the lines of the T2125 (QL_T2125_HOME) that the T2121
// and the T2042 carry too. `before` is the statement's net income before
// this claim; the claim cannot make it a loss, and what it does not allow is
// carried forward.
template <class Statement>
void calculateBusinessUseOfHome(Statement& s, const CFloatField& before)
{
    constexpr double kFullShare = 100.0;
    s.fld_usehome_8 = s.fld_usehome_1 + s.fld_usehome_2 + s.fld_usehome_3 + s.fld_usehome_4 + s.fld_usehome_5
                      + s.fld_usehome_6 + s.fld_usehome_7;
    s.fld_usehome_personal_rate = std::min(kFullShare, std::max(0.0, s.fld_usehome_personal_rate.value()));
    if (s.fld_usehome_usepersonalrate.isChecked())
        s.fld_usehome_9 = s.fld_usehome_8 * s.fld_usehome_personal_rate / kFullShare;
    s.fld_usehome_9.capAt(s.fld_usehome_8);
    s.fld_usehome_10 = s.fld_usehome_8 - s.fld_usehome_9;
    s.fld_usehome_14 = s.fld_usehome_10 + s.fld_usehome_11 + s.fld_usehome_13;    // amount 1
    if (IsZeroAmount(s.fld_usehome_14) || before < 0.0) {
        s.fld_usehome_15 = 0.0;                                                    // amount 2
        s.fld_usehome_16 = s.fld_usehome_14.value();
    } else {
        s.fld_usehome_15 = before.value();
        s.fld_usehome_16 = s.fld_usehome_14 - before;
    }
    s.fld_usehome_16.floorAtZero();
    const double allowable = std::min(s.fld_usehome_15.value(), s.fld_usehome_14.value());
    if (s.fld_ws_overwrite_homeuse.isChecked())
        s.fld_usehome_17.capAt(allowable);
    else if (s.IsShared() && s.fld_ws_pcnt_homeuse.isChecked())
        s.fld_usehome_17 = allowable * s.fld_percentowner / kFullShare;
    else
        s.fld_usehome_17 = allowable;
    s.fld_usehome_17.floorAtZero();
    s.fld_9945 = s.fld_usehome_17.value();                                         // 9945
    s.fld_9946 = before - s.fld_9945;                                              // 9946
}
