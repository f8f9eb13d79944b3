#include "FormPages.h"
#include "TaxForm_Slip_T4AOAS_tab1.h"
#include "TaxForm_Slip_T4_tab1.h"

// Every slip page, registered with its slip type when the library loads: the
// slip's getUIPages asks the registry, so a new slip page is one row here.
namespace {

template <class Page>
BaseTaxPage* firstTab(CTaxData_Form& slip, QWidget* parent)
{
    return new Page(1, &slip, parent);
}

struct SlipPageRow
{
    ENUMTYPE_SLIP type;
    FormPages::Factory make;
};

const bool kRegistered = [] {
    const SlipPageRow rows[] = {
        {SLIP_T4, &firstTab<TaxForm_Slip_T4_tab1>},
        {SLIP_T4AOAS, &firstTab<TaxForm_Slip_T4AOAS_tab1>},
    };
    for (const SlipPageRow& r : rows)
        FormPages::add(FROM_SLIP, r.type, r.make);
    return true;
}();

} // namespace
