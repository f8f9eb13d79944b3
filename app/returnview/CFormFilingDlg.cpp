#include "CFormFilingDlg.h"
#include "AppServices.h"
#include "DateUtil.h"
#include "DialogRunner.h"
#include "DlgFilingResult.h"
#include "DlgMsgWithLink.h"
#include "EfileRequest.h"
#include "FamilyTaxData.h"
#include "FilingProgress.h"
#include "FormCatalog.h"
#include "FormFilingService.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "ViewSettings.h"
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
// The agency certified the debit agreement filing for this release.
const char* const kPadRevisionDate = "2025-06-16";
const char* const kErrorCodePage = "/faq/index.php?action=artikel&cat=6&id=35&artlang=en";

QString runFile(int which)
{
    CString path;
    if (AppServices* app = AppServices::instance())
        app->getFilingLogFilePath(path, which);
    return path;
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Plain text for the result dialog's HTML area.
QString asHtml(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")); }

void showResult(QWidget* parent, const QString& title, const QString& heading, const QString& detailsHtml,
                const QString& bottom, const QString& file)
{
    DlgFilingResult dlg(title, parent);
    dlg.setAgencyHost(DlgFilingResult::liveAgencyHost());
    dlg.setMsg(heading, detailsHtml, bottom, file);
    DialogRunner::run(dlg);
}
} // namespace

CFormFilingDlg::CFormFilingDlg(const CString& efilerNumber, ENUMTYPE_FORM form, const QByteArray& xml,
                               CFamilyTaxData* data, Form_Return* view)
    : QDialog(view), m_view(view), m_form(form), m_efilerNumber(efilerNumber),
      m_family(data), m_xml(xml)
{
    setObjectName(QStringLiteral("CFormFilingDlg"));
    QFont f = font();
    f.setPointSize(11);
    setFont(f);
    resize(612, 325);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    m_lbl1 = new QLabel(QStringLiteral("Submit Form To CRA"), this);
    m_lbl1->setObjectName(QStringLiteral("lbl1"));
    QFont heading = m_lbl1->font();
    heading.setPointSize(12);
    heading.setBold(true);
    m_lbl1->setFont(heading);
    m_lbl1->setTextFormat(Qt::PlainText);
    m_lbl2 = new QLabel(this);
    m_lbl2->setObjectName(QStringLiteral("lbl2"));
    m_lbl2->setTextFormat(Qt::RichText);
    m_lbl3 = new QLabel(this);
    m_lbl3->setObjectName(QStringLiteral("lbl3"));
    m_lbl3->setTextFormat(Qt::PlainText);
    auto* lbl4 = new QLabel(
        QStringLiteral("Make sure the program can access Internet to submit the filing. Usually the failure is caused "
                       "by anti-virus software blocking the program. Add Quillora as trusted program inside anti-virus "
                       "software."),
        this);
    lbl4->setObjectName(QStringLiteral("lbl4"));
    for (QLabel* l : {m_lbl2, m_lbl3, lbl4})
        l->setWordWrap(true);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_lbl1, m_lbl2, m_lbl3, lbl4, line, m_buttons})
        inner->addWidget(w);
    outer->addLayout(inner);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CFormFilingDlg::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter cancels: the filing needs a click on OK.
    auto* ok = qobject_cast<QPushButton*>(okButton());
    auto* cancel = qobject_cast<QPushButton*>(cancelButton());
    ok->setAutoDefault(false);
    ok->setDefault(false);
    cancel->setDefault(true);

    QString button = QStringLiteral("EFile Online");
    m_formName = FormCatalog::formTitle(form);
    if (form == FORM_T1013) {
        button = QStringLiteral("Submit E-Auth");
    } else if (form == FORM_T185) {
        button = QStringLiteral("Submit PAD");
        m_formName = QStringLiteral("T183-PAD");
    } else if (form == FORM_T1135) {
        button = QStringLiteral("Submit T1135");
        m_formName = QStringLiteral("T1135");
    }
    ok->setText(button);
    setWindowTitle(button);
}

QAbstractButton* CFormFilingDlg::okButton() const { return m_buttons->button(QDialogButtonBox::Ok); }
QAbstractButton* CFormFilingDlg::cancelButton() const { return m_buttons->button(QDialogButtonBox::Cancel); }

