#include "TaxForm_T2042New_tab1.h"
#include "CT1ComboBox.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "TaxData_T2042New.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T2042_TR(text) QT_TRANSLATE_NOOP("TaxForm_T2042New_tab1", text)

const std::vector<Row>& identification()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Part 1 - Identification")),
        line(T2042_TR("Your name"), nullptr, nullptr, "fld_name", nullptr, Box::Text),
        line(T2042_TR("Your social insurance number"), nullptr, nullptr, "fld_SIN", nullptr, Box::Text),
        line(T2042_TR("Fiscal period from"), nullptr, nullptr, "fld_beginperiod", nullptr, Box::Date),
        line(T2042_TR("Fiscal period to"), nullptr, nullptr, "fld_endperiod", nullptr, Box::Date,
             T2042_TR("The fiscal period that ends in 2024.")),
        line(T2042_TR("Was 2024 the last year of your farming business?"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_bLastYear", Box::Check, T2042_TR("Yes")),
        line(T2042_TR("Name of farm"), nullptr, nullptr, "fld_farmname", nullptr, Box::Text,
             T2042_TR("At most 24 letters are filed.")).limitedTo(160),
        line(T2042_TR("Business number"), nullptr, nullptr, "fld_GSTNumber", nullptr, Box::Text,
             T2042_TR("As 123456789RT0001.")).limitedTo(20),
        line(T2042_TR("Main product or service"), nullptr, nullptr, "fld_mainprod", nullptr, Box::Text).limitedTo(80),
        line(T2042_TR("Industry code"), nullptr, nullptr, "fld_industrycode", nullptr, Box::Text,
             T2042_TR("The six-digit industry code of the farm.")).digits(6),
        line(T2042_TR("Farm address"), nullptr, nullptr, "fld_farmaddr", nullptr, Box::Text).limitedTo(160),
        line(T2042_TR("City"), nullptr, nullptr, "fld_town", nullptr, Box::Text).limitedTo(80),
        line(T2042_TR("Postal code"), nullptr, nullptr, "fld_postcode", nullptr, Box::Text,
             T2042_TR("As A1A 1A1; it sets the farm's province.")).limitedTo(10),
        line(T2042_TR("Tax shelter identification number"), nullptr, nullptr, "fld_taxshelterID", nullptr, Box::Text,
             T2042_TR("As TS123456.")).limitedTo(20),
        line(T2042_TR("Partnership identification number"), nullptr, nullptr, "fld_partnerID", nullptr, Box::Text,
             T2042_TR("Nine digits.")).digits(9),
        line(T2042_TR("Your percentage of the partnership (%)"), nullptr, nullptr, "fld_percentowner", nullptr,
             Box::Percent, T2042_TR("From 0 to 100."))
            .withEntry("fld_keep_own_share", Box::Check, T2042_TR("Overwrite ownership percentage(%)")),
        line(T2042_TR("Name and address of the person or firm preparing this form"), nullptr, nullptr, "fld_preparer",
             nullptr, Box::Text).limitedTo(160),
        heading(T2042_TR("Part 2 - Internet business activities")),
        line(T2042_TR("Number of webpages and websites your business earns income from"), nullptr, nullptr,
             "fld_websites", nullptr, Box::Count),
        line(T2042_TR("Main web address 1"), nullptr, nullptr, "fld_http_1", nullptr, Box::Text).limitedTo(256),
        line(T2042_TR("Main web address 2"), nullptr, nullptr, "fld_http_2", nullptr, Box::Text).limitedTo(256),
        line(T2042_TR("Main web address 3"), nullptr, nullptr, "fld_http_3", nullptr, Box::Text).limitedTo(256),
        line(T2042_TR("Main web address 4"), nullptr, nullptr, "fld_http_4", nullptr, Box::Text).limitedTo(256),
        line(T2042_TR("Main web address 5"), nullptr, nullptr, "fld_http_5", nullptr, Box::Text).limitedTo(256),
        line(T2042_TR("Percentage of your gross income generated from webpages and websites (%)"), nullptr, nullptr,
             "fld_webincome_percent", nullptr, Box::Percent),
    };
    return rows;
}

