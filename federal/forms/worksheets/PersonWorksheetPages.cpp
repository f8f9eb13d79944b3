#include "PersonWorksheetPages.h"
#include "Checks.h"
#include "DoubleLineEdit.h"
#include "TaxDataForm.h"
#include "OtherWorksheets.h"
#include "Prompt.h"

using Row = LineWorksheetPage::Row;

WST1SpouseInc_tab1::WST1SpouseInc_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WST1SpouseInc_tab1", "Spouse Income Details", {
          {Row::Entry, "fld_SpouseIncomeLine236", "Spouse net income from field 23600 of his or her return", "23600"},
          {Row::Note, nullptr, "Spouse or common-law partner's capital gain from mortgage"},
          {Row::Note, nullptr, "forclosures and conditional sales repossess. This amount"},
          {Row::Note, nullptr, "equals 50% of the total of lines 12400 and 15500 of schedule"},
          {Row::Entry, "fld_5230", "3 in spouse's return", "52300"},
          {Row::Note, nullptr, "Split income at field 68360 on spouse's form T1206, if"},
          {Row::Entry, "fld_5368", "any, otherwise enter '0'", "53680"},
          {Row::Note, nullptr, "If tax payer entered an Entry Date in the tax year, enter the following 2 fields and"},
          {Row::Total, "fld_SpouseIncomeLine236_1", "Make sure Field 52630 + Field 52670 = Spouse's Field 23600 ====>"},
          {Row::Note, nullptr, "Spouse's net income after tax payer's entry date, OR"},
          {Row::Entry, "fld_5263", "before tax payer's departure date", "52630"},
          {Row::Note, nullptr, "Spouse's net income before tax payer's entry date, OR"},
          {Row::Entry, "fld_5267", "after tax payer's departure date", "52670"},
          {Row::Entry, "fld_SpouseIncomeLine260", "Spouse taxable income from field 26000 of his or her return", "26000"},
      })
{
    if (!form || !form->isCoupledReturn())
        return;
    for (const char* copied : {"fld_SpouseIncomeLine236", "fld_5230", "fld_5368", "fld_SpouseIncomeLine260"}) {
        auto* box = findChild<DoubleLineEdit*>(QLatin1String(copied));
        box->setEnabled(false);
        box->setToolTip(tr("For coupled return, this field is copied from spouse's tax return."));
    }
}

// The amount from slips is the T1's (the taxpayer's own row), refilled by the
// calculation.
WorksheetMedExp_tab1::WorksheetMedExp_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WorksheetMedExp_tab1", "Medical Expense Details", {
          {Row::Entry, "fld_attcare", "Cost of attendant care"},
          {Row::Note, nullptr, "20% cost of Van adapted for transportation"},
          {Row::Entry, "fld_van", "of patient requiring use of a wheelchair", "+"},
          {Row::Note, nullptr, "Moving expenses for a patient's move to"},
          {Row::Entry, "fld_move", "a more accessible dwelling", "+"},
          {Row::FromSlips, "fld_other_fromslip", "Medical expenses claimed from tax slips", "+"},
          {Row::Entry, "fld_other", "Medical expenses other than above mentioned", "+"},
          {Row::Total, "fld_total", "Total medical expenses", "="},
      })
{
}

WSTpEmail_tab1::WSTpEmail_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(record, form, parent, "WSTpEmail_tab1", "Email notifications from the CRA", {
          {Row::Note, nullptr,
           "Sign up to get email notifications when you have new mail to view in My Account and when"},
          {Row::Note, nullptr,
           "important changes are made on your account. Please accept the following Terms and Conditions."},
          {Row::Note, nullptr, "Terms and Conditions"},
          {Row::Note, nullptr, "By providing your email address, you are registering for online mail and"},
          {Row::Note, nullptr, "authorizing the Canada Revenue Agency (CRA) to send you email notifications"},
          {Row::Note, nullptr, "when there is mail for you to view on My Account. Notices and other"},
          {Row::Note, nullptr, "correspondence delivered online are presumed to be sent on the date of the"},
          {Row::Note, nullptr, "email notification. Your notice of assessment or reassessment and other"},
          {Row::Note, nullptr, "correspondence eligible for online delivery will no longer be mailed."},
          {Row::Note, nullptr, "You are responsible for keeping your email address up to date in My Account."},
          {Row::Check, "fld_bAgreeTPEmail", "I agree to the Terms and Conditions above"},
          {Row::Text, "fld_TPEmail1", "Enter email:"},
          {Row::Text, "fld_TPEmail2", "Enter email again:"},
      })
{
}

bool WSTpEmail_tab1::validatePage()
{
    PutDataToDoc();
    auto* ws = recordAs<DataWSTpEmail>();
    if (!ws)
        return true;
    QString problem;
    if (!ws->validate())
        problem = tr("Please make sure email addresses are exactly identical.");
    else if (ws->fld_bAgreeTPEmail.isChecked() && !ws->fld_TPEmail1.str().isEmpty()
             && !checkEmail(ws->fld_TPEmail1.str().toUtf8().constData()))
        problem = tr("Please enter a valid email address, such as name@example.ca.");
    if (problem.isEmpty())
        return true;
    PromptService::instance().ask(PromptService::Information, tr("Email notifications from CRA"), problem, this);
    return false;
}
