// The worksheets NT428's pages open, and what the pages bind beyond their names.
#include "DoubleLineEdit.h"
#include "ProvWorksheetPages.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxForm_NT_Credit_tab1.h"
#include "TaxForm_NT_Sch2_tab1.h"
#include "TaxForm_NT_Tax_tab1.h"
#include "TaxForm_NT_Tax_tab2.h"
#include <initializer_list>

namespace {

// Boxes the calculation fills on this return: shown, not typed.
void calculated(std::initializer_list<DoubleLineEdit*> boxes, const QString& tip)
{
    for (DoubleLineEdit* box : boxes) {
        box->setReadOnly(true);
        box->setToolTip(tip);
    }
}

} // namespace

PpgWizardPage* TaxForm_NT_Tax_tab1::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>();
    return f && id == 58080 ? new WSAgeAmount_tab1(&f->fld_5808, f, this) : nullptr;
}

int TaxForm_NT_Tax_tab1::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>();
    if (f && id == 58200)
        return appendWorksheetPages<WSInfirmDepAmt_Dep>(this, f->fld_5820_dep, pages);
    return int(pages.size());
}

void TaxForm_NT_Tax_tab2::AssociateFormData()
{
    if (TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_NT_Tax_tab2::getWorksheetEditDlg(int id, long, QString&)
{
    TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>();
    if (!f)
        return nullptr;
    if (id == 58440)
        return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
    if (id == 58600)
        return new WS58600_tab1(&f->fld_ws_58600, f, this);
    return nullptr;
}

int TaxForm_NT_Tax_tab2::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>();
    if (f && id == 58400)
        return appendWorksheetPages<WSCaregiverAmt_Dep>(this, f->fld_5840_dep, pages);
    if (f && id == 58480)
        return appendWorksheetPages<WS58480_DisabilityDepTransfer_tab1>(this, f->fld_5848_dep, pages);
    return int(pages.size());
}

void TaxForm_NT_Credit_tab1::AssociateFormData()
{
    // Line 18 is typed only for a spouse whose return is prepared apart.
    if (const TaxData_NT_Credit* f = formAs<TaxData_NT_Credit>()) {
        if (f->isCoupledReturn())
            calculated({ui.fld_6248}, tr("Calculated from line 62460 of your spouse's Form NT479."));
        else if (!f->m_bHasSpouse)
            calculated({ui.fld_6248}, tr("0: you had no spouse or common-law partner at the end of the year."));
    }
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NT_Sch2_tab1::AssociateFormData()
{
    if (const TaxData_NT_Sch2* f = formAs<TaxData_NT_Sch2>()) {
        if (!f->m_facts.canClaim)
            calculated({ui.fld_1, ui.fld_3, ui.fld_4, ui.fld_SpF58040, ui.fld_SpLine23, ui.fld_SpF58560},
                       tr("0: you have no spouse or common-law partner to transfer amounts from."));
        else if (f->isCoupledReturn())
            calculated({ui.fld_1, ui.fld_3, ui.fld_SpF58040, ui.fld_SpLine23, ui.fld_SpF58560},
                       tr("Calculated from your spouse's Form NT428."));
    }
    BaseTaxPage::AssociateFormData();
}
