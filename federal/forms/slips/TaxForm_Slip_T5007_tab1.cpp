/*
 * Lists the slip's page as one constant table, the top block first and then its rows, from which
 * the macro at the end makes both constructors.
 */
#include "TaxForm_Slip_T5007_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Benefits", "pushButton", "Slip Title:", "box_title", "Issued from province of:", "prov",
    Badge::Black,
    {
        row("10", "Box 10 - Workers Compensation Payments", "box_10"),
        check("fld_bIsIndian", "Tax exempt income under Section 87 of the Canadian Indian Act"),
        row("11", "Box 11 - Social Assistance Payments", "box_11"),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T5007_tab1, kPage)
