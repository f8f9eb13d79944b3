#include "IndividualTaxData.h"
#include "Dependants.h"
#include "Money.h"
#include "TaxData_T1New.h"
#include "slips/TaxData_Slip_T4.h"

namespace {

// Canada workers benefit, 2024: minimum working income (b) and the net income
// at which the benefit ends (d), by province and family situation.
struct Sch6Bounds
{
    double minWork;
    double maxNet;
};

struct Sch6Row
{
    Sch6Bounds disabled;
    Sch6Bounds notDisabled;
};

constexpr Sch6Row kQcSpouseChildren{{2400, 23718.79}, {2400, 23718.79}};
constexpr Sch6Row kQcSpouseOnly{{3600, 31434.05}, {3600, 31434.05}};
constexpr Sch6Row kQcChildrenOnly{{2400, 16974.03}, {2400, 16974.03}};
constexpr Sch6Row kQcAlone{{2400, 20332.99}, {2400, 20332.99}};
constexpr Sch6Row kAbFamily{{910, 47720}, {2760, 42920}};
constexpr Sch6Row kAbAlone{{910, 37117}, {2760, 32317}};
constexpr Sch6Row kNu{{4800, 64217}, {6000, 57550}};
constexpr Sch6Row kOtherFamily{{1150, 46997}, {3000, 42197}};
constexpr Sch6Row kOtherAlone{{1150, 37044}, {3000, 32244}};

constexpr int kLastAgeWithoutBenefit = 18;

const Sch6Row& sch6Row(int province, bool spouse, bool children)
{
    switch (province) {
    case PROV_QC:
        if (spouse)
            return children ? kQcSpouseChildren : kQcSpouseOnly;
        return children ? kQcChildrenOnly : kQcAlone;
    case PROV_AB:
        return spouse || children ? kAbFamily : kAbAlone;
    case PROV_NU:
        return kNu;
    default:
        return spouse || children ? kOtherFamily : kOtherAlone;
    }
}

} // namespace

bool IndividualTaxData::MaySchedule6Needed_v2() const
{
    TaxData_T1New* t = t1();
    if (!t || t->GetAge() <= kLastAgeWithoutBenefit || t->IsImmigrant())
        return false;
    double t4ExemptIncome = 0.0;  // T4 boxes 71 and 88
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        if (auto* t4 = dynamic_cast<TaxData_Slip_T4*>(item->data))
            t4ExemptIncome += t4->box_71 + t4->box_88.value();
    double work = t->fld_101 + t->fld_104 + t4ExemptIncome + t->getSelfEmploymentIncomeWithoutLoss();
    double net = t->fld_236 - t->m_foreclosureAmount + t->fld_213 + t->m_ws23200.fld_ws232_RDSP_repayment
                 - t->fld_UUCB - t->fld_125;
    const bool spouse = t->HasSpouse();
    if (spouse) {
        const DataWST1SpouseInc& s = t->m_wsSpouseInc;
        work += s.fld_SpouseIncomeLine236;
        net += s.fld_SpouseIncomeLine236 - s.fld_5230 + t->fld_SpouseUCCBRepayment
               + t->fld_spouse_RDSP_repayment - t->fld_SpouseUUCB - t->fld_spouse_RDSP_income;
    }
    const bool children = dependants && dependants->GetDepChildrenNumberForLine305() > 0;
    const Sch6Row& row = sch6Row(province, spouse, children);
    const Sch6Bounds& bounds = IsDisabled() ? row.disabled : row.notDisabled;
    return IsPositiveAmount(work - bounds.minWork) && IsPositiveAmount(bounds.maxNet - net);
}
