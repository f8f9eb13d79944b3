#include "TaxForm_T1163New_tab3.h"
#include "Money.h"
#include "LineGrid.h"
#include "TaxData_T1163New.h"
#include "cca/CcaGrid.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <string>

using namespace LineGrid;

namespace {
#define T1163_TR(text) QT_TRANSLATE_NOOP("TaxForm_T1163New_tab3", text)

const CcaGrid::Area& purchases()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T1163_TR("Commodity purchases and repayment of program benefits"),
        TaxData_T1163New::kPurchaseRows,
        true,
        {{
            {nullptr, T1163_TR("Description"), "fld_qualifypur_spec_", Entry::Text, nullptr, nullptr, nullptr, 40},
            {nullptr, T1163_TR("Line"), "fld_qualifypur_code_", Entry::Text,
             T1163_TR("The commodity or program payment code, three digits."), nullptr, nullptr, 10},
            {nullptr, T1163_TR("Amount"), "fld_qualifypur_"},
        }},
        {{T1163_TR("Total C: Total of commodity purchases - 9960"), "fld_9960", "Amount", true,
          T1163_TR("The amounts of the rows added."), true}},
    };
    return area;
}

const std::vector<Row>& allowable()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Allowable expenses")),
        line(T1163_TR("Containers and twine"), "9661", nullptr, "fld_9661", nullptr),
        line(T1163_TR("Fertilizers and soil supplements"), "9662", nullptr, "fld_9662", nullptr),
        line(T1163_TR("Pesticides and chemical treatments"), "9663", nullptr, "fld_9663", nullptr),
        line(T1163_TR("Insurance premiums (crop or production)"), "9665", nullptr, "fld_9665", nullptr),
        line(T1163_TR("Veterinary fees, medicine, and breeding fees"), "9713", nullptr, "fld_9713", nullptr),
        line(T1163_TR("Minerals and salts"), "9714", nullptr, "fld_9714", nullptr),
        line(T1163_TR("Machinery (gasoline, diesel fuel, oil)"), "9764", nullptr, "fld_9764", nullptr),
        line(T1163_TR("Electricity"), "9799", nullptr, "fld_9799", nullptr),
        line(T1163_TR("Freight and shipping"), "9801", nullptr, "fld_9801", nullptr),
        line(T1163_TR("Heating fuel"), "9802", nullptr, "fld_9802", nullptr),
        line(T1163_TR("Arm's length salaries"), "9815", nullptr, "fld_9815", nullptr),
        line(T1163_TR("Storage/drying"), "9822", nullptr, "fld_9822", nullptr),
        line(T1163_TR("Commissions and levies"), "9836", nullptr, "fld_9836", nullptr),
        line(T1163_TR("Private insurance premiums for allowable commodities"), "9953", nullptr, "fld_9953", nullptr),
        line(T1163_TR("Total D: Total allowable expenses"), nullptr, "=", "fld_total_D", nullptr, Box::Calculated,
             T1163_TR("The allowable expenses added.")),
    };
    return rows;
}

const std::vector<Row>& nonAllowable()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Non-allowable expenses")),
        line(T1163_TR("Machinery (repairs, licences, insurance)"), "9760", nullptr, "fld_9760", nullptr),
        line(T1163_TR("Machinery lease/rental"), "9765", nullptr, "fld_9765", nullptr),
        line(T1163_TR("Advertising and promotion costs"), "9792", nullptr, "fld_9792", nullptr),
        line(T1163_TR("Building and fence repairs"), "9795", nullptr, "fld_9795", nullptr),
        line(T1163_TR("Land clearing and draining"), "9796", nullptr, "fld_9796", nullptr),
        line(T1163_TR("Agricultural contract work"), "9798", nullptr, "fld_9798", nullptr),
        line(T1163_TR("Other insurance premiums"), "9804", nullptr, "fld_9804", nullptr),
        line(T1163_TR("Interest (real estate, mortgage, other)"), "9805", nullptr, "fld_9805", nullptr),
        line(T1163_TR("Memberships/subscription fees"), "9807", nullptr, "fld_9807", nullptr),
        line(T1163_TR("Office expenses"), "9808", nullptr, "fld_9808", nullptr),
        line(T1163_TR("Legal and accounting fees"), "9809", nullptr, "fld_9809", nullptr),
        line(T1163_TR("Property taxes"), "9810", nullptr, "fld_9810", nullptr),
        line(T1163_TR("Rent (land, buildings, pastures)"), "9811", nullptr, "fld_9811", nullptr),
        line(T1163_TR("Non-arm's length salaries"), "9816", nullptr, "fld_9816", nullptr),
        line(T1163_TR("Motor vehicle expenses"), "9819", nullptr, "fld_9819", nullptr),
        line(T1163_TR("Small tools"), "9820", nullptr, "fld_9820", nullptr),
        line(T1163_TR("Soil testing"), "9821", nullptr, "fld_9821", nullptr),
        line(T1163_TR("Licences/permits"), "9823", nullptr, "fld_9823", nullptr),
        line(T1163_TR("Telephone"), "9824", nullptr, "fld_9824", nullptr),
        line(T1163_TR("Quota rental (tobacco, dairy)"), "9825", nullptr, "fld_9825", nullptr),
        line(T1163_TR("Gravel"), "9826", nullptr, "fld_9826", nullptr),
        line(T1163_TR("Purchases of commodities resold"), "9827", nullptr, "fld_9827", nullptr),
        line(T1163_TR("Motor vehicle interest and leasing costs"), "9829", nullptr, "fld_9829", nullptr),
        line(T1163_TR("Capital cost allowance (complete form T1175)"), "9936", nullptr, "fld_9936", nullptr,
             Box::Calculated,
             T1163_TR("The schedule's claim with the properties acquired before 1972, less the home part; at least 0.")),
        line(T1163_TR("Mandatory inventory adjustments - prior year"), "9937", nullptr, "fld_9937", nullptr),
        line(T1163_TR("Optional inventory adjustments - prior year"), "9938", nullptr, "fld_9938", nullptr),
    };
    return rows;
}

