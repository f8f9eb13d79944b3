#include "TaxForm_Slip_T4RIF_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Income From A Registered Retirement Income Fund", "btnDELETE_THIS_SLIP", "Title:", "box_title",
    nullptr, nullptr, Badge::Framed,
    {
        check("box_spousedeath",
              "Please check this box if you received the income from a deceased spouse's RRIF."),
        check("box_deathRRIF", "Please check this box if you received the income from a deceased annuitant's RRIF"),
        gap(),
        cells({{"16", "Taxable amount", "box_16"},
               {"18", "Deceased", "box_18"},
               {"20", "Deregistration", "box_20"}}),
        cells({{"22", "Other income or deduction", "box_22"},
               {"24", "Excess amount", "box_24"}}),
        cells({{"28", "Income tax deducted", "box_28"},
               {"J", "Quebec income tax withheld", "box_qc_tax"},
               {"37", "Advanced life deferred annuity", "box_37"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4RIF_tab1, kPage)
