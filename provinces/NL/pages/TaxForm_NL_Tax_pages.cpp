// The worksheets NL428's pages open, and what page 2 binds beyond its names.
#include "ProvWorksheetPages.h"
#include "TaxData_NL_Tax.h"
#include "TaxForm_NL_Tax_tab1.h"
#include "TaxForm_NL_Tax_tab2.h"
#include "TaxForm_NL_Tax_tab3.h"
#include "TaxForm_NL_Tax_tab4.h"

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_NL_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_NL_Tax::fld_5808>(58080),
        one<WSAdoptionExpense_tab1, &TaxData_NL_Tax::fld_ws58330>(58330),
        each<WSInfirmDepAmt_Dep, &TaxData_NL_Tax::fld_5820_dep>(58200),
    };
    return lines;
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

const std::vector<ProvWorksheetLine>& TaxForm_NL_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAdoptionExpense_tab1, &TaxData_NL_Tax::fld_ws58330>(58330),
        one<WS58440_DisabilitySelf_tab1, &TaxData_NL_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_NL_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_NL_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_NL_Tax::fld_5848_dep>(58480),
    };
    return lines;
}

void TaxForm_NL_Tax_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Only one of a couple claims the reduction; a person alone always does.
    if (TaxData_NL_Tax* f = formAs<TaxData_NL_Tax>())
        ui.fld_bClaimLowIncCredit->setEnabled(f->m_facts.hasSpouse);
}
