#pragma once
#include "PrintedForm.h"

class BaseTaxPage;

// The filled lines of a page whose fields are bound (syncData done), in the
// order its layouts place them. A line is a row of the page's layout holding
// a bound entry: its caption is the row's text, its number the line number
// printed beside the entry ("10400+" gives 10400; else the index number at
// the margin, else the field's line code), its value the entry's text.
namespace PageLines {

std::vector<PrintedLine> of(BaseTaxPage& page);

}
