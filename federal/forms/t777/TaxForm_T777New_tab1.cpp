#include "TaxForm_T777New_tab1.h"
#include "DoubleLineEdit.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "TaxData_T777New.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T777_TR(text) QT_TRANSLATE_NOOP("TaxForm_T777New_tab1", text)

const char* const kFromLine32 = T777_TR("Line 32 of the motor vehicle chart below.");

const std::vector<Row>& expenses()
{
    static const std::vector<Row> rows = {
        heading(T777_TR("Expenses")),
        line(T777_TR("Accounting and legal fees"), "8862", nullptr, "fld_1", "1"),
        line(T777_TR("Advertising and promotion"), "8520", nullptr, "fld_2", "2"),
        line(T777_TR("Allowable motor vehicle expenses (from line 32 below)"), "9281", nullptr, "fld_3", "3",
             Box::Calculated, kFromLine32),
        line(T777_TR("Food, beverages, and entertainment expenses"), "8523", nullptr, "fld_4", "4", Box::Calculated,
             T777_TR("50% of the amount typed beside it."))
            .withEntry("fld_4a", Box::Amount, " X 50% ="),
        line(T777_TR("Lodging"), "9200", nullptr, "fld_5", "5"),
        line(T777_TR("Parking"), "8910", nullptr, "fld_6", "6"),
        line(T777_TR("Supplies (for example, postage, stationery, other office supplies)"), "8810", nullptr, "fld_7",
             "7"),
        line(T777_TR("Other expenses (please specify)"), "9270", nullptr, "fld_8", "8")
            .withEntry("fld_9270_spec", Box::Text, nullptr, 40),
        line(T777_TR("Tradesperson's tools expenses, up to a maximum of ${toolsLimit}"), "1770", nullptr, "fld_1770", "9",
             Box::Amount,
             T777_TR("Enter the cost of eligible tools above ${employmentAmount} (the Canada employment amount for {taxYear}); "
                     "at most ${toolsLimit} is deducted.")),
        line(T777_TR("Apprentice mechanic tools expenses"), "9131", nullptr, "fld_9", "10", Box::Amount,
             T777_TR("Enter the deductible part worked out on the apprentice mechanic's calculation.")),
        line(T777_TR("Labour mobility deduction (see chart for line 11 below)(maximum ${labourMobilityLimit})"), "1771", nullptr,
             "fld_1771", "11", Box::Calculated, T777_TR("Line 41 of the labour mobility chart below.")),
        line(T777_TR("Musical instrument expenses"), "1776", nullptr, "fld_1776", "12"),
        line(T777_TR("Capital cost allowance (CCA) for musical instruments (class 8 on page 2)"), "1777", nullptr,
             "fld_1777", "13", Box::Calculated, T777_TR("Column 12 of class 8 on page 2.")),
        line(T777_TR("Artists' employment expenses"), "9973", nullptr, "fld_9973", "14"),
        line(T777_TR("Subtotal: Add lines 1 to 14"), nullptr, "=", "fld_after_9973", "15", Box::Calculated,
             T777_TR("Lines 1 to 14 added.")),
        line(T777_TR("Work-space-in-the-home expenses (see chart for line 16)"), "9945", nullptr, "fld_9945", "16",
             Box::Calculated, T777_TR("Line 54 of the work-space-in-the-home chart below.")),
        line(T777_TR("Line 15 plus line 16 (enter this amount on line 22900 of your return)"), "9368", nullptr,
             "fld_9368", "17", Box::Calculated, T777_TR("Line 15 plus line 16.")),
    };
    return rows;
}

