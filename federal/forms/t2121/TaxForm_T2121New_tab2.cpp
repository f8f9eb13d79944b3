#include "TaxForm_T2121New_tab2.h"
#include "T2121PageLines.h"
#include "TaxData_T2121New.h"
#include <QVBoxLayout>

using namespace T2121PageLines;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab2", text)

const std::vector<Line>& expenses()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Part 4 - Net income (loss) before adjustments")},
        {Kind::Calculated, TR("Gross income (line 8299 of part 3)"), "fld_8299_1", "4A", TR("Line 8299 of page 1.")},
        {Kind::Note, TR("Expenses (enter only the business part)")},
        {Kind::Amount, TR("Salt, bait, and ice"), "fld_exp_1", "9138"},
        {Kind::Amount, TR("Crew shares"), "fld_exp_2", "9062"},
        {Kind::Amount, TR("Fuel costs (except for motor vehicles)"), "fld_exp_3", "9224"},
        {Kind::Amount, TR("Fishing gear"), "fld_exp_4", "9136"},
        {Kind::Amount, TR("Insurance"), "fld_exp_5", "8690"},
        {Kind::Amount, TR("Interest and bank charges"), "fld_exp_6", "8710"},
        {Kind::Amount, TR("Meals and entertainment (the allowable part only)"), "fld_exp_7", "8523"},
        {Kind::Amount, TR("Business taxes, licences, and memberships"), "fld_exp_8", "8760"},
        {Kind::Calculated, TR("Motor vehicle expenses (not including CCA)"), "fld_exp_9", "9281",
         TR("The allowable motor vehicle expenses of the three vehicle pages.")},
        {Kind::Amount, TR("Office expenses"), "fld_exp_10", "8810"},
        {Kind::Amount, TR("Nets and traps"), "fld_exp_11", "9137"},
        {Kind::Amount, TR("Professional fees (including legal and accounting fees)"), "fld_exp_12", "8860"},
        {Kind::Amount, TR("Salaries, wages, and benefits (including employer's contributions)"), "fld_exp_13", "9060"},
        {Kind::Note, TR("Repairs and maintenance:")},
        {Kind::Amount, TR("Fishing boat"), "fld_exp_14_a", "1"},
        {Kind::Amount, TR("Engine"), "fld_exp_14_b", "2"},
        {Kind::Amount, TR("Electrical equipment"), "fld_exp_14_c", "3"},
        {Kind::Calculated, TR("Total of amounts 1 to 3"), "fld_exp_14_d", "4", TR("Amounts 1 to 3.")},
        {Kind::Amount, TR("Insurance recovery"), "fld_exp_14_e", "5"},
        {Kind::Calculated, TR("Your cost (amount 4 minus amount 5)"), "fld_exp_14", "8963",
         TR("Amount 4 minus amount 5.")},
        {Kind::Text, TR("Other expenses (specify):"), "fld_exp_spec_15", nullptr, nullptr, 80},
        {Kind::Amount, TR("Other expenses"), "fld_exp_15", "9270"},
        {Kind::Calculated, TR("Subtotal: Add amounts 4B to 4P"), "fld_exp_16", "4Q", TR("Lines 9138 to 9270.")},
        {Kind::Calculated,
         TR("Capital cost allowance (CCA): amount i of Area A minus any personal part and any CCA for "
            "business-use-of-home expenses"),
         "fld_exp_17", "9936", TR("The claim of the capital cost allowance schedule, less its personal part.")},
        {Kind::Calculated, TR("Total expenses: Amount 4Q plus line 9936"), "fld_b", "9368",
         TR("Amount 4Q plus line 9936.")},
        {Kind::Calculated, TR("Net income (loss) before adjustments: Amount 4A minus line 9368"), "fld_9369", "9369",
         TR("Amount 4A minus line 9368.")},
    };
    return lines;
}

const std::vector<Line>& yourShare()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Part 5 - Your net income (loss)")},
        {Kind::Calculated,
         TR("Your share of line 9369 or the amount from your T5013 slip, Statement of Partnership Income"), "fld_c",
         "5A", TR("Line 9369 times your percentage of the partnership.")},
        {Kind::Amount, TR("GST/HST rebate for partners received in the year"), "fld_9974", "9974"},
        {Kind::Calculated, TR("Total: Amount 5A plus line 9974"), "fld_9974_after", "5B",
         TR("Amount 5A plus line 9974.")},
        {Kind::Calculated,
         TR("Other amounts deductible from your share of net partnership income (loss) (amount 6F)"), "fld_9943",
         "9943", TR("Amount 6F below.")},
        {Kind::Calculated, TR("Net income (loss) after adjustments: Amount 5B minus line 9943"), "fld_e", "5C",
         TR("Amount 5B minus line 9943.")},
        {Kind::Calculated, TR("Business-use-of-home expenses (amount 7P)"), "fld_9945", "9945",
         TR("The allowable claim of page 3.")},
        {Kind::Calculated,
         TR("Your net income (loss): Amount 5C minus line 9945 (enter this amount on line 14300 of your income tax "
            "and benefit return)"),
         "fld_9946", "9946", TR("Amount 5C minus line 9945.")},
    };
    return lines;
}

const Table& partnershipDeductions()
{
    static const Table table{
        TR("Part 6 - Other amounts deductible from your share of net partnership income (loss)"),
        TaxData_T2121New::kPartnershipDeductions,
        {{TR("Details of expenses"), "fld_deduct_partnership_spec_", Kind::Text, nullptr, 80},
         {TR("Expense amounts"), "fld_deduct_partnership_", Kind::Amount}}};
    return table;
}

const std::vector<Line>& deductionsTotal()
{
    static const std::vector<Line> lines = {
        {Kind::Calculated,
         TR("Total other amounts deductible from your share of the net partnership income (loss): Add amounts 6A "
            "to 6E (enter this on line 9943 of Part 5)"),
         "fld_deduct_partnership_6", "6F", TR("The five amounts above.")},
    };
    return lines;
}
#undef TR
} // namespace

TaxForm_T2121New_tab2::TaxForm_T2121New_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addLines(*this, *layout, expenses());
    addLines(*this, *layout, yourShare());
    addTable(*this, *layout, partnershipDeductions());
    addLines(*this, *layout, deductionsTotal());
    layout->addStretch(1);
}

void TaxForm_T2121New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, expenses());
    markCalculated(*this, yourShare());
    markCalculated(*this, deductionsTotal());
}
