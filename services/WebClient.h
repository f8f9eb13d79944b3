#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class HttpsExchange;

// One HTTPS exchange with a service. The certificate is always verified
// (TLS 1.2 or later), redirects are not followed, every exchange has a
// time-out, only hosts of WebHostPolicy are contacted, and a request goes
// out once only (HttpsExchange): a connection that ends without an answer
// is never sent again, its outcome is unknown. The call waits in
// a local event loop, so the window keeps painting and a progress dialog's
// Cancel (cancel()) still works; callers guard against a second send.
class WebClient
{
public:
    // What became of the last exchange.
    enum class Outcome {
        Replied,   // the service answered (any HTTP status); reply() holds its body
        NotSent,   // refused before the request was delivered: safe to try again
        NoAnswer,  // the request went out but no answer came back: the outcome is unknown
        Cancelled  // the user cancelled; like NoAnswer when the request had gone out
    };

    static constexpr int kDefaultTimeoutMs = 60000;
    // The longest replies taken. A longer one is abandoned as it arrives
    // (never held whole), and what became of the request is unknown.
    // Filing, sign-in, e-signature and form replies:
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
    // Tax-data downloads and downloaded files (templates):
    static constexpr qint64 kMaxDownloadBytes = 32 * 1024 * 1024;
    // The head of a reply must have ended within this time of the send, and
    // may hold at most kMaxHeadBytes: it is read as it comes and abandoned
    // once past either, whatever the peer sends, and what became of the
    // request is unknown. Never longer than the exchange's time-out.
    static constexpr int kDefaultHeadTimeoutMs = 20000;
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;
    // A chunked body may come in at most this many pieces shorter than
    // kTinyPieceBytes on average (a peer's one-byte chunks).
    static constexpr qint64 kMaxTinyPieces = 16384;
    static constexpr qint64 kTinyPieceBytes = 64;

    explicit WebClient(const QUrl& url);

    QUrl url() const { return m_url; }
    // The reply limit of the posts (kMaxReplyBytes unless set).
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setHeadTimeoutMs(int ms) { m_headTimeoutMs = ms; }

    // Posts a SOAP document. True when a reply arrived (a SOAP fault with
    // HTTP 500 included); the reply body goes to reply.
    bool postSoapXML(const QByteArray& body, const QByteArray& contentType, QByteArray& reply);

    // Form fields for post(), sent in the order added.
    void addQueryItem(const QString& name, const QString& value);
    // Posts the form fields. With a scheme ("Basic" or "Bearer") the
    // credentials go in the Authorization header. True for a 2xx reply.
    bool post(QByteArray& reply, const QString& credentials = QString(), const QString& scheme = QString());

    // Posts the form fields and one file as multipart/form-data, the file as
    // the part partName under the name fileName; credentials as for post().
    // False without sending when the file cannot be read.
    bool postMultipart(QByteArray& reply, const QString& filePath, const QString& fileName, const QString& partName,
                       const QString& credentials = QString(), const QString& scheme = QString());

    // Fetches the address. True only for a 2xx answer that arrived whole: no
    // transport error, as long as its Content-Length said, not empty and not
    // over maxBytes (a longer answer is abandoned and refused).
    bool download(QByteArray& content, qint64 maxBytes = kMaxDownloadBytes);

    // Aborts the running exchange (from a progress dialog's Cancel).
    void cancel();

    Outcome outcome() const { return m_outcome; }
    // True when the request had been delivered when the exchange ended
    // without an answer: the service may have acted on it.
    bool requestDelivered() const { return m_delivered; }
    int httpStatus() const { return m_httpStatus; }
    QString errorString() const { return m_error; }

private:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // wholeFile: an answer shorter than its Content-Length is an error.
    bool exchange(const QByteArray& method, const Headers& headers, const QByteArray& body, QByteArray& reply,
                  qint64 maxBytes, bool wholeFile = false);
    void addAuthorization(Headers& headers, const QString& credentials, const QString& scheme) const;

    QUrl m_url;
    int m_timeoutMs = kDefaultTimeoutMs;
    int m_headTimeoutMs = kDefaultHeadTimeoutMs;
    qint64 m_maxReplyBytes = kMaxReplyBytes;
    QList<QPair<QString, QString>> m_formFields;
    Outcome m_outcome = Outcome::NotSent;
    bool m_delivered = false;
    bool m_cancelRequested = false;
    int m_httpStatus = 0;
    QString m_error;
    HttpsExchange* m_running = nullptr;
};
