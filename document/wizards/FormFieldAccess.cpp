#include "FormFieldAccess.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

namespace FormFieldAccess {

CField* find(const CTaxData_Form* form, const QString& name)
{
    if (!form)
        return nullptr;
    if (CField* field = form->findField(name))
        return field;
    for (CWSBaseData* ws : form->worksheets())
        if (CField* field = ws->findField(name))
            return field;
    return nullptr;
}

double number(const CTaxData_Form* form, const QString& name)
{
    CField* field = find(form, name);
    if (auto* f = dynamic_cast<CFloatField*>(field))
        return f->value();
    if (auto* i = dynamic_cast<CIntField*>(field))
        return i->value();
    return 0.0;
}

CString text(const CTaxData_Form* form, const QString& name)
{
    CString out;
    if (CField* field = find(form, name))
        field->writeToString(out);
    return out;
}

QDate date(const CTaxData_Form* form, const QString& name)
{
    auto* d = dynamic_cast<CDateField*>(find(form, name));
    return d ? d->date() : QDate();
}

void setNumber(CTaxData_Form* form, const QString& name, double value)
{
    CField* field = find(form, name);
    if (auto* f = dynamic_cast<CFloatField*>(field))
        *f = value;
    else if (auto* i = dynamic_cast<CIntField*>(field))
        *i = int(value);
}

void setText(CTaxData_Form* form, const QString& name, const QString& value)
{
    if (auto* s = dynamic_cast<CStringField*>(find(form, name)))
        *s = value;
}

void setDate(CTaxData_Form* form, const QString& name, const QDate& value)
{
    if (auto* d = dynamic_cast<CDateField*>(find(form, name)))
        *d = value;
}

void copy(CTaxData_Form* to, const QString& toName, const CTaxData_Form* from, const QString& fromName)
{
    CField* target = find(to, toName);
    CField* source = find(from, fromName);
    if (!target)
        return;
    const bool numeric = dynamic_cast<CFloatField*>(target) || dynamic_cast<CIntField*>(target);
    if (numeric)
        setNumber(to, toName, number(from, fromName));
    else if (auto* d = dynamic_cast<CDateField*>(target))
        *d = date(from, fromName);
    else if (source)
        setText(to, toName, text(from, fromName));
    else
        target->resetToDefault();
}

} // namespace FormFieldAccess
