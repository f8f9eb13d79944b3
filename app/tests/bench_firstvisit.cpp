#include "AppTestSupport.h"
#include "FolderView.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnCalc.h"
#include "slips/TaxData_Slip_T4.h"
#include <QApplication>
#include <algorithm>
#include <ostream>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

// The first visit of each form of a return that holds every form: the visit
// builds the form's pages (its first tab) and shows them laid out, as when a
// preparer opens the form for the first time. One benchmark a form, named
// "FirstVisit/<form>", each visit timed alone (min and median over the
// repetitions); the summary at the end lists the slowest forms against the
// goal of 100 ms a form. The province is Ontario, or QL_BENCH_PROVINCE (its
// two letters).
namespace {

constexpr double kGoalMs = 100.0;
constexpr int kVisits = 7;

struct Visit
{
    std::string name;
    CTaxData_Form* object = nullptr;
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int provinceFromEnvironment()
{
    const QString code = QString::fromLatin1(qgetenv("QL_BENCH_PROVINCE")).toUpper();
    for (int p = 1; p <= kProvinceCount; ++p)
        if (FormCatalog::isProvinceSupported(p) && QString(FormCatalog::provinceCode(p)) == code)
            return p;
    return PROV_ON;
}

// A return of the province with a T4 and every form, slip and interview the
// program can show, saved and opened again as a preparer opens it.
CFamilyTaxData* everyFormReturn(int province, const QString& path)
{
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers answers = AppTest::answersFor(QStringLiteral("Jean"), QStringLiteral("Tremblay"));
    answers.province = ENUMTYPE_PROVINCE(province);
    family->NewData(answers);
    IndividualTaxData& me = *family->primary();
    if (STRUCT_SLIPDATA_ITEM_2004* t4 = me.NewSlipData(SLIP_T4, 0, 0))
        static_cast<TaxData_Slip_T4*>(t4->data)->box_14 = 64000.0;
    const AppTest::FormVisit none = [](CTaxData_Form*, const QString&) {};
    AppTest::forEachFederalFormOf(me, none);
    AppTest::forEachProvincialFormOf(me, province, none);
    ReturnCalc::calculate(*family, FROM_NONE, nullptr);
    const bool saved = family->saveToFile(path);
    family->FreeData();
    if (!saved)
        return nullptr;
    int result = -1;
    CFamilyTaxData* read = CFamilyTaxData::serializeFromFile(path, result);
    if (result != 0 && read) {
        read->FreeData();
        delete read;
        return nullptr;
    }
    return read;
}

std::vector<Visit> visitsOf(IndividualTaxData& person)
{
    std::vector<Visit> visits;
    const auto add = [&visits](const QString& kind, int type, const QString& title, CTaxData_Form* object) {
        if (object)
            visits.push_back({QStringLiteral("%1 %2 (%3)").arg(kind).arg(type).arg(title).toStdString(), object});
    };
    for (STRUCT_FORMDATA_ITEM_2004* f : person.forms)
        add(QStringLiteral("form"), f->type, QString(FormCatalog::formTitle(f->type)), f->data);
    for (STRUCT_SLIPDATA_ITEM_2004* s : person.slips)
        add(QStringLiteral("slip"), s->type, QString(FormCatalog::slipTitle(s->type)), s->data);
    for (auto* w : person.wizards)
        add(QStringLiteral("interview"), w->type, FolderView::wizardTitle(w->type), w->data);
    return visits;
}

void firstVisit(benchmark::State& state, Form_Return* view, CTaxData_Form* object)
{
    for (auto _ : state) {
        state.PauseTiming();
        // No page of any form is kept: this visit builds the form's.
        view->destroyFormTabsNow();
        flushDeletes();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        view->showTaxForm(0, object);
        // Laid out and painted, as the preparer sees it.
        QCoreApplication::processEvents();
    }
}

// The console's lines, and a summary of the forms' medians at the end.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate)
                continue;
            std::string name = run.run_name.function_name;
            if (run.aggregate_name == "median")
                m_median.emplace_back(run.GetAdjustedRealTime(), name);
            else if (run.aggregate_name == "min")
                m_min.emplace_back(run.GetAdjustedRealTime(), name);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_median.empty())
            return;
        std::vector<double> medians, mins;
        for (const auto& m : m_median)
            medians.push_back(m.first);
        for (const auto& m : m_min)
            mins.push_back(m.first);
        std::sort(medians.begin(), medians.end());
        std::sort(mins.begin(), mins.end());
        std::sort(m_median.rbegin(), m_median.rend());
        const long over = std::count_if(medians.begin(), medians.end(), [](double v) { return v >= kGoalMs; });
        auto& out = GetOutputStream();
        out << "\nFirst visits of " << medians.size() << " forms (ms, real time): median of the forms' medians "
            << medians[medians.size() / 2] << ", fastest form " << mins.front() << ", slowest form's median "
            << medians.back() << "; " << over << " at or above the goal of " << kGoalMs << " ms.\nSlowest forms (median):\n";
        for (size_t i = 0; i < m_median.size() && i < 10; ++i)
            out << "  " << m_median[i].first << "  " << m_median[i].second << "\n";
    }

private:
    std::vector<std::pair<double, std::string>> m_median, m_min;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("QUILLORA_DOC_DIR", (home.path() + "/docs/2024").toUtf8());
    qputenv("QUILLORA_KEY_DIR", (home.path() + "/keys").toUtf8());
    QApplication app(argc, argv);
    ScriptedPrompts prompts;  // questions of the forms added are declined
    CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(BENCH_PLUGIN_DIR));
    const int province = provinceFromEnvironment();
    const QString path = home.filePath(QStringLiteral("every-form.r24"));
    CFamilyTaxData* family = everyFormReturn(province, path);
    if (!family)
        return 1;
    // The view owns the return from here.
    FormReturnView owner(family, path, 1, 10, nullptr);
    owner.resize(1366, 700);
    owner.show();
    QCoreApplication::processEvents();
    Form_Return* view = owner.form();
    for (const Visit& visit : visitsOf(*view->family()->primary())) {
        benchmark::RegisterBenchmark(("FirstVisit/" + visit.name).c_str(), firstVisit, view, visit.object)
            ->Iterations(1)
            ->Repetitions(kVisits)
            ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
