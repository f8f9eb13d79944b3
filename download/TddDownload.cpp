#include "TddDownload.h"
#include "TddWebService.h"
#include "ExtraDbConnection.h"
#include "TddNoticeStore.h"
#include "AppServices.h"
#include <QPointer>
#include <QSqlError>
#include <QThread>

TddDownload::TddDownload(TddWebService* service, QObject* parent)
    : QObject(parent), m_service(service), m_signIn(service)
{
    connect(&m_signIn, &TddSignIn::tokenAccepted, this, &TddDownload::onTokenAccepted);
}

TddDownload::~TddDownload()
{
    if (m_thread) {
        m_service->cancel();
        m_thread->wait();
        delete m_thread;
    }
}

bool TddDownload::start(const QStringList& sins, quint16 port, QString* error)
{
    if (m_running || !m_service->enterInQuery()) {
        if (error)
            *error = tr("Another download is under way.");
        return false;
    }
    if (!m_signIn.listen(port, error)) {
        m_service->leaveOutQuery();
        return false;
    }
    m_running = true;
    m_sins = sins;
    m_reply = TddReply();
    m_notices = NoticeReply();
    m_noticeMessages.clear();
    m_stored = 0;
    m_storeErrors.clear();
    m_service->clearCancel();
    runInThread([this] { return m_service->wsGetTokenC(m_sins); },
                [this](int result) {
                    m_service->leaveOutQuery();
                    if (result != TddWebService::kOk)
                        return end(result);
                    if (m_service->isCancelled())
                        return end(TddWebService::kCancelled);
                    if (m_signIn.openSignIn() != 0)
                        return end(99);
                    // Waiting in the browser; the callback's token goes on.
                });
    return true;
}

void TddDownload::cancel()
{
    if (!m_running)
        return;
    m_service->cancel();
    if (!m_thread) // waiting in the browser: nothing runs to report the end
        end(TddWebService::kCancelled);
}

void TddDownload::onTokenAccepted()
{
    if (!m_running || m_thread || !m_service->enterInQuery())
        return; // a data step runs already
    runInThread([this] {
                    const int result = m_service->wsGetDataAtLast(m_sins, &m_reply, &m_notices);
                    return result == TddWebService::kDelivered && m_app ? storeDelivered() : result;
                },
                [this](int result) {
                    m_service->leaveOutQuery();
                    end(result);
                });
}

void TddDownload::runInThread(std::function<int()> step, std::function<void(int)> then)
{
    auto result = std::make_shared<int>(TddWebService::kException);
    m_thread = QThread::create([step, result] {
        try {
            *result = step();
        } catch (...) {
            *result = TddWebService::kException;
        }
    });
    connect(m_thread, &QThread::finished, this, [this, then, result] {
        m_thread->deleteLater();
        m_thread = nullptr;
        then(*result);
    });
    m_thread->start();
}

int TddDownload::storeDelivered()
{
    ExtraDbConnection connection(*m_app, QStringLiteral("TDD_DB_Connection"));
    if (!connection.isOpen()) {
        m_storeErrors << tr("The database cannot be opened to store the downloaded data: %1")
                             .arg(connection.database().lastError().text());
        return kNotStored;
    }
    if (m_service->service() == TddWebService::kAutoFill)
        m_stored = TddReplyParser::storeTaxData(connection.database(), m_reply, &m_storeErrors);
    else
        m_stored = TddNoticeStore::storeNotices(connection.database(), QString(m_app->config().noaDir), m_notices,
                                                &m_storeErrors, &m_noticeMessages);
    return m_storeErrors.isEmpty() ? int(TddWebService::kDelivered) : int(kNotStored);
}

void TddDownload::end(int result)
{
    m_signIn.stop();
    m_running = false;
    QString message;
    if (result == TddWebService::kCancelled)
        message = tr("The download was cancelled.");
    else if (result == kNotStored)
        message = tr("The data was downloaded but not all of it could be stored:\n%1").arg(m_storeErrors.join('\n'));
    else if (result != TddWebService::kDelivered)
        message = m_service->message();
    emit finished(result, message);
}
