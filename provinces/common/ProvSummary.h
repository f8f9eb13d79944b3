#pragma once
#include "CString.h"
#include <initializer_list>

class CFloatField;
class CTaxData_Form;
class TaxData_T1KSNew;

// The return summary as the plug-ins fill it: its provincial amounts and benefit
// estimates, set by persistent name. The summary class derives from
// CTaxData_Form alone, so the pointer the program hands over is the form.
namespace ProvSummary {

inline CTaxData_Form* form(TaxData_T1KSNew* summary) { return reinterpret_cast<CTaxData_Form*>(summary); }

double get(const CTaxData_Form& summary, const char* field);
// Sets an amount or a count; a name the summary does not hold is skipped.
void set(CTaxData_Form& summary, const char* field, double value);
void setText(CTaxData_Form& summary, const char* field, const CString& text);
void setZero(CTaxData_Form& summary, std::initializer_list<const char*> fields);
// Copies amounts of a form to the summary: {summary field, form field}.
struct Copy
{
    const char* summaryField;
    const char* formField;
};
void copy(CTaxData_Form& summary, const CTaxData_Form& form, std::initializer_list<Copy> pairs);
// Copies lines of a form to the summary: {summary field, the form's line}; a
// line the form does not store gives 0.
struct Line
{
    const char* summaryField;
    const CFloatField& line;
};
void copyLines(CTaxData_Form& summary, const CTaxData_Form& form, std::initializer_list<Line> lines);

// The persistent names of a provincial Schedule 2's lines 1 to 4 (59020 to
// 59090), as most schedules store them.
struct Schedule2Lines
{
    const char* line1 = "fld_1";
    const char* line2 = "fld_2";
    const char* line3 = "fld_3";
    const char* line4 = "fld_4";
};
// The provincial Schedule 2 lines (59020 to 59090 from its lines 1 to 4,
// 59120; 5901 and 5903 are 0); left as they are without the schedule.
void schedule2(CTaxData_Form& summary, const CTaxData_Form* sch2, const Schedule2Lines& lines = {});
// The provincial Schedule 11 lines (59140 from fld_2, 59160 and 59180 from the
// fields named, 59200 from fld_20) and the unused tuition carried forward
// (fld_21); without the schedule only the unused tuition, as 0.
void schedule11(CTaxData_Form& summary, const CTaxData_Form* sch11, const char* line59160, const char* line59180);
// The persistent names of the lines of a provincial Schedule 11 without
// amounts per month that the summary takes: 59140 and 59200 (null: 0) and the
// unused tuition carried forward.
struct Schedule11Lines
{
    const char* line59140;
    const char* line59200;
    const char* carriedForward;
};
// Such a schedule's lines 59140 and 59200, 59160 and 59180 as 0, and the
// unused tuition carried forward; without the schedule only the unused
// tuition, as 0.
void schedule11WithoutMonths(CTaxData_Form& summary, const CTaxData_Form* sch11, const Schedule11Lines& lines);

} // namespace ProvSummary
