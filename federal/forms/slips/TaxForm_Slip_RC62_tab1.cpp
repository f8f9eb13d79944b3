#include "TaxForm_Slip_RC62_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Universal Child Care Benefit (UCCB)", "pushButton", nullptr, nullptr, nullptr, nullptr,
    Badge::Bracketed,
    {
        cells({{"10", "Total Benefit paid", "box_10"}, {"12", "Total Benefit repayment", "box_12"}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_RC62_tab1, kPage)
