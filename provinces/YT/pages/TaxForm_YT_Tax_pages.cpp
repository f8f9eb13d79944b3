// What YT428's pages bind beyond their names: the lines the calculation fills,
// the worksheet ids, and the worksheets the ids open.
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvFormPages.h"
#include "ProvWorksheetPages.h"
#include "TaxData_YT_Tax.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "TaxForm_YT_Tax_tab2.h"
#include "TaxForm_YT_Tax_tab3.h"

void TaxForm_YT_Tax_tab1::AssociateFormData()
{
    PageTables::setHints(*this, {{"fld_Adoption_Exp", "Please enter adoption expenses from federal field 31300.",
                                  58330}});
    PageTables::setWorksheetIds(*this, {{"fld_age_amount", 58080}, {"fld_5848", 58480}});
    PageTables::setCalculated(*this, {
        {"fld_t1_260", "Calculated from line 26000 of your return."},
        {"fld_t1_260_1", "Calculated from line 1."},
        {"fld_basic_inc", "Calculated from the Yukon tax brackets."},
        {"fld_margin_inc", "Calculated from lines 2 and 3."},
        {"fld_rate", "Calculated from the Yukon tax brackets."},
        {"fld_margin_tax", "Calculated from lines 4 and 5."},
        {"fld_base_tax", "Calculated from the Yukon tax brackets."},
        {"fld_tax_inc_tax", "Calculated from lines 6 and 7."},
        {"fld_base_amount", "Calculated from line 30000 of your return."},
        {"fld_age_amount", "Calculated from line 30100 of your return. Double-click to see its worksheet."},
        {"fld_spouse_amount", "Calculated from line 30300 of your return when Schedule 5 claims the spouse amount."},
        {"fld_dep_amount", "Calculated from line 30400 of your return."},
        {"fld_5814", "Calculated from line 30425 of your return."},
        {"fld_5818", "Calculated from line 30450 of your return."},
        {"fld_5825", "Calculated from line 30500 of your return."},
        {"fld_after_58189", "Calculated from lines 9 to 15."},
        {"fld_cpp_emp", "Calculated from line 30800 of your return."},
        {"fld_cpp_self", "Calculated from line 31000 of your return."},
        {"fld_ei", "Calculated from line 31200 of your return."},
        {"fld_5829", "Calculated from line 31217 of your return."},
        {"fld_CanEmp_Amt", "Calculated from line 31260 of your return."},
        {"fld_Adoption_Exp", "Calculated from line 31300 of your return."},
        {"fld_after_58330", "Calculated from lines 17 to 23."},
        {"fld_pension_inc", "Calculated from line 31400 of your return, at most ${pensionMax}."},
        {"fld_disability", "Calculated from line 31600 of your return."},
        {"fld_after_58480", "Calculated from lines 16 and 24 to 27."},
    });
    BaseTaxPage::AssociateFormData();
}

// Line 27 is the return's line 31800 unless "overwrite" keeps a lower amount:
// it takes typing only while the box is ticked.
void TaxForm_YT_Tax_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const TaxData_YT_Tax* f = formAs<TaxData_YT_Tax>();
    const bool overwrite = f && f->fld_5848_overwrite.isChecked();
    ui.fld_5848->setReadOnly(!overwrite);
    ui.fld_5848->setToolTip(overwrite ? tr("At most line 31800 of your return. Double-click to see the "
                                           "disability transfer worksheets.")
                                      : tr("Calculated from line 31800 of your return; tick \"overwrite\" to enter "
                                           "a lower amount. Double-click to see the disability transfer "
                                           "worksheets."));
}

namespace {

// The disability transfers copy the worksheets of line 31800 on every calculation: they only show.
void transferWorksheets(BaseTaxPage& page, const ProvWorksheetLine&, std::list<PpgWizardPage*>& pages)
{
    TaxData_YT_Tax* f = page.formAs<TaxData_YT_Tax>();
    if (!f)
        return;
    for (CWSDisabilityTransferAmtData* ws : {&f->fld_5848_dep[0], &f->fld_5848_dep[1]})
        pages.push_back((new WS58480_DisabilityDepTransfer_tab1(ws, f, &page))
                            ->setShownOnly(TaxForm_YT_Tax_tab1::tr("Enter the disability amounts transferred on the "
                                                                   "worksheets of line 31800 of your return.")));
}

} // namespace

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_YT_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_YT_Tax::fld_5808>(58080),
        one<WSAdoptionExpense_tab1, &TaxData_YT_Tax::fld_ws58330>(58330, nullptr,
            "Enter adoption expenses on the worksheet of line 31300 of your return."),
        {58480, nullptr, &transferWorksheets},
    };
    return lines;
}

