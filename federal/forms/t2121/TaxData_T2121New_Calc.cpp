// The T2121 calculation, in the order of the form: the capital cost allowance
// schedule and the vehicles, Part 6, the income, the expenses, your share,
// business use of home and the other partners' shares.
#include "t2125/BusinessUseOfHome.h"
#include "Checks.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "TaxData_T2121New.h"
#include <algorithm>

namespace {
constexpr double kFullShare = 100.0;

double clampPercent(double p) { return std::min(kFullShare, std::max(0.0, p)); }
} // namespace

long TaxData_T2121New::Calculate01()
{
    const ENUMTYPE_PROVINCE prov = CPostCodeInfo::ProvFromPostCode(fld_postcode.str().toUtf8().constData());
    if (isCanProvince(prov))
        fld_iProv = int(prov);

    calcCcaSchedule();
    double vehicles = 0.0;
    for (MotorVehicleCharts& v : m_vehicles)
        vehicles += v.calculate();
    fld_exp_9 = vehicles;                                                        // 9281

    double deductions = 0.0;
    for (const PartnershipDeduction& d : m_partnershipDeductions)
        deductions += d.amount;
    fld_deduct_partnership_6 = deductions;
    fld_9943 = fld_deduct_partnership_6.value();                                 // 9943

    // A share below 0 or above 100 would turn the statement's amounts around.
    fld_percentowner = clampPercent(fld_percentowner);
    calcIncome();
    calcExpenses();
    calcShare();
    calculateBusinessUseOfHome(*this, fld_e);
    calcPartners();
    return 0;
}

void TaxData_T2121New::calcCcaSchedule()
{
    for (DetailArea* area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        area->calculate();
    for (CcaClassRow& row : m_areaA)
        CcaSchedule::calculateRow(row);
    fld_total_immExp = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);
    fld_cca_usehome.floorAtZero();
    fld_a_cca = CcaSchedule::claimLessPersonalPart(m_areaA, kAreaARows, fld_cca_usehome);
    fld_a_cca_forprint = fld_a_cca.value();
    fld_exp_17 = std::max(0.0, fld_a_cca.value());                              // 9936
    fld_cca_recapture = CcaSchedule::totalRecapture(m_areaA, kAreaARows);
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
    // "Yes" (0) to the agreement shares the limit by the percentage of row 1.
    fld_epop_limit = CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent);
}

void TaxData_T2121New::calcIncome()
{
    // Recaptured CCA is other income.
    fld_9600_total = fld_9600 + fld_cca_recapture;                               // 9600
    fld_inc_a = std::max(0.0, fld_inc_1 + fld_inc_2 + fld_inc_3 + fld_inc_4 + fld_inc_5 + fld_9600_total
                                  + fld_SharePsnInc);                            // 8299
    fld_8299_1 = fld_inc_a.value();                                              // 4A
}

void TaxData_T2121New::calcExpenses()
{
    fld_exp_14_d = fld_exp_14_a + fld_exp_14_b + fld_exp_14_c;
    fld_exp_14 = fld_exp_14_d - fld_exp_14_e;                                    // 8963
    fld_exp_16 = fld_exp_1 + fld_exp_2 + fld_exp_3 + fld_exp_4 + fld_exp_5 + fld_exp_6 + fld_exp_7 + fld_exp_8
                 + fld_exp_9 + fld_exp_10 + fld_exp_11 + fld_exp_12 + fld_exp_13 + fld_exp_14 + fld_exp_15;
    fld_b = fld_exp_16 + fld_exp_17;                                             // 9368
    fld_9369 = fld_inc_a - fld_b;                                                // 9369
}

void TaxData_T2121New::calcShare()
{
    fld_c = fld_9369 * fld_percentowner / kFullShare;                            // 5A
    fld_9974_after = fld_c + fld_9974;                                           // 5B
    fld_e = fld_9974_after - fld_9943;                                           // 5C
}

void TaxData_T2121New::calcPartners()
{
    // Each partner's share is of the whole business's line 9369.
    for (CoOwner& c : m_coOwners) {
        c.percent = clampPercent(c.percent);
        c.netIncome = fld_9369 * c.percent / kFullShare;
    }
}
