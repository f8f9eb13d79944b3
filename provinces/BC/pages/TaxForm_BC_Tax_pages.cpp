// What BC428's pages bind beyond their names: where the lines the calculation
// fills come from, and the worksheets the lines open.
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "TaxData_BC_Tax.h"
#include "CTaxData_T1231.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"

using namespace PageTables;

// ---- page 1 ----

void TaxForm_BC_Tax_tab1::AssociateFormData()
{
    setWorksheetIds(*this, {{"fld_age_amount", 58080}, {"fld_5817", 58175}});
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_t1_260_again", "Calculated: line 1."},
        {"fld_basic_inc", "Calculated from the British Columbia tax brackets."},
        {"fld_margin_inc", "Calculated: line 2 minus line 3."},
        {"fld_rate", "Calculated from the British Columbia tax brackets."},
        {"fld_margin_tax", "Calculated: line 4 times line 5."},
        {"fld_base_tax", "Calculated from the British Columbia tax brackets."},
        {"fld_total_tax", "Calculated: lines 6 and 7 together."},
        {"fld_base_amount", "Calculated: ${basicPersonal} over the days of the year counted."},
        {"fld_age_amount", "Calculated from your age and net income."},
        {"fld_11_a", "Calculated when Schedule 5 claims the spouse amount."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_spouse_amount", "Calculated: line 18 minus line 19, at most ${spouseMax}."},
        {"fld_dep_base_amt", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_Dep236FromT1", "From the eligible dependant's net income."},
        {"fld_dep_amount", "Calculated: line 21 minus line 22, at most ${dependantMax}."},
        {"fld_5817", "Calculated from the spouse and dependants chosen on Schedule 5."},
        {"fld_after_58160", "Calculated: lines 16, 17, 20, 23 and 24 together."},
    });
    BaseTaxPage::AssociateFormData();
}

namespace {

// The caregiver amount: the first worksheet may be for the spouse. Schedule 5
// chooses the spouse and dependants again on every calculation.
void caregiverWorksheets(BaseTaxPage& page, const ProvWorksheetLine&, std::list<PpgWizardPage*>& pages)
{
    TaxData_BC_Tax* f = page.formAs<TaxData_BC_Tax>();
    if (!f)
        return;
    for (int i = 0; i < 4; ++i) {
        ProvWorksheetPage* ws = nullptr;
        if (i == 0)
            ws = new WSCaregiverAmt_SpouseDep(&f->fld_5817_dep[i], f, &page);
        else
            ws = new WSCaregiverAmt_Dep(&f->fld_5817_dep[i], f, &page);
        ws->setCanSelDep(false, TaxForm_BC_Tax_tab1::tr("Chosen on Schedule 5."));
        pages.push_back(ws);
    }
}

} // namespace

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_BC_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_BC_Tax::fld_5808>(58080, "BC Age Amount Details"),
        {58175, nullptr, &caregiverWorksheets},
    };
    return lines;
}

// ---- page 2 ----

