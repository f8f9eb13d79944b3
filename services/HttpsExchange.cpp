#include "HttpsExchange.h"
#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>
#include <cctype>

namespace {

// A chunk's size line (with any extensions) is never longer than this.
constexpr int kMaxChunkLine = 1024;

bool holdsLineBreak(const QByteArray& text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

// The first line of data (without its CR LF or LF), or false while it has not ended.
bool takeLine(QByteArray& data, QByteArray* line)
{
    const int at = data.indexOf('\n');
    if (at < 0)
        return false;
    *line = data.left(at);
    if (line->endsWith('\r'))
        line->chop(1);
    data.remove(0, at + 1);
    return true;
}

bool isDigits(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 15)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

HttpsExchange::HttpsExchange(Request request, Limits limits) : m_request(std::move(request)), m_limits(limits) {}

HttpsExchange::~HttpsExchange()
{
    if (m_socket) {
        m_socket->disconnect();
        m_socket->abort();
    }
}

QByteArray HttpsExchange::header(const QByteArray& name) const
{
    QByteArray value;
    for (const auto& header : m_headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            value = header.second;
    return value;
}

void HttpsExchange::run()
{
    if (m_finished || m_socket)
        return;  // one request, sent once
    if (holdsLineBreak(m_request.method) || holdsLineBreak(m_request.url.toEncoded()))
        return finish(End::NotSent, QStringLiteral("The request's address cannot be sent."));
    for (const auto& header : m_request.headers)
        if (holdsLineBreak(header.first) || holdsLineBreak(header.second) || header.first.contains(':'))
            return finish(End::NotSent, QStringLiteral("A header of the request holds a line break; nothing was sent."));

    QEventLoop loop;
    m_loop = &loop;
    m_socket = std::make_unique<QSslSocket>();
    QSslSocket* socket = m_socket.get();
    socket->setSslConfiguration(m_request.tls);
    socket->setReadBufferSize(kReadAheadBytes);
    QObject::connect(socket, &QSslSocket::encrypted, socket, [this] { onEncrypted(); });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this] { onReadyRead(); });
    QObject::connect(socket, &QSslSocket::disconnected, socket, [this] { onClosed(); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
        if (m_finished)
            return;
        if (!m_sent && error != QAbstractSocket::RemoteHostClosedError)
            return finish(End::NotSent, m_socket->errorString());
        onClosed();
    });
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        finish(End::TimedOut, QStringLiteral("The service did not answer in time."));
    });
    m_headTimer = std::make_unique<QTimer>();
    m_headTimer->setSingleShot(true);
    QObject::connect(m_headTimer.get(), &QTimer::timeout, m_headTimer.get(), [this] {
        finish(End::HeadRefused, QStringLiteral("The head of the answer did not end in time."));
    });
    m_timer->start(m_limits.timeoutMs);
    m_headTimer->start(qMin(m_limits.headTimeoutMs, m_limits.timeoutMs));
    socket->connectToHostEncrypted(m_request.url.host(), quint16(m_request.url.port(443)));
    if (!m_finished)
        loop.exec();
    m_loop = nullptr;
}

void HttpsExchange::cancel() { finish(End::Cancelled, QStringLiteral("Cancelled.")); }

void HttpsExchange::onEncrypted()
{
    if (m_finished)
        return;
    const QUrl& url = m_request.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(443) != 443)
        host += ':' + QByteArray::number(url.port());
    QByteArray head = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto& header : m_request.headers)
        head += header.first + ": " + header.second + "\r\n";
    if (m_request.method != "GET" || !m_request.body.isEmpty())
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // From here on the peer may act on the request: it is never sent again.
    m_sent = true;
    m_socket->write(head + m_request.body);
}

void HttpsExchange::onReadyRead()
{
    while (!m_finished && m_socket->bytesAvailable() > 0) {
        m_in += m_socket->read(kReadAheadBytes);
        consume();
    }
}

// The connection ended (closed, reset): what it still holds is read first.
void HttpsExchange::onClosed()
{
    onReadyRead();
    if (m_finished)
        return;
    switch (m_reading) {
    case Reading::ToClose:
    case Reading::Trailers:
        return finish(End::Answered);
    case Reading::Head:
        return finish(m_sent ? End::NoAnswer : End::NotSent,
                      m_sent ? QStringLiteral("The connection closed before an answer came.") : m_socket->errorString());
    default:
        m_cutShort = true;
        return finish(End::Answered, QStringLiteral("The answer was cut short."));
    }
}

void HttpsExchange::consume()
{
    while (!m_finished) {
        switch (m_reading) {
        case Reading::Head:
            if (!readHead())
                return;
            break;
        case Reading::Length: {
            const qint64 take = qMin(qint64(m_in.size()), m_remaining);
            m_remaining -= take;
            takeBody(take);
            if (!m_finished && m_remaining == 0)
                finish(End::Answered);
            return;
        }
        case Reading::ToClose:
            takeBody(m_in.size());
            return;
        case Reading::Done:
            return;
        default:
            if (!readChunked())
                return;
            break;
        }
    }
}

