#include "ProvSpouseExchange.h"
#include "CProvincialTaxManager.h"
#include "ProvReturnFacts.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"

namespace ProvSpouseExchange {

double partnerAmount(CProvincialTaxManager& partner, int lineCode)
{
    double value = 0.0;
    return partner.getProvAmountClaimed(lineCode, value) ? value : 0.0;
}

int partnerFlag(CProvincialTaxManager& partner, int lineCode)
{
    int value = 0;
    return partner.getProvAmountClaimed(lineCode, value) ? value : 0;
}

PartnerCreditAmounts PartnerCreditAmounts::read(CProvincialTaxManager& partner)
{
    PartnerCreditAmounts a;
    a.basicPersonal = partnerAmount(partner, 5804);
    a.age = partnerAmount(partner, 5808);
    a.line24 = partnerAmount(partner, 5824) + partnerAmount(partner, 5824269) + partnerAmount(partner, 5828)
               + partnerAmount(partner, 5832) + partnerAmount(partner, 5829) + partnerAmount(partner, 5833);
    a.pension = partnerAmount(partner, 5836);
    a.disability = partnerAmount(partner, 5844);
    a.tuition = partnerAmount(partner, 5856);
    a.line24Further = partnerAmount(partner, 5838) + partnerAmount(partner, 5841) + partnerAmount(partner, 5842)
                      + partnerAmount(partner, 5843);
    return a;
}

PartnerCreditAmounts PartnerCreditAmounts::readFor(CProvincialTaxManager& partner, const TaxData_T1New& own,
                                                   const ProvReturnFacts& ownFacts)
{
    PartnerCreditAmounts a = read(partner);
    const TaxData_T1New* other = partner.taxT1();
    if (own.shouldProrateAsImmigrant() && !(other && other->shouldProrateAsImmigrant()))
        a.age = ownFacts.toCanada(a.age);
    return a;
}

Schedule2Facts Schedule2Facts::read(const TaxData_T1New& t1, const TaxData_Sch2* sch2, CProvincialTaxManager& manager)
{
    Schedule2Facts f;
    f.spouse65OrOver = t1.IsSpouseAgeNotUnder65();
    f.spouse18OrOver = t1.IsSpouseAgeNotUnder18();
    f.spouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    f.canClaim = t1.canClaimSch2();
    f.line2 = sch2 ? sch2->fld_355.value() : 0.0;
    f.line6 = manager.CalcSpouseTaxIncForS2(t1.m_wsSpouseInc.fld_SpouseIncomeLine260, f.spouseTax);
    return f;
}

double Schedule2Facts::spouseAgeAmount(const ProvCreditAmounts& a, bool spouse65OrOver, double spouseNetIncome,
                                       double daysInYear)
{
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
