#pragma once
#include "CString.h"
#include <QDate>

class CField;
class CTaxData_Form;

// Values of any form by persistent name, the form's own fields first, then
// those of its worksheets. A missing form or field reads as 0, empty or a
// null date, and writing to one does nothing.
//
// A name the code spells out (const char*) is resolved once per form and then
// found in the form's table of such names: the calculation passes use those.
namespace FormFieldAccess {
CField* find(const CTaxData_Form* form, const QString& name);
CField* find(const CTaxData_Form* form, const char* name);
double number(const CTaxData_Form* form, const QString& name);
double number(const CTaxData_Form* form, const char* name);
CString text(const CTaxData_Form* form, const QString& name);
CString text(const CTaxData_Form* form, const char* name);
QDate date(const CTaxData_Form* form, const QString& name);
QDate date(const CTaxData_Form* form, const char* name);
void setNumber(CTaxData_Form* form, const QString& name, double value);
void setNumber(CTaxData_Form* form, const char* name, double value);
void setText(CTaxData_Form* form, const QString& name, const QString& value);
void setText(CTaxData_Form* form, const char* name, const QString& value);
void setDate(CTaxData_Form* form, const QString& name, const QDate& value);
void setDate(CTaxData_Form* form, const char* name, const QDate& value);
// Back to the field's default, then 0 or empty as its kind takes.
void clear(CTaxData_Form* form, const char* name);
// The value of one field into another, whatever their kinds.
void copy(CTaxData_Form* to, const QString& toName, const CTaxData_Form* from, const QString& fromName);
void copy(CTaxData_Form* to, const char* toName, const CTaxData_Form* from, const char* fromName);

// The same on fields already found (FieldTables); a null field reads as 0,
// empty or a null date, and writing to one does nothing.
double number(const CField* field);
CString text(const CField* field);
QDate date(const CField* field);
void setNumber(CField* field, double value);
void setText(CField* field, const QString& value);
void setDate(CField* field, const QDate& value);
void clear(CField* field);
void copy(CField* to, const CField* from);
} // namespace FormFieldAccess
