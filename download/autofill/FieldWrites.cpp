/*
 * Reads and writes form fields by name, with a dynamic cast checking that the field has the
 * expected type. A null form, an unknown name or a field of another type changes nothing and gives
 * false, so callers can try a name without asking first.
 */
#include "FieldWrites.h"
#include "TaxDataForm.h"

namespace {

template <class Field> Field* fieldOf(const CTaxData_Form* form, const QString& name)
{
    return form ? dynamic_cast<Field*>(form->findField(name)) : nullptr;
}

} // namespace

namespace FieldWrites {

bool amount(CTaxData_Form* form, const QString& name, double value)
{
    auto* f = fieldOf<CFloatField>(form, name);
    if (f)
        *f = value;
    return f;
}

bool text(CTaxData_Form* form, const QString& name, const QString& value)
{
    auto* f = fieldOf<CStringField>(form, name);
    if (f)
        *f = value;
    return f;
}

bool integer(CTaxData_Form* form, const QString& name, int value)
{
    auto* f = fieldOf<CIntField>(form, name);
    if (f)
        *f = value;
    return f;
}

bool date(CTaxData_Form* form, const QString& name, const QDate& value)
{
    auto* f = fieldOf<CDateField>(form, name);
    if (f)
        *f = value;
    return f;
}

double amountOf(const CTaxData_Form* form, const QString& name)
{
    const auto* f = fieldOf<CFloatField>(form, name);
    // A result of 0.0 can mean a stored zero or no such amount field; callers cannot tell which.
    return f ? f->value() : 0.0;
}

} // namespace FieldWrites
