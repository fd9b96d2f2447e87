// Writes the example traces of examples/ from the elevator model: the
// worked lift's DC-bus current, sampled every 10 ms over ten minutes of
// round trips at usage category 3's average car load (varied by half either
// way from trip to trip), positive while the motor draws and negative while
// it brakes, with a little ripple as a drive's log has. Two files: a plain
// CSV in seconds, and the same as a European logger writes it (two
// information lines, semicolons, decimal commas, milliseconds).
//   build/bin/trace_gen examples
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "common/error.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "elevator/elevator_model.hpp"
#include "energy/energy.hpp"
#include "support/worked_examples.hpp"

namespace {

// The DC-bus current of each segment at a car load: P_dc over the bus
// voltage (the drive's voltage × 1.414).
std::array<double, zun::kSegmentCount> BusCurrents(const zun::ElevatorInputs& in, float carLoad) {
    zun::ElevatorLoad l;
    zun::ComputeMassesAndLoadPowersAt(in, carLoad, l);
    zun::ComputeMotorSpeed(in, l);
    zun::ComputeInertiaPowers(in, l);
    std::array<double, zun::kSegmentCount> currents{};
    for (int k = 0; k < zun::kSegmentCount; ++k) {
        zun::ComputeShaftPower(in, l, k);
        const zun::SegmentCurrents c = zun::ComputeSegmentCurrent(in, l.segments[static_cast<std::size_t>(k)]);
        currents[static_cast<std::size_t>(k)] = c.dcPower / (in.vfdVoltage * zun::kSqrt2);
    }
    return currents;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "examples";
    const zun::ElevatorInputs in = zun::ReadElevatorInputs(zun::examples::Elevator());
    const double average = zun::CategoryCarLoadPercent(3, in.maxLoad) / 100.0 * in.maxLoad;
    const double phases[] = {in.t1, in.t2, in.t3, in.t4};
    std::mt19937 random(3);
    std::normal_distribution<double> ripple(0.0, 0.02);
    std::string plain =
        "# The worked lift's DC-bus current (A) every 10 ms: ten minutes of usage-category-3 round "
        "trips\ntime [s],dc_bus_current [A]\n";
    std::string european =
        "Logger ZX-8 firmware 2.4;Channel 3: DC bus\n"
        "Start 2026-12-13 09:00:00;Interval 10 ms\n"
        "Zeit [ms];I_DC [A]\n";
    const double loads[] = {1.0, 1.5, 0.5};
    long long sample = 0;
    for (int trip = 0; sample < 60'000; ++trip) {
        const auto currents = BusCurrents(in, static_cast<float>(average * loads[trip % 3]));
        // Up: accelerate, run, decelerate, stop; then down the same.
        for (int travel = 0; travel < 2; ++travel) {
            for (int phase = 0; phase < 4; ++phase) {
                const long long steps = std::llround(phases[phase] * 100);
                for (long long s = 0; s < steps && sample < 60'000; ++s, ++sample) {
                    const double base = phase == 3 ? 0.0 : currents[static_cast<std::size_t>(travel * 3 + phase)];
                    const double current = base * (1 + ripple(random)) + ripple(random) * 0.1;
                    char a[64], b[64];
                    std::snprintf(a, sizeof a, "%.2f,%.3f\n", sample / 100.0, current);
                    std::snprintf(b, sizeof b, "%lld;%.3f\n", sample * 10, current);
                    std::string eu = b;
                    eu[eu.find('.')] = ',';
                    plain += a;
                    european += eu;
                }
            }
        }
    }
    // Each file whole or not at all, with the umask's mode.
    try {
        for (const auto& [name, text] : {std::pair{"lift-dc-bus.csv", &plain}, {"lift-dc-bus-eu.csv", &european}}) {
            zun::FileWrite out(dir / name, "The trace");
            out.Write(text->data(), text->size());
            out.Commit();
        }
    } catch (const zun::Error& e) {
        std::fprintf(stderr, "trace_gen: %s\n", e.text().c_str());
        return 1;
    }
    return 0;
}
