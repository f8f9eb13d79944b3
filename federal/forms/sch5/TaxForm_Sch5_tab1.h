#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch5_tab1.h"

// Schedule 5: the spouse amount (line 30300), the amount for an eligible
// dependant (line 30400) and the caregiver amounts (lines 30425 and 30450).
// Almost every amount is calculated; the preparer chooses, selects the
// dependants and may override each infirm dependant's claim.
class NATIONFORMS_EXPORT TaxForm_Sch5_tab1 : public DesignerPage<Ui_TaxForm_Sch5_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;

    // Fills the dependant selectors from the return's dependants, then binds.
    void AssociateFormData() override;
    // The dependant selectors list the return's dependants as they are now;
    // the spouse choices only while a spouse can be claimed; each infirm
    // dependant's claim only with its "overwrite" ticked.
    void GetDataFromDoc() override;

private:
    void fillDependantLists();
};
