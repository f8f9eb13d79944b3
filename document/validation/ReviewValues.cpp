#include "ReviewValues.h"
#include "FieldKind.h"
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
    if (const CFloatField* f = FieldKind::amount(field))
        return f->value();
    if (const CIntField* i = FieldKind::whole(field))
        return i->value();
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
