// Benchmarks of the calculation core:
//   build/bin/zun_core_bench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "energy/energy.hpp"
#include "rating/derating_table.hpp"
#include "report/sizing_report.hpp"
#include "support/worked_examples.hpp"

namespace {

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

void LoadShippedTable(benchmark::State& state) {
    for (auto _ : state) {
        zun::DeratingTable t = zun::LoadDeratingTable(kTable);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(LoadShippedTable)->Unit(benchmark::kMicrosecond);

// The shipped table followed by a sparse terabyte: only the start is read.
void LoadTableWithHugeTail(benchmark::State& state) {
    const std::filesystem::path huge = std::filesystem::temp_directory_path() / "zun-bench-huge-bked.txt";
    std::filesystem::copy_file(kTable, huge, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(huge, 1ull << 40);
    for (auto _ : state) {
        zun::DeratingTable t = zun::LoadDeratingTable(huge);
        benchmark::DoNotOptimize(t);
    }
    std::filesystem::remove(huge);
}
BENCHMARK(LoadTableWithHugeTail)->Unit(benchmark::kMicrosecond);

// One press of the calculate button: the table is read afresh, then the
// worked example is computed.
void SimpleSelectionWithLoad(benchmark::State& state) {
    const zun::SimpleSelectionInputs in{zun::VoltageClass::V380, zun::CurrentCondition::DcBus, "20", "45", "10", "40",
                                        false};
    for (auto _ : state) {
        const zun::DeratingTable t = zun::LoadDeratingTable(kTable);
        auto r = zun::ComputeSimpleSelection(in, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(SimpleSelectionWithLoad)->Unit(benchmark::kMicrosecond);

// The working-condition window's evaluation: 15 steps of ordinary times, and
// 15 steps of 1,000,000 s each (drawn from the step ends).
void EvaluateFifteenSteps(benchmark::State& state) {
    zun::WorkingConditionProfile steps;
    for (int k = 0; k < 15; ++k) {
        steps.push_back({std::to_string(10 + k) + ".5", std::to_string(state.range(0) + k)});
    }
    for (auto _ : state) {
        auto s = zun::EvaluateProfile(steps);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(EvaluateFifteenSteps)->Arg(20)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Writing the elevator worked example's sizing report (two pages, three
// charts, fonts embedded). Goal: under 50 ms.
void WriteElevatorReport(benchmark::State& state) {
    const zun::ElevatorTexts texts = zun::examples::Elevator();
    const zun::ElevatorResult r = zun::CalculateElevator(texts, zun::FileTableSource(kTable));
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "zun-bench-report.pdf";
    for (auto _ : state) zun::WriteElevatorReport(pdf, texts, r);
    std::filesystem::remove(pdf);
}
BENCHMARK(WriteElevatorReport)->Unit(benchmark::kMillisecond);

// The whole energy block of the worked elevator: five car loads, six usage
// categories, the chosen one, money, CO2 and the resistor (goal: 50 µs).
void ElevatorEnergyBlock(benchmark::State& state) {
    const auto r = zun::CalculateElevator(zun::examples::Elevator(), zun::FileTableSource(kTable));
    zun::EnergyEntries e;
    e.usageCategory = "3";
    e.energyPrice = "0.3";
    e.unitPrice = "1500";
    e.co2PerKwh = "400";
    for (auto _ : state) {
        zun::EnergyResult block = zun::ElevatorEnergy(*r.inputs, e);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(ElevatorEnergyBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