void TaxForm_BC_Tax_tab2::AssociateFormData()
{
    if (TaxData_BC_Tax* f = formAs<TaxData_BC_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    setHints(*this, {{"fld_adoption", "Please enter adoption expenses from federal field 31300.", 58330}});
    setWorksheetIds(*this, {{"fld_disability", 58440}, {"fld_disability_transfer", 58480}, {"fld_5860", 58600}});
    setCalculated(*this, {
        {"fld_after_58160_1", "Calculated: line 25."},
        {"fld_cpp_emp", "From line 30800 of your return."},
        {"fld_cpp_self", "From line 31000 of your return."},
        {"fld_ei", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
        {"fld_5830", "Calculated: ${volunteerAmount} when line 31220 of your return is claimed."},
        {"fld_5845", "Calculated: ${volunteerAmount} when line 31240 of your return is claimed."},
        {"fld_after_58305", "Calculated: lines 27 to 32 together."},
        {"fld_adoption", nullptr},
        {"fld_b4_58360", "Calculated: lines 26, 33 and 34 together."},
        {"fld_pension_inc", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_b4_58440", "Calculated: lines 35 and 36 together."},
        {"fld_disability", "Calculated when the check box claims the disability amount."},
        {"fld_disability_transfer", "Calculated from the dependants chosen for line 31800 of your return."},
        {"fld_after_58480", "Calculated: lines 37 to 39 together."},
        {"fld_studentloan", "From line 31900 of your return."},
        {"fld_tuition", "Calculated on Schedule BC(S11)."},
        {"fld_5860", "Calculated on the worksheet of this line."},
        {"fld_spouse_transfer", "Calculated on Schedule BC(S2)."},
        {"fld_b4_med", "Calculated: lines 40 to 44 together."},
        {"fld_medexpense", "From line 33099 of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_3PcntF23600", "Calculated: 3% of line 47."},
        {"fld_after_5868", "Calculated: the lesser of ${medicalCap} and line 49."},
        {"fld_before_5872", "Calculated: line 46 minus line 50."},
        {"fld_5872", "Calculated from the medical expenses of your other dependants on your return."},
        {"fld_5876", "Calculated: lines 51 and 52 together."},
        {"fld_5880", "Calculated: lines 45 and 53 together."},
        {"fld_nonref_rate", "The lowest British Columbia tax rate."},
        {"fld_5884", "Calculated: line 54 times line 55."},
        {"fld_5896", "Calculated from the gifts of Schedule 9."},
        {"fld_after5896", "Calculated: lines 56 and 57 together."},
        {"fld_5898", "Calculated: {foodDonationRate%} of the gifts beside it."},
        {"fld_6150", "Calculated: lines 58 and 59 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// The adoption worksheet copies the one of line 31300 of the return on every
// calculation: it only shows.
const std::vector<ProvWorksheetLine>& TaxForm_BC_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAdoptionExpense_tab1, &TaxData_BC_Tax::fld_ws58330>(58330, "BC Adoption Amount Worksheet",
            "Enter adoption expenses on the worksheet of line 31300 of your return."),
        one<WS58440_DisabilitySelf_tab1, &TaxData_BC_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_BC_Tax::fld_ws_58600>(58600),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_BC_Tax::fld_5848_dep>(
            58480, "Chosen on the worksheet of line 31800 of your return."),
    };
    return lines;
}

// ---- page 3 ----

void TaxForm_BC_Tax_tab3::AssociateFormData()
{
    // Line 77's rate is worked afresh on every calculation and not stored.
    if (TaxData_BC_Tax* f = formAs<TaxData_BC_Tax>())
        bindAmount(ui.fld_app_rate, &f->fld_reduction_rate);
    addForwardBoxes(*this, {{"fld_6881", 68810, CTaxData_T1231::kType, 1}});
    setCalculated(*this, {
        {"fld_total_tax_1", "Calculated: line 8."},
        {"fld_6151", "From Form T1206."},
        {"fld_after_6151", "Calculated: lines 61 and 62 together."},
        {"fld_6150_again", "Calculated: line 60."},
        {"fld_6152", "Calculated from the dividends of your return."},
        {"fld_427FromS1", "From line 40427 of your return."},
        {"fld_6154", "Calculated: {minTaxRate%} of the amount beside it."},
        {"fld_after_6154", "Calculated: lines 64 to 66 together."},
        {"fld_before_AMT", "Calculated: line 63 minus line 67."},
        {"fld_fromT691", "From line 14 in Part 7 of Form T691."},
        {"fld_minimum_tax", "Calculated: {minTaxRate%} of the amount beside it."},
        {"fld_before_T2036", "Calculated: lines 68 and 69 together."},
        {"fld_foreign_taxcredit", "Calculated on Form T2036 of each T2209."},
        {"fld_after_T2036", "Calculated: line 70 minus line 71."},
        {"fld_basic_reduction", "Calculated: ${reductionBasic}, or its part for the days you lived in Canada."},
        {"fld_NetInc4Reduction", "From line 23600 of your return."},
        {"fld_baseamt", "Calculated: ${reductionBase}, or its part for the days you lived in Canada."},
        {"fld_before_app_rate", "Calculated: line 74 minus line 75."},
        {"fld_app_rate", "The rate of the British Columbia tax reduction."},
        {"fld_before_tax_reduction", "Calculated: line 76 times line 77."},
        {"fld_tax_reduction", "Calculated: line 73 minus line 78; none from a net income of ${reductionNoneFrom}."},
        {"fld_tax_reduction_t2203", "Calculated: line 79 for the income British Columbia taxes."},
        {"fld_after_tax_reduction", "Calculated: line 72 minus the amount above."},
        {"fld_logging_credit", "Calculated from the logging income and logging tax on your return."},
        {"fld_after_logging_credit", "Calculated: line 80 minus line 81."},
        {"fld_polcredit", "Calculated from line 83, at most ${politicalMax}."},
        {"fld_after_pol_credit", "Calculated: line 82 minus line 84."},
        {"fld_emp_inv_credit", "Calculated: lines 86 and 87 together, at most ${employeeInvestmentMax}."},
        {"fld_after_emp_inv_credit", "Calculated: line 85 minus line 88."},
        {"fld_6881", "Calculated on Form T1231."},
        {"fld_bc_tax", "Calculated: line 89 minus line 90; with split income, at least the tax of Form T1206."},
    });
    BaseTaxPage::AssociateFormData();
}
