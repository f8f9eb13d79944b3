#pragma once
#include <QByteArray>
#include <QMap>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

// A service stand-in on 127.0.0.1 speaking HTTPS with a test certificate
// that only the suites trust (trustTestCertificate). It records each request
// and answers every one with the scripted status and body, or never answers
// when silent (a slow service).
class LocalHttpsPeer : public QTcpServer
{
public:
    LocalHttpsPeer();

    QByteArray status = "200 OK";
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    QByteArray extraHeaders;  // e.g. "Location: https://...\r\n"
    bool silent = false;
    // Answers 200 with a body that never ends: sent while the client reads,
    // up to kEndlessBytes so that a test always stops.
    bool endless = false;
    // Answers with header lines that never end (short ones, as in an attack
    // on memory), likewise up to kEndlessBytes.
    bool endlessHead = false;
    // The length of each of those lines, line end included; 0: one header
    // line that never ends.
    int headLineBytes = 8;
    // Answers 200 with a chunked body of one-byte chunks, up to kEndlessBytes
    // of body.
    bool oneByteChunks = false;
    // Reads each request and closes the connection without an answer, or
    // after half a head.
    enum class Hangup { Never, AfterRequest, AfterHalfHead };
    Hangup hangup = Hangup::Never;
    // Written as it stands in answer to each request, then the connection closed.
    QByteArray rawAnswer;
    static constexpr qint64 kEndlessBytes = 256 * 1024 * 1024;
    // Bytes sent by the endless answer so far (of the body, or of the head).
    qint64 endlessSent = 0;

    // An answer of its own for one path (query left out); other paths get the
    // one above. declaredLength, when set, is announced in place of the body's
    // size (a download cut short).
    struct Answer
    {
        QByteArray status = "200 OK";
        QByteArray contentType = "application/json";
        QByteArray body;
        int declaredLength = -1;
    };
    QMap<QByteArray, Answer> routes;
    // The path of a recorded request ("/api/user/login").
    static QByteArray pathOf(const QByteArray& request);
    // The recorded requests to that path.
    QList<QByteArray> requestsTo(const QByteArray& path) const;

    // Whole requests received (head and body), in order.
    QList<QByteArray> requests;
    int connections = 0;

    // https://127.0.0.1:<port><path>; also allows 127.0.0.1 for the web client.
    QUrl url(const QString& path) const;

    // Makes the process trust the test certificate (true) or nothing at all
    // (false, an untrusted peer). restoreTrust() puts the original back.
    static void trustTestCertificate(bool trusted);
    static void restoreTrust();

protected:
    void incomingConnection(qintptr handle) override;
};
