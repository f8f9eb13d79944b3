#include "FormFieldAccess.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

namespace FormFieldAccess {

namespace {

// The field as the class its kind names (every kind is one class and those
// derived from it): no run-time type search on the calculation's path.
CFloatField* asAmount(CField* f)
{
    if (!f)
        return nullptr;
    switch (f->GetType()) {
    case FIELD_KIND_FLOAT:
    case FIELD_KIND_PERCENT:
    case FIELD_KIND_FLOAT_NOTUSED: return static_cast<CFloatField*>(f);
    default: return nullptr;
    }
}

CIntField* asInt(CField* f)
{
    return f && (f->GetType() == FIELD_KIND_INT || f->GetType() == FIELD_KIND_BOOL) ? static_cast<CIntField*>(f)
                                                                                      : nullptr;
}

CDateField* asDate(CField* f) { return f && f->GetType() == FIELD_KIND_DATE ? static_cast<CDateField*>(f) : nullptr; }

CStringField* asText(CField* f)
{
    return f && f->GetType() == FIELD_KIND_STRING ? static_cast<CStringField*>(f) : nullptr;
}

double numberOf(CField* field)
{
    if (CFloatField* f = asAmount(field))
        return f->value();
    if (CIntField* i = asInt(field))
        return i->value();
    return 0.0;
}

CString textOf(CField* field)
{
    CString out;
    if (field)
        field->writeToString(out);
    return out;
}

QDate dateOf(CField* field)
{
    CDateField* d = asDate(field);
    return d ? d->date() : QDate();
}

void setNumberOf(CField* field, double value)
{
    if (CFloatField* f = asAmount(field))
        *f = value;
    else if (CIntField* i = asInt(field))
        *i = int(value);
}

void setTextOf(CField* field, const QString& value)
{
    if (CStringField* s = asText(field))
        *s = value;
}

void setDateOf(CField* field, const QDate& value)
{
    if (CDateField* d = asDate(field))
        *d = value;
}

void copyField(CField* target, CField* source)
{
    if (!target)
        return;
    if (asAmount(target) || asInt(target))
        setNumberOf(target, numberOf(source));
    else if (CDateField* d = asDate(target))
        *d = dateOf(source);
    else if (source)
        setTextOf(target, textOf(source));
    else
        target->resetToDefault();
}

} // namespace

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

CField* find(const CTaxData_Form* form, const char* name)
{
    return form ? form->findFieldAnywhere(name) : nullptr;
}

double number(const CTaxData_Form* form, const QString& name) { return numberOf(find(form, name)); }
double number(const CTaxData_Form* form, const char* name) { return numberOf(find(form, name)); }
CString text(const CTaxData_Form* form, const QString& name) { return textOf(find(form, name)); }
CString text(const CTaxData_Form* form, const char* name) { return textOf(find(form, name)); }
QDate date(const CTaxData_Form* form, const QString& name) { return dateOf(find(form, name)); }
QDate date(const CTaxData_Form* form, const char* name) { return dateOf(find(form, name)); }
void setNumber(CTaxData_Form* form, const QString& name, double value) { setNumberOf(find(form, name), value); }
void setNumber(CTaxData_Form* form, const char* name, double value) { setNumberOf(find(form, name), value); }
void setText(CTaxData_Form* form, const QString& name, const QString& value) { setTextOf(find(form, name), value); }
void setText(CTaxData_Form* form, const char* name, const QString& value) { setTextOf(find(form, name), value); }
void setDate(CTaxData_Form* form, const QString& name, const QDate& value) { setDateOf(find(form, name), value); }
void setDate(CTaxData_Form* form, const char* name, const QDate& value) { setDateOf(find(form, name), value); }

void clear(CTaxData_Form* form, const char* name)
{
    CField* field = find(form, name);
    if (!field)
        return;
    field->resetToDefault();
    setNumberOf(field, 0.0);
    setTextOf(field, QString());
}

void copy(CTaxData_Form* to, const QString& toName, const CTaxData_Form* from, const QString& fromName)
{
    copyField(find(to, toName), find(from, fromName));
}

void copy(CTaxData_Form* to, const char* toName, const CTaxData_Form* from, const char* fromName)
{
    copyField(find(to, toName), find(from, fromName));
}

} // namespace FormFieldAccess
