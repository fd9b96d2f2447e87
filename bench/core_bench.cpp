// Benchmarks of the calculation core:
//   build/bin/zun_core_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bus/bus_duty.hpp"
#include "cases/case_file.hpp"
#include "cases/coverage_map.hpp"
#include "cases/what_if_pictures.hpp"
#include "cases/headroom.hpp"
#include "duty/simple_selection.hpp"
#include "duty/measured_trace.hpp"
#include "duty/working_condition_profile.hpp"
#include "energy/energy.hpp"
#include "machines/machine_duty.hpp"
#include "common/error.hpp"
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

// The shipped table followed by a sparse terabyte: refused by its size
// before a byte is read.
void RefuseTerabyteTable(benchmark::State& state) {
    const std::filesystem::path huge = std::filesystem::temp_directory_path() / "zun-bench-huge-bked.txt";
    std::filesystem::copy_file(kTable, huge, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(huge, 1ull << 40);
    for (auto _ : state) {
        try {
            zun::LoadDeratingTable(huge);
            state.SkipWithError("a terabyte table was read");
        } catch (const zun::Error& e) {
            benchmark::DoNotOptimize(e.text());
        }
    }
    std::filesystem::remove(huge);
}
BENCHMARK(RefuseTerabyteTable)->Unit(benchmark::kMicrosecond);

// The shipped table padded with spaces to the 16 MiB bound: the longest a
// table may take to read, all of it scanned for numbers after the 24,000th.
void LoadTableAtTheBound(benchmark::State& state) {
    const std::filesystem::path padded = std::filesystem::temp_directory_path() / "zun-bench-padded-bked.txt";
    std::filesystem::copy_file(kTable, padded, std::filesystem::copy_options::overwrite_existing);
    {
        // Spaces, not NUL bytes: a NUL after the table would be counted as a token.
        std::FILE* f = std::fopen(padded.c_str(), "r+b");
        std::fseek(f, 0, SEEK_END);
        const std::string spaces(zun::kMaxTableFileBytes - std::filesystem::file_size(kTable), ' ');
        std::fwrite(spaces.data(), 1, spaces.size(), f);
        std::fclose(f);
    }
    for (auto _ : state) {
        zun::DeratingTable t = zun::LoadDeratingTable(padded);
        benchmark::DoNotOptimize(t);
    }
    std::filesystem::remove(padded);
}
BENCHMARK(LoadTableAtTheBound)->Unit(benchmark::kMillisecond);

// One press of the calculate button: the table is read afresh, then the
// worked example is computed.
void SimpleSelectionWithLoad(benchmark::State& state) {
    const zun::SimpleSelectionInputs in{
        zun::VoltageClass::V380, zun::CurrentCondition::DcBus, "20", "45", "10", "40", false};
    for (auto _ : state) {
        const zun::DeratingTable t = zun::LoadDeratingTable(kTable);
        auto r = zun::ComputeSimpleSelection(in, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(SimpleSelectionWithLoad)->Unit(benchmark::kMicrosecond);

// A machine duty from its texts to the duty it hands over, sized on a table
// already read (a hoist with inertia, its eight segments).
void HoistSizedFromItsMechanics(benchmark::State& state) {
    zun::MachineTexts texts;
    texts.hoist = {.massUp = "800",
                   .massDown = "3000",
                   .speed = "40",
                   .t1 = "2",
                   .t2 = "8",
                   .t3 = "2",
                   .t4 = "10",
                   .inertia = "0.4",
                   .drumDiameter = "0.4",
                   .reductionRatio = "25",
                   .reeving = "2"};
    const zun::DeratingTable table = zun::LoadDeratingTable(kTable);
    for (auto _ : state) {
        const zun::MachineCycle c = zun::MachineCycleOf(texts, zun::VoltageClass::V380);
        auto r = zun::ComputeSimpleSelection(zun::MachineDutyInputs(c, zun::VoltageClass::V380, "45"), table);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(HoistSizedFromItsMechanics)->Unit(benchmark::kMicrosecond);

// A bus of 32 hoists whose cycles (40 s and a few milliseconds more each)
// repeat together only after 24 h: both sums over the whole 24 h, each
// worst window found exactly (about 550,000 segments).
void ThirtyTwoHoistsOverADay(benchmark::State& state) {
    nlohmann::ordered_json doc = {{"format", "zun-bus"},
                                  {"version", 1},
                                  {"entries", {{"voltage", "380"}, {"temperature", "40"}}},
                                  {"drives", nlohmann::ordered_json::array()}};
    for (int k = 0; k < 32; ++k) {
        doc["drives"].push_back({{"offset", std::to_string(k * 1.25)},
                                 {"case",
                                  {{"format", "zun-case"},
                                   {"version", 1},
                                   {"kind", "simple"},
                                   {"machine",
                                    {{"kind", "hoist"},
                                     {"entries",
                                      {{"mass-up", "800"},
                                       {"mass-down", "3000"},
                                       {"speed", "40"},
                                       {"t1", "2"},
                                       {"t2", "8"},
                                       {"t3", "2"},
                                       {"t4", std::to_string(8 + 0.013 * k)},
                                       {"inertia", "0.4"},
                                       {"motor-speed", "1450"}}}}}}}});
    }
    const zun::BusFile bus = zun::ReadBusText(doc.dump(), "bus");
    const auto table = std::make_shared<zun::LoadedTable>();
    table->table = zun::LoadDeratingTable(kTable);
    const zun::TableSource tables = zun::SharedTableSource(table);
    for (auto _ : state) {
        auto r = zun::SizeBus(bus, tables);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ThirtyTwoHoistsOverADay)->Unit(benchmark::kMillisecond);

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

// The headroom of each worked example: every value it tries is the whole
// calculation again. Goal: well inside a click's frame (16 ms).
void SimpleHeadroomOfTheExample(benchmark::State& state) {
    const zun::SimpleSelectionInputs in = zun::examples::SimpleDuty();
    const auto r = zun::CalculateSimpleSelection(in, zun::FileTableSource(kTable));
    for (auto _ : state) benchmark::DoNotOptimize(zun::SimpleHeadroom(in, r, r.table->table));
}
BENCHMARK(SimpleHeadroomOfTheExample)->Unit(benchmark::kMicrosecond);

void ElevatorHeadroomOfTheExample(benchmark::State& state) {
    const zun::ElevatorTexts texts = zun::examples::Elevator();
    const auto r = zun::CalculateElevator(texts, zun::FileTableSource(kTable));
    for (auto _ : state) benchmark::DoNotOptimize(zun::ElevatorHeadroom(texts, r, r.table->table));
}
BENCHMARK(ElevatorHeadroomOfTheExample)->Unit(benchmark::kMicrosecond);

// The coverage maps of the worked examples, 200 × 200 cells; goal: under
// half a second for the elevator. With the picture drawn as SVG.
void ElevatorMap200(benchmark::State& state) {
    const zun::TableSource tables = zun::FileTableSource(kTable);
    const auto [x, y] = zun::ReadMapRanges("speed:30:150:200", "max-load:300:3000:200", true);
    for (auto _ : state) {
        const zun::CoverageMap map = zun::MapElevator(zun::examples::Elevator(), x, y, tables);
        benchmark::DoNotOptimize(zun::SvgText(zun::CoveragePicture(map, std::nullopt)));
    }
}
BENCHMARK(ElevatorMap200)->Unit(benchmark::kMillisecond);

void SimpleMap200(benchmark::State& state) {
    const zun::TableSource tables = zun::FileTableSource(kTable);
    const auto [x, y] = zun::ReadMapRanges("time:1:40:200", "current:5:100:200", false);
    for (auto _ : state) {
        const zun::CoverageMap map = zun::MapSimple(zun::examples::SimpleDuty(), x, y, tables);
        benchmark::DoNotOptimize(zun::SvgText(zun::CoveragePicture(map, std::nullopt)));
    }
}
BENCHMARK(SimpleMap200)->Unit(benchmark::kMillisecond);

// A trace of a million samples at 10 ms (a header, two columns), read and
// condensed; beside it a bare std::from_chars loop over the same two
// columns. Goal: the trace within twice the bare loop's time.
const std::string& MillionSampleTrace() {
    static const std::string text = [] {
        std::string t = "time [ms],current [A]\n";
        t.reserve(24'000'000);
        char line[64];
        for (int k = 0; k < 1'000'000; ++k) {
            const double current = (k / 500) % 3 == 0 ? 12.5 + (k % 97) * 0.25 : -(k % 13) * 0.5;
            const int n = std::snprintf(line, sizeof line, "%d,%.3f\n", k * 10, current);
            t.append(line, static_cast<std::size_t>(n));
        }
        return t;
    }();
    return text;
}

void TraceMillionSamples(benchmark::State& state) {
    const std::string& text = MillionSampleTrace();
    for (auto _ : state) benchmark::DoNotOptimize(zun::ReadTraceText(text, {}).summary.ampereSeconds);
    state.counters["samples/s"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TraceMillionSamples)->Unit(benchmark::kMillisecond);

void TraceBareFromChars(benchmark::State& state) {
    const std::string& text = MillionSampleTrace();
    for (auto _ : state) {
        double sum = 0;
        const char* p = text.data() + text.find('\n') + 1;
        const char* end = text.data() + text.size();
        while (p < end) {
            double t = 0, i = 0;
            p = std::from_chars(p, end, t).ptr + 1;
            p = std::from_chars(p, end, i).ptr + 1;
            sum += t + i;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["samples/s"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TraceBareFromChars)->Unit(benchmark::kMillisecond);

// A project read from text: unknown keys in the tens and hundreds of
// thousands (the time per key stays flat: 320k keys take about 8 times as
// long as 40k), and a project of 64 MiB (goal: about a second).
std::string ProjectWithUnknownKeys(std::size_t keys) {
    std::string text =
        R"({"format":"zun-project","version":1,"name":"p","cases":[{"format":"zun-case","version":1,"kind":"simple"}])";
    for (std::size_t k = 0; k < keys; ++k) text += ",\"key" + std::to_string(k) + "\":" + std::to_string(k);
    return text + "}";
}

void ReadProjectUnknownKeys(benchmark::State& state) {
    const std::string text = ProjectWithUnknownKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        zun::SizingProject project = zun::ReadProjectText(text, "p.zunproj");
        benchmark::DoNotOptimize(project);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadProjectUnknownKeys)->Arg(40000)->Arg(80000)->Arg(160000)->Arg(320000)->Unit(benchmark::kMillisecond);

// The time of 320k keys over that of 40k: 8 for a linear read (about 16
// with the caches missed more often), 64 for a quadratic one. Fails above 24.
void ReadProjectKeysRatio(benchmark::State& state) {
    const std::string small = ProjectWithUnknownKeys(40000), large = ProjectWithUnknownKeys(320000);
    auto seconds = [](const std::string& text) {
        double best = 1e9;
        for (int k = 0; k < 3; ++k) {
            const auto start = std::chrono::steady_clock::now();
            zun::SizingProject project = zun::ReadProjectText(text, "p.zunproj");
            benchmark::DoNotOptimize(project);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    double ratio = 0;
    for (auto _ : state) ratio = seconds(large) / seconds(small);
    state.counters["ratio"] = ratio;
    if (ratio > 24) state.SkipWithError("reading a project grows faster than linearly with its keys");
}
BENCHMARK(ReadProjectKeysRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void Read64MiBProject(benchmark::State& state) {
    const std::string one = zun::SizingCase::FromSimple(zun::examples::SimpleDuty()).json().dump();
    std::string text = R"({"format":"zun-project","version":1,"name":"p","cases":[)";
    std::size_t cases = 0;
    while (text.size() + one.size() + 4 < zun::kMaxCaseFileBytes && cases < zun::kMaxProjectCases) {
        text += (cases++ ? "," : "") + one;
    }
    text += "]}";
    std::string pad(zun::kMaxCaseFileBytes - text.size(), ' ');
    text += pad;
    for (auto _ : state) {
        zun::SizingProject project = zun::ReadProjectText(text, "p.zunproj");
        benchmark::DoNotOptimize(project);
    }
    state.counters["MiB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["cases"] = static_cast<double>(cases);
}
BENCHMARK(Read64MiBProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
