// Time of the batch report over a few hundred copies of one single return
// (real Ontario plug-in), on one core and on all cores.
#include "BatchReturns.h"
#include "MultiProvsTaxMgr.h"
#include "ScriptedPrompts.h"
#include "TabWndApp.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReturns = 300;

// The folder of the copies and their list, made once.
struct Batch
{
    QTemporaryDir dir;
    QString list;

    Batch()
    {
        const QString one = dir.filePath(QStringLiteral("r0.r24"));
        if (!BatchReturns::write(one, PROV_ON, false, 85000.0, 14, 10))
            qFatal("batch return not written");
        QByteArray names;
        for (int i = 0; i < kReturns; ++i) {
            const QString name = QStringLiteral("r%1.r24").arg(i);
            if (i > 0)
                QFile::copy(one, dir.filePath(name));
            names += name.toUtf8() + '\n';
        }
        list = dir.filePath(QStringLiteral("list.txt"));
        QFile f(list);
        if (!f.open(QIODevice::WriteOnly) || f.write(names) != names.size())
            qFatal("list not written");
    }
};

Batch& batch()
{
    static Batch b;
    return b;
}

// Argument: the worker threads, 0 for as many as the machine has cores.
void BM_PrintResult(benchmark::State& state)
{
    ScriptedPrompts prompts;
    Batch& b = batch();
    QDir::setCurrent(b.dir.path());
    for (auto _ : state) {
#ifdef QL_SERIAL_PRINTRESULT
        const int code = TabWndApp::CmdlinePrintResult(b.dir.path() + QLatin1Char('/'), b.list);
#else
        const int code = TabWndApp::CmdlinePrintResult(b.dir.path() + QLatin1Char('/'), b.list, int(state.range(0)));
#endif
        if (code != 0) {
            state.SkipWithError("report failed");
            break;
        }
    }
    state.counters["returns/s"] = benchmark::Counter(double(kReturns) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    state.counters["threads"] = state.range(0) ? double(state.range(0)) : double(QThread::idealThreadCount());
}
BENCHMARK(BM_PrintResult)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("QUILLORA_DOC_DIR", (home.path() + "/docs/2024").toUtf8());
    qputenv("QUILLORA_KEY_DIR", (home.path() + "/keys").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TabWndApp* app = TabWndApp::initMainApp(argc, argv);
    app->setUpdateCheckEnabled(false);
    CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(BENCH_PLUGIN_DIR));
    if (app->initApp() != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
