#pragma once
#include "CString.h"
#include <QUrl>

// Asks the maker's information page for one short answer named by two
// keywords (the update check asks for the latest version).
class CWebInfoUtil
{
public:
    static constexpr const char* kInfoPath = "/phpproj/kelvrin/info/quillorainfo.php";

    // The page on the host of the QuilloraWebServer setting.
    CWebInfoUtil();
    // The page at https://<host><kInfoPath>.
    explicit CWebInfoUtil(const QString& host);
    // Any address (tests use a local peer).
    explicit CWebInfoUtil(const QUrl& url);
    virtual ~CWebInfoUtil() = default;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    QUrl url() const { return m_url; }

    // The reply's leading code; for codes 199 to 201 the word after it becomes
    // the answer (at most 255 characters). -1 when the reply does not begin
    // with a number, -100 when the request fails.
    int getInfoByTwoKeyWords(const char* kw1, const char* kw2, CString& answer);

    // The reading of a reply body, apart from the request.
    static int parseReply(const QByteArray& body, CString& answer);

private:
    QUrl m_url;
    int m_timeoutMs = 20000;
};
