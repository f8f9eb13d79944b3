#pragma once
#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QTextBrowser;
class StyledCheckBox;

// The terms an agency service asks the preparer to accept first. OK closes
// it only while the agreement box is ticked; nothing is remembered, so every
// use asks again. The caller gives the title, the agreement text, an
// optional link and the terms resource, and proceeds only on Accepted.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    // kind: 117 for the T1013 terms, 0 otherwise (kept for the caller).
    DlgFilingTerm(int kind, QWidget* parent = nullptr);

    void setMsg(const QString& agreeText, const QString& link, const QString& title, const char* resourcePath);
    // An empty text leaves its heading unchanged.
    void setHeader(const QString& header1, const QString& header2);

    int kind() const { return m_kind; }
    StyledCheckBox* agreeBox() const { return m_agree; }
    QAbstractButton* okButton() const;
    QAbstractButton* cancelButton() const;
    QString termsText() const;
    QString linkText() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    int m_kind;
    QLabel* m_header1;
    QLabel* m_header2;
    QLabel* m_link;
    QTextBrowser* m_terms;
    StyledCheckBox* m_agree;
    QLabel* m_agreeText;
    QDialogButtonBox* m_buttons;
};
