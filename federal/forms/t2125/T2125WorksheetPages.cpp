#include "T2125WorksheetPages.h"
#include "TaxTypes.h"
#include "WorksheetPages.h"

using Row = LineWorksheetPage::Row;

WST2125Busi_tab1::WST2125Busi_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST2125Busi_tab1", "Business Income Worksheet", {
          {Row::Entry, "fld_ws_a", "Business, professional or commission income"},
          {Row::Entry, "fld_ws_5345", "Income with tax withheld", "53450"},
          {Row::Entry, "fld_ws_5507", "RRSP earned income calculation", "55070"},
          {Row::Entry, "fld_ws_6765", "Tax shelter loss or deduction", "67650"},
      })
{
}

namespace {
const bool registered = [] {
    for (int type : {FORM_T2125, FORM_T2125_COMMISSION})
        for (int id : {100, 200})
            WorksheetPages::offer<WST2125Busi_tab1>(type, id);
    return true;
}();
} // namespace
