#pragma once
#include <QDialog>

class QLineEdit;
class QTextEdit;

// Asks for the e-mail address and the short message sent with a return file.
class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT
public:
    explicit DlgSendFileForHelp(QWidget* parent);

    QString email() const { return m_email; }
    QString message() const { return m_message; }
    static bool isValidEmail(const QString& address);

    QLineEdit* edtEmail;
    QTextEdit* edtMsg;

public slots:
    void accept() override;

private:
    QString m_email;
    QString m_message;
};
