#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "PrintJobData.h"
#include "PrintedForm.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

// Printing a return of 100 forms and slips to PDF: the pages of every form
// read for their lines, the job written, the engine laying it out. The goal
// is well under 3 seconds a print.
namespace {

constexpr std::size_t kForms = 100;

void BM_PrintHundredForms(benchmark::State& state)
{
    JavaVMEnv* env = JavaVMEnv::getInstance();
    if (const int code = env->Init()) {
        state.SkipWithError(qPrintable(QStringLiteral("the print engine cannot start (code %1)").arg(code)));
        return;
    }
    QTemporaryDir out;
    auto family = RvFixture::makeCouple();
    IndividualTaxData* person = family->primary();
    for (int i = 0; Form_Return::printItems(*person).size() < kForms; ++i)
        static_cast<TaxData_Slip_T4*>(RvFixture::addSlip(person, SLIP_T4)->data)->box_14 = 1000.0 + i;
    ReturnCalc::calculate(*family, FROM_NONE, nullptr);
    const std::vector<PrintForm> items = Form_Return::printItems(*person);
    const CString returnPath = out.filePath(QStringLiteral("hundred.r24"));
    for (auto _ : state) {
        CString pdf;
        if (env->doJob(returnPath, items, false, 0, 0, 0, 0, out.path().toUtf8().constData(), pdf) != 0) {
            state.SkipWithError("the print failed");
            break;
        }
    }
    state.counters["forms"] = double(items.size());
    family->FreeData();
}
BENCHMARK(BM_PrintHundredForms)->Unit(benchmark::kMillisecond)->Iterations(5);

// The print's own part of the same return, without the engine: each form's
// printed lines read into the job. Argument 1: the program has printed
// before, so every kind of form whose pages lay out alike prints from its
// tables; 0: the first print of a run, every kind's pages built.
void BM_PrintJobLines(benchmark::State& state)
{
    auto family = RvFixture::makeCouple();
    IndividualTaxData* person = family->primary();
    for (int i = 0; Form_Return::printItems(*person).size() < kForms; ++i)
        static_cast<TaxData_Slip_T4*>(RvFixture::addSlip(person, SLIP_T4)->data)->box_14 = 1000.0 + i;
    ReturnCalc::calculate(*family, FROM_NONE, nullptr);
    const std::vector<PrintForm> items = Form_Return::printItems(*person);
    const bool printedBefore = state.range(0) != 0;
    PrintJobData::toXml(QStringLiteral("hundred.r24"), false, items);
    const int builtBefore = PrintedFormTables::shared().pagesBuilt();
    for (auto _ : state) {
        if (!printedBefore)
            PrintedFormTables::shared().clear();
        benchmark::DoNotOptimize(PrintJobData::toXml(QStringLiteral("hundred.r24"), false, items));
    }
    state.counters["forms"] = double(items.size());
    // The pages a print built: each kind's once in a first print, none in a later one.
    const double prints = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["pages built"] = double(PrintedFormTables::shared().pagesBuilt() - builtBefore) / prints;
    family->FreeData();
}
BENCHMARK(BM_PrintJobLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPrompts prompts;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
