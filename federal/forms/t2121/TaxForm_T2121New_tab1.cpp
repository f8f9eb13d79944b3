#include "TaxForm_T2121New_tab1.h"
#include "CT1ComboBox.h"
#include "IndustryCodeDialog.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "TaxData_T2121New.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab1", text)

const std::vector<Row>& identification()
{
    static const std::vector<Row> rows = {
        line(TR("Is there a T4 slip related to this fishing activity?"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_ws_T4SlipIssued", Box::Check, TR("Yes")),
        heading(TR("Part 1 - Identification")),
        line(TR("Your name"), nullptr, nullptr, "fld_name", nullptr, Box::Text),
        line(TR("Social Insurance Number"), nullptr, nullptr, "fld_SIN", nullptr, Box::Text).limitedTo(10),
        line(TR("Fiscal period from"), nullptr, nullptr, "fld_beginperiod", nullptr, Box::Date),
        line(TR("Fiscal period to"), nullptr, nullptr, "fld_endperiod", nullptr, Box::Date, TR("The fiscal period that ends in 2024.")),
        line(TR("Was 2024 the last year of your fishing business?"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_bLastYear", Box::Check, TR("Yes")),
        line(TR("Boat name"), nullptr, nullptr, "fld_boatname", nullptr, Box::Text).limitedTo(160),
        line(TR("Business number"), nullptr, nullptr, "fld_GSTNumber", nullptr, Box::Text, TR("As 123456789RT0001."))
            .limitedTo(20),
        line(TR("Main species"), nullptr, nullptr, "fld_mainspecies", nullptr, Box::Text).limitedTo(80),
        line(TR("Industry code"), nullptr, nullptr, "fld_industrycode", nullptr, Box::Text, TR("Six digits."))
            .digits(6),
        line(TR("Vessel registration number (VRN)"), nullptr, nullptr, "fld_CFVLicense", nullptr, Box::Text)
            .limitedTo(160),
        line(TR("City"), nullptr, nullptr, "fld_city", nullptr, Box::Text).limitedTo(80),
        line(TR("Postal code"), nullptr, nullptr, "fld_postcode", nullptr, Box::Text,
             TR("As A1A 1A1; it sets the province.")).limitedTo(10),
        line(TR("Partnership identification number"), nullptr, nullptr, "fld_partnerID", nullptr, Box::Text,
             TR("Nine digits.")).digits(9),
        line(TR("Tax shelter identification number"), nullptr, nullptr, "fld_taxshelterID", nullptr, Box::Text,
             TR("As TS123456.")).limitedTo(20),
        line(TR("Your percentage of the partnership (%)"), nullptr, nullptr, "fld_percentowner", nullptr, Box::Percent,
             TR("Your share, at most 100."))
            .withEntry("fld_keep_own_share", Box::Check, TR("Overwrite ownership percentage(%)")),
        line(TR("Name and address of person or firm preparing this form"), nullptr, nullptr, "fld_preparer", nullptr,
             Box::Text).limitedTo(160),
        heading(TR("Part 2 - Internet business activities")),
        line(TR("How many Internet webpages and websites does your business earn income from?"), nullptr, nullptr,
             "fld_websites", nullptr, Box::Count),
        line(TR("Main web address 1"), nullptr, nullptr, "fld_http_1", nullptr, Box::Text).limitedTo(256),
        line(TR("Main web address 2"), nullptr, nullptr, "fld_http_2", nullptr, Box::Text).limitedTo(256),
        line(TR("Main web address 3"), nullptr, nullptr, "fld_http_3", nullptr, Box::Text).limitedTo(256),
        line(TR("Main web address 4"), nullptr, nullptr, "fld_http_4", nullptr, Box::Text).limitedTo(256),
        line(TR("Main web address 5"), nullptr, nullptr, "fld_http_5", nullptr, Box::Text).limitedTo(256),
        line(TR("Percentage of your gross income generated from the webpages and websites (%)"), nullptr, nullptr,
             "fld_webincome_percent", nullptr, Box::Percent),
    };
    return rows;
}

const std::vector<Row>& income()
{
    static const std::vector<Row> rows = {
        heading(TR("Part 3 - Fishing income")),
        inner(TR("Fish products"), nullptr, "fld_inc_1", "3A"),
        inner(TR("Other marine products"), "+", "fld_inc_2", "3B"),
        inner(TR("Grants, credits and rebates"), "+", "fld_inc_3", "3C"),
        inner(TR("Subsidies"), "+", "fld_inc_4", "3D"),
        inner(TR("Compensation for loss of fishing income or property"), "+", "fld_inc_5", "3E"),
        inner(TR("Sharesperson income (specify name of fishing boat and captain)"), "+", "fld_SharePsnInc", "3F")
            .withEntry("fld_captainname", Box::Text, nullptr, 80),
        inner(TR("Other income (specify)"), nullptr, "fld_9600", nullptr, Box::Amount,
              TR("Recaptured capital cost allowance of the schedule is added to it when the return is filed."))
            .coded("9600")
            .withEntry("fld_9600_spec", Box::Text, nullptr, 80),
        inner(TR("Recaptured capital cost allowance, filed with line 9600"), "+", "fld_cca_recapture", nullptr,
              Box::Calculated, TR("Classes of the capital cost allowance schedule whose closing balance is negative.")),
        line(TR("Gross income: Total of amounts 3A to 3F and line 9600 (enter this amount on line 14299 of your "
                "income tax and benefit return)"),
             "8299", "=", "fld_inc_a", nullptr, Box::Calculated,
             TR("Amounts 3A to 3F, line 9600 and any recaptured capital cost allowance.")),
        heading(TR("Supporting amounts for net fishing income")),
        line(TR("I have reviewed the supporting amounts below"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_bReviewSupportFld", Box::Check, TR("Reviewed")),
        line(TR("Income with tax withheld"), "53450", nullptr, "fld_5345", nullptr),
        line(TR("RRSP earned income calculation"), "55070", nullptr, "fld_5507", nullptr),
        line(TR("Claim for tax shelter loss or deduction"), "67650", nullptr, "fld_6765", nullptr),
        line(TR("Any other investment expenses claimed in the current tax year to earn property income"), "68080",
             nullptr, "fld_6808", nullptr),
        line(TR("Any other property income reported"), "68100", nullptr, "fld_6810", nullptr),
    };
    return rows;
}

// The province of the business (the postal code sets it when it names one),
// the accounting method (accrual stores 0, cash 1) and the industry code list.
QWidget* provinceAndMethod(QWidget* page, QPushButton*& find)
{
    auto* holder = new QWidget(page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const auto tr = [](const char* text) { return QCoreApplication::translate("TaxForm_T2121New_tab1", text); };
    row->addWidget(new QLabel(tr(TR("Province or territory:")), holder));
    auto* province = new CT1ComboBox(holder);
    province->setObjectName(QStringLiteral("fld_iProv"));
    province->LoadProvs();
    province->setFocusPolicy(Qt::StrongFocus);
    province->setToolTip(tr(TR("Taken from the postal code when it names a province or territory.")));
    row->addWidget(province);
    row->addSpacing(24);
    row->addWidget(new QLabel(tr(TR("Accounting\u00a0method:")), holder));
    const char* methods[] = {TR("Accrual"), TR("Cash")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(tr(methods[i]), holder);
        b->setObjectName(QStringLiteral("fld_accountmethod_%1").arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(b);
    }
    row->addStretch(1);
    find = new QPushButton(tr(TR("Find the industry code...")), holder);
    find->setObjectName(QStringLiteral("btnIndustryCode"));
    row->addWidget(find);
    return holder;
}
#undef TR
} // namespace

TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, identification());
    QPushButton* find = nullptr;
    layout->addWidget(provinceAndMethod(this, find));
    addRows(*this, *layout, income());
    layout->addStretch(1);
    // clicked comes from the user only: showing the statement never triggers it.
    connect(find, &QAbstractButton::clicked, this, &TaxForm_T2121New_tab1::onFindIndustryCode);
}

void TaxForm_T2121New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, identification());
    markCalculated(*this, income());
    PageTables::markStatementIdentity(*this);
}

void TaxForm_T2121New_tab1::onFindIndustryCode()
{
    auto* statement = formAs<TaxData_T2121New>();
    if (!statement)
        return;
    const QString code = IndustryCodeDialog::choose(statement->fld_industrycode.str(), this);
    if (code.isEmpty() || code == statement->fld_industrycode.str())
        return;
    statement->fld_industrycode = code;
    if (auto* box = findChild<StringLineEdit*>(QStringLiteral("fld_industrycode")))
        box->setText(code);
    CalcFormData(&statement->fld_industrycode);
}
