// The e-signature service client against the local peer: the signed request
// text, sending a form for signature or a document for delivery, the status
// of a signature request, and the client-letter template download.
#include "LocalHttpsPeer.h"
#include "SealwickClient.h"
#include "SealwickRequestText.h"
#include "TestSupport.h"
#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

namespace {
// The ampersand would end the value early in a url-encoded body unless it is escaped, so login()
// also exercises escaping when it compares this password.
const QString kAccountPassword = QStringLiteral("Acct&Pw-5519");
const QString kServiceKey = QStringLiteral("TESTKEY0123456789ABCDEFG");
const QString kEmail = QStringLiteral("preparer@example.test");

// A service account on the peer, its secrets in the fixture's secret store.
struct Service
{
    // The members f and peer are declared last but already exist when this body runs, so the
    // settings and the peer's port can be used here. Tests that need another setup change it after
    // construction and before they call client().
    Service()
    {
        QVERIFY(f.app->initServices() == 0);
        LocalHttpsPeer::trustTestCertificate(true);
        // The port is read from the running peer, so the address is known only at run time and has
        // to be set again for each Service.
        f.app->config().SealwickServer = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        f.app->config().SealwickEmail = kEmail;
        f.app->secretStore().write(SealwickSecrets::kPassword, kAccountPassword);
        f.app->secretStore().write(SealwickSecrets::kProofKey, kServiceKey);
    }
    // The account is read from the settings on every call. A test can therefore remove the
    // password or clear the email first, and the next client sees the change.
    SealwickClient client()
    {
        SealwickClient c(SealwickAccount::fromSettings());
        c.setTimeoutMs(5000);
        return c;
    }
    // The whole entry for the path is replaced, so a second call also resets fields set on the
    // earlier one. clientLetter() sets declaredLength after this call for that reason.
    void answer(const QByteArray& path, const QByteArray& body, const QByteArray& status = "200 OK")
    {
        LocalHttpsPeer::Answer a;
        a.status = status;
        a.body = body;
        peer.routes[path] = a;
    }
    // The token is the same text that checkNoSecretInFiles() searches for and that the Bearer
    // checks expect, so the three places must change together.
    void loginAnswers() { answer("/api/user/login", "{\"access_token\":\"tok-81f\"}"); }
    // No file of the run holds a secret.
    void checkNoSecretInFiles(const QStringList& more = {})
    {
        // Call this after the client has done its work, while the Service still owns the folder. A
        // test passes secrets of its own through more, as submit() does with the one-time
        // password.
        for (const QString& secret : QStringList{kAccountPassword, kServiceKey, QStringLiteral("tok-81f")} + more)
            QVERIFY2(TestSupport::filesContaining(f.root(), secret).isEmpty(), qPrintable(secret));
    }

