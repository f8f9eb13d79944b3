// The T2125 calculation, in the order of the form: vehicles, capital cost
// allowance, income, cost of goods sold, expenses, your share, business use of
// home and the T1139 reconciliation.
#include "BusinessUseOfHome.h"
#include "Checks.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "TaxData_T2125_New.h"
#include <algorithm>

namespace {
constexpr double kFullShare = 100.0;
constexpr int kBusinessIncome = 0;
constexpr int kProfessionalIncome = 1;

// Bounds a percentage to 0 to 100 without rejecting it: 120 becomes 100 and -5 becomes 0.
double clampPercent(double p) { return std::min(kFullShare, std::max(0.0, p)); }
} // namespace

long TaxData_T2125_New::Calculate01()
{
    // The accounting method is a choice for commission income alone; any other type goes back to
    // 0, which WriteXmlFileHeader files as code 1.
    if (!isCommission())
        fld_accountmethod = 0;
    const ENUMTYPE_PROVINCE prov = CPostCodeInfo::ProvFromPostCode(fld_postcode.str().toUtf8().constData());
    // The province follows the postal code only when that yields a Canadian one. A blank or
    // foreign code leaves the province already chosen.
    if (isCanProvince(prov))
        fld_iProv = int(prov);

    double vehicles = 0.0;
    for (MotorVehicleCharts& v : m_vehicles)
        vehicles += v.calculate();
    fld_exp_9281 = vehicles;                                                     // line 9281

    m_areaB.calculate();
    m_areaC.calculate();
    m_areaD.calculate();
    m_areaE.calculate();
    // Each row has to be calculated before the totals below, which are taken from this same array.
    for (CcaClassRow& row : m_areaA)
        CcaSchedule::calculateRow(row);
    fld_total_immExp = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);
    fld_a_cca = CcaSchedule::claimLessPersonalPart(m_areaA, kAreaARows, fld_cca_usehome);
    fld_a_cca_forprint = fld_a_cca.value();
    fld_cca_recapture = CcaSchedule::totalRecapture(m_areaA, kAreaARows);
    fld_cca_terminalloss = CcaSchedule::totalTerminalLoss(m_areaA, kAreaARows);
    double deductions = 0.0;
    for (const PartnershipDeduction& d : m_partnershipDeductions)
        deductions += d.amount;
    fld_deduct_partnership_6 = deductions;

    // The worksheet totals are copied before calcIncome, which clears the side not in use. Run
    // afterwards, this would put the cleared amount back.
    CalculateBusinessFee();
    calcIncome();
    calcExpensesAndShare();
    calcBusinessUseOfHome();
    calcT1139();
    calcIfPrintExtraPages();
    return 0;
}

long TaxData_T2125_New::CalculateBusinessFee()
{
    fld_busi_sales = m_wsBusiness.fld_ws_a.value();                              // 3A
    fld_prof_fee = m_wsProfessional.fld_ws_a.value();                            // 3H
    return 0;
}

void TaxData_T2125_New::calcIncome()
{
    if (fld_IsBusiOrProf == kBusinessIncome) {
        fld_b4_8000_busi = fld_busi_sales - fld_busi_gst;                        // 3C
        fld_busi_iv = fld_busi_ii - fld_busi_iii;                                // 3F
        fld_8000_busi = fld_b4_8000_busi + fld_busi_iv;                          // 3G
        for (CFloatField* f : {&fld_prof_fee, &fld_prof_gst, &fld_prof_after_wip1, &fld_prof_iv, &fld_prof_8000})
            *f = 0.0;
        fld_8000 = fld_8000_busi.value();                                        // 8000
    } else if (fld_IsBusiOrProf == kProfessionalIncome) {
        for (CFloatField* f : {&fld_busi_sales, &fld_busi_gst, &fld_b4_8000_busi, &fld_busi_iv, &fld_8000_busi})
            *f = 0.0;
        fld_prof_after_wip1 = fld_prof_fee - fld_prof_gst;                      // 3J
        fld_prof_iv = fld_prof_ii - fld_prof_iii;                                // 3M
        fld_prof_8000 = fld_prof_after_wip1 + fld_prof_iv + fld_prof_wip2;       // 3N
        fld_8000 = fld_prof_8000.value();                                        // 8000
    } else {
        fld_8000 = 0.0;
    }
    // Recaptured CCA is other income.
    fld_8230_total = fld_8230 + fld_cca_recapture;                               // 8230
    // The recapture goes into a separate total and the entered fld_8230 stays as it is, so
    // calculating again does not add the recapture twice.
    fld_before_8299 = fld_8290 + fld_8230_total;                                 // 3O
    fld_8299 = std::max(0.0, fld_8000 + fld_before_8299);                        // 8299
    fld_8299_1 = fld_8299.value();

    fld_b4_8500 = fld_8300 + fld_8320 + fld_8360 + fld_8340 + fld_8450;
    fld_8500.capAt(fld_b4_8500);                                                 // 8500
    fld_8518 = std::max(0.0, fld_b4_8500 - fld_8500);                            // 8518
    fld_8519 = fld_8299 - fld_8518;                                              // 8519
}

