#include "TaxForm_T1163New_tab4.h"
#include "LineGrid.h"
#include "TaxData_T1163New.h"
#include "cca/CcaGrid.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T1163_TR(text) QT_TRANSLATE_NOOP("TaxForm_T1163New_tab4", text)

const std::vector<Row>& netIncome()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Net income (loss)")),
        line(T1163_TR("Gross farming income"), "9959", nullptr, "fld_9959_1", nullptr, Box::Calculated,
             T1163_TR("Line 9959 of page 2.")),
        line(T1163_TR("Total farming expenses"), "9968", "-", "fld_9968_1", nullptr, Box::Calculated,
             T1163_TR("Line 9968 of page 3.")),
        line(T1163_TR("Net income (loss) before adjustments"), "9969", "=", "fld_9969", nullptr, Box::Calculated,
             T1163_TR("Line 9959 minus line 9968.")),
        line(T1163_TR("Other deductions"), "9940", "-", "fld_9940", nullptr),
        line(T1163_TR("Amount A"), nullptr, "=", "fld_9940_after", "A", Box::Calculated,
             T1163_TR("Line 9969 minus line 9940.")),
        inner(T1163_TR("Optional inventory adjustment included in 2024"), nullptr, "fld_9941", nullptr),
        inner(T1163_TR("Mandatory inventory adjustment included in 2024"), "+", "fld_9942", nullptr),
        line(T1163_TR("Amount B"), nullptr, "+", "fld_9942_after", "B", Box::Calculated,
             T1163_TR("Lines 9941 and 9942 added.")),
        line(T1163_TR("Amount C"), nullptr, "=", "fld_a", "C", Box::Calculated, T1163_TR("Amounts A and B added.")),
        line(T1163_TR("Your share of amount C"), nullptr, nullptr, "fld_b", "D", Box::Calculated,
             T1163_TR("Amount C times your percentage; all of it for a sole proprietor.")),
        line(T1163_TR("Return of fuel charge proceeds to farmers tax credit allocated to you"), "9951", "+", "fld_9951",
             "E"),
        line(T1163_TR("Amount F"), nullptr, "=", "fld_b4_9944", "F", Box::Calculated,
             T1163_TR("Amounts D and E added.")),
        line(T1163_TR("Net income (loss) after adjustments"), "9944", nullptr, "fld_9944", nullptr, Box::Calculated,
             T1163_TR("Amount F.")),
        line(T1163_TR("Business-use-of-home expenses"), "9934", "+", "fld_9934", nullptr, Box::Calculated,
             T1163_TR("For a loss only: the smaller of the loss and the home expenses of the schedule.")),
        line(T1163_TR("GST/HST rebate for partners received in the year"), "9974", "+", "fld_9974", nullptr),
        line(T1163_TR("Net farming income (loss): add lines 9944, 9934 and 9974"), "9946", "=", "fld_9946", nullptr,
             Box::Calculated, T1163_TR("Lines 9944, 9934 and 9974 added; line 14100 of the return.")),
        heading(T1163_TR("Supporting fields for net farm income")),
        line(T1163_TR("I have reviewed the supporting fields"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_bReviewSupportFld", Box::Check, T1163_TR("reviewed")),
        line(T1163_TR("Income with tax withheld"), "53450", nullptr, "fld_5345", nullptr),
        line(T1163_TR("Statement of tax shelter loss or deduction"), "67650", nullptr, "fld_6765", nullptr),
        line(T1163_TR("RRSP earned income calculation"), "55070", nullptr, "fld_5507", nullptr),
        line(T1163_TR("Cumulative investment expenses"), "68080", nullptr, "fld_6808", nullptr),
        line(T1163_TR("Cumulative investment income"), "68100", nullptr, "fld_6810", nullptr),
        heading(T1163_TR("Partnership")),
        line(T1163_TR("Partnership name"), nullptr, nullptr, "fld_partnername", nullptr, Box::Text),
        line(T1163_TR("Partnership number (9 digits)"), nullptr, nullptr, "fld_partnernumber", nullptr, Box::Text),
        line(T1163_TR("Your share (%)"), nullptr, nullptr, "fld_yourshare", nullptr, Box::Percent,
             T1163_TR("From 0 to 100; a sole proprietor owns 100."))
            .withEntry("fld_bOverwritePercentIfShared", Box::Check, T1163_TR("keep when shared")),
    };
    return rows;
}

const CcaGrid::Area& partners()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T1163_TR("Partners"),
        5,  // the rows the record files
        true,
        {{
            {nullptr, T1163_TR("PIN"), "fld_partner_PIN_", Entry::Text, nullptr, nullptr, nullptr, 20},
            {nullptr, T1163_TR("First name"), "fld_partner_firstname_", Entry::Text, nullptr, nullptr, nullptr, 30},
            {nullptr, T1163_TR("Last name"), "fld_partner_lastname_", Entry::Text, nullptr, nullptr, nullptr, 30},
            {nullptr, T1163_TR("Corporation name"), "fld_partner_businame_", Entry::Text, nullptr, nullptr, nullptr, 30},
            {nullptr, T1163_TR("Share (%)"), "fld_partnershare_", Entry::Percent, T1163_TR("From 0 to 100.")},
        }},
        {},
    };
    return area;
}
// Partners 6 to 8, which an older statement may hold: shown so that the
// preparer sees what the checks count; only partners 1 to 5 are filed, so
// these take no typing.
const char* const kStoredOnly = T1163_TR("Kept from an older statement: only partners 1 to 5 are filed.");

#define T1163_STORED_PARTNER(k)                                                                            \
    subHeading(T1163_TR("Partner " #k)),                                                                   \
        line(T1163_TR("PIN"), nullptr, nullptr, "fld_partner_PIN_" #k, nullptr, Box::Text),               \
        line(T1163_TR("First name"), nullptr, nullptr, "fld_partner_firstname_" #k, nullptr, Box::Text),   \
        line(T1163_TR("Last name"), nullptr, nullptr, "fld_partner_lastname_" #k, nullptr, Box::Text),     \
        line(T1163_TR("Corporation name"), nullptr, nullptr, "fld_partner_businame_" #k, nullptr, Box::Text), \
        line(T1163_TR("Share (%)"), nullptr, nullptr, "fld_partnershare_" #k, nullptr, Box::ShownPercent, kStoredOnly)

const std::vector<Row>& storedPartners()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Partners 6 to 8 kept from an older statement")),
        T1163_STORED_PARTNER(6),
        T1163_STORED_PARTNER(7),
        T1163_STORED_PARTNER(8),
    };
    return rows;
}
} // namespace

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T1163New_tab4"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, netIncome());
    CcaGrid::addArea(*this, *layout, partners());
    m_storedPartners = new QWidget(this);
    auto* stored = new QVBoxLayout(m_storedPartners);
    stored->setContentsMargins(0, 0, 0, 0);
    addRows(*this, *stored, storedPartners());
    layout->addWidget(m_storedPartners);
    layout->addStretch(1);
}

void TaxForm_T1163New_tab4::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, netIncome());
    CcaGrid::markCalculated(*this, partners());
    markCalculated(*this, storedPartners());
    const QString storedOnly = QCoreApplication::translate("TaxForm_T1163New_tab4", kStoredOnly);
    for (auto* box : m_storedPartners->findChildren<QLineEdit*>()) {
        box->setReadOnly(true);
        box->setToolTip(storedOnly);
    }
}

void TaxForm_T1163New_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Shown only when an older statement holds any of them (the form's page layout key).
    const auto* f = formAs<TaxData_T1163New>();
    m_storedPartners->setVisible(f && f->hasStoredPartners());
}
