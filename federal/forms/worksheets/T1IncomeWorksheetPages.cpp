#include "T1IncomeWorksheetPages.h"

using Row = LineWorksheetPage::Row;

WST1F10400_tab1::WST1F10400_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F10400_tab1", "Field 10400 - Other Employment Income Worksheet", {
          {Row::FromSlips, "fld_ws_104_fromslip_wagelossrep", "Wage loss replacement"},
          {Row::FromSlips, "fld_ws_104_fromslip_other", "Amount from tax slips", "+"},
          {Row::FromSlips, "fld_ws_104_box30_t4", "Housing, board and lodging (box 30 of T4 slip)", "+"},
          {Row::Entry, "fld_ws_104_other", "Other employment income", "+"},
          {Row::Total, "fld_ws_104_total", "Total amount", "="},
      })
{
}

WST1F11500_tab1::WST1F11500_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F11500_tab1", "Field 11500 - Other Pension or Superannuation Worksheet", {
          {Row::FromSlips, "fld_115_box16_t4a", "Pension or Superannuation (box 16 of T4A slip)"},
          {Row::FromSlips, "fld_ws_9907",
           "Annities (e.g. box 16 or 20 of T4RIF slip, box 24 of T4A slip, box 19 of T5 slip"},
          {Row::FromSlips, "fld_ws_115_fromOtherSlip", "Amounts from other tax slips (e.g. box 31 of T3 slip)"},
          {Row::Entry, "fld_ws_ussec", "United States Security"},
          {Row::Check, "fld_ussec_50percent", "Check if 50% income tax reduction applies; otherwise it is 15%"},
          {Row::Entry, "fld_ws_115_IRA", "Amount from U.S. individual retirement account (IRA)"},
          {Row::FromSlips, "fld_ws_115_T2205", "Amount from form T2205"},
          {Row::Entry, "fld_ws_otherpension", "Other pension or superannuation"},
          {Row::Total, "fld_ws_115_total", "Total", "="},
      })
{
}

// The RC62 amount is refilled from the slips at every calculation, so it is
// shown, not typed.
WST1F11700_tab1::WST1F11700_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F11700_tab1", "Field 11700 - UCCB Worksheet", {
          {Row::FromSlips, "fld_UCCB_FromRC62", "Amount from RC62 slip "},
          {Row::Entry, "fld_UCCB_Other", "Other amount", "+"},
          {Row::Total, "fld_ws_11700", "Total", "="},
      })
{
}

WST1F12200_tab1::WST1F12200_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F12200_tab1", "Field 12200 - Partnership Income Worksheet", {
          {Row::Note, nullptr,
           "Enter the description and income/loss amount (limited or non-active partners only)"},
          {Row::ShownText, "fld_partnership_specify_1", "Partnership 1"},
          {Row::FromSlips, "fld_partnership_1", "Partnership 1: income or loss"},
          {Row::Text, "fld_partnership_specify_2", "Partnership 2"},
          {Row::Entry, "fld_partnership_2", "Partnership 2: income or loss"},
          {Row::Text, "fld_partnership_specify_3", "Partnership 3"},
          {Row::Entry, "fld_partnership_3", "Partnership 3: income or loss"},
          {Row::Text, "fld_partnership_specify_4", "Partnership 4"},
          {Row::Entry, "fld_partnership_4", "Partnership 4: income or loss"},
          {Row::Total, "fld_ws_12200", "Total", "="},
          {Row::Check, "fld_review_122", "Check this box after reviewing the following supporting fields"},
          {Row::Note, nullptr, "Amount of loss created or increased by specified carrying"},
          {Row::Entry, "fld_122_6784", "charges, limited partnership and tax shelter losses", "67840"},
          {Row::Entry, "fld_122_6765", "Statement of tax shelter loss or deduction", "67650"},
          {Row::Entry, "fld_122_5354", "Limited partnership loss available for carryforward", "53540"},
          {Row::YesNo, "fld_5330", "Partnership is a tax shelter or from an inactive business?", "53300"},
      })
{
}

WST1F12900_tab1::WST1F12900_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F12900_tab1", "Line 12900 -  RRSP income worksheet", {
          {Row::FromSlips, "fld_ws_9908", "Annuity payments (box 16 on T4RSP slip)(9908)"},
          {Row::FromSlips, "fld_ws_129_otherslip", "Amounts from other tax slips (e.g. box 22, 26 of T4RSP slip)"},
          {Row::Entry, "fld_ws_5508", "Home buyer's participant (HBP) repayment amount (5508)"},
          {Row::Entry, "fld_ws_5511", "Lifelong Learning Plan (LLP) participant repayment amount (5511)"},
          {Row::FromSlips, "fld_ws_129_fromT2205", "Amount from form T2205"},
          {Row::Entry, "fld_ws_129_other", "Other amount"},
          {Row::Total, "fld_ws_12900", "Total", "="},
      })
{
}

WST1F13000_tab1::WST1F13000_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F13000_tab1", "Field 13000 - Other Income Worksheet", {
          {Row::FromSlips, "fld_ws_fromslip_130", "Other income from tax slips"},
          {Row::FromSlips, "fld_ws_130_T2205", "Other income from form T2205", "+"},
          {Row::Entry, "fld_ws_other_130", "Other income", "+"},
          {Row::Note, nullptr, "50% of income from recovery of exploration"},
          {Row::Entry, "fld_ws_other_130_6810", "and development expenses", "68100"},
          {Row::Entry, "fld_ws_other_130_6811", "Other property income", "68110"},
          {Row::Total, "fld_ws_130_total", "Total other income", "="},
      })
{
}

WST1F14400_tab1::WST1F14400_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F14400_tab1", "Field 14400 - Workers' Compensation Benefit Worksheet", {
          {Row::FromSlips, "fld_ws_144_slip", "Workers' compensation payments from T5007 slip"},
          {Row::Entry, "fld_ws_144_other", "Other workers' compensation payments", "+"},
          {Row::Total, "fld_ws_144_total", "", "="},
      })
{
}

WST1F14500_tab1::WST1F14500_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F14500_tab1", "Field 14500 - Social Assistance Payments Worksheet", {
          {Row::FromSlips, "fld_ws_145_slip", "Social assistance payments from T5007 slip"},
          {Row::Entry, "fld_ws_145_other", "Other social assistance payments", "+"},
          {Row::Total, "fld_ws_145_total", "", "="},
      })
{
}

WST1F15000_tab1::WST1F15000_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1F15000_tab1", "Field 52920/52930 Worksheet", {
          {Row::Note, nullptr, "Tax payer indicates entry/departure date on page 1 of T1, certain"},
          {Row::Note, nullptr, "pro-ration is determined by the following two supporting fields."},
          {Row::Note, nullptr, "Canadian sourced income before entry date (after departure date)"},
          {Row::Entry, "fld_5292", "excluding income subject to Part XIII tax", "52920"},
          {Row::Note, nullptr, "Canadian sourced income before entry date (after departure date)"},
          {Row::Entry, "fld_5293", "subject to Part XIII tax, and foreign sourced income", "52930"},
      })
{
}
