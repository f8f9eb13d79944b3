#pragma once
#include "CString.h"
#include <QByteArray>
#include <QDialog>
#include <QMutex>

class CFamilyTaxData;
class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Sends one person's validated return to the agency. It shows whose return is
// about to go and its status line (and, in debug mode, takes a test case
// number); its send button runs one EFILE transmission under a lock and shows
// the outcome in the filing result dialog. Every button closes it, so one
// dialog sends at most once. The caller reads the outputs after it closes.
class CNetfileResultDlg : public QDialog
{
    Q_OBJECT
public:
    // mode 1: EFILE (the only mode that sends); any other value: NETFILE.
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
    QAbstractButton* sendButton() const;
    QAbstractButton* cancelButton() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void onSendInternetFile();
    void sendEFile();
    void showResult(const QString& heading, const QString& details, const QString& bottom, const QString& file);

    QMutex m_sendLock;
    int m_mode;
    CFamilyTaxData* m_family;
    int m_refile;
    QByteArray m_xml;
    CString m_taxpayerName;
    CString m_statusSummary;
    QLabel* m_caption;
    QLineEdit* m_testCase;
    QLabel* m_summary;
    QLabel* m_msg1;
    QDialogButtonBox* m_buttons;
};
