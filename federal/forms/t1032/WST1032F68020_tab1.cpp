#include "WST1032F68020_tab1.h"
#include "WorksheetPages.h"

namespace {
const bool registered = [] {
    WorksheetPages::offer<WST1032F68020_tab1>(FORM_T1032, 68020);
    return true;
}();
} // namespace
