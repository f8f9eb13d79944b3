#include "TaxForm_T2042New_tab2.h"
#include "PageTables.h"
#include "LineGrid.h"
#include "TaxData_T2042New.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T2042_TR(text) QT_TRANSLATE_NOOP("TaxForm_T2042New_tab2", text)

const std::vector<Row>& expenses()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Part 4 - Farming expenses and net income (loss)")),
        line(T2042_TR("Gross income (from Part 3)"), "9659", nullptr, "fld_9659", nullptr, Box::Calculated,
             T2042_TR("Line 9659 of Part 3.")),
        inner(T2042_TR("Containers and twine"), nullptr, "fld_9661", nullptr).coded("9661"),
        inner(T2042_TR("Fertilizers and lime"), nullptr, "fld_9662", nullptr).coded("9662"),
        inner(T2042_TR("Pesticides (herbicides, insecticides, fungicides)"), nullptr, "fld_9663", nullptr).coded("9663"),
        inner(T2042_TR("Seeds and plants"), nullptr, "fld_9664", nullptr).coded("9664"),
        inner(T2042_TR("Feed, supplements, straw, and bedding"), nullptr, "fld_9711", nullptr).coded("9711"),
        inner(T2042_TR("Livestock purchased"), nullptr, "fld_9712", nullptr).coded("9712"),
        inner(T2042_TR("Veterinary fees, medicine, and breeding fees"), nullptr, "fld_9713", nullptr).coded("9713"),
        inner(T2042_TR("Machinery expenses: repairs, licences, and insurance"), nullptr, "fld_9760", nullptr)
            .coded("9760"),
        inner(T2042_TR("Machinery expenses: gasoline, diesel fuel, and oil"), nullptr, "fld_9764", nullptr)
            .coded("9764"),
        inner(T2042_TR("Building and fence repairs"), nullptr, "fld_9795", nullptr).coded("9795"),
        inner(T2042_TR("Clearing, levelling, and draining land"), nullptr, "fld_9796", nullptr).coded("9796"),
        inner(T2042_TR("Crop insurance, Revenue Protection Program, and stabilization premiums"), nullptr, "fld_9797",
              nullptr)
            .coded("9797"),
        inner(T2042_TR("Custom or contract work and machinery rental"), nullptr, "fld_9798", nullptr).coded("9798"),
        inner(T2042_TR("Electricity"), nullptr, "fld_9799", nullptr).coded("9799"),
        inner(T2042_TR("Heating fuel and curing fuel"), nullptr, "fld_9802", nullptr).coded("9802"),
        inner(T2042_TR("Insurance program overpayment recapture"), nullptr, "fld_9803", nullptr).coded("9803"),
        inner(T2042_TR("Other insurance premiums"), nullptr, "fld_9804", nullptr).coded("9804"),
        inner(T2042_TR("Interest and bank charges"), nullptr, "fld_9805", nullptr).coded("9805"),
        inner(T2042_TR("Office expenses"), nullptr, "fld_9808", nullptr).coded("9808"),
        inner(T2042_TR("Professional fees"), nullptr, "fld_9809", nullptr).coded("9809"),
        inner(T2042_TR("Property taxes"), nullptr, "fld_9810", nullptr).coded("9810"),
        inner(T2042_TR("Rent (land, buildings, and pasture)"), nullptr, "fld_9811", nullptr).coded("9811"),
        inner(T2042_TR("Salaries, wages, and benefits (including employer's contributions)"), nullptr, "fld_9814",
              nullptr)
            .coded("9814"),
        inner(T2042_TR("Motor vehicle expenses (not including CCA)"), nullptr, "fld_9819", nullptr, Box::Calculated,
              T2042_TR("The allowable expenses of vehicles 1 to 3."))
            .coded("9819"),
        inner(T2042_TR("Small tools"), nullptr, "fld_9820", nullptr).coded("9820"),
        inner(T2042_TR("Mandatory inventory adjustment included in the previous year"), nullptr, "fld_9937", nullptr)
            .coded("9937"),
        inner(T2042_TR("Optional inventory adjustment included in the previous year"), nullptr, "fld_9938", nullptr)
            .coded("9938"),
        inner(T2042_TR("Other expense (specify)"), nullptr, "fld_expense_28", nullptr)
            .withEntry("fld_expense_spec_28", Box::Text, nullptr, 80),
        inner(T2042_TR("Other expense (specify)"), nullptr, "fld_expense_29", nullptr)
            .withEntry("fld_expense_spec_29", Box::Text, nullptr, 80),
        inner(T2042_TR("Total other expenses"), nullptr, "fld_9790", nullptr, Box::Calculated,
              T2042_TR("The two other expenses added."))
            .coded("9790"),
        line(T2042_TR("Subtotal of expenses"), nullptr, "=", "fld_b4_9936", "4B", Box::Calculated,
             T2042_TR("The expense lines above added.")),
        line(T2042_TR("Capital cost allowance (from the CCA pages)"), "9936", "+", "fld_cca", nullptr,
             Box::Calculated, T2042_TR("The Area A claim and the Part XVII allowance, at least 0.")),
        line(T2042_TR("Total farm expenses"), "9898", "=", "fld_expense_total", nullptr, Box::Calculated,
             T2042_TR("Amount 4B plus line 9936.")),
        line(T2042_TR("Net income (loss) before adjustments"), "9899", "=", "fld_9899", nullptr, Box::Calculated,
             T2042_TR("Line 9659 minus line 9898.")),
        line(T2042_TR("Optional inventory adjustment included in the current year"), "9941", "+", "fld_9941", nullptr),
        line(T2042_TR("Mandatory inventory adjustment included in the current year"), "9942", "+", "fld_9942",
             nullptr),
        line(T2042_TR("Net income (loss) after inventory adjustments"), nullptr, "=", "fld_c", "4C", Box::Calculated,
             T2042_TR("Line 9899 plus lines 9941 and 9942.")),
    };
    return rows;
}