void CFormFilingDlg::SetStringInfo(const CString& name, const CString& sin)
{
    m_name = name;
    m_sin = sin;
    if (m_form == FORM_T1013)
        m_lbl1->setText(QStringLiteral("File E-Auth (T1013) Online"));
    else if (m_form == FORM_T185)
        m_lbl1->setText(QStringLiteral("File Pre-Authorized Debit Agreement (T185) Online"));
    else if (m_form == FORM_T1135)
        m_lbl1->setText(QStringLiteral("File T1135 Online"));
    m_lbl2->setText(QStringLiteral("This filing is for <b>%1 (%2)</b>")
                        .arg(QString(name).toHtmlEscaped(), QString(sin).toHtmlEscaped()));
}

void CFormFilingDlg::SetLabel3(const CString& text) { m_lbl3->setText(text); }

void CFormFilingDlg::accept()
{
    // One press files once: a second press while the first is on its way does nothing.
    if (!m_sendLock.tryLock(0))
        return;
    if (sendCode != -1 || !m_family) {
        m_sendLock.unlock();
        return;
    }
    if (QString(m_efilerNumber).trimmed().isEmpty() || efilePasswordForSending().isEmpty()) {
        gMsgInformation(QStringLiteral("Please enter EFiler ID/password and RepID into preference from menu Start | "
                                       "Preference."),
                        this);
        m_sendLock.unlock();
        return;
    }
    okButton()->setEnabled(false);
    TemplateValues values;
    values[QStringLiteral("efilerid")] = m_efilerNumber;
    if (m_form == FORM_T1013 || m_form == FORM_T185)
        fileT1013orT185(values);
    else
        fileT1135(values);
    m_sendLock.unlock();
    QDialog::accept();
}

void CFormFilingDlg::showUnsent(int code, const QString& what)
{
    DlgMsgWithLink dlg(QStringLiteral("Online Filing Failed"), this);
    if (FilingCode::isOutcomeUnknown(code)) {
        dlg.setWindowTitle(QStringLiteral("Online Filing Outcome Unknown"));
        dlg.setMsg1(QStringLiteral("%1 was sent, but the agency's answer did not arrive or could not be read (code "
                                   "%2), so it is not known whether it was filed. Nothing was changed.")
                        .arg(what)
                        .arg(code));
        dlg.setMsg2(QStringLiteral("Check the form's status with the agency before sending it again."));
    } else {
        dlg.setMsg1(QStringLiteral("%1 form submission failed. The error code is %2.").arg(what).arg(code));
        if (code == FilingCode::kNoPassword)
            dlg.setMsg2(QStringLiteral("The EFILE password is not set: enter it in the preferences before filing."));
        else
            dlg.setMsg2(QStringLiteral("The form was not sent; nothing was changed."));
    }
    DialogRunner::run(dlg);
}

void CFormFilingDlg::reportFiling(bool accepted, const QString& confirmation, const QString& message)
{
    // The report's own outcome does not change the filing's.
    if (m_view)
        m_view->sendFilingRecord(int(m_form), accepted, confirmation, message);
}

