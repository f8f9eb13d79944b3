#pragma once
#include <QDate>
#include <QString>

class CTaxData_Form;

// Writes to a form's field by its persistent name ("worksheet.field" for an
// embedded worksheet's). Each returns false, changing nothing, when the form
// is null or has no field of that name and kind.
namespace FieldWrites {

bool amount(CTaxData_Form* form, const QString& name, double value);
bool text(CTaxData_Form* form, const QString& name, const QString& value);
// An int field, a check box included.
bool integer(CTaxData_Form* form, const QString& name, int value);
bool date(CTaxData_Form* form, const QString& name, const QDate& value);
// The amount held by the field; 0 when there is none.
double amountOf(const CTaxData_Form* form, const QString& name);

} // namespace FieldWrites
