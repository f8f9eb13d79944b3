#include "T1DeductionWorksheetPages.h"

using Row = LineWorksheetPage::Row;

WST1F20700_tab1::WST1F20700_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F20700_tab1", "Field 20700 - Registered Pension Plan Deduction Worksheet", {
          {Row::FromSlips, "fld_ws_207_fromslip", "From tax slips"},
          {Row::Entry, "fld_ws_207_other", "Other amounts", "+"},
          {Row::FromSlips, "fld_ws_207_RC267", "From form RC267", "+"},
          {Row::FromSlips, "fld_ws_207_RC268", "From form RC268", "+"},
          {Row::FromSlips, "fld_ws_207_RC269", "From form RC269", "+"},
          {Row::Total, "fld_ws_207", "Total", "="},
      })
{
}

WST1F21200_tab1::WST1F21200_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F21200_tab1", "Field 21200 - Union Dues Worksheet", {
          {Row::FromSlips, "fld_ws_212fromT4", "Union dues from T4 slips"},
          {Row::Entry, "fld_ws_212fromother", "Union dues from other places", "+"},
          {Row::Total, "fld_ws_212", "Total", "="},
      })
{
}

WST1F21300_tab1::WST1F21300_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F21300_tab1", "Field 21300 - UCCB Repayment Amount Worksheet", {
          {Row::FromSlips, "fld_ws_213_rc62", "Box 12 from RC62 slips"},
          {Row::Entry, "fld_ws_213_other", "Other UCCB repayment", "+"},
          {Row::Total, "fld_ws_213", "Total", "="},
      })
{
}

// Lines A and B are the T1's own lines 21698 and 21699 (typed on the T1 page).
WST1F21700_tab1::WST1F21700_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F21700_tab1", "Field 21700 - Allowable Business Investment Loss Worksheet", {
          {Row::FromSlips, "fld_21698", "A: Business investment loss in period 1"},
          {Row::FromSlips, "fld_21699", "B: Business investment loss in period 2", "+"},
          {Row::Total, "fld_ws217_TotalLoss", "C: Line A plus line B", "="},
          {Row::Entry, "fld_ws_217_reduction1", "D: Enter your business investment loss reduction for period 1", "-"},
          {Row::Total, "fld_ws_217_E", "E: Line C minus line D", "="},
          {Row::Entry, "fld_ws_217_reduction2", "F: Enter your business investment loss reduction for period 2", "-"},
          {Row::Total, "fld_ws_217_G", "G: Line E minus line F", "="},
          {Row::FromSlips, "fld_ws_217_IR", "H: Inclusion rate from line 40 of schedule 3 (%)", "X"},
          {Row::Total, "fld_21700", "I: Allowable business investment loss", "="},
      })
{
}

WST1F22900_tab1::WST1F22900_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F22900_tab1", "Field 22900 - Other Employment Expenses", {
          {Row::Note, nullptr, "If you need to report work-related expense due to COVID-19,"},
          {Row::Note, nullptr, "Add form T777S - Statement of Employment Expenses for Working at Home Due to"},
          {Row::Note, nullptr, "COVID-19."},
          {Row::Note, nullptr, "Otherwise add regular form T777 - Statement of Employment Expenses"},
          {Row::Note, nullptr, "For long-haul trucking, please add form TL2. you have multiple TL2s in tax return."},
      })
{
}

