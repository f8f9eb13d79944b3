#include "CallbackClient.h"
#include "TddCallbackServer.h"
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSocketNotifier>
#include <QtTest>
#include <atomic>
#include <thread>
#include <arpa/inet.h>
#include <fcntl.h>
#include <time.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray request(const QString& target)
{
    return "GET " + target.toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

sockaddr_in loopback(quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return to;
}

// A browser's exchange from another thread, with plain blocking calls: the
// request sent as soon as connected, the answer read to its end ("reset" when
// the connection was refused or dropped).
QByteArray browserExchange(quint16 port, const QByteArray& get)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return "no socket";
    timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const sockaddr_in to = loopback(port);
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 ||
        ::write(fd, get.constData(), size_t(get.size())) != ssize_t(get.size())) {
        ::close(fd);
        return "reset";
    }
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        answer += QByteArray(buffer, int(n));
    ::close(fd);
    return n < 0 && answer.isEmpty() ? QByteArray("reset") : answer;
}

} // namespace

class TestDownloadCallback : public QObject
{
    Q_OBJECT

private slots:
    void listensOnLoopbackOnly()
    {
        TddCallbackServer server;
        QString error;
        QVERIFY2(server.begin("/taxdata", 0, &error), qPrintable(error));
        QVERIFY(server.isListening());
        QVERIFY(server.port() != 0);
        QCOMPARE(server.state().size(), 32);
        const QString first = server.state();
        QVERIFY(server.begin("/taxdata", 0, &error));
        QVERIFY(server.state() != first); // every sign-in has its own state
    }

    // The token arrives split over reads, percent-encoded; the server takes it
    // once and stops listening.
    void takesOneTokenThenStops()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        const quint16 port = server.port();
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const QByteArray whole = request("/taxdata?t=abc%2Bdef%3D&state=" + server.state());
        const QByteArray answer = exchange(port, {whole.left(12), whole.mid(12, 20), whole.mid(32)});
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"), answer.constData());
        const int bodyAt = answer.indexOf("\n\n") + 2;
        QVERIFY(answer.contains("Content-Length: " + QByteArray::number(answer.size() - bodyAt) + "\n"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("abc+def="));
        QVERIFY(!server.isListening());
        QCOMPARE(exchange(port, {whole}), QByteArray("no connection"));
        QCOMPARE(spy.count(), 1);
    }

