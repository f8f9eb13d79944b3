#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <memory>

class QSslSocket;
class QTimer;
class QEventLoop;

// One HTTP/1.1 request over its own TLS connection, sent once and never
// again, and the answer read by a reader of our own: the head held to a size
// and a deadline whatever the peer sends, the body taken as it comes up to
// its limit (as long as announced, in chunks, or to the connection's end).
// Nothing beyond those bounds is ever held, not even in the socket: it reads
// a small way ahead only. The run waits in a local event loop; cancel()
// ends it from a slot.
class HttpsExchange
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method = "GET";
        QUrl url;                 // https only; its host and port are contacted
        Headers headers;          // besides Host, Content-Length and Connection
        QByteArray body;          // sent with a Content-Length unless a GET without one
        QSslConfiguration tls;    // verification on: the caller's trust store
    };

    struct Limits
    {
        qint64 maxBodyBytes = 4 * 1024 * 1024;
        qint64 maxHeadBytes = 64 * 1024;  // status line, header lines and trailers
        int headTimeoutMs = 20000;        // from the start, for the head to have ended
        int timeoutMs = 60000;            // for the whole exchange
        // A chunked body may come in at most this many chunks shorter than
        // tinyPieceBytes on average.
        qint64 maxTinyPieces = 16384;
        qint64 tinyPieceBytes = 64;
    };

    // How the exchange ended.
    enum class End {
        Answered,     // a whole head came; body() holds the body (see cutShort())
        NotSent,      // no connection, or its certificate refused: nothing was sent
        NoAnswer,     // the request went out, no whole head came back (closed, reset, unreadable)
        HeadRefused,  // the head did not end in time or was longer than its bound
        TooLong,      // the body announced or brought more than its limit, or in tiny pieces
        TimedOut,     // the exchange's time-out passed
        Cancelled     // cancel()
    };

    HttpsExchange(Request request, Limits limits);
    ~HttpsExchange();
    HttpsExchange(const HttpsExchange&) = delete;
    HttpsExchange& operator=(const HttpsExchange&) = delete;

    void run();
    void cancel();

    End end() const { return m_end; }
    // True once the request had gone out on the verified connection: the
    // peer may have acted on it.
    bool requestSent() const { return m_sent; }
    int status() const { return m_status; }
    const Headers& headers() const { return m_headers; }
    QByteArray header(const QByteArray& name) const;  // the last of that name, case ignored
    const QByteArray& body() const { return m_body; }
    // The connection ended before the body announced (by its length or its
    // chunks) was whole.
    bool cutShort() const { return m_cutShort; }
    QString errorString() const { return m_error; }

    // The socket reads no further ahead of this reader than this.
    static constexpr qint64 kReadAheadBytes = 16 * 1024;

private:
    enum class Reading { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailers, ToClose, Done };

    void onEncrypted();
    void onReadyRead();
    void onClosed();
    void consume();
    bool readHead();
    bool readChunked();
    void takeBody(qint64 bytes);
    void finish(End end, const QString& error = QString());
    void failUnreadable(const QString& why);

    Request m_request;
    Limits m_limits;
    std::unique_ptr<QSslSocket> m_socket;
    std::unique_ptr<QTimer> m_timer;
    std::unique_ptr<QTimer> m_headTimer;
    QEventLoop* m_loop = nullptr;
    Reading m_reading = Reading::Head;
    QByteArray m_in;  // read and not yet taken apart
    qint64 m_headBytes = 0;
    qint64 m_remaining = 0;  // of the body by length, or of the chunk
    qint64 m_pieces = 0;
    bool m_finished = false;
    bool m_sent = false;
    bool m_cutShort = false;
    End m_end = End::NotSent;
    int m_status = 0;
    Headers m_headers;
    QByteArray m_body;
    QString m_error;
};
