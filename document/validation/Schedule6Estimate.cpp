// Whether a return may qualify for the Canada workers benefit without its
// Schedule 6: the working income and net income bounds by province.
#include "Dependants.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReviewValues.h"
#include "TaxData_T1New.h"

using namespace Review;

namespace {

struct Bounds
{
    double disabledMinAlone, disabledMinFamily, disabledMaxAlone, disabledMaxFamily;
    double minAlone, minFamily, maxAlone, maxFamily;
};

constexpr Bounds kNone{0, 0, 0, 0, 0, 0, 0, 0};
constexpr Bounds kAlberta{910, 910, 20817, 28183, 2760, 2760, 17733, 25100};
constexpr Bounds kBritishColumbia{2295, 2295, 21294, 29264, 4750, 4750, 18265, 26235};
constexpr Bounds kNunavut{4800, 4800, 36433, 41933, 6000, 6000, 34500, 40000};
constexpr Bounds kOthers{1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700};
constexpr int kLastAgeWithoutBenefit = 18;
constexpr int kSch6 = 119;

const Bounds& boundsFor(int province)
{
    switch (province) {
    case PROV_NONE: return kNone;
    case PROV_AB: return kAlberta;
    case PROV_BC: return kBritishColumbia;
    case PROV_NU: return kNunavut;
    default: return kOthers;
    }
}

// Net self-employment income of the statements, each counted when positive.
double selfEmploymentForLine5532(const IndividualTaxData& person)
{
    double total = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
        double net = 0.0;
        switch (item->type) {
        case 15: case 21: case 51:
            net = amount(item->data, "fld_9946");
            break;
        case 125: case 131:
            net = flag(item->data, "fld_bT1139") ? amount(item->data, "fld_5_k") : amount(item->data, "fld_9946");
            break;
        default:
            continue;
        }
        if (atLeastMargin(net))
            total += net;
    }
    return total;
}

double workIncome(const IndividualTaxData& person, const TaxData_T1New& t)
{
    return t.fld_101 + t.fld_104 + selfEmploymentForLine5532(person);
}

double netIncome(const TaxData_T1New& t)
{
    return t.fld_236 + t.fld_213 + t.m_ws23200.fld_ws232_RDSP_repayment - t.fld_UUCB - t.fld_125;
}

} // namespace

bool IndividualTaxData::MaySchedule6Needed() const
{
    const TaxData_T1New* t = t1();
    if (!t || t->GetAge() <= kLastAgeWithoutBenefit || t->IsImmigrant())
        return false;
    const Bounds& b = boundsFor(province);
    const bool disabled = IsDisabled();
    const double familyMax = disabled ? b.disabledMaxFamily : b.maxFamily;
    const double net = netIncome(*t);
    switch (t->fld_nMaritalStatus.value()) {
    case MARITAL_MARRIED:
    case MARITAL_COMMONLAW: {
        const DataWST1SpouseInc& s = t->m_wsSpouseInc;
        const double spouse = s.fld_SpouseIncomeLine236 + t->fld_SpouseUCCBRepayment + t->fld_spouse_RDSP_repayment
                              - t->fld_SpouseUUCB - t->fld_spouse_RDSP_income;
        return net + spouse <= familyMax;
    }
    case MARITAL_WIDOWED:
        return net <= familyMax;
    default: {
        const bool family = dependants && dependants->GetDepNumberBetweenAges(0, 18) > 0;
        const double minWork = disabled ? (family ? b.disabledMinFamily : b.disabledMinAlone)
                                        : (family ? b.minFamily : b.minAlone);
        const double maxNet = disabled ? (family ? b.disabledMaxFamily : b.disabledMaxAlone)
                                       : (family ? b.maxFamily : b.maxAlone);
        return !(workIncome(*this, *t) < minWork || net > maxNet);
    }
    }
}

bool CFamilyTaxData::MaySchedule6Needed() const
{
    IndividualTaxData* current = getCurIndvTaxData();
    if (!current || current->HasForm(ENUMTYPE_FORM(kSch6)))
        return false;
    if (!IsCoupledReturn())
        return primary()->MaySchedule6Needed();
    double work = 0.0, net = 0.0;
    for (IndividualTaxData* p : {primary(), spouse()}) {
        const TaxData_T1New* t = p->t1();
        work += workIncome(*p, *t);
        net += netIncome(*t);
    }
    const Bounds& b = boundsFor(primary()->province);
    return !(work < b.disabledMinFamily || net > b.disabledMaxFamily);
}
