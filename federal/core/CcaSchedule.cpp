#include "CcaSchedule.h"
#include "CCCAClassTable.h"
#include "Money.h"
#include <algorithm>

namespace {
constexpr double kHalfYearFactor = 0.5;
constexpr double kFullRate = 100.0;

// An entry above its bound is stored lowered to the bound.
void lowerTo(CFloatField& entry, double bound)
{
    if (entry > bound)
        entry = bound;
}
} // namespace

std::vector<CcaNamedField> CcaClassRow::firstPart()
{
    return {{&classNumber, "fld_a_1_"},
            {&uccStart, "fld_a_UCC1_"},
            {&additions, "fld_a_Add_"},
            {&additionsDiep, "fld_a_AddDiep_"},
            {&dispositions, "fld_a_Disp_"},
            {&dispositionsDiep, "fld_a_DispDiep_"},
            {&uccAfterChanges, "fld_a_UCC2_"},
            {&uccDiep, "fld_a_UCCDiep_"},
            {&immediateExpensing, "fld_a_ImmExpDiep_"},
            {&additionsAfterExpensing, "fld_a_AddAfterImmExpDiep_"}};
}

std::vector<CcaNamedField> CcaClassRow::secondPart()
{
    return {{&additionsAiip, "fld_a_AdditionAIIP_"},
            {&uccAfterExpensing, "fld_a_UCCAfterDiep_"},
            {&proceedsReducingAiip, "fld_a_DispReduceAIIP_"},
            {&aiipAdjustment, "fld_a_AdjAIIP_"},
            {&halfYearOverride, "fld_ws_bHalfY_overwrite_"},
            {&halfYearAdjustment, "fld_a_AdjHalfY_"},
            {&baseAmount, "fld_a_BaseAmt_"},
            {&rateOverride, "fld_ws_rate_overwrite_"},
            {&rate, "fld_a_Rate_"},
            {&claimOverride, "fld_ws_claim_overwrite_"},
            {&claim, "fld_a_Claim_"},
            {&uccEnd, "fld_a_End_"}};
}

std::vector<std::pair<CField*, QByteArray>> CcaDetailRow::namedFields(const char* area)
{
    const QByteArray prefix = QByteArray("fld_") + area + "_";
    return {{&classNumber, prefix + "1_"},
            {&details, prefix + "2_"},
            {&amount, prefix + "3_"},
            {&personalPart, prefix + "4_"},
            {&businessPart, prefix + "5_"}};
}

bool CcaDetailRow::isEntered() const
{
    return IsNonZeroAmount(classNumber) || IsNonZeroAmount(amount) || IsNonZeroAmount(personalPart)
           || !details.str().isEmpty();
}

bool CcaEpopRow::isEntered() const { return IsNonZeroAmount(percent) || !name.str().isEmpty(); }

