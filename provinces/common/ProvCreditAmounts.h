#pragma once

// One province's figures for Part B of its form 428 (non-refundable credits)
// and the rates the form applies to them. Each plug-in fills one of these in
// its year's figures header; the 428 credit block (Prov428Credits.h) works
// from it, so the credit lines are written once for every province.
struct ProvCreditAmounts
{
    double lowestRate;            // rate the credit amounts are credited at
    double basicPersonal;         // basic personal amount, line 58040
    double ageMax;                // age amount, line 58080: maximum,
    double ageThreshold;          //   net income above which it is reduced,
    double ageRate;               //   and the rate of the reduction
    double spouseBase;            // spouse or common-law partner amount, line 58120: base,
    double spouseMax;             //   and the most that can be claimed
    double dependantBase;         // amount for an eligible dependant, line 58160: base,
    double dependantMax;          //   and maximum
    double caregiverBase;         // caregiver amount, line 58185: base (income limit),
    double caregiverMax;          //   and maximum per dependant
    double disabilityBase;        // disability amount, lines 58440 and 58480
    double disabilitySupplement;  // supplement for a person under 18,
    double disabilityCareBase;    //   reduced by care expenses above this base
    double pensionMax;            // pension income amount, line 58360
    double adoptionMax;           // adoption expenses per child, line 58330
    double medicalRate;           // medical expenses: share of net income,
    double medicalCap;            //   at most this amount
    double dividendEligibleRate;  // dividend tax credit on eligible dividends,
    double dividendOtherRate;     //   and on other than eligible dividends
    double donationLowRate;       // donations: the first part,
    double donationHighRate;      //   and the rest
};
