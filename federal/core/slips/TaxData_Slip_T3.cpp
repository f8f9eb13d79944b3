#include "TaxData_Slip_T3.h"
#include "Money.h"

#define QL_T3_PAIR(n) QL_BOX(box_##n), QL_BOX(box_##n##_percent)

TaxData_Slip_T3::TaxData_Slip_T3()
    : CInvestmentSlip(SLIP_T3, "T3", false, true, 65536)
{
    addBoxes({QL_T3_PAIR(21), QL_BOX(box_21_5365), QL_T3_PAIR(22), QL_T3_PAIR(23),
              QL_T3_PAIR(24), QL_BOX(box_24_T2125), QL_T3_PAIR(25), QL_T3_PAIR(26),
              QL_BOX(box_26_T2125), QL_BOX(box_26_6810), QL_BOX(box_26_53650), QL_T3_PAIR(30),
              QL_BOX(box_iSmallBusinessOrFarm), QL_T3_PAIR(31), QL_T3_PAIR(32), QL_T3_PAIR(33),
              QL_T3_PAIR(34), QL_T3_PAIR(35), QL_T3_PAIR(37), QL_T3_PAIR(38), QL_T3_PAIR(39),
              QL_T3_PAIR(49), QL_T3_PAIR(50), QL_T3_PAIR(51), QL_T3_PAIR(52), QL_T3_PAIR(53),
              QL_T3_PAIR(54), QL_T3_PAIR(55), QL_T3_PAIR(56), QL_T3_PAIR(57), QL_T3_PAIR(58),
              QL_T3_PAIR(59)});
    setInitialValues();
}

#undef QL_T3_PAIR

void TaxData_Slip_T3::ChangeToNewYearData(bool keepAll)
{
    // A carried slip keeps its own rate (1 for Canadian dollars); next year's
    // calculation settles the rate for its own year.
    const double ownRate = box_curcy_rate.value();
    CInvestmentSlip::ChangeToNewYearData(keepAll);
    if (keepAll)
        box_curcy_rate = SlipRules::isCanadianCurrency(box_curcy_name.str()) ? 1.0 : ownRate;
}

#define QL_T3_CLAIM(n) {&box_##n, &box_##n##_percent}

long TaxData_Slip_T3::Calculate02()
{
    holdPercentage();
    settleExchangeRate();
    computeClaimedParts({QL_T3_CLAIM(21), QL_T3_CLAIM(22), QL_T3_CLAIM(23), QL_T3_CLAIM(24),
                         QL_T3_CLAIM(25), QL_T3_CLAIM(26), QL_T3_CLAIM(30), QL_T3_CLAIM(31),
                         QL_T3_CLAIM(32), QL_T3_CLAIM(33), QL_T3_CLAIM(34), QL_T3_CLAIM(35),
                         QL_T3_CLAIM(37), QL_T3_CLAIM(38), QL_T3_CLAIM(39), QL_T3_CLAIM(49),
                         QL_T3_CLAIM(50), QL_T3_CLAIM(51)});
    // Box 21 splits into the two 2024 periods: period 2 is the rest of the year.
    box_52.capAt(box_21.value());
    box_53 = box_21 - box_52.value();
    box_52_percent = claimedPart(box_52.value());
    box_53_percent = box_21_percent - box_52_percent.value();
    computeClaimedParts({QL_T3_CLAIM(54), QL_T3_CLAIM(55), QL_T3_CLAIM(56), QL_T3_CLAIM(57),
                         QL_T3_CLAIM(58), QL_T3_CLAIM(59)});
    return 0;
}

#undef QL_T3_CLAIM

int TaxData_Slip_T3::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsZeroAmount(box_21.value()) != IsZeroAmount(box_52 + box_53.value()))
        messages.push_back("box 21 and 52/53 should both have an amount at the same time.");
    if (IsZeroAmount(box_49.value()) != IsZeroAmount(box_50.value()))
        messages.push_back("box 49 and 50 should both have an amount at the same time.");
    return static_cast<int>(messages.size() - before);
}
