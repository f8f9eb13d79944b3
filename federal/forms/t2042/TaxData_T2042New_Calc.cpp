// The T2042 calculation, in the order of the form: the farm's province, the
// capital cost allowance schedule, gross income, the vehicles, the expenses,
// your share, the other partners' shares and business use of home.
#include "t2125/BusinessUseOfHome.h"
#include "Checks.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "TaxData_T2042New.h"
#include <algorithm>

namespace {
constexpr double kFullShare = 100.0;

double clampPercent(double p) { return std::min(kFullShare, std::max(0.0, p)); }
} // namespace

long TaxData_T2042New::Calculate01()
{
    const ENUMTYPE_PROVINCE prov = CPostCodeInfo::ProvFromPostCode(fld_postcode.str().toUtf8().constData());
    if (isCanProvince(prov))
        fld_iProv = int(prov);
    // A share below 0 or above 100 would turn the statement's amounts around.
    fld_percentowner = clampPercent(fld_percentowner);

    double deductions = 0.0;
    for (const PartnershipDeduction& d : m_partnershipDeductions)
        deductions += d.amount;
    fld_deduct_partnership_6 = deductions;

    calcCcaSchedule();
    fld_allowance_5 = CcaSchedule::oldPropertyAllowance(m_oldProperties, kOldProperties);  // Part XVII
    calcIncome();
    for (MotorVehicleCharts& v : m_vehicles)
        v.calculate();
    calcExpenses();
    calcShare();
    calcPartners();
    calculateBusinessUseOfHome(*this, fld_b4_9945);
    return 0;
}

void TaxData_T2042New::calcCcaSchedule()
{
    for (DetailArea* area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        area->calculate();
    for (CcaClassRow& row : m_areaA)
        CcaSchedule::calculateRow(row);
    fld_total_immExp = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);
    fld_a_cca = CcaSchedule::claimLessPersonalPart(m_areaA, kAreaARows, fld_cca_usehome);
    fld_a_cca_forprint = fld_a_cca.value();
    fld_cca_recapture = CcaSchedule::totalRecapture(m_areaA, kAreaARows);
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
    // "Yes" (0) to the agreement shares the limit by the percentage of row 1.
    fld_epop_limit = CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent);
}

void TaxData_T2042New::calcIncome()
{
    // Recaptured CCA is other income.
    fld_9600_total = fld_inc_33 + fld_cca_recapture;                             // 9600
    fld_inc_34 = std::max(0.0, grossIncomeLines());                              // 9659
    fld_9659 = fld_inc_34.value();
}

double TaxData_T2042New::grossIncomeLines() const
{
    const CFloatField* lines[] = {
        &fld_inc_1,  &fld_inc_2,  &fld_inc_3,  &fld_inc_4,  &fld_inc_5,  &fld_inc_6,  &fld_inc_7,  &fld_inc_8,
        &fld_inc_9,  &fld_inc_11, &fld_inc_12, &fld_inc_13, &fld_inc_14, &fld_inc_15, &fld_inc_16, &fld_inc_17,
        &fld_inc_18, &fld_inc_19, &fld_inc_20, &fld_inc_21, &fld_inc_22, &fld_inc_23, &fld_inc_24, &fld_inc_25,
        &fld_inc_26, &fld_inc_27, &fld_inc_28, &fld_inc_29, &fld_inc_30, &fld_inc_31, &fld_inc_32, &fld_9600_total};
    double gross = 0.0;
    for (const CFloatField* f : lines)
        gross += *f;
    return gross;
}

void TaxData_T2042New::calcExpenses()
{
    double vehicles = 0.0;
    for (const MotorVehicleCharts& v : m_vehicles)
        vehicles += v.allowable;
    fld_9819 = vehicles;                                                         // 9819
    fld_9790 = fld_expense_28 + fld_expense_29;                                  // 9790
    const CFloatField* lines[] = {&fld_9661, &fld_9662, &fld_9663, &fld_9664, &fld_9711, &fld_9712, &fld_9713,
                                  &fld_9760, &fld_9764, &fld_9795, &fld_9796, &fld_9797, &fld_9798, &fld_9799,
                                  &fld_9802, &fld_9803, &fld_9804, &fld_9805, &fld_9808, &fld_9809, &fld_9810,
                                  &fld_9811, &fld_9814, &fld_9819, &fld_9820, &fld_9937, &fld_9938, &fld_9790};
    double subtotal = 0.0;
    for (const CFloatField* f : lines)
        subtotal += *f;
    fld_b4_9936 = subtotal;                                                      // 4B
    fld_cca = std::max(0.0, fld_allowance_5 + fld_a_cca);                        // 9936
    fld_expense_total = fld_cca + fld_b4_9936;                                   // 9898
    fld_9899 = fld_inc_34 - fld_expense_total;                                   // 9899
    fld_c = fld_9899 + fld_9941 + fld_9942;                                      // 4C
}

void TaxData_T2042New::calcShare()
{
    // With its box ticked a typed share stands, within the farm's whole net
    // income (or loss) and on the same side of zero.
    if (!fld_ws_9369_yourshare.isChecked()) {
        fld_9369_yourshare = fld_c * fld_percentowner / kFullShare;              // 5A
    } else if (fld_c <= -kMoneyMargin) {
        fld_9369_yourshare = std::max(fld_9369_yourshare.value(), fld_c.value());
        fld_9369_yourshare.capAt(0.0);
    } else {
        fld_9369_yourshare.capAt(fld_c);
        fld_9369_yourshare.floorAtZero();
    }
    fld_after_9974 = fld_9974 + fld_9369_yourshare + fld_9951;                   // 5B
    fld_9943 = fld_deduct_partnership_6.value();                                 // 9943
    fld_b4_9945 = fld_after_9974 - fld_9943;                                     // 5C
}

void TaxData_T2042New::calcPartners()
{
    // Each partner's share is of the whole farm's amount 4C.
    for (CoOwner& c : m_coOwners) {
        c.percent = clampPercent(c.percent);
        c.netIncome = fld_c * c.percent / kFullShare;
    }
}

