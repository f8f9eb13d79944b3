#include "DlgFilingResult.h"
#include "AppServices.h"
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

DlgFilingResult::DlgFilingResult(const QString& title, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgFilingResult"));
    setWindowTitle(title);
    resize(739, 355);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    m_overview = new QLabel(QStringLiteral("Overview"), this);
    m_overview->setObjectName(QStringLiteral("lblOverview"));
    m_overview->setTextFormat(Qt::PlainText);
    m_overview->setWordWrap(true);
    m_details = new QTextBrowser(this);
    m_details->setObjectName(QStringLiteral("pteDetails"));
    m_details->setAcceptDrops(false);
    // Links are checked here, never followed by the browser itself.
    m_details->setOpenLinks(false);
    m_details->setOpenExternalLinks(false);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                       | Qt::LinksAccessibleByKeyboard);
    connect(m_details, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    m_bottom = new QLabel(this);
    m_bottom->setObjectName(QStringLiteral("lblBottom"));
    m_bottom->setTextFormat(Qt::PlainText);
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("lblLink"));
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                    | Qt::LinksAccessibleByKeyboard);
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this, [](const QString& link) {
        const QUrl url(link);
        if (url.isLocalFile())
            linkOpener()(url);
    });
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_overview);
    layout->addWidget(m_details);
    layout->addWidget(m_bottom);
    layout->addWidget(m_link);
    layout->addWidget(m_buttons);
}

void DlgFilingResult::setMsg(const QString& heading, const QString& details, const QString& bottom,
                             const QString& filePath)
{
    m_overview->setText(heading);
    m_details->setHtml(QStringLiteral("<html><body>") + details + QStringLiteral("</body></html>"));
    m_bottom->setText(bottom);
    if (filePath.isEmpty()) {
        m_link->clear();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(filePath);
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), filePath.toHtmlEscaped()));
}

QString DlgFilingResult::liveAgencyHost()
{
    AppServices* app = AppServices::instance();
    return app ? QUrl(QStringLiteral("https://") + QString(app->config().EOLSERVER)).host() : QString();
}

bool DlgFilingResult::opensLink(const QUrl& url, const QString& agencyHost)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || agencyHost.isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    const QString agency = agencyHost.toLower();
    return host == agency || host.endsWith(QLatin1Char('.') + agency);
}

std::function<void(const QUrl&)>& DlgFilingResult::linkOpener()
{
    static std::function<void(const QUrl&)> open = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return open;
}

bool DlgFilingResult::followLink(const QUrl& url)
{
    if (!opensLink(url, m_agencyHost))
        return false;
    linkOpener()(url);
    return true;
}

QString DlgFilingResult::heading() const { return m_overview->text(); }
QString DlgFilingResult::detailsHtml() const { return m_details->toHtml(); }
QString DlgFilingResult::detailsText() const { return m_details->toPlainText(); }
QString DlgFilingResult::bottomLine() const { return m_bottom->text(); }
QString DlgFilingResult::fileLink() const { return m_link->text(); }
