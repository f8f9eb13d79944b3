#pragma once
#include "TddReplyParser.h"
#include "WebClient.h"
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWaitCondition>
#include <atomic>
#include <functional>

// The outcome of reading a stage or data reply.
struct TddSoapResult
{
    QString returnCode; // text of the reply's ReturnCode
    QByteArray value;   // text of the element asked for (TokenIdentifier)
    QString message;    // why the reply is not a normal answer
};

// Client of the agency's two tax-data web services: auto-fill (service 1)
// and notice of assessment (any other service). Every request carries a
// fresh username token whose password is a digest of the service key; the
// keys come from the secret store only. Every value in a request is escaped,
// S.I.N.s are sent as nine digits. The download log shows masked exchanges:
// no key, token, digest, nonce or full S.I.N.
class TddWebService
{
public:
    enum : short { kAutoFill = 1, kNotice = 2 };

    // Results of the steps.
    enum Result {
        kOk = 0,
        kBadRequest = -10,   // a request could not be built (message says why)
        kPostFailed = -20,   // no reply came from the service
        kException = -99,    // the post broke off
        kRefused = 100,      // the reply is not a normal answer (message says why)
        kDelivered = 20,     // the data arrived and was read
        kCancelled = -30,    // the user cancelled
    };

    struct Settings
    {
        QString softwareCode = QStringLiteral("095");
        bool modeDebug = false; // test environment and its keys; with fullLog, requests are logged
        bool fullLog = false;   // replies (masked) go to the download log
        QString host;           // may carry a port
        QString deliveryPath = QStringLiteral("/ebci/awsc/tdd/ws/");
        QString autoFillPath = QStringLiteral("/TaxDataDeliveryService");
        QString noticePath = QStringLiteral("/NoticeOfAssessmentService");
        QString logPath; // the download log; empty for none
        int timeoutMs = WebClient::kDefaultTimeoutMs;
        int pollIntervalMs = 4000; // pause after a "not ready" data reply
        int pollAttempts = 3;      // data requests at most
        QString signInHost; // the agency's sign-in page
        QString signInPath = QStringLiteral("/gol-ged/awsc/tdd/auth/start");
        // Opens the sign-in address; null: the desktop's browser.
        std::function<bool(const QUrl& url)> openUrl;
        // A service key by its secret-store name; empty when unknown.
        std::function<QString(const QString& name)> keySource;
    };

    // The running program's settings, keys read from its secret store.
    static Settings settingsOfApp();

    explicit TddWebService(Settings settings);
    virtual ~TddWebService() = default;

    void setForWhich(const QString& taxYearText, short service);
    QString taxYearText() const { return m_taxYearText; }
    int taxYear() const { return m_taxYear; }
    short service() const { return m_service; }

    // True when this call entered (one test-and-set); false when a query runs.
    bool enterInQuery() { return !m_inQuery.exchange(true); }
    bool isInQuery() const { return m_inQuery.load(); }
    void leaveOutQuery() { m_inQuery.store(false); }
    void reset();

    // Receiver of progress codes; null detaches.
    using Progress = std::function<void(int code, int detail)>;
    void setProgress(Progress progress);
    // 1 when nothing is attached, else 0 after passing the code on.
    int postProgressMessage(int code, int detail);

    // Stage step for these S.I.N.s (in this order): token C on success.
    int wsGetTokenC(const QStringList& sins);
    // Data step with token A: the reply handed to the reply parser. kOk with
    // the matched persons in out; kRefused with the parser's message.
    int wsGetTaxData(const QStringList& sins, TddReply* out);
    // Polls the data step with token A until the data is delivered, a
    // failure, the attempts are used up (0) or a cancel; every end other than
    // kDelivered posts 1000 with the code and leaves a message. The auto-fill
    // service's persons go to out, the notice service's notices to notices.
    int wsGetDataAtLast(const QStringList& sins, TddReply* out, NoticeReply* notices = nullptr);
    // One post of a request; the whole reply body in reply.
    int callTDDWebService(const QByteArray& request, QByteArray& reply);
    // Aborts a running post and a polling pause; may be called from any thread.
    void cancel();
    void clearCancel() { m_cancelled.store(false); }
    bool isCancelled() const { return m_cancelled.load(); }

    // Browser sign-in: builds the signed sign-in address carrying token C,
    // this sign-in's state and the local callback address, keeps it, posts 20
    // and opens it. 0 when opened, 99 when the desktop refused it.
    int visitTDDWebAuthUrl(const QString& state, const QString& callbackUrl);
    // The address for a given time (seconds since 1970, UTC).
    QString authUrl(qint64 seconds, const QString& state, const QString& callbackUrl) const;
    QString lastAuthUrl() const { return m_authUrl; }
    // Token A from the callback, decoded; 1 when shorter than 6 characters, else 0.
    int webReturnSetTokenA(const QString& token);
    // The sign-in's authorization path of a service, before encoding.
    static QString authPath(short service);
    // Percent-encoding of RFC 3986 (unreserved characters kept).
    static QByteArray urlEncode(const QString& text);
    // The URL-encoded Base64 HMAC-SHA256, keyed with the service key, over
    // username, encoded sign-in host and path, timestamp, encoded
    // authorization path, language and encoded token C with the year.
    static QByteArray constructTDDWebAuthSignedkey(const Settings& settings, short service, const QByteArray& timestamp,
                                                   const QByteArray& encodedAuthPath, const QByteArray& language,
                                                   const QByteArray& encodedTokenAndYear);

    QByteArray tokenC() const { return m_tokenC; }
    QByteArray tokenA() const { return m_tokenA; }
    void setTokenA(const QByteArray& token) { m_tokenA = token; }
    // The last step's message for the user; never holds a full S.I.N.
    QString message() const { return m_message; }
    QUrl endpoint() const;

    // Username (code with its service suffix) and the service's key.
    static void getSoftwareCode(const Settings& settings, short service, QString& username, QString& key);
    // Secret-store name of a service key.
    static QString keyName(short service, bool otherCode, bool testMode);
    // Base64 of SHA-1 over nonce, created and password.
    static QByteArray makeDigest(const QByteArray& password, const QByteArray& created, const QByteArray& nonce);
    // Requests; false with a message when one cannot be built.
    static bool constructTokenCReq(const Settings& settings, const QString& taxYearText, short service,
                                   const QStringList& sins, QByteArray& out, QString* message);
    static bool constructDataReadyReq(const Settings& settings, const QString& taxYearText, short service,
                                      const QByteArray& token, QByteArray& out, QString* message);
    // Reads a stage or data reply: 0 answered, 1 not XML, 10 fault or no answer.
    static int parseTokenSoapResponseResult(const QByteArray& reply, const char* responseElement,
                                            const char* valueElement, TddSoapResult* result);
    // An exchange as the download log may show it.
    static QByteArray maskedForLog(const QByteArray& exchange);

private:
    Settings m_settings;
    WebClient* m_running = nullptr; // the post under way, for cancel()
    QMutex m_runningLock;           // guards m_running and the pause
    QWaitCondition m_wake;
    std::atomic_bool m_cancelled{false};
    std::atomic_bool m_inQuery{false};
    QByteArray m_tokenC;
    QByteArray m_tokenA;
    QString m_taxYearText;
    int m_taxYear = 0;
    short m_service = kAutoFill;
    QString m_message;
    QString m_authUrl;
    QMutex m_progressLock;
    Progress m_progress;
};
