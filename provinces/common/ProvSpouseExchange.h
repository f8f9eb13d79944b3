#pragma once
#include "ProvCreditAmounts.h"

class CProvincialTaxManager;
class TaxData_Sch2;
class TaxData_T1New;
struct ProvReturnFacts;

// What the spouses' managers pass each other. The partner's manager may be of
// any province: its amounts are read by the common 428 line codes, and a code
// it does not know reads as 0.
namespace ProvSpouseExchange {

// An amount of the partner's manager by line code; 0 when it does not know it.
double partnerAmount(CProvincialTaxManager& partner, int lineCode);
// A flag of the partner's manager by line code; 0 when it does not know it.
int partnerFlag(CProvincialTaxManager& partner, int lineCode);
// An amount of the partner's manager by line code for this person's return:
// over this person's days in Canada when only this person is prorated as an
// immigrant or emigrant.
double partnerAmountForOwnDays(CProvincialTaxManager& partner, int lineCode, const TaxData_T1New& own,
                               const ProvReturnFacts& ownFacts);

// The partner's form-428 amounts a provincial Schedule 2 takes over.
struct PartnerCreditAmounts
{
    double basicPersonal = 0.0;  // 58040
    double age = 0.0;            // 58080
    double line24 = 0.0;         // CPP/QPP and EI lines (58240 with the RC269 part, 58280, 58300, 58305) and adoption 58330
    double pension = 0.0;        // 58360
    double disability = 0.0;     // 58440
    double tuition = 0.0;        // 58560
    // Further amounts some provinces count with line 24 (codes 5838, 5841, 5842
    // and 5843); 0 from a province that answers none of them.
    double line24Further = 0.0;

    static PartnerCreditAmounts read(CProvincialTaxManager& partner);
    // As read, for this person's return: the partner's age amount over this
    // person's days in Canada when only this person is prorated as an
    // immigrant or emigrant.
    static PartnerCreditAmounts readFor(CProvincialTaxManager& partner, const TaxData_T1New& own,
                                        const ProvReturnFacts& ownFacts);
};

// What a provincial Schedule 2 takes from the person's own return before the
// couple exchange: the spouse's age and net income as the T1 knows them, whether
// the schedule may be claimed, line 2 from the federal Schedule 2 and line 6
// from the spouse's taxable income by the province's brackets.
struct Schedule2Facts
{
    bool spouse65OrOver = false;
    bool spouse18OrOver = true;
    double spouseNetIncome = 0.0;  // for the spouse credit, after any entry
    bool canClaim = false;
    // Line 1 may be typed: the spouse came to or left Canada in the year and the
    // spouses' returns are not prepared together.
    bool ageAmountMayBeTyped = false;
    double line2 = 0.0;            // federal Schedule 2 line 35500, 0 without the schedule
    double line6 = 0.0;            // the spouse's taxable income for the schedule
    double spouseTax = 0.0;        // the province's tax on the spouse's taxable income

    static Schedule2Facts read(const TaxData_T1New& t1, const TaxData_Sch2* sch2, CProvincialTaxManager& manager);
    // The spouse's age amount by the province's figures over the whole year:
    // line 1 when the spouse's own return does not give it.
    static double spouseAgeAmount(const ProvCreditAmounts& a, bool spouse65OrOver, double spouseNetIncome,
                                  double daysInYear);
};

// The spouse's T1 lines the low-income credits and the trillium benefit use.
struct SpouseIncomeLines
{
    double line21300 = 0.0;      // UCCB repayment
    double rdspRepayment = 0.0;  // RDSP income repayment included on line 23200
    double line11700 = 0.0;      // UCCB
    double line12500 = 0.0;      // RDSP income

    // Lines 2 and 4 of a family income chart: the UCCB lines with the RDSP
    // lines, or without them.
    double repayments(bool withRdsp) const { return withRdsp ? line21300 + rdspRepayment : line21300; }
    double income(bool withRdsp) const { return withRdsp ? line11700 + line12500 : line11700; }

    // From the partner's own return, when both are prepared together.
    static SpouseIncomeLines fromPartnerReturn(const TaxData_T1New& partner);
    // From the spouse amounts entered on the person's return.
    static SpouseIncomeLines fromOwnReturn(const TaxData_T1New& own);
};

} // namespace ProvSpouseExchange
