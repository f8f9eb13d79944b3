/*
 * Sends one composed request through the web client and turns the outcome into a FilingCode, while
 * the log of the exchange gathers in memory. The log object spans the whole of post(), so its
 * destructor saves the file on each way out, early failures included. Request and reply text goes
 * through the log mask before it is written. The answer is handed to the reader in the options, or
 * to the EFILE return parser when none is set.
 */
#include "EfileService.h"
#include "DateUtil.h"
#include "EfileReply.h"
#include "FilingLogMask.h"
#include "UserOnlyFile.h"
#include <QBuffer>
#include <QFile>

namespace {
// The result file's content, built in memory and saved whole at the end;
// closed() stops further lines, as a closed file would.
class ResultLog
{
public:
    ResultLog(const QString& path, bool append) : m_path(path)
    {
        m_buffer.open(QIODevice::WriteOnly);
        QFile earlier(path);
        // Saving replaces the whole file, so in append mode the earlier content must be loaded
        // first or it would be lost.
        if (append && !path.isEmpty() && earlier.open(QIODevice::ReadOnly))
            m_buffer.write(earlier.readAll());
    }
    ~ResultLog()
    {
        if (m_path.isEmpty())
            return;
        const QByteArray bytes = m_buffer.data();
        UserOnlyFile::save(
            m_path,
            [&bytes](QByteArray& out) {
                out = bytes;
                return QString();
            },
            nullptr);
    }
    // Null after close(), so a reader that checks for null writes nothing.
    QIODevice* device() { return m_open ? &m_buffer : nullptr; }
    void write(const QByteArray& bytes)
    {
        if (m_open)
            m_buffer.write(bytes);
    }
    void close() { m_open = false; }

private:
    QString m_path;
    QBuffer m_buffer;
    bool m_open = true;
};
}

QUrl EfileService::addressForHost(const QString& host, const char* servicePath)
{
    return QUrl(QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), host.trimmed(), QLatin1String(servicePath)),
                QUrl::StrictMode);
}

EfileService::EfileService(const Options& options) : m_options(options), m_client(options.address)
{
    m_client.setTimeoutMs(options.timeoutMs);
}

int EfileService::post(const QByteArray& request, SoapFilingResult* result)
{
    const CString startTime = GetCurTime();
    ResultLog log(m_options.resultFilePath, m_options.appendToLog);
    const bool wholeExchange = m_options.modeDebug || m_options.fullLog;
    if (wholeExchange) {
        log.write(FilingLogMask::masked(request));
        // Debug mode alone keeps just the masked request: from here write() drops the reply and
        // the failure lines.
        if (!m_options.fullLog)
            log.close();
    } else {
        log.write(m_options.address.host().toUtf8() + '\n' + startTime.toUtf8() + '\n');
    }

    QByteArray reply;
    try {
        if (!m_client.postSoapXML(request, kContentType, reply)) {
            // A request that was delivered may already have been filed, so a missing answer is
            // kept apart from a post that failed.
            if (m_client.requestDelivered()) {
                log.write(QStringLiteral("No answer came from the %1 web service: the outcome is unknown.\n")
                              .arg(m_options.serviceName)
                              .toUtf8());
                return FilingCode::kNoAnswer;
            }
            log.write(QStringLiteral("%1 web service failed.\n").arg(m_options.serviceName).toUtf8());
            return FilingCode::kPostFailed;
        }
    } catch (...) {
        log.write("Please try again, make sure Quillora is permitted by firewall to use Internet.\n");
        return FilingCode::kException;
    }
    if (wholeExchange)
        log.write(FilingLogMask::masked(reply) + ".\n\n");
    if (m_options.readReply)
        return m_options.readReply(log.device(), reply, result);
    return EfileReply::parse(log.device(), reply, EfileReply::kReturnKind, result);
}
