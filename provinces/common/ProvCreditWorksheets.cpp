#include "ProvCreditWorksheets.h"
#include "Dependants.h"
#include <algorithm>

namespace {

// The dependant's net income, with a bad index corrected to none.
double netIncomeOf(const DependantInfoStruct* dependants, CIntField& index)
{
    int i = index;
    if (!dependants || !dependants->ValidateAndCorrectDepIndex(i) || i <= 0) {
        index = 0;
        return 0.0;
    }
    index = i;
    return dependants->GetDepNetIncConsideringF185(i - 1);
}

} // namespace

CWSDepAmtData::CWSDepAmtData()
{
    addField(fld_depIndex, "fld_depIndex");
    addField(fld_baseAmount, "fld_baseAmount");
    addField(fld_maxAmount, "fld_maxAmount");
    addField(fld_netIncome, "fld_netIncome");
    addField(fld_amount, "fld_amount");
}

void CWSDepAmtData::SetParameter(double baseAmount, double maxAmount)
{
    fld_baseAmount = baseAmount;
    fld_maxAmount = maxAmount;
}

void CWSDepAmtData::Calculate()
{
    fld_netIncome = netIncomeOf(m_dependants, fld_depIndex);
    if (fld_depIndex <= 0) {
        fld_amount = 0.0;
        return;
    }
    fld_amount = std::min(fld_maxAmount.value(), std::max(0.0, fld_baseAmount - fld_netIncome));
}

CWSInfirmDepAmtData::CWSInfirmDepAmtData()
{
    addField(fld_depIndex, "fld_depIndex");
    addField(fld_netIncome, "fld_netIncome");
    addField(fld_eligibleDepAmount, "fld_eligibleDepAmount");
    addField(fld_amount, "fld_amount");
}

void CWSInfirmDepAmtData::SetParameterAndF5816Info(double incomeLimit, double maxAmount,
                                                   int eligibleDepIndex, double eligibleDepAmount)
{
    m_incomeLimit = incomeLimit;
    m_maxAmount = maxAmount;
    m_eligibleDepIndex = eligibleDepIndex;
    fld_eligibleDepAmount = eligibleDepAmount;
}

void CWSInfirmDepAmtData::Calculate()
{
    fld_netIncome = fld_depIndex == kSpouse ? m_spouseNetIncome : netIncomeOf(m_dependants, fld_depIndex);
    if (fld_depIndex <= 0) {
        fld_amount = 0.0;
        return;
    }
    double amount = std::min(m_maxAmount, std::max(0.0, m_incomeLimit - fld_netIncome));
    // The dependant claimed as eligible dependant gets only what that claim leaves.
    if (fld_depIndex == m_eligibleDepIndex)
        amount = std::max(0.0, amount - fld_eligibleDepAmount);
    else
        fld_eligibleDepAmount = 0.0;
    fld_amount = amount;
}

CWSDisabilityAmtData::CWSDisabilityAmtData()
{
    addField(fld_ws5844_claim, "fld_ws5844_claim");
    addField(fld_careExpenses, "fld_careExpenses");
    addField(fld_supplement, "fld_supplement");
}

void CWSDisabilityAmtData::SetF5844Parameter(double supplementMax, double careBase, bool under18)
{
    m_supplementMax = supplementMax;
    m_careBase = careBase;
    m_under18 = under18;
}

void CWSDisabilityAmtData::Calculate()
{
    fld_careExpenses.floorAtZero();
    if (!m_under18) {
        fld_supplement = 0.0;
        return;
    }
    fld_supplement = std::max(0.0, m_supplementMax - std::max(0.0, fld_careExpenses - m_careBase));
}

DataWS58600::DataWS58600()
{
    addField(fld_transferred, "fld_transferred");
    addField(fld_claim, "fld_claim");
}

double DataWS58600::Calculate(double shareOfYear)
{
    fld_transferred.floorAtZero();
    fld_claim = fld_transferred * shareOfYear;
    return fld_claim;
}

CWSDividendTaxCreditData::CWSDividendTaxCreditData()
{
    addField(fld_taxableDividends, "fld_taxableDividends");
    addField(fld_taxableOtherDividends, "fld_taxableOtherDividends");
    addField(fld_eligible, "fld_eligible");
    addField(fld_credit, "fld_credit");
}

void CWSDividendTaxCreditData::SetParameter(double otherRate, double eligibleRate)
{
    m_otherRate = otherRate;
    m_eligibleRate = eligibleRate;
}

void CWSDividendTaxCreditData::Calculate()
{
    const double other = std::max(0.0, fld_taxableOtherDividends.value());
    fld_eligible = std::max(0.0, fld_taxableDividends - other);
    fld_credit = fld_eligible * m_eligibleRate + other * m_otherRate;
}
