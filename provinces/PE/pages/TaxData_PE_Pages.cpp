// The pages of PE428 and Schedules PE(S2) and PE(S11): what they bind beyond
// their names, where the lines the calculation fills come from, and the
// worksheets PE428's lines open.
#include "ProvFormPages.h"
#include "PageTabs.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxForm_PE_Sch11_tab1.h"
#include "TaxForm_PE_Sch2_tab1.h"
#include "TaxForm_PE_Tax_tab1.h"
#include "TaxForm_PE_Tax_tab2.h"
#include "TaxForm_PE_Tax_tab3.h"
#include "TaxForm_PE_Tax_tab4.h"

using PageTables::setCalculated;

// ---- the forms' pages, as tabs ----

void TaxData_PE_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_PE_Tax_tab1>(1, this);
    tabs.add<TaxForm_PE_Tax_tab2>(2, this);
    tabs.add<TaxForm_PE_Tax_tab3>(3, this);
    tabs.add<TaxForm_PE_Tax_tab4>(4, this);
}

int TaxData_PE_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_PE_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_PE_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_PE_Sch11_tab1(1, this, parent));
    return 1;
}

// ---- PE428 page 1 ----

void TaxForm_PE_Tax_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_base_amount", "Calculated: ${basicPersonal} over the days of the year counted."},
        {"fld_age_amount", "Calculated from your age and net income."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_spouse_amount", "Calculated from your spouse's net income when Schedule 5 claims the spouse amount."},
        {"fld_dep_amount", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_infirmdep_amount", "Calculated from the dependants chosen on the worksheet."},
        {"fld_YoungChild_Amount", "Calculated: ${youngChildPerMonth} for each month of line 58229."},
        {"fld_cpp_emp", "From line 30800 of your return."},
        {"fld_cpp_self", "From line 31000 of your return."},
        {"fld_ei", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
    });
    ui.fld_YoungChild_Month->setToolTip(
        tr("Calculated from your children under 6; tick \"overwrite\" to keep the number you enter."));
    BaseTaxPage::AssociateFormData();
}

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_PE_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_PE_Tax::fld_5808>(58080),
        each<WSInfirmDepAmt_Dep, &TaxData_PE_Tax::wsInfirmDep>(58200),
    };
    return lines;
}

// ---- PE428 page 2 ----

void TaxForm_PE_Tax_tab2::AssociateFormData()
{
    if (TaxData_PE_Tax* f = formAs<TaxData_PE_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->wsDisability.fld_ws5844_claim);
    setCalculated(*this, {
        {"fld_pension_inc", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_caregiver", "Calculated from the dependants chosen on the worksheet."},
        {"fld_disability", "Calculated when the check box claims the disability amount."},
        {"fld_disability_transfer", "Calculated from the dependants chosen for line 31800 of your return."},
        {"fld_studentloan", "From line 31900 of your return."},
        {"fld_tuition", "Calculated on Schedule PE(S11)."},
        {"fld_5860", "Calculated on the worksheet of this line."},
        {"fld_spouse_transfer", "Calculated on Schedule PE(S2)."},
        {"fld_medexpense", "From line 33099 of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_3PercentLine236_MedBase", "Calculated: the lesser of ${medicalCap} and line 43."},
        {"fld_before_5872", "Calculated: line 40 minus line 44."},
        {"fld_5872", "Calculated from the medical expenses of your other dependants."},
        {"fld_5880", "Calculated: lines 39 and 47 together."},
        {"fld_345FromS9", "From line 13 of Schedule 9."},
        {"fld_347FromS9", "From line 14 of Schedule 9."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_PE_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_PE_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_PE_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_PE_Tax::wsCaregiver>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_PE_Tax::fld_5848_dep>(58480),
    };
    return lines;
}

// ---- PE428 page 3 ----

void TaxForm_PE_Tax_tab3::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_6151", "From Form T1206."},
        {"fld_6152", "Calculated from the dividends of your return."},
        {"fld_427FromS1", "From line 40427 of your return."},
        {"fld_fromT691", "From Part 7 of Form T691."},
        {"fld_minimum_tax", "Calculated: {minTaxRate%} of the amount beside it."},
        {"fld_t1_236", "From your net income on your return."},
        {"fld_spouse_t1_236", "From your spouse's net income on your return."},
        {"fld_t1_213", "From line 21300 of your return."},
        {"fld_spouse_t1_213", "From your spouse's amounts on your return."},
        {"fld_UCCB", "From line 11700 of your return."},
        {"fld_spouse_UCCB", "From your spouse's amounts on your return."},
    });
    ui.fld_6342->setToolTip(tr("From your spouse's return in a couple's return; kept only when you can claim a "
                               "spouse and do not claim the reduction yourself."));
    BaseTaxPage::AssociateFormData();
}

// ---- PE428 page 4 ----

void TaxForm_PE_Tax_tab4::AssociateFormData()
{
    if (TaxData_PE_Tax* f = formAs<TaxData_PE_Tax>())
        bindShownAmount(ui.fld_lowincome_tax_reduction_2, &f->fld_lowincome_tax_reduction);
    setCalculated(*this, {
        {"fld_foreign_taxcredit", "Calculated on Form T2036 of each T2209."},
    });
    ui.fld_6099->setToolTip(
        tr("Calculated from your dependent children; tick \"Overwrite\" to keep the number you enter."));
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule PE(S11) ----

void TaxForm_PE_Sch11_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_2", "From line 8 of your federal Schedule 11."},
        {"fld_ColB_Edu_Month", "From line 32010 of your federal Schedule 11."},
        {"fld_ColC_Edu_Month", "From line 32020 of your federal Schedule 11."},
    });
    ProvFormPages::bindRequest(*this, "fld_20", tr("at most line 19"));
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule PE(S2) ----

void TaxForm_PE_Sch2_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_6", "Calculated from your spouse's taxable income on your return."},
    });
    BaseTaxPage::AssociateFormData();
}
