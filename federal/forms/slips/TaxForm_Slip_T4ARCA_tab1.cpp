#include "TaxForm_Slip_T4ARCA_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Distributions From a Retirement Compensation Arrangement", "pushButton",
    "Enter a nickname for this slip:", "box_name", nullptr, nullptr, Badge::Bracketed,
    {
        cells({{"12", "Refund of employer", "box_12"},
               {"14", "Refund of employee", "box_14"},
               {"16", "Distributions", "box_16"}}),
        cells({{"17", "Distributions eligible for\npension income splitting", "box_17"},
               {"18", "Selling price of an\ninterest in the RCA", "box_18"},
               {"20", "Other amounts", "box_20"}}),
        cells({{"22", "Income tax deducted", "box_22"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4ARCA_tab1, kPage)
