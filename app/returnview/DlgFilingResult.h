#pragma once
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QTextBrowser;

// The outcome of one online filing: a heading, the agency's message (an
// escaped HTML fragment whose links are anchors), a line under it and a link
// to the log or result file of the exchange. A link in the message opens only
// when it is https on the agency's host; the file link opens the local file.
class DlgFilingResult : public QDialog
{
    Q_OBJECT
public:
    DlgFilingResult(const QString& title, QWidget* parent = nullptr);

    // The host whose https links in the message may open (empty: none).
    void setAgencyHost(const QString& host) { m_agencyHost = host; }
    void setMsg(const QString& heading, const QString& details, const QString& bottom, const QString& filePath);

    // The agency's host of the live settings (the EFILE host).
    static QString liveAgencyHost();
    // True for an https address on the agency's host or one of its sub-hosts.
    static bool opensLink(const QUrl& url, const QString& agencyHost);
    // Opens a link with the desktop's handler; tests replace it.
    static std::function<void(const QUrl&)>& linkOpener();

    QString heading() const;
    QString detailsHtml() const;
    QString detailsText() const;
    QString bottomLine() const;
    QString fileLink() const;
    // Follows a link of the message as a click would: false when refused.
    bool followLink(const QUrl& url);

private:
    QLabel* m_overview;
    QTextBrowser* m_details;
    QLabel* m_bottom;
    QLabel* m_link;
    QDialogButtonBox* m_buttons;
    QString m_agencyHost;
};
