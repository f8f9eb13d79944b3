// The worksheets NB428's pages open, and what pages 2 to 4 bind or allow beyond
// their names.
#include "DoubleLineEdit.h"
#include "ProvWorksheetPages.h"
#include "TaxData_NB_Tax.h"
#include "TaxForm_NB_Tax_tab1.h"
#include "TaxForm_NB_Tax_tab2.h"
#include "TaxForm_NB_Tax_tab3.h"
#include "TaxForm_NB_Tax_tab4.h"

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_NB_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_NB_Tax::fld_5808>(58080),
        each<WSInfirmDepAmt_Dep, &TaxData_NB_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

void TaxForm_NB_Tax_tab2::AssociateFormData()
{
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &formAs<TaxData_NB_Tax>()->fld_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_NB_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_NB_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_NB_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_NB_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_NB_Tax::fld_5848_dep>(58480),
    };
    return lines;
}

void TaxForm_NB_Tax_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const bool typed = formAs<TaxData_NB_Tax>()->spouseReductionIsTyped();
    ui.fld_6156->setReadOnly(!typed);
    ui.fld_6156->setToolTip(typed ? tr("The unused part of the reduction your spouse or common-law partner claims "
                                       "(line 90 of their Form NB428).")
                                  : tr("Calculated: your spouse's unused reduction in a return prepared with your "
                                       "spouse's; 0 when you claim the reduction, have no spouse or are bankrupt."));
}

void TaxForm_NB_Tax_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const bool chosen = formAs<TaxData_NB_Tax>()->claimIsChosen();
    ui.fld_bClaimLowIncCredit->setEnabled(chosen);
    ui.fld_bClaimLowIncCredit->setToolTip(chosen ? tr("Only one of you and your spouse or common-law partner can "
                                                      "claim the reduction.")
                                                 : tr("Without a spouse or common-law partner at the end of the "
                                                      "year you always claim the reduction."));
}
