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

// The forms the hooks take one of, found in one walk over the person's
// forms: the place of each type among them, or -1.
constexpr size_t kSingleCount = 11;
constexpr int singleIndex(int type)
{
    switch (type) {
    case FORM_SCH2: return 0;
    case FORM_SCH3: return 1;
    case FORM_SCH5: return 2;
    case FORM_T1KS: return 3;
    case FORM_SCH9: return 4;
    case FORM_SCH11: return 5;
    case FORM_WS_D1: return 6;
    case FORM_T1206: return 7;
    case FORM_T2017: return 8;
    case FORM_T691: return 9;
    case FORM_T1219: return 10;
    default: return -1;
    }
}

struct Seen
{
    int found = 0;
    CTaxData_Form* only = nullptr;
};

// The form of the type as class T when the person has exactly one of that
// type (as GetFormData finds it); none when there are two or more.
template <class T> void takeOne(const Seen (&seen)[kSingleCount], ENUMTYPE_FORM type, T*& slot)
{
    const Seen& s = seen[singleIndex(type)];
    slot = s.found == 1 ? formCast<T>(s.only) : nullptr;
}

} // namespace

ProvinceHookForms ProvinceHookForms::of(IndividualTaxData& person)
{
    ProvinceHookForms f;
    Seen seen[kSingleCount];
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
        if (item->type == FORM_T2209) {
            // Every T2209, in the person's order.
            if (auto* t2209 = formCast<TaxData_T2209_2036>(item->data))
                f.t2209.push_back(t2209);
            continue;
        }
        const int i = singleIndex(item->type);
        if (i >= 0) {
            ++seen[i].found;
            seen[i].only = item->data;
        }
    }
    takeOne(seen, FORM_SCH2, f.sch2);
    takeOne(seen, FORM_SCH3, f.sch3);
    takeOne(seen, FORM_SCH5, f.sch5);
    takeOne(seen, FORM_T1KS, f.t1ks);
    takeOne(seen, FORM_SCH9, f.sch9);
    takeOne(seen, FORM_SCH11, f.sch11);
    takeOne(seen, FORM_WS_D1, f.wsD1);
    takeOne(seen, FORM_T1206, f.t1206);
    takeOne(seen, FORM_T2017, f.t2017);
    takeOne(seen, FORM_T691, f.t691);
    takeOne(seen, FORM_T1219, f.t1219);
    // T2203 comes with its class, one takeOne line and its place in singleIndex.
    return f;
}
