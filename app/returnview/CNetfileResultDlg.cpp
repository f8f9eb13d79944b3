#include "CNetfileResultDlg.h"
#include "AppServices.h"
#include "DateUtil.h"
#include "DialogRunner.h"
#include "DlgFilingResult.h"
#include "EfileRequest.h"
#include "EfileService.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "NetfileRequest.h"
#include "NetfileTerms.h"
#include "PpgAfterNetfile_tab1.h"
#include "TaxData_T1New.h"
#include "FilingProgress.h"
#include "SoapFilingResult.h"
#include "ViewSettings.h"
#include "WizardBase.h"
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QFrame* line(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString runFile(int which)
{
    CString path;
    if (AppServices* app = AppServices::instance())
        app->getFilingLogFilePath(path, which);
    return path;
}

// The host of the service the dialog files with: its links may open.
QString agencyHost(bool efile)
{
    AppServices* app = AppServices::instance();
    if (!app || efile)
        return DlgFilingResult::liveAgencyHost();
    return QUrl(QStringLiteral("https://") + QString(app->config().NETFILESERVER)).host();
}
} // namespace

CNetfileResultDlg::CNetfileResultDlg(int mode, CFamilyTaxData* family, int refile, const QByteArray& xml,
                                     QWidget* parent)
    : QDialog(parent), m_mode(mode), m_family(family), m_refile(refile), m_xml(xml)
{
    setObjectName(QStringLiteral("CNetfileResultDlg"));
    setWindowTitle(mode == 1 ? QStringLiteral("EFile Tax Return to CRA") : QStringLiteral("NetFile Tax Return to CRA"));
    resize(704, 367);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    auto* box = new QVBoxLayout(frame);
    box->setSpacing(3);
    box->setContentsMargins(5, 5, 5, 5);
    auto* grid = new QGridLayout;
    m_caption = label(frame, "lblResult", QString());
    m_caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_testCase = new QLineEdit(frame);
    m_testCase->setObjectName(QStringLiteral("edtTestcase"));
    m_testCase->setVisible(false);
    grid->addWidget(m_caption, 0, 0);
    grid->addWidget(m_testCase, 0, 1);
    box->addLayout(grid);
    box->addWidget(label(frame, "label_5",
                         QStringLiteral("Please confirm the return result below before you submit the return to CRA.")));
    m_summary = label(frame, "lblResult_2", QString());
    m_summary->setStyleSheet(QStringLiteral("color:blue"));
    // A long status line or name wraps rather than widening the dialog past the screen.
    m_summary->setWordWrap(true);
    box->addWidget(m_summary);
    box->addWidget(line(frame, "line"));
    box->addStretch();
    m_msg1 = label(frame, "lblMsg1",
                   QStringLiteral("NetFile/EFile is for one person only at a time, please don't forget to submit "
                                  "spouse's return."));
    m_msg1->setWordWrap(true);
    box->addWidget(m_msg1);
    box->addStretch();
    QLabel* separate = label(frame, "label_2",
                             QStringLiteral("T1134/T1135 and E-Auth (former T1013) is NOT filed along with T1 return, "
                                            "you need to file them separately."));
    separate->setWordWrap(true);
    box->addWidget(separate);
    box->addStretch();
    box->addWidget(label(frame, "lblMsgBottom", QString()));
    box->addWidget(line(frame, "line_2"));
    outer->addWidget(frame);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->setCenterButtons(true);
    outer->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &CNetfileResultDlg::on_buttonBox_clicked);
}

void CNetfileResultDlg::SetStringInfo(const CString& summary, const CString& name)
{
    m_statusSummary = summary;
    m_taxpayerName = name;
}

bool CNetfileResultDlg::allowTestId() { return ViewSettings::debugMode(); }

QAbstractButton* CNetfileResultDlg::sendButton() const { return m_buttons->button(QDialogButtonBox::Ok); }
QAbstractButton* CNetfileResultDlg::cancelButton() const { return m_buttons->button(QDialogButtonBox::Cancel); }

void CNetfileResultDlg::showEvent(QShowEvent* event)
{
    m_testCase->setVisible(allowTestId());
    const bool efile = m_mode == 1;
    m_caption->setText(efile ? QStringLiteral("EFile (by Tax Professional)")
                             : QStringLiteral("NetFile (for yourself, family member or friend's tax return)"));
    sendButton()->setText(efile ? QStringLiteral("EFile Return") : QStringLiteral("NetFile Return"));
    m_summary->setText(m_statusSummary);
    m_msg1->setText((efile ? QStringLiteral("This T1 EFile filing is only for %1")
                           : QStringLiteral("This T1 NetFile filing is only for %1"))
                        .arg(QString(m_taxpayerName)));
    QDialog::showEvent(event);
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton* button)
{
    if (button == cancelButton()) {
        done(0);
    } else if (button == sendButton()) {
        onSendInternetFile();
        done(0);
    }
}

