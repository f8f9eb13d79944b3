#include "IndividualTaxData.h"
#include "DocTypes.h"
#include "FormCatalog.h"
#include "TaxData_UnusedForm.h"

namespace {
// Types whose stored data is read and dropped in any file.
constexpr int kAlwaysSkippedTypes[] = {100, 114, 115, 120, 134, 141};
// Types whose stored data is dropped once the file is from after this year.
constexpr int kSkippedAfter2007Types[] = {19, 22, 33};
constexpr int kLastYearOfOldFarmForms = 2007;
} // namespace

CTaxData_Form* IndividualTaxData::AllocFedFormData(ENUMTYPE_FORM type)
{
    switch (int(type)) {
    // Retired types keep their records readable.
    case 2:
    case 5:
    case 151:
    case 166:
    case 198:
        return new TaxData_UnusedForm(type);
    default:
        return nullptr;
    }
}

CTaxData_Form* IndividualTaxData::AllocSlipData(ENUMTYPE_SLIP type)
{
    switch (type) {
    default:
        return nullptr;
    }
}

bool IndividualTaxData::isDataTypeSerializationSkipped(ENUMTYPE_FORM type) const
{
    for (int t : kAlwaysSkippedTypes)
        if (type == t)
            return true;
    for (int t : kSkippedAfter2007Types)
        if (type == t)
            return dataYear > kLastYearOfOldFarmForms;
    return FormCatalog::isFormExpired(type, 0);
}

void IndividualTaxData::InitNewFormData(CTaxData_Form* form)
{
    if (!form || !HasForm(DocForm::T1))
        return;
}
