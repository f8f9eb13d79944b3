#include "ProvSummary.h"
#include "ProvChecks.h"
#include "TaxDataForm.h"

namespace ProvSummary {

double get(const CTaxData_Form& summary, const char* field)
{
    CField* f = summary.findField(QString::fromLatin1(field));
    if (auto* amount = dynamic_cast<CFloatField*>(f))
        return amount->value();
    if (auto* number = dynamic_cast<CIntField*>(f))
        return number->value();
    return 0.0;
}

void set(CTaxData_Form& summary, const char* field, double value)
{
    CField* f = summary.findField(QString::fromLatin1(field));
    if (auto* amount = dynamic_cast<CFloatField*>(f))
        *amount = value;
    else if (auto* number = dynamic_cast<CIntField*>(f))
        *number = int(value);
}

void setText(CTaxData_Form& summary, const char* field, const CString& text)
{
    if (auto* f = dynamic_cast<CStringField*>(summary.findField(QString::fromLatin1(field))))
        *f = text;
}

void setZero(CTaxData_Form& summary, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        set(summary, f, 0.0);
}

void copy(CTaxData_Form& summary, const CTaxData_Form& form, std::initializer_list<Copy> pairs)
{
    for (const Copy& c : pairs)
        set(summary, c.summaryField, ProvChecks::amountOf(&form, c.formField));
}

} // namespace ProvSummary
