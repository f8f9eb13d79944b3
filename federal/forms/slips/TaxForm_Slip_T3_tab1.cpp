#include "TaxForm_Slip_T3_tab1.h"

using namespace SlipLayout;

namespace {
// A box and its claimed part, which the slip works out (read-only).
Line box(const char* caption, const char* key, const char* part, Input in = Input::Amount)
{
    return claimed(nullptr, caption, key, part, in, Input::Calculated);
}

// Box 53 is what box 21 leaves after box 52: the slip works it out, so it is
// shown rather than typed (a typed value would be lost at the next calculation).
const Page kPage{
    "", "btnDELETE_THIS_SLIP", "Name:", "box_name", nullptr, nullptr,
    Badge::Black,
    sharableSlip({
        box("Box 21 - Capital gains", "box_21", "box_21_percent"),
        check("box_21_5365",
              "Non-eligible capital gains minus any portion of capital gains reduction on flow-through entities."),
        box("Box 22 - Lump-sum pension benefits", "box_22", "box_22_percent"),
        box("Box 23 - Actual amounts of Dividends other than eligible dividend", "box_23", "box_23_percent"),
        box("Box 24 - Foreign business income", "box_24", "box_24_percent"),
        check("box_24_T2125", "Included in T2125"),
        box("Box 25 - Foreign non-business income", "box_25", "box_25_percent"),
        box("Box 26 - Other income", "box_26", "box_26_percent"),
        check("box_26_T2125", "Included in T2125"),
        check("box_26_6810", "Check if accumulative investment income applies, see also line 11 in form T936"),
        check("box_26_53650", "Check if this is Business income allocated to member of a communal organization"),
        box("Box 30 - Capital gains eligible for deduction", "box_30", "box_30_percent"),
        box("Box 31 - Qualifying pension income", "box_31", "box_31_percent"),
        box("Box 32 - Taxable amount of dividends other than eligible dividend", "box_32", "box_32_percent"),
        box("Box 33 - Foreign business income tax paid", "box_33", "box_33_percent"),
        box("Box 34 - Foreign non-business income tax paid", "box_34", "box_34_percent"),
        box("Box 35 - Eligible death benefits", "box_35", "box_35_percent"),
        box("Box 37 - Insurance segregated fund capital losses", "box_37", "box_37_percent"),
        box("Box 38 - Part XII.2 tax credit", "box_38", "box_38_percent"),
        box("Box 39 - Federal Dividend Tax Credit from other than eligible dividend", "box_39", "box_39_percent"),
        note("Box 42 - Amount resulting in cost base adjustment. This amount is not needed in the tax return."),
        box("Box 49 - Amount of eligible dividend", "box_49", "box_49_percent"),
        box("Box 50 - Taxable amount of eligible dividend", "box_50", "box_50_percent"),
        box("Box 51 - Federal Dividend Tax Credit from eligible dividend", "box_51", "box_51_percent"),
        box("Box 52 - Capital gains from dispositions before 2024/06/25", "box_52", "box_52_percent"),
        box("Box 53 - Capital gains from dispositions after 2024/06/24", "box_53", "box_53_percent",
            Input::Calculated),
        box("Box 54 - Capital gains from dispositions of QFFP before 2024/06/25", "box_54", "box_54_percent"),
        box("Box 55 - Capital gains from dispositions of QFFP after 2024/06/24", "box_55", "box_55_percent"),
        box("Box 56 - Capital gains from dispositions of QSBCS before 2024/06/25", "box_56", "box_56_percent"),
        box("Box 57 - Capital gains from dispositions of QSBCS after 2024/06/24", "box_57", "box_57_percent"),
        box("Box 58 - Insurance segregated fund loss before 2024/06/25", "box_58", "box_58_percent"),
        box("Box 59 - Insurance segregated fund loss after 2024/06/24", "box_59", "box_59_percent"),
    })};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T3_tab1, kPage)