    // The fixture is declared before the peer, so it is built first and destroyed last.
    TestSupport::AppFixture f;
    LocalHttpsPeer peer;
};

// The value of one form field of a multipart or url-encoded request.
QString field(const QByteArray& request, const QByteArray& name)
{
    // The headers end at the first blank line. Skipping its four bytes keeps header text out of
    // the search for fields.
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    // The closing quote is part of the search text, so asking for "form" does not match a longer
    // name such as "format".
    const QByteArray disposition = "name=\"" + name + "\"";
    const int at = body.indexOf(disposition);
    if (at >= 0) {
        // A multipart value lies between the blank line after the part's own headers and the line
        // break before the next boundary, which starts with two dashes.
        const int start = body.indexOf("\r\n\r\n", at) + 4;
        return QString::fromUtf8(body.mid(start, body.indexOf("\r\n--", start) - start));
    }
    // Plus signs become spaces before percent decoding, because a real plus arrives as %2B:
    // "a+b%2Bc" gives "a b+c". In the other order both would turn into spaces.
    for (const QByteArray& pair : body.split('&'))
        if (pair.startsWith(name + "="))
            return QUrl::fromPercentEncoding(pair.mid(name.size() + 1).replace('+', ' '));
    // An absent field compares equal to an empty one in QCOMPARE. Use hasField() where the
    // difference matters.
    return QString();
}

// Tells whether a field was sent at all, whatever its value. The three patterns cover a multipart
// part, a later url-encoded pair, and the first pair, which follows the header's blank line and
// has no ampersand before it.
bool hasField(const QByteArray& request, const QByteArray& name)
{
    return request.contains("name=\"" + name + "\"") || request.contains("&" + name + "=") ||
           request.contains("\r\n\r\n" + name + "=");
}

// Gives the digest as lowercase hex of the UTF-8 bytes, the form in which msg1 is compared.
QString sha256(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus _data. Each test that
// talks to the peer builds its own Service, so request counts start at zero in every row.
class TestSealwick : public QObject
{
    Q_OBJECT

private slots:
    // Trust is switched through static calls and would outlive the Service that set it. QtTest
    // calls this after every row, also after a failed one, so submitRefusals() cannot affect later
    // tests.
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    void requestText_data()
    {
        // The expected text is the software name and year, the function, the name and year again
        // with an underscore, then form, licdata and key. For the T1 row that is T1QL2024,
        // FLNGRCD, T1QL2024_, T1, 0*****286 and the key.
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("licdata");
        QTest::addColumn<QString>("text");
        QTest::newRow("filing record of a T1") << QByteArray("FLNGRCD") << "T1" << "0*****286"
                                              << "T1QL2024FLNGRCDT1QL2024_T10*****286" + kServiceKey;
        // Empty parts add nothing and leave no separator, so the key follows the underscore
        // directly.
        QTest::newRow("empty form and licdata") << QByteArray("DOCDELI") << "" << ""
                                                << "T1QL2024DOCDELIT1QL2024_" + kServiceKey;
        QTest::newRow("signature of a T183") << QByteArray("SEALWICK") << "T183" << ""
                                             << "T1QL2024SEALWICKT1QL2024_T183" + kServiceKey;
    }

    void requestText()
    {
        QFETCH(QByteArray, func);
        QFETCH(QString, form);
        QFETCH(QString, licdata);
        QFETCH(QString, text);
        // The old content shows that the function replaces the output text and does not append to
        // it.
        CString out = "old";
        _formDocServiceMsg1(func.constData(), form, licdata, kServiceKey, out);
        QCOMPARE(QString(out), text);
        // The second function must return the digest of exactly the text the first one builds, so
        // a change to the layout has to reach both.
        QCOMPARE(sealwickMsg1(func.constData(), form, licdata, kServiceKey), sha256(text));
    }

    // The one-time document password: ten characters of the unambiguous set, fresh each time.
    void oneTimePasswords()
    {
        // Duplicates collapse in a set, so its size equals the number of rounds only if no
        // password came twice.
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString code = SealwickClient::oneTimePassword();
            QCOMPARE(code.size(), 10);
            QVERIFY(QRegularExpression(QStringLiteral("^[A-HJ-NP-Za-km-z2-9]{10}$")).match(code).hasMatch());
            seen.insert(code);
        }
        QCOMPARE(seen.size(), 50);
    }

    void submit_data()
    {
        // formType is the number given to formWord() and form is the word expected in the request.
        // A signature succeeds by its sr_id, while a delivery is judged by its message and keeps
        // the id at -1.
        QTest::addColumn<bool>("signature");
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("datePosition");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("requestId");
        QTest::addColumn<QString>("text");
        QTest::newRow("T183 for signature, dated")
            << true << 96 << true << QByteArray("200 OK") << QByteArray("{\"sr_id\":4711,\"message\":\"Sent.\"}")
            << "T183" << qint64(4711) << "Sent.";
        // An id is enough for success. Without a message the text stays empty and is not reported
        // as an invalid result.
        QTest::newRow("T1013 for signature, id and no message")
            << true << 117 << false << QByteArray("200 OK") << QByteArray("{\"sr_id\":12}") << "T1013" << qint64(12)
            << "";
        // Every row passes RC71 as the code argument of formWord(), but only type 53 takes it. The
        // other types must give their own word.
        QTest::newRow("RC71 sends its own code") << true << 53 << false << QByteArray("200 OK")
                                                 << QByteArray("{\"sr_id\":3,\"message\":\"ok\"}") << "RC71" << qint64(3)
                                                 << "ok";
        // The raw reply is appended unchanged, markup included, so whoever shows this text has to
        // treat it as plain text.
        QTest::newRow("signature reply without an id")
            << true << 96 << false << QByteArray("200 OK") << QByteArray("{\"message\":\"<b>x</b>\"}") << "T183"
            << qint64(-1) << "Invalid result returned.{\"message\":\"<b>x</b>\"}";
        // Only a JSON number counts as an id. The string "77" is refused, not converted.
        QTest::newRow("id as text is no id") << true << 96 << false << QByteArray("200 OK")
                                             << QByteArray("{\"sr_id\":\"77\"}") << "T183" << qint64(-1)
                                             << "Invalid result returned.{\"sr_id\":\"77\"}";
        // datePosition is true here on purpose: a delivery must leave out date_pos even when it is
        // asked for.
        QTest::newRow("T1135 delivered") << false << 101 << true << QByteArray("200 OK")
                                         << QByteArray("{\"message\":\"Delivered.\"}") << "T1135" << qint64(-1)
                                         << "Delivered.";
        QTest::newRow("return delivered as T1GEN, reply without message")
            << false << 1 << false << QByteArray("200 OK") << QByteArray("not json") << "T1GEN" << qint64(-1)
            << "Invalid result returned.not json";
        // The body holds a usable id, yet the error status wins: the reply is not read and the id
        // stays -1.
        QTest::newRow("service error") << true << 96 << false << QByteArray("500 Internal Server Error")
                                       << QByteArray("{\"sr_id\":1}") << "T183" << qint64(-1)
                                       << "Network query failed, check firewall settings.";
    }

    void submit()
    {
        QFETCH(bool, signature);
        QFETCH(int, formType);
        QFETCH(bool, datePosition);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, form);
        QFETCH(qint64, requestId);
        QFETCH(QString, text);
        Service s;
        s.answer("/api/signature-requests", reply, status);
        // The spaces in the name test the quoting of the file name, and the later check expects
        // the name without its folder.
        const QString pdf = s.f.root() + "/Ann Lee 2024.pdf";
        TestSupport::writeFile(pdf, "%PDF-1.4 test document");
        const QString code = SealwickClient::oneTimePassword();
        const SealwickClient::Sent sent =
            s.client().submit(signature, SealwickClient::formWord(signature, formType, QStringLiteral("RC71")),
                              QStringLiteral("client@example.test"), code, QStringLiteral("Ann"), pdf, datePosition);
        QCOMPARE(sent.text, text);
        QCOMPARE(sent.requestId, requestId);
        // One request in total means that submitting does not log in first. It carries the account
        // as Basic authorization, unlike the status and template calls, which use a Bearer token.
        QCOMPARE(s.peer.requests.size(), 1);
        const QByteArray r = s.peer.requests.first();
        QVERIFY(r.startsWith("POST /api/signature-requests HTTP/1.1"));
        QVERIFY(r.contains("Authorization: Basic " + (kEmail + ":" + kAccountPassword).toUtf8().toBase64() + "\r\n"));
        QVERIFY(r.contains("name=\"document_file\"; filename=\"Ann Lee 2024.pdf\""));
        QVERIFY(r.contains("%PDF-1.4 test document"));
        QCOMPARE(field(r, "email"), QString("client@example.test"));
        QCOMPARE(field(r, "password"), code);
        // This holds for an empty or an absent field. The signed text below accordingly has
        // nothing between the form and the key.
        QCOMPARE(field(r, "licdata"), QString());
        QCOMPARE(field(r, "expires_in_days"), QString("30"));
        QCOMPARE(hasField(r, "date_pos"), signature && datePosition);
        if (signature && datePosition)
            QCOMPARE(field(r, "date_pos"), QString("[{\"page\": 0}]"));
        QCOMPARE(field(r, "sw"), QString("T1QL2024"));
        const QString func = signature ? "SEALWICK" : "DOCDELI";
        QCOMPARE(field(r, "func"), func);
        QCOMPARE(field(r, "form"), form);
        // The note names the client and the year; the password goes another way.
        QCOMPARE(field(r, "sender_note"),
                 QString("This is for Ann (tax year 2024). Your tax preparer gives you the password separately."));
        // The hash is rebuilt from the values in this same request. For a T183 signature the
        // hashed text is T1QL2024SEALWICKT1QL2024_T183 followed by the key.
        QCOMPARE(field(r, "msg1"), sha256("T1QL2024" + func + "T1QL2024_" + form + kServiceKey));
        QCOMPARE(field(r, "login_type"), QString("quillora"));
        s.checkNoSecretInFiles({code});
    }

