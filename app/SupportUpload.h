#pragma once
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Sends a saved return file, with a few form fields, to the maker's support
// service: one multipart POST over verified HTTPS.
class SupportUpload
{
public:
    static constexpr const char* kUploadPath = "/php/fileupload2.php";

    // https://<host><kUploadPath>; the host setting may carry a port. Invalid
    // when the host is empty or not a plain host name.
    static QUrl endpointForHost(const QString& host);
    // "MMddHHmm-" and the file's name.
    static QString uploadName(const QString& filePath, const QDateTime& now);

    explicit SupportUpload(const QUrl& endpoint) : m_endpoint(endpoint) {}
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // True when the service took the file (a 2xx reply). Anything but an
    // https endpoint is refused without contacting it.
    bool post(const QString& filePath, const QString& uploadName, const QList<QPair<QString, QString>>& fields,
              QString* error = nullptr);

private:
    QUrl m_endpoint;
    int m_timeoutMs = 60000;
};