void TaxForm_YT_Tax_tab2::AssociateFormData()
{
    PageTables::setWorksheetIds(*this, {{"fld_5860", 58600}});
    PageTables::setCalculated(*this, {
        {"fld_b4_studentloan", "Calculated from line 28."},
        {"fld_studentloan", "Calculated from line 31900 of your return."},
        {"fld_tuition", "Calculated from Schedule YT(S11)."},
        {"fld_5860", "Calculated from its worksheet. Double-click to open it."},
        {"fld_spouse_transfer", "Calculated from Schedule YT(S2)."},
        {"fld_b4_med", "Calculated from lines 29 to 33."},
        {"fld_medexpense", "Calculated from line 33099 of your return."},
        {"fld_F23600", "Calculated from line 23600 of your return."},
        {"fld_3PcntF23600", "Calculated from line 36."},
        {"fld_after_5868", "Calculated from line 38, at most ${medicalCap}."},
        {"fld_before_5872", "Calculated from lines 35 and 39."},
        {"fld_5872", "Calculated from line 33199 of your return."},
        {"fld_5876", "Calculated from lines 40 and 41."},
        {"fld_5880", "Calculated from lines 34 and 42."},
        {"fld_5884", "Calculated from lines 43 and 44."},
        {"fld_345FromS9", "Calculated from line 13 of your federal Schedule 9."},
        {"fld_345S9_credit", "Calculated from the amount of line 46."},
        {"fld_347FromS9", "Calculated from line 14 of your federal Schedule 9."},
        {"fld_347S9_credit", "Calculated from the amount of line 47."},
        {"fld_5896", "Calculated from lines 46 and 47."},
        {"fld_6150", "Calculated from lines 45 and 48."},
        {"fld_taxable_income_tax_1", "Calculated from line 8."},
        {"fld_6151", "Calculated from Form T1206."},
        {"fld_after_6151", "Calculated from lines 50 and 51."},
        {"fld_6150_1", "Calculated from line 49."},
        {"fld_6152", "Calculated from the dividends of your return."},
        {"fld_fromline427", "Calculated from line 40427 of your return."},
        {"fld_6154", "Calculated from the amount of line 55."},
        {"fld_after_6154", "Calculated from lines 53 to 55."},
        {"fld_before_AMT", "Calculated from lines 52 and 56."},
        {"fld_fromline117T691", "Calculated from Form T691."},
        {"fld_minimum_tax", "Calculated from the amount of line 58."},
        {"fld_after_AMT", "Calculated from lines 57 and 58."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_YT_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58600_tab1, &TaxData_YT_Tax::fld_ws_58600>(58600),
    };
    return lines;
}

void TaxForm_YT_Tax_tab3::AssociateFormData()
{
    PageTables::setCalculated(*this, {
        {"fld_after_AMT_1", "Calculated from line 59."},
        {"fld_foreign_taxcredit", "Calculated from your forms T2036."},
        {"fld_after_T2036", "Calculated from lines 60 and 61."},
        {"fld_TotalBITC", "Calculated from lines 63 and 64."},
        {"fld_Amt62", "Calculated from line 62."},
        {"fld_AmtBITC", "Calculated from lines 65 and 66, at most ${businessInvestmentMax}."},
        {"fld_TotalBITC_1", "Calculated from line 65."},
        {"fld_AmtBITC_1", "Calculated from line 67."},
        {"fld_UnusedBITC", "Calculated from lines 68 and 69."},
        {"fld_b4_63860", "Calculated from lines 62 and 67."},
        {"fld_63860", "Calculated from Form YT432, Yukon First Nations tax."},
        {"fld_after_63860", "Calculated from lines 74 and 75."},
        {"fld_polcredit_cal", "Calculated from the contributions of line 77, at most ${politicalMax}."},
        {"fld_YT_tax", "Calculated from lines 76 and 78."},
    });
    ProvFormPages::bindRequest(*this, "fld_63811", tr("at most line 70"));
    ProvFormPages::bindRequest(*this, "fld_63812", tr("at most what line 71 leaves of line 70"));
    ProvFormPages::bindRequest(*this, "fld_63813", tr("at most what lines 71 and 72 leave of line 70"));
    BaseTaxPage::AssociateFormData();
}
