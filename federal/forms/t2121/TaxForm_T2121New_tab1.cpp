#include "TaxForm_T2121New_tab1.h"
#include "IndustryCodeDialog.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "T2121PageLines.h"
#include "TaxData_T2121New.h"
#include <QPushButton>
#include <QVBoxLayout>

using namespace T2121PageLines;

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_tab1", text)

const std::vector<Line>& identification()
{
    static const std::vector<Line> lines = {
        {Kind::Check, TR("Check if there is a T4 slip related to this fishing activity."), "fld_ws_T4SlipIssued"},
        {Kind::Heading, TR("Identification")},
        {Kind::Text, TR("Your name"), "fld_name"},
        {Kind::Text, TR("Social Insurance Number"), "fld_SIN", nullptr, nullptr, 10},
        {Kind::Date, TR("Fiscal period, from:"), "fld_beginperiod", nullptr,
         TR("The first day of the fiscal period that ends in 2024.")},
        {Kind::Date, TR("to: (yyyy/mm/dd)"), "fld_endperiod", nullptr, TR("A day of 2024.")},
        {Kind::Check, TR("The tax year is the last year of fishing."), "fld_bLastYear"},
        {Kind::Text, TR("Boat name"), "fld_boatname", nullptr, nullptr, 160},
        {Kind::Text, TR("Business Number (format 123456789RT0001)"), "fld_GSTNumber", nullptr, nullptr, 20},
        {Kind::Text, TR("Main species"), "fld_mainspecies", nullptr, nullptr, 80},
        {Kind::Text, TR("Industry code"), "fld_industrycode", nullptr, TR("Six digits."), 6},
        {Kind::Text, TR("Vessel registration number (VRN):"), "fld_CFVLicense", nullptr, nullptr, 160},
        {Kind::Text, TR("City"), "fld_city", nullptr, nullptr, 80},
        {Kind::Province, TR("Province or territory"), "fld_iProv", nullptr,
         TR("Taken from the postal code when it names a province or territory.")},
        {Kind::Text, TR("Postal code"), "fld_postcode", nullptr, nullptr, 10},
        {Kind::Text, TR("Partnership identification number"), "fld_partnerID", nullptr, TR("Nine digits."), 9},
        {Kind::Text, TR("Name and address of person or firm preparing this form"), "fld_preparer", nullptr, nullptr,
         160},
        {Kind::Text, TR("Tax shelter identification number"), "fld_taxshelterID", nullptr, nullptr, 20},
        {Kind::Percent, TR("Your percentage of the partnership (%)"), "fld_percentowner", nullptr,
         TR("Your share, at most 100.")},
        {Kind::Check, TR("Overwrite ownership percentage(%)"), "fld_keep_own_share"},
        {Kind::Method, TR("Accounting method"), "fld_accountmethod"},
    };
    return lines;
}

const std::vector<Line>& internet()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Internet business activities")},
        {Kind::Count, TR("How many Internet webpages and websites does your business earn income from?"),
         "fld_websites"},
        {Kind::Note, TR("Provide the main webpage or site address(es) (also known as URL address(es)):")},
        {Kind::Text, TR("http://"), "fld_http_1", nullptr, nullptr, 256},
        {Kind::Text, TR("http://"), "fld_http_2", nullptr, nullptr, 256},
        {Kind::Text, TR("http://"), "fld_http_3", nullptr, nullptr, 256},
        {Kind::Text, TR("http://"), "fld_http_4", nullptr, nullptr, 256},
        {Kind::Text, TR("http://"), "fld_http_5", nullptr, nullptr, 256},
        {Kind::Percent, TR("Percentage of your gross income generated from the webpages and websites (%)"),
         "fld_webincome_percent"},
    };
    return lines;
}

const std::vector<Line>& income()
{
    static const std::vector<Line> lines = {
        {Kind::Heading, TR("Part 3 - Fishing income")},
        {Kind::Amount, TR("Fish products"), "fld_inc_1", "3A"},
        {Kind::Amount, TR("Other marine products"), "fld_inc_2", "3B"},
        {Kind::Amount, TR("Grants, credits and rebates"), "fld_inc_3", "3C"},
        {Kind::Amount, TR("Subsidies"), "fld_inc_4", "3D"},
        {Kind::Amount, TR("Compensation for loss of fishing income or property"), "fld_inc_5", "3E"},
        {Kind::Amount, TR("Sharesperson income (specify name of fishing boat and captain below)"),
         "fld_SharePsnInc", "3F"},
        {Kind::Text, TR("Captain name:"), "fld_captainname", nullptr, nullptr, 80},
        {Kind::Text, TR("Other income (specify:)"), "fld_9600_spec", nullptr, nullptr, 80},
        {Kind::Amount, TR("Other income"), "fld_9600", "9600",
         TR("Recaptured capital cost allowance of the schedule is added to this line when filed.")},
        {Kind::Calculated, TR("Recaptured capital cost allowance, filed with line 9600"), "fld_cca_recapture",
         nullptr, TR("Classes of the capital cost allowance schedule whose closing balance is negative.")},
        {Kind::Calculated,
         TR("Gross income: Total of amounts 3A to 3F and line 9600 (enter this amount on line 14299 of your income "
            "tax and benefit return)"),
         "fld_inc_a", "8299", TR("Amounts 3A to 3F, line 9600 and any recaptured capital cost allowance.")},
        {Kind::Check, TR("Please review the following supporting fields"), "fld_bReviewSupportFld"},
        {Kind::Amount, TR("Income with tax withheld"), "fld_5345", "53450"},
        {Kind::Amount, TR("RRSP earned income calculation"), "fld_5507", "55070"},
        {Kind::Amount, TR("Claim for tax shelter loss or deduction"), "fld_6765", "67650"},
        {Kind::Amount, TR("Any other investment expenses claimed in the current tax year to earn property income"),
         "fld_6808", "68080"},
        {Kind::Amount, TR("Any other property income reported"), "fld_6810", "68100"},
    };
    return lines;
}
#undef TR
} // namespace

TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addLines(*this, *layout, identification());
    auto* find = new QPushButton(tr("Find the industry code..."), this);
    find->setObjectName(QStringLiteral("btnIndustryCode"));
    layout->addWidget(find, 0, Qt::AlignRight);
    addLines(*this, *layout, internet());
    addLines(*this, *layout, income());
    layout->addStretch(1);
    // Digits only, as the filing takes them.
    if (auto* code = findChild<StringLineEdit*>(QStringLiteral("fld_industrycode")))
        code->setInputMask(QStringLiteral("000000"));
    if (auto* partnership = findChild<StringLineEdit*>(QStringLiteral("fld_partnerID")))
        partnership->setInputMask(QStringLiteral("000000000"));
    // clicked comes from the user only: showing the statement never triggers it.
    connect(find, &QAbstractButton::clicked, this, &TaxForm_T2121New_tab1::onFindIndustryCode);
}

void TaxForm_T2121New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    PageTables::markStatementIdentity(*this);
    markCalculated(*this, income());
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