const std::vector<Row>& motorVehicle()
{
    static const std::vector<Row> rows = {
        subHeading(T777_TR("Line 3 - Calculation of allowable motor vehicle expenses")),
        line(T777_TR("Enter the make, model and year of motor vehicle used to earn employment income"), nullptr,
             nullptr, nullptr, nullptr)
            .withEntry("fld_motor_desc", Box::Text),
        line(T777_TR("Enter the kilometres you drove in the tax year to earn employment income"), nullptr, nullptr,
             "fld_motor_1", "18"),
        line(T777_TR("Enter the total kilometres you drove in the tax year"), nullptr, "/", "fld_motor_2", "19",
             Box::Amount, T777_TR("Fewer than line 18 counts as line 18.")),
        line(T777_TR("Line 18 divided by line 19"), nullptr, "=", "fld_mileageRatio", "20", Box::Ratio,
             T777_TR("Line 18 divided by the greater of lines 18 and 19.")),
        note(T777_TR("Enter the motor vehicle expenses you paid for:")),
        inner(T777_TR("Fuel (gasoline, propane, oil)"), nullptr, "fld_motor_3", "21"),
        inner(T777_TR("Maintenance and repairs"), "+", "fld_motor_4", "22"),
        inner(T777_TR("Insurance"), "+", "fld_motor_5", "23"),
        inner(T777_TR("Licence and registration"), "+", "fld_motor_6", "24"),
        inner(T777_TR("Capital cost allowance"), "+", "fld_motor_7", "25", Box::Calculated,
              T777_TR("Column 12 of classes 10, 54 and 55 and the class 10.1 total on page 2.")),
        inner(T777_TR("Interest expense"), "+", "fld_motor_8", "26", Box::Amount,
              T777_TR("Interest on a loan for a passenger vehicle counts up to ${interestLimit} a month for a loan taken "
                      "after {priorYear}, ${priorInterestLimit} for an earlier one (Finance Canada, 18 December 2023).")),
        inner(T777_TR("Leasing costs"), "+", "fld_motor_9", "27", Box::Amount,
              T777_TR("Lease costs of a passenger vehicle count up to ${leaseLimit} a month before tax for a lease "
                      "entered into after {priorYear} (Finance Canada, 18 December 2023).")),
        inner(T777_TR("Other expenses (please specify)"), "+", "fld_motor_10", "28")
            .withEntry("fld_motor_10spec", Box::Text, nullptr, 30),
        inner(T777_TR("Subtotal: Add lines 21 to 28"), "=", "fld_motor_11", "29", Box::Calculated,
              T777_TR("Lines 21 to 28 added.")),
        note(T777_TR("Employment-use portion")),
        line(T777_TR("Line 29 multiplied by line 20"), nullptr, "=", "fld_MotorEmpPortion", "30", Box::Calculated,
             T777_TR("Line 29 multiplied by line 20.")),
        line(T777_TR("Enter the total of all rebates, motor vehicle allowances, and reimbursements for motor vehicle "
                     "expenses you received that are not included in income. Do not include any repayments you "
                     "used to calculate your leasing costs on line 27."),
             nullptr, "-", "fld_motor_13", "31"),
        line(T777_TR("Allowable motor vehicle expenses (line 30 minus line 31)"), nullptr, "=",
             "fld_AllowableMotorExp", "32", Box::Calculated, T777_TR("Line 30 minus line 31, at least 0.")),
    };
    return rows;
}

const std::vector<Row>& labourMobility()
{
    static const std::vector<Row> rows = {
        heading(QT_TRANSLATE_NOOP("TaxForm_T777New_tab1", "Line 11 \u2013 Calculation of labour mobility deduction")),
        note(T777_TR("Complete lines 33 to 40 for each eligible temporary relocation. Include expenses incurred in "
                     "the year or in the first 31 days of the following year.")),
        inner(T777_TR("Eligible temporary relocation expenses carried forward from the previous year"), nullptr,
              "fld_labour_reloc", "33"),
        inner(T777_TR("Transportation expenses (one round trip per eligible temporary relocation by the taxpayer "
                      "between the ordinary residence and the temporary lodging)"),
              "+", "fld_labour_trans", "34"),
        inner(T777_TR("Meal expenses incurred by the taxpayer for meals consumed during the round trip between the "
                      "ordinary residence and the temporary lodging"),
              "+", "fld_labour_meal", "35"),
        inner(T777_TR("Temporary lodging expenses"), "+", "fld_labour_lodge", "36"),
        inner(T777_TR("Total eligible temporary relocation expenses (Add lines 33 to 36)"), "=",
              "fld_labour_elgbexp", "=>", Box::Calculated, T777_TR("Lines 33 to 36 added."))
            .carried("fld_labour_5_1", "=", "37"),
        inner(T777_TR("Employment income earned as an eligible tradesperson in the year at the temporary work "
                      "location"),
              "=", "fld_labour_HalfInc", "38", Box::Calculated, T777_TR("50% of the income typed beside it."))
            .withEntry("fld_labour_EmpInc", Box::Amount, "X 50%"),
        inner(T777_TR("Temporary relocation expenses available for deduction in the year. Enter whichever is less: "
                      "amount from line 37 or line 38."),
              "=", "fld_labour_Deduction", "=>", Box::Calculated, T777_TR("The lesser of lines 37 and 38."))
            .carried("fld_labour_7_1", "-", "39"),
        subHeading(T777_TR("Unused temporary relocation expenses carried-forward to the following year")),
        line(T777_TR("Line 37 minus line 39"), nullptr, "=", "fld_labour_unused", "40", Box::Calculated,
             T777_TR("Line 37 minus line 39.")),
        subHeading(T777_TR("Total labour mobility deduction for the year")),
        inner(T777_TR("Enter the amount from line 39. (Max. ${labourMobilityLimit})"), nullptr, "fld_labour_claim", "41",
              Box::Calculated, T777_TR("Line 39, at most ${labourMobilityLimit}.")),
    };
    return rows;
}

