// The forms filed on their own from the return view, against the local
// HTTPS peer: the terms, the filing dialog, the recorded status and the save.
#include "CFormFilingDlg.h"
#include "DialogRunner.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "DlgMsgWithLink.h"
#include "DlgValidationMsgs.h"
#include "DocTypes.h"
#include "EfileReplies.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "LocalHttpsPeer.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "SettingsSources.h"
#include "TestSupport.h"
#include "auxforms/AuxFilingForms.h"
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QTextDocumentFragment>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
const QString kPassword = QStringLiteral("Fm<Pw&8830jj");

QByteArray t1013Reply(const QByteArray& count, const QByteArray& confirmation, const QByteArray& code)
{
    return EfileReplies::envelope(
        "<trisr:Response xmlns:trisr=\"http://www.cra-arc.gc.ca/tris/response\"><trisr:BatchResponse>"
        "<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>" + count + "</trisr:ReceivedFormsCount>"
        "<trisr:ConfirmationNumber>" + confirmation + "</trisr:ConfirmationNumber></trisr:BatchResponseDetail>"
        "<trisr:ResponseCodes><trisr:BatchLevelResponse><trisr:BatchResponseCode><trisr:ResponseCode>" + code +
        "</trisr:ResponseCode></trisr:BatchResponseCode></trisr:BatchLevelResponse></trisr:ResponseCodes>"
        "</trisr:BatchResponse></trisr:Response>");
}

QByteArray padReply(const QByteArray& block, const QByteArray& confirmation)
{
    return EfileReplies::envelope(
        "<PadCreateResponse xmlns=\"urn:pad\"><" + block + ">" +
        (confirmation.isEmpty() ? QByteArray() : "<ConfirmationNumber>" + confirmation + "</ConfirmationNumber>") +
        "<ResponseCodeDescription><ResponseCode>311</ResponseCode><EnglishMessage><MessageText>Debit &lt;date&gt; is "
        "past.</MessageText></EnglishMessage></ResponseCodeDescription></" + block + "></PadCreateResponse>");
}

QByteArray t1135Reply(bool accepted)
{
    return EfileReplies::filingResponse(
        accepted ? "0" : "18",
        accepted ? "<t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Filed.</t1rsp:MessageText>"
                   "</t1rsp:EnglishMessage></t1rsp:Confirmation>"
                 : "<t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>Bad country.</t1rsp:MessageText>"
                   "</t1rsp:EnglishMessage></t1rsp:Rejection>",
        "t1ersp:FrrmsEfileReturnResponse");
}

class Host : public ReturnViewHost
{
public:
    void showReturnResultInStatus(const QString&) override {}
};

class View : public FormReturnView
{
public:
    View(CFamilyTaxData* family, const QString& path) : FormReturnView(family, path, 1, 10, nullptr) {}
    void showReturnResultInStatus(const QString&) override {}
};

// The filing status, confirmation number or text the form holds.
struct FormStatus
{
    int status = 0;
    QString confirmation;
};

FormStatus statusOf(CFamilyTaxData* family, int form)
{
    CTaxData_Form* data = family->getCurIndvTaxData()->GetFormData(ENUMTYPE_FORM(form), 0, false);
    if (auto* t1013 = dynamic_cast<TaxData_T1013New*>(data))
        return {t1013->fld_filing_status.value(), t1013->fld_confirmation.str()};
    if (auto* t1135 = dynamic_cast<TaxData_T1135New*>(data))
        return {t1135->fld_filing_status.value(), t1135->fld_confirmation.str()};
    if (auto* t185 = dynamic_cast<TaxData_T185*>(data))
        return {QString(t185->fld_confirmation.str()).isEmpty() ? 0 : 1, t185->fld_confirmation.str()};
    return {};
}
} // namespace

