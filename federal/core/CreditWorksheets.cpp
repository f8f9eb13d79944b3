#include "CreditWorksheets.h"
#include "DateUtil.h"
#include "Money.h"
#include <algorithm>

CWSAgeAmtData::CWSAgeAmtData()
{
    addField(fld_eligible, "fld_eligible");
    addField(fld_maxAmount, "fld_maxAmount");
    addField(fld_threshold, "fld_threshold");
    addField(fld_rate, "fld_rate");
    addField(fld_days, "fld_days");
    addField(fld_daysInYear, "fld_daysInYear");
    addField(fld_netIncome, "fld_netIncome");
    addField(fld_amount, "fld_amount");
}

void CWSAgeAmtData::SetAgeParameter(double maxAmount, double threshold, double rate,
                                    double residentDays, double bankruptDays, bool eligible,
                                    double netIncome)
{
    fld_maxAmount = maxAmount;
    fld_threshold = threshold;
    fld_rate = rate;
    fld_days = std::min(residentDays, bankruptDays);
    fld_daysInYear = GetDaysInYear();
    fld_eligible = eligible ? 1 : 0;
    fld_netIncome = netIncome;
}

void CWSAgeAmtData::Calculate()
{
    fld_amount = ageAmount(fld_eligible.isChecked(), fld_netIncome, fld_days, fld_daysInYear,
                           fld_maxAmount, fld_threshold, fld_rate);
}

double CWSAgeAmtData::ageAmount(bool eligible, double netIncome, double days, double daysInYear,
                                double maxAmount, double threshold, double rate)
{
    if (!eligible)
        return 0.0;
    const double excess = std::max(0.0, netIncome - div(threshold, daysInYear) * days);
    return std::max(0.0, div(maxAmount, daysInYear) * days - excess * rate);
}

DataWSAdoptionExpense::DataWSAdoptionExpense()
    : m_children{&fld_child1, &fld_child2, &fld_child3, &fld_child4, &fld_child5, &fld_child6}
{
    addField(fld_child1, "fld_child1");
    addField(fld_child2, "fld_child2");
    addField(fld_child3, "fld_child3");
    addField(fld_child4, "fld_child4");
    addField(fld_child5, "fld_child5");
    addField(fld_child6, "fld_child6");
}

double DataWSAdoptionExpense::CalcResult(double maxPerChild)
{
    double total = 0.0;
    for (CFloatField* c : m_children) {
        c->floorAtZero();
        total += std::min(c->value(), maxPerChild);
    }
    return total;
}

CWSDisabilityTransferAmtData::CWSDisabilityTransferAmtData()
{
    addField(fld_depIndex, "fld_depIndex");
    addField(fld_under18, "fld_under18");
    addField(fld_careExpenses, "fld_careExpenses");
    addField(fld_usedByDependant, "fld_usedByDependant");
    addField(fld_baseAmount, "fld_baseAmount");
    addField(fld_supplement, "fld_supplement");
    addField(fld_amount, "fld_amount");
}

void CWSDisabilityTransferAmtData::SetF5848Parameter(double baseAmount, double supplementMax,
                                                     double careBase)
{
    fld_baseAmount = baseAmount;
    m_supplementMax = supplementMax;
    m_careBase = careBase;
}

void CWSDisabilityTransferAmtData::Calculate()
{
    fld_careExpenses.floorAtZero();
    fld_usedByDependant.floorAtZero();
    if (fld_depIndex <= 0) {
        fld_supplement = 0.0;
        fld_amount = 0.0;
        return;
    }
    fld_supplement = fld_under18.isChecked()
        ? std::max(0.0, m_supplementMax - std::max(0.0, fld_careExpenses - m_careBase))
        : 0.0;
    fld_amount = std::max(0.0, fld_baseAmount + fld_supplement - fld_usedByDependant);
}

CWSMedicalExpAdjustmentData::CWSMedicalExpAdjustmentData(double threshold, double rate,
                                                         double maxClaim)
    : m_threshold(threshold), m_rate(rate), m_maxClaim(maxClaim)
{
    addField(fld_depIndex, "fld_depIndex");
    addField(fld_expenses, "fld_expenses");
    addField(fld_netIncome, "fld_netIncome");
    addField(fld_reduction, "fld_reduction");
    addField(fld_amount, "fld_amount");
}

void CWSMedicalExpAdjustmentData::Calculate()
{
    fld_expenses.floorAtZero();
    fld_reduction = std::min(m_threshold, m_rate * std::max(0.0, fld_netIncome.value()));
    fld_amount = claimFor(fld_expenses, fld_netIncome, m_threshold, m_rate, m_maxClaim);
}

double CWSMedicalExpAdjustmentData::claimFor(double expenses, double netIncome, double threshold,
                                             double rate, double maxClaim)
{
    const double claim =
        std::max(0.0, expenses - std::min(threshold, rate * std::max(0.0, netIncome)));
    return IsPositiveAmount(maxClaim) ? std::min(claim, maxClaim) : claim;
}