WST1F23200_tab1::WST1F23200_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F23200_tab1", "Field 23200 - Other Deduction Worksheet", {
          {Row::FromSlips, "fld_ws_232_5351", "Old Age Security benefits repaid [box 20 of T4A(OAS)]"},
          {Row::Entry, "fld_ws_232_5351_other", "Other Old Age Security benefits repaid", "+"},
          {Row::Total, "fld_ws_232_5351_total", "Old Age Security benefits repaid", "53510"},
          {Row::FromSlips, "fld_ws_232_5479", "EI benefit repaid (box 30 of T4E slip)"},
          {Row::Entry, "fld_ws_232_5479_other", "Other EI benefit repaid", "+"},
          {Row::Total, "fld_ws_232_5479_total", "EI benefit repaid", "54790"},
          {Row::FromSlips, "fld_ws_232_6836", "Deduction from line 3 of form T1206 (total split income)", "68360"},
          {Row::FromSlips, "fld_ws_232_unusedForeignNonBusiTax", "Unused foreign non-business income tax"},
          {Row::Entry, "fld_ws_232_5359", "Shareholder's loan repayment", "53590"},
          {Row::Entry, "fld_ws_232_5337", "CCA on films and/or video tapes", "53370"},
          {Row::Note, nullptr, "Other deduction from tax slips (e.g. box 28 of T4RSP) or"},
          {Row::FromSlips, "fld_ws_232_otherslips_forms", "tax form (e.g. line 11 of form T746)", "+"},
          {Row::Note, nullptr, "Registered Disability Saving Plan (RDSP) income repayment"},
          {Row::Entry, "fld_ws232_RDSP_repayment", "amount in the tax year", "55360"},
          {Row::Entry, "fld_ws_232_other", "Other deduction", "+"},
          {Row::Total, "fld_ws_23200", "Total amounts", "="},
          {Row::Entry, "fld_ws_232_6765", "Statement of tax shelter loss or deduction", "67650"},
          {Row::Entry, "fld_ws_232_6808", "Cumulative investment expenses", "68080"},
          {Row::Entry, "fld_ws_232_6782",
           "Amount of loss created CCA and carrying charges on certified film property", "67820"},
          {Row::Note, nullptr, "Amount of loss created or increased by specified carrying charges,"},
          {Row::Entry, "fld_ws_232_6784", "limited partnership and tax shelter losses", "67840"},
          {Row::Note, nullptr, "Net resource property/flow-through shares expenditures, depletion"},
          {Row::Entry, "fld_ws_232_6786", "allowances and carrying charges", "67860"},
      })
{
}

WST1F23210_tab1::WST1F23210_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F23210_tab1", "Field 23210 - Repayment of COVID-19 Benefit", {
          {Row::FromSlips, "fld_ws_23210_fromslip", "Amounts from tax slips, e.g. box 201 of T4A", "+"},
          {Row::Entry, "fld_ws_23210_other", "Other repayment amount", "+"},
          {Row::Total, "fld_ws_23210_total", "Total amount", "="},
      })
{
}

// The total is the worksheet's sum, and the amount from slips comes from the
// slips: neither is typed.
WST1F24900_tab1::WST1F24900_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F24900_tab1", "Field 24900 - Security Options Deduction Worksheet", {
          {Row::FromSlips, "fld_ws_249_from_slip", "Stock option and shares deduction from tax slip"},
          {Row::FromSlips, "fld_ws_249_from_T1212", "50% of line 4 of form T1212"},
          {Row::Note, nullptr, "Gifts of securities acquired under a security option plan"},
          {Row::FromSlips, "fld_ws_249_from5570", "donated in the tax year, from field 67911/67914 of form T691"},
          {Row::Entry, "fld_ws_249_other", "Other stock option and shares deduction"},
          {Row::Total, "fld_ws_249_total", "Total", "="},
      })
{
}

WST1F25100_tab1::WST1F25100_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F25100_tab1", "Field 25100 - Limited Partnership Losses Worksheet", {
          {Row::Entry, "fld_ws_5353", "Loss carry forward from 1986/1987", "53530"},
          {Row::Entry, "fld_ws_6810_from251", "Cumulative investment income", "68100"},
          {Row::Note, nullptr, "Registered tax shelter's partnership losses of"},
          {Row::Entry, "fld_ws_6792", "other years, included into field 25100", "67920"},
          {Row::FromSlips, "fld_251_fromslip", "Amounts from tax slips", "+"},
          {Row::Entry, "fld_251_other", "Other amounts", "+"},
          {Row::Total, "fld_ws_251", "Total", "="},
      })
{
}

WST1F25200_tab1::WST1F25200_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F25200_tab1", "Field 25200 - Non-Capital Loss Worksheet", {
          {Row::Entry, "fld_ws_5492", "Farming/Fishing Loss"},
          {Row::Entry, "fld_ws_5496", "Prior year Restricted Farming Loss", "+"},
          {Row::Entry, "fld_ws_252_other", "Other", "+"},
          {Row::Total, "fld_ws_25200", "Total", "="},
      })
{
}

WST1F25600_tab1::WST1F25600_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F25600_tab1", "Field 25600 - Addtional Dedution Worksheet", {
          {Row::FromSlips, "fld_ws256_from_slipT4Ebox21", "Amount from box 21 of all T4E slips"},
          {Row::FromSlips, "fld_ws256_15percentUSSecurity", "15% (or 50%) of US social security", "+"},
          {Row::Entry, "fld_ws256_foreignpension", "Deductible part of foreign pension income", "+"},
          {Row::Entry, "fld_ws256_foreigninc_undertreaty", "Tax-exempted foreign income under tax treaty", "+"},
          {Row::Entry, "fld_ws256_other", "Other deduction", "+"},
          {Row::Total, "fld_ws256_total", "Total deductions", "="},
      })
{
}
