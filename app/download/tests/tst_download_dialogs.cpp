/*
 * Drives the download dialogs as a user would, against a local HTTPS peer that plays the agency.
 * init builds a fresh program fixture, scripted prompts and the agency, then installs a runner
 * that answers each dialog the download dialog opens; cleanup takes them down again. A test sets
 * the replies, the typed numbers and whileProgress first, then clicks New, which returns once the
 * whole chain of dialogs has ended. The checks then read progressRun, pagesShown, the prompts, the
 * peer's requests and the database.
 */
#include "CallbackClient.h"
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDMain.h"
#include "DlgTDDProgressWait.h"
#include "LocalHttpsPeer.h"
#include "ScriptedPrompts.h"
#include "TDDDataEntriesModel.h"
#include "TddTestKeys.h"
#include "WizardBase.h"
#include "TestSupport.h"
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QtTest>

namespace {

// The fixture's second taxpayer; the agency names it by the upper-case hash.
const QString kSin = QStringLiteral("046454286");
// Differs from the tokens in the canned replies, so a test can tell that the data request carries
// the browser's token and not the one from the stage reply.
const QByteArray kTokenA = "tokA-first-9q";

// A missing file or an unset variable gives an empty array, which init turns into a test failure
// for the main reply.
QByteArray downloadData(const char* name)
{
    QFile f(qEnvironmentVariable("QL_DOWNLOAD_DATA") + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray envelope(const QByteArray& body)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + body
           + "</s:Body></s:Envelope>";
}

// The element name varies with the mode: the default suits auto-fill, and the notice test passes
// its own. The token is searched for in the logs later.
QByteArray stageReply(const QByteArray& code, const QByteArray& element = "StageTDDEFileResponse")
{
    return envelope("<ns:" + element + " xmlns:ns=\"urn:test\"><ReturnCode>" + code
                    + "</ReturnCode><TokenIdentifier>tokC-7f3a9d</TokenIdentifier></ns:" + element + ">");
}

// Carries a return code and a next token but no delivery, so a data request answered with it has
// received nothing to store.
QByteArray dataReply(const QByteArray& code)
{
    return envelope("<ns:GetTDDEFileResponse xmlns:ns=\"urn:test\"><ReturnCode>" + code
                    + "</ReturnCode><TokenIdentifier>tokA-next-77</TokenIdentifier></ns:GetTDDEFileResponse>");
}

// The agency and the user's browser: the peer answers the stage request,
// then every data request with dataBody; the browser, once sent to the
// sign-in page, comes back to the callback with token A (unless it stays
// at the sign-in page).
struct Agency
{
    LocalHttpsPeer peer;
    Keys keys;
    QList<QUrl> opened;
    // The peer has a single body for whatever is asked, so the data reply waits here until the
    // stage request has been answered.
    QByteArray dataBody;
    bool signsIn = true;
    QByteArray callbackAnswer;
    // The changed certificate trust outlives this object; cleanup calls restoreTrust to undo it.
    Agency() { LocalHttpsPeer::trustTestCertificate(true); }
    TddWebService::Settings settings()
    {
        auto s = keys.settings(peer.url(QString()).authority());
        s.signInHost = QStringLiteral("signin.example.test");
        // Two attempts one millisecond apart let the case of a delivery that is never ready end
        // quickly.
        s.pollIntervalMs = 1;
        s.pollAttempts = 2;
        s.openUrl = [this](const QUrl& url) {
            opened << url;
            // The sign-in page is opened after the stage reply has arrived and before data is
            // asked for, which makes this the point to switch the peer from one reply to the
            // other.
            peer.body = dataBody;
            // The zero timer lets openUrl return first, so the callback arrives from the event
            // loop as a real browser's would, not from inside the download's own call.
            if (signsIn)
                QTimer::singleShot(0, [this, url] { callbackAnswer = callBack(url, kTokenA); });
            return true;
        };
        return s;
    }
    // Plays the browser's way back: takes the callback address out of the sign-in address, adds
    // the token as t and sends the GET. A callback path of /back?x=1 with token abc becomes GET
    // /back?x=1&t=abc. The port comes from that address too, because the tests let the dialog pick
    // a free one.
    static QByteArray callBack(const QUrl& signInUrl, const QByteArray& token)
    {
        // The callback is a whole address packed into one query value, so it has to be fully
        // decoded before it can be parsed as an address again.
        QUrl back(QUrlQuery(signInUrl).queryItemValue("callback", QUrl::FullyDecoded));
        QUrlQuery q(back);
        q.addQueryItem("t", QString::fromLatin1(token));
        back.setQuery(q);
        return exchange(quint16(back.port()),
                        {"GET " + back.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n\r\n"});
    }
};

// One empty text for each of the ten fields; the rows below overwrite single places, where index 0
// is field 1.
QStringList tenEmpty()
{
    return QVector<QString>(10).toList();
}

} // namespace

class TestDownloadDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::AppFixture> f;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<Agency> agency;
    // What the user does in each dialog the download dialog opens.
    QStringList typedSins;
    // Runs before the progress dialog's exec, which blocks, so a test that wants to act during the
    // run has to start a timer here.
    std::function<void(DlgTDDProgressWait&)> whileProgress;
    QStringList pagesShown;
    // How the last progress dialog ended (it is gone once New returns).
    struct Ended
    {
        DlgTDDProgressWait::Outcome outcome = DlgTDDProgressWait::Running;
        QString status;
        int count = -1;
    } progressRun;

    QSqlDatabase& db() { return f->app->dbManager().database(); }

    // A failed query gives -1, so a missing table cannot pass for an empty one. The name is put
    // into the text because SQL placeholders do not stand for table names.
    int rowCount(const char* table)
    {
        QSqlQuery q(db());
        return q.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }

    // Adds a new taxpayer on each call, then a row that refers to it, and returns the id of that
    // row. The text goes to htmlfile for the notice table and to html1 for any other table.
    int insertRow(const QString& sin, const char* table, const QString& text, int year, const QString& time)
    {
        QSqlQuery q(db());
        q.prepare("insert into tb_taxpayers (name, sin) values ('', :sin)");
        q.bindValue(":sin", sin);
        q.exec();
        // Has to be read before the query object is used again, since the second insert replaces
        // the last id.
        const int uid = q.lastInsertId().toInt();
        const bool notice = QLatin1String(table) == QLatin1String("tb_taxnoa");
        q.prepare(QStringLiteral("insert into %1 (uid, create_time, %2, taxyear) values (:uid, :time, :text, :year)")
                      .arg(QLatin1String(table), notice ? "htmlfile" : "html1"));
        q.bindValue(":uid", uid);
        q.bindValue(":time", time);
        q.bindValue(":text", text);
        q.bindValue(":year", year);
        q.exec();
        return q.lastInsertId().toInt();
    }

    // The button is found by its object name and not checked for null, so a renamed button in the
    // form crashes the test instead of failing it.
    static void click(QDialog& dlg, const char* button) { dlg.findChild<QPushButton*>(button)->click(); }

    // The row counts as it stands on screen, after sorting, and not as it lies in the model.
    static void selectRow(DlgTDDMain& dlg, int row)
    {
        dlg.findChild<QTableView*>("tableView")->selectRow(row);
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so changes to the
    // settings, the database or the agency do not carry over.
    void init()
    {
        f = std::make_unique<TestSupport::AppFixture>();
        QCOMPARE(f->app->initServices(), 0);
        prompts = std::make_unique<ScriptedPrompts>();
        agency = std::make_unique<Agency>();
        agency->peer.body = stageReply("0");
        agency->dataBody = downloadData("tdd_reply.xml");
        QVERIFY(!agency->dataBody.isEmpty());
        typedSins = QStringList{QStringLiteral("046 454 286")};
        whileProgress = nullptr;
        pagesShown.clear();
        // Stands in for the user at each dialog. Only the progress dialog really runs its event
        // loop; the others are filled in and answered directly, and the value returned is what the
        // opener gets as the dialog's result.
        DialogRunner::install([this](QDialog& d) -> int {
            if (auto* terms = qobject_cast<DlgFilingTerm*>(&d)) {
                // OK does nothing until the box is ticked.
                terms->button(QDialogButtonBox::Ok)->click();
                // Being accepted before the box is ticked returns -1, which is neither Accepted
                // nor Rejected.
                if (terms->result() == QDialog::Accepted)
                    return -1;
                terms->setAgreed(true);
                terms->button(QDialogButtonBox::Ok)->click();
                return terms->result();
            }
            if (auto* enter = qobject_cast<DlgTDDEnterSin*>(&d)) {
                // Fields are numbered from 1, the typed list from 0. Fields beyond the typed ones
                // keep what the dialog put there.
                for (int i = 0; i < typedSins.size(); ++i)
                    enter->field(i + 1)->setText(typedSins[i]);
                enter->accept();
                return enter->result();
            }
            if (auto* progress = qobject_cast<DlgTDDProgressWait*>(&d)) {
                // The settings, port and timing must be in place before exec, because showing the
                // dialog starts the download at once.
                auto settings = agency->settings();
                CString log; // the download log in the run folder, in full
                f->app->getTDDLogFilePath(log, 0);
                settings.logPath = log;
                // Full logging gives the later search for secrets in the log files something to
                // find.
                settings.fullLog = settings.modeDebug = true;
                progress->setServiceSettings(settings);
                progress->setCallbackPort(0);
                // Ticks of 20 ms and a closing pause of 60 ms replace the one and three seconds a
                // user sees, so a run ends in a fraction of a second.
                progress->setTiming(20, 60);
                if (whileProgress)
                    whileProgress(*progress);
                const int result = progress->exec();
                // Copied out at once, as the dialog does not outlive the click on New.
                progressRun = Ended{progress->outcome(), progress->statusText(), progress->resultCount()};
                return result;
            }
            // Pages are kept as window title, line break and plain text, so a test can search both
            // in one string.
            if (auto* browser = d.findChild<QTextBrowser*>("pageBrowser")) {
                pagesShown << d.windowTitle() + '\n' + browser->toPlainText();
                return QDialog::Rejected;
            }
            return QDialog::Rejected;
        });
        // View of a download: the auto-fill wizard over its page (only the
        // page, with no return open).
        WizardBase::setTestRunner([this](WizardBase& w) {
            auto* browser = w.findChild<QTextBrowser*>();
            pagesShown << w.windowTitle() + '\n' + (browser ? browser->toPlainText() : QString());
            return int(QDialog::Accepted);
        });
    }

    void cleanup()
    {
        // The runners go first because they reach into the agency and the fixture; the fixture
        // goes last, after everything that works with it.
        WizardBase::setTestRunner({});
        DialogRunner::install(nullptr);
        agency.reset();
        LocalHttpsPeer::restoreTrust();
        prompts.reset();
        f.reset();
    }

    // Every filled field must hold a valid S.I.N.; the list holds the nine
    // digits in field order, duplicates kept.
    void sinEntry_data()
    {
        QTest::addColumn<QStringList>("fields"); // ten texts
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("sins");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << tenEmpty() << true << QStringList() << QString();
        // Index 1 is field 2 and index 6 is field 7. The gaps between them are skipped, and spaces
        // and dashes are dropped from the result.
        QStringList twoAndSeven = tenEmpty();
        twoAndSeven[1] = QStringLiteral("046 454 286");
        twoAndSeven[6] = QStringLiteral("130-692-544");
        QTest::newRow("fields 2 and 7, spaced and dashed")
            << twoAndSeven << true << QStringList{"046454286", "130692544"} << QString();
        // Two fields are wrong here, the third and the fifth. The message names the third, and the
        // list holds the number from field 1, which was taken before the check stopped.
        QStringList badThird = tenEmpty();
        badThird[0] = QStringLiteral("046454286");
        badThird[2] = QStringLiteral("123456789"); // check digit wrong
        badThird[4] = QStringLiteral("12345");
        QTest::newRow("invalid third named first")
            << badThird << false << QStringList{"046454286"} << "The S.I.N (123456789) entered is invalid!";
        // Typed numbers end up inside the request's XML, so text that would close the Sin element
        // and open another has to be refused whole.
        QStringList markup = tenEmpty();
        markup[9] = QStringLiteral("046454286</Sin><Sin>1");
        QTest::newRow("markup refused") << markup << false << QStringList()
                                        << "The S.I.N (046454286</Sin><Sin>1) entered is invalid!";
        QStringList twice = tenEmpty();
        twice[0] = twice[3] = QStringLiteral("046454286");
        QTest::newRow("duplicates kept") << twice << true << QStringList{"046454286", "046454286"} << QString();
    }
    void sinEntry()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, accepted);
        QFETCH(QStringList, sins);
        QFETCH(QString, message);
        // The old entry shows up in field 1, and afterwards it must be gone from the list even
        // when all fields are empty.
        QStringList list{QStringLiteral("stale")};
        DlgTDDEnterSin dlg(list, nullptr);
        QCOMPARE(dlg.field(1)->text(), QStringLiteral("stale"));
        for (int i = 0; i < 10; ++i)
            dlg.field(i + 1)->setText(fields[i]);
        dlg.show();
        dlg.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        // A refused entry leaves the dialog open with the texts as typed, so that the user can
        // correct the wrong one.
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(list, sins);
        QCOMPARE(prompts->shown, message.isEmpty() ? QStringList() : QStringList{message});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(dlg.field(i + 1)->text(), fields[i]); // kept as typed
    }

    // The status text of each progress code.
    void progressTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << 0 << "Start to token request ...";
        QTest::newRow("20") << 20 << 0
                            << "You are about to be redirected to CRA secure server to authorize "
                               "Auto-Fill/Express-NOA ...";
        QTest::newRow("50") << 50 << 0 << "Start to receive data ...";
        // The value is the count plus 1000, so 1003 stands for three records; the next row checks
        // that a smaller value gives 0 and not a negative count.
        QTest::newRow("99 of 3") << 99 << 1003 << "3 record(s) saved into tax data locally (1003).";
        QTest::newRow("99 below 1000") << 99 << 998 << "0 record(s) saved into tax data locally (998).";
        // The same code 1000 has two wordings: the value 100, equal to kRefused, means the
        // handshake was refused, and other values such as -10 give the general wording.
        QTest::newRow("handshake") << 1000 << 100 << "initial web service handshake failed, code = 100";
        QTest::newRow("post failed") << 1000 << -10 << "some error occured, code = -10";
        QTest::newRow("other above 100") << 120 << 7 << "some unpected error occured, code = 120 - 7.";
        // An empty text tells PostMessage to keep the one already shown.
        QTest::newRow("55 keeps the text") << 55 << 0 << "";
    }
    void progressTexts()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(DlgTDDProgressWait::statusTextFor(code, value), text);
    }

    // Two codes within one tick: the bar jumps to the later; a failure shows
    // its text, then the general error text at the next tick.
    void progressTicks()
    {
        // The dialog is not shown, so no download starts, while its timer has been running since
        // construction. That leaves the test as the only source of codes.
        DlgTDDProgressWait dlg(1, {});
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Auto-Fill Return Progress"));
        QCOMPARE(DlgTDDProgressWait(2, {}).windowTitle(), QStringLiteral("View NOA Progress"));
        // A closing pause of 100 seconds keeps the dialog from acting on its own before the test
        // is over.
        dlg.setTiming(20, 100000);
        auto* bar = dlg.findChild<QProgressBar*>("progressBar");
        auto* status = dlg.findChild<QLabel*>("lblStatus");
        // No event loop runs between the two posts, so no tick can fall between them and the bar
        // goes from its start straight to 10.
        dlg.PostMessage(5, 0);
        dlg.PostMessage(10, 0);
        QTRY_COMPARE(bar->value(), 10);
        QCOMPARE(status->text(), QStringLiteral("Start to token request ..."));
        dlg.PostMessage(1000, -10);
        // The label first gets the text with the code -10 through the queued update; the tick that
        // sees 1000 then replaces it with the general one.
        QTRY_COMPARE(status->text(), QStringLiteral("Error happened in auto-fill, please try again later."));
        // A failure leaves the bar where it was, as setValue is called only for codes up to 98.
        QCOMPARE(bar->value(), 10);
    }

    // As a user would: New, the terms, a S.I.N., the browser sign-in through
    // the callback, the progress until it closes itself, then the new row,
    // its page, and Remove.
    void newDownloadIsListedViewedAndRemoved()
    {
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Auto Fill Tax Data"));
        dlg.show();
        QCOMPARE(dlg.model()->rowCount(), 0);
        // The click returns after the terms, the S.I.N. entry, the sign-in, the download and the
        // closing pause, so the lines below can check the results directly.
        click(dlg, "btnNew");
        QCOMPARE(agency->opened.size(), 1);
        QVERIFY(agency->callbackAnswer.startsWith("HTTP/1.0 200"));
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Stored);
        QCOMPARE(progressRun.count, 1);
        // The general error text did not replace this one, and 1001 is the single record plus
        // 1000.
        QCOMPARE(progressRun.status, QStringLiteral("1 record(s) saved into tax data locally (1001)."));
        QVERIFY(prompts->shown.isEmpty());
        QCOMPARE(agency->peer.requests.size(), 2); // stage and data
        QVERIFY(agency->peer.requests[0].contains("<Sin>046454286</Sin>"));
        // Shows that the token brought by the browser went into the data request.
        QVERIFY(agency->peer.requests[1].contains("<TokenIdentifier>" + kTokenA + "</TokenIdentifier>"));

        QCOMPARE(dlg.model()->rowCount(), 1);
        const TDDDataEntry* entry = dlg.model()->getElementData(0);
        QCOMPARE(entry->getName(), kSin);
        QCOMPARE(entry->getTaxyear(), 2024);
        selectRow(dlg, 0);
        click(dlg, "btnView");
        QCOMPARE(pagesShown.size(), 1);
        // The page masks the first five digits, leaving the last four to recognize the taxpayer
        // by.
        QVERIFY(pagesShown[0].contains("xxxxx4286"));
        QVERIFY(!pagesShown[0].contains(kSin));

        click(dlg, "btnRemove");
        QCOMPARE(dlg.model()->rowCount(), 0);
        QCOMPARE(rowCount("tb_taxdata"), 0);
        QCOMPARE(rowCount("tb_taxpayers"), 1); // the taxpayer stays

        // No log of the run holds the S.I.N. or a token.
        QVERIFY(!TestSupport::filesContaining(f->root(), "GetTDDEFile").isEmpty()); // the log was written
        // The filter keeps to .txt and .log files because the database in the same folder rightly
        // holds the S.I.N.: the taxpayer's row stays after Remove.
        for (const QByteArray& secret : {kSin.toUtf8(), kTokenA, QByteArray("tokC-7f3a9d")})
            QVERIFY2(TestSupport::filesContaining(f->root(), QString::fromLatin1(secret))
                         .filter(QRegularExpression("\\.(txt|log)$"))
                         .isEmpty(),
                     secret.constData());
    }

    // A notice download: each taxpayer's notice or message stored and
    // listed; the message of each item without notice told to the user.
    void noticeDownloadTellsItsMessages()
    {
        typedSins = QStringList{QStringLiteral("046454286"), QStringLiteral("130692544")};
        // In notice mode the stage reply has another element name, so the default reply set by
        // init does not fit.
        agency->peer.body = stageReply("0", "StageNOAResponse");
        agency->dataBody = downloadData("noa_reply.xml");
        DlgTDDMain dlg(2, db(), CString(), nullptr);
        dlg.show();
        click(dlg, "btnNew");
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Stored);
        // An item that brings only a message counts as stored as well, which is why two items
        // without a notice still give two.
        QCOMPARE(progressRun.count, 2);
        QCOMPARE(prompts->shown, QStringList({"For tax payer (S.I.N. xxxxx4286), Your return is being reviewed.",
                                              "For tax payer (S.I.N. xxxxx2544), no message presents."}));
        QCOMPARE(dlg.model()->rowCount(), 2);
    }

    // Cancel while the user is at the agency's sign-in page: the download
    // stops, the callback no longer listens, nothing is stored or said.
    void cancelWhileSigningIn()
    {
        // The browser opens the sign-in page but does not call back, so the download keeps waiting
        // until Cancel is clicked.
        agency->signsIn = false;
        whileProgress = [this](DlgTDDProgressWait& p) {
            // The dialog is the timer's parent and context, so the timer goes away with it. It
            // polls every 10 ms until the sign-in page has been opened, which is the stage this
            // test wants to cancel in.
            auto* timer = new QTimer(&p);
            QObject::connect(timer, &QTimer::timeout, &p, [this, &p] {
                if (!agency->opened.isEmpty())
                    p.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
            });
            timer->start(10);
        };
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        dlg.show();
        click(dlg, "btnNew");
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Cancelled);
        QCOMPARE(agency->opened.size(), 1);
        // Replays the late return of the browser to the same callback address; nobody listens
        // there any more.
        QCOMPARE(Agency::callBack(agency->opened.first(), kTokenA), QByteArray("no connection"));
        QCOMPARE(agency->peer.requests.size(), 1); // the stage request only
        QVERIFY(prompts->shown.isEmpty());
        QCOMPARE(rowCount("tb_taxdata"), 0);
    }

    // A failure reaches the user as a failure with its reason, never as "no
    // record found"; nothing is stored.
    void failuresAreReported_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::addColumn<QByteArray>("data");
        // An empty reason means that the wording is left open: every text contains the empty
        // string, so those rows check just that a failure is told.
        QTest::addColumn<QString>("reason");
        // No data reply is needed when the stage request fails, because the data step is not
        // reached.
        QTest::newRow("stage refused") << stageReply("12") << QByteArray() << "return code 12";
        QTest::newRow("stage fault") << envelope("<s:Fault><faultstring>no access</faultstring></s:Fault>")
                                     << QByteArray() << "no access";
        QTest::newRow("data fault") << stageReply("0")
                                    << envelope("<s:Fault><faultstring>token expired</faultstring></s:Fault>")
                                    << "token expired";
        QTest::newRow("data not XML") << stageReply("0") << QByteArray("<html>busy") << "";
        // The reply is well formed and its code is 0, yet it brings no delivery at either of the
        // two attempts, so the run has to end as a failure.
        QTest::newRow("never ready") << stageReply("0") << dataReply("0") << "";
        // The first 900 bytes of the good reply, as when the connection breaks midway; nothing of
        // the part that did arrive may be stored.
        QTest::newRow("delivery cut off") << stageReply("0") << downloadData("tdd_reply.xml").left(900) << "";
    }
    void failuresAreReported()
    {
        QFETCH(QByteArray, stage);
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        agency->peer.body = stage;
        agency->dataBody = data;
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        dlg.show();
        click(dlg, "btnNew");
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Failed);
        // The dialog ends on the general text whatever went wrong. The actual reason travels
        // separately and appears in the prompt checked below.
        QCOMPARE(progressRun.status, QStringLiteral("Error happened in auto-fill, please try again later."));
        QCOMPARE(prompts->shown.size(), 1);
        QVERIFY2(prompts->shown[0].startsWith("The download from the CRA failed"), qPrintable(prompts->shown[0]));
        QVERIFY2(prompts->shown[0].contains(reason), qPrintable(prompts->shown[0]));
        QVERIFY(!prompts->shown[0].contains(kSin));
        QCOMPARE(rowCount("tb_taxdata"), 0);
        QCOMPARE(dlg.model()->rowCount(), 0);
    }

    // A delivery for none of the S.I.N.s asked for stores nothing: "no record".
    void nothingForTheSinsAskedFor()
    {
        // The canned delivery is for the other taxpayer, so nothing in it matches the number typed
        // here.
        typedSins = QStringList{QStringLiteral("130692544")};
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        dlg.show();
        click(dlg, "btnNew");
        // Stored means that the download ended without an error, also when its count is 0; the
        // user learns from the prompt that there was no record.
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Stored);
        QCOMPARE(prompts->shown, QStringList{"No record is found at the CRA system, please try later!"});
        QCOMPARE(rowCount("tb_taxdata"), 0);
    }

    // A reply file named in the settings stands in for the agency only in
    // debug mode; otherwise the download goes to the agency.
    void localDataFileOnlyInDebugMode_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("debug") << true;
        QTest::newRow("release") << false;
    }
    void localDataFileOnlyInDebugMode()
    {
        QFETCH(bool, debug);
        const QString file = f->root() + "/reply.xml";
        TestSupport::writeFile(file, downloadData("tdd_reply.xml"));
        // Both settings are read when the progress dialog is shown, so they have to be set before
        // New is clicked.
        f->app->config().TDDDataFile = file;
        f->app->config().MODEDEBUG = debug;
        whileProgress = [](DlgTDDProgressWait& p) {
            // It stays open with its last code until the user closes it.
            auto* timer = new QTimer(&p);
            QObject::connect(timer, &QTimer::timeout, &p, [&p] {
                // Code 90 is the last one of the local file path and does not lead to closing, so
                // without this the debug run would wait forever.
                if (p.progress() == 90)
                    p.reject();
            });
            timer->start(10);
        };
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        dlg.show();
        click(dlg, "btnNew");
        // In debug mode neither the browser nor the peer is used; otherwise there is one sign-in
        // with a stage and a data request.
        QCOMPARE(agency->opened.size(), debug ? 0 : 1);
        QCOMPARE(agency->peer.requests.size(), debug ? 0 : 2);
        // In the debug run the dialog was rejected, but done changes just a run that has not
        // ended, so the outcome stays Stored.
        QCOMPARE(progressRun.outcome, DlgTDDProgressWait::Stored);
        QCOMPARE(dlg.model()->rowCount(), 1);
    }

    // The list's model: rows in order, a row outside the list neither found
    // nor removed, clear leaves it empty, and the views hear of each change.
    void entriesModel()
    {
        TDDDataEntriesModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Clearing an empty list must stay silent, since there is no row range to announce.
        model.clear();
        QCOMPARE(removed.count(), 0);
        model.append(std::make_unique<TDDDataEntry>(7, "046454286", "2025-03-01 10:00:00", 2024));
        model.append(std::make_unique<TDDDataEntry>(9, "130692544", "2025-02-01 10:00:00", 2023));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("130692544"));
        QCOMPARE(model.data(model.index(1, 2), Qt::EditRole).toInt(), 2023);
        // Values are given for display and edit roles alone; a tooltip request gets an invalid
        // value.
        QVERIFY(!model.data(model.index(1, 2), Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("S.I.N."));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.getElementData(2) && !model.getElementData(-1));
        TDDDataEntriesModel other;
        other.append(std::make_unique<TDDDataEntry>(1, "x", "t", 2024));
        // Row 0 exists in both models, so the row number alone would let this through; the
        // comparison of the index's model is what refuses it.
        QVERIFY(!model.remove(other.index(0, 0))); // another model's row
        QVERIFY(!model.remove(QModelIndex()));
        // An index of any column stands for its whole row: column 1 of row 0 removes the entry
        // with id 7 and moves id 9 to row 0.
        QVERIFY(model.remove(model.index(0, 1)));
        QCOMPARE(model.getElementData(0)->getId(), 9);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // One signal comes from remove and one from the last clear, which announces its rows as a
        // single range.
        QCOMPARE(removed.count(), 2);
    }

    // After sorting by a header, View and Remove act on the row on screen.
    void sortedRowsActOnTheRowShown()
    {
        // The older row is inserted first and has the lower tax year, so order by insertion, by
        // time and by year can be told apart in the checks below.
        const int older = insertRow("130692544", "tb_taxdata", "<p>older</p>", 2022, "2024-01-01 10:00:00");
        const int newer = insertRow("046454286", "tb_taxdata", "<p>newer</p>", 2024, "2025-03-01 10:00:00");
        DlgTDDMain dlg(1, db(), CString(), nullptr);
        dlg.show();
        QCOMPARE(dlg.model()->getElementData(0)->getId(), newer); // newest first
        auto* table = dlg.findChild<QTableView*>("tableView");
        QVERIFY(!table->verticalHeader()->isVisible());
        QCOMPARE(dlg.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Update Time"));
        // Ascending by tax year puts 2022 at the top of the screen while the model keeps the 2024
        // row first. From here view row 0 is model row 1, and skipping the mapping through the
        // proxy would pick the wrong entry.
        table->sortByColumn(2, Qt::AscendingOrder);
        selectRow(dlg, 0);
        QCOMPARE(dlg.getSelEntry()->getId(), older);
        click(dlg, "btnView");
        QCOMPARE(pagesShown.size(), 1);
        QVERIFY(pagesShown[0].contains("older"));
        click(dlg, "btnRemove");
        QSqlQuery q(db());
        // Reading the remaining id shows which row went; the count alone would also fit if the
        // newer one had been removed.
        QVERIFY(q.exec("select id from tb_taxdata") && q.next());
        QCOMPARE(q.value(0).toInt(), newer);
        QVERIFY(!q.next());
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(dlg.model()->getElementData(0)->getId(), newer);
        // Nothing selected: View and Remove do nothing.
        table->clearSelection();
        // With no row selected neither button may fall back on the first row, so the count of rows
        // and of pages stays as it was.
        click(dlg, "btnRemove");
        click(dlg, "btnView");
        QCOMPARE(rowCount("tb_taxdata"), 1);
        QCOMPARE(pagesShown.size(), 1);
    }

    // Notices: a stored message is shown as such; a file is shown here and
    // deleted on Remove only when it lies in the notice folder.
    void noticeRows_data()
    {
        QTest::addColumn<QString>("where"); // message, inside, outside, escape, missing
        // The part before the colon says where the text must appear: in a page or in a prompt. The
        // rest is the text itself.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("message") << "message" << "prompt:For tax payer (S.I.N. xxxxx4286), no message presents." << true;
        QTest::newRow("file in the folder") << "inside" << "page:Notice body" << false;
        QTest::newRow("file elsewhere") << "outside" << "prompt:cannot find the file for viewing" << true;
        // This path begins with the notice folder and then climbs out of it with dot-dot steps, so
        // comparing the start of the path would not be enough to keep it out.
        QTest::newRow("way out of the folder") << "escape" << "prompt:cannot find the file for viewing" << true;
        QTest::newRow("file gone") << "missing" << "prompt:cannot find the file for viewing" << true;
    }
    void noticeRows()
    {
        QFETCH(QString, where);
        QFETCH(QString, shown);
        QFETCH(bool, fileKept);
        const QString folder = f->app->config().noaDir;
        QVERIFY(QDir().mkpath(folder));
        const QString inside = folder + "/noa2024_1.html";
        const QString outside = f->root() + "/noa2024_2.html";
        TestSupport::writeFile(inside, "<p>Notice body</p>");
        TestSupport::writeFile(outside, "<p>Someone else's</p>");
        const QString stored = where == "message"   ? "For tax payer (S.I.N. xxxxx4286), no message presents."
                               : where == "inside"  ? inside
                               : where == "outside" ? outside
                               : where == "escape"  ? folder + "/../../../noa2024_2.html"
                                                    : folder + "/noa2024_9.html";
        // The file whose fate is checked: the one in the folder for that row, and for the other
        // rows the one outside, which has to survive.
        const QString file = where == "inside" ? inside : outside;
        insertRow(kSin, "tb_taxnoa", stored, 2024, "2025-03-01 10:00:00");
        DlgTDDMain dlg(2, db(), CString(), nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Express Notice of Assessment"));
        dlg.show();
        QCOMPARE(dlg.model()->rowCount(), 1);
        selectRow(dlg, 0);
        click(dlg, "btnView");
        if (shown.startsWith("page:")) {
            QCOMPARE(pagesShown.size(), 1);
            // Cuts off the five characters of the page prefix; the prompt branch cuts seven.
            QVERIFY(pagesShown[0].contains(shown.mid(5)));
            QVERIFY(prompts->shown.isEmpty());
        } else {
            QCOMPARE(prompts->shown, QStringList{shown.mid(7)});
            QVERIFY(pagesShown.isEmpty());
        }
        click(dlg, "btnRemove");
        // The row goes in all cases, also when its file is missing or may not be touched.
        QCOMPARE(rowCount("tb_taxnoa"), 0);
        QCOMPARE(QFileInfo::exists(file), fileKept);
        QVERIFY(QFileInfo::exists(outside)); // never deleted
    }
};

// Supplies main with the application object the widgets need. The test class is declared in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(TestDownloadDialogs)
#include "tst_download_dialogs.moc"
