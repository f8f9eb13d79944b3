// The worksheets NT428's pages open, and what the pages bind beyond their names.
#include "DoubleLineEdit.h"
#include "ProvFormPages.h"
#include "ProvWorksheetPages.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxForm_NT_Credit_tab1.h"
#include "TaxForm_NT_Sch11_tab1.h"
#include "TaxForm_NT_Sch2_tab1.h"
#include "TaxForm_NT_Tax_tab1.h"
#include "TaxForm_NT_Tax_tab2.h"
#include "TaxForm_NT_Tax_tab3.h"
#include <initializer_list>

namespace {

// A box the user types, or one the calculation fills on this return, with the
// tooltip that says why.
void setTyped(std::initializer_list<DoubleLineEdit*> boxes, bool typed, const QString& calculatedTip)
{
    for (DoubleLineEdit* box : boxes) {
        box->setReadOnly(!typed);
        box->setToolTip(typed ? QString() : calculatedTip);
    }
}

} // namespace

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_NT_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_NT_Tax::fld_5808>(58080),
        each<WSInfirmDepAmt_Dep, &TaxData_NT_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

void TaxForm_NT_Tax_tab2::AssociateFormData()
{
    if (TaxData_NT_Tax* f = formAs<TaxData_NT_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_NT_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_NT_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_NT_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_NT_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_NT_Tax::fld_5848_dep>(58480),
    };
    return lines;
}

// Refilled after each calculation: whether a spouse can transfer amounts, and
// whether the spouse's return is prepared with this one, may have changed.
void TaxForm_NT_Credit_tab1::GetDataFromDoc()
{
    // Line 18 is typed only for a spouse whose return is prepared apart.
    if (const TaxData_NT_Credit* f = formAs<TaxData_NT_Credit>()) {
        const bool coupled = f->isCoupledReturn();
        setTyped({ui.fld_6248}, f->m_bHasSpouse && !coupled,
                 coupled ? tr("Calculated from line 62460 of your spouse's Form NT479.")
                         : tr("0: you had no spouse or common-law partner at the end of the year."));
    }
    BaseTaxPage::GetDataFromDoc();
}

void TaxForm_NT_Sch2_tab1::GetDataFromDoc()
{
    if (const TaxData_NT_Sch2* f = formAs<TaxData_NT_Sch2>()) {
        const bool canClaim = f->m_facts.canClaim;
        const bool coupled = f->isCoupledReturn();
        const QString noClaim = tr("0: you have no spouse or common-law partner to transfer amounts from.");
        const QString fromSpouse = tr("Calculated from your spouse's Form NT428.");
        setTyped({ui.fld_1, ui.fld_3, ui.fld_SpF58040, ui.fld_SpLine23, ui.fld_SpF58560}, canClaim && !coupled,
                 canClaim ? fromSpouse : noClaim);
        setTyped({ui.fld_4}, canClaim, noClaim);
    }
    BaseTaxPage::GetDataFromDoc();
}

void TaxForm_NT_Sch11_tab1::AssociateFormData()
{
    ProvFormPages::bindRequest(*this, "fld_20", tr("at most line 19"));
    BaseTaxPage::AssociateFormData();
}
