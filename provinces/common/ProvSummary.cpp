/*
 * Fills the return summary's fields by persistent name, so that callers need not know the
 * summary's own class. Amounts are written through set, which picks the assignment by the field's
 * kind; copy, copyLines and the two schedule functions differ in where the value comes from and in
 * what a missing source gives.
 */
#include "ProvSummary.h"
#include "FieldKind.h"
#include "ProvChecks.h"
#include "TaxDataForm.h"
#include <algorithm>

namespace ProvSummary {

double get(const CTaxData_Form& summary, const char* field)
{
    CField* f = summary.findField(field);
    if (const CFloatField* amount = FieldKind::amount(f))
        return amount->value();
    if (const CIntField* number = FieldKind::whole(f))
        return number->value();
    return 0.0;
}

void set(CTaxData_Form& summary, const char* field, double value)
{
    CField* f = summary.findField(field);
    // A whole-number field drops the fraction: 2.9 is stored as 2.
    if (CFloatField* amount = FieldKind::amount(f))
        *amount = value;
    else if (CIntField* number = FieldKind::whole(f))
        *number = int(value);
}

void setText(CTaxData_Form& summary, const char* field, const CString& text)
{
    if (CStringField* f = FieldKind::text(summary.findField(field)))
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

void copyLines(CTaxData_Form& summary, const CTaxData_Form& form, std::initializer_list<Line> lines)
{
    const std::vector<CField*>& stored = form.fields();
    for (const Line& l : lines) {
        // The test compares addresses, not values: a line that is not among the form's stored
        // fields gives 0 even when it holds an amount.
        const bool held = std::find(stored.begin(), stored.end(), &l.line) != stored.end();
        set(summary, l.summaryField, held ? l.line.value() : 0.0);
    }
}

namespace {

// A summary line from a form's field by persistent name; 0 when none is named.
void setFrom(CTaxData_Form& summary, const char* field, const CTaxData_Form& form, const char* formField)
{
    set(summary, field, formField ? ProvChecks::amountOf(&form, formField) : 0.0);
}

} // namespace

void schedule2(CTaxData_Form& summary, const CTaxData_Form* sch2, const Schedule2Lines& lines)
{
    if (!sch2)
        return;
    setFrom(summary, "fld_5901", *sch2, lines.line59010);
    setFrom(summary, "fld_5902", *sch2, lines.line59020);
    setFrom(summary, "fld_5903", *sch2, lines.line59030);
    setFrom(summary, "fld_5905", *sch2, lines.line59050);
    setFrom(summary, "fld_5907", *sch2, lines.line59070);
    setFrom(summary, "fld_5909", *sch2, lines.line59090);
    setFrom(summary, "fld_5912", *sch2, "fld_59120");
}

void schedule11(CTaxData_Form& summary, const CTaxData_Form* sch11, const Schedule11Lines& lines)
{
    // The null test covers only these four lines; the carried-forward amount below is set in
    // either case, so amountOf gets a null form when there is no schedule.
    if (sch11 && lines.writesLines) {
        setFrom(summary, "fld_5914", *sch11, lines.line59140);
        setFrom(summary, "fld_5916", *sch11, lines.line59160);
        setFrom(summary, "fld_5918", *sch11, lines.line59180);
        setFrom(summary, "fld_5920", *sch11, lines.line59200);
    }
    set(summary, "fld_Tuition_Unused_Prov", ProvChecks::amountOf(sch11, lines.carriedForward));
}

} // namespace ProvSummary
