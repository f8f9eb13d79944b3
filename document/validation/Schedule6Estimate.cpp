// Whether a return may qualify for the Canada workers benefit without its
// Schedule 6: the working income against the benefit's threshold and the net
// income against where the benefit ends, from Schedule 6's own 2024 amounts.
#include "Dependants.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReviewValues.h"
#include "TaxData_T1New.h"
#include "sch6/CwbAmounts.h"

using namespace Review;

namespace {

constexpr int kLastAgeWithoutBenefit = 18;

double workIncome(const IndividualTaxData& person, const TaxData_T1New& t)
{
    return t.fld_101 + t.fld_104 + person.CalculatedSelfEmpIncomeForF5532();
}

double netIncome(const TaxData_T1New& t)
{
    return t.fld_236 + t.fld_213 + t.m_ws23200.fld_ws232_RDSP_repayment - t.fld_UUCB - t.fld_125;
}

// Where the benefit a person may get ends: the disability supplement's end for
// a disabled person, the basic benefit's otherwise.
double benefitEnd(const CwbAmounts& c, bool disabled, bool family)
{
    return disabled ? c.disabilityEnd(family) : c.basicEnd(family);
}

} // namespace

bool IndividualTaxData::MaySchedule6Needed() const
{
    const TaxData_T1New* t = t1();
    if (!t || province == PROV_NONE || t->GetAge() <= kLastAgeWithoutBenefit || t->IsImmigrant())
        return false;
    const CwbAmounts& c = cwbAmounts(province);
    const bool disabled = IsDisabled();
    const double net = netIncome(*t);
    switch (t->fld_nMaritalStatus.value()) {
    case MARITAL_MARRIED:
    case MARITAL_COMMONLAW: {
        const DataWST1SpouseInc& s = t->m_wsSpouseInc;
        const double spouse = s.fld_SpouseIncomeLine236 + t->fld_SpouseUCCBRepayment + t->fld_spouse_RDSP_repayment
                              - t->fld_SpouseUUCB - t->fld_spouse_RDSP_income;
        return net + spouse <= benefitEnd(c, disabled, true);
    }
    case MARITAL_WIDOWED:
        return net <= benefitEnd(c, disabled, true);
    default: {
        const bool family = dependants && dependants->GetDepNumberBetweenAges(0, 18) > 0;
        const double minWork = disabled ? c.disabilityThreshold : c.workThreshold;
        return !(workIncome(*this, *t) < minWork || net > benefitEnd(c, disabled, family));
    }
    }
}

bool CFamilyTaxData::MaySchedule6Needed() const
{
    IndividualTaxData* current = getCurIndvTaxData();
    if (!current || current->HasForm(FORM_SCH6))
        return false;
    if (!IsCoupledReturn())
        return primary()->MaySchedule6Needed();
    if (primary()->province == PROV_NONE)
        return false;
    double work = 0.0, net = 0.0;
    for (IndividualTaxData* p : {primary(), spouse()}) {
        const TaxData_T1New* t = p->t1();
        work += workIncome(*p, *t);
        net += netIncome(*t);
    }
    const CwbAmounts& c = cwbAmounts(primary()->province);
    return !(work < c.disabilityThreshold || net > c.disabilityEnd(true));
}
