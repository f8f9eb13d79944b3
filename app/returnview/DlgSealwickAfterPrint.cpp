#include "DlgSealwickAfterPrint.h"
#include "Checks.h"
#include "Prompt.h"
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* wrapped(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}
} // namespace

DlgSealwickAfterPrint::DlgSealwickAfterPrint(int mode, const QString& link, const QString& email, QWidget* parent)
    : QDialog(parent), m_strEmail(email), m_iMode(mode)
{
    setObjectName(QStringLiteral("DlgSealwickAfterPrint"));
    resize(645, 340);
    QFont f = font();
    f.setPointSize(11);
    setFont(f);
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(wrapped(this, "label",
                              QStringLiteral("A printable (pdf) file is created. To print this file, you can click "
                                             "the link below; or manually open this file in Adobe Reader program; "
                                             "then send the file to your printer.")));
    layout->addSpacing(12);
    m_link = wrapped(this, "lblFileLink", QString());
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                    Qt::LinksAccessibleByKeyboard);
    m_link->setOpenExternalLinks(true);
    // The path is ours, yet a folder name may hold markup characters.
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()));
    layout->addWidget(m_link);
    layout->addSpacing(12);
    m_signature = wrapped(this, "lblSignature",
                          QStringLiteral("<p>After reviewing the pdf file, you can request E-Signature directly.</p>"));
    m_signature->setTextFormat(Qt::RichText);
    m_delivery = wrapped(this, "lblDelivery",
                         QStringLiteral("<p>You can send the .pdf file to taxpayer through E-Delivery. E-Delivery is "
                                        "safer than emailing, and you will get notification once a delivery is "
                                        "received successfully.</p><br/>"));
    m_delivery->setTextFormat(Qt::RichText);
    layout->addWidget(m_signature);
    layout->addWidget(m_delivery);
    m_signature->setVisible(mode == 0);
    m_delivery->setVisible(mode != 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addWidget(wrapped(this, "label_3", QStringLiteral("Tax payer's contact email:")));
    m_edit = new QLineEdit(email, this);
    m_edit->setObjectName(QStringLiteral("edtToEmail"));
    row->addWidget(m_edit);
    layout->addLayout(row);
    layout->addStretch();
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(mode == 0 ? QStringLiteral("Request E-Signature")
                                                               : QStringLiteral("E-Delivery"));
    m_buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(false);
    QPushButton* close = m_buttons->button(QDialogButtonBox::Cancel);
    close->setText(QStringLiteral("Close"));
    close->setDefault(true);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgSealwickAfterPrint::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgSealwickAfterPrint::reject);
}

void DlgSealwickAfterPrint::accept()
{
    m_strEmail = m_edit->text();
    if (!m_strEmail.isEmpty() && checkEmail(m_strEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    PromptService::instance().ask(PromptService::Warning, QStringLiteral("Warnings"),
                                  QStringLiteral("Please make sure receiver's email is not empty and valid."), this);
}
