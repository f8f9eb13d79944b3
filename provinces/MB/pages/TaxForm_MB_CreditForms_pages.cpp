// What the pages of the Manitoba investment and business credit forms (T1241,
// T1256, T1256-1, T1256-2, T1294 and T1299) bind beyond their names: where the
// lines the calculation fills come from; and the figures the T1005 states.
#include "PageTables.h"
#include "ProvPageEntries.h"
#include "TaxData_T1256_1.h"
#include "TaxForm_T1241New_tab1.h"
#include "TaxForm_T1256New_tab1.h"
#include "TaxForm_T1256_1_tab1.h"
#include "TaxForm_T1256_2_tab1.h"
#include "TaxForm_T1294_tab1.h"
#include "TaxForm_T1299_tab1.h"
#include "TaxForm_T1005_tab1.h"

using namespace PageTables;

// ---- T1241 ----

void TaxForm_T1241New_tab1::AssociateFormData()
{
    ui.fld_currentclaim->setToolTip(tr("Line 7 unless \"overwrite\" is ticked; then what you enter, at most line 7."));
    setCalculated(*this, {
        {"fld_creditrate", "The rate of the credit."},
        {"fld_68850", "Calculated: line 2 times line 3."},
        {"fld_creditavailable", "Calculated: lines 1 and 4 together."},
        {"fld_line69from428", "From line 80 of your Form MB428."},
        {"fld_maxclaim", "Calculated: the lesser of lines 5 and 6."},
        {"fld_unused", "Calculated: line 9 minus line 10."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1256 ----

void TaxForm_T1256New_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_after_6845", "Calculated: lines 1 and 2 together, at most ${cedSlipMax}."},
        {"fld_RefTC", "Calculated: line 2."},
        {"fld_afterRefTC", "Calculated: line 3 minus line 4."},
        {"fld_line61MB428", "From line 74 of your Form MB428."},
        {"fld_6085", "Calculated: the lesser of lines 5 and 6."},
        {"fld_line7", "Calculated: line 1."},
        {"fld_line9", "Calculated: line 7."},
        {"fld_unused_entcredit", "Calculated: line 8 minus line 9."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1256-1 ----

void TaxForm_T1256_1_tab1::AssociateFormData()
{
    // Lines 7 and 8 repeat lines 3 and 6 under names of their own.
    if (TaxData_T1256_1* f = formAs<TaxData_T1256_1>()) {
        bindShownAmount(ui.fld_line8, &f->fld_totalcredit);
        bindShownAmount(ui.fld_line9, &f->fld_CurClaim);
    }
    setCalculated(*this, {
        {"fld_totalcredit", "Calculated: lines 1, 2 and 2A together, at most ${sbvcTotalMax}."},
        {"fld_maxallowance", "Calculated: line 3, at most ${ventureCapitalMax}."},
        {"fld_LineFrom428", "From line 76 of your Form MB428."},
        {"fld_CurClaim", "Calculated: the lesser of lines 4 and 5."},
        {"fld_unused", "Calculated: line 7 minus line 8."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1256-2 ----

void TaxForm_T1256_2_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_6094", "Calculated: lines 2 and 3 together."},
        {"fld_after_6094", "Calculated: lines 1 and 4 together."},
        {"fld_RefCredit", "Calculated: line 4, at most ${espRefundableMax}."},
        {"fld_line5", "From line 78 of your Form MB428."},
        {"fld_line6", "Calculated: line 5."},
        {"fld_line7", "Calculated: line 6."},
        {"fld_line8", "Calculated: line 8 minus line 9."},
        {"fld_line10", "Calculated: line 6."},
        {"fld_line11", "Calculated: line 11 minus line 12."},
        {"fld_NonRefCredit", "Calculated: the least of lines 7, 10 and 13."},
        {"fld_line13", "Calculated: line 10."},
        {"fld_line14", "Calculated: line 14."},
        {"fld_line15", "Calculated: line 15 minus line 16."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1294 ----

void TaxForm_T1294_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_line1", "Calculated: {greenEnergyRate%} of the cost beside it."},
        {"fld_line2", "Calculated: {geothermalRate%} of the cost beside it."},
        {"fld_line3", "Calculated: {solarThermalRate%} of the cost beside it."},
        {"fld_line4", "Calculated: lines 1 to 3 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1299 ----

void TaxForm_T1299_tab1::AssociateFormData()
{
    ProvPageEntries::acceptOnly(*this, {"fld_pages1", "fld_pages2"}, ProvPageEntries::kWhole);
    setCalculated(*this, {
        {"fld_name", "From the identification of your return."},
        {"fld_SIN", "From the identification of your return."},
        {"fld_addr", "From the identification of your return."},
        {"fld_feerate", "The share of the contracted labour costs that counts."},
        {"fld_allowable_amount", "Calculated: line 2 times line 3."},
        {"fld_allowable_amount_1", "Calculated: the amount beside it."},
        {"fld_total_cost", "Calculated: lines 1 and 4 together."},
        {"fld_line8", "Calculated: line 6 divided by line 7, at most 1."},
        {"fld_line8_1", "Calculated: the ratio beside it."},
        {"fld_line9", "Calculated: line 5 times line 8."},
        {"fld_b4_rate", "Calculated: lines 9 and 10 together."},
        {"fld_after_rate", "Calculated: {bookLabourRate%} of line 11, at most ${bookLabourCreditMax}."},
        {"fld_print_bonus", "Calculated: {bookPrintingBonusRate%} of line 14."},
        {"fld_print_bonus_1", "Calculated: the amount beside it."},
        {"fld_credit", "Calculated: lines 13 and 16 together."},
    });
    BaseTaxPage::AssociateFormData();
}