    // A missing PDF or an untrusted peer: nothing reaches the service, or nothing is believed.
    void submitRefusals()
    {
        Service s;
        // The peer would answer with id 5, so an id of -1 at the end shows that the reply of an
        // untrusted peer was not used.
        s.answer("/api/signature-requests", "{\"sr_id\":5}");
        SealwickClient::Sent sent = s.client().submit(true, "T183", "c@example.test", "Zq3", "Ann",
                                                      s.f.root() + "/missing.pdf", false);
        QCOMPARE(sent.text, "The PDF file " + s.f.root() + "/missing.pdf cannot be read; nothing was sent.");
        // The file is read before any connection is made, so a bad path costs no request.
        QCOMPARE(s.peer.requests.size(), 0);
        const QString pdf = s.f.root() + "/a.pdf";
        TestSupport::writeFile(pdf, "%PDF-1.4");
        // The Service constructor turned trust on, so it has to be turned off after construction
        // and before the next submit.
        LocalHttpsPeer::trustTestCertificate(false);
        sent = s.client().submit(true, "T183", "c@example.test", "Zq3", "Ann", pdf, false);
        QCOMPARE(sent.text, SealwickClient::networkFailedText());
        QCOMPARE(sent.requestId, qint64(-1));
    }

    void login_data()
    {
        // Code 0 means a token was received and 99 that the service gave none, whether by an error
        // status or by a reply without access_token. Code 112 means the account is incomplete, and
        // then nothing is sent.
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("sent");
        QTest::newRow("token") << true << QByteArray("200 OK") << QByteArray("{\"access_token\":\"tok-81f\"}") << 0 << 1;
        QTest::newRow("refused") << true << QByteArray("401 Unauthorized") << QByteArray("{\"error\":\"no\"}") << 99
                                 << 1;
        QTest::newRow("no token") << true << QByteArray("200 OK") << QByteArray("{\"user\":\"x\"}") << 99 << 1;
        QTest::newRow("account password missing") << false << QByteArray("200 OK")
                                                  << QByteArray("{\"access_token\":\"tok-81f\"}") << 112 << 0;
    }

