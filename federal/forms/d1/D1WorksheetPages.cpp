// The worksheet pages of worksheet D1's lines, offered under their line ids.
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "WorksheetPages.h"

namespace {
const bool registered = [] {
    WorksheetPages::offer<WSOtherInterest_tab1>(FORM_WS_D1, 12100);
    WorksheetPages::offer<WSForeignSource_tab1>(FORM_WS_D1, 12105);
    WorksheetPages::offer<WSF22100_tab1>(FORM_WS_D1, 22100);
    return true;
}();
} // namespace
