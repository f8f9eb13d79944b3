#include "TaxForm_Slip_T4AOAS_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Old Age Security", "pushButton", "Slip Title:", "box_title", nullptr, nullptr,
    Badge::Black,
    {
        row("18", "Box 18 - Taxable pension paid", "box_18"),
        row("19", "Box 19 - Gross pension paid", "box_19"),
        row("20", "Box 20 - Overpayment recovered", "box_20"),
        row("21", "Box 21 - Net supplements paid", "box_21"),
        row("22", "Box 22 - Income tax deducted", "box_22"),
        row("23", "Box 23 - Quebec income tax deducted", "box_23"),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4AOAS_tab1, kPage)
