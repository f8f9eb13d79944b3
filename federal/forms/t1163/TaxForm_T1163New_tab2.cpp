#include "TaxForm_T1163New_tab2.h"
#include "LineGrid.h"
#include "TaxData_T1163New.h"
#include "cca/CcaGrid.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T1163_TR(text) QT_TRANSLATE_NOOP("TaxForm_T1163New_tab2", text)

const std::vector<Row>& farm()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Farm")),
        line(T1163_TR("Farm name"), nullptr, nullptr, "fld_farmname", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("Business number"), nullptr, nullptr, "fld_BusinessNumber", nullptr, Box::Text,
             T1163_TR("The farm's business number (BN), as 123456789RC0001."))
            .limitedTo(80),
        line(T1163_TR("GST/HST number"), nullptr, nullptr, "fld_GSTNumber", nullptr, Box::Text,
             T1163_TR("The farm's GST/HST account number, as 123456789RT0001."))
            .limitedTo(20),
        line(T1163_TR("Farm address"), nullptr, nullptr, "fld_addr", nullptr, Box::Text).limitedTo(120),
        line(T1163_TR("Postal code"), nullptr, nullptr, "fld_postcode", nullptr, Box::Text).limitedTo(8),
        line(T1163_TR("Fiscal period from"), nullptr, nullptr, "fld_beginperiod", nullptr, Box::Date),
        line(T1163_TR("Fiscal period to"), nullptr, nullptr, "fld_endperiod", nullptr, Box::Date,
             T1163_TR("The fiscal period that ends in 2024.")),
        note(T1163_TR("Was your farming operation involved in any of the following? (Check all applicable boxes for "
                      "this operation.)")),
        line(T1163_TR("Feeder association"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_feeder", Box::Check, T1163_TR("a member of a feeder association")),
        line(T1163_TR("Crop share"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_landlord", Box::Check, T1163_TR("a crop share (landlord)")),
        line(T1163_TR("Crop share"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_tenant", Box::Check, T1163_TR("a crop share (tenant)")),
    };
    return rows;
}

const CcaGrid::Area& sales()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T1163_TR("Commodity sales and program payments"),
        TaxData_T1163New::kSalesRows,
        true,
        {{
            {nullptr, T1163_TR("Description"), "fld_qualifypayment_spec_", Entry::Text, nullptr, nullptr, nullptr, 60},
            {nullptr, T1163_TR("Line"), "fld_qualifypayment_code_", Entry::Text,
             T1163_TR("The commodity or program payment code, three digits."), nullptr, nullptr, 10},
            {nullptr, T1163_TR("Amount"), "fld_qualifypayment_sales_"},
        }},
        {{T1163_TR("Total A: Total of commodity sales and program payments - 9950"), "fld_9950", "Amount", true,
          T1163_TR("The amounts of the rows added."), true}},
    };
    return area;
}

const std::vector<Row>& otherIncome()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Other farming income")),
        line(T1163_TR("Other program payments"), "9540", nullptr, "fld_9540", nullptr),
        line(T1163_TR("Business risk management (BRM) and disaster assistance program payments"), "9544", nullptr,
             "fld_9544", nullptr),
        line(T1163_TR("Resales, rebates, GST/HST for allowable expenses"), "9574", nullptr, "fld_9574", nullptr),
        line(T1163_TR("Resales, rebates, GST/HST for non-allowable expenses, and recapture of capital cost "
                      "allowance (CCA)"),
             "9575", nullptr, "fld_9575", nullptr, Box::Amount,
             T1163_TR("Recapture of capital cost allowance is added to it from the schedule.")),
        line(T1163_TR("Agricultural contract work"), "9601", nullptr, "fld_9601", nullptr),
        line(T1163_TR("Patronage dividends"), "9605", nullptr, "fld_9605", nullptr),
        line(T1163_TR("Interest"), "9607", nullptr, "fld_9607", nullptr),
        line(T1163_TR("Gravel"), "9610", nullptr, "fld_9610", nullptr),
        line(T1163_TR("Trucking (farm-related only)"), "9611", nullptr, "fld_9611", nullptr),
        line(T1163_TR("Resales of commodities purchased"), "9612", nullptr, "fld_9612", nullptr),
        line(T1163_TR("Leases (gas, oil well, surface, etc.)"), "9613", nullptr, "fld_9613", nullptr),
        line(T1163_TR("Machine rentals"), "9614", nullptr, "fld_9614", nullptr),
    };
    return rows;
}

const CcaGrid::Area& otherIncomeRows()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T1163_TR("Other income - 9600"),
        TaxData_T1163New::kOtherIncomeRows,
        true,
        {{
            {nullptr, T1163_TR("Description"), "fld_9600_spec_", Entry::Text, nullptr, nullptr, nullptr, 20},
            {nullptr, T1163_TR("Amount"), "fld_9600_"},
        }},
        {},
    };
    return area;
}

const std::vector<Row>& totals()
{
    static const std::vector<Row> rows = {
        line(T1163_TR("Total B: Total of other farming income"), nullptr, nullptr, "fld_total_B", nullptr,
             Box::Calculated, T1163_TR("The other farming income lines added, with the recapture of the schedule.")),
        line(T1163_TR("Gross farming income: Total A plus Total B"), "9959", "=", "fld_9959", nullptr,
             Box::Calculated, T1163_TR("Totals A and B added; at least 0. Line 14099 of the return.")),
    };
    return rows;
}

// Two answers of the farm, each -1 until chosen: the ownership (sole
// proprietorship 0, partnership 1) and the accounting method (accrual 0, cash 1).
QWidget* farmChoices(QWidget* page)
{
    auto translate = [](const char* text) { return QCoreApplication::translate("TaxForm_T1163New_tab2", text); };
    auto* holder = new QWidget(page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char* caption;
        const char* field;
        const char* answers[2];
    } choices[] = {
        {T1163_TR("Ownership:"), "fld_soleowner", {T1163_TR("Sole proprietorship"), T1163_TR("Partnership")}},
        {T1163_TR("Method of accounting:"), "fld_accountmethod", {T1163_TR("Accrual method"), T1163_TR("Cash method")}},
    };
    for (const auto& c : choices) {
        row->addWidget(new QLabel(translate(c.caption), holder));
        for (int i = 0; i < 2; ++i) {
            auto* b = new QRadioButton(translate(c.answers[i]), holder);
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(c.field)).arg(i));
            b->setFocusPolicy(Qt::StrongFocus);
            row->addWidget(b);
        }
        row->addSpacing(24);
    }
    row->addStretch(1);
    return holder;
}
} // namespace

TaxForm_T1163New_tab2::TaxForm_T1163New_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T1163New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, farm());
    layout->addWidget(farmChoices(this));
    CcaGrid::addArea(*this, *layout, sales());
    addRows(*this, *layout, otherIncome());
    CcaGrid::addArea(*this, *layout, otherIncomeRows());
    addRows(*this, *layout, totals());
    layout->addStretch(1);
}

void TaxForm_T1163New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, farm());
    CcaGrid::markCalculated(*this, sales());
    markCalculated(*this, otherIncome());
    CcaGrid::markCalculated(*this, otherIncomeRows());
    markCalculated(*this, totals());
}
