#pragma once
#include "CString.h"
#include <QByteArray>
#include <QDialog>
#include <QMutex>
#include <functional>

class CFamilyTaxData;
class EfileService;
struct SoapFilingResult;
class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Sends one person's validated return to the agency. It shows whose return is
// about to go and its status line (and, in debug mode, takes a test case
// number); its send button runs one transmission under a lock (EFILE, or in
// NETFILE mode the terms and then the return) and shows the outcome in the
// filing result dialog. Every button closes it, so one
// dialog sends at most once. The caller reads the outputs after it closes.
class CNetfileResultDlg : public QDialog
{
    Q_OBJECT
public:
    // mode 1: EFILE; any other value: NETFILE.
    CNetfileResultDlg(int mode, CFamilyTaxData* family, int refile, const QByteArray& xml, QWidget* parent = nullptr);

    void SetStringInfo(const CString& summary, const CString& name);
    static bool allowTestId();

    // Outputs after the dialog closed.
    bool fileSucceeded = false;
    CString confirmationText;  // accepted: the confirmation number; rejected: the outcome code text
    CString resultMessage;     // accepted: the agency's message
    QString testCaseText;
    int sendCode = -1;         // the filing code of the transmission; -1: nothing sent

    QLineEdit* testCaseField() const { return m_testCase; }
    // The NETFILE terms step: 0 with agreement 1 when the taxpayer accepted
    // the terms, anything else ends the transmission. Tests replace it.
    static std::function<int(int& agreement, bool refile, QWidget* parent)>& termsStep();
    // The NETFILE e-mail and balance of the taxpayer, after a NETFILE transmission.
    const CString& netfileEmail() const { return m_netfileEmail; }
    double netfileBalance() const { return m_netfileBalance; }
    QAbstractButton* sendButton() const;
    QAbstractButton* cancelButton() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void onSendInternetFile();
    void sendEFile();
    void sendNetFile();
    static QString unknownOutcomeText();
public:
    // What the user is told when the agency's service (EFILE or NETFILE) could
    // not be reached: nothing was sent.
    static QString notReachedText(const QString& service);
private:
    // A transmission that got no readable answer: the details (plain text)
    // and any message of the agency, with the result file's link.
    void showFailure(const QString& heading, const QString& details, const SoapFilingResult& result);
    // An accepted filing's entry in the filing log (the message as plain text).
    void logAccepted(const SoapFilingResult& result);
    // Reports a read EFILE outcome to the filing-report service through the
    // return view that opened the dialog; the number shown in the result line.
    int reportFiling(bool accepted, const QString& confirmation, const QString& message);
    void showResult(const QString& heading, const QString& details, const QString& bottom, const QString& file);
    // After an accepted NETFILE with an e-mail or a balance: the agency's
    // online services that help next.
    void showAfterNetfile();

    QMutex m_sendLock;
    int m_mode;
    CFamilyTaxData* m_family;
    int m_refile;
    QByteArray m_xml;
    CString m_taxpayerName;
    CString m_statusSummary;
    CString m_netfileEmail;
    double m_netfileBalance = 0;
    QLabel* m_caption;
    QLineEdit* m_testCase;
    QLabel* m_summary;
    QLabel* m_msg1;
    QDialogButtonBox* m_buttons;
};
