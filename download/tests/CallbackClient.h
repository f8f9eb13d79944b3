#pragma once
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

// Sends the request in the given pieces and returns the whole answer.
inline QByteArray exchange(quint16 port, const QList<QByteArray>& pieces,
                           const QHostAddress& address = QHostAddress::LocalHost)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(3000))
        return QByteArray("no connection");
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.flush();
        QTest::qWait(30);
    }
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 3000) {
        QTest::qWait(10);
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}
