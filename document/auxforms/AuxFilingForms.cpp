#include "AuxFilingForms.h"
#include "FieldListPage.h"
#include "Money.h"

CTaxData_RC71::CTaxData_RC71() : CAuxIdentityForm(FORM_RC71)
{
    setStandardName("RC71");
    addField(fld_busi_name, "fld_busi_name");
    addField(fld_discountercode, "fld_discountercode");
    addField(fld_busi_addr, "fld_busi_addr");
    addField(fld_busi_phone, "fld_busi_phone");
    addField(fld_refund_expected, "fld_refund_expected");
    addField(fld_discount_fee, "fld_discount_fee");
    addField(fld_amount_paid, "fld_amount_paid");
    addField(fld_esign_request_id, "fld_esign_request_id");
    addField(fld_esigned, "fld_esigned");
    addField(fld_esign_time, "fld_esign_time");
}

int CTaxData_RC71::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "RC71", this, QStringLiteral("RC71 - Discounter's statement"),
        {{"fld_busi_name", "Discounter's business name", true},
         {"fld_discountercode", "Discounter code", true},
         {"fld_busi_addr", "Business address", true},
         {"fld_busi_phone", "Business telephone number", true},
         {"fld_refund_expected", "Refund expected (from the return)", false},
         {"fld_discount_fee", "Discount fee", true},
         {"fld_amount_paid", "Amount paid to the client (refund less the fee)", false},
         {"fld_esign_request_id", "E-signature request", false},
         {"fld_esigned", "Signed electronically by the client", false},
         {"fld_esign_time", "Time of the electronic signature", false}},
        parent));
    return 1;
}

long CTaxData_RC71::Calculate01()
{
    fld_amount_paid = PositivePart(fld_refund_expected - fld_discount_fee.value());
    return 0;
}

TaxData_T183New::TaxData_T183New() : CAuxIdentityForm(FORM_T183)
{
    setStandardName("T183");
    addField(fld_busi_name, "fld_busi_name");
    addField(fld_efilenum, "fld_efilenum");
    addField(fld_pre_assessment, "fld_pre_assessment");
    addField(fld_post_assessment, "fld_post_assessment");
    addField(fld_prepared_at, "fld_prepared_at");
    addField(fld_sign_date, "fld_sign_date");
    addField(fld_refund_or_balance, "fld_refund_or_balance");
    addField(fld_esign_request_id, "fld_esign_request_id");
    addField(fld_refile, "fld_refile");
    addField(fld_email, "fld_email");
    addField(fld_direct_deposit, "fld_direct_deposit");
    addField(fld_150, "fld_150");
    addField(fld_260, "fld_260");
    addField(fld_350, "fld_350");
    addField(fld_484, "fld_484");
    addField(fld_485, "fld_485");
    addField(fld_esigned, "fld_esigned");
    addField(fld_esign_time, "fld_esign_time");
    addField(fld_dcn, "fld_dcn");
    addField(fld_preparer_authorized, "fld_preparer_authorized");
    addField(fld_authorization_expiry, "fld_authorization_expiry");
    addField(fld_noa_retrieval, "fld_noa_retrieval");
}

int TaxData_T183New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T183", this, QStringLiteral("T183 - Information return for electronic filing of an individual's return"),
        {{"fld_dcn", "Document control number (DCN) of this return", true},
         {"fld_efilenum", "EFILE number of the preparer", true},
         {"fld_busi_name", "Preparer's business name (from the preferences)", false},
         {"fld_preparer_authorized", "The taxpayer authorizes the preparer to act on this return", true},
         {"fld_authorization_expiry", "The authorization expires on", true},
         {"fld_noa_retrieval", "The taxpayer consents to the preparer retrieving the notice of assessment online", true},
         {"fld_email", "Taxpayer's e-mail address", true},
         {"fld_sign_date", "Date the taxpayer signed", true},
         {"fld_150", "Total income (line 15000)", false},
         {"fld_260", "Taxable income (line 26000)", false},
         {"fld_350", "Total federal non-refundable tax credits (line 35000)", false},
         {"fld_484", "Refund (line 48400)", false},
         {"fld_485", "Balance owing (line 48500)", false},
         {"fld_refile", "This is an amended return (ReFile)", false},
         {"fld_direct_deposit", "Direct deposit", false},
         {"fld_esign_request_id", "E-signature request", false},
         {"fld_esigned", "Signed electronically by the taxpayer", false},
         {"fld_esign_time", "Time of the electronic signature", false}},
        parent));
    return 1;
}

long TaxData_T183New::Calculate01()
{
    fld_refund_or_balance = IsPositiveAmount(fld_485) ? fld_485.value() : -fld_484.value();
    return 0;
}

TaxData_T1013New::TaxData_T1013New() : CAuxIdentityForm(FORM_T1013)
{
    setStandardName("T1013");
    addField(fld_date, "fld_date");
    addField(fld_phone, "fld_phone");
    addField(fld_sign_date, "fld_sign_date");
    addField(fld_filing_status, "fld_filing_status");
    addField(fld_filing_time, "fld_filing_time");
    addField(fld_confirmation, "fld_confirmation");
    addField(fld_error_text, "fld_error_text");
    addField(fld_software_code, "fld_software_code");
    addField(fld_rep_id, "fld_rep_id");
    addField(fld_efilenum, "fld_efilenum");
}

