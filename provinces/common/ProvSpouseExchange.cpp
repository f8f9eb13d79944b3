/*
 * Reads what one spouse's return needs from the other: 428 amounts by line code through the
 * partner's manager, and T1 lines straight from either return. The amount readers build on
 * partnerAmount, which turns an unanswered code into 0, so a sum can include codes that a province
 * lacks. The Schedule 2 facts come from the person's own T1 and manager instead.
 */
#include "ProvSpouseExchange.h"
#include "CProvincialTaxManager.h"
#include "ProvReturnFacts.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"
#include <algorithm>

namespace ProvSpouseExchange {

double partnerAmount(CProvincialTaxManager& partner, int lineCode)
{
    double value = 0.0;
    // The answer decides, not the value: whatever an unanswered call leaves in value is dropped
    // for 0.
    return partner.getProvAmountClaimed(lineCode, value) ? value : 0.0;
}

int partnerFlag(CProvincialTaxManager& partner, int lineCode)
{
    int value = 0;
    return partner.getProvAmountClaimed(lineCode, value) ? value : 0;
}

PartnerCreditAmounts PartnerCreditAmounts::read(CProvincialTaxManager& partner)
{
    // The partner's plug-in may be another province's: a credit amount it
    // answers below 0 counts as none.
    const auto amount = [&partner](int lineCode) { return std::max(0.0, partnerAmount(partner, lineCode)); };
    PartnerCreditAmounts a;
    a.basicPersonal = amount(5804);
    a.age = amount(5808);
    // Each code is floored before the sum, so answers of 300 and -50 give 300, not 250.
    a.line24 = amount(5824) + amount(5824269) + amount(5828) + amount(5832) + amount(5829) + amount(5833);
    a.pension = amount(5836);
    a.disability = amount(5844);
    a.tuition = amount(5856);
    a.line24Further = amount(5838) + amount(5841) + amount(5842) + amount(5843);
    return a;
}

double partnerAmountForOwnDays(CProvincialTaxManager& partner, int lineCode, const TaxData_T1New& own,
                               const ProvReturnFacts& ownFacts)
{
    const double amount = partnerAmount(partner, lineCode);
    const TaxData_T1New* other = partner.taxT1();
    // Only the one mixed case is converted: with both spouses prorated, or only the partner, the
    // amount passes unchanged. A partner without a T1 counts as not prorated.
    if (own.shouldProrateAsImmigrant() && !(other && other->shouldProrateAsImmigrant()))
        return ownFacts.toCanada(amount);
    return amount;
}

PartnerCreditAmounts PartnerCreditAmounts::readFor(CProvincialTaxManager& partner, const TaxData_T1New& own,
                                                   const ProvReturnFacts& ownFacts)
{
    PartnerCreditAmounts a = read(partner);
    // read has already filled age with the amount as answered; it is replaced here, and the other
    // amounts stay as read.
    a.age = partnerAmountForOwnDays(partner, 5808, own, ownFacts);
    return a;
}

Schedule2Facts Schedule2Facts::read(const TaxData_T1New& t1, const TaxData_Sch2* sch2, CProvincialTaxManager& manager)
{
    Schedule2Facts f;
    f.spouse65OrOver = t1.IsSpouseAgeNotUnder65();
    f.spouse18OrOver = t1.IsSpouseAgeNotUnder18();
    f.spouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    f.canClaim = t1.canClaimSch2();
    f.ageAmountMayBeTyped = !t1.canNotOverwriteSpouseAgeAmount();
    f.line2 = sch2 ? sch2->fld_355.value() : 0.0;
    f.line6 = manager.CalcSpouseTaxIncForS2(t1.m_wsSpouseInc.fld_SpouseIncomeLine260, f.spouseTax);
    return f;
}

double Schedule2Facts::spouseAgeAmount(const ProvCreditAmounts& a, bool spouse65OrOver, double spouseNetIncome,
                                       double daysInYear)
{
    // A fraction of a day is cut off, so 365.9 counts as 365.
    const int days = int(daysInYear);
    return TaxData_T1New::CalculateAgeAmount(spouse65OrOver, spouseNetIncome, days, days, a.ageMax, a.ageThreshold,
                                             a.ageRate);
}

SpouseIncomeLines SpouseIncomeLines::fromPartnerReturn(const TaxData_T1New& partner)
{
    SpouseIncomeLines s;
    s.line21300 = partner.fld_213;
    s.rdspRepayment = partner.m_ws23200.fld_ws232_RDSP_repayment;
    s.line11700 = partner.fld_UUCB;
    s.line12500 = partner.fld_125;
    return s;
}

// Fills the same four lines as fromPartnerReturn, but from the spouse fields of the person's own
// T1, so that repayments and income work alike for either source.
SpouseIncomeLines SpouseIncomeLines::fromOwnReturn(const TaxData_T1New& own)
{
    SpouseIncomeLines s;
    s.line21300 = own.fld_SpouseUCCBRepayment;
    s.rdspRepayment = own.fld_spouse_RDSP_repayment;
    s.line11700 = own.fld_SpouseUUCB;
    s.line12500 = own.fld_spouse_RDSP_income;
    return s;
}

} // namespace ProvSpouseExchange
