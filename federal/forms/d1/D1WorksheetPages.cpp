// The worksheet pages of worksheet D1's lines, offered under their line ids.
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "WorksheetPages.h"

namespace {
template <class Page> void offer(int id)
{
    WorksheetPages::add(FROM_FORM, FORM_WS_D1, id, [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) {
        return static_cast<PpgWizardPage*>(new Page(data, form, parent));
    });
}

const bool registered = [] {
    offer<WSOtherInterest_tab1>(12100);
    offer<WSForeignSource_tab1>(12105);
    offer<WSF22100_tab1>(22100);
    return true;
}();
} // namespace
