#include "TaxForm_Slip_T1204_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "T1204 Government Service Contract Payments", "btnDELETE_THIS_SLIP", nullptr, nullptr, nullptr, nullptr,
    Badge::Framed,
    {
        cells({{"82", "Contracts service payments", "box_82"}, {"84", "Service and good payments", "box_84"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T1204_tab1, kPage)
