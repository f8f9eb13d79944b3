// The worksheets AB428's pages open, and what page 1 and 2 bind beyond their names.
#include "DoubleLineEdit.h"
#include "ProvWorksheetPages.h"
#include "TaxData_AB_Tax.h"
#include "TaxForm_AB_Tax_tab1.h"
#include "TaxForm_AB_Tax_tab2.h"
#include "TaxForm_AB_Tax_tab3.h"

void TaxForm_AB_Tax_tab1::AssociateFormData()
{
    // Without a spouse the Alberta adoption worksheet follows the federal one.
    if (TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>(); f && !f->m_facts.hasSpouse)
        ui.fld_5833->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    BaseTaxPage::AssociateFormData();
}

using namespace ProvWorksheets;

// The age and disability worksheets are the base's fld_5808 and fld_5844 (AB428's
// fld_ws_5808 and fld_ws_5844): its own fld_5808 and fld_5844 are lines 10 and 30.

const std::vector<ProvWorksheetLine>& TaxForm_AB_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_AB_Tax::Prov428Form::fld_5808>(58080),
        one<WSAdoptionExpense_tab1, &TaxData_AB_Tax::fld_ws58330>(58330),
        each<WSInfirmDepAmt_Dep, &TaxData_AB_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

void TaxForm_AB_Tax_tab2::AssociateFormData()
{
    TaxData_AB_Tax* f = formAs<TaxData_AB_Tax>();
    bindCheckBox(ui.fld_ws_5844_fld_ws5844_claim, &f->fld_ws_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_AB_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_AB_Tax::Prov428Form::fld_5844>(58440),
        each<WSCaregiverAmt_Dep, &TaxData_AB_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_AB_Tax::fld_5848_dep>(58480),
    };
    return lines;
}
