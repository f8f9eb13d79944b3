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

namespace CcaSchedule {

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

void calculateDetailArea(CcaDetailRow* rows, int count, CFloatField& total, CFloatField& printCopy)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        rows[i].businessPart = rows[i].amount - rows[i].personalPart;
        sum += rows[i].businessPart;
    }
    total = sum;
    printCopy = total.value();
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

} // namespace CcaSchedule
