#include "FishingStatements.h"
#include "CalcTrace.h"
#include "FormCast.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "t2121/TaxData_T2121New.h"

void calcFishingStatements(IndividualTaxData& person, TaxData_T1New& t1)
{
    const CString fullName = t1.fld_FirstName.str() + QLatin1Char(' ') + t1.fld_LastName.str();
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
        if (item->type != FORM_T2121)
            continue;
        ++t1.m_fishingCount;
        auto* s = formCast<TaxData_T2121New>(item->data);
        if (!s)
            continue;
        s->fld_name = fullName;
        s->fld_SIN = person.calcWorking.sin;
        CalcTrace::note("T2121.Calculate01");
        s->Calculate01();
        t1.fld_170 += s->fld_inc_a;                                              // 14299
        t1.fld_143 += s->fld_9946;                                               // 14300
        t1.m_amount67650 += s->fld_6765;
        t1.m_amount53450 += s->fld_5345;
        t1.m_amount55070 += s->fld_5507;
        t1.m_amount68080 += s->fld_6808;
        t1.m_amount68100 += s->fld_6810;
    }
}

double t4FishingIncome(const IndividualTaxData& person)
{
    double total = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms)
        if (item->type == FORM_T2121)
            if (auto* s = formCast<const TaxData_T2121New>(item->data); s && s->fld_ws_T4SlipIssued.isChecked())
                total += s->fld_9946.value();
    return total;
}