void CNetfileResultDlg::onSendInternetFile()
{
    if (!m_family)
        return;
    if (!m_sendLock.tryLock(0))
        return;
    if (m_mode == 1)
        sendEFile();
    else
        sendNetFile();
    m_sendLock.unlock();
}

std::function<int(int&, bool, QWidget*)>& CNetfileResultDlg::termsStep()
{
    static std::function<int(int&, bool, QWidget*)> step = NetfileSOAP_request1;
    return step;
}

QString CNetfileResultDlg::unknownOutcomeText()
{
    return QStringLiteral("The agency's answer did not arrive or could not be read, so it is not known whether the "
                          "return was filed. Nothing was changed. Check the return's status with the agency before "
                          "sending it again.");
}

void CNetfileResultDlg::sendNetFile()
{
    int agreement = 0;
    if (termsStep()(agreement, m_refile != 0, this) != 0)
        return;
    int testCase = 0;
    if (allowTestId()) {
        testCaseText = m_testCase->text().trimmed();
        testCase = testCaseText.toInt();
    }
    TemplateValues values;
    m_family->getNetfileDataInfo(values, agreement, m_netfileEmail, m_netfileBalance, testCase);
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    const QString accessCode = person && person->t1() ? QString(person->t1()->fld_nac.str()) : QString();
    SoapFilingResult result(1);
    const int code = FilingProgress::run(this, QStringLiteral("Sending the return to the agency..."),
                                         [&](const FilingProgress::Started& started) {
                                             return NetfileSOAP_request2(values, accessCode, m_xml, &result, started);
                                         });
    sendCode = code;
    const QString resultFile = runFile(1);
    if (code != FilingCode::kReplyRead) {
        QString details;
        if (FilingCode::isOutcomeUnknown(code))
            details = unknownOutcomeText();
        else if (code == FilingCode::kRequestNotComposed)
            details = QStringLiteral("Msg: %1; Code: %2.").arg(QStringLiteral("compose NetFile failed")).arg(code);
        else if (code == FilingCode::kPostFailed)
            details = notReachedText(QStringLiteral("NETFILE"));
        else
            details = QStringLiteral("An unexpected error happened inside software. Please contact Quillora software "
                                     "support.");
        if (!FilingCode::isOutcomeUnknown(code) && code != FilingCode::kPostFailed)
            details += QStringLiteral(" The return was not sent; nothing was changed.");
        showFailure(QStringLiteral("NetFile Filing Failed"), details, result);
        return;
    }
    if (result.accepted) {
        logAccepted(result);
        const QString heading =
            QStringLiteral("Netfile is submitted successfully. The confirmation code is [%1].\nResult code is [%2]\n"
                           "Time: %3")
                .arg(QString(result.confirmationNumber), QString(result.statusText),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        showResult(heading, result.message, QStringLiteral("Check filing log file"), runFile(0));
        confirmationText = result.confirmationNumber;
        resultMessage = result.message;
        fileSucceeded = true;
        showAfterNetfile();
        return;
    }
    fileSucceeded = false;
    confirmationText.clear();
    showResult(QStringLiteral("Netfile submission is NOT successful!\nResult code is [%1]")
                   .arg(QString(result.statusText).trimmed()),
               result.message, QStringLiteral("Check filing result file"), resultFile);
}

void CNetfileResultDlg::showResult(const QString& heading, const QString& details, const QString& bottom,
                                   const QString& file)
{
    DlgFilingResult dlg(m_mode == 1 ? QStringLiteral("Efile Filing Result") : QStringLiteral("Netfile Filing Result"),
                        this);
    dlg.setAgencyHost(agencyHost(m_mode == 1));
    dlg.setMsg(heading, details, bottom, file);
    DialogRunner::run(dlg);
}

QString CNetfileResultDlg::notReachedText(const QString& service)
{
    return QStringLiteral("The agency's %1 service could not be reached: check the internet connection, the "
                          "firewall and the agency's service hours. Nothing was sent and the return is unchanged; "
                          "file it again once the connection works.")
        .arg(service);
}

void CNetfileResultDlg::showFailure(const QString& heading, const QString& details, const SoapFilingResult& result)
{
    // The agency's message is escaped already, its links made anchors.
    QString html = details.toHtmlEscaped();
    if (!QString(result.message).isEmpty())
        html += QStringLiteral("<br/><br/>") + QString(result.message);
    showResult(heading, html, QStringLiteral("Check filing result file"), runFile(1));
}

void CNetfileResultDlg::logAccepted(const SoapFilingResult& result)
{
    const QString plain = QTextDocumentFragment::fromHtml(QString(result.message)).toPlainText().trimmed();
    if (AppServices* app = AppServices::instance())
        app->writeSuccFilingLog(m_taxpayerName, m_statusSummary, result.confirmationNumber, plain);
}

int CNetfileResultDlg::reportFiling(bool accepted, const QString& confirmation, const QString& message)
{
    auto* view = qobject_cast<Form_Return*>(parentWidget());
    if (!view)
        return 0;
    // The service keeps plain text: the agency's message loses its markup.
    return view->sendFilingRecord(1, accepted, confirmation,
                                  QTextDocumentFragment::fromHtml(message).toPlainText().trimmed());
}

void CNetfileResultDlg::sendEFile()
{
    TemplateValues values;
    if (allowTestId()) {
        testCaseText = m_testCase->text().trimmed();
        if (!testCaseText.isEmpty())
            values[QStringLiteral("testid")] = testCaseText;
    }
    m_family->getEfileDataInfo(values, FORM_T1);
    const QString dcn = values.value(QStringLiteral("efilerID")) + values.value(QStringLiteral("dcn"));
    SoapFilingResult result(1);
    const int code = FilingProgress::run(this, QStringLiteral("Sending the return to the agency..."),
                                         [&](const FilingProgress::Started& started) {
                                             return EOLSOAP_request(values, m_xml, &result, started);
                                         });
    sendCode = code;
    const QString now = GetCurTime();
    const QString resultFile = runFile(1);
    if (code != FilingCode::kReplyRead) {
        QString details;
        if (FilingCode::isOutcomeUnknown(code))
            details = unknownOutcomeText();
        else if (code == FilingCode::kNoPassword)
            details = QStringLiteral("The EFILE password is not set: enter it in the preferences before filing. The "
                                     "return was not sent.");
        else if (code == FilingCode::kPostFailed)
            details = notReachedText(QStringLiteral("EFILE"));
        else
            details = QStringLiteral("Msg: %1; Code: %2.")
                          .arg(QStringLiteral("efile failed, check firewall and write file access"))
                          .arg(code)
                      + QStringLiteral(" The return was not sent; nothing was changed.");
        showFailure(QStringLiteral("EFile Filing Failed"), details, result);
        return;
    }
    if (result.accepted) {
        logAccepted(result);
        QString message = result.message;
        bool ok = false;
        const int cv = QString(result.cvIndicator).trimmed().toInt(&ok);
        if (ok && cv == 2139)
            message += QStringLiteral("<br/><br/>(E) 2139 - The CRA is performing pre-assessment verification on this "
                                      "return. Supporting documentation may or may not be requested. Please do not "
                                      "submit any documentation unless you are asked to do so.");
        else if (ok && cv == 24)
            message += QStringLiteral("<br/><br/>(E) 24 - The CRA may perform a verification of this taxpayer's "
                                      "return. If so, the processing may be delayed and supporting documentation may "
                                      "be requested. Please do not submit any documentation unless you are asked to "
                                      "do so.");
        const QString heading = QStringLiteral("Efile is submitted successfully. Result code is [%1]. The confirmation "
                                               "number is [%2].\n%3")
                                    .arg(QString(result.resultCode), QString(result.confirmationNumber), now);
        const int reported = reportFiling(true, result.confirmationNumber, message);
        showResult(heading, message, QStringLiteral("Check filing log file (%1)").arg(reported), runFile(0));
        confirmationText = result.confirmationNumber;
        resultMessage = message;
        fileSucceeded = true;
        return;
    }
    fileSucceeded = false;
    QString heading;
    if (result.isError184()) {
        heading = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                 "code is [%3], Error clue codes are [%4]. ")
                      .arg(QString(m_taxpayerName), dcn, QString(result.resultCode), QString(result.statusText));
        confirmationText = QStringLiteral("code=%1, clue=%2").arg(QString(result.resultCode), QString(result.statusText));
    } else {
        heading = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                 "code is [%3]. ")
                      .arg(QString(m_taxpayerName), dcn, QString(result.resultCode));
        confirmationText = QStringLiteral("code=%1").arg(QString(result.resultCode));
    }
    heading += now;
    const int reported = reportFiling(false, confirmationText, heading);
    showResult(heading, result.message, QStringLiteral("Check filing log file (%1)").arg(reported), resultFile);
}

void CNetfileResultDlg::showAfterNetfile()
{
    const bool emailGiven = !QString(m_netfileEmail).trimmed().isEmpty();
    if (!emailGiven && !PpgAfterNetfile_tab1::balanceMatters(m_netfileBalance))
        return;
    WizardBase wizard(this, QStringLiteral("CRA Online Service"));
    wizard.addPage(new PpgAfterNetfile_tab1(emailGiven, m_netfileBalance, &wizard));
    wizard.initUI(770, 540);
    wizard.exec();
}
