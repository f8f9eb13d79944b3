#include "EfileService.h"
#include "DateUtil.h"
#include "EfileReply.h"
#include "FilingLogMask.h"
#include "UserOnlyFile.h"
#include <QBuffer>

namespace {
// The result file's content, built in memory and saved whole at the end;
// closed() stops further lines, as a closed file would.
class ResultLog
{
public:
    explicit ResultLog(const QString& path) : m_path(path) { m_buffer.open(QIODevice::WriteOnly); }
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

QUrl EfileService::addressForHost(const QString& host, const char* path)
{
    return QUrl(QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), host.trimmed(), QLatin1String(path)),
                QUrl::StrictMode);
}

EfileService::EfileService(const Options& options) : m_options(options), m_client(options.address)
{
    m_client.setTimeoutMs(options.timeoutMs);
}

int EfileService::post(const QByteArray& request, SoapFilingResult* result, int kind)
{
    return post(request, [result, kind](QIODevice* resultFile, const QByteArray& reply) {
        return EfileReply::parse(resultFile, reply, kind, result);
    });
}

int EfileService::post(const QByteArray& request, const ReplyReader& read)
{
    const CString startTime = GetCurTime();
    ResultLog log(m_options.resultFilePath);
    const bool wholeExchange = m_options.modeDebug || m_options.fullLog;
    if (wholeExchange) {
        log.write(FilingLogMask::masked(request));
        if (!m_options.fullLog)
            log.close();
    } else {
        log.write(m_options.address.host().toUtf8() + '\n' + startTime.toUtf8() + '\n');
    }

    QByteArray reply;
    try {
        if (!m_client.postSoapXML(request, kContentType, reply)) {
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
    return read(log.device(), reply);
}
