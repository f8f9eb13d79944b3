#include "TaxForm_Slip_T5013_tab1.h"

using namespace SlipLayout;

namespace {
// The claim is the part of the slip's amounts claimed in this return (a
// spouse's copy claims the rest), not the partner's share of the partnership.
// Boxes 116 and 118 belong on the partnership summary: shown, not entered.
const Page kPage{
    "Statement of Partnership Income", "btnDELETE_THIS_SLIP", nullptr, nullptr, nullptr, nullptr, Badge::Framed,
    {
        check("box_m_isForeignSlip", "This tax slip is from foreign country."),
        cells({{nullptr, "Partnership ID", "box_partnershipID", Input::Text},
               {nullptr, "Tax Shelter ID", "box_taxshelterID", Input::Text},
               {nullptr, "Partnership Name", "box_name", Input::Text}}),
        cells({{nullptr, "GST/HST Account (Optional)", "box_GSTNumber", Input::Text},
               {nullptr, "Industry Code (Optional)", "box_IndustryCode", Input::Text},
               {nullptr, "Claim (not ownership)(%)", "box_percent", Input::Rate}}),
        note("Address (Optional in most cases)"),
        {Line::Across, {Cell{nullptr, nullptr, "box_Address", Input::Text}}},
        gap(),
        cells({{"30", "Total Cap. gain (loss)", "box_30"}}),
        cells({{"101", "Limited partnership farming income (loss)", "box_101"},
               {"103", "Limited partnership fishing income (loss)", "box_103"},
               {"104", "Limited partnership business income (loss)", "box_104"}}),
        cells({{"107", "Limited partner's rental income (loss)", "box_107"},
               {"108", "Limited partner's loss available for carryforward", "box_108"},
               {"109", "Previous loss carryforward eligible in the current year", "box_109"}}),
        cells({{"113", "Return of Capital", "box_113"}}),
        cells({{"114", "Other income", "box_114"},
               {"116", "Business income (loss)", nullptr, Input::None},
               {"118", "Gross business income", nullptr, Input::None}}),
        cells({{"128", "Interest from\nCanadian sources", "box_128"},
               {"129", "Actual amount of\nnon-eligible dividends", "box_129"},
               {"130", "Taxable amount of\nnon-eligible dividends", "box_130"}}),
        cells({{"131", "Dividend tax credit for\nnon-eligible dividends", "box_131"},
               {"132", "Actual amount of\neligible dividends", "box_132"},
               {"133", "Taxable amount of\neligible dividends", "box_133"}}),
        cells({{"134", "Dividend tax credit for\neligible dividends", "box_134"},
               {"135", "Foreign dividend and\ninterest income", "box_135"},
               {"137", "Business investment loss", "box_137"}}),
        cells({{"145", "Dividend rental arrangement\ncompensation payments", "box_145"},
               {"146", "Other investment\nincome", "box_146"}}),
        cells({{"151", "Capital gains\n(losses)", "box_151"},
               {"168", "Income tax\ndeducted", "box_168"},
               {"171", "Foreign tax paid on\nnon-business income", "box_171"}}),
        cells({{"172", "Foreign tax paid\non business income", "box_172"},
               {"210", "Carrying\ncharges", "box_210"},
               {"236", "Journalism labour\ntax credit", "box_236"}}),
        gap(),
        note("Please add a form T5013 if you have an amount in box from 110 to 112, and 117 by menu "
             "'Forms | Add a Tax Form ...'."),
        note("Please add a form T5013 if you have an amount in box from 116 to 127 by menu "
             "'Forms | Add a Tax Form ...'."),
        note("You may need to add form T1229 if you have an amount in box from 190 to 200 by menu "
             "'Forms | Add a Tax Form ...'."),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T5013_tab1, kPage)