const std::vector<Row>& workSpace()
{
    static const std::vector<Row> rows = {
        heading(T777_TR("Line 16 - Calculation of work-space-in-the-home expenses")),
        inner(T777_TR("Electricity, heat, water, home Internet access fees"), nullptr, "fld_home_1", "42"),
        inner(T777_TR("Maintenance (cleaning supplies, light bulbs, etc.)"), "+", "fld_home_2", "43"),
        inner(T777_TR("Home insurance (commission employees only)"), "+", "fld_home_3", "44"),
        inner(T777_TR("Property taxes (commission employees only)"), "+", "fld_home_4", "45"),
        inner(T777_TR("Other expenses (rent, etc.) (please specify)"), "+", "fld_home_5", "46")
            .withEntry("fld_home_otherspec", Box::Text, nullptr, 50),
        inner(T777_TR("Add lines 42 to 46. Subtotal"), "=", "fld_home_6", "47", Box::Calculated,
              T777_TR("Lines 42 to 46 added.")),
        inner(T777_TR("Employment usage percentage"), "X", "fld_ws_busi_pcnt", "%"),
        inner(T777_TR("Total employment-use amount"), "=", "fld_home_8", "48", Box::Calculated,
              T777_TR("Line 47 multiplied by the percentage.")),
        inner(T777_TR("Add amount carried forward from previous year"), "+", "fld_home_9", "49"),
        inner(T777_TR("Subtotal: Line 48 plus line 49"), "=", "fld_home_10", "=>", Box::Calculated,
              T777_TR("Line 48 plus line 49."))
            .carried("fld_home_10_1", nullptr, "50"),
        inner(T777_TR("Enter your employment income"), nullptr, "fld_home_11", "51")
            .withEntry("fld_ws_overwrite_11", Box::Check, "overwrite"),
        inner(T777_TR("Enter any amounts from line 15 on page 1 and lines 20700 and 21200 of your return that "
                      "relate to this income."),
              "-", "fld_home_12", "52", Box::Amount, T777_TR("Raised to line 15 when less.")),
        inner(T777_TR("Subtotal: Line 51 minus line 52 (if negative, enter '0')"), "=", "fld_home_13", "=>",
              Box::Calculated, T777_TR("Line 51 minus line 52, at least 0."))
            .carried("fld_home_13_1", "-", "53"),
        inner(T777_TR("Work-space-in-the-home expenses: Enter whichever is less: Line 50 or 53"), nullptr,
              "fld_homeExpense", "54", Box::Calculated, T777_TR("The lesser of lines 50 and 53.")),
        subHeading(T777_TR("Work-space-in-the-home expenses available to use in future years")),
        line(T777_TR("(line 50 minus line 53; if negative, enter '0')"), nullptr, "=", "fld_homeUnused", "55",
             Box::Calculated, T777_TR("Line 50 minus line 53, at least 0.")),
    };
    return rows;
}

const std::vector<Row>* const kSections[] = {&expenses(), &motorVehicle(), &labourMobility(), &workSpace()};
} // namespace

TaxForm_T777New_tab1::TaxForm_T777New_tab1(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T777New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    for (const std::vector<Row>* rows : kSections) {
        addRows(*this, *layout, *rows);
        layout->addSpacing(16);
    }
    layout->addStretch(1);
}

void TaxForm_T777New_tab1::AssociateFormData()
{
    auto* t = formAs<TaxData_T777New>();
    if (!t)
        return;
    // These copies repeat lines 37 and 39 under names of their own.
    bindShownAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_labour_5_1")), &t->fld_labour_elgbexp);
    bindShownAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_labour_7_1")), &t->fld_labour_Deduction);
    BaseTaxPage::AssociateFormData();
    for (const std::vector<Row>* rows : kSections)
        markCalculated(*this, *rows);
    // The captions and hints above state the year's limits.
    fillPageFigures(this, {{"toolsLimit", FederalFigures::T777::kToolsLimit},
                           {"employmentAmount", FederalFigures::kCanadaEmploymentAmountCap},
                           {"labourMobilityLimit", FederalFigures::T777::kLabourMobilityLimit},
                           {"interestLimit", FederalFigures::MotorVehicle::kMonthlyInterestLimit},
                           {"leaseLimit", FederalFigures::MotorVehicle::kMonthlyLeaseLimit},
                           {"priorInterestLimit", FederalFigures::MotorVehicle::kPriorMonthlyInterestLimit}});
}

void TaxForm_T777New_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t = formAs<TaxData_T777New>();
    if (!t)
        return;
    PageTables::setCalculatedWhen(*this, {
        {"fld_home_11", !t->fld_ws_overwrite_11.isChecked(),
         "The total of box 14 of your T4 slips; tick \"overwrite\" to enter another amount.",
         "Your employment income, as typed; clear \"overwrite\" to take box 14 of your T4 slips."},
    });
}
