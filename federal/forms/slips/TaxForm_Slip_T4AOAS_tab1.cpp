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

TaxForm_Slip_T4AOAS_tab1::TaxForm_Slip_T4AOAS_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : SlipPage(tab, form, parent)
{
    build(kPage);
}

TaxForm_Slip_T4AOAS_tab1::TaxForm_Slip_T4AOAS_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SlipPage(title, form, parent)
{
    build(kPage);
}
