#pragma once
#include "WSBaseData.h"

class DependantInfoStruct;

// Worksheets behind the credit lines of every province's form 428. The form
// embeds them and hands them the province's figures; the dependant they are for
// is a 1-based record of the return's dependants (0 for none).

// Amount for an eligible dependant: the base amount less the dependant's net
// income, at most the maximum.
class CWSDepAmtData : public CWSBaseData
{
public:
    CWSDepAmtData();
    void SetParameter(double baseAmount, double maxAmount);
    void setDependants(const DependantInfoStruct* dependants) { m_dependants = dependants; }
    void Calculate() override;
    double amount() const { return fld_amount; }
    // The base amount the form's line shows: blank without a dependant.
    double baseAmount() const { return fld_depIndex > 0 ? fld_baseAmount.value() : 0.0; }
    double dependantNetIncome() const { return fld_netIncome; }

    CIntField fld_depIndex{0, 0, 0};
    CFloatField fld_baseAmount{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_maxAmount{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_netIncome{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_amount{false, 0.0, 0, true, 0, 0, 65536};

private:
    const DependantInfoStruct* m_dependants = nullptr;
};

// Caregiver amount for one infirm dependant: the income limit less the
// dependant's net income, at most the maximum; for the dependant already
// claimed as eligible dependant, less that claim. A province whose caregiver
// amount covers the spouse names the spouse with the index kSpouse and hands
// the spouse's net income over (the spouse is not in the dependant list).
class CWSInfirmDepAmtData : public CWSBaseData
{
public:
    static constexpr int kSpouse = 303;
    CWSInfirmDepAmtData();
    void SetParameterAndF5816Info(double incomeLimit, double maxAmount, int eligibleDepIndex,
                                  double eligibleDepAmount);
    void setDependants(const DependantInfoStruct* dependants) { m_dependants = dependants; }
    void setSpouseNetIncome(double netIncome) { m_spouseNetIncome = netIncome; }
    void Calculate() override;
    double amount() const { return fld_amount; }

    CIntField fld_depIndex{0, 0, 0};
    CFloatField fld_netIncome{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_eligibleDepAmount{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_amount{false, 0.0, 0, true, 0, 0, 65536};

private:
    const DependantInfoStruct* m_dependants = nullptr;
    double m_incomeLimit = 0.0;
    double m_maxAmount = 0.0;
    int m_eligibleDepIndex = 0;
    double m_spouseNetIncome = 0.0;
};

// Disability amount for the person: the supplement of a person under 18,
// reduced by child care and attendant care expenses above the care base.
class CWSDisabilityAmtData : public CWSBaseData
{
public:
    CWSDisabilityAmtData();
    void SetF5844Parameter(double supplementMax, double careBase, bool under18);
    void Calculate() override;
    double supplement() const { return fld_supplement; }

    CBoolField fld_ws5844_claim{0, 0};
    CFloatField fld_careExpenses{0.0, 0};
    CFloatField fld_supplement{false, 0.0, 0, true, 0, 0, 65536};

private:
    double m_supplementMax = 0.0;
    double m_careBase = 0.0;
    bool m_under18 = false;
};

// Tuition and education amounts transferred from a child or grandchild (line
// 58600): what the students designated to the person, over the days counted.
class DataWS58600 : public CWSBaseData
{
public:
    DataWS58600();
    // The claim for the share of the year given (days / days of the year).
    double Calculate(double shareOfYear);
    using CWSBaseData::Calculate;

    CFloatField fld_transferred{0.0, 0};  // entered: the total designated
    CFloatField fld_claim{false, 0.0, 0, true, 0, 0, 65536};
};

// Dividend tax credit: a rate on the taxable eligible dividends (all taxable
// dividends less the other ones) and a rate on the other dividends.
class CWSDividendTaxCreditData : public CWSBaseData
{
public:
    CWSDividendTaxCreditData();
    void SetParameter(double otherRate, double eligibleRate);
    void Calculate() override;
    double credit() const { return fld_credit; }

    CFloatField fld_taxableDividends{0.0, 0};       // T1 line 12000
    CFloatField fld_taxableOtherDividends{0.0, 0};  // line 12010 of worksheet D1
    CFloatField fld_eligible{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_credit{false, 0.0, 0, true, 0, 0, 65536};

private:
    double m_otherRate = 0.0;
    double m_eligibleRate = 0.0;
};
