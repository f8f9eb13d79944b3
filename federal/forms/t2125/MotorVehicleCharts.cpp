#include "MotorVehicleCharts.h"
#include "Money.h"
#include <algorithm>

using namespace FederalFigures::MotorVehicle;

namespace {
// A limit left at 0 takes the year's figure again.
void limitOrYears(CFloatField& limit, double figure)
{
    if (IsZeroAmount(limit))
        limit = figure;
}
} // namespace

double MotorVehicleCharts::calculate()
{
    // Chart B: interest within the daily limit.
    limitOrYears(dailyInterestLimit, kDailyInterestLimit);
    interestLimit = dailyInterestLimit * interestDays;
    availableInterest = std::max(0.0, std::min(interestPaid.value(), interestLimit.value()));
    interest = availableInterest.value();                                         // line 4

    // Chart C: eligible leasing cost.
    const double withTax = salesTaxRate / 100.0 + 1.0;
    limitOrYears(leaseCostBase, kLeaseCostBase);
    limitOrYears(monthlyLeaseLimit, kMonthlyLeaseLimit);
    limitOrYears(capitalCostLimit, kCapitalCostLimit);
    listPriceCompared = IsZeroAmount(leaseDays) ? 0.0 : std::max(withTax * leaseCostBase, listPrice.value());
    line24 = listPriceCompared * kLeaseListPriceShare;                           // line 24
    line25 = withTax * monthlyLeaseLimit * leaseDays / kDaysPerMonth;            // line 25
    line21Copy = leasePaidBefore.value();
    line26 = line25 - line21Copy;                                                // line 26
    line27 = div(withTax * capitalCostLimit * leaseCharges, line24, 0.0);        // line 27
    line28 = std::max(0.0, std::min(line26.value(), line27.value()));            // line 28
    leasing = line28.value();                                                    // line 8

    // Chart A
    totalExpenses = fuel + interest + insurance + licence + maintenance + leasing + electricity + other1 + other2;  // line 12
    businessKm.floorAtZero();
    totalKm.floorAtZero();
    // Business kilometres above the total count as all of them.
    const double businessShare = IsPositiveAmount(totalKm) ? std::min(1.0, businessKm / totalKm) : 0.0;
    businessPart = totalExpenses * businessShare;                                // line 13
    allowable = businessPart + parking + extraInsurance;                         // line 16
    return allowable;
}

bool MotorVehicleCharts::isUsed() const
{
    const std::initializer_list<const CFloatField*> entered = {
        &businessKm, &totalKm, &fuel, &insurance, &licence, &maintenance, &electricity, &other1, &other2, &parking,
        &extraInsurance, &interestPaid, &interestDays, &leaseCharges, &leasePaidBefore, &leaseDays, &listPrice};
    for (const CFloatField* f : entered)
        if (IsNonZeroAmount(*f))
            return true;
    return !other1Text.str().isEmpty() || !other2Text.str().isEmpty();
}

QString MotorVehicleCharts::inUseKey(const MotorVehicleCharts* vehicles, int count)
{
    QString key = QStringLiteral("vehicles");
    for (int n = 0; n < count; ++n)
        if (vehicles[n].isUsed())
            key += QStringLiteral(" %1").arg(n + 1);
    return key;
}

std::vector<std::pair<CField*, QByteArray>> MotorVehicleCharts::storedFields(MotorVehicleCharts* vehicles, int count)
{
    std::vector<std::pair<CField*, QByteArray>> fields;
    for (int n = 1; n <= count; ++n)
        for (const NamedField& f : vehicles[n - 1].namedFields())
            fields.emplace_back(f.field, QByteArray(f.stem) + QByteArray::number(n));
    return fields;
}

std::vector<std::pair<QByteArray, QByteArray>> MotorVehicleCharts::oldNames()
{
    std::vector<std::pair<QByteArray, QByteArray>> names;
    for (const char* line : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "13", "14"}) {
        const QByteArray stem = QByteArray("fld_chartA_") + line;
        names.emplace_back(stem + "_1", stem);
    }
    return names;
}

std::vector<MotorVehicleCharts::NamedField> MotorVehicleCharts::namedFields()
{
    return {{&businessKm, "fld_chartA_1_"}, {&totalKm, "fld_chartA_2_"}, {&fuel, "fld_chartA_3_"},
            {&interest, "fld_chartA_4_"}, {&insurance, "fld_chartA_5_"}, {&licence, "fld_chartA_6_"},
            {&maintenance, "fld_chartA_7_"}, {&leasing, "fld_chartA_8_"}, {&electricity, "fld_chartA_eCar_"},
            {&other1, "fld_chartA_9_"}, {&other1Text, "fld_chartA_9_desc_"}, {&other2, "fld_chartA_10_"},
            {&other2Text, "fld_chartA_10_desc_"}, {&totalExpenses, "fld_chartA_TotalExp_"},
            {&businessPart, "fld_chartA_BusiPart_"}, {&parking, "fld_chartA_13_"},
            {&extraInsurance, "fld_chartA_14_"}, {&allowable, "fld_chartA_AllowExp_"},
            {&interestPaid, "fld_chartB_a_"}, {&interestLimit, "fld_chartB_b_"},
            {&dailyInterestLimit, "fld_chartB_b_a_"}, {&interestDays, "fld_chartB_b_b_"},
            {&availableInterest, "fld_chartB_c_"}, {&leaseCostBase, "fld_ws_chartC_baseamt5_"},
            {&monthlyLeaseLimit, "fld_ws_chartC_baseamt6_"}, {&capitalCostLimit, "fld_ws_chartC_baseamt7_"},
            {&leaseCharges, "fld_chartC_1_"}, {&leasePaidBefore, "fld_chartC_2_"},
            {&leaseDays, "fld_chartC_3_"}, {&listPrice, "fld_chartC_4_"},
            {&salesTaxRate, "fld_GSTPSTHSTpercent_"}, {&listPriceCompared, "fld_chartC_5_a_"},
            {&line24, "fld_chartC_5_"}, {&line25, "fld_chartC_6_a_"}, {&line21Copy, "fld_chartC_6_b_"},
            {&line26, "fld_chartC_6_"}, {&line27, "fld_chartC_7_"}, {&line28, "fld_chartC_8_"}};
}
