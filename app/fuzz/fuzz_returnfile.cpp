// libFuzzer target: any bytes as a return file, read, calculated, saved and
// opened again (see ReturnRoundTrip.h). A fault aborts, so the fuzzer keeps
// the input. Built with -DQL_FUZZ=ON and clang; see the README.
#include "MultiProvsTaxMgr.h"
#include "ReturnRoundTrip.h"
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // The stand-in plug-ins of the tests, unless real ones are named.
    const QString dir = qEnvironmentVariable("QUILLORA_PLUGIN_DIR");
    CMultiProvsTaxMgr::setPluginDirectory(QDir::isAbsolutePath(dir) ? dir : QStringLiteral(QL_FUZZ_PLUGIN_DIR));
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
