#pragma once
#include "Nationforms.h"
#include "WSBaseData.h"

// Worksheets shared by the federal return and the province plug-ins: each is
// given its year's amounts by the owner, so the same class serves every
// jurisdiction.

// Age amount: the maximum reduced by a rate on net income above a threshold,
// both prorated over the days counted.
class NATIONFORMS_EXPORT CWSAgeAmtData : public CWSBaseData
{
public:
    CWSAgeAmtData();
    // days counted = the smaller of residentDays and bankruptDays, over the tax year's days.
    void SetAgeParameter(double maxAmount, double threshold, double rate, double residentDays,
                         double bankruptDays, bool eligible, double netIncome);
    void Calculate() override;
    double amount() const { return fld_amount; }

    // The age amount by explicit parameters (0 when not eligible).
    static double ageAmount(bool eligible, double netIncome, double days, double daysInYear,
                            double maxAmount, double threshold, double rate);

    CBoolField fld_eligible{0, 0};
    CFloatField fld_maxAmount{0.0, 0};
    CFloatField fld_threshold{0.0, 0};
    CNumberField fld_rate{0.0, 0};
    CNumberField fld_days{0.0, 0};
    CNumberField fld_daysInYear{0.0, 0};
    CFloatField fld_netIncome{0.0, 0};
    CFloatField fld_amount{false, 0.0, 0, true, 0, 0, 65536};
};

// Eligible adoption expenses of up to six children, each capped at the year's maximum.
class NATIONFORMS_EXPORT DataWSAdoptionExpense : public CWSBaseData
{
public:
    static constexpr int kChildren = 6;
    DataWSAdoptionExpense();
    double CalcResult(double maxPerChild);
    CFloatField& child(int i) { return *m_children[i]; }

    CFloatField fld_child1{0.0, 0};
    CFloatField fld_child2{0.0, 0};
    CFloatField fld_child3{0.0, 0};
    CFloatField fld_child4{0.0, 0};
    CFloatField fld_child5{0.0, 0};
    CFloatField fld_child6{0.0, 0};

private:
    CFloatField* m_children[kChildren];
};

// Disability amount transferred from one dependant: the base amount, plus for a
// dependant under 18 the supplement reduced by care expenses above the care
// base, less what the dependant needs for their own tax.
class NATIONFORMS_EXPORT CWSDisabilityTransferAmtData : public CWSBaseData
{
public:
    CWSDisabilityTransferAmtData();
    void SetF5848Parameter(double baseAmount, double supplementMax, double careBase);
    void Calculate() override;
    double amount() const { return fld_amount; }

    CIntField fld_depIndex{0, 0, 0};  // 1-based record of the dependant list; 0 none
    CBoolField fld_under18{0, 0};
    CFloatField fld_careExpenses{0.0, 0};
    CFloatField fld_usedByDependant{0.0, 0};
    CFloatField fld_baseAmount{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_supplement{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_amount{false, 0.0, 0, true, 0, 0, 65536};

private:
    double m_supplementMax = 0.0;
    double m_careBase = 0.0;
};

// Medical expenses of one other dependant, less the smaller of the threshold and
// rate x the dependant's net income; limited to maxClaim when that is set.
class NATIONFORMS_EXPORT CWSMedicalExpAdjustmentData : public CWSBaseData
{
public:
    CWSMedicalExpAdjustmentData(double threshold, double rate, double maxClaim);
    void Calculate() override;
    double amount() const { return fld_amount; }

    // One dependant's claim: expenses less the smaller of threshold and rate x
    // net income (a loss counts as none), not below 0, limited to maxClaim when set.
    static double claimFor(double expenses, double netIncome, double threshold, double rate,
                           double maxClaim);

    CIntField fld_depIndex{0, 0, 0};
    CFloatField fld_expenses{0.0, 0};
    CFloatField fld_netIncome{0.0, 0};
    CFloatField fld_reduction{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_amount{false, 0.0, 0, true, 0, 0, 65536};

private:
    double m_threshold;
    double m_rate;
    double m_maxClaim;
};
