#pragma once
#include <QDialog>
#include <memory>

class QAbstractButton;
namespace Ui {
class DlgFilingTerm;
}

// The terms a preparer must agree to before an agency service: OK proceeds
// only once the agreement box is ticked. Nothing is remembered between runs.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    // kind: 117 for the T1013 terms, 0 otherwise (kept, changes nothing).
    explicit DlgFilingTerm(int kind, QWidget* parent = nullptr);
    ~DlgFilingTerm() override;

    // Title, agreement text, an optional link and the terms text (a resource
    // holding an HTML fragment).
    void setMsg(const QString& agreeText, const QString& link, const QString& title, const char* resourcePath);
    // An empty text leaves its heading unchanged.
    void setHeader(const QString& header1, const QString& header2);
    int kind() const { return m_kind; }

    // For the caller and tests: the agreement box and the terms shown.
    void setAgreed(bool agreed);
    QString termsText() const;
    QAbstractButton* button(int standardButton) const;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    int m_kind;
    std::unique_ptr<Ui::DlgFilingTerm> m_ui;
};