class TestFormFiling : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    ScriptedPrompts* m_prompts = nullptr;

    // The fixture return with a complete T1013, T185 and T1135, saved.
    std::unique_ptr<View> openReturn(bool t1013Signed = true)
    {
        CFamilyTaxData* family = RvFixture::openSingleForFiling(m_dir.path(), &m_path);
        if (!family)
            return nullptr;
        IndividualTaxData* me = family->getCurIndvTaxData();
        auto* t1013 = dynamic_cast<TaxData_T1013New*>(me->GetFormData(DocForm::T1013, 0, true));
        auto* t185 = dynamic_cast<TaxData_T185*>(me->GetFormData(DocForm::T185, 0, true));
        auto* t1135 = dynamic_cast<TaxData_T1135New*>(me->GetFormData(DocForm::T1135, 0, true));
        if (!t1013 || !t185 || !t1135)
            return nullptr;
        t1013->fld_sin = "130692544";
        t1013->fld_first_name = "Jean";
        t1013->fld_last_name = "Tremblay";
        t1013->fld_efilenum = "A1B2C";
        if (t1013Signed)
            t1013->fld_sign_date = QDate(2025, 3, 5);
        t185->fld_sin = "130692544";
        t185->fld_first_name = "Jean";
        t185->fld_last_name = "Tremblay";
        t185->fld_debit_amount = 250.0;
        t185->fld_debit_date = QDate(2025, 5, 1);
        t1135->fld_first_name = "Jean";
        t1135->fld_last_name = "Tremblay";
        t1135->fld_addr = "12 Elm Street";
        t1135->fld_city = "Kingston";
        t1135->fld_prov = PROV_ON;
        t1135->fld_postcode = "K7L 3N6";
        if (!family->saveToFile(m_path))
            return nullptr;
        return std::make_unique<View>(family, m_path);
    }

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup()
    {
        DialogRunner::install({});
        delete m_prompts;
        LocalHttpsPeer::restoreTrust();
    }

    // Each form filed from its command against the peer, with a second press
    // of OK and a second command arriving while the first is on its way: one
    // request; the outcome recorded in the form; an accepted T1013 or debit
    // agreement saved; an unread answer changes nothing.
    void filesTheFormOnceAndRecordsTheOutcome_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("T1013 accepted") << 117 << t1013Reply("1", "C7781", "00001") << false << 1 << "C7781" << true
                                        << "\nThe confirmation number is C7781\nFiling services return these codes: 00001";
        QTest::newRow("T1013 accepted without codes")
            << 117 << t1013Reply("1", "C7781", "") << false << 1 << "C7781" << true
            << "T1013 is submitted successfully. Time: ";
        QTest::newRow("T1013 two forms received is a failure")
            << 117 << t1013Reply("2", "C7781", "00002") << false << -1 << "" << false
            << "T1013 submission failed. The error message is:\nresponse codes: 00002 \nThe error codes are [00002].";
        QTest::newRow("T1013 fault") << 117 << EfileReplies::fault() << false << -1 << "" << false
                                     << "details:Invalid credentials";
        QTest::newRow("T1013 malformed") << 117 << t1013Reply("1", "C7781", "1").left(140) << false << 0 << "" << false
                                         << "it is not known whether it was filed";
        QTest::newRow("T1013 slow") << 117 << QByteArray() << true << 0 << "" << false
                                    << "it is not known whether it was filed";
        QTest::newRow("PAD accepted") << 181 << padReply("Confirmation", "P551") << false << 1 << "P551" << true
                                      << "Filing services return these codes: 311";
        QTest::newRow("PAD rejected") << 181 << padReply("Rejection", "") << false << 0 << "" << false
                                      << "The error codes are [311].";
        QTest::newRow("T1135 accepted") << 101 << t1135Reply(true) << false << 1 << "TN123456" << false
                                        << "T1135 is submitted successfully. Time: ";
        QTest::newRow("T1135 rejected") << 101 << t1135Reply(false) << false << -1 << "" << false
                                        << "Jean Tremblay submission failed. \nThe error codes are [18].";
        QTest::newRow("T1135 slow") << 101 << QByteArray() << true << 0 << "" << false
                                    << "it is not known whether it was filed";
    }

    void filesTheFormOnceAndRecordsTheOutcome()
    {
        QFETCH(int, form);
        QFETCH(QByteArray, reply);
        QFETCH(bool, silent);
        QFETCH(int, status);
        QFETCH(QString, confirmation);
        QFETCH(bool, saved);
        QFETCH(QString, shown);
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = reply;
        peer.silent = silent;
        peer.status = reply.contains("Fault>") ? "500 Internal Server Error" : "200 OK";
        LocalHttpsPeer::trustTestCertificate(true);
        const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        app.app->config().T1013SERVER = host;
        app.app->config().EOLSERVER = host;
        app.app->config().BusinessEFileNum = "A1B2C";
        app.app->config().EfileSoftwareCode = "Q24";
        QVERIFY(app.app->secretStore().write(QStringLiteral("BusinessEFilePassword"), kPassword));
        auto view = openReturn();
        QVERIFY(view);
        Form_Return* v = view->form();
        QVERIFY(!v->isChanged());
        // A leftover form file of this person in the run folder.
        const QString leftover = app.app->runFolder() + "/Jean_Tremblay_2024_" +
                                 (form == 117 ? "t1013.xml" : form == 181 ? "t183pad.xml" : "t1135.xml");
        TestSupport::writeFile(leftover, "<old/>");
        QVERIFY(QFile::exists(leftover));

        int (Form_Return::*command)() = form == 117   ? &Form_Return::OnFileT1013
                                        : form == 181 ? &Form_Return::OnFileT183PAD
                                                      : &Form_Return::OnFileT1135;
        QStringList results, terms, labels;
        int secondCommand = -2;
        DialogRunner::install([&](QDialog& d) {
            if (auto* t = qobject_cast<DlgFilingTerm*>(&d)) {
                terms << t->windowTitle();
                t->setAgreed(true);
                t->button(QDialogButtonBox::Ok)->click();
                return t->result();
            }
            if (auto* filing = qobject_cast<CFormFilingDlg*>(&d)) {
                labels << filing->windowTitle() << filing->findChild<QLabel*>("lbl1")->text()
                       << filing->findChild<QLabel*>("lbl2")->text();
                if (silent)
                    // The user gives up waiting: Cancel in the progress window.
                    QTimer::singleShot(300, filing, [filing] {
                        if (auto* progress = filing->findChild<QProgressDialog*>())
                            progress->findChild<QPushButton*>()->click();
                    });
                QTimer::singleShot(0, filing, [filing] { filing->okButton()->click(); });
                QTimer::singleShot(0, filing, [&] { secondCommand = (v->*command)(); });
                filing->okButton()->click();
                return filing->result();
            }
            if (auto* r = qobject_cast<DlgFilingResult*>(&d))
                results << r->windowTitle() + "|" + r->heading() + "|" + r->detailsText() + "|" + r->bottomLine();
            if (auto* m = qobject_cast<DlgMsgWithLink*>(&d))
                results << m->windowTitle() + "|" + m->msg1() + "|" + m->msg2() + "|" + m->link().toString();
            return int(QDialog::Accepted);
        });

        QCOMPARE((v->*command)(), 0);
        QCOMPARE(secondCommand, form == 181 ? -1 : 111);
        QCOMPARE(peer.requests.size(), 1);
        QVERIFY2(results.size() == 1 && results.first().contains(shown), qPrintable(results.join("\n")));
        // No code line when the service returned no code.
        QCOMPARE(results.first().contains("Filing services return these codes"), shown.contains("these codes"));
        QVERIFY2(m_prompts->shown.isEmpty(), qPrintable(m_prompts->shown.join("|")));
        QCOMPARE(terms, form == 117 ? QStringList{"Authorizing/Cancelling a Representaive for Jean Tremblay"}
                                    : QStringList{});
        const QString button = form == 117 ? "Submit E-Auth" : form == 181 ? "Submit PAD" : "Submit T1135";
        QCOMPARE(labels.value(0), button);
        QCOMPARE(labels.value(2), QString("This filing is for <b>Jean Tremblay (130692544)</b>"));
        const FormStatus recorded = statusOf(v->family(), form);
        QCOMPARE(recorded.status, status);
        QCOMPARE(recorded.confirmation, confirmation);
        QCOMPARE(!v->isChanged(), saved || status == 0);
        if (saved) {
            int result = -1;
            std::unique_ptr<CFamilyTaxData> reread(CFamilyTaxData::serializeFromFile(m_path, result));
            QCOMPARE(result, 0);
            QCOMPARE(statusOf(reread.get(), form).confirmation, confirmation);
        }
        // The filing history keeps accepted filings only.
        QCOMPARE(TestSupport::readAll(app.app->runFolder() + "/efilelog.txt").contains("Confirmation: " +
                                                                                      confirmation.toUtf8() + "\n"),
                 !confirmation.isEmpty());
        // The form file of the T1013 and the debit agreement is gone; others are not touched.
        QCOMPARE(QFile::exists(leftover), form == 101);
        view.reset();
        for (const QString& folder : {app.root(), m_dir.path()})
            for (const QString& secret : {kPassword, QStringLiteral("Fm&lt;Pw&amp;8830jj"), QStringLiteral("8830jj")})
                QVERIFY2(TestSupport::filesContaining(folder, secret).isEmpty(), qPrintable(secret));
    }

    // In debug mode the T1135 filing asks for the agency's test case before
    // it sends, and the number reaches the request; the T1013 never asks.
    void debugModeAsksForTheT1135TestCase_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("questions");
        QTest::newRow("T1135") << 101 << 1;
        QTest::newRow("T1013") << 117 << 0;
    }

    void debugModeAsksForTheT1135TestCase()
    {
        QFETCH(int, form);
        QFETCH(int, questions);
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = form == 101 ? t1135Reply(true) : t1013Reply("1", "C1", "0");
        LocalHttpsPeer::trustTestCertificate(true);
        CT1AppConfig& c = app.app->config();
        c.MODEDEBUG = true;
        c.EOLSERVER = c.T1013SERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        c.BusinessEFileNum = "A1B2C";
        QVERIFY(app.app->secretStore().write(QStringLiteral("BusinessEFilePasswordDbg"), kPassword));
        installDocumentSettingsSources(*app.app);
        auto view = openReturn();
        QVERIFY(view);
        m_prompts->textAnswers.push_back(QStringLiteral("7"));
        DialogRunner::install([&](QDialog& d) {
            if (auto* t = qobject_cast<DlgFilingTerm*>(&d)) {
                t->setAgreed(true);
                t->button(QDialogButtonBox::Ok)->click();
                return t->result();
            }
            if (auto* filing = qobject_cast<CFormFilingDlg*>(&d)) {
                filing->okButton()->click();
                return filing->result();
            }
            return int(QDialog::Accepted);
        });
        QCOMPARE(form == 101 ? view->form()->OnFileT1135() : view->form()->OnFileT1013(), 0);
        removeDocumentSettingsSources();
        QCOMPARE(m_prompts->textQuestions, questions);
        QCOMPARE(peer.requests.size(), 1);
        QCOMPARE(peer.requests.first().contains("<comm:TestCaseIdentifier>7</comm:TestCaseIdentifier>"), form == 101);
    }

    // The T1013 terms as the command shows them: the program's own text, no
    // link (the label stays blank), OK only with the ticked box.
    void t1013TermsNeedTheAgreement()
    {
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        auto view = openReturn();
        QVERIFY(view);
        QString terms, link;
        bool openAfterUntickedOk = false;
        DialogRunner::install([&](QDialog& d) {
            auto* t = qobject_cast<DlgFilingTerm*>(&d);
            if (!t)
                return int(QDialog::Rejected);
            t->show();
            terms = t->termsText();
            link = t->findChild<QLabel*>("lblLink")->text();
            t->setAgreed(true);
            t->setAgreed(false);
            t->button(QDialogButtonBox::Ok)->click();
            openAfterUntickedOk = t->isVisible();
            t->button(QDialogButtonBox::Cancel)->click();
            return t->result();
        });
        QCOMPARE(view->form()->OnFileT1013(), 111);
        QVERIFY(openAfterUntickedOk);
        QVERIFY(terms.contains("Terms and Conditions"));
        QVERIFY(terms.contains("six years"));
        QCOMPARE(QTextDocumentFragment::fromHtml(link).toPlainText(), QString());
    }

    // Before anything is sent: validation errors (no terms shown), declined
    // terms, no EFiler number or password (the dialog stays open), Enter.
    void nothingIsSentBeforeTheFilingIsConfirmed_data()
    {
        QTest::addColumn<QString>("efiler");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("signedForm");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("T1013 not signed") << "A1B2C" << true << false << true << 118 << "";
        QTest::newRow("terms declined") << "A1B2C" << true << true << false << 111 << "";
        QTest::newRow("no EFiler number") << "" << true << true << true << 0
                                          << "Please enter EFiler ID/password and RepID into preference from menu "
                                             "Start | Preference.";
        QTest::newRow("no password") << "A1B2C" << false << true << true << 0
                                     << "Please enter EFiler ID/password and RepID into preference from menu "
                                        "Start | Preference.";
        QTest::newRow("Enter cancels") << "A1B2C" << true << true << true << 0 << "";
    }

    void nothingIsSentBeforeTheFilingIsConfirmed()
    {
        QFETCH(QString, efiler);
        QFETCH(bool, password);
        QFETCH(bool, signedForm);
        QFETCH(bool, agree);
        QFETCH(int, result);
        QFETCH(QString, message);
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = t1013Reply("1", "C1", "0");
        LocalHttpsPeer::trustTestCertificate(true);
        app.app->config().T1013SERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        app.app->config().BusinessEFileNum = efiler;
        if (password)
            QVERIFY(app.app->secretStore().write(QStringLiteral("BusinessEFilePassword"), kPassword));
        auto view = openReturn(signedForm);
        QVERIFY(view);
        Form_Return* v = view->form();
        QStringList shown;
        bool stayedOpen = false, defaultIsCancel = false;
        DialogRunner::install([&](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            if (auto* t = qobject_cast<DlgFilingTerm*>(&d)) {
                t->setAgreed(agree);
                t->button(agree ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
                return t->result();
            }
            if (auto* filing = qobject_cast<CFormFilingDlg*>(&d)) {
                filing->show();
                defaultIsCancel = static_cast<QPushButton*>(filing->cancelButton())->isDefault() &&
                                  !static_cast<QPushButton*>(filing->okButton())->isDefault();
                if (QString(QTest::currentDataTag()) == QLatin1String("Enter cancels")) {
                    QTest::keyClick(filing, Qt::Key_Return);
                } else {
                    filing->okButton()->click();
                    stayedOpen = filing->isVisible();
                    filing->cancelButton()->click();
                }
                return filing->result();
            }
            return int(QDialog::Rejected);
        });
        QCOMPARE(v->OnFileT1013(), result);
        QCOMPARE(peer.requests.size(), 0);
        QCOMPARE(m_prompts->shown.join("|"), message);
        QCOMPARE(stayedOpen, !message.isEmpty());
        if (result == 118)
            QCOMPARE(shown, QStringList{"DlgValidationMsgs"});
        else if (result == 111)
            QCOMPARE(shown, QStringList{"DlgFilingTerm"});
        else
            QVERIFY(defaultIsCancel);
        QCOMPARE(statusOf(v->family(), 117).status, 0);
        QVERIFY(!v->isChanged());
    }
};

QTEST_MAIN(TestFormFiling)
#include "tst_formfiling.moc"
