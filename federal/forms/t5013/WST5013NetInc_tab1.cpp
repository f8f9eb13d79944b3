#include "WST5013NetInc_tab1.h"

WST5013NetInc_tab1::WST5013NetInc_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST5013NetInc_tab1", "Partnership Net Income Worksheet",
                        {{Row::Entry, "fld_ws_9946", "Net income (loss)"},
                         {Row::Entry, "fld_ws_9951", "Return of fuel charge proceeds to farmers tax credit", "9951+"},
                         {Row::Entry, "fld_ws_9952", "AQITC partnership", "9952+"},
                         {Row::Total, "fld_ws_netinc", "Net income (loss)", "="},
                         {Row::Entry, "fld_ws_6765", "Statement of tax shelter loss or deduction", "67650"},
                         {Row::Entry, "fld_ws_6810", "Cumulative investment income", "68100"},
                         {Row::Entry, "fld_ws_6808", "Cumulative investment expenses", "68080"},
                         {Row::Entry, "fld_ws_5495", "Section 31 farm loss", "54950"},
                         {Row::Entry, "fld_ws_5507", "RRSP earned income calculation", "55070"},
                         {Row::Entry, "fld_ws_5345", "Income with tax withheld", "53450"},
                         {Row::Entry, "fld_ws_5354", "Deemed limited partnership loss", "53540"}})
{
}