int CFormFilingDlg::fileT1013orT185(TemplateValues& values)
{
    const bool isT1013 = m_form == FORM_T1013;
    if (isT1013) {
        values[QStringLiteral("taxyear")] = QStringLiteral("2024");
    } else {
        AppServices* app = AppServices::instance();
        values[QStringLiteral("softwarecode")] = (app ? QString(app->config().EfileSoftwareCode) : QString()) + "P";
        values[QStringLiteral("revdate")] = QLatin1String(kPadRevisionDate);
        values[QStringLiteral("sin")] = m_sin;
    }
    StructT1013SoapResult reply;
    sendCode = FilingProgress::run(this, QStringLiteral("Sending %1 to the agency...").arg(m_formName),
                                   [&](const FilingProgress::Started& started) {
                                       return T1013orT183PadSOAP_request(isT1013, values, m_xml, &reply, started);
                                   });
    if (sendCode != FilingCode::kReplyRead) {
        showUnsent(sendCode, m_formName);
        return 0;
    }
    QStringList codeList;
    for (const CString& c : reply.responseCodes)
        codeList << c;
    const QString codes = codeList.join(QLatin1Char(','));
    const QString time = now();
    m_bFiled = reply.accepted(isT1013);
    if (m_bFiled) {
        m_family->updateFilingStatus(m_form, 1, reply.confirmationNumber);
        const QString text = QStringLiteral("%1 is submitted successfully. Time: %2").arg(m_formName, time);
        QString details = text + QStringLiteral("\nThe confirmation number is ") + QString(reply.confirmationNumber);
        if (!codes.isEmpty())
            details += QStringLiteral("\nFiling services return these codes: %1").arg(codes);
        if (AppServices* app = AppServices::instance())
            app->writeSuccFilingLog(m_name, text, reply.confirmationNumber, reply.message);
        reportFiling(true, reply.confirmationNumber, reply.message);
        showResult(this, QStringLiteral("%1 Filing Result").arg(m_formName), text, asHtml(details), QString(),
                   runFile(0));
        return 0;
    }
    m_family->updateFilingStatus(m_form, -1, codes);
    const QString text = QStringLiteral("%1 submission failed. The error message is:\n%2\nThe error codes are [%3].")
                             .arg(m_formName, QString(reply.message), codes);
    reportFiling(false, codes, reply.message);
    if (isT1013) {
        DlgMsgWithLink dlg(QStringLiteral("Online Filing Error Occured"), this);
        dlg.setMsg1(text);
        dlg.setMsg2(QStringLiteral("To find out what the error code means, follow the link below"));
        AppServices* app = AppServices::instance();
        const QString host = app ? QString(app->config().QuilloraWebServer) : QString();
        dlg.setLink(QUrl(QStringLiteral("https://") + host + QLatin1String(kErrorCodePage)));
        DialogRunner::run(dlg);
    } else {
        showResult(this, QStringLiteral("%1 Filing Result").arg(m_formName), QStringLiteral("Online Filing Error Occured"),
                   asHtml(text), QStringLiteral("Check filing result file"), runFile(1));
    }
    return 0;
}

int CFormFilingDlg::fileT1135(TemplateValues& values)
{
    if (ViewSettings::debugMode()) {
        // The agency's test case number; cancelled: none.
        QString testCase;
        if (!gMsgGetText(QStringLiteral("test ID"), QStringLiteral("Enter testcase ID:"), false, testCase, this))
            testCase.clear();
        values[QStringLiteral("testid")] = testCase;
    }
    m_family->getEfileDataInfo(values, FORM_T1135);
    StructT1135SoapResult reply;
    sendCode = FilingProgress::run(this, QStringLiteral("Sending T1135 to the agency..."),
                                   [&](const FilingProgress::Started& started) {
                                       return T1135SOAP_request(values, m_xml, &reply, started);
                                   });
    const QString time = now();
    if (sendCode != FilingCode::kReplyRead) {
        if (FilingCode::isOutcomeUnknown(sendCode))
            showUnsent(sendCode, QStringLiteral("T1135"));
        else
            gMsgInformation(QStringLiteral("Error filing T1135, return code = %1.").arg(sendCode), this);
        return sendCode;
    }
    m_bFiled = !QString(reply.confirmationNumber).isEmpty();
    if (m_bFiled) {
        m_family->updateFilingStatus(FORM_T1135, 1, reply.confirmationNumber);
        const QString text = QStringLiteral("%1 is submitted successfully. Time: %2").arg(QStringLiteral("T1135"), time);
        const QString plain = QTextDocumentFragment::fromHtml(QString(reply.message)).toPlainText().trimmed();
        if (AppServices* app = AppServices::instance())
            app->writeSuccFilingLog(m_name, text, reply.confirmationNumber, plain);
        reportFiling(true, reply.confirmationNumber, plain);
        // The agency's message is escaped already, its links made anchors.
        showResult(this, QStringLiteral("T1135 Web Service Result"), text, reply.message, QString(), runFile(0));
        return 0;
    }
    const QString text = QStringLiteral("%1 submission failed. \nThe error codes are [%2].\nTime: %3")
                             .arg(QString(m_name), QString(reply.resultCode), time);
    m_family->updateFilingStatus(FORM_T1135, -1, text);
    reportFiling(false, QString(reply.resultCode),
                 QTextDocumentFragment::fromHtml(QString(reply.message)).toPlainText().trimmed());
    showResult(this, QStringLiteral("T1135 Web Service Result"), text, reply.message, QString(), runFile(1));
    return 0;
}
