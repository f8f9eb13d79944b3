#pragma once
#include "SoapFilingResult.h"
#include "WebClient.h"
#include <QString>
#include <QUrl>

// Posts a composed EFILE request to the agency, keeps the result file of the
// exchange and reads the answer into the result record.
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
    };

    static QUrl addressForHost(const QString& host);

    explicit EfileService(const Options& options);

    // Returns a FilingCode; with kReplyRead the record tells accepted or
    // rejected. The result file is rewritten whole, user-only.
    int post(const QByteArray& request, SoapFilingResult* result);

    // Aborts a running post (the progress dialog's Cancel).
    void cancel() { m_client.cancel(); }
    const WebClient& client() const { return m_client; }

private:
    Options m_options;
    WebClient m_client;
};
