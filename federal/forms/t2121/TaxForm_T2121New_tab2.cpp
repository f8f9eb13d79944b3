#include "TaxForm_T2121New_tab2.h"
#include "LineGrid.h"
#include "TaxData_T2121New.h"
#include "cca/CcaGrid.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab2", text)

const std::vector<Row>& expenses()
{
    static const std::vector<Row> rows = {
        heading(TR("Part 4 - Net income (loss) before adjustments")),
        line(TR("Gross income (line 8299 of part 3)"), nullptr, nullptr, "fld_8299_1", "4A", Box::Calculated,
             TR("Line 8299 of page 1.")),
        note(TR("Expenses (enter only the business part)")),
        inner(TR("Salt, bait, and ice"), nullptr, "fld_exp_1", "4B").coded("9138"),
        inner(TR("Crew shares"), nullptr, "fld_exp_2", "4C").coded("9062"),
        inner(TR("Fuel costs (except for motor vehicles)"), nullptr, "fld_exp_3", "4D").coded("9224"),
        inner(TR("Fishing gear"), nullptr, "fld_exp_4", "4E").coded("9136"),
        inner(TR("Insurance"), nullptr, "fld_exp_5", "4F").coded("8690"),
        inner(TR("Interest and bank charges"), nullptr, "fld_exp_6", "4G").coded("8710"),
        inner(TR("Meals and entertainment (the allowable part only)"), nullptr, "fld_exp_7", "4H").coded("8523"),
        inner(TR("Business taxes, licences, and memberships"), nullptr, "fld_exp_8", "4I").coded("8760"),
        inner(TR("Motor vehicle expenses (not including CCA)"), nullptr, "fld_exp_9", "4J", Box::Calculated,
              TR("The allowable motor vehicle expenses of the three vehicle pages."))
            .coded("9281"),
        inner(TR("Office expenses"), nullptr, "fld_exp_10", "4K").coded("8810"),
        inner(TR("Nets and traps"), nullptr, "fld_exp_11", "4L").coded("9137"),
        inner(TR("Professional fees (including legal and accounting fees)"), nullptr, "fld_exp_12", "4M")
            .coded("8860"),
        inner(TR("Salaries, wages, and benefits (including employer's contributions)"), nullptr, "fld_exp_13", "4N")
            .coded("9060"),
        subHeading(TR("Repairs and maintenance")),
        inner(TR("Fishing boat"), nullptr, "fld_exp_14_a", "1"),
        inner(TR("Engine"), "+", "fld_exp_14_b", "2"),
        inner(TR("Electrical equipment"), "+", "fld_exp_14_c", "3"),
        inner(TR("Total of amounts 1 to 3"), "=", "fld_exp_14_d", "4", Box::Calculated, TR("Amounts 1 to 3.")),
        inner(TR("Insurance recovery"), "-", "fld_exp_14_e", "5"),
        inner(TR("Your cost (amount 4 minus amount 5)"), nullptr, "fld_exp_14", "4O", Box::Calculated,
              TR("Amount 4 minus amount 5."))
            .coded("8963"),
        inner(TR("Other expenses (specify)"), nullptr, "fld_exp_15", "4P").coded("9270")
            .withEntry("fld_exp_spec_15", Box::Text, nullptr, 80),
        line(TR("Subtotal: Add amounts 4B to 4P"), nullptr, "=", "fld_exp_16", "4Q", Box::Calculated,
             TR("Lines 9138 to 9270.")),
        line(TR("Capital cost allowance (CCA): amount i of Area A minus any personal part and any CCA for "
                "business-use-of-home expenses"),
             "9936", nullptr, "fld_exp_17", nullptr, Box::Calculated,
             TR("The claim of the capital cost allowance schedule, less its personal part.")),
        line(TR("Total expenses: Amount 4Q plus line 9936"), "9368", nullptr, "fld_b", nullptr, Box::Calculated,
             TR("Amount 4Q plus line 9936.")),
        line(TR("Net income (loss) before adjustments: Amount 4A minus line 9368"), "9369", nullptr, "fld_9369",
             nullptr, Box::Calculated, TR("Amount 4A minus line 9368.")),
    };
    return rows;
}

const std::vector<Row>& yourShare()
{
    static const std::vector<Row> rows = {
        heading(TR("Part 5 - Your net income (loss)")),
        inner(TR("Your share of line 9369 or the amount from your T5013 slip, Statement of Partnership Income"),
              nullptr, "fld_c", "5A", Box::Calculated, TR("Line 9369 times your percentage of the partnership.")),
        inner(TR("GST/HST rebate for partners received in the year"), "+", "fld_9974", nullptr).coded("9974"),
        line(TR("Total: Amount 5A plus line 9974"), nullptr, "=", "fld_9974_after", "5B", Box::Calculated,
             TR("Amount 5A plus line 9974.")),
        line(TR("Other amounts deductible from your share of net partnership income (loss) (amount 6F)"), "9943",
             nullptr, "fld_9943", nullptr, Box::Calculated, TR("Amount 6F below.")),
        line(TR("Net income (loss) after adjustments: Amount 5B minus line 9943"), nullptr, "=", "fld_e", "5C",
             Box::Calculated, TR("Amount 5B minus line 9943.")),
        line(TR("Business-use-of-home expenses (amount 7P)"), "9945", nullptr, "fld_9945", nullptr, Box::Calculated,
             TR("The allowable claim of page 3.")),
        line(TR("Your net income (loss): Amount 5C minus line 9945 (enter this amount on line 14300 of your income "
                "tax and benefit return)"),
             "9946", nullptr, "fld_9946", nullptr, Box::Calculated, TR("Amount 5C minus line 9945.")),
    };
    return rows;
}

const CcaGrid::Area& partnershipDeductions()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        TR("Part 6 - Other amounts deductible from your share of net partnership income (loss)"),
        TaxData_T2121New::kPartnershipDeductions,
        true,
        {{
            {nullptr, TR("Details of expenses"), "fld_deduct_partnership_spec_", Entry::Text, nullptr, nullptr,
             nullptr, 80},
            {nullptr, TR("Expense amounts"), "fld_deduct_partnership_", Entry::Amount},
        }},
        {{TR("Total other amounts deductible (6F), entered on line 9943 of Part 5"), "fld_deduct_partnership_6",
          "Expense amounts", true, TR("The five amounts above.")}},
    };
    return area;
}
#undef TR
} // namespace

TaxForm_T2121New_tab2::TaxForm_T2121New_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, expenses());
    addRows(*this, *layout, yourShare());
    CcaGrid::addArea(*this, *layout, partnershipDeductions());
    layout->addStretch(1);
}

void TaxForm_T2121New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, expenses());
    markCalculated(*this, yourShare());
    CcaGrid::markCalculated(*this, partnershipDeductions());
}
