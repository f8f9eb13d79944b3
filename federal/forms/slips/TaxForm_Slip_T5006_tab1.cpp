/*
 * Describes the slip's page as one constant table, from which the macro at the end makes both
 * constructors. A cells group holds boxes that are laid out together, such as a purchase's shares,
 * consideration and assistance. The third string of a cell names its widget and must equal the
 * slip's field name, or the box stays unbound.
 */
#include "TaxForm_Slip_T5006_tab1.h"

using namespace SlipLayout;

namespace {
// Boxes 8a and 10a are held to the consideration of their row by the slip.
const Page kPage{
    "Statement of registered Labour-Sponsored Venture Capital Corporation Class A Shares", "pushButton",
    "Enter a nickname for this slip:", "box_name", nullptr, nullptr, Badge::Bracketed,
    {
        cells({{"2", "Name of qualifying\ntrust's annuitant", "box_2", Input::Text},
               {"3", "Federal registration\nnumber", "box_3", Input::Text},
               {"4", "Account number", "box_4", Input::Text}}),
        cells({{"7", "Number of\nshares", "box_7"},
               {"8", "Consideration paid", "box_8"},
               {"8a", "Assistance amount\nfor box 8", "box_8_assis"}}),
        cells({{"9", "Number of\nshares", "box_9"},
               {"10", "Consideration paid", "box_10"},
               {"10a", "Assistance amount\nfor box 10", "box_10_assis"}}),
        cells({{"11", "Special tax\n(15%)", "box_11"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T5006_tab1, kPage)
