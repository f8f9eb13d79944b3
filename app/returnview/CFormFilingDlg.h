#pragma once
#include "CString.h"
#include "TaxTypes.h"
#include "XmlText.h"
#include <QByteArray>
#include <QDialog>
#include <QMutex>

class CFamilyTaxData;
class Form_Return;
class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// Files one form of the current person on its own with the agency: the
// T1013 authorization ("E-Auth"), the T185 pre-authorized debit agreement
// ("PAD") or the T1135 statement. OK sends once under a lock, records the
// outcome in the form and the filing history, shows it, and closes the
// dialog; Cancel (also the Enter key) sends nothing. The caller reads
// m_bFiled afterwards. The EFILE password is read from the secret store at
// send time only.
class CFormFilingDlg : public QDialog
{
    Q_OBJECT
public:
    CFormFilingDlg(const CString& efilerNumber, ENUMTYPE_FORM form, const QByteArray& xml, CFamilyTaxData* data,
                   Form_Return* view);

    void SetStringInfo(const CString& name, const CString& sin);
    void SetLabel3(const CString& text);

    bool m_bFiled = false;  // the agency accepted the form
    int sendCode = -1;      // FilingCode of the exchange; -1: nothing sent

    QAbstractButton* okButton() const;
    QAbstractButton* cancelButton() const;
    QString formName() const { return m_formName; }

public slots:
    void accept() override;

private:
    int fileT1013orT185(TemplateValues& values);
    int fileT1135(TemplateValues& values);
    // An outcome the agency gave, to the filing-report service (when switched on).
    void reportFiling(bool accepted, const QString& confirmation, const QString& message);
    void showUnsent(int code, const QString& what);

    Form_Return* m_view;
    QString m_formName;
    ENUMTYPE_FORM m_form;
    CString m_efilerNumber;
    CFamilyTaxData* m_family;
    CString m_sin;
    CString m_name;
    QByteArray m_xml;
    QMutex m_sendLock;
    QLabel* m_lbl1;
    QLabel* m_lbl2;
    QLabel* m_lbl3;
    QDialogButtonBox* m_buttons;
};
