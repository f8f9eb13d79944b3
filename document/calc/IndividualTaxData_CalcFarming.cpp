#include "FarmingStatements.h"
#include "CalcTrace.h"
#include "FormCast.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "t1163/TaxData_T1163New.h"
#include "t2042/TaxData_T2042New.h"

namespace {
// The supporting amounts a farming statement adds to the return's totals.
template <class Statement>
void addSupportingAmounts(const Statement& s, TaxData_T1New& t1)
{
    t1.m_amount53450 += s.fld_5345;
    t1.m_amount68080 += s.fld_6808;
    t1.m_amount68100 += s.fld_6810;
    t1.m_amount55070 += s.fld_5507;
    t1.m_amount67650 += s.fld_6765;
}

void calcAgriStabilityStatements(IndividualTaxData& person, TaxData_T1New& t1)
{
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
        if (item->type != FORM_T1163)
            continue;
        ++t1.m_farmingCount;
        auto* s = formCast<TaxData_T1163New>(item->data);
        if (!s)
            continue;
        s->fld_your_firstname = t1.fld_FirstName.str();
        s->fld_your_lastname = t1.fld_LastName.str();
        s->fld_firstname = s->fld_your_firstname.str();
        s->fld_lastname = s->fld_your_lastname.str();
        s->fld_SIN = person.calcWorking.sin;
        CalcTrace::note("T1163.Calculate01");
        s->Calculate01();
        t1.fld_168 += s->fld_9959;                                               // 14099
        t1.m_farmIncome += s->fld_9946;                                          // 14100 before section 31
        addSupportingAmounts(*s, t1);
    }
}
} // namespace

void calcFarmingStatements(IndividualTaxData& person, TaxData_T1New& t1)
{
    calcAgriStabilityStatements(person, t1);
    const CString fullName = t1.fld_FirstName.str() + QLatin1Char(' ') + t1.fld_LastName.str();
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
        if (item->type != FORM_T2042)
            continue;
        ++t1.m_farmingCount;
        auto* s = formCast<TaxData_T2042New>(item->data);
        if (!s)
            continue;
        s->fld_name = fullName;
        s->fld_SIN = person.calcWorking.sin;
        s->m_strTaxpayerPostCode = t1.fld_PostCode.str();
        CalcTrace::note("T2042.Calculate01");
        s->Calculate01();
        t1.fld_168 += s->fld_inc_34;                                             // 14099
        t1.m_farmIncome += s->fld_9946;                                          // 14100 before section 31
        addSupportingAmounts(*s, t1);
    }
}