const std::vector<Row>& netIncome()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Part 5 - Your net income (loss)")),
        line(T2042_TR("Your share of amount 4C (or the amount from your T5013 slip)"), nullptr, nullptr,
             "fld_9369_yourshare", "5A", Box::Calculated,
             T2042_TR("Amount 4C times your percentage; tick the box to type your share instead."))
            .withEntry("fld_ws_9369_yourshare", Box::Check, T2042_TR("overwrite")),
        line(T2042_TR("Return of Fuel Charge Proceeds to Farmers Tax Credit allocated to you (box 237 of the T5013 "
                      "slip)"),
             "9951", "+", "fld_9951", nullptr),
        line(T2042_TR("GST/HST rebate for partners received in the year"), "9974", "+", "fld_9974", nullptr),
        line(T2042_TR("Total"), nullptr, "=", "fld_after_9974", "5B", Box::Calculated,
             T2042_TR("Amount 5A plus lines 9951 and 9974.")),
        line(T2042_TR("Other amounts deductible from your share of net partnership income (from Part 6)"), "9943",
             "-", "fld_9943", nullptr, Box::Calculated, T2042_TR("The total of Part 6 on page 3.")),
        line(T2042_TR("Net income (loss) after adjustments"), nullptr, "=", "fld_b4_9945", "5C", Box::Calculated,
             T2042_TR("Amount 5B minus line 9943.")),
        line(T2042_TR("Business-use-of-home expenses (from Part 7)"), "9945", "-", "fld_9945", nullptr,
             Box::Calculated, T2042_TR("The allowable claim of Part 7 on page 3.")),
        line(T2042_TR("Your net income (loss)"), "9946", "=", "fld_9946", nullptr, Box::Calculated,
             T2042_TR("Amount 5C minus line 9945; it goes to line 14100 of your return.")),
    };
    return rows;
}
} // namespace

TaxForm_T2042New_tab2::TaxForm_T2042New_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2042New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, expenses());
    addRows(*this, *layout, netIncome());
    layout->addStretch(1);
}

void TaxForm_T2042New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, expenses());
    markCalculated(*this, netIncome());
}

void TaxForm_T2042New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // A ticked box keeps a typed share, within amount 4C.
    if (auto* s = formAs<TaxData_T2042New>())
        PageTables::setCalculatedWhen(
            *this, {{"fld_9369_yourshare", !s->fld_ws_9369_yourshare.isChecked(),
                     "Amount 4C times your percentage; tick the box to type your share instead.",
                     "Your share as entered, within amount 4C."}});
}
