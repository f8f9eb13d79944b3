/*
 * Reads, writes, clears and copies single field values, either by form and name or on a field
 * already in hand. The calls by name run find first and pass its result, null included, to the
 * overload that takes a CField pointer, so null handling and the choice by kind sit in those
 * overloads alone. They ask FieldKind which kind a field is, and a write that does not suit the
 * kind leaves the field as it was.
 */
#include "FormFieldAccess.h"
#include "FieldKind.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

namespace FormFieldAccess {

CField* find(const CTaxData_Form* form, const QString& name)
{
    if (!form)
        return nullptr;
    // A name held by both the form and a worksheet gives the form's field. Among worksheets the
    // first in worksheets() order wins.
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

double number(const CTaxData_Form* form, const QString& name) { return number(find(form, name)); }
double number(const CTaxData_Form* form, const char* name) { return number(find(form, name)); }
CString text(const CTaxData_Form* form, const QString& name) { return text(find(form, name)); }
CString text(const CTaxData_Form* form, const char* name) { return text(find(form, name)); }
QDate date(const CTaxData_Form* form, const QString& name) { return date(find(form, name)); }
QDate date(const CTaxData_Form* form, const char* name) { return date(find(form, name)); }
void setNumber(CTaxData_Form* form, const QString& name, double value) { setNumber(find(form, name), value); }
void setNumber(CTaxData_Form* form, const char* name, double value) { setNumber(find(form, name), value); }
void setText(CTaxData_Form* form, const QString& name, const QString& value) { setText(find(form, name), value); }
void setText(CTaxData_Form* form, const char* name, const QString& value) { setText(find(form, name), value); }
void setDate(CTaxData_Form* form, const QString& name, const QDate& value) { setDate(find(form, name), value); }
void setDate(CTaxData_Form* form, const char* name, const QDate& value) { setDate(find(form, name), value); }
void clear(CTaxData_Form* form, const char* name) { clear(find(form, name)); }

void copy(CTaxData_Form* to, const QString& toName, const CTaxData_Form* from, const QString& fromName)
{
    copy(find(to, toName), find(from, fromName));
}

void copy(CTaxData_Form* to, const char* toName, const CTaxData_Form* from, const char* fromName)
{
    copy(find(to, toName), find(from, fromName));
}

// Fields are taken as their kind's class: no run-time type search on the
// calculation's path.
double number(const CField* field)
{
    if (const CFloatField* f = FieldKind::amount(field))
        return f->value();
    // A whole number widens to double without loss. A text or a date is not parsed and gives 0.
    if (const CIntField* i = FieldKind::whole(field))
        return i->value();
    return 0.0;
}

CString text(const CField* field)
{
    CString out;
    // Works for a field of any kind, so a number comes back in its written form.
    if (field)
        field->writeToString(out);
    return out;
}

QDate date(const CField* field)
{
    const CDateField* d = FieldKind::date(field);
    return d ? d->date() : QDate();
}

void setNumber(CField* field, double value)
{
    // The cast drops the fraction toward zero: 2.9 is stored as 2 and -2.9 as -2. The value must
    // fit an int.
    if (CFloatField* f = FieldKind::amount(field))
        *f = value;
    else if (CIntField* i = FieldKind::whole(field))
        *i = int(value);
}

void setText(CField* field, const QString& value)
{
    // Only a text field takes the value; a number or date field is not filled by parsing it.
    if (CStringField* s = FieldKind::text(field))
        *s = value;
}

void setDate(CField* field, const QDate& value)
{
    if (CDateField* d = FieldKind::date(field))
        *d = value;
}

// Back to the field's default, then 0 or empty as its kind takes: an amount,
// a choice and a text end at 0 or empty whatever their default.
void clear(CField* field)
{
    if (CFloatField* f = FieldKind::amount(field))
        *f = 0.0;
    else if (CIntField* i = FieldKind::whole(field))
        *i = 0;
    else if (CStringField* s = FieldKind::text(field))
        *s = QString();
    else if (field)
        field->resetToDefault();
}

void copy(CField* to, const CField* from)
{
    if (!to)
        return;
    // The target's kind decides how the source is read. An amount of 12.7 copied into a whole
    // number arrives as 12, and a null source gives a numeric target 0 and a date target a null
    // date. A text target with no source goes to its default instead.
    if (FieldKind::amount(to) || FieldKind::whole(to))
        setNumber(to, number(from));
    else if (CDateField* d = FieldKind::date(to))
        *d = date(from);
    else if (from)
        setText(to, text(from));
    else
        to->resetToDefault();
}

} // namespace FormFieldAccess
