#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The local end of the browser sign-in: listens on the loopback addresses
// only (127.0.0.1, and ::1 where the system has it) while one sign-in is
// under way, and takes one token for the expected path and this sign-in's
// state value, then stops listening. Until then a logout from the agency's
// session (/logout) is answered and changes nothing.
class TddCallbackServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRequestBytes = 8192;
    static constexpr int kMinTokenLength = 6;
    static constexpr int kMaxTokenLength = 2048;
    // The port the agency's sign-in sends the browser back to.
    static constexpr quint16 kCallbackPort = 46249;
    // A connection that brings no request for this long is closed, and at
    // most this many are open: beyond it one makes room, so a flood of idle
    // connections never keeps the browser's callback out for long.
    static constexpr int kIdleTimeoutMs = 5000;
    static constexpr int kMaxConnections = 32;
    // The browser sends its request as soon as it has connected: one whose
    // request is still incomplete this long after it opened is not the
    // browser's and makes room first, whatever else it sent. A younger one
    // is spared (the browser's may be about to send), except that the
    // kNewcomerSlots youngest take turns, so a storm of new connections
    // churns through those and never shuts a newcomer out.
    static constexpr int kMinEvictableAgeMs = 500;
    static constexpr int kNewcomerSlots = 16;

    explicit TddCallbackServer(QObject* parent = nullptr);
    ~TddCallbackServer() override;

    // Starts a sign-in: a new state value, listening on 127.0.0.1 at port
    // (0: any free port; the download uses kCallbackPort) and, where it can,
    // on ::1 at the same port. False and a message in error when it cannot
    // listen on 127.0.0.1 (the port taken, say).
    bool begin(const QString& path, quint16 port, QString* error);
    void stop();
    bool isListening() const;
    quint16 port() const;
    // The value the sign-in carries and the callback must give back.
    QString state() const { return m_state; }
    // Connections open now (answered ones until they close).
    int openConnections() const { return m_open.size(); }
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }

signals:
    // Once per sign-in, with the decoded token.
    void tokenReceived(const QString& token);

private:
    void onNewConnection(QTcpServer* server);
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& requestLine);
    static void reply(QTcpSocket* socket, const char* status, const QByteArray& type, const QByteArray& body);
    void takeArrived(QTcpSocket* socket);
    void makeRoom();
    void forget(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    QTcpServer* m_server6 = nullptr; // ::1, when the system has it
    QString m_path;
    QString m_state;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<QTcpSocket*> m_open;  // in the order they opened
    QHash<QTcpSocket*, qint64> m_openedAt;  // on m_clock
    QElapsedTimer m_clock;
    int m_idleTimeoutMs = kIdleTimeoutMs;
};
