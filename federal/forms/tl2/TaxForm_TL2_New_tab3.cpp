#include "TaxForm_TL2_New_tab3.h"
#include "LineGrid.h"
#include "TaxData_TL2_New.h"
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define TL2_TR(text) QT_TRANSLATE_NOOP("TaxForm_TL2_New_tab3", text)

const char* const kNonTaxable = TL2_TR("Subtract any non-taxable amount you received or will receive for these expenses");

const std::vector<Row>& claim()
{
    static const std::vector<Row> rows = {
        heading(TL2_TR("Allowable claim")),
        inner(TL2_TR("Total amount you paid for meals from line (i) in Part 2A (page 1)"), nullptr, "fld_8523", "1",
              Box::Calculated, TL2_TR("Total (i) of the Part 2A trip log."))
            .coded("8523"),
        inner(kNonTaxable, "-", "fld_after_8523", "2"),
        inner(TL2_TR("Subtotal (line 1 minus line 2). If negative, enter '0'"), "=", "fld_3", nullptr,
              Box::Calculated, TL2_TR("Line 1 minus line 2, at least 0."))
            .carried("fld_meal1", "X 50% =", "3", TL2_TR("50% of the subtotal beside it.")),
        inner(TL2_TR("Total amount you paid for meals from line (iii) in Part 2B (page 2)"), nullptr, "fld_8528", "4",
              Box::Calculated, TL2_TR("Total (iii) of the Part 2B trip log."))
            .coded("8528"),
        inner(kNonTaxable, "-", "fld_after_8528", "5"),
        inner(TL2_TR("Subtotal (line 4 minus line 5). If negative, enter '0'"), "=", "fld_6", nullptr,
              Box::Calculated, TL2_TR("Line 4 minus line 5, at least 0."))
            .carried("fld_meal2", "X 80% =", "6", TL2_TR("80% of the subtotal beside it.")),
        inner(TL2_TR("Total amount you paid for lodging from line (ii) in Part 2A"), nullptr, "fld_7", "7",
              Box::Calculated, TL2_TR("Total (ii) of the Part 2A trip log.")),
        inner(TL2_TR("Total amount you paid for lodging from line (iv) in Part 2B"), "+", "fld_8", "8",
              Box::Calculated, TL2_TR("Total (iv) of the Part 2B trip log.")),
        inner(TL2_TR("Subtotal (line 7 plus line 8)"), "=", "fld_9", "9", Box::Calculated,
              TL2_TR("Line 7 plus line 8.")),
        inner(kNonTaxable, "-", "fld_before_9200", "10"),
        inner(TL2_TR("Subtotal (line 9 minus line 10). If negative, enter '0'"), "=", "fld_9200", "=>",
              Box::Calculated, TL2_TR("Line 9 minus line 10, at least 0."))
            .coded("9200")
            .carried("fld_9200_1", nullptr, "11"),
        line(TL2_TR("Allowable claim: Add lines 3, 6, and 11. Enter this amount on line 22900 of your return"),
             nullptr, "=", "fld_total", "12", Box::Calculated, TL2_TR("Lines 3, 6 and 11 added.")),
        subHeading(TL2_TR("Certification by employee")),
        note(TL2_TR("I certify that the information provided in this form is a true statement of the actual expenses "
                    "I paid while I was away from my home terminal during the tax year.")),
        inner(TL2_TR("Signature date"), nullptr, "fld_SigDate", nullptr, Box::Date),
    };
    return rows;
}

const std::vector<Row>& employer()
{
    static const std::vector<Row> rows = {
        heading(TL2_TR("Part 3 - Employment information (to be completed by the employer)")),
        note(TL2_TR("1. Is your company's main business the transportation of:")),
        inner(TL2_TR("goods"), nullptr, "fld_bGoods", nullptr, Box::YesNo),
        inner(TL2_TR("passengers"), nullptr, "fld_bPassengers", nullptr, Box::YesNo),
        note(TL2_TR("2. What is the name of the collective agreement that governs this employee's employment with "
                    "your company?")),
        inner(nullptr, nullptr, "fld_EmploymentName", nullptr, Box::Text).limitedTo(120),
        inner(TL2_TR("3. Is the employee ever required for his or her job to be away for at least 12 consecutive "
                     "hours from the municipality and metropolitan area (if there is one) where the employee "
                     "regularly reports to work?"),
              nullptr, "fld_bQuestion3", nullptr, Box::YesNo),
        inner(TL2_TR("4. a) Is the employee a long-haul truck driver?"), nullptr, "fld_bQuestion4a", nullptr,
              Box::YesNo),
        inner(TL2_TR("4. b) If yes, is the employee ever required for his or her job to be away for at least 24 "
                     "consecutive hours from the municipality or metropolitan area (if there is one) where the "
                     "employee regularly reports to work, and to travel at least 160 kilometres from the employer's "
                     "establishment to which the employee regularly reports to work?"),
              nullptr, "fld_bQuestion4b", nullptr, Box::YesNo),
        inner(TL2_TR("5. Are subsidized meals available to this employee?"), nullptr, "fld_bQuestion5", nullptr,
              Box::YesNo),
        inner(TL2_TR("If yes, what is the total cost to this employee?"), nullptr, "fld_EmployeeCost", nullptr),
        note(TL2_TR("6. a) Is the employee entitled to receive an allowance or repayment for:")),
        inner(TL2_TR("Meals"), nullptr, "fld_bQ6Meals", nullptr, Box::YesNo),
        inner(TL2_TR("Amount"), nullptr, "fld_Q6aMealAmount", nullptr),
        inner(TL2_TR("Lodging"), nullptr, "fld_bQ6Lodge", nullptr, Box::YesNo),
        inner(TL2_TR("Amount"), nullptr, "fld_Q6aLodgeAmount", nullptr),
        inner(TL2_TR("6. b) How much of the allowance or repayment did you report on this employee's T4 slip?"),
              nullptr, "fld_Q6bAmount", nullptr),
        subHeading(TL2_TR("Certification by employer")),
        note(TL2_TR("I certify that the information provided in Part 3 is, to the best of my knowledge, correct and "
                    "complete.")),
        inner(TL2_TR("Name of employer"), nullptr, "fld_EmployerName", nullptr, Box::Text).limitedTo(120),
        inner(TL2_TR("Name of authorized person"), nullptr, "fld_AuthPersonName", nullptr, Box::Text).limitedTo(120),
        inner(TL2_TR("Date"), nullptr, "fld_EmployerDate", nullptr, Box::Date),
        inner(TL2_TR("Telephone number"), nullptr, "fld_EmployerPhone", nullptr, Box::Text)
            .limitedTo(20),
        inner(TL2_TR("Extension"), nullptr, "fld_EmployerPhoneExt", nullptr, Box::Text).limitedTo(10),
    };
    return rows;
}
} // namespace

TaxForm_TL2_New_tab3::TaxForm_TL2_New_tab3(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_TL2_New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, claim());
    layout->addSpacing(16);
    addRows(*this, *layout, employer());
    layout->addStretch(1);
}

void TaxForm_TL2_New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_TL2_New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, claim());
}
