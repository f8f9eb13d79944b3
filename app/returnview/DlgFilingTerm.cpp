#include "DlgFilingTerm.h"
#include "ui_DlgFilingTerm.h"
#include <QFile>
#include <QPushButton>

DlgFilingTerm::DlgFilingTerm(int kind, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_ui(std::make_unique<Ui::DlgFilingTerm>())
{
    m_ui->setupUi(this);
}

DlgFilingTerm::~DlgFilingTerm() = default;

void DlgFilingTerm::setMsg(const QString& agreeText, const QString& link, const QString& title,
                           const char* resourcePath)
{
    setWindowTitle(title);
    const auto interaction = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    m_ui->lblLink->setTextFormat(Qt::RichText);
    // An empty link gives an empty anchor: the label shows nothing.
    m_ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()));
    m_ui->lblLink->setTextInteractionFlags(interaction);
    m_ui->lblLink->setOpenExternalLinks(true);
    QFile terms(QString::fromUtf8(resourcePath));
    m_ui->fld_term->setHtml(terms.open(QIODevice::ReadOnly) ? QString::fromUtf8(terms.readAll()) : QString());
    m_ui->fld_term->setOpenExternalLinks(true);
    m_ui->fld_term->setTextInteractionFlags(interaction);
    m_ui->lblAgree->setText(agreeText);
}

void DlgFilingTerm::setHeader(const QString& header1, const QString& header2)
{
    if (!header1.isEmpty())
        m_ui->lblHeader1->setText(header1);
    if (!header2.isEmpty())
        m_ui->lblHeader2->setText(header2);
}

void DlgFilingTerm::setAgreed(bool agreed)
{
    m_ui->fld_bAgree->setChecked(agreed);
}

QString DlgFilingTerm::termsText() const
{
    return m_ui->fld_term->toPlainText();
}

QAbstractButton* DlgFilingTerm::button(int standardButton) const
{
    return m_ui->buttonBox->button(QDialogButtonBox::StandardButton(standardButton));
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton* button)
{
    const auto role = m_ui->buttonBox->standardButton(button);
    if (role == QDialogButtonBox::Cancel)
        reject();
    else if (role == QDialogButtonBox::Ok && m_ui->fld_bAgree->isChecked())
        accept();
}
