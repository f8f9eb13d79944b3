#include "NewReturnWizard.h"
#include "DataNewReturnBasic.h"
#include "FamilyTaxData.h"
#include "NewReturnBasic_FormOption.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "WizardBase.h"

bool runNewReturnWizard(QWidget* parent, NewReturnAnswers& answers)
{
    DataNewReturnBasic record;
    record.fld_dob = answers.birthDate.isValid() ? answers.birthDate : QDate(1980, 1, 1);
    record.fld_dobSpouse = answers.spouseBirthDate.isValid() ? answers.spouseBirthDate : QDate(1980, 1, 1);
    WizardBase wizard(parent, QStringLiteral("Create a new tax return"));
    // The pages' ids are their order: 0 taxpayer, 1 spouse, 2 forms.
    PpgWizardPage* pages[] = {new NewReturnBasic_tab1(&record, &wizard), new NewReturnBasic_Spouse(&record, &wizard),
                              new NewReturnBasic_FormOption(&record, &wizard)};
    for (PpgWizardPage* page : pages) {
        wizard.addPage(page);
        page->syncData();
    }
    wizard.initUI(700, 470);
    if (wizard.exec() != QDialog::Accepted)
        return false;
    record.toAnswers(answers);
    return true;
}