    void login()
    {
        QFETCH(bool, configured);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(int, sent);
        Service s;
        if (!configured)
            s.f.app->secretStore().remove(SealwickSecrets::kPassword);
        s.answer("/api/user/login", reply, status);
        // The old value shows that a failed login clears the caller's token, so a stale one cannot
        // be used by mistake.
        QString token = "old";
        QCOMPARE(s.client().login(token), code);
        QCOMPARE(token, code == 0 ? QString("tok-81f") : QString());
        QCOMPARE(s.peer.requests.size(), sent);
        // The credentials travel as form fields here, so the request must not carry an
        // Authorization header as well.
        if (sent) {
            QCOMPARE(field(s.peer.requests.first(), "email"), kEmail);
            QCOMPARE(field(s.peer.requests.first(), "password"), kAccountPassword);
            QVERIFY(!s.peer.requests.first().contains("Authorization:"));
        }
        s.checkNoSecretInFiles();
    }

    void status_data()
    {
        QTest::addColumn<QString>("requestId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QDateTime>("signedAt");
        // The expected time is converted to local time, but QDateTime compares instants, so the
        // rows pass in any time zone.
        const QDateTime march = QDateTime(QDate(2025, 3, 1), QTime(15, 30), Qt::UTC).toLocalTime();
        QTest::newRow("completed with its time")
            << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"completed\",\"completed_at_utc\":\"2025-03-01T15:30:00Z\"}")
            << "Status: completed Signed time: 2025-03-01T15:30:00Z" << true << march;
        // The status is matched without regard to case, while the text keeps the service's
        // spelling. Reading a time without a zone as local would shift it by the machine's offset.
        QTest::newRow("capitals, time without zone read as UTC")
            << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"COMPLETED\",\"completed_at_utc\":\"2025-03-01T15:30:00\"}")
            << "Status: COMPLETED Signed time: 2025-03-01T15:30:00" << true << march;
        // completed stays true although signedAt is invalid, so a caller must check the time as
        // well before recording it.
        QTest::newRow("completed, time unreadable")
            << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"completed\",\"completed_at_utc\":\"yesterday\"}")
            << "Status: completed Signed time: yesterday The signed time could not be read; nothing was recorded."
            << true << QDateTime();
        QTest::newRow("completed, no time") << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"Completed\"}")
                                            << "Status: Completed No signed time is returned." << true << QDateTime();
        QTest::newRow("pending") << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"pending\"}")
                                 << "Status: pending Signature time is not available." << false << QDateTime();
        QTest::newRow("no status") << "4711" << QByteArray("{\"sr_id\":4711}")
                                   << "Status:  Signature time is not available." << false << QDateTime();
        // A reply without sr_id is refused as a whole. Its status is ignored, so completed stays
        // false.
        QTest::newRow("no id in the reply") << "4711" << QByteArray("{\"status\":\"completed\"}")
                                            << "Invalid result returned.{\"status\":\"completed\"}" << false
                                            << QDateTime();
        // The id would become part of the request path, and the dots and slashes could lead to
        // another address on the service.
        QTest::newRow("id from a damaged file is not sent")
            << "12/../../admin" << QByteArray("{\"sr_id\":1,\"status\":\"completed\"}")
            << "The E-Signature request id kept in this return is not valid." << false << QDateTime();
    }

    void status()
    {
        QFETCH(QString, requestId);
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        QFETCH(bool, completed);
        QFETCH(QDateTime, signedAt);
        Service s;
        s.loginAnswers();
        s.answer("/api/signature-requests/4711", reply);
        const SealwickClient::Status st = s.client().queryStatus(requestId);
        QVERIFY(!st.loginFailed);
        QCOMPARE(st.text, text);
        QCOMPARE(st.completed, completed);
        QCOMPARE(st.signedAt, signedAt);
        const bool valid = requestId == QLatin1String("4711");
        QCOMPARE(s.peer.requestsTo("/api/signature-requests/4711").size(), valid ? 1 : 0);
        // A valid id costs two requests, the login and the query. An invalid one costs only the
        // login, so the id is checked after logging in but before the query.
        QCOMPARE(s.peer.requests.size(), valid ? 2 : 1);
        if (valid)
            QVERIFY(s.peer.requests.last().contains("Authorization: Bearer tok-81f\r\n"));
        s.checkNoSecretInFiles();
    }

    void statusAfterFailedLogin()
    {
        Service s;
        s.answer("/api/user/login", "{}", "403 Forbidden");
        // The login's code is passed on in loginCode, and the single request shows that no status
        // query follows a refused login.
        const SealwickClient::Status st = s.client().queryStatus("4711");
        QVERIFY(st.loginFailed);
        QCOMPARE(st.loginCode, 99);
        QCOMPARE(s.peer.requests.size(), 1);
    }

    void clientLetter_data()
    {
        // Code 100 means both files were replaced, 0 that there was nothing to do, 111 that the
        // list was unusable and 106 that a template was refused or failed. downloads counts the
        // requests for the PDF and XML together.
        QTest::addColumn<int>("installed");
        QTest::addColumn<bool>("pdfPresent");
        QTest::addColumn<QByteArray>("latest");
        QTest::addColumn<QByteArray>("pdfStatus");
        QTest::addColumn<int>("pdfDeclared");
        QTest::addColumn<QByteArray>("pdfBody");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("downloads");
        // The dollar sign stands for the peer's address, which clientLetter() fills in once the
        // port is known.
        const QByteArray v3 = "{\"success\":true,\"data\":[{\"template_version\":3,\"template_pdf_url\":\"$/t/l.pdf\",\"template_xml_url\":\"$/t/l.xml\"}]}";
        const QByteArray pdf = "%PDF-1.5 new letter";
        QTest::newRow("3 installed, 3 offered, PDF present") << 3 << true << v3 << QByteArray("200 OK") << -1 << pdf << 0 << 0;
        QTest::newRow("3 installed, 3 offered, PDF missing") << 3 << false << v3 << QByteArray("200 OK") << -1 << pdf << 100 << 2;
        QTest::newRow("5 installed, 3 offered, PDF present") << 5 << true << v3 << QByteArray("200 OK") << -1 << pdf << 0 << 0;
        // A missing PDF forces a download even when the offered version is lower, and the version
        // handed back is then 3, not the installed 5.
        QTest::newRow("5 installed, 3 offered, PDF missing") << 5 << false << v3 << QByteArray("200 OK") << -1 << pdf << 100 << 2;
        QTest::newRow("newer offered") << 2 << true << v3 << QByteArray("200 OK") << -1 << pdf << 100 << 2;
        QTest::newRow("no template listed") << 0 << false << QByteArray("{\"success\":true,\"data\":[]}")
                                            << QByteArray("200 OK") << -1 << pdf << 0 << 0;
        QTest::newRow("success false") << 0 << false << QByteArray("{\"success\":false,\"data\":[]}")
                                       << QByteArray("200 OK") << -1 << pdf << 111 << 0;
        QTest::newRow("not JSON") << 0 << false << QByteArray("<html>") << QByteArray("200 OK") << -1 << pdf << 111 << 0;
        // Both addresses are checked before the first download, so a foreign PDF address also
        // stops the XML, although that one is on the right host.
        QTest::newRow("template on another host")
            << 2 << true
            << QByteArray("{\"success\":true,\"data\":[{\"template_version\":3,\"template_pdf_url\":\"https://files.example.test/l.pdf\",\"template_xml_url\":\"$/t/l.xml\"}]}")
            << QByteArray("200 OK") << -1 << pdf << 106 << 0;
        QTest::newRow("template over plain http")
            << 2 << true
            << QByteArray("{\"success\":true,\"data\":[{\"template_version\":3,\"template_pdf_url\":\"http://127.0.0.1/t/l.pdf\",\"template_xml_url\":\"$/t/l.xml\"}]}")
            << QByteArray("200 OK") << -1 << pdf << 106 << 0;
        // The PDF is fetched first and its failure ends the run, so the XML is not asked for and
        // the count is 1.
        QTest::newRow("PDF download fails") << 2 << true << v3 << QByteArray("404 Not Found") << -1 << pdf << 106 << 1;
        // The peer announces 4000 bytes but sends the 19 of the body, so the transfer counts as
        // failed in spite of its 200 status.
        QTest::newRow("PDF download cut short") << 2 << true << v3 << QByteArray("200 OK") << 4000 << pdf << 106 << 1;
        // Here both files arrive whole, hence two downloads. The content check then refuses the
        // PDF, and neither file is replaced.
        QTest::newRow("PDF download is no PDF") << 2 << true << v3 << QByteArray("200 OK") << -1
                                                << QByteArray("<html>login</html>") << 106 << 2;
    }

    // Files are replaced only after both arrived whole and checked; the
    // version is handed back only then (the caller records it).
    void clientLetter()
    {
        QFETCH(int, installed);
        QFETCH(bool, pdfPresent);
        QFETCH(QByteArray, latest);
        QFETCH(QByteArray, pdfStatus);
        QFETCH(int, pdfDeclared);
        QFETCH(QByteArray, pdfBody);
        QFETCH(int, code);
        QFETCH(int, downloads);
        Service s;
        s.loginAnswers();
        // The placeholder must be filled in before the reply is handed to the peer, because
        // answer() takes the text as it is at that moment.
        latest.replace("$", QStringLiteral("https://127.0.0.1:%1").arg(s.peer.serverPort()).toUtf8());
        s.answer("/api/templates/latest", latest);
        s.answer("/t/l.pdf", pdfBody, pdfStatus);
        s.peer.routes["/t/l.pdf"].declaredLength = pdfDeclared;
        s.answer("/t/l.xml", "<letter><p>Dear client</p></letter>");
        const QString pdfDir = s.f.root() + "/pdf", xmlDir = s.f.root() + "/xml";
        QDir().mkpath(pdfDir);
        QDir().mkpath(xmlDir);
        const QString pdfFile = pdfDir + "/t1_clientletter_own.pdf", xmlFile = xmlDir + "/t1_clientletter_own.xml";
        if (pdfPresent) {
            TestSupport::writeFile(pdfFile, "%PDF-1.4 old letter");
            TestSupport::writeFile(xmlFile, "<old/>");
        }
        // No reply offers -7, so finding it afterwards proves that the version was left untouched.
        // This applies to code 0 as well as to the errors.
        int version = -7;
        QCOMPARE(s.client().fetchClientLetter(pdfDir, xmlDir, installed, &version), code);
        QCOMPARE(version, code == 100 ? 3 : -7);
        QCOMPARE(s.peer.requestsTo("/t/l.pdf").size() + s.peer.requestsTo("/t/l.xml").size(), downloads);
        if (!latest.startsWith("<")) {
            // value(0) gives an empty request if none arrived, so the checks below fail normally
            // instead of reading past the end of the list.
            const QByteArray asked = s.peer.requestsTo("/api/templates/latest").value(0);
            QVERIFY(asked.contains("Authorization: Bearer tok-81f\r\n"));
            QCOMPARE(field(asked, "software_name"), QString("T1QL"));
            QCOMPARE(field(asked, "software_version"), QString("2024"));
            QCOMPARE(field(asked, "type"), QString("client_letter"));
            QCOMPARE(field(asked, "version_info_only"), QString("0"));
        }
        if (code == 100) {
            QCOMPARE(TestSupport::readAll(pdfFile), QByteArray("%PDF-1.5 new letter"));
            QCOMPARE(TestSupport::readAll(xmlFile), QByteArray("<letter><p>Dear client</p></letter>"));
        } else {
            // Without a full download the folder must look as it did before: old files keep their
            // content, and no PDF appears where there was none.
            QCOMPARE(QFileInfo::exists(pdfFile), pdfPresent);
            if (pdfPresent) {
                QCOMPARE(TestSupport::readAll(pdfFile), QByteArray("%PDF-1.4 old letter"));
                QCOMPARE(TestSupport::readAll(xmlFile), QByteArray("<old/>"));
            }
        }
        // No temporary file is left beside the templates.
        QCOMPARE(QDir(pdfDir).entryList(QDir::Files | QDir::Hidden).size(), QFileInfo::exists(pdfFile) ? 1 : 0);
        s.checkNoSecretInFiles();
    }

    void clientLetterWithoutAccount()
    {
        Service s;
        // The email is cleared before client() reads the settings. The incomplete account then
        // ends the call with 112 before even the login is tried.
        s.f.app->config().SealwickEmail.clear();
        int version = -7;
        QCOMPARE(s.client().fetchClientLetter(s.f.root(), s.f.root(), 0, &version), 112);
        QCOMPARE(s.peer.requests.size(), 0);
    }
};

// This supplies main(), which runs every private slot above. The moc file is included after the
// class because its generated code needs the full definition.
QTEST_MAIN(TestSealwick)
#include "tst_sealwick.moc"
