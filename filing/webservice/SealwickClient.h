#pragma once
#include <QDateTime>
#include <QString>
#include <QUrl>

// The preparer's account with the e-signature and e-delivery service, and the
// service key the requests are signed with. Both secrets come from the secret
// store at the moment of use and are registered with log masking.
struct SealwickAccount
{
    QString host;       // SealwickServer: a host name, maybe with a port
    QString email;      // SealwickEmail
    QString password;   // secret "SealwickPswd"
    QString serviceKey; // secret "SealwickProofKey"

    bool ready() const { return !email.isEmpty() && !password.isEmpty(); }
    // From the live settings and the secret store.
    static SealwickAccount fromSettings();
};

namespace SealwickSecrets {
constexpr const char* kPassword = "SealwickPswd";
constexpr const char* kProofKey = "SealwickProofKey";
}

// Requests to the e-signature service: log-in for a bearer token, a form sent
// for signature or a document for e-delivery, the status of a signature
// request, and the customized client letter. Every exchange goes through
// WebClient (verified TLS, time-out, no redirects, allowed hosts only); the
// call waits in a local event loop. Texts for the user are plain text: a
// caller shows them as such, never as markup.
class SealwickClient
{
public:
    enum LoginCode { kLoggedIn = 0, kLoginFailed = 99, kNotConfigured = 112 };
    enum LetterCode { kLetterCurrent = 0, kLetterInstalled = 100, kLetterRequestFailed = 106, kLetterBadReply = 111 };
    static constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;

    static const QString& networkFailedText();
    static const QString& invalidResultText();

    explicit SealwickClient(SealwickAccount account);
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // https://<host><path>
    QUrl address(const QString& path) const;

    // kLoggedIn with the token, kLoginFailed, or kNotConfigured (nothing sent).
    int login(QString& token);

    // A form sent for signature (signature true) or a document for e-delivery.
    struct Sent
    {
        bool posted = false;   // the service answered with a 2xx status
        QString text;          // what the user is shown
        qint64 requestId = -1; // the signature request's id, -1 when none came back
    };
    // The document password is the one-time code the preparer passes to the
    // client; the note to the client does not hold it and no S.I.N. is sent.
    Sent submit(bool signature, const QString& formWord, const QString& recipient, const QString& documentPassword,
                const QString& firstName, const QString& pdfPath, bool datePosition);

    // The status of a signature request (digits only).
    struct Status
    {
        bool loginFailed = false; // the log-in refused: nothing else shown
        int loginCode = kLoggedIn;
        QString text;             // "Status: ..."
        bool completed = false;
        QDateTime signedAt;       // local time; valid only when the service gave a readable time
    };
    Status queryStatus(const QString& requestId);

    // The newest client-letter template: downloaded into the two folders as
    // t1_clientletter_own.pdf and .xml when newer than installedVersion or
    // when the PDF is missing. Both files are fetched whole from the service's
    // own host, checked and only then put in place; *newVersion is set with
    // kLetterInstalled only. Otherwise a LetterCode or a LoginCode.
    int fetchClientLetter(const QString& pdfFolder, const QString& xmlFolder, int installedVersion, int* newVersion);

    // A fresh random code of ten letters and digits, with no look-alike characters.
    static QString oneTimePassword();
    // The form word sent for a form type (short code: the form's own, for the rest).
    static QString formWord(bool signature, int formType, const QString& shortCode);

private:
    bool sameHost(const QUrl& url) const;

    SealwickAccount m_account;
    int m_timeoutMs = 60000;
};
