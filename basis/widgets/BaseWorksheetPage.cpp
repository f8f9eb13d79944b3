#include "BaseWorksheetPage.h"
#include "BaseTaxPage.h"

BaseWorksheetPage::BaseWorksheetPage(CWSBaseData* record, CTaxData_Form* form, BaseTaxPage* owner)
    : PpgWizardPage(record, form, owner), m_owner(owner)
{
}

BaseTaxPage* BaseWorksheetPage::ownerPage() const
{
    return m_owner.data();
}

void BaseWorksheetPage::GetDataFromDoc()
{
    PpgWizardPage::GetDataFromDoc();
    if (m_owner && m_owner->isAssociated())
        m_owner->GetDataFromDoc();
}
