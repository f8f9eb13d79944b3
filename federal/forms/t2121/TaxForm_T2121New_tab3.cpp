#include "TaxForm_T2121New_tab3.h"
#include "DoubleLineEdit.h"
#include "T2121PageLines.h"
#include "TaxData_T2121New.h"
#include <QVBoxLayout>

using namespace T2121PageLines;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab3", text)

const std::vector<Line>& useOfHome()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Part 7 - Calculation of business-use-of-home expenses")},
        {Kind::Amount, TR("Heat"), "fld_usehome_1"},
        {Kind::Amount, TR("Electricity"), "fld_usehome_2"},
        {Kind::Amount, TR("Insurance"), "fld_usehome_3"},
        {Kind::Amount, TR("Maintenance"), "fld_usehome_4"},
        {Kind::Amount, TR("Mortgage interest"), "fld_usehome_5"},
        {Kind::Amount, TR("Property taxes"), "fld_usehome_6"},
        {Kind::Amount, TR("Other expenses"), "fld_usehome_7"},
        {Kind::Calculated, TR("Subtotal"), "fld_usehome_8", nullptr, TR("The expenses above.")},
        {Kind::Check, TR("Use percentage for the personal-use part"), "fld_usehome_usepersonalrate"},
        {Kind::Percent, TR("Personal-use percentage (%)"), "fld_usehome_personal_rate", nullptr,
         TR("A rate, 0 to 100.")},
        {Kind::Amount, TR("Minus: Personal-use part"), "fld_usehome_9"},
        {Kind::Calculated, TR("Subtotal"), "fld_usehome_10", nullptr,
         TR("The subtotal minus the personal-use part.")},
        {Kind::Amount, TR("Plus: Capital cost allowance (business part only)"), "fld_usehome_11"},
        {Kind::Amount, TR("Amount carried forward from previous year"), "fld_usehome_13"},
        {Kind::Calculated, TR("Subtotal"), "fld_usehome_14", "1",
         TR("The subtotal, the capital cost allowance and the amount carried forward.")},
        {Kind::Calculated, TR("Minus: Net income (loss) after adjustments (amount 5C, if negative, enter \"0\")"),
         "fld_usehome_15", "2", TR("Amount 5C of page 2, or 0 when negative.")},
        {Kind::Calculated,
         TR("Business-use-of-home expenses available to carry forward (amount 1 minus amount 2 - if negative, "
            "enter \"0\")"),
         "fld_usehome_16", nullptr, TR("Amount 1 minus amount 2, or 0 when negative.")},
        {Kind::Check, TR("Apply ownership percentage"), "fld_ws_pcnt_homeuse"},
        {Kind::Check, TR("Overwrite"), "fld_ws_overwrite_homeuse"},
        {Kind::Amount,
         TR("Allowable claim (the lesser of amounts 1 and 2 - enter your share of this amount on line 9945)"),
         "fld_usehome_17", "7P"},
    };
    return lines;
}

const Table& partners()
{
    static const Table table{
        TR("Details of other partners"),
        TaxData_T2121New::kCoOwners,
        {{TR("First name"), "fld_coowner_name_", Kind::Text, nullptr, 40},
         {TR("Last name or business name"), "fld_coowner_lastname_", Kind::Text, nullptr, 40},
         {TR("Province"), "fld_coowner_iprov_", Kind::Province},
         {TR("Postal code"), "fld_coowner_postcode_", Kind::Text, nullptr, 6},
         {TR("Address"), "fld_coowner_addr_", Kind::Text, nullptr, 80},
         {TR("Share of net income (loss)"), "fld_coowner_netincome_", Kind::Calculated,
          TR("Line 9369 times the partner's percentage.")},
         {TR("Percentage of partnership (%)"), "fld_coowner_percent_", Kind::Percent,
          TR("The partner's share, 0 to 100.")}}};
    return table;
}

const std::vector<Line>& equity()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Details of equity")},
        {Kind::Amount, TR("Total business liabilities"), "fld_9931", "9931"},
        {Kind::Amount, TR("Drawings in the current year"), "fld_9932", "9932"},
        {Kind::Amount, TR("Capital contributions in the current year"), "fld_9933", "9933"},
    };
    return lines;
}
#undef TR
} // namespace

TaxForm_T2121New_tab3::TaxForm_T2121New_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addLines(*this, *layout, useOfHome());
    addTable(*this, *layout, partners());
    addLines(*this, *layout, equity());
    layout->addStretch(1);
}

void TaxForm_T2121New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, useOfHome());
    markCalculated(*this, partners());
}

void TaxForm_T2121New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* statement = formAs<TaxData_T2121New>();
    if (!statement)
        return;
    // Lines worked out by the calculation unless their boxes say otherwise.
    if (auto* part = findChild<DoubleLineEdit*>(QStringLiteral("fld_usehome_9"))) {
        const bool byRate = statement->fld_usehome_usepersonalrate.isChecked();
        part->setReadOnly(byRate);
        part->setToolTip(byRate ? tr("The subtotal times the personal-use percentage.")
                                : tr("The personal-use part, at most the subtotal."));
    }
    if (auto* claim = findChild<DoubleLineEdit*>(QStringLiteral("fld_usehome_17"))) {
        const bool ownClaim = statement->fld_ws_overwrite_homeuse.isChecked();
        claim->setReadOnly(!ownClaim);
        claim->setToolTip(ownClaim ? tr("Your claim as entered, at most the lesser of amounts 1 and 2.")
                                   : tr("The lesser of amounts 1 and 2; tick \"Overwrite\" to enter it."));
    }
}
