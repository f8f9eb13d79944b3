/*
 * Shows each person's medical expense total on one page and opens the worksheet behind it. The
 * lists are filled first, then the base class binds the boxes, and last the totals are bound as
 * shown amounts.
 */
#include "TaxForm_MedExpense_tab1.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "FederalFigures.h"
#include "MedExpInterview.h"
#include "PageFigures.h"
#include "WorksheetPages.h"

int CWizData_MedExp::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    auto* page = new TaxForm_MedExpense_tab1(1, this, parent);
    fillPageFigures(page, {{"attendantCareMax", FederalFigures::kAttendantCareCap}});
    pages.push_back(page);
    return 1;
}

void TaxForm_MedExpense_tab1::AssociateFormData()
{
    auto* data = formAs<CWizData_MedExp>();
    if (!data)
        return;
    // Runs before the binding so that a stored relationship already has its list entry.
    for (CT1ComboBox* relation : findChildren<CT1ComboBox*>())
        relation->LoadRelationships();
    BaseTaxPage::AssociateFormData();
    // A total only shows the sum of its worksheet: the calculation would
    // replace a typed one, so the amounts are typed in the worksheet.
    for (int id : CWizData_MedExp::worksheetIds()) {
        auto* box = findChild<DoubleLineEdit*>(QStringLiteral("fld_medexp_") + CWizData_MedExp::suffix(id));
        bindShownAmount(box, &data->person(id)->fld_total);
    }
}

PpgWizardPage* TaxForm_MedExpense_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    title = tr("Medical Expense Details");
    auto* data = formAs<CWizData_MedExp>();
    DataWorksheetMedExp* sheet = data ? data->person(id) : nullptr;
    // The sheet is null when either the form data or the person is absent, so data is dereferenced
    // only when it exists.
    return sheet ? WorksheetPages::create(id, sheet, *data, this) : nullptr;
}
