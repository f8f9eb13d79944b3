#include "WST2209Worksheets.h"
#include "DoubleLineEdit.h"
#include "TaxData_T2209_2036.h"
#include "WorksheetPages.h"

template <typename Ui>
void WST2209Worksheet<Ui>::GetDataFromDoc()
{
    PpgWizardPage::GetDataFromDoc();
    auto* form = dynamic_cast<TaxData_T2209_2036*>(this->getForm());
    const bool entered = form && form->m_slipAmountsEntered;
    for (DoubleLineEdit* box : this->template findChildren<DoubleLineEdit*>())
        if (box->objectName().endsWith(QLatin1String("_fromslip")))
            box->setEnabled(entered);
}

template class WST2209Worksheet<Ui_WST2209F431_tab1>;
template class WST2209Worksheet<Ui_WST2209F433_tab1>;
template class WST2209Worksheet<Ui_WST2209F434_tab1>;
template class WST2209Worksheet<Ui_WST2209F439_tab1>;

namespace {
template <typename Page> void registerPage(int id)
{
    WorksheetPages::add(FROM_FORM, FORM_T2209, id, [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) {
        return static_cast<PpgWizardPage*>(new Page(data, form, parent));
    });
}

const bool registered = [] {
    registerPage<WST2209F431_tab1>(43100);
    registerPage<WST2209F433_tab1>(43300);
    registerPage<WST2209F434_tab1>(43400);
    registerPage<WST2209F439_tab1>(43900);
    return true;
}();
} // namespace
