#include "AppServices.h"
#include "DialogRunner.h"
#include "DlgSealwickAfterPrint.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "Prompt.h"
#include "AuxFilingForms.h"
#include "ServerDefaults.h"
#include "TaxData_T1New.h"
#include "Utilities.h"
#include <QApplication>
#include <QDir>
#include <QTextDocument>

namespace {
// A peer's text shown as it came: never read as markup.
QString plain(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }

QString shortCode(int type)
{
    switch (type) {
    case 53: return QStringLiteral("RC71");
    case 96: return QStringLiteral("T183");
    case 117: return QStringLiteral("T1013");
    default: return FormCatalog::formTitle(type);
    }
}

bool signedForm(int type) { return type == FORM_T183 || type == FORM_RC71 || type == FORM_T1013; }
} // namespace

std::function<SealwickAccount()>& Form_Return::sealwickAccount()
{
    static std::function<SealwickAccount()> account = [] { return SealwickAccount::fromSettings(); };
    return account;
}

bool Form_Return::readyToSealwickCA()
{
    if (sealwickAccount()().ready())
        return true;
    gMsgInformation(QStringLiteral("Please enter the E-Signature service account's email and password in "
                                   "Preferences first."),
                    this);
    return false;
}

int Form_Return::loginToSealwickCA(QString& token)
{
    if (!readyToSealwickCA())
        return SealwickClient::kNotConfigured;
    MyWaitCursor wait;
    const int code = SealwickClient(sealwickAccount()()).login(token);
    if (code == SealwickClient::kLoginFailed)
        gMsgInformation(QStringLiteral("Login to the E-Signature service failed. Please check the service email and "
                                       "password in Preferences."));
    return code;
}

void Form_Return::OnSubmitSealwickForm(ENUMTYPE_FORM type)
{
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    STRUCT_FORMDATA_ITEM_2004* item = person ? person->GetFormDataItem(type, 0, false) : nullptr;
    if (!item) {
        gMsgInformation(QStringLiteral("Form[%1] is not in the tax return.").arg(shortCode(type)));
        return;
    }
    CString pdf;
    CreatePDF(0, 0, type, item->id, 0, &pdf);
}

void Form_Return::_SubmitSealwickFormType(ENUMTYPE_FORM type, bool datePosition, const QString& email,
                                          const CString& firstName, const CString& pdfPath)
{
    sendThroughSealwick(true, type, datePosition, email, firstName, pdfPath);
}

void Form_Return::_SubmitDocDelivery(ENUMTYPE_FORM type, const QString& email, const CString& firstName,
                                     const CString& pdfPath)
{
    sendThroughSealwick(false, type, false, email, firstName, pdfPath);
}

void Form_Return::sendThroughSealwick(bool signature, ENUMTYPE_FORM type, bool datePosition, const QString& email,
                                      const CString& firstName, const CString& pdfPath)
{
    if (!readyToSealwickCA())
        return;
    const SealwickAccount account = sealwickAccount()();
    if (account.serviceKey.isEmpty()) {
        gMsgInformation(QStringLiteral("The E-Signature service key is not installed in the secure store, so the "
                                       "service would refuse the request. Nothing was sent."),
                        this);
        return;
    }
    // A fresh code for each document, shown to the preparer only.
    const QString code = SealwickClient::oneTimePassword();
    const QString web = QStringLiteral("https://www.%1").arg(QLatin1String(ServerDefaults::kSealwickDomain));
    const QString what = signature ? QStringLiteral("An E-Signature link email will be sent to %1. Client can access "
                                                    "to sign the file using the one-time password %2.")
                                   : QStringLiteral("An E-Delivery link email will be sent to %1. Client can download "
                                                    "file using the one-time password %2.");
    const QString text =
        what.arg(email, code) +
        QStringLiteral(" Give the client this password yourself (in person or by phone), not by email.");
    const QString heading = signature ? QStringLiteral("Send for E-Signature through %1").arg(web)
                                      : QStringLiteral("Send for E-Delivery through %1").arg(web);
    if (PromptService::instance().ask(PromptService::Question, heading, text, this) != PromptService::Yes)
        return;
    SealwickClient::Sent sent;
    {
        MyWaitCursor wait;
        sent = SealwickClient(account).submit(signature, SealwickClient::formWord(signature, type, shortCode(type)),
                                              email, code, firstName, pdfPath, signature && datePosition);
    }
    const bool delivered = signature ? sent.requestId >= 0
                                     : sent.posted && !sent.text.startsWith(SealwickClient::invalidResultText());
    if (signature && delivered && m_family && (type == FORM_T183 || type == FORM_RC71)) {
        m_family->getCurIndvTaxData()->setFedString(type == FORM_T183 ? 10002 : 10005, QString::number(sent.requestId));
        refreshCurTabDataFromDoc();
    }
    QString shown = sent.text;
    if (delivered)
        shown += QStringLiteral("\n\nThe client opens the document with the one-time password %1.").arg(code);
    gMsgInformation(plain(shown));
}

