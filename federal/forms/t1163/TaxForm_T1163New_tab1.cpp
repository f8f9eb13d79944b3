#include "TaxForm_T1163New_tab1.h"
#include "CT1ComboBox.h"
#include "LineGrid.h"
#include "TaxData_T1163New.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define T1163_TR(text) QT_TRANSLATE_NOOP("TaxForm_T1163New_tab1", text)

const std::vector<Row>& participant()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("AgriStability and AgriInvestment program participant")),
        line(T1163_TR("First name"), nullptr, nullptr, "fld_firstname", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("Last name"), nullptr, nullptr, "fld_lastname", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("S.I.N."), nullptr, nullptr, "fld_SIN", nullptr, Box::Text).limitedTo(9),
        line(T1163_TR("Telephone"), nullptr, nullptr, "fld_telephone", nullptr, Box::Text,
             T1163_TR("As (000)-0000000.")).limitedTo(20),
        line(T1163_TR("Cellphone"), nullptr, nullptr, "fld_cellphone", nullptr, Box::Text,
             T1163_TR("As (000)-0000000.")).limitedTo(20),
        line(T1163_TR("Fax"), nullptr, nullptr, "fld_fax", nullptr, Box::Text, T1163_TR("As (000)-0000000."))
            .limitedTo(20),
        line(T1163_TR("Email"), nullptr, nullptr, "fld_Email", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("Contact person"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_hasContact", Box::Check,
                       T1163_TR("Check if you have a contact person, and fill the contact form")),
        line(T1163_TR("First name"), nullptr, nullptr, "fld_contact_fn", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("Last name"), nullptr, nullptr, "fld_contact_ln", nullptr, Box::Text).limitedTo(80),
        line(T1163_TR("Business name"), nullptr, nullptr, "fld_contact_businessname", nullptr, Box::Text)
            .limitedTo(160),
        line(T1163_TR("Address"), nullptr, nullptr, "fld_contact_addr", nullptr, Box::Text).limitedTo(120),
        line(T1163_TR("City/town"), nullptr, nullptr, "fld_contact_city", nullptr, Box::Text).limitedTo(40),
        line(T1163_TR("Postal code"), nullptr, nullptr, "fld_contact_postcode", nullptr, Box::Text).limitedTo(20),
        line(T1163_TR("Telephone number"), nullptr, nullptr, "fld_contact_tel", nullptr, Box::Text,
             T1163_TR("As (000)-0000000.")).limitedTo(20),
        line(T1163_TR("Cellphone number"), nullptr, nullptr, "fld_contact_cell", nullptr, Box::Text,
             T1163_TR("As (000)-0000000.")).limitedTo(20),
        line(T1163_TR("Fax number"), nullptr, nullptr, "fld_contact_fax", nullptr, Box::Text,
             T1163_TR("As (000)-0000000; may stay empty.")).limitedTo(20),
    };
    return rows;
}

const std::vector<Row>& farming()
{
    static const std::vector<Row> rows = {
        heading(T1163_TR("Farming information")),
        line(T1163_TR("Participant Identification Number"), nullptr, nullptr, "fld_NISA_number", nullptr, Box::Text,
             T1163_TR("The eight-digit number of the programs.")).limitedTo(20),
        line(T1163_TR("Number of years"), nullptr, nullptr, "fld_years", nullptr),
        line(T1163_TR("Industry code"), nullptr, nullptr, "fld_industry_code", nullptr, Box::Text,
             T1163_TR("The six-digit industry code of the farm.")).limitedTo(20),
        line(T1163_TR("This is last year of farming"), nullptr, nullptr, nullptr, nullptr)
            .withEntry("fld_lastyear", Box::Check, T1163_TR("Yes")),
        line(T1163_TR("Have you completed a production cycle on at least one of the commodities you produced?"),
             nullptr, nullptr, "fld_CompleteCycle", nullptr, Box::YesNo),
        line(T1163_TR("If you checked 'No' to the above question, were you unable to complete a production cycle "
                      "due to disaster circumstances?"),
             nullptr, nullptr, "fld_UnableDisaster", nullptr, Box::YesNo),
        line(T1163_TR("Are you, or anyone who participated in the preparation of this form on your behalf, a "
                      "current or former federal public office holder or employee of Agriculture and Agri-Food "
                      "Canada?"),
             nullptr, nullptr, "fld_bPublicOfficer", nullptr, Box::YesNo),
    };
    return rows;
}

// A province list with its caption; the field holds the province's number (0: none).
QWidget* provinceRow(QWidget* page, const char* caption, const char* field, const char* hint)
{
    auto translate = [](const char* text) { return QCoreApplication::translate("TaxForm_T1163New_tab1", text); };
    auto* holder = new QWidget(page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(translate(caption), holder));
    auto* provinces = new CT1ComboBox(holder);
    provinces->setObjectName(QLatin1String(field));
    provinces->LoadProvs();
    provinces->setFocusPolicy(Qt::StrongFocus);
    provinces->setToolTip(translate(hint));
    row->addWidget(provinces);
    row->addStretch(1);
    return holder;
}
} // namespace

TaxForm_T1163New_tab1::TaxForm_T1163New_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T1163New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, participant());
    layout->addWidget(provinceRow(this, T1163_TR("Contact person's province or territory:"), "fld_iContactProv",
                                  T1163_TR("Needed when you have a contact person.")));
    addRows(*this, *layout, farming());
    layout->addWidget(provinceRow(this, T1163_TR("Province of main farmstead:"), "fld_farmsteadprov",
                                  T1163_TR("The province or territory of the main farmstead; needed to file.")));
    layout->addStretch(1);
}

void TaxForm_T1163New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1163New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, participant());
    markCalculated(*this, farming());
}