const std::vector<Row>& totals()
{
    static const std::vector<Row> rows = {
        line(T1163_TR("Total E: Total of non-allowable expenses"), nullptr, nullptr, "fld_total_E", nullptr,
             Box::Calculated, T1163_TR("The non-allowable expenses added, with the other expenses of line 9896.")),
        heading(T1163_TR("Total expenses")),
        line(T1163_TR("Total C"), "9960", nullptr, "fld_9960_1", nullptr, Box::Calculated,
             T1163_TR("Total C of the purchases.")),
        line(T1163_TR("Total D"), nullptr, "+", "fld_total_D_1", nullptr, Box::Calculated,
             T1163_TR("Total D of the allowable expenses.")),
        line(T1163_TR("Total E"), nullptr, "+", "fld_total_E_1", nullptr, Box::Calculated,
             T1163_TR("Total E of the non-allowable expenses.")),
        line(T1163_TR("Total farming expenses: add Total C, Total D, and Total E"), "9968", "=", "fld_9968", nullptr,
             Box::Calculated, T1163_TR("Totals C, D and E added.")),
    };
    return rows;
}

// The twelve described rows of line 9896; the first row's amount is stored
// as line 9896 itself.
const std::vector<Row>& otherExpenses()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 1; k <= TaxData_T1163New::kOtherExpenseRows; ++k) {
            n.push_back("fld_9896_spec_" + std::to_string(k));
            n.push_back(k == 1 ? std::string("fld_9896") : "fld_9896_" + std::to_string(k));
        }
        return n;
    }();
    static const std::vector<Row> rows = [] {
        std::vector<Row> r{heading(T1163_TR("Other expenses (specify)"))};
        for (size_t k = 0; k < names.size(); k += 2)
            r.push_back(line(T1163_TR("Other expense"), "9896", nullptr, names[k + 1].c_str(), nullptr)
                            .withEntry(names[k].c_str(), Box::Text, nullptr, 20));
        return r;
    }();
    return rows;
}
} // namespace

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T1163New_tab3"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, purchases());
    addRows(*this, *layout, allowable());
    addRows(*this, *layout, nonAllowable());
    addRows(*this, *layout, otherExpenses());
    addRows(*this, *layout, totals());
    layout->addStretch(1);
}

void TaxForm_T1163New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, purchases());
    markCalculated(*this, allowable());
    markCalculated(*this, nonAllowable());
    markCalculated(*this, otherExpenses());
    markCalculated(*this, totals());
    // Row 1 of the purchases is the point of sale adjustments: the calculation
    // writes its description and code, so they take no typing.
    const QString fixed = QCoreApplication::translate("TaxForm_T1163New_tab3", T1163_TR("Fixed: the point of sale "
                                                                                        "adjustments row."));
    for (const char* name : {"fld_qualifypur_spec_1", "fld_qualifypur_code_1"})
        if (auto* box = findChild<QLineEdit*>(QLatin1String(name))) {
            box->setReadOnly(true);
            box->setToolTip(fixed);
        }
}

void TaxForm_T1163New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t1163 = formAs<TaxData_T1163New>();
    if (!t1163)
        return;
    // The T1175's home expenses are typed on page 5 but count only when carried here.
    const QString tip =
        QCoreApplication::translate("TaxForm_T1163New_tab3",
                                    T1163_TR("Other expenses you describe. The business-use-of-home expenses of "
                                             "Form T1175 count only through this line: Area B total to carry, %1."))
            .arg(programLocale().toString(t1163->fld_areaB_total.value(), 'f', 2));
    for (int k = 1; k <= TaxData_T1163New::kOtherExpenseRows; ++k) {
        const QString name = k == 1 ? QStringLiteral("fld_9896") : QStringLiteral("fld_9896_%1").arg(k);
        if (auto* box = findChild<QLineEdit*>(name))
            box->setToolTip(tip);
    }
}
