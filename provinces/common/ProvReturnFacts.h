#pragma once
#include "CString.h"

class DependantInfoStruct;
class TaxData_T1New;

// The person's circumstances that every provincial tax form works from: the
// day counts of the proration, residence, bankruptcy, spouse, age and the
// dependant counts. The manager reads them from the T1 before each calculation
// and hands them to its forms.
struct ProvReturnFacts
{
    double daysInYear = 366.0;    // days of the tax year
    double daysInCanada = 366.0;  // days resident, when the return is prorated for immigration or emigration
    double daysPeriod = 366.0;    // days the return covers (before or after a bankruptcy)
    double daysBasic = 366.0;     // the lesser of daysInCanada and daysPeriod
    bool emigrant = false;
    bool immigrant = false;
    bool residentAllYear = true;  // false when entered after 1 January or left before 31 December
    bool maritalChange = false;
    bool hasSpouse = false;
    bool bankrupt = false;
    bool age65OrOver = false;
    bool under18 = false;
    double netIncomeForCredit = 0.0;
    int numDepChildren = 0;  // dependent children aged 0 to 18
    int numInfirmDeps = 0;   // infirm dependants of any age

    static ProvReturnFacts fromReturn(const TaxData_T1New& t1, const DependantInfoStruct* dependants);

    // amount x days / days of the year, the year guarded against 0.
    double toCanada(double amount) const { return amount * ratio(daysInCanada); }
    double toPeriod(double amount) const { return amount * ratio(daysPeriod); }
    double toBasic(double amount) const { return amount * ratio(daysBasic); }

private:
    double ratio(double days) const { return daysInYear > 0.0 ? days / daysInYear : 1.0; }
};
