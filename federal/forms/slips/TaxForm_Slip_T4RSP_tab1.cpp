#include "TaxForm_Slip_T4RSP_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of RRSP Income", "btnDELETE_THIS_SLIP", "Enter a title for this slip:", "box_title", nullptr,
    nullptr, Badge::Framed,
    {
        check("box_bSpouseDeath",
              "Check if you received this slip because of the death of your spouse or common-law partner."),
        check("box_bSpouseRRSP",
              "Check if this is a spouse RRSP, income tax deducted should be claimed by spouse."),
        gap(),
        cells({{"16", "Annuity payments", "box_16"},
               {"18", "Refund of premiums", "box_18"},
               {"20", "Refund of excess\ncontributions", "box_20"}}),
        cells({{"22", "Withdrawal and\ncommutation payments", "box_22"},
               {"25", "LLP withdrawal", "box_25"},
               {"26", "Amounts deemed received\non deregistration", "box_26"}}),
        gap(),
        cells({{"27", "HBP withdrawal", "box_27"},
               {"28", "Other income or deductions", "box_28"},
               {"30", "Income tax deducted", "box_30"}}),
        cells({{"34", "Amounts deemed received\non death", "box_34"},
               {"37", "Advanced life\ndeffered annuity", "box_37"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4RSP_tab1, kPage)
