#pragma once
#include "TddReplyParser.h"
#include "TddSignIn.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class AppServices;
class QThread;
class TddWebService;

// One download on the GUI thread: the stage step runs on a worker thread,
// then the browser sign-in opens; the callback's token starts the data step,
// which polls on a worker thread until the data is delivered, a failure or
// a cancel. Progress codes go to the web service's progress receiver.
class TddDownload : public QObject
{
    Q_OBJECT
public:
    // A delivery whose persons could not all be stored.
    enum { kNotStored = -40 };

    explicit TddDownload(TddWebService* service, QObject* parent = nullptr);
    ~TddDownload() override;

    // Delivered persons are stored in the program's database, on the data
    // step's thread through a connection of its own, each replacing the
    // taxpayer's earlier download; delivered notices likewise, their pages in
    // the program's notice folder. Without it nothing is stored.
    void setStore(AppServices* app) { m_app = app; }
    // The persons stored by the last download.
    int stored() const { return m_stored; }

    // False with a message when another download runs or the callback
    // cannot listen (port 0: any free port).
    bool start(const QStringList& sins, quint16 port, QString* error);
    // Stops the sign-in and any request or pause; finished follows.
    void cancel();
    bool isRunning() const { return m_running; }
    TddSignIn& signIn() { return m_signIn; }
    // The persons delivered, once finished with TddWebService::kDelivered.
    TddReply& reply() { return m_reply; }
    // The notices delivered by the notice service, likewise.
    NoticeReply& notices() { return m_notices; }
    // What the user is told of each stored notice item that holds no notice
    // (S.I.N. masked), in the order of the reply.
    QStringList noticeMessages() const { return m_noticeMessages; }

signals:
    // The download ended: kDelivered, or the failing code with the web
    // service's message.
    void finished(int result, const QString& message);

private:
    void runInThread(std::function<int()> step, std::function<void(int)> then);
    void onTokenAccepted();
    void end(int result);
    int storeDelivered();

    TddWebService* m_service;
    AppServices* m_app = nullptr;
    int m_stored = 0;
    QStringList m_storeErrors;
    TddSignIn m_signIn;
    QStringList m_sins;
    TddReply m_reply;
    NoticeReply m_notices;
    QStringList m_noticeMessages;
    QThread* m_thread = nullptr;
    bool m_running = false;
};
