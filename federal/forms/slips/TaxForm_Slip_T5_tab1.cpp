/*
 * Lays the slip out as rows that pair an amount with its claimed part, then ties those parts to
 * the slip's data. The table gives a widget name to the amount and another to the part. The base
 * class binds the widgets named after fields, and AssociateFormData adds the rest by asking the
 * slip for the part that belongs to a widget name.
 */
#include "TaxForm_Slip_T5_tab1.h"
#include "DoubleLineEdit.h"
#include "slips/TaxData_Slip_T5.h"

using namespace SlipLayout;

namespace {
// Box 13 is marked as shown because the slip works it out: bank interest of 200 and bond interest
// of 300 make it 500.
const Page kPage{
    "", "btnDELETE_THIS_SLIP", "From:", "box_name", nullptr, nullptr,
    Badge::Framed,
    sharableSlip({
        cells({{nullptr, "Amount on slip", nullptr, Input::None}, {nullptr, "Amount claimed", nullptr, Input::None}}),
        claimed("10", "Actual amount of dividend other than eligible dividend", "box_10", "box_10_percent"),
        claimed("11", "Taxable amount of dividend other than eligible dividend", "box_11", "box_11_percent"),
        claimed("12", "Federal dividend tax credit of dividend other than eligible dividend", "box_12",
                "box_12_percent"),
        claimed("13", "Interest from Canadian Sources (complete from following sub-fields)", "box_13",
                "box_13_percent", Input::Shown),
        claimed(nullptr, "Bank Interest", "box_9909", "box_9909_percent"),
        claimed(nullptr, "Bond Interest", "box_9910", "box_9910_percent"),
        claimed(nullptr, "Trust Interest", "box_9911", "box_9911_percent"),
        claimed(nullptr, "Mortgage Interest", "box_9912", "box_9912_percent"),
        gap(),
        claimed("14", "Other income from Canadian sources", "box_14", "box_14_percent"),
        claimed("15", "Foreign income", "box_15", "box_15_percent"),
        claimed("16", "Foreign tax paid", "box_16", "box_16_percent"),
        claimed("17", "Royalties from Canadian sources", "box_17", "box_17_percent"),
        check("box_17_workorinvention", "Check if royalties are from a work or invention of yours"),
        claimed("18", "Capital gains dividends", "box_18", "box_18_percent"),
        claimed("19", "Accrued income: Annuities", "box_19", "box_19_percent"),
        check("box_spousedeceased",
              "Check if the annuity income in box 19 is received because of the death of your spouse or "
              "common-law partner"),
        claimed("24", "Actual amount of eligible dividends", "box_24", "box_24_percent"),
        claimed("25", "Taxable amount of eligible dividends", "box_25", "box_25_percent"),
        claimed("26", "Federal dividend tax credit of eligible dividends", "box_26", "box_26_percent"),
        claimed("34", "Capital gains dividends before 2024/06/25", "box_34", "box_34_percent"),
    })};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T5_tab1, kPage)

void TaxForm_Slip_T5_tab1::AssociateFormData()
{
    // The bindings by field name come from the base class; the loop below adds those that field
    // names cannot supply.
    SlipPage::AssociateFormData();
    auto* t5 = formAs<TaxData_Slip_T5>();
    if (!t5)
        return;
    // A null answer means that the box is no claimed part, so box_10 is passed over while
    // box_10_percent is bound for display.
    for (DoubleLineEdit* edit : findChildren<DoubleLineEdit*>())
        if (CFloatField* part = t5->claimedPartByName(edit->objectName()))
            bindShownAmount(edit, part);
}
