#include "TaxData_T777New.h"
#include <QByteArray>

namespace {
QByteArray rowName(const char* stem, int n) { return QByteArray(stem) + QByteArray::number(n); }
} // namespace

TaxData_T777New::TaxData_T777New() : CTaxData_Form(ENUMTYPE_FORM(FORM_T777))
{
    setStandardName(QStringLiteral("T777"));
    registerFields();
}

void TaxData_T777New::registerFields()
{
    QL_T777_EXPENSES(QL_REGISTER_FIELD)
    QL_T777_MOTOR(QL_REGISTER_FIELD)
    QL_T777_LABOUR(QL_REGISTER_FIELD)
    QL_T777_HOME(QL_REGISTER_FIELD)
    for (int n = 1; n <= kAreaARows; ++n) {
        ClassRow& r = m_areaA[n - 1];
        const std::pair<CField*, const char*> columns[] = {
            {&r.classText, "fld_partA_1_"}, {&r.uccStart, "fld_partA_2_"}, {&r.additions, "fld_partA_3_"},
            {&r.additionsAiip, "fld_partA_AdditionAIIP_"}, {&r.proceeds, "fld_partA_4_"},
            {&r.uccAfterChanges, "fld_partA_5_"}, {&r.proceedsReducingAiip, "fld_partA_DispReduceAIIP_"},
            {&r.aiipAdjustment, "fld_partA_AdjAIIP_"}, {&r.noHalfYear, "fld_halfy_overwrite_"},
            {&r.halfYearAdjustment, "fld_partA_6_"}, {&r.baseAmount, "fld_partA_7_"}, {&r.rate, "fld_partA_8_"},
            {&r.claimEntered, "fld_CCA_overwrite_"}, {&r.claim, "fld_partA_9_"}, {&r.uccEnd, "fld_partA_10_"}};
        for (const auto& [field, stem] : columns)
            addField(*field, rowName(stem, n).constData());
    }
    for (int n = 1; n <= kVehicles; ++n) {
        Vehicle& v = m_areaB[n - 1];
        const std::pair<CField*, const char*> columns[] = {
            {&v.acquired, "fld_partB_1_"}, {&v.cost, "fld_partB_2_"}, {&v.classText, "fld_partB_3_"},
            {&v.uccStart, "fld_partB_4_"}, {&v.addition, "fld_partB_5_"}, {&v.proceeds, "fld_partB_6_"},
            {&v.baseAmount, "fld_partB_7_"}, {&v.aiip, "fld_ws_bAIIP_"}, {&v.rate, "fld_partB_8_"},
            {&v.claim, "fld_partB_9_"}, {&v.uccEnd, "fld_partB_10_"}};
        for (const auto& [field, stem] : columns)
            addField(*field, rowName(stem, n).constData());
    }
    addField(fld_partB_9_4, "fld_partB_9_4");
}

bool TaxData_T777New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T777New::ChangeToNewYearData(bool keepAll)
{
    // What last year closes with opens the new year: every class's and
    // vehicle's UCC, each vehicle's cost, and the amounts carried forward
    // (labour mobility line 40 to line 33, work space line 55 to line 49).
    double closingUcc[kAreaARows];
    for (int n = 0; n < kAreaARows; ++n)
        closingUcc[n] = m_areaA[n].uccEnd;
    double cost[kVehicles], vehicleUcc[kVehicles];
    for (int n = 0; n < kVehicles; ++n) {
        cost[n] = m_areaB[n].cost;
        vehicleUcc[n] = m_areaB[n].uccEnd;
    }
    const double labourUnused = fld_labour_unused;
    const double homeUnused = fld_homeUnused;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (keepAll)
        return;
    for (int n = 0; n < kAreaARows; ++n)
        m_areaA[n].uccStart = closingUcc[n];
    for (int n = 0; n < kVehicles; ++n) {
        m_areaB[n].cost = cost[n];
        m_areaB[n].uccStart = vehicleUcc[n];
    }
    fld_labour_reloc = labourUnused;
    fld_home_9 = homeUnused;
}

void TaxData_T777New::GetDisplayName(CString& name) { name.clear(); }
