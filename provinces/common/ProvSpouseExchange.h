#pragma once

class CProvincialTaxManager;
class TaxData_T1New;
struct ProvCreditAmounts;
struct ProvReturnFacts;

// What the spouses' managers pass each other. The partner's manager may be of
// any province: its amounts are read by the common 428 line codes, and a code
// it does not know reads as 0.
namespace ProvSpouseExchange {

// An amount of the partner's manager by line code; 0 when it does not know it.
double partnerAmount(CProvincialTaxManager& partner, int lineCode);
// A flag of the partner's manager by line code; 0 when it does not know it.
int partnerFlag(CProvincialTaxManager& partner, int lineCode);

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

// What the person's T1 says of the spouse, for a provincial Schedule 2.
struct SpouseFacts
{
    bool canClaim = false;  // Schedule 2 can be claimed (spouse, widowed, separated less than 90 days)
    bool age65OrOver = false;
    bool age18OrOver = true;
    double netIncome = 0.0;  // for the spouse credit, as entered on the person's return

    static SpouseFacts fromReturn(const TaxData_T1New& t1);
    // The spouse's age amount by the province's figures, over the whole year.
    double ageAmount(const ProvCreditAmounts& amounts, int daysInYear) const;
};

// The spouse's T1 lines the low-income credits and the trillium benefit use.
struct SpouseIncomeLines
{
    double line21300 = 0.0;      // UCCB repayment
    double rdspRepayment = 0.0;  // RDSP income repayment included on line 23200
    double line11700 = 0.0;      // UCCB
    double line12500 = 0.0;      // RDSP income

    // From the partner's own return, when both are prepared together.
    static SpouseIncomeLines fromPartnerReturn(const TaxData_T1New& partner);
    // From the spouse amounts entered on the person's return.
    static SpouseIncomeLines fromOwnReturn(const TaxData_T1New& own);
};

} // namespace ProvSpouseExchange
