/*
 * Prepares the choice lists of all twelve dependant blocks, then lets the base class bind the
 * boxes, so stored choices meet lists that are already filled.
 */
#include "TaxForm_Wizard_Dependant_tab1.h"
#include "CT1ComboBox.h"
#include "CWizData_Dependant.h"

void TaxForm_Wizard_Dependant_tab1::AssociateFormData()
{
    for (int n = 1; n <= CWizData_Dependant::kEntries; ++n) {
        const QString k = QString::number(n);
        findChild<CT1ComboBox*>(QStringLiteral("fld_iProv") + k)->LoadProvsPlus1();
        findChild<CT1ComboBox*>(QStringLiteral("fld_relation") + k)->LoadRelationships();
        findChild<CT1ComboBox*>(QStringLiteral("fld_Infirm") + k)->LoadInfirmTypes();
    }
    BaseTaxPage::AssociateFormData();
}
