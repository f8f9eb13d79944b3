// The worksheets NL428's pages open, and what page 2 binds beyond its names.
#include "ProvWorksheetPages.h"
#include "TaxData_NL_Tax.h"
#include "TaxForm_NL_Tax_tab1.h"
#include "TaxForm_NL_Tax_tab2.h"
#include "TaxForm_NL_Tax_tab4.h"

namespace {

// Adoption expenses (line 58330) open from both pages.
PpgWizardPage* adoptionWorksheet(BaseTaxPage* page, TaxData_NL_Tax* f)
{
    return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, page);
}

} // namespace

PpgWizardPage* TaxForm_NL_Tax_tab1::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>();
    if (id == 58080)
        return new WSAgeAmount_tab1(&f->m_wsAge, f, this);
    if (id == 58330)
        return adoptionWorksheet(this, f);
    return nullptr;
}

int TaxForm_NL_Tax_tab1::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    if (id == 58200)
        return appendWorksheetPages<WSInfirmDepAmt_Dep>(this, formAs<TaxData_NL_Tax>()->fld_5820_dep, pages);
    return int(pages.size());
}

void TaxForm_NL_Tax_tab2::AssociateFormData()
{
    TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>();
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    // Without a spouse the adoption worksheet follows the federal one.
    if (!f->m_facts.hasSpouse)
        ui.fld_adoption_exp->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_NL_Tax_tab2::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>();
    if (id == 58330)
        return adoptionWorksheet(this, f);
    if (id == 58440)
        return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
    if (id == 58600)
        return new WS58600_tab1(&f->fld_ws_58600, f, this);
    return nullptr;
}

int TaxForm_NL_Tax_tab2::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>();
    if (id == 58400)
        return appendWorksheetPages<WSCaregiverAmt_Dep>(this, f->fld_5840_dep, pages);
    if (id == 58480)
        return appendWorksheetPages<WS58480_DisabilityDepTransfer_tab1>(this, f->fld_5848_dep, pages);
    return int(pages.size());
}

void TaxForm_NL_Tax_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Only one of a couple claims the reduction; a person alone always does.
    if (TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>())
        ui.fld_bClaimLowIncCredit->setEnabled(f->m_facts.hasSpouse);
}
