#pragma once

#include <QString>

class BaseTaxPage;

// What the pages of the forms several provinces share bind beyond their names:
// the provincial Schedules 2 and 11, whose lines carry the same names in every
// province, and the equity tax credit forms (this year's credit and the unused
// credit claimed up to a yearly maximum and the tax, the rest carried back
// three years and forward). Every line the calculation fills only shows its
// field, read-only, with its source as tooltip. The bind functions go in the
// page's AssociateFormData before the base's; the refill functions in its
// GetDataFromDoc after the base's.
namespace ProvFormPages {

// A line the preparer types that the form allows only up to a limit (a
// transfer, a carry-back; ProvRequest): the line's box takes the request
// ("<claim>_request"), and beside it a read-only box shows the amount allowed,
// "limit" saying how far. A page without the box is left as it is. The box
// allowed is named "<claim>_1", or after the claim itself where the page shows
// another line under "<claim>_1" (MB479's line 32).
enum class AllowedBox { ShownCopy, ClaimItself };
void bindRequest(BaseTaxPage& page, const char* claim, const QString& limit,
                 AllowedBox allowedBox = AllowedBox::ShownCopy);

struct Schedule2
{
    const char* form428;     // "NL428": where the spouse's amounts are
    const char* line6;       // the box of line 6, the spouse's taxable income
    double pensionMax;       // the most of line 2
};
// The spouse's amounts come from the spouse's return in a couple's return;
// line 2 from the federal Schedule 2 otherwise.
void bindSchedule2(BaseTaxPage& page, const Schedule2& s);
// Line 1 (the box named line1) is the age amount worked out for the spouse
// unless "overwrite" keeps what is typed: only then is it open.
void refillSchedule2(BaseTaxPage& page, const char* line1 = "fld_1");

struct Schedule11
{
    QString line7;         // where line 7, the income that limits the claim, comes from
    QString line8;         // where line 8, the other credits, comes from
    double partTimeMonth;  // the amount of a month of part-time study
    double fullTimeMonth;  // of a month of full-time study
    double transferMax;    // the most of line 5 that can be transferred (line 17)
};
// This year's tuition and the months of study come from the federal Schedule
// 11; lines 1 and 20 are typed, line 20 as a request allowed up to line 19.
void bindSchedule11(BaseTaxPage& page, const Schedule11& s);

struct EquityCredit
{
    const char* lines[15];  // the boxes of lines 1 to 14, line 13 twice (inner, outer)
    double maximum;         // the yearly maximum
    const char* taxLine;    // where line 5, the tax the credit may reduce, comes from
};
void bindEquityCredit(BaseTaxPage& page, const EquityCredit& e);

} // namespace ProvFormPages
