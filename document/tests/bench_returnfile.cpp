// Time of reading one return file of about 24 KB from disk into a new
// document (the file cache warm, as when a preparer reopens a return).
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch2.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A single return holding the forms of the calculation benchmark and slips
// enough to make a file of about 24 KB.
QString writeReturn(const QTemporaryDir& dir)
{
    auto family = CalcTest::newFamily(false);
    IndividualTaxData& p = *family->primary();
    for (int type : {6, 17, 18, 20, 32, 40, 53, 55, 96, 101, 105, 116, 117, 124, 133, 181, 193, 205,
                     207, 212, 213})
        p.GetFormData(ENUMTYPE_FORM(type), 0, true);
    CalcTest::ensureForm<TaxData_Sch2>(p, FORM_SCH2);
    for (int i = 0; i < 14; ++i) {
        TaxData_Slip_T4* t4 = CalcTest::addT4(p);
        t4->box_14 = 5000.0 + i;
        t4->box_22 = 750.0;
        t4->box_prov = PROV_ON;
    }
    for (int i = 0; i < 10; ++i)
        CalcTest::addT3(p, 1500.0 * i)->box_26 = 250.0;
    family->Calculate(FROM_NONE, nullptr);
    const QString path = dir.filePath(QStringLiteral("bench.r24"));
    QString error;
    if (!family->saveToFile(path, &error))
        qFatal("return not written: %s", qPrintable(error));
    family->FreeData();
    return path;
}

void BM_ReadReturnFile(benchmark::State& state)
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString path = writeReturn(dir);
    for (auto _ : state) {
        int code = 0;
        CFamilyTaxData* family = CFamilyTaxData::serializeFromFile(CString(path), code);
        if (!family || code != 0) {
            state.SkipWithError("return not read");
            break;
        }
        family->FreeData();
        delete family;
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ReadReturnFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
