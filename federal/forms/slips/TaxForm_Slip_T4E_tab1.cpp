#include "TaxForm_Slip_T4E_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Statement of Employment Insurance Benefits", "btnDELETE_THIS_SLIP", "Slip Title:", "box_title", nullptr,
    nullptr, Badge::Black,
    {
        check("box_IsIndian", "Tax exempt income under Section 87 of the Canadian Indian Act"),
        gap(),
        row("7", "Box 7 - Repayment rate (%)", "box_7"),
        note("Box 14 - Total benefit paid"),
        row("14", "(Usually box 14 is a sum of the amounts entered below, don't forget entering box 15)", "box_14"),
        row("15", "Box 15 - Regular and other benefit paid. This amount affects field 23500 of T1", "box_15"),
        row("17", "Box 17 - Employment benefits and support measures paid(e.g. ABE tuition assistance)", "box_17"),
        row("18", "Box 18 - Tax exempt benefits", "box_18"),
        row("20", "Box 20 - Taxable tuition amount", "box_20"),
        row("21", "Box 21 - Non-taxable tuition assistance", "box_21"),
        row("22", "Box 22 - Federal income tax deducted", "box_22"),
        row("23", "Box 23 - Quebec income tax deducted", "box_23"),
        row("24", "Box 24 - Non-resident tax deducted", "box_24"),
        row("30", "Box 30 - Total repayment", "box_30"),
        row(nullptr, "Box 30, if needs to be claimed into field 23210 (COVID repayment), enter the claim amount",
            "box_30_F23210"),
        row("33", "Box 33 - Payments out of the consolidated revenue fund", "box_33"),
        row("36", "Box 36 - Provincial Parental Insurance Plan benefits", "box_36"),
        row("37", "Box 37 - EI maternity and parental benefits payments", "box_37"),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T4E_tab1, kPage)
