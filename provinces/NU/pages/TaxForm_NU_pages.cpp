// What the Nunavut pages do beyond their names: the worksheets NU428 opens,
// the disability claim box, and the boxes that are the user's only while the
// form lets the calculation leave them alone.
#include "DoubleLineEdit.h"
#include "ProvFormPages.h"
#include "ProvWorksheetPages.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxForm_NU_Credit_tab1.h"
#include "TaxForm_NU_Sch11_tab1.h"
#include "TaxForm_NU_Sch2_tab1.h"
#include "TaxForm_NU_Tax_tab1.h"
#include "TaxForm_NU_Tax_tab2.h"
#include "TaxForm_NU_Tax_tab3.h"

namespace {

// A box the calculation fills, or the user's, with the tooltip that says which.
void setTyped(DoubleLineEdit* box, bool typed, const QString& calculatedTip)
{
    box->setReadOnly(!typed);
    box->setToolTip(typed ? QString() : calculatedTip);
}

} // namespace

void TaxForm_NU_Tax_tab1::GetDataFromDoc()
{
    if (TaxData_NU_Tax* f = formAs<TaxData_NU_Tax>())
        setTyped(ui.fld_YoungChild_Num, f->fld_YoungChild_Num_overwrite.isChecked(),
                 tr("Counted from your dependants. Tick \"overwrite\" to enter the number yourself."));
    BaseTaxPage::GetDataFromDoc();
}

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_NU_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_NU_Tax::fld_5808>(58080),
        each<WSInfirmDepAmt_Dep, &TaxData_NU_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

void TaxForm_NU_Tax_tab2::AssociateFormData()
{
    if (TaxData_NU_Tax* f = formAs<TaxData_NU_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_NU_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_NU_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_NU_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_NU_Tax::fld_5840_dep>(58400),
        // The dependants are those of the federal transfer worksheets of line 31800.
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_NU_Tax::fld_5848_dep>(
            58480, "Chosen on the line 31800 worksheet of your return."),
    };
    return lines;
}

void TaxForm_NU_Sch2_tab1::GetDataFromDoc()
{
    if (auto* s2 = formAs<TaxData_NU_Sch2>()) {
        // Without a spouse (or a spouse lost in the year) the calculation clears
        // lines 1 to 5; on a couple's return the spouse's amounts come from the
        // spouse's Form NU428.
        const bool coupled = s2->isCoupledReturn();
        const QString noClaim = tr("You have no spouse or common-law partner to transfer amounts from.");
        const QString fromSpouse = tr("Calculated from your spouse's Form NU428.");
        const QString cleared = s2->m_bCanClaim ? fromSpouse : noClaim;
        for (DoubleLineEdit* box : {ui.fld_5900, ui.fld_3})
            setTyped(box, s2->m_bCanClaim && !coupled, cleared);
        setTyped(ui.fld_4, s2->m_bCanClaim, noClaim);
        for (DoubleLineEdit* box : {ui.fld_SpF58040, ui.fld_SpLine24, ui.fld_SpF58560})
            setTyped(box, !coupled, fromSpouse);
        // Line 2 is worked from the spouse's net income unless the spouse came
        // to or left Canada in the year and "overwrite" is ticked.
        const bool mayType = s2->m_bCanClaim && !coupled && s2->m_bAgeAmountMayBeTyped;
        ui.fld_overwrite_5902->setEnabled(mayType);
        setTyped(ui.fld_1, mayType && s2->fld_overwrite_5902.isChecked(),
                 !s2->m_bCanClaim ? noClaim
                 : coupled        ? fromSpouse
                                  : tr("Calculated from your spouse's age and net income."));
    }
    BaseTaxPage::GetDataFromDoc();
}

void TaxForm_NU_Sch11_tab1::AssociateFormData()
{
    ProvFormPages::bindRequest(*this, "fld_20", tr("at most line 23"));
    BaseTaxPage::AssociateFormData();
}
