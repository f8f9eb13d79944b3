#pragma once
#include <QString>

class CField;

// How the print shows a field's value where no page shows it: amounts with
// cents and thousands separated, per cents with "%", dates as the pages show
// them. An empty text means a blank line (no amount, no answer).
namespace FieldPrintText {

QString of(const CField& field);

// Text with nothing in it but zeros and punctuation: an empty box's mask
// ("(000)-0000000"), as blank as an empty text.
bool isBlankText(const QString& text);

// A field holding a social insurance number: one word of its name (split at
// "_", digits and capitals) is "sin", as in fld_SIN, fld_SinNum, fld_spouse_sin.
bool holdsSin(const QString& fieldName);
// A field that holds a SIN by its name, or a text that may carry one among
// other words (CSinBearingStringField).
bool holdsSin(const CField& field);

// "1,234.56" for a money amount, the figure with " %" for a per cent; the
// rate, factor or count of a number field with up to 4 decimals.
QString amount(double value, int kind, bool holdsCents, int decimals = 2);

}