    // The current service's path is taken in either case, as the agency writes it.
    void pathInEitherCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("auto-fill") << "/taxdata" << "/taxdata";
        QTest::newRow("auto-fill upper case") << "/taxdata" << "/TAXDATA";
        QTest::newRow("notice") << "/expnoa" << "/expnoa";
    }
    void pathInEitherCase()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        TddCallbackServer server;
        QVERIFY(server.begin(path, 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const QByteArray answer = exchange(server.port(), {request(target + "?t=abcdefgh&state=" + server.state())});
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK"), answer.left(60).constData());
        QCOMPARE(spy.count(), 1);
    }

    void refusedCallbacks_data()
    {
        QTest::addColumn<QString>("target"); // $STATE stands for this sign-in's state
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("wrong state") << "/taxdata?t=abcdefgh&state=0123" << QByteArray("403");
        QTest::newRow("no state") << "/taxdata?t=abcdefgh" << QByteArray("403");
        QTest::newRow("other service's path") << "/expnoa?t=abcdefgh&state=$STATE" << QByteArray("404");
        QTest::newRow("short token") << "/taxdata?t=abc&state=$STATE" << QByteArray("400");
        QTest::newRow("short after decoding") << "/taxdata?t=%61%62%63&state=$STATE" << QByteArray("400");
        QTest::newRow("huge token") << "/taxdata?t=" + QString(3000, 'a') + "&state=$STATE" << QByteArray("400");
        QTest::newRow("favicon") << "/favicon.ico" << QByteArray("404");
    }
    void refusedCallbacks()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, status);
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        target.replace("$STATE", server.state());
        const QByteArray answer = exchange(server.port(), {request(target)});
        QVERIFY2(answer.startsWith("HTTP/1.0 " + status), answer.left(80).constData());
        QCOMPARE(spy.count(), 0);
        QVERIFY(server.isListening()); // a refused request does not end the sign-in
    }

    // A callback carrying the state of an earlier sign-in is refused.
    void stateOfAnEarlierSignInIsRefused()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        const QString earlier = server.state();
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const QByteArray answer = exchange(server.port(), {request("/taxdata?t=abcdefgh&state=" + earlier)});
        QVERIFY(answer.startsWith("HTTP/1.0 403"));
        QCOMPARE(spy.count(), 0);
    }

    void oversizedRequestIsRefused()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const QByteArray answer = exchange(server.port(), {"GET /taxdata?t=" + QByteArray(10000, 'a')});
        QVERIFY2(answer.startsWith("HTTP/1.0 431"), answer.left(60).constData());
        QCOMPARE(spy.count(), 0);
    }

    // While a sign-in is under way the agency's logout comes back as a short
    // text and changes nothing: the token is still taken afterwards. The
    // same port answers on ::1 where the system has it.
    void logoutIsAnsweredAndChangesNothing()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        QCOMPARE(exchange(server.port(), {request("/logout")}),
                 QByteArray("HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 42\n\n"
                            "You have logged out of CRA secure session!"));
        QVERIFY(server.isListening());
        QCOMPARE(spy.count(), 0);
        QTcpServer probe;
        const bool hasIpv6 = probe.listen(QHostAddress::LocalHostIPv6, 0);
        probe.close();
        const QHostAddress address = hasIpv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost;
        const QByteArray answer = exchange(server.port(), {request("/taxdata?t=abcdefgh&state=" + server.state())}, address);
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"), answer.constData());
        QCOMPARE(spy.count(), 1);
        QVERIFY(!server.isListening());
    }

    // A port another sign-in holds cannot be taken, and the user is told
    // which; once freed it can.
    void portTakenIsReported()
    {
        TddCallbackServer first, second;
        QString error;
        QVERIFY(first.begin("/taxdata", 0, &error));
        const quint16 port = first.port();
        QVERIFY(!second.begin("/taxdata", port, &error));
        QVERIFY(error.contains(QString::number(port)));
        QVERIFY(!second.isListening());
        QCOMPARE(second.state(), QString());
        first.stop();
        QVERIFY2(second.begin("/taxdata", port, &error), qPrintable(error));
    }

    // A connection that sends nothing is closed once idle.
    void idleConnectionIsClosed()
    {
        TddCallbackServer server;
        server.setIdleTimeoutMs(200);
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QTcpSocket idle;
        idle.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(idle.waitForConnected(3000));
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(server.openConnections(), 0);
    }

    // A flood of idle local connections from another process holds no more
    // than a few of the program's file descriptors (with 256 of them, 400
    // such connections kept the browser's callback out), and the callback
    // still gets through once the flood's connections are old enough to
    // make room.
    void callbackGetsThroughAFloodOfIdleConnections()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const quint16 port = server.port();
        int done[2];
        QCOMPARE(::pipe(done), 0);
        const pid_t flooder = ::fork();
        QVERIFY(flooder >= 0);
        if (flooder == 0) {
            // 400 connections that never send a byte, kept for at most 30 seconds.
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(port);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            for (int i = 0; i < 400; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                if (fd >= 0)
                    ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
            ::write(done[1], "x", 1);
            ::sleep(30);
            ::_exit(0);
        }
        ::close(done[1]);
        QSocketNotifier flooded(done[0], QSocketNotifier::Read);
        QSignalSpy floodedSpy(&flooded, &QSocketNotifier::activated);
        QVERIFY(floodedSpy.wait(20000));
        QTest::qWait(TddCallbackServer::kMinEvictableAgeMs + 300);
        const int open = server.openConnections();
        const QByteArray answer = exchange(port, {request("/taxdata?t=abcdefgh&state=" + server.state())});
        ::kill(flooder, SIGKILL);
        ::waitpid(flooder, nullptr, 0);
        ::close(done[0]);
        QVERIFY2(open <= TddCallbackServer::kMaxConnections, qPrintable(QString::number(open)));
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK"), answer.left(60).constData());
        QCOMPARE(spy.count(), 1);
    }

    // The browser has connected and is about to send its request when a
    // storm of connections comes: none younger than a second is closed to
    // make room, so the newcomers are refused and the browser's request is
    // answered (the oldest idle connection used to go, the browser's first).
    void waitingCallbackSurvivesAStorm()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        QTcpSocket browser;
        browser.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(browser.waitForConnected(3000));
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 1, 3000);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(server.port());
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Ten bursts, each within the system's queue of connections not yet
        // taken, taken before the next.
        QList<int> storm;
        for (int burst = 0; burst < 10; ++burst) {
            for (int i = 0; i < 40; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                QVERIFY(fd >= 0);
                storm << fd;
                QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
            }
            QCoreApplication::processEvents();
        }
        QVERIFY2(server.openConnections() <= TddCallbackServer::kMaxConnections,
                 qPrintable(QString::number(server.openConnections())));
        browser.write(request("/taxdata?t=abcdefgh&state=" + server.state()));
        QVERIFY(spy.wait(5000));
        QTRY_COMPARE_WITH_TIMEOUT(browser.state(), QAbstractSocket::UnconnectedState, 3000);
        const QByteArray answer = browser.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK"), answer.left(60).constData());
        QCOMPARE(spy.count(), 1);
        for (int fd : storm)
            ::close(fd);
    }

    // A storm from another process opens 2,000 connections a second that
    // send nothing and keeps the newest 128 open: the browser's requests,
    // each sent as it connects, are all answered, the sign-in's callback
    // too (only the few held connections younger than a second used to be
    // kept, and every newcomer was refused while they were).
    void callbackGetsThroughAStormOfNewConnections()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        const quint16 port = server.port();
        int started[2];
        QCOMPARE(::pipe(started), 0);
        const pid_t storm = ::fork();
        QVERIFY(storm >= 0);
        if (storm == 0) {
            const sockaddr_in to = loopback(port);
            int ring[128];
            std::fill(std::begin(ring), std::end(ring), -1);
            timespec next{};
            ::clock_gettime(CLOCK_MONOTONIC, &next);
            // Two connections each millisecond for at most 30 seconds.
            for (long i = 0; i < 60000; ++i) {
                int& slot = ring[i % 128];
                if (slot >= 0)
                    ::close(slot);
                slot = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (slot >= 0)
                    ::connect(slot, reinterpret_cast<const sockaddr*>(&to), sizeof to);
                if (i == 400)
                    ::write(started[1], "x", 1);
                if (i % 2 == 1) {
                    next.tv_nsec += 1000000;
                    if (next.tv_nsec >= 1000000000) {
                        next.tv_nsec -= 1000000000;
                        ++next.tv_sec;
                    }
                    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
                }
            }
            ::_exit(0);
        }
        ::close(started[1]);
        char mark = 0;
        QCOMPARE(::read(started[0], &mark, 1), ssize_t(1));
        ::close(started[0]);

        // The browser's exchanges run beside the program's loop, spread over the storm.
        QList<QByteArray> answers;
        std::atomic<bool> done{false};
        const QByteArray logout = request("/logout");
        const QByteArray callback = request("/taxdata?t=abcdefgh&state=" + server.state());
        int peak = 0;  // held at once, the one answered and closing besides
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&] { peak = qMax(peak, server.openConnections()); });
        sampler.start(5);
        std::thread browser([&] {
            for (int i = 0; i < 30; ++i) {
                answers << browserExchange(port, logout);
                ::usleep(10000);
            }
            answers << browserExchange(port, callback);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        browser.join();
        sampler.stop();
        ::kill(storm, SIGKILL);
        ::waitpid(storm, nullptr, 0);

        QVERIFY2(peak <= TddCallbackServer::kMaxConnections + 1, qPrintable(QString::number(peak)));
        QStringList refused;
        for (int i = 0; i < answers.size(); ++i)
            if (!answers.at(i).startsWith("HTTP/1.0 200 OK"))
                refused << QStringLiteral("%1: %2").arg(i).arg(QString::fromLatin1(answers.at(i).left(40)));
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QStringLiteral("; "))));
        QVERIFY(answers.last().contains("Now back to Quillora"));
        QCOMPARE(spy.count(), 1);
    }

    // The browser's request waits unread while a burst of connections comes
    // in behind it: it is read and answered, not closed to make room.
    void callbackAheadOfABurstIsAnswered()
    {
        TddCallbackServer server;
        QVERIFY(server.begin("/taxdata", 0, nullptr));
        QSignalSpy spy(&server, &TddCallbackServer::tokenReceived);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(server.port());
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto connectOne = [&] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            return fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ? fd : -1;
        };
        // All made before the program's loop runs again: one batch to accept.
        const int browser = connectOne();
        QVERIFY(browser >= 0);
        const QByteArray get = request("/taxdata?t=abcdefgh&state=" + server.state());
        QCOMPARE(::write(browser, get.constData(), size_t(get.size())), ssize_t(get.size()));
        QList<int> burst;
        for (int i = 0; i < TddCallbackServer::kMaxConnections + 8; ++i)
            burst << connectOne();
        QVERIFY(spy.wait(5000));
        QByteArray answer;
        char buffer[4096];
        for (ssize_t n; (n = ::read(browser, buffer, sizeof buffer)) > 0;)
            answer += QByteArray(buffer, int(n));
        QVERIFY2(answer.startsWith("HTTP/1.0 200 OK"), answer.left(60).constData());
        QCOMPARE(spy.count(), 1);
        ::close(browser);
        for (int fd : burst)
            ::close(fd);
    }

    void notListeningWithoutSignIn()
    {
        TddCallbackServer server;
        QVERIFY(!server.isListening());
        QCOMPARE(server.state(), QString());
    }
};

QTEST_MAIN(TestDownloadCallback)
#include "tst_download_callback.moc"
