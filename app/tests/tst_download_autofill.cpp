// The tax-data download as a preparer uses it from the main window: a new
// return, Start | Auto-Fill (AFR), New (terms, S.I.N., the browser sign-in
// through the local callback, the progress), then View and the auto-fill
// wizard over the downloaded row; a second auto-fill adds nothing twice.
#include "AppTestSupport.h"
#include "CallbackClient.h"
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDMain.h"
#include "DlgTDDProgressWait.h"
#include "FieldWrites.h"
#include "LocalHttpsPeer.h"
#include "MainWindow.h"
#include "ReturnView.h"
#include "TDDDataEntriesModel.h"
#include "TddTestKeys.h"
#include "WizardBase.h"
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QUrlQuery>

using namespace AppTest;

namespace {

const QString kSin = QStringLiteral("046454286");

QByteArray stageReply()
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<ns:StageTDDEFileResponse xmlns:ns=\"urn:test\"><ReturnCode>0</ReturnCode>"
           "<TokenIdentifier>tokC-7f3a9d</TokenIdentifier></ns:StageTDDEFileResponse></s:Body></s:Envelope>";
}

QByteArray autoFillReply()
{
    QFile f(QStringLiteral(APP_TEST_DATA "/tdd_autofill_reply.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double amount(const CTaxData_Form* form, const char* name)
{
    return form ? FieldWrites::amountOf(form, QString::fromLatin1(name)) : -1;
}

QList<CTaxData_Form*> slipsOf(const IndividualTaxData* person, int type)
{
    QList<CTaxData_Form*> found;
    for (const STRUCT_SLIPDATA_ITEM_2004* slip : person->slips)
        if (slip->type == type)
            found << slip->data;
    return found;
}

} // namespace

class TestDownloadAutoFill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        DialogRunner::install(nullptr);
        WizardBase::setTestRunner({});
        LocalHttpsPeer::restoreTrust();
    }

    void downloadThenAutoFillTwice()
    {
        ScriptedPrompts prompts;
        MainWindow window(TabWndApp::getMainApp());
        window.show();
        window.setNewReturnAsker([](NewReturnAnswers& a) {
            a = answersFor(QStringLiteral("Jean"), QStringLiteral("Tremblay"));
            return true;
        });
        window.actionNewReturn();
        ReturnView* view = window.currentReturnView();
        QVERIFY(view);
        IndividualTaxData* person = view->document()->primary();
        person->t1()->fld_SinNum = "046 454 286";

        // The agency: the stage answer, then the delivery; the browser comes
        // back to the callback with token A once sent to the sign-in page.
        LocalHttpsPeer::trustTestCertificate(true);
        LocalHttpsPeer peer;
        peer.body = stageReply();
        Keys keys;
        QList<QUrl> opened;
        auto settings = keys.settings(peer.url(QString()).authority());
        settings.signInHost = QStringLiteral("signin.example.test");
        settings.pollIntervalMs = 1;
        settings.openUrl = [&](const QUrl& url) {
            opened << url;
            peer.body = autoFillReply();
            QTimer::singleShot(0, [url] {
                QUrl back(QUrlQuery(url).queryItemValue("callback", QUrl::FullyDecoded));
                QUrlQuery q(back);
                q.addQueryItem("t", "tokA-first-9q");
                back.setQuery(q);
                exchange(quint16(back.port()), {"GET " + back.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                                                + " HTTP/1.1\r\n\r\n"});
            });
            return true;
        };

        int listed = -1;
        int wizardPages = 0;
        DialogRunner::install([&](QDialog& d) -> int {
            if (auto* main = qobject_cast<DlgTDDMain*>(&d)) {
                main->show();
                if (main->model()->rowCount() == 0)
                    main->findChild<QPushButton*>("btnNew")->click();
                listed = main->model()->rowCount();
                main->findChild<QTableView*>("tableView")->selectRow(0);
                main->findChild<QPushButton*>("btnView")->click();
                return main->result();
            }
            if (auto* terms = qobject_cast<DlgFilingTerm*>(&d)) {
                terms->setAgreed(true);
                terms->button(QDialogButtonBox::Ok)->click();
                return terms->result();
            }
            if (auto* enter = qobject_cast<DlgTDDEnterSin*>(&d)) {
                enter->field(1)->setText(kSin);
                enter->accept();
                return enter->result();
            }
            if (auto* progress = qobject_cast<DlgTDDProgressWait*>(&d)) {
                progress->setServiceSettings(settings);
                progress->setCallbackPort(0);
                progress->setTiming(20, 60);
                return progress->exec();
            }
            return int(QDialog::Rejected);
        });
        // The wizard: the data, the notice, then "Select all tax data elements".
        WizardBase::setTestRunner([&](WizardBase& w) {
            wizardPages = w.pageIds().size();
            w.show();
            while (w.nextId() != -1)
                w.next();
            if (!w.validateCurrentPage())
                return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });

        QAction* autoFill = window.action(QStringLiteral("actionAuto_Fill_AFR"));
        autoFill->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(listed, 1);
        QCOMPARE(wizardPages, 3); // the return is this taxpayer's: auto-fill offered
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join('\n')));

        // The fixture's slips and last year's amounts, as delivered.
        person = view->document()->primary();
        QCOMPARE(slipsOf(person, SLIP_T4).size(), 1);
        QCOMPARE(amount(slipsOf(person, SLIP_T4).first(), "box_14"), 52500.00);
        QCOMPARE(amount(slipsOf(person, SLIP_T4).first(), "box_22"), 7800.00);
        QCOMPARE(slipsOf(person, SLIP_T5).size(), 1);
        QCOMPARE(amount(slipsOf(person, SLIP_T5).first(), "box_13"), 412.37);
        QCOMPARE(slipsOf(person, SLIP_T2202).size(), 1);
        QCOMPARE(amount(person->t1(), "fld_TuitionUnusedAmtFed_LYA"), 4200.50);
        QCOMPARE(amount(person->GetWizData(TAXWIZARD_LASTYEAR, false), "fld_RRSP_limit"), 18500.00);
        QVERIFY(view->hasUnsavedChanges());

        // Again from the stored row: replaced, not added.
        autoFill->trigger();
        QCOMPARE(opened.size(), 1); // nothing downloaded again
        person = view->document()->primary();
        QCOMPARE(slipsOf(person, SLIP_T4).size(), 1);
        QCOMPARE(slipsOf(person, SLIP_T5).size(), 1);
        QCOMPARE(slipsOf(person, SLIP_T2202).size(), 1);
        QCOMPARE(amount(slipsOf(person, SLIP_T4).first(), "box_14"), 52500.00);
    }

    // A stored row of another taxpayer only shows its data: no auto-fill.
    void anotherTaxpayersRowIsOnlyShown()
    {
        ScriptedPrompts prompts;
        MainWindow window(TabWndApp::getMainApp());
        window.setNewReturnAsker([](NewReturnAnswers& a) {
            a = answersFor(QStringLiteral("Ann"), QStringLiteral("Other"));
            return true;
        });
        window.actionNewReturn();
        ReturnView* view = window.currentReturnView();
        view->document()->primary()->t1()->fld_SinNum = "130692544";
        int wizardPages = 0;
        DialogRunner::install([&](QDialog& d) -> int {
            if (auto* main = qobject_cast<DlgTDDMain*>(&d)) {
                main->show();
                main->findChild<QTableView*>("tableView")->selectRow(0);
                main->findChild<QPushButton*>("btnView")->click();
                return main->result();
            }
            return int(QDialog::Rejected);
        });
        WizardBase::setTestRunner([&](WizardBase& w) {
            wizardPages = w.pageIds().size();
            return int(QDialog::Accepted);
        });
        window.action(QStringLiteral("actionAuto_Fill_AFR"))->trigger();
        QCOMPARE(wizardPages, 1); // the data page only
        QVERIFY(slipsOf(view->document()->primary(), SLIP_T4).isEmpty());
    }
};

APP_TEST_MAIN(TestDownloadAutoFill)
#include "tst_download_autofill.moc"
