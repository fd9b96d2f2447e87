// zun-size batch on generated files of 100,000 and 1,000,000 rows, one core,
// output to a file. Reports rows and megabytes per second and the process's
// peak memory after each size, so that a flat peak shows the rows stream:
//   build/bin/zun_batch_bench
// Goals: 500,000 simple rows and 170,000 elevator rows per second, each with
// its energy block; the peak memory the same for both sizes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli_support.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// A file of `rows` duties or elevators of ordinary, varied entries.
fs::path Generate(const std::string& kind, long long rows) {
    const fs::path file = fs::temp_directory_path() / ("zun-bench-" + kind + "-" + std::to_string(rows) + ".csv");
    if (fs::exists(file)) return file;
    std::ofstream out(file);
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    if (kind == "simple") {
        out << "name,voltage,condition,current,temperature,time,period\n";
        for (long long k = 0; k < rows; ++k) {
            out << "drive " << k << ",380,dc," << pick(5, 60) << ',' << pick(20, 50) << ',' << pick(1, 30) << ','
                << pick(40, 120) << '\n';
        }
    } else {
        out << "name,suspension,max-load,car-weight,speed,cable-diameter,inertia,reduction-ratio,voltage,"
               "vfd-voltage,source-voltage,t1,t2,t3,t4\n";
        const int loads[] = {630, 800, 1000, 1350};
        for (long long k = 0; k < rows; ++k) {
            out << "lift " << k << ",1:1," << loads[pick(0, 3)] << ",1200,60,0.4,0.05,30,380,380,380,2," << pick(4, 10)
                << ",2,10\n";
        }
    }
    return file;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Batch(benchmark::State& state, const std::string& kind) {
    const long long rows = state.range(0);
    const fs::path input = Generate(kind, rows);
    const fs::path output = fs::temp_directory_path() / "zun-bench-batch-out.csv";
    const std::string in = input.string(), out = output.string();
    const char* argv[] = {"zun-size", "batch",        kind.c_str(), in.c_str(),
                          "--table",  kTable.c_str(), "--output",   out.c_str()};
    for (auto _ : state) {
        std::ostringstream sink, err;
        const int status = zun::cli::Run(8, argv, sink, err);
        if (status != 0 && status != 1) state.SkipWithError(err.str().c_str());
    }
    const double megabytes = static_cast<double>(fs::file_size(input)) / 1e6;
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_kB"] = static_cast<double>(PeakKilobytes());
    fs::remove(output);
}

void SimpleBatch(benchmark::State& state) { Batch(state, "simple"); }
void ElevatorBatch(benchmark::State& state) { Batch(state, "elevator"); }

BENCHMARK(SimpleBatch)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ElevatorBatch)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
