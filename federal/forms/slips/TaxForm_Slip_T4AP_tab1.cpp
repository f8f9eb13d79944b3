#include "TaxForm_Slip_T4AP_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Canada Pension Plan Benefits", "btnDELETE_THIS_SLIP", "Name:", "box_title", nullptr, nullptr,
    Badge::Black,
    {
        radio("box_IsCPP", "Is this benefit a CPP or QPP benefit?", "Canada Pension Plan|Quebec Pension Plan"),
        check("box_IsIndian", "Tax exempt income under Section 87 of the Canadian Indian Act"),
        row("14", "Box 14 - Retirement benefit", "box_14"),
        check("box_FirstYearRetirement", "Check if this is the first year you receive retirement benefit"),
        row("15", "Box 15 - Survivor benefit", "box_15"),
        row("16", "Box 16 - Disability benefit", "box_16"),
        row("17", "Box 17  Child benefit", "box_17"),
        row("18", "Box 18 - Death benefit", "box_18"),
        row("19", "Box 19  Post-retirement benefit", "box_19"),
        row("20", "Box 20 - Taxable CPP benefits(amount equals the sum from box 14 to box 19)", "box_20",
            Input::Calculated, "Calculated: the sum of boxes 14 to 19."),
        row("21", "Box 21 - Number of months for disability benefit", "box_21"),
        row("22", "Box 22 - Income tax deducted", "box_22"),
        row("J", "Box J - Quebec income tax withheld", "box_qc_tax"),
        row("23", "Box 23 - Number of months for retirement benefit", "box_23"),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4AP_tab1, kPage)
