/*
 * Collects the spouse's figures for a provincial Schedule 2 from the person's T1, working the age
 * amount from the age and net income read just before.
 */
#include "ProvSchedule2.h"
#include "CProvincialTaxManager.h"
#include "TaxData_T1New.h"

ProvSchedule2Inputs ProvSchedule2Inputs::fromReturn(const TaxData_T1New& t1, CProvincialTaxManager& manager,
                                                    const ProvCreditAmounts& amounts)
{
    ProvSchedule2Inputs in;
    in.canClaim = t1.canClaimSch2();
    in.spouse65OrOver = t1.IsSpouseAgeNotUnder65();
    in.spouseNotUnder18 = t1.IsSpouseAgeNotUnder18();
    in.spouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    // Without a positive day count 366 stands in; the one count then serves as both day arguments
    // of the age amount.
    const int days = t1.m_daysInYear > 0.0 ? int(t1.m_daysInYear) : 366;
    in.spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(in.spouse65OrOver, in.spouseNetIncome, days, days,
                                                           amounts.ageMax, amounts.ageThreshold, amounts.ageRate);
    in.spouseTaxableIncome = manager.CalcSpouseTaxIncForS2(t1.m_wsSpouseInc.fld_SpouseIncomeLine260, in.spouseTax);
    in.mayEnterAgeAmount = !t1.canNotOverwriteSpouseAgeAmount();
    return in;
}
