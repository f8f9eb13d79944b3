#include "WST778EarnedIncome_tab1.h"
#include "WorksheetPages.h"

namespace {
const bool registered = [] {
    WorksheetPages::offer<WST778EarnedIncome_tab1>(FORM_T778, 600);
    return true;
}();
} // namespace