void Form_Return::OnGetSealwickFormTime(ENUMTYPE_FORM type)
{
    if (!readyToSealwickCA())
        return;
    IndividualTaxData* person = m_family ? m_family->getCurIndvTaxData() : nullptr;
    CTaxData_Form* form = person ? person->GetFormData(type, 0, false) : nullptr;
    auto* t183 = type == FORM_T183 ? dynamic_cast<TaxData_T183New*>(form) : nullptr;
    auto* rc71 = type == FORM_RC71 ? dynamic_cast<CTaxData_RC71*>(form) : nullptr;
    QString id;
    if (t183)
        id = t183->fld_esign_request_id.str().trimmed();
    else if (rc71)
        id = rc71->fld_esign_request_id.str().trimmed();
    if (id.isEmpty()) {
        gMsgInformation(QStringLiteral("E-Signature request has not been initiated!"), this);
        return;
    }
    SealwickClient::Status status;
    {
        MyWaitCursor wait;
        status = SealwickClient(sealwickAccount()()).queryStatus(id);
    }
    if (status.loginFailed) {
        if (status.loginCode == SealwickClient::kLoginFailed)
            gMsgInformation(QStringLiteral("Login to the E-Signature service failed. Please check the service email "
                                           "and password in Preferences."));
        return;
    }
    if (status.completed) {
        if (t183 && status.signedAt.isValid()) {
            t183->fld_esign_time = status.signedAt;
            t183->fld_esigned = 1;
        }
        refreshCurTabDataFromDoc();
    }
    gMsgInformation(plain(status.text), this);
}

int Form_Return::fetchCustomizedClientLetter(const QString& pdfFolder, const QString& xmlFolder)
{
    AppServices* app = AppServices::instance();
    if (!app)
        return SealwickClient::kNotConfigured;
    if (!readyToSealwickCA())
        return SealwickClient::kNotConfigured;
    int version = 0;
    int code = 0;
    {
        MyWaitCursor wait;
        code = SealwickClient(sealwickAccount()())
                   .fetchClientLetter(pdfFolder, xmlFolder, app->config().CustomizedClientLetter_Ver, &version);
    }
    if (code == SealwickClient::kLoginFailed)
        gMsgInformation(QStringLiteral("Login to the E-Signature service failed. Please check the service email and "
                                       "password in Preferences."));
    if (code == SealwickClient::kLetterInstalled) {
        // Recorded only now that both files are in place.
        app->config().CustomizedClientLetter_Ver = version;
        app->dbManager().saveParameter("CustomizedClientLetter_Ver", version);
    }
    return code;
}

void Form_Return::offerPdf(int type, int formId, const QString& pdf, const QString& told)
{
    AppServices* app = AppServices::instance();
    const bool service = app && !QString(app->config().SealwickEmail).isEmpty();
    if (!service) {
        if (gMsgQuestion(told + QStringLiteral("The printable return (PDF) was written to:\n%1\n\nDo you want to open "
                                               "it now?")
                                    .arg(QDir::toNativeSeparators(pdf)),
                         this) == PromptService::Yes)
            pdfOpener()(pdf);
        return;
    }
    const bool signature = formId != 0 && signedForm(type);
    CString email, first;
    if (TaxData_T1New* t1 = m_family->getCurIndvTaxData()->t1()) {
        email = t1->fld_CnctEmail.str();
        if (QString(email).isEmpty())
            email = t1->fld_TPEmail.str();
        first = t1->fld_FirstName.str();
    }
    const QString path = QDir::fromNativeSeparators(pdf);
    const QString link = QStringLiteral("file:///%1").arg(path.startsWith(QLatin1Char('/')) ? path.mid(1) : path);
    if (!told.isEmpty())
        gMsgInformation(told.trimmed(), this);
    DlgSealwickAfterPrint dlg(signature ? 0 : 1, link, email, this);
    dlg.setWindowTitle(QStringLiteral("Generate Printable Return File"));
    if (DialogRunner::run(dlg) != QDialog::Accepted)
        return;
    const ENUMTYPE_FORM form = ENUMTYPE_FORM(formId != 0 ? type : 0);
    if (signature) {
        int hasDate = 0;
        if (type == FORM_T183)
            m_family->getCurIndvTaxData()->getFedAmountClaimed(10003, hasDate);
        else if (type == FORM_T1013)
            m_family->getCurIndvTaxData()->getFedAmountClaimed(10004, hasDate);
        _SubmitSealwickFormType(form, hasDate != 0, dlg.m_strEmail, first, pdf);
    } else {
        _SubmitDocDelivery(form, dlg.m_strEmail, first, pdf);
    }
}