namespace CcaSchedule {

std::vector<CcaStoredField> areaAFields(CcaClassRow* rows, int count, CFloatField& immediateExpensingTotal)
{
    std::vector<CcaStoredField> fields;
    for (int n = 1; n <= count; ++n)
        for (const CcaNamedField& f : rows[n - 1].firstPart())
            fields.emplace_back(f.field, f.stem + QByteArray::number(n));
    fields.emplace_back(&immediateExpensingTotal, "fld_total_immExp");
    for (int n = 1; n <= count; ++n)
        for (const CcaNamedField& f : rows[n - 1].secondPart())
            fields.emplace_back(f.field, f.stem + QByteArray::number(n));
    return fields;
}

std::vector<CcaStoredField> detailAreaFields(CcaDetailRow* rows, int count, const char* area)
{
    std::vector<CcaStoredField> fields;
    for (int n = 1; n <= count; ++n)
        for (const auto& [field, stem] : rows[n - 1].namedFields(area))
            fields.emplace_back(field, stem + QByteArray::number(n));
    return fields;
}

std::vector<CcaStoredField> oldPropertyFields(CcaOldProperty* rows, int count, const CcaOldProperty::Stems& stems)
{
    std::vector<CcaStoredField> fields;
    for (int n = 1; n <= count; ++n) {
        const QByteArray number = QByteArray::number(n);
        CcaOldProperty& p = rows[n - 1];
        fields.emplace_back(&p.year, stems.year + number);
        fields.emplace_back(&p.kind, stems.kind + number);
        fields.emplace_back(&p.dispositionMonth, stems.dispositionMonth + number);
        fields.emplace_back(&p.cost, stems.cost + number);
        fields.emplace_back(&p.rate, stems.rate + number);
        fields.emplace_back(&p.allowance, stems.allowance + number);
        fields.emplace_back(&p.earlierAllowance, stems.earlierAllowance + number);
    }
    return fields;
}

std::vector<CcaStoredField> epopFields(CcaEpopRow* rows, int count)
{
    std::vector<CcaStoredField> fields;
    for (int n = 1; n <= count; ++n) {
        const QByteArray number = QByteArray::number(n);
        fields.emplace_back(&rows[n - 1].name, "fld_epop_name_" + number);
        fields.emplace_back(&rows[n - 1].id, "fld_epop_id_" + number);
        fields.emplace_back(&rows[n - 1].percent, "fld_epop_pcnt_" + number);
    }
    return fields;
}

void calculateRow(CcaClassRow& r)
{
    lowerTo(r.additionsDiep, r.additions);                              // column 4
    lowerTo(r.dispositionsDiep, r.dispositions);                        // column 6
    r.uccAfterChanges = r.uccStart + r.additions - r.dispositions;      // column 7
    r.uccDiep = r.additionsDiep - r.dispositionsDiep;                   // column 8
    r.uccDiep.floorAtZero();
    lowerTo(r.immediateExpensing, r.uccDiep);                           // column 9
    r.immediateExpensing.floorAtZero();
    r.additionsAfterExpensing = r.additions - r.immediateExpensing;     // column 10
    r.additionsAfterExpensing.floorAtZero();
    lowerTo(r.additionsAiip, r.additionsAfterExpensing);                // column 11
    r.additionsAiip.floorAtZero();
    r.uccAfterExpensing = r.uccAfterChanges - r.immediateExpensing;     // column 12
    r.uccAfterExpensing.floorAtZero();
    r.proceedsReducingAiip = r.dispositions - r.additionsAfterExpensing + r.additionsAiip;  // column 13
    r.proceedsReducingAiip.floorAtZero();
    r.aiipAdjustment.floorAtZero();                                     // column 14
    double rate = r.rate.value();                                       // column 17
    CCCAClassTable::SetCCARate(r.classNumber, r.rateOverride.isChecked(), rate);
    r.rate = std::min(rate, kFullRate);

    // A negative UCC is recaptured into income; the UCC of a class with no
    // property left is a terminal loss. Either way the class claims nothing.
    r.recapture = r.uccAfterChanges < 0.0 ? -r.uccAfterChanges.value() : 0.0;
    r.terminalLoss = r.noPropertyLeft.isChecked() && r.uccAfterChanges > 0.0 ? r.uccAfterChanges.value() : 0.0;
    if (r.uccAfterChanges < 0.0 || r.terminalLoss > 0.0) {
        r.halfYearAdjustment = 0.0;
        r.baseAmount = 0.0;
        r.claim = 0.0;
        r.uccEnd = 0.0;
        return;
    }
    // The switch turns the class's half-year rule off, or on for a class without it.
    const bool halfYear = CCCAClassTable::HasHalfYearRule(r.classNumber) != r.halfYearOverride.isChecked();
    r.halfYearAdjustment = halfYear ? (r.additionsAfterExpensing - r.additionsAiip - r.dispositions) * kHalfYearFactor : 0.0;  // column 15
    r.halfYearAdjustment.floorAtZero();
    r.baseAmount = r.uccAfterExpensing + r.aiipAdjustment - r.halfYearAdjustment;  // column 16
    const double maximum = r.baseAmount * r.rate / kFullRate + r.immediateExpensing;
    if (r.claimOverride.isChecked())                                    // column 18
        lowerTo(r.claim, maximum);
    else
        r.claim = maximum;
    r.claim.floorAtZero();
    r.uccEnd = r.uccAfterChanges - r.claim;                             // column 19
}

double detailAreaTotal(CcaDetailRow* rows, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        rows[i].businessPart = rows[i].amount - rows[i].personalPart;
        sum += rows[i].businessPart;
    }
    return sum;
}

