#include "ReviewValues.h"
#include "FormFieldAccess.h"
#include "IndividualTaxData.h"
#include "TaxDataForm.h"

namespace Review {

CTaxData_Form* form(const IndividualTaxData& person, int type)
{
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms)
        if (item->type == type)
            return item->data;
    return nullptr;
}

bool hasForm(const IndividualTaxData& person, int type) { return form(person, type) != nullptr; }

int formCount(const IndividualTaxData& person, int type)
{
    int n = 0;
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms)
        n += item->type == type ? 1 : 0;
    return n;
}

int slipCount(const IndividualTaxData& person, int type)
{
    int n = 0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : person.slips)
        n += item->type == type ? 1 : 0;
    return n;
}

double amount(const CTaxData_Form* form, const char* name)
{
    CField* field = form ? form->findField(name) : nullptr;
    if (!field)
        return 0.0;
    switch (field->GetType()) {
    case FIELD_KIND_FLOAT:
    case FIELD_KIND_PERCENT:
    case FIELD_KIND_FLOAT_NOTUSED:
    case FIELD_KIND_INT:
    case FIELD_KIND_BOOL:
        return FormFieldAccess::number(field);
    default:
        break;
    }
    CString value;
    field->writeToString(value);
    return value.toDouble();
}

int whole(const CTaxData_Form* form, const char* name) { return int(amount(form, name)); }

bool flag(const CTaxData_Form* form, const char* name) { return whole(form, name) != 0; }

CString text(const CTaxData_Form* form, const char* name)
{
    CField* field = form ? form->findField(name) : nullptr;
    CString value;
    if (field)
        field->writeToString(value);
    return value;
}

namespace {
EFilerSettingsSource& source()
{
    static EFilerSettingsSource s;
    return s;
}
} // namespace

void setEFilerSettingsSource(EFilerSettingsSource s) { source() = std::move(s); }

EFilerSettings efilerSettings() { return source() ? source()() : EFilerSettings{}; }

} // namespace Review
