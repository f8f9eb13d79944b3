#include "TaxForm_Slip_RC210_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "CWB Advance Payment Statement", "btnDELETE_THIS_SLIP", nullptr, nullptr, nullptr, nullptr,
    Badge::Framed,
    {
        cells({{"10", "Basic ACWB benefit paid", "box_10"}, {"11", "ACWB disability benefit paid", "box_11"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_RC210_tab1, kPage)
