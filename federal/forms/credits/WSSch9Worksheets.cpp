#include "WSSch9Worksheets.h"
#include "TaxTypes.h"
#include "WorksheetPages.h"

namespace {
template <class Page> WorksheetPages::Factory factory()
{
    return [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) -> PpgWizardPage* {
        return new Page(data, form, parent);
    };
}

const bool registered = [] {
    WorksheetPages::add(FROM_FORM, FORM_SCH9, 1, factory<WSSch9Line1_tab1>());
    WorksheetPages::add(FROM_FORM, FORM_SCH9, 32900, factory<WSSch9Fld32900_tab1>());
    return true;
}();
} // namespace
