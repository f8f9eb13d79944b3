// The return view's e-signature commands against the local peer: a form sent
// for signature with a one-time password, the status query recording the
// signature, the after-print dialog, and the client letter checked once per
// run before printing.
#include "AuxFilingForms.h"
#include "DialogRunner.h"
#include "DlgPrintOption_Info.h"
#include "DlgSealwickAfterPrint.h"
#include "DocTypes.h"
#include "FamilyTaxData.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "JavaVMEnv.h"
#include "LocalHttpsPeer.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {
const QString kAccountPassword = QStringLiteral("Acct&Pw-7702");
const QString kServiceKey = QStringLiteral("VIEWKEY0123456789ABCDEFG");

// A return of the view's own, and the service on the peer.
struct Setup
{
    Setup()
    {
        QVERIFY(app.app->initServices() == 0);
        LocalHttpsPeer::trustTestCertificate(true);
        CT1AppConfig& c = app.app->config();
        c.SealwickServer = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        c.SealwickEmail = QStringLiteral("preparer@example.test");
        // The print engine as this build made it (the fixture's program folder has none).
        c.JAVACLASSPATH = builtInJavaPrintSettings().classPath;
        c.JVMPATH = builtInJavaPrintSettings().jvmPath;
        app.app->secretStore().write(SealwickSecrets::kPassword, kAccountPassword);
        app.app->secretStore().write(SealwickSecrets::kProofKey, kServiceKey);
        CFamilyTaxData* family = RvFixture::openSingleForFiling(dir.path(), &path);
        QVERIFY(family);
        owner = std::make_unique<FormReturnView>(family, path, 1, 10, nullptr);
        pdf = dir.path() + "/t183.pdf";
        TestSupport::writeFile(pdf, "%PDF-1.4 T183 of Jean");
    }
    ~Setup() { LocalHttpsPeer::restoreTrust(); }
    Form_Return& view() { return *owner->form(); }
    IndividualTaxData* person() { return owner->form()->family()->primary(); }
    template <class T> T* form(ENUMTYPE_FORM type) { return dynamic_cast<T*>(person()->GetFormData(type, 0, true)); }
    void answer(const QByteArray& path, const QByteArray& body)
    {
        LocalHttpsPeer::Answer a;
        a.body = body;
        peer.routes[path] = a;
    }
    // No file of the run or of the return's folder holds a secret.
    void checkNoSecretInFiles(const QStringList& more)
    {
        for (const QString& folder : {app.root(), dir.path()})
            for (const QString& secret : QStringList{kAccountPassword, kServiceKey, "tok-3"} + more)
                QVERIFY2(TestSupport::filesContaining(folder, secret).isEmpty(), qPrintable(secret));
    }

    TestSupport::AppFixture app;
    LocalHttpsPeer peer;
    QTemporaryDir dir;
    QString path, pdf;
    std::unique_ptr<FormReturnView> owner;
    ScriptedPrompts prompts;
};

QString formField(const QByteArray& request, const QByteArray& name)
{
    const int at = request.indexOf("name=\"" + name + "\"");
    if (at < 0)
        return QString();
    const int start = request.indexOf("\r\n\r\n", at) + 4;
    return QString::fromUtf8(request.mid(start, request.indexOf("\r\n--", start) - start));
}
} // namespace