// True once a head was taken (the reading moved on), false for more data.
bool HttpsExchange::readHead()
{
    const int crlf = m_in.indexOf("\r\n\r\n");
    const int lf = m_in.indexOf("\n\n");
    const int end = crlf >= 0 && (lf < 0 || crlf < lf) ? crlf + 4 : lf >= 0 ? lf + 2 : -1;
    if (end < 0 || m_headBytes + end > m_limits.maxHeadBytes) {
        if (end >= 0 || m_headBytes + m_in.size() > m_limits.maxHeadBytes)
            finish(End::HeadRefused, QStringLiteral("The head of the answer was too long."));
        return false;
    }
    m_headBytes += end;
    QByteArray head = m_in.left(end);
    m_in.remove(0, end);
    QByteArray line;
    takeLine(head, &line);
    const QList<QByteArray> status = line.split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1].size() != 3 || !isDigits(status[1])) {
        failUnreadable(QStringLiteral("Its status line cannot be read."));
        return false;
    }
    m_headers.clear();
    while (takeLine(head, &line) && !line.isEmpty()) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !m_headers.isEmpty()) {
            m_headers.last().second += ' ' + line.trimmed();  // a folded line
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            failUnreadable(QStringLiteral("A header line cannot be read."));
            return false;
        }
        m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    const int code = status[1].toInt();
    if (code < 200)
        return true;  // an interim answer: the real one follows
    m_headTimer->stop();
    m_status = code;

    if (m_request.method == "HEAD" || code == 204 || code == 304) {
        finish(End::Answered);
        return false;
    }
    const QByteArray coding = header("Transfer-Encoding").toLower();
    if (!coding.isEmpty()) {
        m_reading = coding.split(',').last().trimmed() == "chunked" ? Reading::ChunkSize : Reading::ToClose;
        return true;
    }
    QByteArray length;
    for (const auto& header : qAsConst(m_headers)) {
        if (header.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        if (!isDigits(header.second) || (!length.isEmpty() && header.second.toLongLong() != length.toLongLong())) {
            failUnreadable(QStringLiteral("Its length cannot be read."));
            return false;
        }
        length = header.second;
    }
    if (length.isEmpty()) {
        m_reading = Reading::ToClose;
        return true;
    }
    m_remaining = length.toLongLong();
    if (m_remaining > m_limits.maxBodyBytes) {
        finish(End::TooLong, QStringLiteral("The answer announced more than its limit."));
        return false;
    }
    if (m_remaining == 0) {
        finish(End::Answered);
        return false;
    }
    m_reading = Reading::Length;
    return true;
}

// True when a step of the chunked body was taken, false for more data.
bool HttpsExchange::readChunked()
{
    QByteArray line;
    switch (m_reading) {
    case Reading::ChunkSize: {
        if (!takeLine(m_in, &line)) {
            if (m_in.size() > kMaxChunkLine)
                failUnreadable(QStringLiteral("A chunk's size cannot be read."));
            return false;
        }
        const int extensions = line.indexOf(';');
        const QByteArray digits = (extensions < 0 ? line : line.left(extensions)).trimmed();
        bool ok = digits.size() <= 15 && !digits.isEmpty() && line.size() <= kMaxChunkLine;
        for (char c : digits)
            ok = ok && isxdigit(static_cast<unsigned char>(c));
        const qint64 size = ok ? digits.toLongLong(&ok, 16) : 0;
        if (!ok) {
            failUnreadable(QStringLiteral("A chunk's size cannot be read."));
            return false;
        }
        if (size == 0) {
            m_reading = Reading::Trailers;
            return true;
        }
        ++m_pieces;
        const bool tiny =
            m_pieces > m_limits.maxTinyPieces && m_body.size() + size < m_pieces * m_limits.tinyPieceBytes;
        if (m_body.size() + size > m_limits.maxBodyBytes || tiny) {
            finish(End::TooLong, QStringLiteral("The answer was longer than its limit."));
            return false;
        }
        m_remaining = size;
        m_reading = Reading::ChunkData;
        return true;
    }
    case Reading::ChunkData: {
        const qint64 take = qMin(qint64(m_in.size()), m_remaining);
        m_remaining -= take;
        takeBody(take);
        if (m_remaining > 0)
            return false;
        m_reading = Reading::ChunkEnd;
        return true;
    }
    case Reading::ChunkEnd:
        if (m_in.startsWith("\r\n") || m_in.startsWith('\n')) {
            m_in.remove(0, m_in.startsWith('\n') ? 1 : 2);
            m_reading = Reading::ChunkSize;
            return true;
        }
        if (m_in.isEmpty() || m_in == "\r")
            return false;
        failUnreadable(QStringLiteral("A chunk does not end where it said."));
        return false;
    case Reading::Trailers:
        if (!takeLine(m_in, &line)) {
            if (m_headBytes + m_in.size() > m_limits.maxHeadBytes)
                finish(End::HeadRefused, QStringLiteral("The trailers of the answer were too long."));
            return false;
        }
        m_headBytes += line.size() + 2;
        if (line.isEmpty())
            finish(End::Answered);
        return !line.isEmpty();
    default:
        return false;
    }
}

void HttpsExchange::takeBody(qint64 bytes)
{
    m_body += m_in.left(int(bytes));
    m_in.remove(0, int(bytes));
    if (m_body.size() > m_limits.maxBodyBytes) {
        m_body.clear();
        finish(End::TooLong, QStringLiteral("The answer was longer than its limit."));
    }
}

void HttpsExchange::failUnreadable(const QString& why)
{
    finish(End::NoAnswer, QStringLiteral("The answer cannot be read: %1").arg(why));
}

void HttpsExchange::finish(End end, const QString& error)
{
    if (m_finished)
        return;
    m_finished = true;
    m_reading = Reading::Done;
    m_end = end;
    m_error = error;
    m_in.clear();
    if (end != End::Answered)
        m_body.clear();
    if (m_timer)
        m_timer->stop();
    if (m_headTimer)
        m_headTimer->stop();
    if (m_socket)
        m_socket->abort();
    if (m_loop)
        m_loop->quit();
}
