#pragma once
#include "PpgWizardPage.h"
#include <QPointer>

class BaseTaxPage;

// A worksheet page tied to the form page that opens it: the owner page is its
// parent, and each refill of the worksheet also refreshes the owner, so the
// line the worksheet feeds follows while the dialog is open.
class BASIS_EXPORT BaseWorksheetPage : public PpgWizardPage
{
    Q_OBJECT
public:
    BaseWorksheetPage(CWSBaseData* record, CTaxData_Form* form, BaseTaxPage* owner);
    BaseTaxPage* ownerPage() const;
    void GetDataFromDoc() override;

private:
    QPointer<BaseTaxPage> m_owner;
};
