#pragma once
#include "SoapFilingResult.h"
#include "WebClient.h"
#include <QString>
#include <QUrl>
#include <functional>

class QIODevice;

// Posts a composed request to one of the agency's filing services (EFILE,
// T1135, T1013, debit agreement), keeps the result file of the exchange and
// reads the answer.
class EfileService
{
public:
    static constexpr const char* kServicePath = "/ebci/pfeo/ws/services/FileReturnService";
    static constexpr const char* kContentType = "text/xml; charset=UTF-8";

    struct Options
    {
        QUrl address;            // addressForHost(EOLSERVER setting)
        QString resultFilePath;  // the run folder's "efileresult.txt"; empty: no result file
        bool modeDebug = false;  // logs the masked request (only)
        bool fullLog = false;    // logs the masked request, the masked reply and the message
        int timeoutMs = WebClient::kDefaultTimeoutMs;
        QString serviceName = QStringLiteral("EFile");  // names the service in the result file
    };

    // Reads a reply into the caller's record; writes its message line to
    // resultFile when given. Returns a FilingCode.
    using ReplyReader = std::function<int(QIODevice* resultFile, const QByteArray& reply)>;

    static QUrl addressForHost(const QString& host, const char* path = kServicePath);

    explicit EfileService(const Options& options);

    // Returns a FilingCode; with kReplyRead the record tells accepted or
    // rejected. The result file is rewritten whole, user-only. kind: the
    // reply's kind for EfileReply (a return or a T1135 statement).
    int post(const QByteArray& request, SoapFilingResult* result, int kind = 1);
    // The same exchange with the service's own reply reader.
    int post(const QByteArray& request, const ReplyReader& read);

    // Before post(): how long to wait for the answer.
    void setTimeoutMs(int ms) { m_client.setTimeoutMs(ms); }
    // Aborts a running post (the progress dialog's Cancel).
    void cancel() { m_client.cancel(); }
    const WebClient& client() const { return m_client; }

private:
    Options m_options;
    WebClient m_client;
};
