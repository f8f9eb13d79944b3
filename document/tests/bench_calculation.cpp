// Time of one family calculation of a couple holding every form the return
// can hold so far and forty slips.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch2.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void fillPerson(IndividualTaxData& p, double salary)
{
    for (int type : {6, 17, 18, 20, 32, 40, 53, 55, 96, 101, 105, 116, 117, 124, 133, 181, 193, 205,
                     207, 212, 213})
        p.GetFormData(ENUMTYPE_FORM(type), 0, true);
    CalcTest::ensureForm<TaxData_Sch2>(p, FORM_SCH2);
    for (int i = 0; i < 12; ++i) {
        TaxData_Slip_T4* t4 = CalcTest::addT4(p);
        t4->box_14 = salary / 12;
        t4->box_16 = salary / 12 * 0.0595;
        t4->box_18 = salary / 12 * 0.0166;
        t4->box_22 = salary / 12 * 0.15;
        t4->box_24 = salary / 12;
        t4->box_26 = salary / 12;
        t4->box_prov = PROV_ON;
    }
    for (int i = 0; i < 8; ++i)
        CalcTest::addT3(p, 1500.0 * i)->box_26 = 250.0;
}

void BM_FamilyCalculation(benchmark::State& state)
{
    ScriptedPrompts prompts;
    auto family = CalcTest::newFamily(true);
    fillPerson(*family->primary(), 85000.0);
    fillPerson(*family->spouse(), 42000.0);
    family->Calculate(FROM_NONE, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(family->Calculate(FROM_NONE, nullptr));
    state.counters["forms"] = double(family->primary()->forms.size() + family->spouse()->forms.size());
    state.counters["slips"] = double(family->primary()->slips.size() + family->spouse()->slips.size());
}
BENCHMARK(BM_FamilyCalculation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
