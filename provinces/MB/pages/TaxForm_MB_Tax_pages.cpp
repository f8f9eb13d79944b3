// What MB428's pages bind beyond their names: where the lines the calculation
// fills come from, the worksheets the lines open and the forms the investment
// credits come from.
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxForm_MB_Tax_tab1.h"
#include "TaxForm_MB_Tax_tab2.h"
#include "TaxForm_MB_Tax_tab3.h"

using namespace PageTables;

// ---- page 1 ----

void TaxForm_MB_Tax_tab1::AssociateFormData()
{
    // Without a spouse the Manitoba adoption worksheet takes the federal one's amounts.
    const TaxData_MB_Tax* f = formAs<TaxData_MB_Tax>();
    if (f && !f->m_facts.hasSpouse)
        ui.fld_adoption->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_t1_260_1", "Calculated: line 1."},
        {"fld_basic_inc", "From the Manitoba tax brackets for line 1."},
        {"fld_margin_inc", "Calculated: line 2 minus line 3."},
        {"fld_rate", "From the Manitoba tax brackets for line 1."},
        {"fld_margin_tax", "Calculated: line 4 times line 5."},
        {"fld_base_tax", "From the Manitoba tax brackets for line 1."},
        {"fld_tax_inc_tax", "Calculated: lines 6 and 7 together."},
        {"fld_base_amount", "Calculated: ${basicPersonal}, or its part for the days you lived in Canada."},
        {"fld_age_amount", "Calculated on the worksheet of this line from your age and net income."},
        {"fld_spouse_base_amt", "Calculated: ${spouseBase} when Schedule 5 claims the spouse amount."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_spouse_amount", "Calculated: line 11 minus line 12, at most ${spouseMax}."},
        {"fld_dep_base_amt", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_Dep236FromT1", "From the net income of the eligible dependant claimed on Schedule 5."},
        {"fld_dep_amount", "Calculated: line 14 minus line 15, at most ${dependantMax}."},
        {"fld_infirmdep_amount", "Calculated on the worksheets of this line for the dependants chosen there."},
        {"fld_after_58200", "Calculated: lines 9, 10, 13, 16 and 17 together."},
        {"fld_cpp_emp", "From line 30800 of your return."},
        {"fld_cpp_self", "From line 31000 of your return."},
        {"fld_ei", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
        {"fld_5830", "Calculated: ${volunteerAmount} when line 31220 of your return is claimed."},
        {"fld_5845", "Calculated: ${volunteerAmount} when line 31240 of your return is claimed."},
        {"fld_adoption", "Calculated on the worksheet of this line, at most ${adoptionMax} a child."},
        {"fld_after_58330", "Calculated: lines 19 to 27 together, with any contributions of Form RC269."},
        {"fld_b4_58360", "Calculated: lines 18 and 28 together."},
    });
    BaseTaxPage::AssociateFormData();
}

namespace {

// Without a spouse every calculation copies the worksheet of line 31300.
PpgWizardPage* adoptionWorksheet(BaseTaxPage& page, const ProvWorksheetLine&)
{
    TaxData_MB_Tax* f = page.formAs<TaxData_MB_Tax>();
    if (!f)
        return nullptr;
    auto* adoption = new WSAdoptionExpense_tab1(&f->fld_ws58330, f, &page);
    if (!f->m_facts.hasSpouse)
        adoption->setShownOnly(
            TaxForm_MB_Tax_tab1::tr("Enter adoption expenses on the worksheet of line 31300 of your return."));
    return adoption;
}

} // namespace

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_MB_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_MB_Tax::fld_5808>(58080),
        {58330, &adoptionWorksheet},
        each<WSInfirmDepAmt_Dep, &TaxData_MB_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

// ---- page 2 ----

void TaxForm_MB_Tax_tab2::AssociateFormData()
{
    // The claim is the first field of the worksheet of line 58440.
    if (TaxData_MB_Tax* f = formAs<TaxData_MB_Tax>())
        bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    ui.fld_5844_fld_ws5844_claim->setToolTip(tr("Also claims the disability amount on line 31600 of your return."));
    addForwardBoxes(*this, {{"fld_tuition", 58560, TaxData_MB_Sch11::kType, 1}});
    setCalculated(*this, {
        {"fld_b4_58360_1", "Calculated: line 29."},
        {"fld_pension_inc", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_caregiver", "Calculated on the worksheets of this line for the dependants chosen there."},
        {"fld_b4_58440", "Calculated: lines 30 to 32 together."},
        {"fld_disability", "Calculated when the check box claims the disability amount."},
        {"fld_disability_transfer", "Calculated from the dependants chosen for line 31800 of your return."},
        {"fld_after_58480", "Calculated: lines 33 to 35 together."},
        {"fld_studentloan", "From line 31900 of your return."},
        {"fld_tuition", "Calculated on Schedule MB(S11)."},
        {"fld_5860", "Calculated on the worksheet of this line."},
        {"fld_spouse_transfer", "Calculated on Schedule MB(S2)."},
        {"fld_6147", "Calculated on Schedule MB428-A."},
        {"fld_b4_med", "Calculated: lines 36 to 41 together."},
        {"fld_medexpense", "From line 33099 of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_3PcntF23600", "Calculated: 3% of line 44."},
        {"fld_after_5868", "Calculated: the lesser of ${medicalCap} and line 46."},
        {"fld_before_5872", "Calculated: line 43 minus line 47."},
        {"fld_5872", "Calculated from the medical expenses of your other dependants on your return."},
        {"fld_5876", "Calculated: lines 48 and 49 together."},
        {"fld_5880", "Calculated: lines 42 and 50 together."},
        {"fld_nonref_rate", "The lowest Manitoba tax rate."},
        {"fld_5884", "Calculated: line 51 times line 52."},
        {"fld_345FromS9", "From line 13 of your federal Schedule 9."},
        {"fld_345S9_credit", "Calculated: {donationLowRate%} of the amount beside it."},
        {"fld_347FromS9", "From line 14 of your federal Schedule 9."},
        {"fld_347S9_credit", "Calculated: {donationHighRate%} of the amount beside it."},
        {"fld_5896", "Calculated: lines 54 and 55 together."},
        {"fld_6150", "Calculated: lines 53 and 56 together."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_MB_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_MB_Tax::fld_5844>(58440),
        one<WS58600_tab1, &TaxData_MB_Tax::fld_ws_58600>(58600),
        each<WSCaregiverAmt_Dep, &TaxData_MB_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_MB_Tax::fld_5848_dep>(
            58480, "Chosen on the worksheet of line 31800 of your return at each calculation."),
    };
    return lines;
}

// ---- page 3 ----

void TaxForm_MB_Tax_tab3::AssociateFormData()
{
    addForwardBoxes(*this, {
        {"fld_60830", 60830, TaxData_T1256New::kType, 1},
        {"fld_60850", 60850, TaxData_T1256_1::kType, 1},
        {"fld_60860", 60860, TaxData_T1256_2::kType, 1},
        {"fld_60920", 60920, TaxData_T1241New::kType, 1},
    });
    setCalculated(*this, {
        {"fld_tax_beforecal", "Calculated: line 8."},
        {"fld_6151", "From Form T1206."},
        {"fld_after_6151", "Calculated: lines 58 and 59 together."},
        {"fld_nonref_credit_1", "Calculated: line 57."},
        {"fld_6152", "Calculated from the dividends on your return."},
        {"fld_Line427FromS1", "From line 40427 of your return."},
        {"fld_6154", "Calculated: {minTaxRate%} of the amount beside it."},
        {"fld_after_6154", "Calculated: lines 61 to 63 together."},
        {"fld_before_AMT", "Calculated: line 60 minus line 64."},
        {"fld_fromT691", "From Form T691."},
        {"fld_minimum_tax", "Calculated: {amtRate%} of the amount beside it."},
        {"fld_after_t691", "Calculated: lines 65 and 66 together."},
        {"fld_polcredit",
         "Calculated: {polFirstRate%} of the first ${polFirstTop} of line 68, {polSecondRate%} of the next ${polSecondBand} "
         "and a third of the next ${polThirdBand}, at most ${polMax}."},
        {"fld_before_6080", "Calculated: line 67 minus line 69."},
        {"fld_b4_T2036", "Calculated: line 70 minus line 71."},
        {"fld_foreign_tax_credit", "Calculated on Form T2036 of each T2209."},
        {"fld_b4_6083", "Calculated: line 72 minus line 73."},
        {"fld_60830", "Calculated on Form T1256."},
        {"fld_b4_6085", "Calculated: line 74 minus line 75."},
        {"fld_60850", "Calculated on Form T1256-1."},
        {"fld_b4_60860", "Calculated: line 76 minus line 77."},
        {"fld_60860", "Calculated on Form T1256-2."},
        {"fld_b4_6092", "Calculated: line 78 minus line 79."},
        {"fld_60920", "Calculated on Form T1241."},
        {"fld_mb_tax", "Calculated: line 80 minus line 81; with split income, at least the tax of Form T1206."},
    });
    BaseTaxPage::AssociateFormData();
}
