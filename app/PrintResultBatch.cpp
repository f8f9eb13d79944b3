#include "PrintResultBatch.h"
#include "FormCatalog.h"
#include "MultiProvsTaxMgr.h"
#include "Prompt.h"
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <vector>

namespace {

// Set on a worker while it works one return: anything it would show marks the
// return to be worked again on the calling thread.
thread_local bool* tWantsToSpeak = nullptr;
QtMessageHandler gOuterHandler = nullptr;

void workerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (tWantsToSpeak && type != QtDebugMsg && type != QtInfoMsg) {
        *tWantsToSpeak = true;
        return;
    }
    gOuterHandler(type, context, text);
}

// Answers what a worker would ask as nobody there, and notes that it asked.
class SilentPrompts : public PromptService
{
public:
    bool asked = false;
    Answer ask(Kind kind, const QString&, const QString&, QWidget*) override
    {
        asked = true;
        return kind == Question ? No : kind == QuestionWithCancel ? Cancel : Ok;
    }
    bool askText(const QString&, const QString&, bool, QString&, QWidget*) override
    {
        asked = true;
        return false;
    }
};

// Messages go through workerMessageHandler while the batch runs.
struct WorkerMessages
{
    WorkerMessages() { gOuterHandler = qInstallMessageHandler(workerMessageHandler); }
    ~WorkerMessages()
    {
        qInstallMessageHandler(gOuterHandler);
        gOuterHandler = nullptr;
    }
};

struct Slot
{
    CString result;
    bool ok = false;
    bool again = false;  // to be worked on the calling thread
    bool done = false;
};

// Loads every province's plug-in once before the returns are worked, so that
// the form catalogue knows all provincial forms and no worker changes it, and
// the libraries stay loaded for the whole batch.
class LoadedPlugins
{
public:
    LoadedPlugins() : m_managers(MULTIPROVS_SINGLE, nullptr)
    {
        // A plug-in that cannot load says so when a return asks for it, as before.
        SilentPrompts quiet;
        bool spoke = false;
        PromptService::installForThisThread(&quiet);
        tWantsToSpeak = &spoke;
        for (int p = 1; p <= kProvinceCount; ++p)
            if (FormCatalog::isProvinceSupported(p))
                m_managers.getProvMgr(p, false);
        tWantsToSpeak = nullptr;
        PromptService::installForThisThread(nullptr);
    }

private:
    CMultiProvsTaxMgr m_managers;
};

} // namespace

void PrintResultBatch::run(int count, int threads, const Work& work, const Write& write)
{
    if (threads <= 0)
        threads = QThread::idealThreadCount();
    auto oneAfterAnother = [&] {
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const CString result = work(i, &ok);
            write(i, result, ok);
        }
    };
    if (count <= 1) {
        oneAfterAnother();
        return;
    }
    WorkerMessages messages;
    // Each return loads its province's plug-in; held loaded here, the library
    // is not opened and closed again for every return of the list.
    LoadedPlugins plugins;
    if (threads <= 1) {
        oneAfterAnother();
        return;
    }

    std::vector<Slot> results(size_t(count > 0 ? count : 0));
    QMutex mutex;
    QWaitCondition finished;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int i = 0; i < count; ++i) {
        pool.start([&, i] {
            SilentPrompts quiet;
            bool spoke = false;
            PromptService::installForThisThread(&quiet);
            tWantsToSpeak = &spoke;
            Slot slot;
            try {
                slot.result = work(i, &slot.ok);
            } catch (...) {
                spoke = true;  // the calling thread meets it again, as it would alone
            }
            tWantsToSpeak = nullptr;
            PromptService::installForThisThread(nullptr);
            slot.again = spoke || quiet.asked;
            slot.done = true;
            QMutexLocker lock(&mutex);
            results[size_t(i)] = std::move(slot);
            finished.wakeAll();
        });
    }
    for (int i = 0; i < count; ++i) {
        Slot slot;
        {
            QMutexLocker lock(&mutex);
            while (!results[size_t(i)].done)
                finished.wait(&mutex);
            slot = std::move(results[size_t(i)]);
        }
        if (slot.again) {
            slot.ok = false;
            slot.result = work(i, &slot.ok);
        }
        write(i, slot.result, slot.ok);
    }
    pool.waitForDone();
}
