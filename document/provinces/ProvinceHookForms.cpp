#include "ProvinceHookForms.h"
#include "FormCast.h"
#include "IndividualTaxData.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "t2017/TaxData_T2017New.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/CTaxData_T1219.h"
#include "t691/TaxData_T691New.h"

namespace {

// The person's form of the type as class T when there is exactly one of that
// type (as GetFormData finds it); none when there are two or more.
template <class T> void takeOne(const IndividualTaxData& person, ENUMTYPE_FORM type, T*& slot)
{
    int found = 0;
    CTaxData_Form* only = nullptr;
    person.forEachFormOf(type, [&](STRUCT_FORMDATA_ITEM_2004* item) {
        ++found;
        only = item->data;
    });
    slot = found == 1 ? formCast<T>(only) : nullptr;
}

} // namespace

ProvinceHookForms ProvinceHookForms::of(IndividualTaxData& person)
{
    ProvinceHookForms f;
    // Every T2209, in the person's order.
    person.forEachFormOf(FORM_T2209, [&](STRUCT_FORMDATA_ITEM_2004* item) {
        if (auto* t2209 = formCast<TaxData_T2209_2036>(item->data))
            f.t2209.push_back(t2209);
    });
    takeOne(person, FORM_SCH2, f.sch2);
    takeOne(person, FORM_SCH3, f.sch3);
    takeOne(person, FORM_SCH5, f.sch5);
    takeOne(person, FORM_T1KS, f.t1ks);
    takeOne(person, FORM_SCH9, f.sch9);
    takeOne(person, FORM_SCH11, f.sch11);
    takeOne(person, FORM_WS_D1, f.wsD1);
    takeOne(person, FORM_T1206, f.t1206);
    takeOne(person, FORM_T2017, f.t2017);
    takeOne(person, FORM_T691, f.t691);
    takeOne(person, FORM_T1219, f.t1219);
    // T2203 comes with its class and one takeOne line.
    return f;
}
