#include "TaxForm_T2042New_tab3.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "TaxData_T2042New.h"
#include "cca/CcaGrid.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T2042_TR(text) QT_TRANSLATE_NOOP("TaxForm_T2042New_tab3", text)

const CcaGrid::Area& partnershipDeductions()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T2042_TR("Part 6 - Other amounts deductible from your share of net partnership income (loss)"),
        TaxData_T2042New::kPartnershipDeductions,
        true,
        {{
            {nullptr, T2042_TR("Claim expenses you incurred that were not included in the partnership statement"),
             "fld_deduct_partnership_spec_", Entry::Text, nullptr, nullptr, nullptr, 80},
            {nullptr, T2042_TR("Amount"), "fld_deduct_partnership_", Entry::Amount},
        }},
        {{T2042_TR("Total (enter on line 9943 in Part 5)"), "fld_deduct_partnership_6", "Amount", true,
          T2042_TR("The five amounts added.")}},
    };
    return area;
}

const std::vector<Row>& businessUseOfHome()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Part 7 - Calculation of business-use-of-home expenses")),
        inner(T2042_TR("Heat"), nullptr, "fld_usehome_1", nullptr),
        inner(T2042_TR("Electricity"), "+", "fld_usehome_2", nullptr),
        inner(T2042_TR("Insurance"), "+", "fld_usehome_3", nullptr),
        inner(T2042_TR("Maintenance"), "+", "fld_usehome_4", nullptr),
        inner(T2042_TR("Mortgage interest"), "+", "fld_usehome_5", nullptr),
        inner(T2042_TR("Property taxes"), "+", "fld_usehome_6", nullptr),
        inner(T2042_TR("Other expenses"), "+", "fld_usehome_7", nullptr),
        inner(T2042_TR("Subtotal"), "=", "fld_usehome_8", nullptr, Box::Calculated,
              T2042_TR("The home expenses added.")),
        line(T2042_TR("Personal-use part as a percentage of the subtotal (%)"), nullptr, nullptr,
             "fld_usehome_personal_rate", nullptr, Box::Amount, T2042_TR("From 0 to 100."))
            .withEntry("fld_usehome_usepersonalrate", Box::Check, T2042_TR("use")),
        inner(T2042_TR("Minus: Personal use part"), "-", "fld_usehome_9", nullptr),
        inner(T2042_TR("Subtotal"), "=", "fld_usehome_10", nullptr, Box::Calculated,
              T2042_TR("The subtotal minus the personal-use part.")),
        inner(T2042_TR("Plus: Capital cost allowance (business part only)"), "+", "fld_usehome_11", nullptr),
        inner(T2042_TR("Amount carried forward from previous year"), "+", "fld_usehome_13", nullptr),
        inner(T2042_TR("Subtotal"), "=", "fld_usehome_14", "1", Box::Calculated,
              T2042_TR("The subtotal plus the capital cost allowance and the amount carried forward.")),
        inner(T2042_TR("Net income (loss) after adjustments (amount 5C); if negative, enter \"0\""), nullptr,
              "fld_usehome_15", "2", Box::Calculated, T2042_TR("Amount 5C, or 0 for a loss.")),
        inner(T2042_TR("Business-use-of-home expenses available to carry forward (amount 1 minus amount 2)"), nullptr,
              "fld_usehome_16", nullptr, Box::Calculated, T2042_TR("Amount 1 minus amount 2, at least 0.")),
        line(T2042_TR("Apply your percentage of the partnership to the claim"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_ws_pcnt_homeuse", Box::Check, T2042_TR("apply")),
        line(T2042_TR("Allowable claim (the lesser of amounts 1 and 2), enter on line 9945 in Part 5"), nullptr,
             nullptr, "fld_usehome_17", nullptr, Box::Calculated)
            .withEntry("fld_ws_overwrite_homeuse", Box::Check, T2042_TR("overwrite")),
    };
    return rows;
}

const CcaGrid::Area& otherPartners()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T2042_TR("Details of other partners"),
        TaxData_T2042New::kCoOwners,
        true,
        {{
             {nullptr, T2042_TR("First name (or business name)"), "fld_coowner_name_", Entry::Text, nullptr, nullptr,
              nullptr, 40},
             {nullptr, T2042_TR("Last name"), "fld_coowner_lastname_", Entry::Text, nullptr, nullptr, nullptr, 40},
             {nullptr, T2042_TR("Percentage (%)"), "fld_coowner_percent_", Entry::Percent, T2042_TR("From 0 to 100.")},
             {nullptr, T2042_TR("Share of net income (loss)"), "fld_coowner_netincome_", Entry::Calculated,
              T2042_TR("Amount 4C times the partner's percentage.")},
         },
         {
             {nullptr, T2042_TR("Address"), "fld_coowner_addr_", Entry::Text, nullptr, nullptr, nullptr, 80},
             {nullptr, T2042_TR("Province or territory"), "fld_coowner_iprov_", Entry::Province},
             {nullptr, T2042_TR("Postal code"), "fld_coowner_postcode_", Entry::Text, nullptr, nullptr, nullptr, 6},
         }},
        {},
    };
    return area;
}

const std::vector<Row>& equity()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Details of equity")),
        line(T2042_TR("Total business liabilities"), "9931", nullptr, "fld_9931", nullptr),
        line(T2042_TR("Drawings in 2024"), "9932", nullptr, "fld_9932", nullptr),
        line(T2042_TR("Capital contributions in 2024"), "9933", nullptr, "fld_9933", nullptr),
    };
    return rows;
}
} // namespace

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2042New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, partnershipDeductions());
    addRows(*this, *layout, businessUseOfHome());
    CcaGrid::addArea(*this, *layout, otherPartners());
    addRows(*this, *layout, equity());
    layout->addStretch(1);
}

void TaxForm_T2042New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, partnershipDeductions());
    markCalculated(*this, businessUseOfHome());
    CcaGrid::markCalculated(*this, otherPartners());
    markCalculated(*this, equity());
}

void TaxForm_T2042New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // The personal-use part and the claim take typing unless worked out.
    if (auto* s = formAs<TaxData_T2042New>())
        PageTables::setCalculatedWhen(
            *this, {{"fld_usehome_9", s->fld_usehome_usepersonalrate.isChecked(),
                     "The subtotal times the personal-use percentage.", "The personal-use part, at most the subtotal."},
                    {"fld_usehome_17", !s->fld_ws_overwrite_homeuse.isChecked(),
                     "The lesser of amounts 1 and 2 (times your percentage when that box is ticked).",
                     "The claim as entered, at most the lesser of amounts 1 and 2."}});
}
