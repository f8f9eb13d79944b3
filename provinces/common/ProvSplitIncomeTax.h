#pragma once

class TaxData_T1206New;

// The provincial tax on split income as every form 428 takes it from T1206
// Part 3 (the rates are the form's, by the return's province). The person's
// T1206 comes with the provincial-tax hooks; null when the person has none.
namespace ProvSplitIncomeTax {

// T1206 line 33: split income at the province's split-income rate, before
// credits; the 428 adds it to its tax (0 without a T1206).
double beforeCredits(const TaxData_T1206New* t1206);

// The 428's amounts that T1206 lines 34, 35, 51 and the T2036 credit take.
struct FromForm428
{
    double disability = 0.0;          // line 58440
    double disabilityTransfer = 0.0;  // line 58480
    double foreignTaxCredit = 0.0;    // provincial foreign tax credit (T2036)
    double taxLine = 0.0;             // the 428's tax at the point T1206 names
};

// Works T1206 lines 34 to 52 and returns the tax the 428 goes on with: the
// greater of its own tax line and the split-income tax after credits (line
// 52). Without a T1206 the tax line stands.
double taxToUse(TaxData_T1206New* t1206, const FromForm428& form428);

} // namespace ProvSplitIncomeTax
