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

// The provincial Schedule 2's fields of the summary's lines 59010 to 59090 (null:
// the line is 0); line 59120 is its fld_59120.
struct Schedule2Lines
{
    const char* line59010 = nullptr;
    const char* line59020 = "fld_1";
    const char* line59030 = nullptr;
    const char* line59050 = "fld_2";
    const char* line59070 = "fld_3";
    const char* line59090 = "fld_4";
};
// The provincial Schedule 2's lines; left as they are without the schedule.
void schedule2(CTaxData_Form& summary, const CTaxData_Form* sch2, const Schedule2Lines& lines);

// The provincial Schedule 11's fields of the summary's lines 59140 to 59200
// (null: the line is 0) and of the unused tuition carried forward.
struct Schedule11Lines
{
    const char* line59140 = "fld_2";
    const char* line59160 = "fld_3";
    const char* line59180 = "fld_4";
    const char* line59200 = "fld_20";
    const char* carriedForward = "fld_21";
    bool writesLines = true;  // false: lines 59140 to 59200 are left as they are
};
// The provincial Schedule 11's lines and the unused tuition; without the
// schedule only the unused tuition, as 0.
void schedule11(CTaxData_Form& summary, const CTaxData_Form* sch11, const Schedule11Lines& lines);

} // namespace ProvSummary