const std::vector<Row>& income()
{
    static const std::vector<Row> rows = {
        heading(T2042_TR("Part 3 - Farming income")),
        inner(T2042_TR("Wheat"), nullptr, "fld_inc_1", nullptr).coded("9371"),
        inner(T2042_TR("Oats"), nullptr, "fld_inc_2", nullptr).coded("9372"),
        inner(T2042_TR("Barley"), nullptr, "fld_inc_3", nullptr).coded("9373"),
        inner(T2042_TR("Mixed grains"), nullptr, "fld_inc_4", nullptr).coded("9374"),
        inner(T2042_TR("Corn"), nullptr, "fld_inc_5", nullptr).coded("9375"),
        inner(T2042_TR("Canola"), nullptr, "fld_inc_6", nullptr).coded("9376"),
        inner(T2042_TR("Flaxseed"), nullptr, "fld_inc_7", nullptr).coded("9377"),
        inner(T2042_TR("Soybeans"), nullptr, "fld_inc_8", nullptr).coded("9378"),
        inner(T2042_TR("Other grains and oilseeds"), nullptr, "fld_inc_9", nullptr).coded("9370"),
        inner(T2042_TR("Fruit"), nullptr, "fld_inc_11", nullptr).coded("9421"),
        inner(T2042_TR("Potatoes"), nullptr, "fld_inc_12", nullptr).coded("9422"),
        inner(T2042_TR("Vegetables (excluding potatoes)"), nullptr, "fld_inc_13", nullptr).coded("9423"),
        inner(T2042_TR("Tobacco"), nullptr, "fld_inc_14", nullptr).coded("9424"),
        inner(T2042_TR("Other crops"), nullptr, "fld_inc_15", nullptr).coded("9420"),
        inner(T2042_TR("Greenhouse and nursery products"), nullptr, "fld_inc_16", nullptr).coded("9425"),
        inner(T2042_TR("Forage crops or seeds"), nullptr, "fld_inc_17", nullptr).coded("9426"),
        inner(T2042_TR("Cattle"), nullptr, "fld_inc_18", nullptr).coded("9471"),
        inner(T2042_TR("Swine"), nullptr, "fld_inc_19", nullptr).coded("9472"),
        inner(T2042_TR("Poultry"), nullptr, "fld_inc_20", nullptr).coded("9473"),
        inner(T2042_TR("Sheep and lambs"), nullptr, "fld_inc_21", nullptr).coded("9474"),
        inner(T2042_TR("Livestock and animal products revenue"), nullptr, "fld_inc_22", nullptr).coded("9470"),
        inner(T2042_TR("Milk and cream (excluding dairy subsidies)"), nullptr, "fld_inc_23", nullptr).coded("9476"),
        inner(T2042_TR("Eggs for consumption"), nullptr, "fld_inc_24", nullptr).coded("9477"),
        inner(T2042_TR("Other commodities"), nullptr, "fld_inc_25", nullptr).coded("9520"),
        inner(T2042_TR("Dairy subsidies"), nullptr, "fld_inc_26", nullptr).coded("9541"),
        inner(T2042_TR("Crop insurance"), nullptr, "fld_inc_27", nullptr).coded("9542"),
        inner(T2042_TR("Other program payments"), nullptr, "fld_inc_28", nullptr).coded("9540"),
        inner(T2042_TR("Rebates"), nullptr, "fld_inc_29", nullptr).coded("9570"),
        inner(T2042_TR("Custom or contract work"), nullptr, "fld_inc_30", nullptr).coded("9601"),
        inner(T2042_TR("Insurance proceeds"), nullptr, "fld_inc_31", nullptr).coded("9604"),
        inner(T2042_TR("Patronage dividends"), nullptr, "fld_inc_32", nullptr).coded("9605"),
        inner(T2042_TR("Other income (specify)"), nullptr, "fld_inc_33", nullptr, Box::Amount,
              T2042_TR("Recaptured capital cost allowance is added to it when the return is filed."))
            .coded("9600")
            .withEntry("fld_inc_spec_33", Box::Text, nullptr, 80),
        line(T2042_TR("Gross income"), "9659", "=", "fld_inc_34", nullptr, Box::Calculated,
             T2042_TR("The income lines added, with any recaptured capital cost allowance; at least 0.")),
        heading(T2042_TR("Supporting amounts for net farming income")),
        line(T2042_TR("I have reviewed the supporting amounts below"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_bReviewSupportFld", Box::Check, T2042_TR("Reviewed")),
        line(T2042_TR("Income with tax withheld"), "53450", nullptr, "fld_5345", nullptr),
        line(T2042_TR("RRSP earned income calculation"), "55070", nullptr, "fld_5507", nullptr),
        line(T2042_TR("Claim for tax shelter loss or deduction"), "67650", nullptr, "fld_6765", nullptr),
        line(T2042_TR("Other investment expenses claimed to earn property income"), "68080", nullptr, "fld_6808",
             nullptr),
        line(T2042_TR("Other property income reported"), "68100", nullptr, "fld_6810", nullptr),
    };
    return rows;
}

// The farm's province (the postal code sets it when it names one), and the
// accounting method: accrual stores 0, cash 1.
QWidget* farmDetails(QWidget* page)
{
    auto translate = [](const char* text) { return QCoreApplication::translate("TaxForm_T2042New_tab1", text); };
    auto* holder = new QWidget(page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // Short captions the page's fitting need not wrap.
    row->addWidget(new QLabel(translate(T2042_TR("Province\u00a0of\u00a0the\u00a0farm:")), holder));
    auto* provinces = new CT1ComboBox(holder);
    provinces->setObjectName(QStringLiteral("fld_iProv"));
    provinces->LoadProvs();
    provinces->setFocusPolicy(Qt::StrongFocus);
    provinces->setToolTip(translate(T2042_TR("Taken from the postal code when it names a province or territory.")));
    row->addWidget(provinces);
    row->addSpacing(24);
    row->addWidget(new QLabel(translate(T2042_TR("Accounting\u00a0method:")), holder));
    const char* methods[] = {T2042_TR("Accrual"), T2042_TR("Cash")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(translate(methods[i]), holder);
        b->setObjectName(QStringLiteral("fld_accountmethod_%1").arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(b);
    }
    row->addStretch(1);
    return holder;
}
} // namespace

TaxForm_T2042New_tab1::TaxForm_T2042New_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2042New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, identification());
    layout->addWidget(farmDetails(this));
    addRows(*this, *layout, income());
    layout->addStretch(1);
}

void TaxForm_T2042New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, identification());
    markCalculated(*this, income());
    PageTables::markStatementIdentity(*this);
}
