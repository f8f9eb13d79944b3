// Person queries of the calculation: contribution months, pensionable and
// earned income, and what the optimiser and the benefit estimates ask.
#include "CalcSupport.h"
#include "t5013/TaxData_T5013.h"
#include "Dependants.h"
#include "FormFieldAccess.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "DateUtil.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "slips/TaxData_Slip_T4.h"
#include "t778/TaxData_T778New.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace {
constexpr int kCppFirstAge = 18;
constexpr int kCppLastAge = 70;
constexpr int kFhsaFirstAge = 18;
constexpr int kFhsaLastAge = 71;

int deathMonthOr12(const TaxData_T1New& t1)
{
    return t1.fld_DOD.getYear() == kTaxYear ? t1.fld_DOD.getMonth() : 12;
}
} // namespace

int IndividualTaxData::GetCPPMonths(int, int m) const
{
    const TaxData_T1New* t = t1();
    if (!t)
        return 0;
    const int age = t->GetAge();
    if (age < kCppFirstAge || age > kCppLastAge)
        return 0;
    const int death = deathMonthOr12(*t);
    int ageLimit = death;
    if (age == kCppFirstAge)
        ageLimit = 12 - t->GetBirthMonth();
    else if (age == kCppLastAge)
        ageLimit = t->GetBirthMonth();
    const int months = std::min({std::min(12 - m, 12), death, ageLimit});
    return std::max(0, months);
}

int IndividualTaxData::GetQPPMonths(int, int m) const
{
    const TaxData_T1New* t = t1();
    if (!t)
        return 0;
    const int age = t->GetAge();
    if (age <= kCppFirstAge - 1)
        return 0;
    int months = std::min(12 - m, deathMonthOr12(*t));
    if (age == kCppFirstAge)
        months = std::min(months, 12 - t->GetBirthMonth());
    return months;
}

// QPP pensionable earnings of the Quebec T4 slips without CPP contributions,
// each slip at most the QPP maximum of the months; a slip exempt from
// contributions counts (its box 14) only with a CPT20 election on T4 earnings.
double IndividualTaxData::getF50329(double yampeQpp) const
{
    const auto* cpt20 = findForm<TaxData_CPT20_New>(FORM_CPT20);
    const bool elected = cpt20 && cpt20->hadElectedF399IncomeToPayCPP();
    double sum = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        auto* t4 = item->type == SLIP_T4 ? formCast<TaxData_Slip_T4>(item->data) : nullptr;
        if (!t4 || t4->box_prov.value() != PROV_QC || IsPositiveAmount(t4->box_16))
            continue;
        if (!t4->box_cpp_exempted.isChecked())
            sum += std::min(yampeQpp, t4->box_26.value());
        else if (elected)
            sum += std::min(yampeQpp, t4->box_14.value());
    }
    return sum;
}

// CPP pensionable earnings of the T4 slips of employment outside Quebec and of
// the Quebec slips with CPP contributions.
double IndividualTaxData::getF50339(double perSlipMaximum) const
{
    double sum = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        auto* t4 = item->type == SLIP_T4 ? formCast<TaxData_Slip_T4>(item->data) : nullptr;
        if (!t4)
            continue;
        if (t4->box_prov.value() != PROV_QC) {
            if (!t4->box_cpp_exempted.isChecked())
                sum += std::min(perSlipMaximum, t4->box_26.value());
        } else if (IsPositiveAmount(t4->box_16) && IsZeroAmount(t4->box_17)) {
            sum += std::min(perSlipMaximum, t4->box_26.value());
        }
    }
    return sum;
}

