#pragma once
#include "SoapFilingResult.h"
#include "WebClient.h"
#include <QString>
#include <QUrl>
#include <functional>

class QIODevice;

// Posts a composed filing request to the agency, keeps the result file of the
// exchange and reads the answer into the result record. EFILE is the default;
// the NETFILE exchanges pass their own service path and reply reader.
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
        QString serviceName = QStringLiteral("EFile"); // names the service in the result file's failure lines
        bool appendToLog = false; // keep what the result file holds (the NETFILE terms exchange)
        // Reads the answer (resultFile: the log, null once closed); returns a
        // FilingCode. Empty: the EFILE return reply.
        std::function<int(QIODevice* resultFile, const QByteArray& reply, SoapFilingResult* result)> readReply;
    };

    static QUrl addressForHost(const QString& host, const char* servicePath = kServicePath);

    explicit EfileService(const Options& options);

    // Returns a FilingCode; with kReplyRead the record tells accepted or
    // rejected. The result file is rewritten whole, user-only.
    int post(const QByteArray& request, SoapFilingResult* result);

    // Aborts a running post (the progress dialog's Cancel).
    void cancel() { m_client.cancel(); }
    const WebClient& client() const { return m_client; }
    void setTimeoutMs(int ms) { m_client.setTimeoutMs(ms); }

private:
    Options m_options;
    WebClient m_client;
};
