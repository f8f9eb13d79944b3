#include "ProvinceHookForms.h"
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

// The person's first form of the type as class T.
template <class T> void findOne(IndividualTaxData& person, ENUMTYPE_FORM type, T*& slot)
{
    slot = dynamic_cast<T*>(person.GetFormData(type, 0, false));
}

// Every form of the type as class T, in the person's order.
template <class T> void findAll(IndividualTaxData& person, ENUMTYPE_FORM type, std::list<T*>& slot)
{
    slot.clear();
    std::list<STRUCT_FORMDATA_ITEM_2004*> items;
    person.GetFormDataList(type, items);
    for (STRUCT_FORMDATA_ITEM_2004* item : items)
        if (T* form = dynamic_cast<T*>(item->data))
            slot.push_back(form);
}

} // namespace

ProvinceHookForms ProvinceHookForms::of(IndividualTaxData& person)
{
    ProvinceHookForms f;
    findOne(person, FORM_SCH2, f.sch2);
    findOne(person, FORM_SCH3, f.sch3);
    findOne(person, FORM_SCH5, f.sch5);
    findOne(person, FORM_T1KS, f.t1ks);
    findOne(person, FORM_SCH9, f.sch9);
    findOne(person, FORM_SCH11, f.sch11);
    findOne(person, FORM_WS_D1, f.wsD1);
    findOne(person, FORM_T1206, f.t1206);
    findOne(person, FORM_T2017, f.t2017);
    findAll(person, FORM_T2209, f.t2209);
    findOne(person, FORM_T691, f.t691);
    findOne(person, FORM_T1219, f.t1219);
    // T2203 comes with its class, one findOne line.
    return f;
}