double oldPropertyAllowance(CcaOldProperty* rows, int count)
{
    // A property is written off at its rate, never beyond what the earlier
    // years' allowance left of its cost.
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        CcaOldProperty& p = rows[i];
        p.rate = std::min(kFullRate, std::max(0.0, p.rate.value()));
        const double left = std::max(0.0, p.cost - p.earlierAllowance);
        p.allowance = std::min(p.rate * p.cost / kFullRate, left);
        p.allowance.floorAtZero();
        total += p.allowance;
    }
    return total;
}

double claimLessPersonalPart(const CcaClassRow* rows, int count, CFloatField& personalPart)
{
    double claims = 0.0;
    for (int i = 0; i < count; ++i)
        claims += rows[i].claim;
    personalPart.floorAtZero();
    lowerTo(personalPart, claims);
    return claims - personalPart;
}

double totalRecapture(const CcaClassRow* rows, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += rows[i].recapture;
    return sum;
}

double totalTerminalLoss(const CcaClassRow* rows, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += rows[i].terminalLoss;
    return sum;
}

double immediateExpensingLimit(bool agreement, double assignedPercent)
{
    return agreement ? kImmediateExpensingLimit * assignedPercent / kFullRate : kImmediateExpensingLimit;
}

double totalImmediateExpensing(const CcaClassRow* rows, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += rows[i].immediateExpensing;
    return sum;
}

bool excludedFromImmediateExpensing(double classNumber)
{
    static const double excluded[] = {1, 2, 3, 4, 5, 6, 14.1, 17, 47, 49, 51};
    for (double c : excluded)
        if (IsZeroAmount(classNumber - c))
            return true;
    return false;
}

double epopPercentTotal(const CcaEpopRow* rows, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += rows[i].percent;
    return sum;
}

void checkImmediateExpensing(const CcaClassRow* rows, int count, double limit, std::list<CString>& messages)
{
    const double expensed = totalImmediateExpensing(rows, count);
    if (ExceedsAmount(expensed, limit))
        messages.push_back(QStringLiteral("The immediate expensing claimed in column 9 (%1) is above the limit of %2.")
                               .arg(expensed, 0, 'f', 2)
                               .arg(limit, 0, 'f', 2));
    for (int n = 1; n <= count; ++n) {
        const CcaClassRow& r = rows[n - 1];
        if (IsPositiveAmount(r.immediateExpensing) && excludedFromImmediateExpensing(r.classNumber))
            messages.push_back(QStringLiteral("Immediate expensing (column 9) cannot be claimed for class %1 on row %2 "
                                              "of Area A.")
                                   .arg(r.classNumber.value())
                                   .arg(n));
    }
}

std::vector<CcaCarriedClass> carriedClasses(const CcaClassRow* rows, int count)
{
    std::vector<CcaCarriedClass> carried;
    for (int i = 0; i < count; ++i)
        carried.push_back({rows[i].classNumber.value(), rows[i].rate.value(), rows[i].rateOverride.value(),
                           rows[i].uccEnd.value()});
    return carried;
}

void openNewYear(CcaClassRow* rows, const std::vector<CcaCarriedClass>& carried)
{
    for (size_t i = 0; i < carried.size(); ++i) {
        CcaClassRow& r = rows[i];
        r.classNumber = carried[i].classNumber;
        r.rate = carried[i].rate;
        r.rateOverride = carried[i].rateOverride;
        r.uccStart = carried[i].closingUcc;
    }
}

std::vector<std::pair<QByteArray, QByteArray>> areaAOldNames(int rows)
{
    static const std::pair<const char*, const char*> kColumns[] = {
        {"fld_a_UCC1_", "fld_a_2_"}, {"fld_a_Add_", "fld_a_3_"}, {"fld_a_End_", "fld_a_10_"}, {"fld_a_Rate_", "fld_a_8_"}};
    std::vector<std::pair<QByteArray, QByteArray>> names;
    for (int n = 1; n <= rows; ++n)
        for (const auto& [current, old] : kColumns)
            names.emplace_back(current + QByteArray::number(n), old + QByteArray::number(n));
    return names;
}

} // namespace CcaSchedule
