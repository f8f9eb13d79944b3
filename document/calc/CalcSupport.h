#pragma once
// Shared by the calculation step files of IndividualTaxData.
#include "AuxIdentityForm.h"
#include "FormCast.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"

namespace CalcSupport {

// The filer's identity as the further federal forms carry it.
void setIdentity(CAuxIdentityForm& form, const TaxData_T1New& t1, const CString& sin);

// Tax deducted on the person's own slips (before any split of pension).
double ownTaxDeducted(const TaxData_T1New& t1);

// The person's form of the type, created when `needed` (and then counted in
// `created`); null when the person has none and none is needed.
template <class T> T* formFor(IndividualTaxData& person, ENUMTYPE_FORM type, bool needed, int& created)
{
    const bool had = person.HasForm(type);
    auto* form = dynamic_cast<T*>(person.GetFormData(type, 0, needed && !had));
    if (form && !had)
        ++created;
    return form;
}

} // namespace CalcSupport

template <class T> T* IndividualTaxData::findForm(ENUMTYPE_FORM type) const
{
    STRUCT_FORMDATA_ITEM_2004* item = firstFormOf(type);
    return item ? formCast<T>(item->data) : nullptr;
}

template <class T> std::vector<T*> IndividualTaxData::findForms(ENUMTYPE_FORM type) const
{
    std::vector<T*> out;
    forEachFormOf(type, [&](STRUCT_FORMDATA_ITEM_2004* item) {
        if (auto* form = dynamic_cast<T*>(item->data))
            out.push_back(form);
    });
    return out;
}