// Earned income for child care: employment, CPP and QPP disability benefits,
// the Canada recovery sickness benefit, a partnership's income and the net
// profit of every self-employment statement (a loss counts as nothing).
double IndividualTaxData::CalculatedEarnedIncomeForT778() const
{
    const TaxData_T1New* t = t1();
    if (!t)
        return 0.0;
    double statements = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        switch (item->type) {
        case FORM_T1163:  // AgriStability
        case FORM_T2042:  // farming
        case FORM_T2121:  // fishing
        case FORM_T2125:  // business or professional
        case FORM_T2125_COMMISSION:
            statements += PositivePart(FormFieldAccess::number(item->data, "fld_9946"));
            break;
        default:
            break;
        }
    return t->fld_101 + t->fld_104 + t->fld_11410 + t->m_ws13000.fld_ws_fromslip_130_crsb
           + PositivePart(t->fld_122) + statements;
}

double IndividualTaxData::CalculateF5530ForT778() const
{
    const auto* t778 = findForm<TaxData_T778New>(FORM_T778);
    const TaxData_T1New* t = t1();
    if (!t778 || !t)
        return 0.0;
    const double counted = t->fld_101 + t->fld_104 + t->m_ws13000.fld_ws_fromslip_130_crsb + t->fld_11410
                           + t->getSelfEmploymentIncomeWithoutLoss();
    return t778->m_wsEarnedIncome.fld_ws_adjustment + (CalculatedEarnedIncomeForT778() - counted);
}

double IndividualTaxData::CalculatedSelfEmpIncomeForF5532() const
{
    using FormFieldAccess::number;
    double total = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        double net = 0.0;
        switch (item->type) {
        case FORM_T1163:  // AgriStability
        case FORM_T2042:  // farming
        case FORM_T2121:  // fishing
            net = number(item->data, "fld_9946");
            break;
        case FORM_T2125:  // business or professional
        case FORM_T2125_COMMISSION:
            net = number(item->data, "fld_bT1139") != 0.0 ? number(item->data, "fld_5_k")
                                                          : number(item->data, "fld_9946");
            break;
        case CTaxData_T5013::kType:
            if (auto* f = formCast<const CTaxData_T5013>(item->data))
                total += f->GetTotalNonLossNetIncome();
            continue;
        default:
            continue;
        }
        total += PositivePart(net);
    }
    return total;
}

double IndividualTaxData::CalcF5532ForSch6OrRefMedSupp(double selfEmployment) const
{
    const TaxData_T1New* t = t1();
    if (!t)
        return std::max(0.0, selfEmployment);
    const double net = PositivePart(t->fld_135) + PositivePart(t->fld_137) + PositivePart(t->fld_139)
                       + PositivePart(t->fld_141) + PositivePart(t->fld_143);
    return std::max(0.0, selfEmployment - net);
}

void IndividualTaxData::GetIncomeThresholds(std::list<double>& out)
{
    TaxData_T1New::GetIncomeThresholds(out);
    provMgr.GetIncomeThresholds(out);
}

bool IndividualTaxData::IsNonrefundableCreditAllUsed()
{
    const TaxData_T1New* t = t1();
    if (!t || !t->IsNonRefTaxCreditAllUsed())
        return false;
    return provMgr.IsNonRefTaxCreditAllUsed();
}

bool IndividualTaxData::hasS6Dependants() const
{
    return dependants && dependants->GetDepNumberBetweenAges(0, 18) > 0;
}

bool IndividualTaxData::isBenefitEligible(IndividualTaxData*) const
{
    const TaxData_T1New* t = t1();
    if (!t || t->IsDeceasedForEfileReporting() || t->IsEmmigrant())
        return false;
    if (t->HasSpouse())
        return true;
    if (dependants && (dependants->GetDepChildrenNumberForLine305() > 0
                       || dependants->GetDepOtherThanChildrenNumberForLine305() > 0))
        return true;
    const int age = t->GetAge();
    constexpr int kLastMonthOfFirstHalf = 6;
    return age > 17 || (age == 17 && t->fld_DOB.getMonth() <= kLastMonthOfFirstHalf);
}

bool IndividualTaxData::isFHSAEligible() const
{
    const TaxData_T1New* t = t1();
    if (!t)
        return false;
    const int age = t->GetAge();
    return age >= kFhsaFirstAge && age <= kFhsaLastAge;
}
