/*
 * Runs one download behind a progress dialog, from its first show until it closes itself. Showing
 * it builds the web service and starts the online download or, in debug mode, reads a local reply
 * file. Progress codes go through PostMessage, which keeps the newest code and text under m_lock,
 * and the GUI timer turns them into bar and label. Code 99 becomes 100 one tick later; codes from
 * 100 up stop the timer and lead, after a pause, to closeWhenEnded and done. The outcome must be
 * set before a final code is acted on, because closing reads it to accept or reject.
 */
#include "DlgTDDProgressWait.h"
#include "AppServices.h"
#include "TddDownload.h"
#include "TddNoticeStore.h"
#include "TddReplyParser.h"
#include "ui_DlgTDDProgressWait.h"
#include <QCloseEvent>
#include <QFile>
#include <QTimer>

namespace {
const char* const kErrorText = "Error happened in auto-fill, please try again later.";
}

// The timer already runs here, so codes posted before the dialog is shown are drawn too. The
// service is built only at the first show, which leaves time for the setters.
DlgTDDProgressWait::DlgTDDProgressWait(short mode, const QStringList& sins, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_sins(sins), m_ui(std::make_unique<Ui::DlgTDDProgressWait>()),
      m_settings(TddWebService::settingsOfApp()), m_timer(new QTimer(this))
{
    m_ui->setupUi(this);
    setWindowTitle(mode == TddWebService::kAutoFill ? tr("Auto-Fill Return Progress") : tr("View NOA Progress"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer->start();
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    // The mutex and the texts are declared after m_download and would be destroyed before it;
    // ending the worker here happens while they still exist.
    if (m_service)
        m_service->setProgress(nullptr);
    // Cancels a worker still running and waits for it before the service goes.
    m_download.reset();
}

void DlgTDDProgressWait::setTiming(int tickMs, int closePauseMs)
{
    m_timer->setInterval(tickMs);
    m_closePauseMs = closePauseMs;
}

QString DlgTDDProgressWait::statusTextFor(int code, int value)
{
    switch (code) {
    case 10: return tr("Start to token request ...");
    case 20: return tr("You are about to be redirected to CRA secure server to authorize Auto-Fill/Express-NOA ...");
    case 50: return tr("Start to receive data ...");
    // The value is the count plus 1000: 1003 gives 3 records, while 998 gives 0 instead of -2.
    case 99: return tr("%1 record(s) saved into tax data locally (%2).").arg(qMax(0, value - 1000)).arg(value);
    case 1000:
        return value == TddWebService::kRefused ? tr("initial web service handshake failed, code = %1").arg(value)
                                                : tr("some error occured, code = %1").arg(value);
    default:
        // Codes such as 81 or 90 give an empty text, which leaves the previous one standing.
        return code > 100 ? tr("some unpected error occured, code = %1 - %2.").arg(code).arg(value) : QString();
    }
}

int DlgTDDProgressWait::PostMessage(int code, int value)
{
    {
        QMutexLocker lock(&m_lock);
        m_progress = code;
        const QString text = statusTextFor(code, value);
        if (!text.isEmpty())
            m_statusText = text;
    }
    // Widgets belong to the GUI thread, so the update is queued. The text is read when the call
    // runs, so after several quick posts the label shows the newest.
    QMetaObject::invokeMethod(this, [this] { m_ui->lblStatus->setText(statusText()); }, Qt::QueuedConnection);
    return 0;
}

int DlgTDDProgressWait::resultCount() const
{
    QMutexLocker lock(&m_lock);
    return m_resultCount;
}

QStringList DlgTDDProgressWait::messages() const
{
    QMutexLocker lock(&m_lock);
    return m_messages;
}

int DlgTDDProgressWait::progress() const
{
    QMutexLocker lock(&m_lock);
    return m_progress;
}

QString DlgTDDProgressWait::statusText() const
{
    QMutexLocker lock(&m_lock);
    return m_statusText;
}

void DlgTDDProgressWait::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be hidden and shown again; a second show must not start another download.
    if (m_started)
        return;
    m_started = true;
    m_ui->progressBar->setRange(0, 100);
    m_ui->progressBar->setValue(progress());
    m_ui->progressBar->setTextVisible(true);
    m_ui->progressBar->setFormat(tr("Loading..."));
    m_ui->progressBar->setAlignment(Qt::AlignCenter);
    startDownload();
}

void DlgTDDProgressWait::startDownload()
{
    m_service = std::make_unique<TddWebService>(m_settings);
    m_service->setForWhich(QStringLiteral("2024"), m_mode);
    // The data step's own 99 comes before it stores; the dialog posts 99
    // itself once the records are stored (or says why they were not).
    m_service->setProgress([this](int code, int value) {
        if (code != 99)
            PostMessage(code, value);
    });

    // A reply file in place of the agency is for testing the program only.
    AppServices* app = AppServices::instance();
    // Without an AppServices instance the path stays empty, so readLocalDataFile, which uses the
    // instance unchecked, is not reached.
    const QString dataFile = app ? QString(app->config().TDDDataFile) : QString();
    if (!dataFile.trimmed().isEmpty()) {
        if (app->config().MODEDEBUG)
            return readLocalDataFile(dataFile);
        app->WriteRunLogFile("TDDDataFile is ignored: a local data file is read only in debug mode.");
    }

    m_download = std::make_unique<TddDownload>(m_service.get());
    m_download->setStore(app);
    connect(m_download.get(), &TddDownload::finished, this, &DlgTDDProgressWait::onDownloadFinished);
    QString error;
    if (!m_download->start(m_sins, m_port, &error))
        fail(error, TddWebService::kBadRequest);
}

void DlgTDDProgressWait::readLocalDataFile(const QString& path)
{
    // The codes here go 80, 81, 90. Since 90 is below 99, the timer only moves the bar and the
    // dialog stays open until the user closes it.
    PostMessage(80, 0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("The local data file %1 cannot be read: %2").arg(path, file.errorString()),
                    TddWebService::kBadRequest);
    AppServices* app = AppServices::instance();
    const QByteArray bytes = file.readAll();
    QString error;
    QStringList errors;
    QStringList messages;
    int stored = 0;
    if (m_mode == TddWebService::kAutoFill) {
        TddReply reply;
        if (!TddReplyParser::parseTaxData(bytes, m_sins, m_service->taxYear(), &reply, &error))
            return fail(error, TddWebService::kRefused);
        PostMessage(81, 0);
        stored = TddReplyParser::storeTaxData(app->dbManager().database(), reply, &errors);
    } else {
        NoticeReply reply;
        if (!TddReplyParser::parseNoticeData(bytes, m_sins, m_service->taxYear(), &reply, &error))
            return fail(error, TddWebService::kRefused);
        PostMessage(81, 0);
        stored = TddNoticeStore::storeNotices(app->dbManager().database(), QString(app->config().noaDir), reply,
                                              &errors, &messages);
    }
    // One storing error fails the whole run, and the count is then not published even if other
    // records were stored.
    if (!errors.isEmpty())
        return fail(errors.join('\n'), TddDownload::kNotStored);
    {
        QMutexLocker lock(&m_lock);
        m_resultCount = stored;
        m_messages = messages;
    }
    m_outcome = Stored;
    PostMessage(90, 0);
}

void DlgTDDProgressWait::onDownloadFinished(int result, const QString& message)
{
    // done may have set Cancelled while the worker was ending; a late result must not replace
    // that.
    if (m_outcome != Running)
        return;
    if (result == TddWebService::kDelivered) {
        const int stored = m_download->stored();
        {
            QMutexLocker lock(&m_lock);
            m_resultCount = stored;
            m_messages = m_download->noticeMessages();
        }
        m_outcome = Stored;
        PostMessage(99, stored + 1000);
    } else if (result == TddWebService::kCancelled) {
        m_outcome = Cancelled;
        PostMessage(1000, result);
    } else {
        fail(message, result);
    }
    // The pause ran out while the worker was still busy and closeWhenEnded gave up, so the close
    // is taken up again here.
    if (m_closing)
        closeWhenEnded();
}

void DlgTDDProgressWait::fail(const QString& why, int value)
{
    m_outcome = Failed;
    m_failure = why;
    if (progress() < 1000) // the worker may have posted its failure already
        PostMessage(1000, value);
}

void DlgTDDProgressWait::timerTimeout()
{
    int progress;
    QString text;
    {
        QMutexLocker lock(&m_lock);
        if (m_progress == m_lastShown)
            return;
        m_lastShown = m_progress;
        // Storing 100 makes the next tick see a change: one tick shows the 99 text, the following
        // one takes the closing branch below.
        if (m_progress == 99)
            m_progress = 100;
        progress = m_lastShown;
        text = m_statusText;
    }
    if (progress <= 98) {
        m_ui->progressBar->setValue(progress);
        m_ui->lblStatus->setText(text);
        return;
    }
    if (progress == 99) {
        m_ui->lblStatus->setText(text);
        return;
    }
    m_timer->stop();
    if (m_download)
        m_download->signIn().stop();
    // The general text also replaces the kept one, so a label update still in the queue cannot
    // bring the detailed error back.
    if (progress != 100) {
        {
            QMutexLocker lock(&m_lock);
            m_statusText = tr(kErrorText);
        }
        m_ui->lblStatus->setText(tr(kErrorText));
    }
    QTimer::singleShot(m_closePauseMs, this, [this] {
        m_closing = true;
        closeWhenEnded();
    });
}

void DlgTDDProgressWait::closeWhenEnded()
{
    // A failure posted by a worker reaches the dialog before the worker has
    // ended; the dialog waits for that end so that its outcome is complete.
    if (m_download && m_download->isRunning())
        return;
    // The user may have closed the dialog during the pause, in which case done has already run.
    if (isVisible())
        done(m_outcome == Stored ? QDialog::Accepted : QDialog::Rejected);
}

void DlgTDDProgressWait::done(int result)
{
    m_timer->stop();
    // An outcome already reached survives when no worker runs: closing by hand after code 90 still
    // leaves Stored, though the dialog result is a rejection.
    if (m_download && m_download->isRunning()) {
        m_download->cancel();
        m_outcome = Cancelled;
    }
    if (m_outcome == Running)
        m_outcome = Cancelled;
    if (m_download)
        m_download->signIn().stop();
    // From here on a worker still running posts nowhere.
    if (m_service)
        m_service->setProgress(nullptr);
    QDialog::done(result);
}

void DlgTDDProgressWait::closeEvent(QCloseEvent* event)
{
    m_timer->stop();
    if (m_download)
        m_download->signIn().stop();
    QDialog::closeEvent(event);
}
