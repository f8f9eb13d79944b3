#pragma once
#include "TddCallbackServer.h"
#include <QObject>
#include <QString>

class TddWebService;

// The browser sign-in of one download, on the GUI thread: the local callback
// listens with a new state, the browser is sent to the agency's sign-in page
// carrying that state and the callback's address, and the token the callback
// receives is handed to the web service.
class TddSignIn : public QObject
{
    Q_OBJECT
public:
    explicit TddSignIn(TddWebService* service, QObject* parent = nullptr);

    // The callback path of a service.
    static QString callbackPath(short service);
    // Starts listening on 127.0.0.1 (port 0: any free one). False with a message.
    bool listen(quint16 port, QString* error);
    // Opens the sign-in page (after the stage step gave token C); the result
    // of TddWebService::visitTDDWebAuthUrl.
    int openSignIn();
    void stop();
    // http://127.0.0.1:<port><path>?state=<state>
    QString callbackUrl() const;
    TddCallbackServer& server() { return m_server; }

signals:
    // Token A was handed to the web service; the data step may start.
    void tokenAccepted();
    // The token was too short; the browser got an answer, nothing starts.
    void tokenRefused();

private:
    void onToken(const QString& token);

    TddWebService* m_service;
    TddCallbackServer m_server;
    QString m_path;
};
