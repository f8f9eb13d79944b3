// The EFILE request around a fixture return, and one filing of it against the
// local peer with the password from the secret store.
#include "EfileReplies.h"
#include "EfileRequest.h"
#include "EfileService.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include <QXmlStreamReader>
#include <QtTest>

namespace {
using EfileReplies::texts;
// The "<" and "&" make the raw password differ from its escaped form in XML, so the tests can tell
// which one is written. The tail "7731xq" is the same in both.
const QString kPassword = QStringLiteral("Pw<&7731xq");

QByteArray fixtureReturn()
{
    return TestSupport::readAll(QStringLiteral(FIXTURE_RETURN));
}

// The values both tests start from. The password is left out: the composing test adds it under
// "efpasd", and the filing test expects it to come from the secret store. Optional values are
// absent as well, so that their elements can be checked to be missing.
TemplateValues baseValues()
{
    TemplateValues v;
    v[QStringLiteral("efilerID")] = QStringLiteral("X1234");
    v[QStringLiteral("dcn")] = QStringLiteral("R-0001");
    v[QStringLiteral("ENOAFlag")] = QStringLiteral("0");
    v[QStringLiteral("precntctcode")] = QStringLiteral("2");
    v[QStringLiteral("postcntctcode")] = QStringLiteral("3");
    v[QStringLiteral("esigned_needed")] = QStringLiteral(" ");
    v[QStringLiteral("esigned")] = QStringLiteral("0");
    v[QStringLiteral("firsttime")] = QStringLiteral("0");
    v[QStringLiteral("origip")] = QStringLiteral("0.0.0.0");
    return v;
}

}