TaxData_T185::TaxData_T185() : CAuxIdentityForm(FORM_T185)
{
    setStandardName("T185");
    addField(fld_confirmation, "fld_confirmation");
    addField(fld_date, "fld_date");
    addField(fld_message, "fld_message");
    addField(fld_debit_amount, "fld_debit_amount");
    addField(fld_debit_date, "fld_debit_date");
    addField(fld_debit_overwrite, "fld_debit_overwrite");
    addField(fld_balance_owing, "fld_balance_owing");
}

int TaxData_T185::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T185", this, QStringLiteral("T185 - Pre-authorized debit agreement for the balance owing"),
        {{"fld_balance_owing", "Balance owing (line 48500)", false, "Line 48500 of the return."},
         {"fld_debit_overwrite", "Debit an amount of my choice instead of the balance owing", true},
         {"fld_debit_amount", "Amount to debit", true, "The balance owing, unless the box above is ticked.", {},
          "fld_debit_overwrite"},
         {"fld_debit_date", "Date of the debit", true},
         {"fld_confirmation", "Confirmation number of the filed agreement", false, "Given by the agency when filed."},
         {"fld_date", "Date filed", false, "Given by the agency when filed."},
         {"fld_message", "Message of the agency", false, "Given by the agency when filed."}},
        parent));
    return 1;
}

long TaxData_T185::Calculate01()
{
    if (!fld_debit_overwrite.isChecked())
        fld_debit_amount = PositivePart(fld_balance_owing);
    return 0;
}

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(FORM_T1135)
{
    setStandardName("T1135");
    addField(fld_filer_kind, "fld_filer_kind");
    addField(fld_first_name, "fld_first_name");
    addField(fld_middle_name, "fld_middle_name");
    addField(fld_last_name, "fld_last_name");
    addField(fld_sin, "fld_sin");
    addField(fld_addr, "fld_addr");
    addField(fld_city, "fld_city");
    addField(fld_prov, "fld_prov");
    addField(fld_postcode, "fld_postcode");
    addField(fld_phone, "fld_phone");
    addField(fld_country, "fld_country");
    addField(fld_year_start, "fld_year_start");
    addField(fld_amended, "fld_amended");
    addField(fld_max_cost, "fld_max_cost");
    addField(fld_filing_status, "fld_filing_status");
    addField(fld_filing_time, "fld_filing_time");
    addField(fld_confirmation, "fld_confirmation");
    addField(fld_status_overwrite, "fld_status_overwrite");
}

CTaxData_T1ADJ::CTaxData_T1ADJ() : CAuxIdentityForm(FORM_T1ADJ)
{
    setStandardName("T1-ADJ");
    addField(fld_request_date, "fld_request_date");
    addField(fld_tax_year, "fld_tax_year");
    addField(fld_line1, "fld_line1");
    addField(fld_previous_amount, "fld_previous_amount");
    addField(fld_revised_amount, "fld_revised_amount");
    addField(fld_change, "fld_change");
    addField(fld_explanation, "fld_explanation");
    addField(fld_rep_id, "fld_rep_id");
    addField(fld_efilenum, "fld_efilenum");
}

int CTaxData_T1ADJ::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T1-ADJ", this, QStringLiteral("T1-ADJ - T1 adjustment request"),
        {{"fld_request_date", "Date of the request", false, "Set when the form was added."},
         {"fld_line1", "Line number to change", true},
         {"fld_previous_amount", "Amount previously reported or assessed", true},
         {"fld_revised_amount", "Revised amount", true},
         {"fld_change", "Amount of the change", false, "The revised amount less the amount previously reported."},
         {"fld_explanation", "Explanation of the change", true},
         {"fld_rep_id", "Representative identifier (RepID)", true},
         {"fld_efilenum", "EFILE number of the preparer", true, "Filled from the preferences when they hold one."}},
        parent));
    return 1;
}

long CTaxData_T1ADJ::Calculate01()
{
    fld_change = fld_revised_amount - fld_previous_amount.value();
    return 0;
}

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(FORM_RC59)
{
    setStandardName("RC59");
    addField(fld_business_number, "fld_business_number");
    addField(fld_business_name, "fld_business_name");
    addField(fld_representative, "fld_representative");
    addField(fld_access_level, "fld_access_level");
    addField(fld_expiry, "fld_expiry");
}

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(FORM_RC59X)
{
    setStandardName("RC59X");
    addField(fld_business_number, "fld_business_number");
    addField(fld_business_name, "fld_business_name");
    addField(fld_cancel_all, "fld_cancel_all");
}

int TaxData_RC59_e::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "RC59", this, QStringLiteral("RC59 - Business consent for offline access"),
        {{"fld_business_number", "Business number (BN)", true},
         {"fld_business_name", "Business name", true},
         {"fld_representative", "Name of the representative (individual, group or business)", true},
         {"fld_access_level", "Level of access", true, nullptr,
          {{1, "Level 1 - disclose information"}, {2, "Level 2 - disclose information and make changes"}}},
         {"fld_expiry", "Expiry date of the consent (blank: until cancelled)", true}},
        parent));
    return 1;
}

int TaxData_RC59X_e::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "RC59X", this, QStringLiteral("RC59X - Cancellation of business consent or delegation of authority"),
        {{"fld_business_number", "Business number (BN)", true},
         {"fld_business_name", "Business name", true},
         {"fld_cancel_all", "Cancel the consent of every representative of this business", true}},
        parent));
    return 1;
}
