#include "elevator/cycle_plot.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zun {
namespace {

// The largest sample counter a single-precision counter still steps by one.
constexpr double kExactCounterLimit = 16777216.0;  // 2^24

// The motor speed's course in a phase.
enum class Speed { UpRise, UpHold, UpFall, Stop, DownRise, DownHold, DownFall };

struct Phase {
    double start;
    double end;
    int segment;  // index into the segment currents, or -1 for a stop
    Speed speed;
};

struct Cycle {
    double t1, t2, t3, s, n;

    // The motor speed at time x of a phase.
    double SpeedAt(const Phase& p, double x) const {
        switch (p.speed) {
            case Speed::UpRise:
                return x * n / t1;
            case Speed::UpHold:
                return n;
            case Speed::UpFall:
                return n - (x - t1 - t2) * n / t3;
            case Speed::Stop:
                return 0.0;
            case Speed::DownRise:
                return -(x - s) * n / t1;
            case Speed::DownHold:
                return -n;
            case Speed::DownFall:
                return (x - s - t1 - t2) * n / t3 - n;
        }
        return 0.0;
    }
};

std::array<Phase, 8> Phases(const Cycle& c) {
    const double t1 = c.t1, t2 = c.t2, t3 = c.t3, s = c.s;
    return {{
        {0, t1, 0, Speed::UpRise},
        {t1, t1 + t2, 1, Speed::UpHold},
        {t1 + t2, t1 + t2 + t3, 2, Speed::UpFall},
        {t1 + t2 + t3, s, -1, Speed::Stop},
        {s, s + t1, 3, Speed::DownRise},
        {s + t1, s + t1 + t2, 4, Speed::DownHold},
        {s + t1 + t2, s + t1 + t2 + t3, 5, Speed::DownFall},
        {s + t1 + t2 + t3, 2 * s, -1, Speed::Stop},
    }};
}

Cycle MakeCycle(float t1f, float t2f, float t3f, float t4f, float nf) {
    const double t1 = t1f, t2 = t2f, t3 = t3f, t4 = t4f;
    return {t1, t2, t3, t1 + t2 + t3 + t4, nf};
}

// The first sample counter of a phase, held in single precision as the
// sampling does, and the number of samples up to the phase's end. Counts
// are kept in double precision: absurd times must not overflow them.
struct Samples {
    double first;
    double count;
};

Samples PhaseSamples(const Phase& p) {
    const double tenths = 10.0 * p.start;
    const double first = std::fabs(tenths) <= FLT_MAX ? static_cast<double>(static_cast<float>(tenths)) : tenths;
    const double last = 10.0 * p.end;
    if (!(last >= first)) return {first, 0};
    return {first, std::floor(last - first) + 1};
}

bool CountersExact(const Phase& p) {
    return std::fabs(10.0 * p.start) < kExactCounterLimit && std::fabs(10.0 * p.end) < kExactCounterLimit;
}

// The samples the drawing adds for a phase whose counters are exact.
double SampledCount(const Phase& p) { return SingleCounterSteps(static_cast<float>(10.0 * p.start), 10.0 * p.end); }

}  // namespace

double SingleCounterSteps(float first, double last) {
    // Adding one to a single is exact while the sum stays in the binade of
    // k or a finer one; it rounds only where it enters a coarser binade
    // (above a power of two, or from below zero to above it), and there it
    // may round down as well as up. So the count jumps over each exact run
    // and takes the rounding step in single precision, as the loop does.
    double k = first;
    double n = 0;
    while (last >= k) {
        double exact = 0;  // steps from k that cannot round
        if (k < 0) {
            exact = std::floor(-k);
        } else if (k >= 1) {
            int e = 0;
            std::frexp(k, &e);
            exact = std::ceil(std::ldexp(1.0, e) - k) - 1;
        }
        const double room = std::floor(last - k);
        if (room < exact) return n + room + 1;
        n += exact + 1;
        k = static_cast<float>(static_cast<float>(k + exact) + 1.0f);
    }
    return n;
}

long long CycleSampleCount(float t1, float t2, float t3, float t4) {
    double total = 0;
    for (const Phase& p : Phases(MakeCycle(t1, t2, t3, t4, 0.0f))) {
        total += CountersExact(p) ? SampledCount(p) : PhaseSamples(p).count;
        // Beyond the bound only "more than the bound" matters.
        if (total > kMaxChartPoints) return kMaxChartPoints + 1;
    }
    return static_cast<long long>(total);
}

CyclePoints PlotElevatorCycle(float t1, float t2, float t3, float t4, float motorSpeed,
                              const std::array<SegmentCurrents, kSegmentCount>& currents, bool sample) {
    const Cycle cycle = MakeCycle(t1, t2, t3, t4, motorSpeed);
    const auto phases = Phases(cycle);
    CyclePoints charts;
    const long long samples = CycleSampleCount(t1, t2, t3, t4);
    bool exact = samples <= kMaxChartPoints;
    for (const Phase& p : phases) exact = exact && CountersExact(p);
    charts.thinned = !exact;
    charts.sampled = sample;
    const double a = 1.2 * currents[5].vfdCurrent;
    const double b = 1.2 * currents[0].vfdCurrent;
    charts.currentMin = std::min(a, b);
    charts.currentMax = std::max(a, b);
    charts.speedMin = std::min(-1.2 * motorSpeed, 1.2 * motorSpeed);
    charts.speedMax = std::max(-1.2 * motorSpeed, 1.2 * motorSpeed);
    if (!sample) {
        // As many as the sampling below adds: every sample of every phase,
        // or each phase's end points.
        if (exact) {
            charts.pointsPerSeries = static_cast<std::size_t>(samples);
        } else {
            for (const Phase& p : phases) {
                const Samples s = PhaseSamples(p);
                charts.pointsPerSeries += s.count == 0 ? 0 : s.count > 1 ? 2 : 1;
            }
        }
        return charts;
    }

    // The three series share their sample times: one pass fills them all.
    const std::size_t reserve = exact ? static_cast<std::size_t>(samples) : 2 * phases.size();
    charts.vfdCurrent.reserve(reserve);
    charts.unitCurrent.reserve(reserve);
    charts.motorSpeed.reserve(reserve);
    auto add = [&](const Phase& p, double x) {
        const bool stop = p.segment < 0;
        const SegmentCurrents& c = currents[static_cast<std::size_t>(stop ? 0 : p.segment)];
        charts.vfdCurrent.push_back({x, stop ? 0.0 : static_cast<double>(c.vfdCurrent)});
        charts.unitCurrent.push_back({x, stop ? 0.0 : static_cast<double>(c.unitCurrent)});
        charts.motorSpeed.push_back({x, cycle.SpeedAt(p, x)});
    };
    for (const Phase& p : phases) {
        if (exact) {
            // Sampling every 0.1 s with the single-precision counter.
            for (float k = static_cast<float>(10.0 * p.start); 10.0 * p.end >= k; k = k + 1.0f) add(p, 0.1 * k);
        } else {
            // The same lines from their end points, counted in integers.
            const Samples s = PhaseSamples(p);
            if (s.count == 0) continue;
            add(p, 0.1 * s.first);
            if (s.count > 1) add(p, 0.1 * (s.first + (s.count - 1)));
        }
    }
    // Phases of negative length run backwards; each series is kept in
    // ascending order of time.
    SortByTime(charts.vfdCurrent);
    SortByTime(charts.unitCurrent);
    SortByTime(charts.motorSpeed);
    charts.pointsPerSeries = charts.motorSpeed.size();
    return charts;
}

}  // namespace zun
