#include "WST1032F68020_tab1.h"
#include "WorksheetPages.h"

namespace {
const bool registered = [] {
    WorksheetPages::add(FROM_FORM, FORM_T1032, 68020, [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) {
        return static_cast<PpgWizardPage*>(new WST1032F68020_tab1(data, form, parent));
    });
    return true;
}();
} // namespace
