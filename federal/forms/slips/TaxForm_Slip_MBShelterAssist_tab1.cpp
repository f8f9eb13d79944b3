#include "TaxForm_Slip_MBShelterAssist_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Manitoba Shelter Benefit", "pushButton", nullptr, nullptr, nullptr, nullptr,
    Badge::Black,
    {
        cells({{nullptr, "Payer name", "box_payer", Input::Text, nullptr, 80},
               {nullptr, "Shelter benefit paid", "box_benefit"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_MBShelterAssist_tab1, kPage)
