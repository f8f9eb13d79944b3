// Step 1: the T2121 statements into the fishing lines of the T1 and the
// amounts the return files with them.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "t2121/TaxData_T2121New.h"

void IndividualTaxData::calcFishingStatements(TaxData_T1New& t1)
{
    const CString fullName = t1.fld_FirstName.str() + QLatin1Char(' ') + t1.fld_LastName.str();
    t1.m_t4FishingIncome = 0.0;
    for (TaxData_T2121New* s : findForms<TaxData_T2121New>(FORM_T2121)) {
        ++t1.m_fishingCount;
        s->fld_name = fullName;
        s->fld_SIN = calcWorking.sin;
        CalcTrace::note("T2121.Calculate01");
        s->Calculate01();
        t1.fld_170 += s->fld_inc_a;                                              // 14299
        t1.fld_143 += s->fld_9946;                                               // 14300
        // Fishing income with a T4 slip is insurable: Schedule 13 leaves it out.
        if (s->fld_ws_T4SlipIssued.isChecked())
            t1.m_t4FishingIncome += s->fld_9946.value();
        t1.m_amount67650 += s->fld_6765;
        t1.m_amount53450 += s->fld_5345;
        t1.m_amount55070 += s->fld_5507;
        t1.m_amount68080 += s->fld_6808;
        t1.m_amount68100 += s->fld_6810;
    }
}