void TaxData_T2125_New::calcExpensesAndShare()
{
    fld_cca = std::max(0.0, fld_a_cca.value());                                 // 9936
    // A terminal loss is an other expense.
    fld_9270_total = fld_exp_9270 + fld_cca_terminalloss;                        // 9270
    fld_exp_total = fld_exp_8521 + fld_exp_8590 + fld_exp_8760 + fld_exp_9275 + fld_exp_9224 + fld_exp_8690
                    + fld_exp_8710 + fld_exp_8960 + fld_exp_8871 + fld_exp_8523 + fld_exp_9281 + fld_exp_8810
                    + fld_exp_8811 + fld_exp_8860 + fld_exp_9180 + fld_exp_8910 + fld_exp_9060 + fld_exp_9200
                    + fld_exp_9220 + fld_9270_total + fld_cca;                   // 9368
    if (fld_IsBusiOrProf == kBusinessIncome) {
        fld_grossprofit_b4_expense = fld_8519.value();                           // 4A
    } else {
        for (CFloatField* f : {&fld_8299_1, &fld_8300, &fld_8320, &fld_8360, &fld_8340, &fld_8450, &fld_8500, &fld_8519})
            *f = 0.0;
        fld_grossprofit_b4_expense = fld_8299.value();                           // 4A
    }
    fld_9369 = fld_grossprofit_b4_expense - fld_exp_total;                       // 9369

    fld_percentowner.capAt(kFullShare);
    if (!fld_ws_9369_yourshare.isChecked()) {
        // With the box unchecked the share follows the percentage: 40,000 at 25% gives 10,000.
        fld_9369_yourshare = fld_9369 * fld_percentowner / kFullShare;           // 5A
    } else if (fld_9369 <= -kMoneyMargin) {
        fld_9369_yourshare = std::max(fld_9369_yourshare.value(), fld_9369.value());
    } else {
        fld_9369_yourshare.capAt(fld_9369);
        fld_9369_yourshare.floorAtZero();
    }
    fld_after_9974 = fld_9369_yourshare + fld_JnlLabTC + fld_9974;               // 5C
    fld_9943 = fld_deduct_partnership_6.value();                                 // 9943
    fld_b4_9945 = fld_after_9974 - fld_9943;                                     // 5D

    for (CoOwner& c : m_coOwners) {
        c.percent = clampPercent(c.percent);
        c.netIncome = fld_9369 * c.percent / kFullShare;
    }
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
    // "Yes" (0) to the agreement shares the limit by the percentage of row 1.
    fld_epop_limit = CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent);
}

void TaxData_T2125_New::calcBusinessUseOfHome()
{
    // Home expenses, the home CCA and the amount carried forward are never negative.
    for (CFloatField* f : {&fld_usehome_1, &fld_usehome_2, &fld_usehome_3, &fld_usehome_4, &fld_usehome_5,
                           &fld_usehome_6, &fld_usehome_7, &fld_usehome_9, &fld_usehome_11, &fld_usehome_13})
        f->floorAtZero();
    calculateBusinessUseOfHome(*this, fld_b4_9945);
}

void TaxData_T2125_New::calcT1139()
{
    // Results are cleared before the box is tested, so unchecking it or switching parts leaves no
    // old amounts behind. Entered amounts such as fld_5_h and fld_5_j are kept.
    for (CFloatField* f : std::initializer_list<CFloatField*>{&fld_1_a, &fld_2C, &fld_2D, &fld_2G, &fld_AmtB, &fld_4_d,
                                                             &fld_4_f, &fld_5_g, &fld_5_i, &fld_5_k})
        *f = 0.0;
    if (!fld_bT1139.isChecked())
        return;
    if (fld_ws_iPart1 != 0) {
        fld_5_g = fld_9946.value();                                              // H
        fld_5_i = fld_5_g + fld_5_h;                                             // J
        fld_5_k = fld_5_i - fld_5_j;
    } else {
        fld_1_a = fld_9946.value();                                              // A
        fld_2C = std::min(fld_2A.value(), fld_2B.value());                       // 2C
        fld_2D = fld_1_a - fld_2C;                                               // 2D
        fld_2G = div(fld_2E, fld_2F, 0.0);                                       // 2G
        fld_AmtB = fld_2D * fld_2G;                                              // B
        fld_4_d = fld_1_a + fld_AddBusiIncome;                                   // E
        fld_4_f = fld_4_d - fld_4_e;                                             // G
    }
}

void TaxData_T2125_New::calcIfPrintExtraPages()
{
    // The result is a set of bits: 1 when a class number stands in Area A beyond its first four
    // rows, 2 when one of Areas B to E reports classes further down, and 3 for both.
    int pages = 0;
    for (int i = 4; i < kAreaARows; ++i)
        if (IsNonZeroAmount(m_areaA[i].classNumber))
            pages |= 1;
    for (const DetailArea* area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        if (area->namesClassFrom(2))
            pages |= 2;
    fld_ws_printMoreCCA = pages;
}