class TestEsignatureView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogRunner::install({}); }

    void afterPrintDialog_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("signature, edited address") << 0 << "ann.lee@example.test" << true;
        QTest::newRow("delivery, prefilled address kept") << 1 << "jean@example.test" << true;
        QTest::newRow("empty address") << 0 << "" << false;
        QTest::newRow("not an address") << 1 << "jean at example" << false;
    }

    // The mode chooses the note and the action button; a bad address keeps
    // the dialog open after a warning; Enter means Close.
    void afterPrintDialog()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        ScriptedPrompts prompts;
        DlgSealwickAfterPrint dlg(mode, "file:///tmp/a<b>.pdf", "jean@example.test", nullptr);
        dlg.show();
        QCOMPARE(dlg.emailEdit()->text(), QString("jean@example.test"));
        QCOMPARE(dlg.signatureNote()->isVisible(), mode == 0);
        QCOMPARE(dlg.deliveryNote()->isVisible(), mode != 0);
        QCOMPARE(dlg.buttonBox()->button(QDialogButtonBox::Ok)->text(),
                 mode == 0 ? QString("Request E-Signature") : QString("E-Delivery"));
        QPushButton* close = dlg.buttonBox()->button(QDialogButtonBox::Cancel);
        QCOMPARE(close->text(), QString("Close"));
        QVERIFY(close->isDefault());
        QVERIFY(dlg.fileLink()->text().contains("file:///tmp/a&lt;b&gt;.pdf"));
        dlg.emailEdit()->setText(typed);
        dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : 0);
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(dlg.m_strEmail, typed);
        QCOMPARE(prompts.shown, accepted ? QStringList()
                                         : QStringList("Please make sure receiver's email is not empty and valid."));
        if (!accepted) {
            QTest::keyClick(dlg.emailEdit(), Qt::Key_Return);
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QVERIFY(!dlg.isVisible());
        }
    }

    void sendForSignature_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("storedId");
        QTest::newRow("T183 stores the request id") << 96 << "" << 1 << "4711";
        QTest::newRow("RC71 stores the request id") << 53 << "" << 1 << "4711";
        QTest::newRow("T1013 keeps no id") << 117 << "" << 1 << "";
        QTest::newRow("user says no") << 96 << "no" << 0 << "";
        QTest::newRow("account password missing") << 96 << "no password" << 0 << "";
        QTest::newRow("service key missing") << 96 << "no key" << 0 << "";
    }

    void sendForSignature()
    {
        QFETCH(int, type);
        QFETCH(QString, setup);
        QFETCH(int, requests);
        QFETCH(QString, storedId);
        Setup s;
        s.answer("/api/signature-requests", "{\"sr_id\":4711,\"message\":\"Request sent.\"}");
        auto* t183 = s.form<TaxData_T183New>(DocForm::T183);
        auto* rc71 = s.form<CTaxData_RC71>(DocForm::RC71);
        if (setup == "no")
            s.prompts.answers = {PromptService::No};
        if (setup == "no password")
            s.app.app->secretStore().remove(SealwickSecrets::kPassword);
        if (setup == "no key")
            s.app.app->secretStore().remove(SealwickSecrets::kProofKey);
        s.view()._SubmitSealwickFormType(ENUMTYPE_FORM(type), type == 96, "jean@example.test", "Jean", s.pdf);
        QCOMPARE(s.peer.requests.size(), requests);
        QCOMPARE(QString(t183->fld_esign_request_id.str()), type == 96 ? storedId : QString());
        QCOMPARE(QString(rc71->fld_esign_request_id.str()), type == 53 ? storedId : QString());
        if (setup == "no password") {
            QCOMPARE(s.prompts.shown, QStringList("Please enter the E-Signature service account's email and password "
                                                  "in Preferences first."));
            return;
        }
        if (setup == "no key") {
            QVERIFY(s.prompts.shown.value(0).startsWith("The E-Signature service key is not installed"));
            return;
        }
        // The confirmation names the recipient and the one-time password, and
        // no digit of the S.I.N. 130 692 544.
        const QString confirm = s.prompts.shown.value(0);
        const QRegularExpressionMatch m =
            QRegularExpression("one-time password ([A-Za-z0-9]{10})\\.").match(confirm);
        QVERIFY2(m.hasMatch(), qPrintable(confirm));
        QVERIFY(confirm.contains("jean@example.test"));
        QVERIFY(!confirm.contains("2544") && !confirm.contains("130692544"));
        if (!requests)
            return;
        const QString code = m.captured(1);
        const QByteArray sent = s.peer.requests.first();
        QCOMPARE(formField(sent, "password"), code);
        QCOMPARE(formField(sent, "licdata"), QString());
        QVERIFY(!sent.contains("130692544") && !sent.contains("130 692 544"));
        QVERIFY(!formField(sent, "sender_note").contains(code));
        QCOMPARE(sent.contains("name=\"date_pos\""), type == 96);
        QCOMPARE(s.prompts.shown.size(), 2);
        QCOMPARE(s.prompts.shown.last(),
                 Qt::convertFromPlainText("Request sent.\n\nThe client opens the document with the one-time "
                                          "password " + code + ".",
                                          Qt::WhiteSpaceNormal));
        QCOMPARE(s.view().saveReturnFile(false), 0);
        s.checkNoSecretInFiles({code});
    }

    void statusQuery_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("signedFlag");
        const QByteArray done = "{\"sr_id\":4711,\"status\":\"completed\",\"completed_at_utc\":\"2025-03-01T15:30:00Z\"}";
        QTest::newRow("T183 signed") << 96 << " 4711 " << done << "Status: completed Signed time: 2025-03-01T15:30:00Z"
                                     << true;
        QTest::newRow("T183 signed at an unreadable time")
            << 96 << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"completed\",\"completed_at_utc\":\"31/02/2025\"}")
            << "Status: completed Signed time: 31/02/2025 The signed time could not be read; nothing was recorded."
            << false;
        QTest::newRow("T183 pending") << 96 << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"pending\"}")
                                      << "Status: pending Signature time is not available." << false;
        QTest::newRow("RC71 signed, nothing stored") << 53 << "4711" << done
                                                     << "Status: completed Signed time: 2025-03-01T15:30:00Z" << false;
        QTest::newRow("no request yet") << 96 << "  " << done << "E-Signature request has not been initiated!"
                                        << false;
        QTest::newRow("service text shown as text")
            << 96 << "4711" << QByteArray("{\"sr_id\":4711,\"status\":\"<a href='https://evil.test'>x</a>\"}")
            << "Status: <a href='https://evil.test'>x</a> Signature time is not available." << false;
    }

    void statusQuery()
    {
        QFETCH(int, type);
        QFETCH(QString, storedId);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(bool, signedFlag);
        Setup s;
        s.answer("/api/user/login", "{\"access_token\":\"tok-3\"}");
        s.answer("/api/signature-requests/4711", reply);
        auto* t183 = s.form<TaxData_T183New>(DocForm::T183);
        auto* rc71 = s.form<CTaxData_RC71>(DocForm::RC71);
        (type == 96 ? t183->fld_esign_request_id : rc71->fld_esign_request_id) = storedId;
        s.view().OnGetSealwickFormTime(ENUMTYPE_FORM(type));
        QCOMPARE(s.prompts.shown.size(), 1);
        const bool plain = shown.startsWith("E-Signature");
        QCOMPARE(s.prompts.shown.first(), plain ? shown : Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal));
        QCOMPARE(s.peer.requests.size(), plain ? 0 : 2);
        QCOMPARE(t183->fld_esigned.value() != 0, signedFlag);
        QCOMPARE(t183->fld_esign_time.dateTime(),
                 signedFlag ? QDateTime(QDate(2025, 3, 1), QTime(15, 30), Qt::UTC).toLocalTime() : QDateTime());
        QCOMPARE(s.view().saveReturnFile(false), 0);
        s.checkNoSecretInFiles({});
    }

    // The first print of a run checks the client letter once: installed,
    // recorded, announced; the second print asks nothing.
    void printChecksTheClientLetterOncePerRun()
    {
        Setup s;
        CT1AppConfig& c = s.app.app->config();
        c.CustomizedClientLetter = true;
        c.CustomizedClientLetter_Ver = 1;
        c.PDFPATH = s.app.root() + "/pdf";
        c.XMLPATH = s.app.root() + "/xml";
        s.answer("/api/user/login", "{\"access_token\":\"tok-3\"}");
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(s.peer.serverPort());
        s.answer("/api/templates/latest",
                 QStringLiteral("{\"success\":true,\"data\":[{\"template_version\":4,\"template_pdf_url\":\"%1/t/own.pdf\","
                                "\"template_xml_url\":\"%1/t/own.xml\"}]}")
                     .arg(base)
                     .toUtf8());
        s.answer("/t/own.pdf", "%PDF-1.4 letter");
        s.answer("/t/own.xml", "<letter/>");
        const auto realOpener = Form_Return::pdfOpener();
        Form_Return::pdfOpener() = [](const QString&) {};
        // Print options accepted as they open; the after-print dialog closed.
        DialogRunner::install([](QDialog& d) {
            if (auto* options = qobject_cast<DlgPrintOption_Info*>(&d)) {
                options->findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
                return options->result();
            }
            return int(QDialog::Rejected);
        });
        s.view().OnFileCreatePdfFile();
        s.view().OnFileCreatePdfFile();
        Form_Return::pdfOpener() = realOpener;
        QCOMPARE(s.peer.requestsTo("/api/templates/latest").size(), 1);
        QCOMPARE(s.peer.requestsTo("/t/own.pdf").size(), 1);
        QCOMPARE(s.prompts.shown.count("Customized client letter is deployed!"), 1);
        QCOMPARE(TestSupport::readAll(c.PDFPATH + "/t1_clientletter_own.pdf"), QByteArray("%PDF-1.4 letter"));
        QCOMPARE(c.CustomizedClientLetter_Ver, 4);
        int stored = 0;
        s.app.app->dbManager().readParameter("CustomizedClientLetter_Ver", stored);
        QCOMPARE(stored, 4);
        s.checkNoSecretInFiles({});
    }

    // As a preparer would: Send T183 for E-Signature prints the T183, the
    // after-print dialog takes the client's address, and the PDF goes to the
    // service once confirmed; the request id is kept in the T183.
    void printedT183GoesForSignature()
    {
        Setup s;
        if (JavaVMEnv::getInstance()->Init() != 0)
            QSKIP("the print engine cannot start here");
        s.answer("/api/signature-requests", "{\"sr_id\":4711,\"message\":\"Request sent.\"}");
        s.view().OnSubmitSealwickForm(DocForm::T1013);
        QCOMPARE(s.prompts.shown, QStringList("Form[T1013] is not in the tax return."));
        s.prompts.shown.clear();
        auto* t183 = s.form<TaxData_T183New>(DocForm::T183);
        QStringList dialogs;
        DialogRunner::install([&dialogs](QDialog& d) {
            auto* after = qobject_cast<DlgSealwickAfterPrint*>(&d);
            if (!after)
                return int(QDialog::Rejected);
            dialogs << after->windowTitle() + "|" + after->buttonBox()->button(QDialogButtonBox::Ok)->text() + "|" +
                           after->emailEdit()->text();
            after->emailEdit()->setText("ann.client@example.test");
            after->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return after->result();
        });
        s.view().OnSubmitSealwickForm(DocForm::T183);
        QCOMPARE(dialogs, QStringList("Generate Printable Return File|Request E-Signature|"));
        QCOMPARE(s.peer.requests.size(), 1);
        const QByteArray sent = s.peer.requests.first();
        QCOMPARE(formField(sent, "email"), QString("ann.client@example.test"));
        QCOMPARE(formField(sent, "form"), QString("T183"));
        const int file = sent.indexOf("name=\"document_file\"; filename=\"");
        QVERIFY(file > 0 && sent.indexOf("%PDF-", file) > file);
        QCOMPARE(QString(t183->fld_esign_request_id.str()), QString("4711"));
        QVERIFY(s.prompts.shown.last().contains("Request sent."));
        QCOMPARE(s.view().saveReturnFile(false), 0);
        s.checkNoSecretInFiles({});
    }
};

QTEST_MAIN(TestEsignatureView)
#include "tst_esignature_view.moc"
