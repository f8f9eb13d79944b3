// The worksheets AB428's pages open, and what page 1 and 2 bind beyond their names.
#include "DoubleLineEdit.h"
#include "ProvWorksheetPages.h"
#include "TaxData_AB_Tax.h"
#include "TaxForm_AB_Tax_tab1.h"
#include "TaxForm_AB_Tax_tab2.h"

void TaxForm_AB_Tax_tab1::AssociateFormData()
{
    // Without a spouse the Alberta adoption worksheet follows the federal one.
    if (TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>(); f && !f->m_facts.hasSpouse)
        ui.fld_5833->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_AB_Tax_tab1::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>();
    if (id == 58080)
        return new WSAgeAmount_tab1(&f->fld_ws_5808, f, this);
    if (id == 58330)
        return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    return nullptr;
}

int TaxForm_AB_Tax_tab1::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    if (id == 58200)
        return appendWorksheetPages<WSInfirmDepAmt_Dep>(this, formAs<TaxData_AB_Tax>()->fld_5820_dep, pages);
    return int(pages.size());
}

void TaxForm_AB_Tax_tab2::AssociateFormData()
{
    TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>();
    bindCheckBox(ui.fld_ws_5844_fld_ws5844_claim, &f->fld_ws_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_AB_Tax_tab2::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>();
    return id == 58440 ? new WS58440_DisabilitySelf_tab1(&f->fld_ws_5844, f, this) : nullptr;
}

int TaxForm_AB_Tax_tab2::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>();
    if (id == 58400)
        return appendWorksheetPages<WSCaregiverAmt_Dep>(this, f->fld_5840_dep, pages);
    if (id == 58480)
        return appendWorksheetPages<WS58480_DisabilityDepTransfer_tab1>(this, f->fld_5848_dep, pages);
    return int(pages.size());
}
