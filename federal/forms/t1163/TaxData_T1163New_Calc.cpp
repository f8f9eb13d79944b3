// The T1163 calculation, in the order of the form: the T1175 schedule first
// (its capital cost allowance and home expenses enter lines 9936 and 9934),
// then income, expenses and the net income down to line 9946.
#include "Money.h"
#include "TaxData_T1163New.h"
#include <QRegularExpression>
#include <algorithm>

namespace {
constexpr double kFullShare = 100.0;
constexpr int kYes = 0;
constexpr int kSoleProprietorship = 0;
const char* const kPointOfSaleText = "Point of sale adjustments";
const char* const kPointOfSaleCode = "575";

double clampPercent(double p) { return std::min(kFullShare, std::max(0.0, p)); }

// Codes are compared without blanks.
void removeBlanks(CStringField& code)
{
    QString text = code.str();
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    code = CString(text);
}
} // namespace

long TaxData_T1163New::Calculate01()
{
    if (fld_CompleteCycle.value() == kYes)
        fld_UnableDisaster = -1;  // the disaster question is asked only after a "No"
    CalculateT1175();
    if (fld_soleowner.value() == kSoleProprietorship)
        fld_yourshare = kFullShare;
    calcIncome();
    calcExpenses();
    calcNetIncome();
    return 0;
}

void TaxData_T1163New::calcIncome()
{
    double totalA = 0.0;
    for (auto& row : m_sales) {
        removeBlanks(row.code);
        totalA += row.amount;
    }
    fld_9950 = totalA;                                                          // Total A
    double described = 0.0;
    for (const DescribedRow& row : m_otherIncome)
        described += row.amount;
    fld_9600_total = described;                                                 // 9600
    fld_total_B = fld_9540 + fld_9544 + fld_9574 + fld_9575 + fld_cca_recapture + fld_9601 + fld_9605
                  + fld_9607 + fld_9610 + fld_9611 + fld_9612 + fld_9613 + fld_9614 + fld_9600_total;  // Total B
    fld_9959 = std::max(0.0, fld_9950 + fld_total_B);                            // 9959
    fld_9959_1 = fld_9959.value();
}

void TaxData_T1163New::calcExpenses()
{
    m_purchases[0].description = CString(QString::fromLatin1(kPointOfSaleText));
    m_purchases[0].code = CString(QString::fromLatin1(kPointOfSaleCode));
    double totalC = 0.0;
    for (auto& row : m_purchases) {
        removeBlanks(row.code);
        totalC += row.amount;
    }
    fld_9960 = totalC;                                                          // Total C
    fld_total_D = fld_9661 + fld_9662 + fld_9663 + fld_9665 + fld_9713 + fld_9714 + fld_9764 + fld_9799
                  + fld_9801 + fld_9802 + fld_9815 + fld_9822 + fld_9836 + fld_9953;  // Total D
    double described = 0.0;
    for (const DescribedRow& row : m_otherExpenses)
        described += row.amount;
    fld_9896_total = described;                                                 // 9896
    fld_9936 = std::max(0.0, fld_a_cca + fld_areaA_1972_CCA_6 - fld_areaB_CCA);  // 9936
    fld_total_E = fld_9760 + fld_9765 + fld_9792 + fld_9795 + fld_9796 + fld_9798 + fld_9804 + fld_9805
                  + fld_9807 + fld_9808 + fld_9809 + fld_9810 + fld_9811 + fld_9816 + fld_9819 + fld_9820
                  + fld_9821 + fld_9823 + fld_9824 + fld_9825 + fld_9826 + fld_9827 + fld_9829 + fld_9936
                  + fld_9937 + fld_9938 + fld_9896_total;                       // Total E
    fld_9968 = fld_9960 + fld_total_D + fld_total_E;                            // 9968
    fld_9960_1 = fld_9960.value();
    fld_total_D_1 = fld_total_D.value();
    fld_total_E_1 = fld_total_E.value();
    fld_9968_1 = fld_9968.value();
}

void TaxData_T1163New::calcNetIncome()
{
    fld_9969 = fld_9959 - fld_9968;                                             // 9969
    fld_9940_after = fld_9969 - fld_9940;                                       // amount A
    fld_9942_after = fld_9941 + fld_9942;                                       // amount B
    fld_a = fld_9940_after + fld_9942_after;                                    // amount C
    fld_your_pin = fld_NISA_number.str();
    // A share below 0 would turn the participant's income around.
    fld_yourshare = clampPercent(fld_yourshare);
    if (fld_soleowner.value() == kSoleProprietorship)
        fld_b = fld_a.value();                                                  // amount D
    else
        fld_b = fld_a * fld_yourshare / kFullShare;
    fld_b4_9944 = fld_b + fld_9951;                                             // amount F
    fld_9944 = fld_b4_9944.value();                                             // 9944
    // Home expenses reduce a loss, never below nothing.
    fld_9934 = fld_b4_9944 <= -kMoneyMargin ? std::min(-fld_b4_9944.value(), fld_areaB_total.value()) : 0.0;  // 9934
    fld_9934_after = fld_b4_9944 + fld_9934;
    fld_9946 = fld_9934_after + fld_9974;                                       // 9946
}

// ---- T1175 ----

long TaxData_T1163New::CalculateT1175()
{
    calcClassRows();
    fld_areaA_1972_CCA_6 = CcaSchedule::oldPropertyAllowance(m_oldProperties, kOldProperties);  // amount 6
    calcHome();
    calcDetailArea(m_equipmentAdditions);
    calcDetailArea(m_buildingAdditions);
    calcDetailArea(m_equipmentDispositions);
    calcDetailArea(m_buildingDispositions);
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
    return 0;
}

void TaxData_T1163New::calcClassRows()
{
    for (CcaClassRow& row : m_areaA)
        CcaSchedule::calculateRow(row);
    fld_total_immExp = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);  // total of column 9
    fld_a_cca = CcaSchedule::claimLessPersonalPart(m_areaA, kAreaARows, fld_cca_usehome);
    fld_a_cca_forprint = fld_a_cca.value();
    fld_cca_recapture = CcaSchedule::totalRecapture(m_areaA, kAreaARows);
}

void TaxData_T1163New::calcHome()
{
    fld_areaB_subtotal = fld_areaB_heat + fld_areaB_electricity + fld_areaB_insurance + fld_areaB_maintenance
                         + fld_areaB_mortgage + fld_areaB_proptax + fld_areaB_CCA + fld_areaB_other;  // amount 9
    fld_areaB_total = fld_areaB_CCAforward + fld_areaB_subtotal;                                     // amount 11
}

template <int Rows>
void TaxData_T1163New::calcDetailArea(DetailArea<Rows>& area)
{
    double total = 0.0;
    for (CcaDetailRow& r : area.rows) {
        r.businessPart = std::max(0.0, r.amount - r.personalPart);  // a personal part above the cost leaves nothing
        total += r.businessPart;
    }
    area.total = total;
    area.printCopy = total;
}
