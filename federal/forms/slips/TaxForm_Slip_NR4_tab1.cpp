#include "TaxForm_Slip_NR4_tab1.h"
#include "StringLineEdit.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Non-resident Tax slip", "pushButton", "Enter a nickname for this slip:", "box_name", nullptr, nullptr,
    Badge::Bracketed,
    {
        note("NR4 slip is usually for non-resident."),
        cells({{nullptr, "If this slip is not claimed in Canadian currency, specify", "box_curcy_name", Input::Text,
                nullptr, 3},
               {nullptr, "Exchange rate:", "box_curcy_rate", Input::Rate}}),
        gap(),
        cells({{"14", "Income code", "box_14", Input::Text, nullptr, 2},
               {"16", "Gross income", "box_16"},
               {"17", "Tax withheld", "box_17"}}),
        cells({{"18", "Exemption code", "box_18", Input::Text, nullptr, 8},
               {"26", "Gross income", "box_26"},
               {"27", "Tax withheld", "box_27"}}),
    }};
} // namespace

TaxForm_Slip_NR4_tab1::TaxForm_Slip_NR4_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : SlipPage(tab, form, parent)
{
    build(kPage);
    limitIncomeCode();
}

TaxForm_Slip_NR4_tab1::TaxForm_Slip_NR4_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SlipPage(title, form, parent)
{
    build(kPage);
    limitIncomeCode();
}

// Digits only, and optional ones: a wrong code can be cleared, not just
// replaced; the slip's check asks for two digits when a code is given.
void TaxForm_Slip_NR4_tab1::limitIncomeCode()
{
    if (auto* code = findChild<StringLineEdit*>(QStringLiteral("box_14")))
        code->setInputMask(QStringLiteral("00"));
}