class TestEfileRequest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, so trust in the test certificate does not carry over
    // into the next one.
    void cleanup() { LocalHttpsPeer::restoreTrust(); }

    // The column "form" is the element that must stand in the request, without anything around it
    // in the document. Rows with code -1 have no such element and must leave the output alone.
    void composesAroundTheFormElement_data()
    {
        QTest::addColumn<bool>("t1Return");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("rc71");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("form");
        const QByteArray t1 = fixtureReturn();
        const QByteArray t1135 = "<t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:x\">"
                                 "<t1135:SoftwareID>Q24F</t1135:SoftwareID></t1135:ForeignIncomeVerificationStatement>";
        QTest::newRow("fixture T1 return") << true << t1 << false << 0 << t1.trimmed();
        // The return is preceded by an XML declaration, which would break the request if copied
        // into its middle; the expected form therefore begins at the element itself.
        QTest::newRow("T1 return with an RC71") << true << ("<?xml version=\"1.0\"?>\n" + t1) << true << 0
                                                << t1.trimmed();
        QTest::newRow("T1135 statement") << false << t1135 << false << 0 << t1135;
        QTest::newRow("no form element") << true << t1135 << false << -1 << QByteArray();
        // Both tags are there but in the wrong order, so finding each of them is not enough: the
        // closing one must come after the opening one.
        QTest::newRow("closing tag before the opening tag")
            << true << QByteArray("</t1:T1Return><t1:T1Return>") << false << -1 << QByteArray();
        // The flag, not the document, decides which element is sought, so a valid T1 return is
        // refused when a T1135 is asked for.
        QTest::newRow("T1 sought in a T1135") << false << t1 << false << -1 << QByteArray();
    }

    void composesAroundTheFormElement()
    {
        QFETCH(bool, t1Return);
        QFETCH(QByteArray, document);
        QFETCH(bool, rc71);
        QFETCH(int, code);
        QFETCH(QByteArray, form);
        TemplateValues values = baseValues();
        values[QStringLiteral("efpasd")] = kPassword;
        if (rc71) {
            values[QStringLiteral("rc71_needed")] = QStringLiteral(" ");
            values[QStringLiteral("rc71signed")] = QStringLiteral("0");
            values[QStringLiteral("discounterRegNum")] = QStringLiteral("D&1");
        }
        // The buffer starts with four characters to show how it is used: a request is appended
        // after them, which is why mid(4) is compared below, and a failure leaves them as they
        // were.
        QByteArray out = "kept";
        QCOMPARE(GetEfileRequest(t1Return, values, document, out), code);
        if (code != 0) {
            QCOMPARE(out, QByteArray("kept"));
            return;
        }
        QVERIFY(out.startsWith("kept<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
        const QByteArray request = out.mid(4);
        QVERIFY(request.contains("<t1rq:TaxReturnForm>\n" + form + "\n</t1rq:TaxReturnForm>\n"));
        bool wellFormed = false;
        // The password stands in two places. texts returns it unescaped, so equality shows that
        // "<" and "&" were escaped on the way in and the request still parses.
        QCOMPARE(texts(request, "ef:PasswordID", &wellFormed), QStringList({kPassword, kPassword}));
        QVERIFY(wellFormed);
        QCOMPARE(texts(request, "comm:OriginatingIP", &wellFormed), QStringList("0.0.0.0"));
        // Compares the first tax year only; value(0) gives an empty string for an empty list, so a
        // missing element fails the comparison instead of reading out of bounds.
        QCOMPARE(texts(request, "tp:TaxYear", &wellFormed).value(0), QString("2024"));
        QCOMPARE(texts(request, "ef:T183ElectronicSignatureIndicator", &wellFormed), QStringList("0"));
        // The RC71 elements appear only in the row that sets their values. Its registration number
        // "D&1" is read back whole, so it was escaped too.
        QCOMPARE(texts(request, "ef:RC71ElectronicSignatureIndicator", &wellFormed).size(), rc71 ? 1 : 0);
        QCOMPARE(texts(request, "ef:DiscounterRegistrationNumber", &wellFormed),
                 rc71 ? QStringList("D&1") : QStringList());
        // Optional values that are absent leave no element behind.
        QVERIFY(!request.contains("RepresentativeID"));
        QVERIFY(!request.contains("TestCaseIdentifier"));
        QVERIFY(!request.contains("<comm:GivenName>X"));
        QVERIFY(request.endsWith("</t1rq:EfileReturnRequest>\n</soapenv:Body>\n</soapenv:Envelope>\n"));
    }

    // One filing of the fixture return under each log setting: sent once with
    // the stored password, and no file the filing wrote holds it.
    void filesTheFixtureOnce_data()
    {
        QTest::addColumn<bool>("modeDebug");
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("code");
        QTest::newRow("default log") << false << false << true << 0;
        QTest::newRow("debug mode") << true << false << true << 0;
        QTest::newRow("full log") << false << true << true << 0;
        QTest::newRow("no password stored") << false << false << false << int(FilingCode::kNoPassword);
    }

    // Files through the whole path: application settings, secret store, composed request, local
    // peer and log file. The row without a stored password must stop before anything is sent, so
    // its counts of requests and of started services are both 0.
    void filesTheFixtureOnce()
    {
        QFETCH(bool, modeDebug);
        QFETCH(bool, fullLog);
        QFETCH(bool, stored);
        QFETCH(int, code);
        TestSupport::AppFixture f;
        QCOMPARE(f.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = EfileReplies::accepted();
        LocalHttpsPeer::trustTestCertificate(true);
        CT1AppConfig& c = f.app->config();
        // The host setting takes a port as well, which leads the filing to the local peer in place
        // of the agency.
        c.EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        c.MODEDEBUG = modeDebug;
        c.FullLog = fullLog;
        // Debug mode reads the password from an entry of its own, so the test must store it under
        // the name that matches the row's setting.
        if (stored)
            QVERIFY(f.app->secretStore().write(modeDebug ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword",
                                               kPassword));

        TemplateValues values = baseValues();
        values.remove(QStringLiteral("origip"));
        SoapFilingResult result(1);
        int startedCount = 0;
        // The callback receives the service once it is started; counting the calls shows that one
        // filing starts one service.
        QCOMPARE(EOLSOAP_request(values, fixtureReturn(), &result, [&](EfileService&) { ++startedCount; }), code);
        QCOMPARE(values.value(QStringLiteral("origip")), QString("0.0.0.0"));
        QVERIFY(!values.contains(QStringLiteral("efpasd")));
        QCOMPARE(peer.requests.size(), stored ? 1 : 0);
        QCOMPARE(startedCount, stored ? 1 : 0);
        QCOMPARE(result.accepted, stored);
        const QByteArray log = TestSupport::readAll(f.app->runFolder() + "/efileresult.txt");
        if (stored) {
            QCOMPARE(QString(result.confirmationNumber), QString("TN123456"));
            // The peer must get the escaped form, since the raw "<" would make the request
            // malformed.
            QVERIFY(peer.requests.first().contains("<ef:PasswordID>Pw&lt;&amp;7731xq</ef:PasswordID>"));
            QVERIFY(peer.requests.first().contains("<tp:TaxpayerSocialInsuranceNumber>046454286<"));
        } else {
            QCOMPARE(log, QByteArray("The EFILE password is not set: enter it in the preferences before filing.\n"));
        }
        // Searches every file under the fixture's root for the raw password, its escaped form and
        // the tail that escaping does not change, so that a copy escaped in part is found as well.
        for (const QString& secret : {kPassword, QStringLiteral("Pw&lt;&amp;7731xq"), QStringLiteral("7731xq")})
            QVERIFY2(TestSupport::filesContaining(f.root(), secret).isEmpty(), qPrintable(secret));
    }
};

QTEST_MAIN(TestEfileRequest)
#include "tst_efilerequest.moc"
