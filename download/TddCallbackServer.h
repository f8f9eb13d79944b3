#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The local end of the browser sign-in: listens on the loopback address only
// while one sign-in is under way, and takes one token for the expected path
// and this sign-in's state value, then stops listening.
class TddCallbackServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRequestBytes = 8192;
    static constexpr int kMinTokenLength = 6;
    static constexpr int kMaxTokenLength = 2048;

    explicit TddCallbackServer(QObject* parent = nullptr);
    ~TddCallbackServer() override;

    // Starts a sign-in: a new state value, listening on 127.0.0.1 at port
    // (0: any free port). False and a message in error when it cannot listen.
    bool begin(const QString& path, quint16 port, QString* error);
    void stop();
    bool isListening() const;
    quint16 port() const;
    // The value the sign-in carries and the callback must give back.
    QString state() const { return m_state; }

signals:
    // Once per sign-in, with the decoded token.
    void tokenReceived(const QString& token);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& requestLine);
    static void reply(QTcpSocket* socket, const char* status, const QByteArray& type, const QByteArray& body);

    QTcpServer* m_server = nullptr;
    QString m_path;
    QString m_state;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
