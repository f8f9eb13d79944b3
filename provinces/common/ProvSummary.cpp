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
        const bool held = std::find(stored.begin(), stored.end(), &l.line) != stored.end();
        set(summary, l.summaryField, held ? l.line.value() : 0.0);
    }
}

void schedule2(CTaxData_Form& summary, const CTaxData_Form* sch2, const Schedule2Lines& lines)
{
    if (!sch2)
        return;
    setZero(summary, {"fld_5901", "fld_5903"});
    copy(summary, *sch2,
         {{"fld_5902", lines.line1}, {"fld_5905", lines.line2}, {"fld_5907", lines.line3},
          {"fld_5909", lines.line4}, {"fld_5912", "fld_59120"}});
}

void schedule11(CTaxData_Form& summary, const CTaxData_Form* sch11, const char* line59160, const char* line59180)
{
    if (sch11)
        copy(summary, *sch11,
             {{"fld_5914", "fld_2"}, {"fld_5916", line59160}, {"fld_5918", line59180}, {"fld_5920", "fld_20"}});
    set(summary, "fld_Tuition_Unused_Prov", ProvChecks::amountOf(sch11, "fld_21"));
}

void schedule11WithoutMonths(CTaxData_Form& summary, const CTaxData_Form* sch11, const Schedule11Lines& lines)
{
    if (sch11) {
        set(summary, "fld_5914", lines.line59140 ? ProvChecks::amountOf(sch11, lines.line59140) : 0.0);
        setZero(summary, {"fld_5916", "fld_5918"});
        set(summary, "fld_5920", lines.line59200 ? ProvChecks::amountOf(sch11, lines.line59200) : 0.0);
    }
    set(summary, "fld_Tuition_Unused_Prov", ProvChecks::amountOf(sch11, lines.carriedForward));
}

} // namespace ProvSummary
