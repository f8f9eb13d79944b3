#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Opening a couple's return into a view, switching forms, and one edit's
// whole cycle (recalculate, reload the page, refresh the tree and status).
namespace {

QTemporaryDir* g_dir = nullptr;
QString g_path;

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenCoupleIntoView(benchmark::State& state)
{
    for (auto _ : state) {
        int result = -1;
        CFamilyTaxData* family = CFamilyTaxData::serializeFromFile(g_path, result);
        auto* view = new FormReturnView(family, g_path, 1, 10, nullptr);
        benchmark::DoNotOptimize(view);
        delete view;
        flushDeletes();
    }
}
BENCHMARK(BM_OpenCoupleIntoView)->Unit(benchmark::kMillisecond);

void BM_SwitchForms(benchmark::State& state)
{
    int result = -1;
    CFamilyTaxData* family = CFamilyTaxData::serializeFromFile(g_path, result);
    FormReturnView owner(family, g_path, 1, 10, nullptr);
    FolderView* tree = owner.form()->folderView();
    QTreeWidgetItem* a = tree->formsItem()->child(0);
    QTreeWidgetItem* b = tree->formsItem()->child(tree->formsItem()->childCount() - 1);
    bool flip = false;
    for (auto _ : state) {
        tree->setCurrentItem(flip ? a : b);
        flip = !flip;
        flushDeletes();
    }
}
BENCHMARK(BM_SwitchForms)->Unit(benchmark::kMillisecond);

void BM_EditCycle(benchmark::State& state)
{
    int result = -1;
    CFamilyTaxData* family = CFamilyTaxData::serializeFromFile(g_path, result);
    FormReturnView owner(family, g_path, 1, 10, nullptr);
    Form_Return& view = *owner.form();
    TaxData_T1New* t1 = view.family()->primary()->t1();
    CField* field = t1->findField(QStringLiteral("fld_476"));
    double amount = 0.0;
    for (auto _ : state) {
        amount += 1.0;
        t1->fld_476 = amount;
        view.onSignalCalc(t1, field);
    }
}
BENCHMARK(BM_EditCycle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    g_dir = &dir;
    CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &g_path);
    if (!family)
        return 1;
    family->FreeData();
    delete family;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
