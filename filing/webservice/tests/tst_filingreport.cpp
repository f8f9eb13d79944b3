// The filing record posted to the filing-report service, against the local peer.
#include "FilingReport.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include <QCryptographicHash>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Holds the markup characters < and &. The Basic header has to carry them as they are, since
// base64 runs over the raw UTF-8 bytes.
const QString kPassword = QStringLiteral("Sw<pw&91");
const QString kServiceKey = QStringLiteral("TESTKEY0123456789ABCDEFG");

// The peer has to exist first, because its port becomes part of the host. The other fields are
// filled too, so a test can clear one and see what that field alone does.
SealwickAccount account(const LocalHttpsPeer& peer)
{
    SealwickAccount a;
    a.host = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
    a.email = QStringLiteral("preparer@example.ca");
    a.password = kPassword;
    a.serviceKey = kServiceKey;
    return a;
}

// The form fields of a request, in the order sent.
QList<QPair<QString, QString>> fields(const QByteArray& request)
{
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    // QUrlQuery leaves a plus sign alone, so it is turned into a space first. Doing this before
    // the percent decoding keeps a literal plus, sent as %2B, apart from a space: "Jean+Tremblay"
    // reads as "Jean Tremblay".
    return QUrlQuery(QString::fromUtf8(body).replace(QLatin1Char('+'), QLatin1Char(' ')))
        .queryItems(QUrl::FullyDecoded);
}
}

class TestFilingReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row as well, so the trust chosen for one row does not
    // carry over to the next.
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    void masksTheSin_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("masked");
        // First digit, five asterisks, last three digits: 046454286 gives 0, then *****, then 286.
        QTest::newRow("nine digits") << "046454286" << "0*****286";
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("one character") << "4" << "4*****";
        // With four characters the last three are left off; shown beside the first they would give
        // the whole value away.
        QTest::newRow("four characters") << "0464" << "0*****";
    }
    void masksTheSin()
    {
        QFETCH(QString, sin);
        QTEST(FilingReport::maskedSin(sin), "masked");
    }

    void formWords()
    {
        QCOMPARE(FilingReport::formWord(1, "T1"), QString("T1"));
        // Type 117 has its own word and the short code is ignored, just as type 96 turns T183 into
        // T183PAD. Types 1 and 101 hand the short code back.
        QCOMPARE(FilingReport::formWord(117, "AUTH"), QString("T1013"));
        QCOMPARE(FilingReport::formWord(96, "T183"), QString("T183PAD"));
        QCOMPARE(FilingReport::formWord(101, "T1135"), QString("T1135"));
    }

    // Every field in its order; the result by what the service answers.
    void postsOneRecord_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        const QByteArray ok = "200 OK";
        QTest::newRow("accepted return, record taken") << true << true << false << ok << QByteArray("{\"id\": 12}") << 0;
        // The accepted column is about the return, not the record: a rejected return that is
        // reported properly still gives 0.
        QTest::newRow("rejected return") << false << true << false << ok << QByteArray("{\"success\": true}") << 0;
        // A JSON object without a success field counts as taken, and at 312 bytes its length makes
        // no difference.
        QTest::newRow("long JSON answer still taken")
            << true << true << false << ok << "{\"note\": \"" + QByteArray(300, 'x') + "\"}" << 0;
        QTest::newRow("short page that is not JSON") << true << true << false << ok << QByteArray("<html>ok</html>")
                                                     << -99;
        // A refusal inside a 200 answer gives -99, like a body that is not JSON. The rows with
        // -100 brought no 200 answer at all: an error status, a timeout or a refused certificate.
        QTest::newRow("service says no") << true << true << false << ok << QByteArray("{\"success\": false}") << -99;
        QTest::newRow("error status") << true << true << false << QByteArray("500 Internal Server Error")
                                      << QByteArray("{}") << -100;
        QTest::newRow("slow") << true << true << true << ok << QByteArray("{}") << -100;
        QTest::newRow("untrusted certificate") << true << false << false << ok << QByteArray("{}") << -100;
    }

    void postsOneRecord()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, trusted);
        QFETCH(bool, silent);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        LocalHttpsPeer peer;
        peer.status = status;
        peer.contentType = "application/json";
        peer.body = reply;
        peer.silent = silent;
        LocalHttpsPeer::trustTestCertificate(trusted);
        FilingRecord r;
        r.formType = 1;
        r.shortCode = QStringLiteral("T1");
        r.accepted = accepted;
        r.sin = QStringLiteral("046454286");
        r.taxpayerName = QStringLiteral("Jean Tremblay");
        r.taxpayerPhone = QStringLiteral("(613)-5550100");
        r.confirmation = accepted ? QStringLiteral("TN123456") : QStringLiteral("code=18");
        r.message = QStringLiteral("Line 15000 & more");
        QCOMPARE(FilingReport::send(account(peer), r, silent ? 300 : 20000), code);
        // The slow row also counts one request, because the peer records it and only holds back
        // the answer.
        QCOMPARE(peer.requests.size(), trusted ? 1 : 0);
        // A refused certificate leaves the list of requests empty, and first() needs at least one
        // entry.
        if (!trusted)
            return;
        const QByteArray request = peer.requests.first();
        QVERIFY(request.startsWith("POST /api/filing HTTP/1.1\r\n"));
        const QByteArray basic = "preparer@example.ca:" + kPassword.toUtf8();
        QVERIFY(request.contains("Authorization: Basic " + basic.toBase64() + "\r\n"));
        // msg1 worked out by hand: identifier, function, identifier and underscore,
        // form word, masked S.I.N., service key.
        const QByteArray text = "T1QL2024FLNGRCDT1QL2024_T10*****286" + kServiceKey.toUtf8();
        // toHex() writes lower-case digits and the comparison below is case-sensitive.
        const QString msg1 = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
        // Compared as a list, so the order counts as much as the values. licdata carries the
        // masked number, and filed_at is empty because the record sets nothing for it.
        const QList<QPair<QString, QString>> expected{
            {"licdata", "0*****286"},
            {"sw", "T1QL2024"},
            {"func", "FLNGRCD"},
            {"form", "T1"},
            {"msg1", msg1},
            {"taxpayer_name", "Jean Tremblay"},
            {"taxpayer_phone", "(613)-5550100"},
            {"login_type", "quillora"},
            {"filed_at", ""},
            {"tax_year_end", "2024/12/31"},
            {"status", accepted ? "30100" : "30110"},
            {"confirmation_code", accepted ? "TN123456" : "code=18"},
            {"filing_message", "Line 15000 & more"}};
        QCOMPARE(fields(request), expected);
        // Searches the raw request, headers included, for the unmasked number.
        QVERIFY(!request.contains("046454286"));
    }

    void withoutAccountNothingIsSent()
    {
        LocalHttpsPeer peer;
        // With the certificate trusted, a request count of zero cannot be put down to a failed
        // handshake.
        LocalHttpsPeer::trustTestCertificate(true);
        SealwickAccount a = account(peer);
        a.password.clear();
        // The cast gives QCOMPARE the same type on both sides, as send() returns an int.
        QCOMPARE(FilingReport::send(a, FilingRecord()), int(FilingReport::kNotConfigured));
        QCOMPARE(peer.requests.size(), 0);
    }
};

QTEST_MAIN(TestFilingReport)
#include "tst_filingreport.moc"
