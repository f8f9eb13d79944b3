#include "ProvReturnFacts.h"
#include "Dependants.h"
#include "TaxData_T1New.h"
#include <algorithm>

ProvReturnFacts ProvReturnFacts::fromReturn(const TaxData_T1New& t1, const DependantInfoStruct* dependants)
{
    ProvReturnFacts f;
    // The calculation sets the day counts before the provincial steps; a T1
    // that was never calculated counts the whole year.
    if (t1.m_daysInYear > 0.0) {
        f.daysInYear = t1.m_daysInYear;
        f.daysInCanada = t1.m_residentDays;
        f.daysPeriod = t1.m_bankruptDays;
        f.daysBasic = std::min(f.daysInCanada, f.daysPeriod);
    }
    f.emigrant = t1.IsEmmigrant();
    f.immigrant = t1.IsImmigrant();
    f.residentAllYear = !(f.immigrant && t1.fld_DOEntry.IsValid() && t1.fld_DOEntry.date() > QDate(2024, 1, 1))
                        && !(f.emigrant && t1.fld_DODepart.IsValid() && t1.fld_DODepart.date() < QDate(2024, 12, 31));
    f.maritalChange = t1.HasMaritalChange();
    f.hasSpouse = t1.HasSpouse();
    f.bankrupt = t1.IsBankrupt();
    f.age65OrOver = t1.IsAgeNotUnder65();
    f.under18 = t1.IsAgeUnder18();
    f.netIncomeForCredit = t1.getNetIncForCredit(9);
    if (dependants) {
        f.numDepChildren = dependants->GetDepChildrenNumberBetweenAges(0, 18);
        f.numInfirmDeps = dependants->GetInfirmDependantsNumberNotUnderAge(-1);
    }
    return f;
}
