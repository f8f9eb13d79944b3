// libFuzzer target: any bytes as a return file, read, calculated, saved and
// opened again (see ReturnRoundTrip.h). A fault aborts, so the fuzzer keeps
// the input. Built with -DQL_FUZZ=ON and clang; see the README.
#include "MultiProvsTaxMgr.h"
#include "ReturnRoundTrip.h"
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The reader's notes on each damaged input would drown the fuzzer's own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    // The stand-in plug-ins of the tests, unless real ones are named.
    const QString env = qEnvironmentVariable("QUILLORA_PLUGIN_DIR");
    const QString dir = QDir::isAbsolutePath(env) ? env : QStringLiteral(QL_FUZZ_PLUGIN_DIR);
    CMultiProvsTaxMgr::setPluginDirectory(dir);
    // The fuzzer reads each instrumented library's counters after every run, so
    // a plug-in the program unloads must stay mapped: held here for good.
    for (const QString& name : QDir(dir).entryList({QStringLiteral("libProv*.so")}, QDir::Files))
        dlopen(QFile::encodeName(QDir(dir).filePath(name)).constData(), RTLD_NOW | RTLD_NODELETE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString fault = returnRoundTripFault(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "return round trip: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
