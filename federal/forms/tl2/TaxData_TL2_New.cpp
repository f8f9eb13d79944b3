#include "TaxData_TL2_New.h"
#include <QByteArray>

namespace {
// Rows 1 to 19 of Part 2A came with the form, those of Part 2B later; rows 20
// to 36 of both later still.
constexpr int kFirstRows = 19;
constexpr int kTextLength = 80;

unsigned rowVersion(bool longHaul, int n)
{
    if (n > kFirstRows)
        return kTl2ThirtySixRowsVersion;
    return longHaul ? kTl2LongHaulVersion : kFirstFileVersion;
}
} // namespace

TaxData_TL2_New::TripRow::TripRow(unsigned version)
    : days{true, 0.0, 0, false, 0, 0, version},
      trips{true, 0.0, 0, false, 0, 0, version},
      averageHours{true, 0.0, 0, false, 0, 0, version},
      homeTerminal{0, "", kTextLength, version},
      awayTerminal{0, "", kTextLength, version},
      serviceClass{0, "", kTextLength, version},
      meals{true, 0.0, 0, false, 0, 0, version},
      mealCost{true, 0.0, 0, false, 0, 0, version},
      lodgings{true, 0.0, 0, false, 0, 0, version},
      lodgingCost{true, 0.0, 0, false, 0, 0, version}
{
}

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(ENUMTYPE_FORM(FORM_TL2))
{
    setStandardName(QStringLiteral("TL2"));
    for (int n = 1; n <= kTripRows; ++n) {
        m_part2A.push_back(std::make_unique<TripRow>(rowVersion(false, n)));
        m_part2B.push_back(std::make_unique<TripRow>(rowVersion(true, n)));
    }
    addFields({QL_FIELD(fld_lastname), QL_FIELD(fld_firstname), QL_FIELD(fld_SIN), QL_FIELD(fld_year),
               QL_FIELD(fld_from), QL_FIELD(fld_to), QL_FIELD(fld_method)});
    registerTripLog(m_part2A, "fld_");
    addFields({QL_FIELD(fld_meal_exp), QL_FIELD(fld_lodge_exp)});
    registerTripLog(m_part2B, "fld_part2B_");
    addFields({QL_FIELD(fld_part2B_meal_exp), QL_FIELD(fld_part2B_lodge_exp), QL_FIELD(fld_8523),
               QL_FIELD(fld_after_8523), QL_FIELD(fld_3), QL_FIELD(fld_meal1), QL_FIELD(fld_8528),
               QL_FIELD(fld_after_8528), QL_FIELD(fld_6), QL_FIELD(fld_meal2), QL_FIELD(fld_7), QL_FIELD(fld_8),
               QL_FIELD(fld_9), QL_FIELD(fld_before_9200), QL_FIELD(fld_9200), QL_FIELD(fld_total),
               QL_FIELD(fld_SigDate), QL_FIELD(fld_bGoods), QL_FIELD(fld_bPassengers), QL_FIELD(fld_EmploymentName),
               QL_FIELD(fld_bQuestion3), QL_FIELD(fld_bQuestion4a), QL_FIELD(fld_bQuestion4b),
               QL_FIELD(fld_bQuestion5), QL_FIELD(fld_EmployeeCost), QL_FIELD(fld_bQ6Meals),
               QL_FIELD(fld_Q6aMealAmount), QL_FIELD(fld_bQ6Lodge), QL_FIELD(fld_Q6aLodgeAmount),
               QL_FIELD(fld_Q6bAmount), QL_FIELD(fld_EmployerName), QL_FIELD(fld_AuthPersonName),
               QL_FIELD(fld_EmployerDate), QL_FIELD(fld_EmployerPhone), QL_FIELD(fld_EmployerPhoneExt)});
}

void TaxData_TL2_New::registerTripLog(TripLog& log, const char* prefix)
{
    for (int n = 1; n <= kTripRows; ++n) {
        TripRow& r = *log[n - 1];
        const std::pair<CField*, const char*> columns[] = {
            {&r.days, "day_"},           {&r.trips, "trip_"},   {&r.averageHours, "avghrs_"},
            {&r.homeTerminal, "hometerminal_"}, {&r.awayTerminal, "awayhometerminal_"},
            {&r.serviceClass, "servclass_"}, {&r.meals, "mealNo_"}, {&r.mealCost, "meal_"},
            {&r.lodgings, "lodgeNo_"},   {&r.lodgingCost, "lodge_"}};
        for (const auto& [field, stem] : columns)
            addField(*field, (QByteArray(prefix) + stem + QByteArray::number(n)).constData());
    }
}

void TaxData_TL2_New::GetDisplayName(CString& name) { name.clear(); }
