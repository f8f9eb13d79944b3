#include "DlgFilingTerm.h"
#include "DlgFilingResult.h"
#include "widgets/StyledCheckBox.h"
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

static void initTermsResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(filingterms);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {
QFrame* separator(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The terms and the link point at the agency's public pages: only an https
// address opens, in the desktop's browser.
void openHttpsLink(const QUrl& url)
{
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty())
        DlgFilingResult::linkOpener()(url);
}
} // namespace

DlgFilingTerm::DlgFilingTerm(int kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    initTermsResources();
    setObjectName(QStringLiteral("DlgFilingTerm"));
    setWindowTitle(QStringLiteral("PpgAT1Filing_Term"));
    resize(799, 417);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    m_header1 = new QLabel(QStringLiteral("Terms and Condition"), this);
    m_header1->setObjectName(QStringLiteral("lblHeader1"));
    QFont bold = m_header1->font();
    bold.setBold(true);
    m_header1->setFont(bold);
    m_header1->setTextFormat(Qt::PlainText);
    grid->addWidget(m_header1, 0, 1, 1, 2);
    grid->addWidget(separator(this, "line1"), 1, 1, 1, 3);
    m_header2 = new QLabel(
        QStringLiteral("Please read the following terms and conditions, you will need to agree to proceed."), this);
    m_header2->setObjectName(QStringLiteral("lblHeader2"));
    m_header2->setTextFormat(Qt::PlainText);
    grid->addWidget(m_header2, 3, 1, 1, 2);
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("lblLink"));
    m_link->setWordWrap(true);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                    | Qt::LinksAccessibleByKeyboard);
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this, [](const QString& link) { openHttpsLink(QUrl(link)); });
    grid->addWidget(m_link, 4, 1, 1, 2);
    m_terms = new QTextBrowser(this);
    m_terms->setObjectName(QStringLiteral("fld_term"));
    m_terms->setOpenLinks(false);
    m_terms->setOpenExternalLinks(false);
    m_terms->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                     | Qt::LinksAccessibleByKeyboard);
    connect(m_terms, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openHttpsLink(url); });
    grid->addWidget(m_terms, 5, 1, 1, 3);
    m_agree = new StyledCheckBox(QStringLiteral("&Yes,"), this);
    m_agree->setObjectName(QStringLiteral("fld_bAgree"));
    grid->addWidget(m_agree, 8, 1, 2, 1);
    m_agreeText = new QLabel(QStringLiteral("I agree with the terms and conditions"), this);
    m_agreeText->setObjectName(QStringLiteral("lblAgree"));
    m_agreeText->setWordWrap(true);
    m_agreeText->setTextFormat(Qt::PlainText);
    grid->addWidget(m_agreeText, 8, 2, 2, 1);
    grid->addWidget(separator(this, "line"), 11, 1, 1, 3);
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 4);
    outer->addLayout(grid);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->setCenterButtons(true);
    m_buttons->setFocusPolicy(Qt::StrongFocus);
    outer->addWidget(m_buttons);
    // The buttons act only through the click rule: OK needs the ticked box.
    connect(m_buttons, &QDialogButtonBox::clicked, this, &DlgFilingTerm::on_buttonBox_clicked);
}

void DlgFilingTerm::setMsg(const QString& agreeText, const QString& link, const QString& title,
                           const char* resourcePath)
{
    setWindowTitle(title);
    m_link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
    if (link.isEmpty())
        m_link->clear();
    QFile terms(QString::fromUtf8(resourcePath));
    m_terms->setHtml(terms.open(QIODevice::ReadOnly) ? QString::fromUtf8(terms.readAll()) : QString());
    m_agreeText->setText(agreeText);
}

void DlgFilingTerm::setHeader(const QString& header1, const QString& header2)
{
    if (!header1.isEmpty())
        m_header1->setText(header1);
    if (!header2.isEmpty())
        m_header2->setText(header2);
}

QAbstractButton* DlgFilingTerm::okButton() const { return m_buttons->button(QDialogButtonBox::Ok); }
QAbstractButton* DlgFilingTerm::cancelButton() const { return m_buttons->button(QDialogButtonBox::Cancel); }
QString DlgFilingTerm::termsText() const { return m_terms->toPlainText(); }
QString DlgFilingTerm::linkText() const { return m_link->text(); }

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton* button)
{
    if (button == cancelButton())
        reject();
    else if (button == okButton() && m_agree->isChecked())
        accept();
}
