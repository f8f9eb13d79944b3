#include "DlgSendFileForHelp.h"
#include "Prompt.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

DlgSendFileForHelp::DlgSendFileForHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgSendFileForHelp"));
    resize(600, 299);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Your email address: (identify you to quillora support team)"), this));
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    layout->addWidget(edtEmail);
    layout->addWidget(new QLabel(QStringLiteral("Short Message (less than 200 characters)"), this));
    edtMsg = new QTextEdit(this);
    edtMsg->setObjectName(QStringLiteral("edtMsg"));
    edtMsg->setAcceptRichText(false);
    layout->addWidget(edtMsg);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgSendFileForHelp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool DlgSendFileForHelp::isValidEmail(const QString& address)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\z"), QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    const QString address = edtEmail->text();
    if (!isValidEmail(address)) {
        gMsgInformation(QStringLiteral("please enter a valid email address."), this);
        return;
    }
    m_email = address;
    m_message = edtMsg->toPlainText();
    QDialog::accept();
}
