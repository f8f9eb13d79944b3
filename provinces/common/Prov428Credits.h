#pragma once
#include "ProvCreditAmounts.h"
#include "ProvReturnFacts.h"

class CWSAgeAmtData;
class CWSDepAmtData;
class CWSInfirmDepAmtData;
class CWSDisabilityAmtData;
class CWSDisabilityTransferAmtData;
class CWSDividendTaxCreditData;
class DataWSAdoptionExpense;
class DependantInfoStruct;

// The credit block of every province's form 428 (Part B and the dividend
// credit): each function is one credit line, worked from the province's figures
// and the person's circumstances, so that a province's form only names its lines.
namespace Prov428Credits {

// Line 58040: the basic personal amount over the days counted.
double basicPersonal(const ProvCreditAmounts& a, const ProvReturnFacts& f);

// Line 58080: the age amount worksheet (already over the days counted).
double ageAmount(CWSAgeAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f);

// Line 58120: the spouse amount. baseOut receives the base amount over the
// days in Canada (0 when nothing is claimed).
double spouseAmount(const ProvCreditAmounts& a, const ProvReturnFacts& f, bool claimed,
                    double spouseNetIncome, double& baseOut);

// Line 58160 before proration: runs the eligible-dependant worksheet.
double eligibleDependantWorksheet(CWSDepAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f,
                                  const DependantInfoStruct* dependants);

// The spouse as a caregiver worksheet's dependant (index CWSInfirmDepAmtData::kSpouse),
// in a province whose caregiver amount covers the spouse: the spouse's net income
// and the spouse amount claimed, which the caregiver amount for the spouse is reduced by.
struct CaregiverSpouse
{
    double netIncome = 0.0;
    double spouseAmount = 0.0;
};

// Line 58185: the caregiver worksheets in order, over the period. A worksheet
// naming the spouse counts only when `spouse` is given; otherwise it names no one.
double caregiver(CWSInfirmDepAmtData* worksheets, int count, const CWSDepAmtData& eligibleDependant,
                 const ProvCreditAmounts& a, const ProvReturnFacts& f, const DependantInfoStruct* dependants,
                 const CaregiverSpouse* spouse = nullptr);

// Line 58330: adoption expenses, each child's at most the year's maximum.
double adoption(DataWSAdoptionExpense& ws, const ProvCreditAmounts& a);

// Line 58360: the pension income amount from T1 line 31400.
double pensionAmount(const ProvCreditAmounts& a, double line31400);

// Line 58440: the disability amount for self, 0 unless claimed; over the period.
double disabilitySelf(CWSDisabilityAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f);

// Line 58480: the disability-transfer worksheets in order, over the period.
double disabilityTransfer(CWSDisabilityTransferAmtData* worksheets, int count, const ProvCreditAmounts& a,
                          const ProvReturnFacts& f, const DependantInfoStruct* dependants);

// Medical expenses: the lesser of the cap and the rate on net income (0 for a
// negative net income).
double medicalThreshold(const ProvCreditAmounts& a, double netIncome);

// Donations: the two parts of the federal Schedule 9 at the province's rates.
double donationCreditLow(const ProvCreditAmounts& a, double firstPart);
double donationCreditHigh(const ProvCreditAmounts& a, double rest);

// Dividend tax credit worksheet.
double dividendCredit(CWSDividendTaxCreditData& ws, const ProvCreditAmounts& a);

} // namespace Prov428Credits

namespace Prov428Credits {

// Worksheets that each claim for one dependant (infirm dependant, caregiver):
// the base less the dependant's net income, at most the maximum (both over the
// days in Canada), less the eligible-dependant claim for that same dependant;
// their total over the period.
double dependantWorksheets(CWSInfirmDepAmtData* worksheets, int count, double base, double max,
                           int eligibleDepIndex, double eligibleDepAmount, const ProvReturnFacts& f,
                           const DependantInfoStruct* dependants);

} // namespace Prov428Credits
