#include "TaxForm_T2121New_tab3.h"
#include "DoubleLineEdit.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "TaxData_T2121New.h"
#include "cca/CcaGrid.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab3", text)

const std::vector<Row>& useOfHome()
{
    static const std::vector<Row> rows = {
        heading(TR("Part 7 - Calculation of business-use-of-home expenses")),
        inner(TR("Heat"), nullptr, "fld_usehome_1", nullptr),
        inner(TR("Electricity"), "+", "fld_usehome_2", nullptr),
        inner(TR("Insurance"), "+", "fld_usehome_3", nullptr),
        inner(TR("Maintenance"), "+", "fld_usehome_4", nullptr),
        inner(TR("Mortgage interest"), "+", "fld_usehome_5", nullptr),
        inner(TR("Property taxes"), "+", "fld_usehome_6", nullptr),
        inner(TR("Other expenses"), "+", "fld_usehome_7", nullptr),
        inner(TR("Subtotal"), "=", "fld_usehome_8", nullptr, Box::Calculated, TR("The expenses above.")),
        line(TR("Personal-use part as a percentage of the subtotal (%)"), nullptr, nullptr,
             "fld_usehome_personal_rate", nullptr, Box::Amount, TR("A rate, 0 to 100."))
            .withEntry("fld_usehome_usepersonalrate", Box::Check, TR("use")),
        inner(TR("Minus: Personal-use part"), "-", "fld_usehome_9", nullptr),
        inner(TR("Subtotal"), "=", "fld_usehome_10", nullptr, Box::Calculated,
              TR("The subtotal minus the personal-use part.")),
        inner(TR("Plus: Capital cost allowance (business part only)"), "+", "fld_usehome_11", nullptr),
        inner(TR("Amount carried forward from previous year"), "+", "fld_usehome_13", nullptr),
        inner(TR("Subtotal"), "=", "fld_usehome_14", "1", Box::Calculated,
              TR("The subtotal, the capital cost allowance and the amount carried forward.")),
        inner(TR("Minus: Net income (loss) after adjustments (amount 5C, if negative, enter \"0\")"), nullptr,
              "fld_usehome_15", "2", Box::Calculated, TR("Amount 5C of page 2, or 0 when negative.")),
        inner(TR("Business-use-of-home expenses available to carry forward (amount 1 minus amount 2 - if negative, "
                 "enter \"0\")"),
              nullptr, "fld_usehome_16", nullptr, Box::Calculated, TR("Amount 1 minus amount 2, or 0 when negative.")),
        line(TR("Apply your percentage of the partnership to the claim"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_ws_pcnt_homeuse", Box::Check, TR("apply")),
        line(TR("Allowable claim (the lesser of amounts 1 and 2 - enter your share of this amount on line 9945)"),
             nullptr, nullptr, "fld_usehome_17", "7P", Box::Amount)
            .withEntry("fld_ws_overwrite_homeuse", Box::Check, TR("overwrite")),
    };
    return rows;
}

const CcaGrid::Area& partners()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        TR("Details of other partners"),
        TaxData_T2121New::kCoOwners,
        true,
        {{
             {nullptr, TR("First name"), "fld_coowner_name_", Entry::Text, nullptr, nullptr, nullptr, 40},
             {nullptr, TR("Last name or business name"), "fld_coowner_lastname_", Entry::Text, nullptr, nullptr,
              nullptr, 40},
             {nullptr, TR("Percentage of partnership (%)"), "fld_coowner_percent_", Entry::Percent,
              TR("The partner's share, 0 to 100.")},
             {nullptr, TR("Share of net income (loss)"), "fld_coowner_netincome_", Entry::Calculated,
              TR("Line 9369 times the partner's percentage.")},
         },
         {
             {nullptr, TR("Address"), "fld_coowner_addr_", Entry::Text, nullptr, nullptr, nullptr, 80},
             {nullptr, TR("Province"), "fld_coowner_iprov_", Entry::Province},
             {nullptr, TR("Postal code"), "fld_coowner_postcode_", Entry::Text, nullptr, nullptr, nullptr, 6},
         }},
        {},
    };
    return area;
}

const std::vector<Row>& equity()
{
    static const std::vector<Row> rows = {
        heading(TR("Details of equity")),
        line(TR("Total business liabilities"), "9931", nullptr, "fld_9931", nullptr),
        line(TR("Drawings in the current year"), "9932", nullptr, "fld_9932", nullptr),
        line(TR("Capital contributions in the current year"), "9933", nullptr, "fld_9933", nullptr),
    };
    return rows;
}
#undef TR
} // namespace

TaxForm_T2121New_tab3::TaxForm_T2121New_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, useOfHome());
    CcaGrid::addArea(*this, *layout, partners());
    addRows(*this, *layout, equity());
    layout->addStretch(1);
    if (auto* rate = findChild<DoubleLineEdit*>(QStringLiteral("fld_usehome_personal_rate")))
        rate->setDecimals(4);
}

void TaxForm_T2121New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, useOfHome());
    CcaGrid::markCalculated(*this, partners());
    markCalculated(*this, equity());
}

void TaxForm_T2121New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // The personal-use part and the claim take typing unless worked out.
    if (auto* s = formAs<TaxData_T2121New>())
        PageTables::setCalculatedWhen(
            *this, {{"fld_usehome_9", s->fld_usehome_usepersonalrate.isChecked(),
                     "The subtotal times the personal-use percentage.", "The personal-use part, at most the subtotal."},
                    {"fld_usehome_17", !s->fld_ws_overwrite_homeuse.isChecked(),
                     "The lesser of amounts 1 and 2; tick \"overwrite\" to enter it.",
                     "Your claim as entered, at most the lesser of amounts 1 and 2."}});
}
