// Auto-fill of the person on view from a stored tax-data download.
#include "BaseTaxPage.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "ReturnAutoFill.h"
#include "TddPersonData.h"

bool Form_Return::autoFillReturn(const QByteArray& storedItem, int taxYear, const DataAFR& options, QString* error)
{
    if (!m_family)
        return false;
    const std::unique_ptr<TDDTaxDataOnePerson> data =
        ReturnAutoFill::dataForPersonOnView(*m_family, storedItem, taxYear, error);
    if (!data)
        return false;
    // The slips of an earlier auto-fill are freed: no page may still show one.
    for (BaseTaxPage* page : builtPages())
        page->clearBindings();
    destroyFormTabs();
    m_current = nullptr;
    ReturnAutoFill::apply(*m_family->getCurIndvTaxData(), *data, options);
    reloadWholeReturn();
    return true;
}
