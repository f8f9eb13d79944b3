#include "LocalHttpsPeer.h"
#include "WebHostPolicy.h"
#include <QSslCertificate>
#include <QSslSocket>

namespace {
QSslConfiguration& originalTrust()
{
    static QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    return original;
}

// Length of the whole request once its head and body are in, else -1.
int completeLength(const QByteArray& data)
{
    const int headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    const QByteArray head = data.left(headEnd).toLower();
    const int at = head.indexOf("content-length:");
    const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
    return data.size() >= headEnd + 4 + length ? headEnd + 4 + length : -1;
}
}

LocalHttpsPeer::LocalHttpsPeer()
{
    originalTrust();
    WebHostPolicy::allowHostForTesting(QStringLiteral("127.0.0.1"));
    listen(QHostAddress::LocalHost);
}

QUrl LocalHttpsPeer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void LocalHttpsPeer::trustTestCertificate(bool trusted)
{
    QSslConfiguration conf = originalTrust();
    conf.setCaCertificates(trusted ? QSslCertificate::fromPath(QStringLiteral(QL_TEST_PEER_DIR "/test-peer.crt"))
                                   : QList<QSslCertificate>());
    QSslConfiguration::setDefaultConfiguration(conf);
}

void LocalHttpsPeer::restoreTrust() { QSslConfiguration::setDefaultConfiguration(originalTrust()); }

QByteArray LocalHttpsPeer::pathOf(const QByteArray& request)
{
    const QByteArray line = request.left(request.indexOf("\r\n"));
    QByteArray target = line.mid(line.indexOf(' ') + 1);
    target = target.left(target.indexOf(' '));
    const int query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

QList<QByteArray> LocalHttpsPeer::requestsTo(const QByteArray& path) const
{
    QList<QByteArray> out;
    for (const QByteArray& r : requests)
        if (pathOf(r) == path)
            out << r;
    return out;
}

void LocalHttpsPeer::incomingConnection(qintptr handle)
{
    ++connections;
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(handle);
    socket->setLocalCertificate(QStringLiteral(QL_TEST_PEER_DIR "/test-peer.crt"));
    socket->setPrivateKey(QStringLiteral(QL_TEST_PEER_DIR "/test-peer.key"));
    auto* received = new QByteArray;
    connect(socket, &QObject::destroyed, [received] { delete received; });
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const int length = completeLength(*received);
        if (length < 0)
            return;
        requests.append(received->left(length));
        received->remove(0, length);
        if (silent)
            return;
        if (!rawAnswer.isEmpty()) {
            socket->write(rawAnswer);
            socket->disconnectFromHost();
            return;
        }
        if (hangup != Hangup::Never) {
            if (hangup == Hangup::AfterHalfHead)
                socket->write("HTTP/1.1 200 OK\r\nContent-Ty");
            socket->disconnectFromHost();
            return;
        }
        if (endless || endlessHead || oneByteChunks) {
            socket->write(endlessHead     ? QByteArray("HTTP/1.1 200 OK\r\n")
                          : oneByteChunks ? "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                                                "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                          : "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                                                "\r\nConnection: close\r\n\r\n");
            const QByteArray line = headLineBytes > 0 ? "X-a: " + QByteArray(qMax(headLineBytes - 7, 1), 'b') + "\r\n"
                                                      : QByteArray("b");
            if (endlessHead && headLineBytes <= 0)
                socket->write("X-a: ");
            const QByteArray unit = endlessHead ? line : oneByteChunks ? QByteArray("1\r\nx\r\n")
                                                                                          : QByteArray("x");
            const qint64 counted = oneByteChunks ? 1 : unit.size();
            // Another piece each time the last one has gone out.
            auto more = [this, socket, unit, counted] {
                if (socket->encryptedBytesToWrite() + socket->bytesToWrite() > 0 || endlessSent >= kEndlessBytes)
                    return;
                const int units = 64 * 1024 / unit.size();
                socket->write(unit.repeated(units));
                endlessSent += units * counted;
            };
            connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
            more();
            return;
        }
        Answer answer{status, contentType, body, -1};
        const auto route = routes.constFind(pathOf(requests.last()));
        if (route != routes.constEnd())
            answer = *route;
        const int announced = answer.declaredLength >= 0 ? answer.declaredLength : answer.body.size();
        socket->write("HTTP/1.1 " + answer.status + "\r\nContent-Type: " + answer.contentType +
                      "\r\nContent-Length: " + QByteArray::number(announced) + "\r\n" + extraHeaders +
                      "Connection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    });
    socket->startServerEncryption();
}
