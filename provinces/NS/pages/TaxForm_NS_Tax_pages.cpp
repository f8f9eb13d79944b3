// What NS428's pages bind beyond their names: the worksheets the lines open,
// where the filled lines come from, the forward boxes and the chart's button.
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "TaxData_NS_Tax.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab3.h"
#include "TaxForm_NS_Tax_tab4.h"

using PageTables::setCalculated;

namespace {


} // namespace

// ---- page 1 ----

void TaxForm_NS_Tax_tab1::AssociateFormData()
{
    TaxData_NS_Tax* f = formAs<TaxData_NS_Tax>();
    if (!f)
        return;
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    setCalculated(*this, {
        {"fld_age_amount", "Calculated from your age and net income."},
        {"fld_spouse_amount", "Calculated from your spouse's net income when Schedule 5 claims the spouse amount."},
        {"fld_dep_amount", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_infirmdep_amount", "Calculated from the dependants chosen on the worksheet."},
        {"fld_cpp_emp", "From line 30800 of your return."},
        {"fld_cpp_self", "From line 31000 of your return."},
        {"fld_ei", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
        {"fld_pension_inc", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_caregiver", "Calculated from the dependants chosen on the worksheet."},
        {"fld_disability", "Calculated when the check box claims the disability amount."},
        {"fld_disability_transfer", "Calculated from the dependants chosen for line 31800 of your return."},
    });
    BaseTaxPage::AssociateFormData();
}

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_NS_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_NS_Tax::fld_5808>(58080),
        one<WS58440_DisabilitySelf_tab1, &TaxData_NS_Tax::fld_5844>(58440),
        each<WSInfirmDepAmt_Dep, &TaxData_NS_Tax::fld_5820_dep>(58200),
        each<WSCaregiverAmt_Dep, &TaxData_NS_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_NS_Tax::fld_5848_dep>(58480),
    };
    return lines;
}

// ---- page 2 ----

void TaxForm_NS_Tax_tab2::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_studentloan", "From line 31900 of your return."},
        {"fld_tuition", "Calculated on Nova Scotia Schedule 11."},
        {"fld_5860", "Calculated on the worksheet of this line."},
        {"fld_spouse_transfer", "Calculated on Nova Scotia Schedule 2."},
        {"fld_medexpense", "From line 33099 of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_5872", "Calculated from the medical expenses of your other dependants."},
        {"fld_345FromS9", "From Schedule 9."},
        {"fld_347FromS9", "From Schedule 9."},
        {"fld_6151", "From Form T1206."},
        {"fld_6152", "Calculated from the dividends of your return."},
        {"fld_427FromS1", "From line 40427 of your return."},
        {"fld_fromT691", "From Part 7 of Form T691."},
        {"fld_foreign_taxcredit", "Calculated on Form T2036 of each T2209."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_NS_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58600_tab1, &TaxData_NS_Tax::fld_ws_58600>(58600),
    };
    return lines;
}

// ---- page 3 ----

void TaxForm_NS_Tax_tab3::AssociateFormData()
{
    // The calculation fills the spouse's column from the return at every pass.
    setCalculated(*this, {
        {"fld_spouse_t1_236", "From your spouse's net income on your return."},
        {"fld_spouse_t1_213", "From your spouse's amounts on your return."},
        {"fld_spouse_after_t1_213", nullptr},
        {"fld_spouse_UCCB", "From your spouse's amounts on your return."},
        {"fld_spouse_after_UCCB", nullptr},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NS_Tax_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const TaxData_NS_Tax* f = formAs<TaxData_NS_Tax>();
    if (!f)
        return;
    // The count is the calculation's unless "Overwrite" keeps a typed one.
    const bool typed = f->fld_6099_overwrite.isChecked();
    ui.fld_6099->setReadOnly(!typed);
    ui.fld_6099->setToolTip(typed ? QString() : tr("Counted from your dependants; tick Overwrite to type the number."));
    // Only a person with a spouse chooses; for anyone else the calculation decides.
    ui.fld_bClaimLowIncCredit->setEnabled(f->lowIncomeChoiceIsOpen());
}

// ---- page 4 ----

void TaxForm_NS_Tax_tab4::AssociateFormData()
{
    addForwardBox(ui.fld_T225Credit, 225, FORM_T225, 1);
    addForwardBox(ui.fld_T224Credit, 224, FORM_T224, 1);
    setCalculated(*this, {
        {"fld_LSVC_Credit", "Calculated from the cost of shares."},
        {"fld_Equity_Credit", "Calculated on Form T1285."},
    });
    connect(ui.btnCOPY_DEP_INFO, &QPushButton::clicked, this, &TaxForm_NS_Tax_tab4::syncChartFromDependants);
    BaseTaxPage::AssociateFormData();
}

void TaxForm_NS_Tax_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const TaxData_NS_Tax* f = formAs<TaxData_NS_Tax>();
    if (!f)
        return;
    // Lines 90 and 92 are typed only while the return has no T225 or T224 to claim them.
    ui.fld_T225Credit->setReadOnly(f->m_t225Claimed);
    ui.fld_T224Credit->setReadOnly(f->m_t224Claimed);
}

void TaxForm_NS_Tax_tab4::syncChartFromDependants()
{
    TaxData_NS_Tax* f = formAs<TaxData_NS_Tax>();
    if (!f)
        return;
    PutDataToDoc();
    f->fillChartFromDependants();
    GetDataFromDoc();
    CalcFormData(nullptr);
}
