/*
 * Sizes a DC bus shared by several drives. Each drive's duty becomes one cycle of linear power
 * pieces (CycleOf); Expand repeats that cycle from the drive's offset over a horizon and turns it
 * into current; Sum adds all drives in one sweep over their breakpoints, giving a braking sum and
 * a signed sum; and WorstWindowOf finds the window of the given length that holds the most charge.
 * SizeBus runs that chain and hands each sum's peak, window and charge to the simple-duty sizing
 * as a current for a time in every period. A bus is read from JSON into a BusFile whose `doc`
 * keeps the whole parsed document, so that EditedBus can write edits over it and read the result
 * back through the same checks. The remaining functions turn a BusResult into a picture, table
 * rows and JSON, and every failure is thrown as an Error, many with a code such as "bus_invalid"
 * or "bus_too_large".
 */
#include "bus/bus_duty.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <future>
#include <system_error>
#include <cstdio>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>

#include "cases/choices.hpp"
#include "cases/json_reader.hpp"
#include "cases/what_if_pictures.hpp"
#include "cases/result_json.hpp"
#include "cases/sweep.hpp"
#include "cases/trace_sizing.hpp"
#include "common/error.hpp"
#include "common/file_open.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "elevator/elevator_calculation.hpp"
#include "machines/machine_duty.hpp"

namespace zun {
namespace {

using Json = nlohmann::ordered_json;

// Any class other than V220 and V380 counts as 440 V. This is used only for the unit-output
// conversion in CycleOf; every other power there comes from DutyBusVoltage.
double VoltsOf(VoltageClass v) { return v == VoltageClass::V220 ? 220 : v == VoltageClass::V380 ? 380 : 440; }

// A number typed for `what`; an empty text is refused.
double Number(const std::string& text, const std::string& what) {
    try {
        // An empty text is thrown like a parse failure, so the catch below gives both the same
        // message: `what`, followed by at most 80 printable characters of the text.
        if (text.empty()) throw Error("");
        return ParseDecimal(text);
    } catch (const Error&) {
        throw Error(Fill(ZUN_TR("Bus", "%1: '%2' is not a number"), {what, PrintableExcerpt(text, 80)}));
    }
}

// The value of a piece at `x` within it.
double At(const ProfilePiece& p, double x) {
    // A piece of zero or NaN length is constant at its starting value, which keeps the
    // interpolation below from dividing by zero.
    if (!(p.length > 0)) return p.from;
    // Linear interpolation in absolute time. Example: start 2, length 4, from 10, to 30; x = 3
    // gives 10 + 20 × (1 / 4) = 15.
    return p.from + (p.to - p.from) * ((x - p.start) / p.length);
}

// The integral of a piece from its start to `x`.
double Area(const ProfilePiece& p, double x) {
    const double d = x - p.start;
    // The trapezoid rule, exact for a linear piece. With the piece above and x = 3 it gives (10 +
    // 15) / 2 × 1 = 12.5.
    return (p.from + At(p, x)) / 2 * d;
}

// Each piece whose value crosses zero cut where it does, so that every
// piece keeps its sign.
Profile SplitAtZero(const Profile& in) {
    // The crossings are counted first so the output is reserved once, since each crossing adds
    // exactly one piece.
    Profile out;
    std::size_t crossings = 0;
    for (const ProfilePiece& p : in) crossings += p.from * p.to < 0 ? 1 : 0;
    out.reserve(in.size() + crossings);
    for (const ProfilePiece& p : in) {
        // A negative product means the ends have opposite signs. A piece that only touches zero at
        // one end is kept whole.
        if (p.from * p.to < 0) {
            // The cut lies where the line reaches zero. For a piece of length 4 from 30 to −10: 4
            // × 30 / 40 = 3, giving 30→0 over 3 s and 0→−10 over 1 s.
            const double cut = p.length * (p.from / (p.from - p.to));
            out.push_back({p.start, cut, p.from, 0});
            out.push_back({p.start + cut, p.length - cut, 0, p.to});
        } else {
            out.push_back(p);
        }
    }
    return out;
}

// One cycle of the duty as pieces of power, with its length.
DriveCycle CycleOf(const SizingCase& duty, VoltageClass bus, const TableSource& tables) {
    DriveCycle c;
    // The lambda appends a piece at the running end of the cycle and then lengthens the cycle.
    // Zero-length segments add no piece but are still allowed, so every stored piece has a
    // positive length and `c.cycle` is the sum of all lengths.
    auto add = [&](double length, double from, double to) {
        if (length < 0) throw Error(ZUN_TR("Bus", "a segment of its cycle lasts a negative time"));
        if (length > 0) c.power.push_back({c.cycle, length, from, to});
        c.cycle += length;
    };
    if (duty.kind() == SizingCase::Kind::Elevator) {
        const ElevatorResult r = CalculateElevator(duty.ElevatorInputs(), tables, false);
        // Fewer finished segments than kSegmentCount, or no resolved inputs, mean the trip cannot
        // be built. The calculation's own failure is rethrown when it has one, so the user sees
        // its reason rather than the general message.
        if (r.segmentsDone < kSegmentCount || !r.inputs) {
            if (r.failure) throw *r.failure;
            throw Error(ZUN_TR("Bus", "the elevator's travel segments cannot be calculated"));
        }
        const ElevatorInputs& in = *r.inputs;
        // Each half of the trip is three travel segments t1, t2 and t3 followed by the stop t4.
        // Currents are indexed half × 3 + k, so the six travel segments keep their order across
        // both halves.
        const double times[] = {in.t1, in.t2, in.t3};
        for (std::size_t half = 0; half < 2; ++half) {
            for (std::size_t k = 0; k < 3; ++k) {
                // The elevator's P_dc is negative while it feeds back.
                const double p = -static_cast<double>(r.currents[half * 3 + k].dcPower);
                // Each travel segment is held at one constant power, its sign flipped so that
                // feedback counts as positive braking.
                add(times[k], p, p);
            }
            // The stop at the end of each half adds rest at zero power.
            add(in.t4, 0, 0);
        }
    } else if (const auto machine = duty.Machine()) {
        const MachineCycle m = MachineCycleOf(*machine, bus, false);
        // The machine's segments carry their start and end powers, so each becomes one linear
        // piece.
        for (const MachineSegment& s : m.segments) add(s.time, s.startPower, s.endPower);
    } else if (const auto trace = duty.Trace()) {
        // The samples held each until the next (a braking current, or a
        // power divided by the trace's bus voltage: multiplied back), over
        // the trace's duration, padded with rest to its period when longer.
        std::filesystem::path file(trace->file);
        // A relative trace path is found from the duty's home folder; a bus sets this to the bus's
        // own folder.
        if (file.is_relative()) file = duty.home() / file;
        if (IsSystemPath(file)) throw Error(ZUN_TR("Bus", "its trace names a file of the system's own"));
        const TraceOptions options = ReadTraceOptions(trace->options);
        // The file is refused before any reading when RefuseSpecialFile objects to it, and after
        // the system-path check above.
        RefuseSpecialFile(file, "The trace file");
        const MeasuredTrace read = ReadTraceFile(file, options);
        // Each sample adds at most one piece, so a trace with more samples than kMaxBusPieces is
        // refused before any piece is built.
        if (read.samples.size() > kMaxBusPieces)
            throw Error::Coded("bus_too_large",
                               Fill(ZUN_TR("Bus", "its trace has %1 samples, more than the %2 a bus is sized from"),
                                    {std::to_string(read.samples.size()), std::to_string(kMaxBusPieces)}));
        // When the trace has a power layout and its own bus voltage, that voltage turns its
        // braking values back into power. In every other case the class's DC bus voltage turns the
        // braking current into power.
        const double volts = read.layout.power && options.busVoltage ? *options.busVoltage : DutyBusVoltage(bus, false);
        c.power.reserve(read.samples.size());
        // A sample's value holds from its time until the next sample, so a piece is added only
        // when the following sample arrives. The last sample adds nothing. Example: samples at 0,
        // 0.01 and 0.02 s of 1, 2 and 3 A give two pieces of 0.01 s. Times that go backwards make
        // a negative length, which `add` refuses.
        double at = 0, value = 0;
        bool first = true;
        for (const TraceSample& sample : read.samples) {
            if (!first) add(sample.time - at, value, value);
            at = sample.time;
            value = sample.braking * volts;
            first = false;
        }
        // Only a period longer than the samples' span pads the cycle with rest; a shorter period
        // is ignored.
        if (options.period && *options.period > c.cycle) add(*options.period - c.cycle, 0, 0);
    } else if (const auto steps = duty.Profile()) {
        const double volts = DutyBusVoltage(bus, false);
        for (std::size_t k = 0; k < steps->size(); ++k) {
            // Steps are numbered from 1 in messages, matching the step labels shown elsewhere.
            const std::string step = Fill(ZUN_TR("Bus", "step %1"), {std::to_string(k + 1)});
            const double current = Number((*steps)[k].current, step);
            // Each step is a constant current for its time, turned into power with the class's DC
            // bus voltage.
            add(Number((*steps)[k].time, step), current * volts, current * volts);
        }
    } else {
        const SimpleSelectionInputs in = duty.SimpleInputs();
        const double current = Number(in.currentText, ZUN_TR("Bus", "its current"));
        // A unit output current is the power 1.732 × V × I, as the simple duty converts it.
        const double power = in.condition == CurrentCondition::UnitOutput
                                 ? 1.732 * VoltsOf(bus) * current
                                 : current * DutyBusVoltage(bus, in.continuous);
        // A continuous duty is one second at constant power. Any positive length gives the same
        // level once the cycle repeats.
        if (in.continuous) {
            add(1, power, power);
        } else {
            const double t = Number(in.workingTimeText, ZUN_TR("Bus", "its working time"));
            const double period = Number(in.periodText, ZUN_TR("Bus", "its period"));
            // The negated test also refuses NaN. Example: 2 s in every 10 s gives 2 s at the power
            // and 8 s of rest. When t equals the period, the rest has zero length and `add` drops
            // it.
            if (!(t >= 0 && period > 0 && t <= period))
                throw Error(ZUN_TR("Bus", "its working time is not within its period"));
            add(t, power, power);
            add(period - t, 0, 0);
        }
    }
    // The `!(… > 0)` form also refuses NaN. Expand and the horizon's common multiple both divide
    // by this length.
    if (!(c.cycle > 0)) throw Error(ZUN_TR("Bus", "its cycle lasts no time"));
    // Splitting comes last, after every kind of duty has added its pieces. From then on each piece
    // is wholly braking or wholly motoring, which Sum and the per-column charges rely on.
    c.power = SplitAtZero(c.power);
    // Only the ends of pieces are checked, which is enough because each piece is linear; motoring
    // pieces, being negative, never raise the peak.
    for (const ProfilePiece& p : c.power) c.peakBraking = std::max({c.peakBraking, p.from, p.to});
    return c;
}

// The drive's pieces over [0, horizon], its cycle repeated from its offset.
Profile Expand(const DriveCycle& c, double offset, double horizon, double factor) {
    Profile out;
    const std::size_t n = c.power.size();
    // Room for every whole cycle the horizon spans plus one more, since starting mid-cycle can
    // leave a partial cycle at each end. SizeBus checks the same bound against kMaxBusPieces
    // before calling.
    out.reserve(static_cast<std::size_t>(std::ceil(horizon / c.cycle) + 1) * n);
    // The phase is where the drive stands in its cycle at time 0. A drive starts its cycle at
    // `offset`, so at time 0 it is at −offset modulo the cycle. Example: cycle 10 s, offset 3 s
    // gives fmod(−3, 10) = −3, which the next line makes 7.
    double phase = std::fmod(-offset, c.cycle);
    if (phase < 0) phase += c.cycle;
    std::size_t i = 0;
    while (i + 1 < n && c.power[i + 1].start <= phase) ++i;
    // How far into the found piece the phase lies. Only the first output piece is shortened by it.
    double within = phase - c.power[i].start;
    double x = 0;
    while (x < horizon) {
        const ProfilePiece& p = c.power[i];
        // Each output piece ends at the source piece's end or at the horizon, whichever comes
        // first, so the profile covers exactly [0, horizon] with no gaps.
        const double length = std::min(p.length - within, horizon - x);
        // A phase that lands exactly on a piece's end leaves a remainder of zero, and no piece is
        // emitted for it.
        if (length > 0) {
            // Values are taken at the cut points and scaled by `factor`, which SizeBus passes as
            // count ÷ bus voltage: power becomes the current of all the identical drives together.
            out.push_back({x, length, At(p, p.start + within) * factor, At(p, p.start + within + length) * factor});
            x += length;
        }
        within = 0;
        // After the first piece, pieces follow in order and wrap from the last to the first,
        // repeating the cycle until the horizon.
        i = (i + 1) % n;
    }
    return out;
}

// The two sums of the drives' profiles (each contiguous over [0, horizon],
// each piece of one sign), in one sweep: the braking sum (each piece where
// it brakes) and the signed sum (a drive that does not motor into the bus
// adds its braking only).
struct Sums {
    // Both profiles are built on the same breakpoints, one piece per interval between distinct
    // event times.
    Profile braking, signedSum;
};
// Every piece boundary of every drive becomes one event holding the change of that drive's line.
// Adding the events in time order keeps the total line α + β·x for both sums at once, so each
// output piece needs only one evaluation at each end.
Sums Sum(const std::vector<Profile>& drives, const std::vector<bool>& motors, double horizon) {
    struct Event {
        // The time at which this change applies.
        double at;
        // Stored as differences from the drive's previous line, so adding the events in time order
        // rebuilds the sum.
        double alpha, beta;    // the signed value alpha + beta × x enters (or, negated, leaves)
        // The braking part feeds the braking sum; the signed part feeds the shared bus.
        double alphaB, betaB;  // its braking part
    };
    std::vector<Event> events;
    std::size_t total = 0;
    for (const Profile& d : drives) total += d.size();
    events.reserve(total);
    // Each drive's events come in time order: its runs are merged in pairs,
    // in as many rounds as it takes (time N log D, not N log N).
    std::vector<std::size_t> runs{0};
    // A drive's line changes only where its pieces meet: one event there,
    // the change of its line.
    for (std::size_t k = 0; k < drives.size(); ++k) {
        // `was` starts at zero, so a drive's first event adds its whole first line.
        Event was{0, 0, 0, 0, 0};
        for (const ProfilePiece& p : drives[k]) {
            // Each piece becomes the line alpha + beta × x in absolute time. A zero-length piece
            // counts as flat.
            const double beta = p.length > 0 ? (p.to - p.from) / p.length : 0;
            const double alpha = p.from - beta * p.start;
            // A piece brakes when both ends are at or above zero. Since SplitAtZero ran, each
            // piece is either this or wholly motoring; an all-zero piece counts as braking and
            // adds nothing.
            const bool brakes = p.from >= 0 && p.to >= 0;
            const double alphaB = brakes ? alpha : 0, betaB = brakes ? beta : 0;
            // A drive that motors into the bus adds its whole line to the signed sum. Any other
            // drive adds only its braking part, so its motoring is not credited against the
            // others' braking.
            const Event now{p.start, motors[k] ? alpha : alphaB, motors[k] ? beta : betaB, alphaB, betaB};
            events.push_back(
                {p.start, now.alpha - was.alpha, now.beta - was.beta, now.alphaB - was.alphaB, now.betaB - was.betaB});
            was = now;
        }
        // runs[k] to runs[k + 1] are drive k's events. They are already in time order, because
        // Expand emits contiguous pieces from 0.
        runs.push_back(events.size());
    }
    const auto earlier = [](const Event& a, const Event& b) { return a.at < b.at; };
    // Each round merges its pairs of runs into the other buffer (stable: of
    // events at one time, the earlier drive's first, as a sort would keep
    // them), the buffers then swapped: one allocation for every round.
    std::vector<Event> spare(runs.size() > 2 ? events.size() : 0);
    // The merging repeats until one run is left. Example: 5 drives make 6 bounds, and the rounds
    // leave 3, 2 and then 1 run, so ceil(log2 5) = 3 rounds.
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t k = 0; k + 1 < runs.size(); k += 2) {
            // When the run count is odd, the last run has no partner: its end is its own bound,
            // and the next line copies it across unchanged.
            const std::size_t end = k + 2 < runs.size() ? runs[k + 2] : runs[k + 1];
            const auto at = [](std::vector<Event>& v, std::size_t n) {
                return v.begin() + static_cast<std::ptrdiff_t>(n);
            };
            if (k + 2 < runs.size()) {
                // std::merge takes from the first range on ties, which keeps the lower-numbered
                // drive's events first.
                std::merge(at(events, runs[k]), at(events, runs[k + 1]), at(events, runs[k + 1]), at(events, end),
                           at(spare, runs[k]), earlier);
            } else {
                std::copy(at(events, runs[k]), at(events, end), at(spare, runs[k]));
            }
            merged.push_back(end);
        }
        // After the swap `events` holds the merged runs, and the old buffer becomes the target of
        // the next round.
        events.swap(spare);
        runs = std::move(merged);
    }
    Sums out;
    out.braking.reserve(total);
    out.signedSum.reserve(total);
    double alpha = 0, beta = 0, alphaB = 0, betaB = 0;
    std::size_t k = 0;
    // Example: drive A (motoring) at 10 A on [0, 4] and −5 A on [4, 10]; drive B (not motoring) at
    // 3 A on [0, 10]. At 0 both sums are 13. At 4, A's event adds −15 to the signed sum and −10 to
    // the braking sum, leaving −2 and 3.
    while (k < events.size()) {
        const double at = events[k].at;
        // All events at exactly one time are applied before a piece is emitted, so each piece runs
        // between distinct event times.
        while (k < events.size() && events[k].at == at) {
            alpha += events[k].alpha;
            beta += events[k].beta;
            alphaB += events[k].alphaB;
            betaB += events[k].betaB;
            ++k;
        }
        // A piece runs to the next event time, capped at the horizon. Nothing starting at or after
        // the horizon is emitted.
        const double next = k < events.size() ? std::min(events[k].at, horizon) : horizon;
        if (next > at && at < horizon) {
            // Evaluated at both ends in absolute time, since alpha and beta were built against
            // absolute x.
            out.signedSum.push_back({at, next - at, alpha + beta * at, alpha + beta * next});
            // The braking parts are never below zero but for rounding.
            out.braking.push_back(
                {at, next - at, std::max(0.0, alphaB + betaB * at), std::max(0.0, alphaB + betaB * next)});
        }
    }
    return out;
}

// Braking only: each piece's value where it is positive, else 0.
Profile Braking(const Profile& in) {
    // Splitting first makes the clamping exact. A piece from 30 to −10, clamped whole, would
    // become 30→0 over its full length instead of reaching 0 after three quarters of it.
    Profile out = SplitAtZero(in);
    for (ProfilePiece& p : out) {
        p.from = std::max(p.from, 0.0);
        p.to = std::max(p.to, 0.0);
    }
    return out;
}

// A cycle counts as whole milliseconds when it lies within a relative 1e-6 of one, which absorbs
// decimal rounding. Example: 0.1 s gives 100 ms, while 0.0004 s is 0.4 ms and gives nullopt.
std::optional<long long> WholeMilliseconds(double seconds) {
    const double ms = seconds * 1000;
    const double whole = std::round(ms);
    if (std::fabs(ms - whole) > 1e-6 * std::max(1.0, whole)) return std::nullopt;
    return static_cast<long long>(whole);
}

// Whether the drive brakes anywhere in [start, start + window] (wrapping
// round the horizon when periodic).
bool BrakesIn(const Profile& drive, double start, double window, double horizon, bool periodic) {
    const double end = start + window;
    for (const ProfilePiece& p : drive) {
        // Pieces with no positive end are motoring or zero and never count as braking.
        if (!(p.from > 0 || p.to > 0)) continue;
        const double a = p.start, b = p.start + p.length;
        // The overlap test is strict, so a piece that only touches an edge of the window does not
        // count.
        if (a < end && b > start) return true;
        // In a periodic sum, a window running past the horizon continues from 0. Example: horizon
        // 10 s, a 6 s window from 8 s also covers 0 to 4 s.
        if (periodic && end > horizon && a < end - horizon) return true;
    }
    return false;
}

}  // namespace

DriveCycle DriveCycleOf(const SizingCase& duty, VoltageClass bus, const TableSource& tables) {
    // The duty's single cycle, exposed for callers outside this file.
    return CycleOf(duty, bus, tables);
}

// Finds the start s that maximises the integral of f over [s, s + window]. Between two
// neighbouring candidate starts, both ends of the window stay within one piece each, so the charge
// is quadratic in s. Its maximum over that interval is therefore at the candidate itself or at the
// root of its slope, and both are checked.
WorstWindow WorstWindowOf(const Profile& f, double horizon, double window, bool periodic) {
    // An empty profile or a horizon that is not positive gives the default WorstWindow.
    if (f.empty() || !(horizon > 0)) return {};
    // The integral from 0 to each piece's start.
    std::vector<double> prefix(f.size() + 1, 0);
    // prefix[i] is the integral from 0 to piece i's start, treating the pieces as contiguous from
    // 0, as Sum and Braking produce them. Example: 10→10 over 2 s and then 10→0 over 2 s give a
    // prefix of 0, 20, 30.
    for (std::size_t i = 0; i < f.size(); ++i) prefix[i + 1] = prefix[i] + (f[i].from + f[i].to) / 2 * f[i].length;
    const double whole = prefix.back();
    // A non-periodic window that covers the whole horizon has only one place to sit: from 0,
    // holding everything.
    if (!periodic && window >= horizon) return {0, whole};
    // F(x) with the piece containing x found from `i` onwards.
    auto piece = [&](std::size_t& i, double x) {
        while (i + 1 < f.size() && f[i + 1].start <= x) ++i;
        // The index only moves forwards. Callers keep one index for the start and one for the end,
        // and both ends ascend, so each scans the pieces about once.
        return i;
    };
    // F(x) for an x known to lie in piece i: the prefix up to that piece plus the trapezoid within
    // it.
    auto integral = [&](std::size_t i, double x) { return prefix[i] + Area(f[i], x); };
    // The candidate starts: every breakpoint, and every breakpoint less the
    // window, within the starts a window may take.
    const double last = periodic ? horizon : horizon - window;
    // The candidates in order, merged as they are taken (time linear in
    // the pieces): the piece starts, the starts less the window (those that
    // wrap after the others), and 0, the last start and where the end wraps.
    std::size_t first = 0;  // the first piece starting at or after the window
    while (first < f.size() && f[first].start - window < 0) ++first;
    // Each source is consumed in ascending order. Piece starts beyond `last` are never taken, and
    // since later starts are larger, that source then stays exhausted.
    std::size_t nextStart = 0, nextShifted = 0, nextExtra = 0;
    // In a non-periodic sum, shifted starts below 0 are skipped by beginning at `first`. In a
    // periodic sum all of them count: those below 0 come after the rest with the horizon added,
    // which keeps the sequence ascending.
    const std::size_t shiftedCount = periodic ? f.size() : f.size() - first;
    auto shiftedAt = [&](std::size_t n) {
        const std::size_t i = first + n;
        // Example: horizon 10, window 4, starts 0, 3, 6. Here `first` is 2, so the sequence is 6 −
        // 4 = 2, then 0 − 4 + 10 = 6, then 3 − 4 + 10 = 9.
        return i < f.size() ? f[i].start - window : f[i - f.size()].start - window + horizon;
    };
    std::vector<double> extra{0, last};
    if (periodic && window < horizon) extra.push_back(horizon - window);  // where the end wraps
    // In the periodic case horizon − window is pushed after the horizon itself, so sorting puts it
    // between 0 and the horizon.
    std::sort(extra.begin(), extra.end());
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double previous = -kNone;
    // A three-way merge: the smallest head is taken and its source advanced.
    auto next = [&]() {
        for (;;) {
            const double a = nextStart < f.size() && f[nextStart].start <= last ? f[nextStart].start : kNone;
            double b = nextShifted < shiftedCount ? shiftedAt(nextShifted) : kNone;
            // Shifted starts beyond the last allowed start are not candidates.
            if (b > last) b = kNone;
            const double c = nextExtra < extra.size() ? extra[nextExtra] : kNone;
            const double m = std::min({a, b, c});
            // All three sources are drained, which ends the walk.
            if (m == kNone) return kNone;
            // On a tie only the first matching source advances. The equal value from the other
            // source comes back on the next pass and is dropped by the test below.
            if (m == a)
                ++nextStart;
            else if (m == b)
                ++nextShifted;
            else
                ++nextExtra;
            // Only values above the previous one are returned, so each candidate appears once and
            // in strictly ascending order.
            if (m > previous) {
                previous = m;
                return m;
            }
        }
    };
    // A charge of −1 is below that of any non-negative profile, so the first candidate always
    // replaces it.
    WorstWindow best{0, -1};
    // `is` tracks the start's piece and `iu` the end's piece; both only move forwards.
    std::size_t is = 0, iu = 0;
    bool wrapped = false;
    // The window's end, wrapped round the horizon when it passes it.
    auto endPoint = [&](double s) {
        double u = s + window;
        if (periodic && u >= horizon) {
            u -= horizon;
            // Starts ascend, so once one end passes the horizon every later end does too. The
            // end's piece index restarts from 0 only at this first wrap.
            if (!wrapped) {
                wrapped = true;
                iu = 0;
            }
        }
        return u;
    };
    auto charge = [&](double s, std::size_t i, double u, std::size_t j) {
        // F(s), the integral up to the window's start.
        const double from = integral(i, s);
        // The cap keeps a non-wrapped end from reaching past the last piece through rounding.
        const double to = integral(j, std::min(u, horizon));
        // A wrapped window is the part from s to the horizon plus the part from 0 to u. Example:
        // horizon 10, whole 50, a 6 s window from 8 s: u = 4 and the charge is 50 − F(8) + F(4).
        return wrapped ? whole - from + to : to - from;
    };
    // `after` runs one candidate ahead of s, so each interval [s, after] is examined once.
    for (double s = next(), after = next(); s != kNone; s = after, after = next()) {
        // In a periodic sum, a start at the horizon is the same window as a start at 0, which was
        // already taken.
        if (periodic && s >= horizon) break;
        const std::size_t i = piece(is, s);
        const double u = endPoint(s);
        const std::size_t j = piece(iu, u);
        const double q = charge(s, i, u, j);
        if (q > best.charge) best = {s, q};
        // Within the interval to the next candidate both ends stay in their
        // pieces: the charge's slope f(s + T) − f(s) is linear and its
        // maximum, where the slope turns from rising to falling, is a root.
        if (after == kNone) break;
        // The interval is capped where starts stop being allowed.
        const double end = std::min(after, periodic ? horizon : last);
        // The charge's slope is f(s + T) − f(s). Because each end stays in its piece, the slope is
        // linear across the interval, and these are its values at the two ends.
        const double g0 = At(f[j], u) - At(f[i], s);
        const double g1 = At(f[j], u + (end - s)) - At(f[i], end);
        // A maximum inside the interval needs the slope to go from positive to negative. A linear
        // slope crosses zero only once.
        if (g0 > 0 && g1 < 0) {
            // The zero of the slope, by linear interpolation. Example: g0 = 4 and g1 = −2 over [2,
            // 5] give 2 + 3 × 4 / 6 = 4.
            const double root = s + (end - s) * (g0 / (g0 - g1));
            // The end moves by the same amount as the start, so it is u + (root − s), still in
            // piece j.
            const double qr = charge(root, i, u + (root - s), j);
            if (qr > best.charge) best = {root, qr};
        }
    }
    return best;
}

// Reads and checks a bus document. `where` names it in messages, and `home` resolves relative
// drive files and traces named by inline cases. The parsed JSON is kept whole in `doc` so that
// EditedBus can rewrite it later.
BusFile ReadBusText(const std::string& text, const std::string& where, const std::filesystem::path& home) {
    BusFile bus;
    bus.doc = ReadJson(text, where);
    bus.home = home;
    const Json& d = bus.doc;
    // Builds, but does not throw, an Error coded "bus_invalid" that names the document and gives
    // the reason.
    auto invalid = [&](const std::string& why) {
        return Error::Coded("bus_invalid",
                            Fill(ZUN_TR("Bus", "%1 is not a valid bus: %2"), {PrintableText(where), why}));
    };
    // A missing "format" reads as null and fails this test too. The separate code "bus_format"
    // distinguishes a file that is not a bus at all from a bus with bad content.
    if (!d.is_object() || d.value("format", Json()) != kBusFormat)
        throw Error::Coded("bus_format", Fill(ZUN_TR("Bus", "%1 is not a ZUN bus: its \"format\" is not \"%2\""),
                                              {PrintableText(where), kBusFormat}));
    // The version must be the integer 1; 1.0 or "1" is refused.
    if (!d.contains("version") || !d["version"].is_number_integer() || d["version"].get<long long>() != 1)
        throw invalid(ZUN_TR("Bus", "\"version\" is not 1"));
    if (d.contains("name")) {
        if (!d["name"].is_string()) throw invalid(ZUN_TR("Bus", "\"name\" is not a text"));
        bus.name = d["name"].get<std::string>();
    }
    if (d.contains("entries")) {
        const Json& e = d["entries"];
        if (!e.is_object()) throw invalid(ZUN_TR("Bus", "\"entries\" is not an object"));
        // Each of the four entries is an optional text written through a pointer to its field. A
        // number in place of a text is refused rather than converted.
        for (const auto& [key, field] : {std::pair{"voltage", &bus.voltage}, std::pair{"temperature", &bus.temperature},
                                         std::pair{"window", &bus.window}, std::pair{"horizon", &bus.horizon}}) {
            if (!e.contains(key)) continue;
            if (!e[key].is_string()) throw invalid(Fill(ZUN_TR("Bus", "entry \"%1\" is not a text"), {key}));
            *field = e[key].get<std::string>();
        }
    }
    if (d.contains("energy")) {
        const Json& e = d["energy"];
        if (!e.is_object()) throw invalid(ZUN_TR("Bus", "\"energy\" is not an object"));
        for (const EnergyEntryField& f : kEnergyEntryFields) {
            // Only the fields marked `simple` in kEnergyEntryFields are read. Any other energy
            // option present is left in `doc` unread.
            if (!f.simple || !e.contains(f.option)) continue;
            if (!e[f.option].is_string())
                throw invalid(Fill(ZUN_TR("Bus", "energy entry \"%1\" is not a text"), {f.option}));
            // Written through the table's pointer to member of EnergyEntries.
            bus.energy.*(f.field) = e[f.option].get<std::string>();
        }
    }
    // Drives are required: a missing key, a non-list or an empty list is refused.
    if (!d.contains("drives") || !d["drives"].is_array() || d["drives"].empty())
        throw invalid(ZUN_TR("Bus", "\"drives\" is not a list of drives"));
    if (d["drives"].size() > kMaxBusDrives)
        throw invalid(Fill(ZUN_TR("Bus", "it has %1 drives; a bus holds at most %2"),
                           {std::to_string(d["drives"].size()), std::to_string(kMaxBusDrives)}));
    // A count from 1 used only in messages.
    std::size_t number = 0;
    for (const Json& j : d["drives"]) {
        ++number;
        const std::string named = Fill(ZUN_TR("Bus", "drive %1"), {std::to_string(number)});
        if (!j.is_object()) throw invalid(Fill(ZUN_TR("Bus", "%1 is not an object"), {named}));
        BusDrive drive;
        for (const auto& [key, field] : {std::pair{"name", &drive.name}, std::pair{"offset", &drive.offsetText},
                                         std::pair{"count", &drive.countText}}) {
            if (!j.contains(key)) continue;
            if (!j[key].is_string()) throw invalid(Fill(ZUN_TR("Bus", "%1: \"%2\" is not a text"), {named, key}));
            *field = j[key].get<std::string>();
        }
        if (j.contains("motors_into_bus")) {
            if (!j["motors_into_bus"].is_boolean())
                throw invalid(Fill(ZUN_TR("Bus", "%1: \"motors_into_bus\" is not true or false"), {named}));
            drive.motorsIntoBus = j["motors_into_bus"].get<bool>();
        }
        // A drive needs exactly one of the two keys; it is refused when both or neither are
        // present.
        if (j.contains("case") == j.contains("file"))
            throw invalid(Fill(ZUN_TR("Bus", "%1 needs a \"case\" or a \"file\", one of them"), {named}));
        if (j.contains("case")) {
            std::string place = where;
            place += ": ";
            place += named;
            // `place` names the inline case in its own messages as "where: drive N".
            drive.duty = SizingCase::FromJson(j["case"], place);
            drive.duty.SetHome(home);  // a trace it names is found from the bus's folder
        } else {
            if (!j["file"].is_string()) throw invalid(Fill(ZUN_TR("Bus", "%1: \"file\" is not a text"), {named}));
            const std::filesystem::path file(j["file"].get<std::string>());
            // A relative file is found from the bus's folder.
            drive.file = file.is_relative() ? home / file : file;
            try {
                drive.duty = ReadCaseFile(drive.file);
            } catch (const Error& e) {
                // The case file's own code is kept, and its text is prefixed with the bus and the
                // drive.
                throw Error::Coded(e.code().c_str(),
                                   Fill(ZUN_TR("Bus", "%1: %2"), {PrintableText(where) + ": " + named, e.text()}));
            }
        }
        // Without its own word, a simple duty or a trace brakes only.
        if (!j.contains("motors_into_bus")) {
            // The default is set only when the key was absent, so an explicit value, even false
            // for an elevator, stands.
            drive.motorsIntoBus =
                drive.duty.kind() == SizingCase::Kind::Elevator || drive.duty.Machine() || drive.duty.Profile();
        }
        bus.drives.push_back(std::move(drive));
    }
    return bus;
}

// Reads the buses stored under "buses" in a project's extra object; a project without that key has
// none.
std::vector<BusFile> ProjectBuses(const SizingProject& project, const std::string& where,
                                  const std::filesystem::path& home) {
    std::vector<BusFile> buses;
    if (!project.extra.is_object() || !project.extra.contains("buses")) return buses;
    const Json& list = project.extra["buses"];
    if (!list.is_array())
        throw Error::Coded("bus_invalid",
                           Fill(ZUN_TR("Bus", "%1: \"buses\" is not a list of buses"), {PrintableText(where)}));
    // The number of buses is capped by the same limit as the number of drives.
    if (list.size() > kMaxBusDrives)
        throw Error::Coded("bus_invalid",
                           Fill(ZUN_TR("Bus", "%1 holds %2 buses; a project holds at most %3"),
                                {PrintableText(where), std::to_string(list.size()), std::to_string(kMaxBusDrives)}));
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string named = Fill(ZUN_TR("Bus", "bus %1 of %2"), {std::to_string(k + 1), PrintableText(where)});
        // Each entry is dumped and read again as text, so it passes every check ReadBusText
        // applies to a bus file and is named "bus k of where" in messages.
        buses.push_back(ReadBusText(list[k].dump(), named, home));
    }
    return buses;
}

// Sizes each bus independently. A bus that fails keeps its Error in `failure`, and the remaining
// buses are still sized.
std::vector<SizedBus> SizeBuses(const std::vector<BusFile>& buses, const TableSource& tables) {
    std::vector<SizedBus> sized;
    for (const BusFile& bus : buses) {
        SizedBus s{bus, std::nullopt, std::nullopt};
        try {
            s.result = SizeBus(bus, tables);
        } catch (const Error& e) {
            s.failure = e;
        }
        sized.push_back(std::move(s));
    }
    return sized;
}

BusFile NewBus() {
    BusFile bus;
    // Only format and version are set. ReadBusText refuses this document until at least one drive
    // is added.
    bus.doc = Json{{"format", kBusFormat}, {"version", 1}};
    return bus;
}

BusEdit BusEditOf(const BusFile& bus) {
    // The edit copies the bus's texts as they were read.
    BusEdit e{bus.name, bus.voltage, bus.temperature, bus.window, bus.horizon, {}};
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        const BusDrive& d = bus.drives[k];
        // `from` remembers the drive's place in the read list, so EditedBus can find its JSON
        // again. A duty of nullopt means the case is left as it is.
        e.drives.push_back({k, d.name, d.offsetText, d.countText, d.motorsIntoBus, std::nullopt});
    }
    return e;
}

// Applies an edit by rewriting the kept JSON rather than building a new document, so keys the edit
// does not cover survive. The result is then read back through ReadBusText, so an edit that breaks
// a rule throws just as a bad file would. The drives come out in the edit's order, so listing them
// is also how drives are reordered or removed.
BusFile EditedBus(const BusFile& bus, const BusEdit& edit, const std::string& where) {
    // A document that is not an object is replaced by a new one holding only its format and
    // version.
    Json doc = bus.doc.is_object() ? bus.doc : NewBus().doc;
    // A text is written where it was read, or where it is not its default.
    auto put = [](Json& object, const char* key, const std::string& text, const char* fallback = "") {
        // A key already present is always rewritten. An absent key is added only when the text
        // differs from its default, so an untouched new drive gains no "offset": "0".
        if (object.contains(key) || text != fallback) object[key] = text;
    };
    put(doc, "name", edit.name);
    // The entries object is edited as a copy and written back, keeping any other keys it holds.
    Json entries = doc.contains("entries") && doc["entries"].is_object() ? doc["entries"] : Json::object();
    put(entries, "voltage", edit.voltage);
    put(entries, "temperature", edit.temperature);
    put(entries, "window", edit.window);
    put(entries, "horizon", edit.horizon);
    doc["entries"] = entries;
    const Json read = doc.contains("drives") && doc["drives"].is_array() ? doc["drives"] : Json::array();
    Json drives = Json::array();
    for (const BusEdit::Drive& d : edit.drives) {
        // A drive keeps its old JSON when `from` points into the read list. A new drive starts
        // from an empty object.
        Json j = d.from && *d.from < read.size() ? read[*d.from] : Json::object();
        put(j, "name", d.name);
        put(j, "offset", d.offset, "0");
        put(j, "count", d.count, "1");
        const bool wasTold = j.contains("motors_into_bus");
        // The value the drive had when read, which may have come from the kind-based default
        // rather than the file.
        const bool was = d.from && *d.from < bus.drives.size() && bus.drives[*d.from].motorsIntoBus;
        // The flag is written when it was written before, for a new drive, when the duty is
        // replaced (its default depends on the kind), or when it changed. Otherwise it is left
        // out, and the default rule keeps deciding.
        if (wasTold || !d.from || d.duty || d.motorsIntoBus != was) j["motors_into_bus"] = d.motorsIntoBus;
        if (d.duty) {
            // A replaced duty goes inline. "file" is erased because ReadBusText refuses a drive
            // that has both.
            j.erase("file");
            j["case"] = d.duty->json();
        }
        drives.push_back(std::move(j));
    }
    doc["drives"] = drives;
    // Read back with the original home, so relative files still resolve from the same folder.
    return ReadBusText(doc.dump(), where, bus.home);
}

BusFile ReadBusFile(const std::filesystem::path& file) {
    InputFile in = OpenInputFile(file, "The bus file");
    std::string text;
    char chunk[65536];
    // Read in 64 KiB chunks until fread returns 0, which happens at end of file and also on a read
    // error.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get())) {
        text.append(chunk, n);
        // Checked after every chunk, so an oversized file is refused without being read to its
        // end.
        if (text.size() > kMaxCaseFileBytes) {
            throw Error::Coded("file_too_large",
                               Fill(ZUN_TR("Bus", "%1 is larger than %2 MiB: it is not a bus file"),
                                    {FileNamed("The bus file", file), std::to_string(kMaxCaseFileBytes >> 20)}));
        }
    }
    // ferror tells a read error from a normal end of file. errno is turned into the system's text
    // for it.
    if (std::ferror(in.get())) {
        throw Error::Coded("file_unreadable", Fill(ZUN_TR("Files", "%1 cannot be read: %2"),
                                                   {FileNamed("The bus file", file), SystemErrorText(errno)}));
    }
    // The file's name identifies it in messages, and its folder becomes the bus's home.
    return ReadBusText(text, file.filename().string(), file.parent_path());
}

void WriteBusFile(const std::filesystem::path& file, const BusFile& bus) {
    // Indented by two spaces, with a trailing newline. Text that is not valid UTF-8 is replaced
    // rather than failing the dump.
    const std::string text = bus.doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    FileWrite out(file, "The bus file");
    out.Write(text.data(), text.size());
    // Commit is called only after the whole text has been written.
    out.Commit();
}

// Pipeline: every drive's cycle; the horizon and the window; the drives expanded over the horizon;
// the two sums; per-drive column charges for the picture; each sum's peak and worst window; and
// finally each sum sized as a simple duty. Any drive's failure stops the whole bus, with the drive
// named in the message.
BusResult SizeBus(const BusFile& bus, const TableSource& tables) {
    const EnergyEntries& energy = bus.energy;
    BusResult r;
    const std::optional<VoltageClass> voltage = VoltageChoice(bus.voltage);
    if (!voltage) throw Error(ZUN_TR("Bus", "Choose the bus's voltage class: 220, 380 or 440"), "voltage");
    // The same DC voltage turns every drive's power into current, and sizes the sums.
    r.busVoltage = DutyBusVoltage(*voltage, false);
    // Each drive's cycle, its offset and count.
    std::vector<DriveCycle> cycles;
    std::vector<double> offsets, counts;
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        const BusDrive& d = bus.drives[k];
        // A drive is named by number, plus at most 60 printable characters of its name when it has
        // one.
        const std::string named = d.name.empty() ? Fill(ZUN_TR("Bus", "drive %1"), {std::to_string(k + 1)})
                                                 : Fill(ZUN_TR("Bus", "drive %1 (%2)"),
                                                        {std::to_string(k + 1), PrintableExcerpt(d.name, 60)});
        // One try per drive, so any failure in its cycle, offset or count is prefixed with that
        // drive's name while keeping its code.
        try {
            cycles.push_back(CycleOf(d.duty, *voltage, tables));
            const double offset = Number(d.offsetText, ZUN_TR("Bus", "its offset"));
            // The negated test also refuses NaN.
            if (!(offset >= 0)) throw Error(ZUN_TR("Bus", "its offset is below zero"));
            const double count = Number(d.countText, ZUN_TR("Bus", "its count"));
            // Example: 2 passes, while 2.5, 0 and 1001 are refused.
            if (!(count >= 1 && count <= 1000 && count == std::floor(count)))
                throw Error(ZUN_TR("Bus", "its count is not a whole number from 1 to 1000"));
            offsets.push_back(offset);
            counts.push_back(count);
        } catch (const Error& e) {
            throw Error::Coded(e.code().c_str(), Fill(ZUN_TR("Bus", "%1: %2"), {named, e.text()}));
        }
        r.cycles.push_back(cycles.back().cycle);
        // The drive's peak braking power becomes current for all its copies. Example: 60000 W on a
        // 600 V bus with a count of 2 gives 200 A.
        r.peakCurrents.push_back(cycles.back().peakBraking / r.busVoltage * counts.back());
        r.peaksSum += r.peakCurrents.back();
    }
    // The horizon: typed, or the cycles' least common multiple (in whole
    // milliseconds), capped at 24 h.
    if (!bus.horizon.empty()) {
        // A typed horizon is not periodic, so windows never wrap round it.
        r.horizon = Number(bus.horizon, ZUN_TR("Bus", "The horizon"));
        if (!(r.horizon > 0 && r.horizon <= kMaxBusHorizon))
            throw Error(ZUN_TR("Bus", "The horizon lies above 0 and at most 86400 s (24 h)"), "horizon");
        r.periodic = false;
    } else {
        long long lcm = 1;
        bool whole = true;
        for (double c : r.cycles) {
            const std::optional<long long> ms = WholeMilliseconds(c);
            if (!ms || *ms <= 0) {
                whole = false;
                break;
            }
            // Dividing before multiplying keeps the running value small. Example: cycles of 1.5 s
            // and 2 s give 1500 and 2000 ms; gcd 500 gives 1500 / 500 × 2000 = 6000 ms, a horizon
            // of 6 s.
            lcm = lcm / std::gcd(lcm, *ms) * *ms;
            // Checked after every step, so the loop stops as soon as the common period exceeds 24
            // h.
            if (lcm > static_cast<long long>(kMaxBusHorizon * 1000)) {
                whole = false;
                break;
            }
        }
        if (whole) {
            // The horizon is one common period of all the cycles, so a window may wrap round it.
            r.horizon = static_cast<double>(lcm) / 1000;
        } else {
            // Cycles that are not whole milliseconds, or whose common period is too long, fall
            // back to the first 24 h without wrapping. The note records this.
            r.horizon = kMaxBusHorizon;
            r.periodic = false;
            r.notes.push_back(ZUN_TR("Bus",
                                     "The drives' cycles repeat together only after more than 24 h: the worst "
                                     "window is sought over the first 24 h"));
        }
    }
    // By default the window is the longest drive cycle.
    r.window = *std::max_element(r.cycles.begin(), r.cycles.end());
    if (!bus.window.empty()) {
        r.window = Number(bus.window, ZUN_TR("Bus", "The window"));
        if (!(r.window > 0)) throw Error(ZUN_TR("Bus", "The window must be above zero"), "window");
    }
    // Refused for both typed and default windows, because WorstWindowOf needs the window to fit in
    // the horizon.
    if (r.window > r.horizon)
        throw Error(Fill(ZUN_TR("Bus", "The window of %1 s is longer than the horizon of %2 s"),
                         {FormatNumber(r.window), FormatNumber(r.horizon)}),
                    "window");
    // The pieces over the horizon, bounded before they are made.
    double pieces = 0;
    // The same bound Expand reserves for, checked before any piece is made. Example: a cycle of 4
    // pieces lasting 10 s over 6000 s gives 4 × 601 = 2404.
    for (const DriveCycle& c : cycles)
        pieces += static_cast<double>(c.power.size()) * (std::ceil(r.horizon / c.cycle) + 1);
    if (pieces > static_cast<double>(kMaxBusPieces))
        throw Error::Coded(
            "bus_too_large",
            Fill(ZUN_TR("Bus",
                        "The drives' cycles over the horizon of %1 s make %2 segments, more than the "
                        "%3 a bus is sized from: give a shorter horizon"),
                 {FormatNumber(r.horizon), FormatNumber(std::round(pieces)), std::to_string(kMaxBusPieces)}),
            "horizon");
    std::vector<Profile> drives;
    std::vector<bool> motors;
    for (std::size_t k = 0; k < cycles.size(); ++k) {
        // The factor count ÷ bus voltage turns power into the current of all the drive's copies.
        drives.push_back(Expand(cycles[k], offsets[k], r.horizon, counts[k] / r.busVoltage));
        motors.push_back(bus.drives[k].motorsIntoBus);
    }
    Sums sums = Sum(drives, motors, r.horizon);
    // Each drive's braking charge in each span, as its average current.
    const double span = r.horizon / static_cast<double>(kBusColumns);
    for (const Profile& d : drives) {
        std::vector<double> columns(kBusColumns, 0);
        for (const ProfilePiece& p : d) {
            if (!(p.from > 0 || p.to > 0)) continue;  // each piece keeps its sign
            const double end = p.start + p.length;
            const auto column = [&](double x) {
                return std::min(kBusColumns - 1, static_cast<std::size_t>(std::max(0.0, std::floor(x / span))));
            };
            // A piece is split across every column it touches.
            for (std::size_t c = column(p.start), last = column(end); c <= last; ++c) {
                const double a = std::max(p.start, static_cast<double>(c) * span);
                const double b = std::min(end, static_cast<double>(c + 1) * span);
                // The trapezoid of the part of the piece inside column c.
                if (b > a) columns[c] += (At(p, a) + At(p, b)) / 2 * (b - a);
            }
        }
        // Charge divided by span gives the average current. Example: 50 A·s in a 10 s span is 5 A.
        for (double& c : columns) c /= span;
        r.driveColumns.push_back(std::move(columns));
    }
    // Each sum's peak first; then both worst windows, side by side where
    // the machine has the threads (they share nothing), then the rest.
    r.brakingSum.current = std::move(sums.braking);
    r.sharedBus.current = Braking(sums.signedSum);
    for (BusSum* s : {&r.brakingSum, &r.sharedBus}) {
        for (const ProfilePiece& p : s->current) s->peakCurrent = std::max({s->peakCurrent, p.from, p.to});
        // A sum never brakes when its peak is not above zero, NaN included.
        s->neverBrakes = !(s->peakCurrent > 0);
    }
    // If even the braking sum never brakes, no drive brakes and the whole bus is refused. The
    // shared bus alone may never brake, which condense handles.
    if (r.brakingSum.neverBrakes)
        throw Error::Coded("never_brakes", ZUN_TR("Bus", "No drive of this bus brakes: no feedback unit is needed"));
    const auto worst = [&](const BusSum& s) {
        // A sum that never brakes gets the default window, which condense then ignores.
        return s.neverBrakes ? WorstWindow{} : WorstWindowOf(s.current, r.horizon, r.window, r.periodic);
    };
    WorstWindow worstShared;
    // Stays invalid when no thread could be started, which the line after the braking sum checks.
    std::future<WorstWindow> later;
#ifndef __EMSCRIPTEN__
    try {
        // The shared bus's window is sought on another thread while this one seeks the braking
        // sum's. Both only read `r`.
        later = std::async(std::launch::async, [&] { return worst(r.sharedBus); });
    } catch (const std::system_error&) {
        // No thread to be had: one after the other.
    }
#endif
    const WorstWindow worstBraking = worst(r.brakingSum);
    // get waits for the other thread. Without a valid future, the shared window is computed here.
    worstShared = later.valid() ? later.get() : worst(r.sharedBus);
    // Fills a sum's window, charge and texts, marks which drives brake in its window, and sizes
    // the result as a simple DC-bus duty.
    auto condense = [&](BusSum& s, const WorstWindow& w, const std::vector<Profile>& drives) {
        if (s.neverBrakes) {
            // A sum that never brakes is only marked as not braking in any drive, and is not
            // sized.
            s.brakingInWindow.assign(drives.size(), false);
            return;
        }
        s.windowStart = w.start;
        s.windowEnd = w.start + r.window;
        s.charge = w.charge;
        s.currentText = FormatSingle(Store(s.peakCurrent));
        // The working time is the charge divided by the peak: how long the peak current would
        // carry the window's charge. It is rounded with RoundTo and never exceeds the window.
        // Example: 300 A·s at 100 A gives 3 s.
        s.timeText = FormatNumber(std::min(RoundTo(s.charge / s.peakCurrent, 1), r.window));
        s.periodText = FormatNumber(r.window);
        for (const Profile& d : drives)
            s.brakingInWindow.push_back(BrakesIn(d, w.start, r.window, r.horizon, r.periodic));
        s.inputs.voltage = voltage;
        s.inputs.condition = CurrentCondition::DcBus;
        s.inputs.currentText = s.currentText;
        s.inputs.temperatureText = bus.temperature;
        s.inputs.workingTimeText = s.timeText;
        s.inputs.periodText = s.periodText;
        // Handed over as the peak current for that time in every window, together with the bus's
        // temperature text and energy entries.
        s.sized = SizeSimpleCase(s.inputs, energy, tables);
    };
    condense(r.brakingSum, worstBraking, drives);
    condense(r.sharedBus, worstShared, drives);
    // Example: a shared peak of 150 A against a sum of peaks of 200 A gives 0.75. A zero sum of
    // peaks gives 0.
    r.coincidence = r.peaksSum > 0 ? r.sharedBus.peakCurrent / r.peaksSum : 0;
    return r;
}

// A chart envelope: for each of `columns` equal columns, the lowest and highest values of f there,
// as two points at the column's centre. Columns that f never reaches give no points.
std::vector<ChartPoint> ProfileEnvelope(const Profile& f, double horizon, std::size_t columns) {
    std::vector<ChartPoint> out;
    if (f.empty() || !(horizon > 0) || columns == 0) return out;
    // Infinities stand for "no value yet", and the test below uses them to skip empty columns.
    std::vector<double> low(columns, std::numeric_limits<double>::infinity());
    std::vector<double> high(columns, -std::numeric_limits<double>::infinity());
    const double width = horizon / static_cast<double>(columns);
    auto column = [&](double x) {
        return std::min(columns - 1, static_cast<std::size_t>(std::max(0.0, std::floor(x / width))));
    };
    auto note = [&](std::size_t c, double v) {
        low[c] = std::min(low[c], v);
        high[c] = std::max(high[c], v);
    };
    // A linear piece's extremes in a column lie at its ends there.
    for (const ProfilePiece& p : f) {
        const double end = p.start + p.length;
        // A piece is visited in every column from the one holding its start to the one holding its
        // end.
        for (std::size_t c = column(p.start), last = column(end); c <= last; ++c) {
            const double a = std::max(p.start, static_cast<double>(c) * width);
            const double b = std::min(end, static_cast<double>(c + 1) * width);
            // Equal bounds are kept, so a piece ending exactly on a column's start still notes its
            // end value in that column.
            if (b < a) continue;
            note(c, At(p, a));
            note(c, At(p, b));
        }
    }
    for (std::size_t c = 0; c < columns; ++c) {
        if (!std::isfinite(low[c])) continue;
        // Example: a horizon of 100 over 10 columns puts column 3's points at x = 35.
        const double x = (static_cast<double>(c) + 0.5) * width;
        out.push_back({x, low[c]});
        out.push_back({x, high[c]});
    }
    return out;
}

Picture BusPictureOf(const BusFile& bus, const BusResult& r) {
    BusPictureFacts facts;
    facts.shared = ProfileEnvelope(r.sharedBus.current, r.horizon, kBusColumns);
    facts.braking = ProfileEnvelope(r.brakingSum.current, r.horizon, kBusColumns);
    // Both bounds are checked, so a result and a bus of different drive counts draw only the
    // drives they share.
    for (std::size_t k = 0; k < r.driveColumns.size() && k < bus.drives.size(); ++k) {
        const std::string& name = bus.drives[k].name;
        facts.drives.emplace_back(
            name.empty() ? Fill(ZUN_TR("Bus", "Drive %1"), {std::to_string(k + 1)}) : PrintableExcerpt(name, 24),
            r.driveColumns[k]);
    }
    facts.horizon = r.horizon;
    // The picture marks the shared bus's worst window and peak.
    facts.windowStart = r.sharedBus.windowStart;
    facts.windowEnd = r.sharedBus.windowEnd;
    facts.peak = r.sharedBus.peakCurrent;
    // A shared bus that never brakes shows a peak text of "0".
    facts.peakText = r.sharedBus.neverBrakes ? "0" : r.sharedBus.currentText;
    facts.periodText = FormatNumber(r.window);
    return BusPicture(facts);
}

std::string BusDriveKind(const SizingCase& duty) {
    // The checks run in order, and a duty matching none of them is a simple duty.
    if (duty.kind() == SizingCase::Kind::Elevator) return ZUN_TR("Bus", "elevator");
    if (const auto machine = duty.Machine()) return Translate("Machine", MachineKindName(machine->kind));
    if (duty.Trace()) return ZUN_TR("Bus", "measured trace");
    if (duty.Profile()) return ZUN_TR("Bus", "working-condition steps");
    return ZUN_TR("Bus", "current for t in every T");
}

std::vector<std::pair<std::string, std::string>> BusDriveEntries(const SizingCase& duty) {
    std::vector<std::pair<std::string, std::string>> rows;
    auto add = [&](const std::string& label, const std::string& value) {
        // Empty values are skipped, and each value is cut to 40 printable characters.
        if (!value.empty()) rows.emplace_back(label, PrintableExcerpt(value, 40));
    };
    if (duty.kind() == SizingCase::Kind::Elevator) {
        const ElevatorTexts t = duty.ElevatorInputs();
        // Elevator entries are read through the sweep's pointers into ElevatorTexts.
        for (const std::string& entry : SweepEntries(true)) add(SweepEntryLabel(entry), t.*ElevatorEntryField(entry));
    } else if (const auto machine = duty.Machine()) {
        for (const MachineEntry& e : MachineEntriesOf(machine->kind))
            add(Translate("Machine", e.label), *MachineEntryText(*machine, e.option));
        for (std::size_t k = 0; k < machine->bench.size(); ++k) {
            const BenchStepTexts& b = machine->bench[k];
            add(Fill(ZUN_TR("Machine", "Step %1"), {std::to_string(k + 1)}),
                b.time + " s, " + b.speed + " rpm, " + b.torque + " N·m");
        }
    } else if (const auto steps = duty.Profile()) {
        for (std::size_t k = 0; k < steps->size(); ++k) {
            add(Fill(ZUN_TR("Bus", "Step %1"), {std::to_string(k + 1)}),
                Fill(ZUN_TR("Bus", "%1 A for %2 s"), {(*steps)[k].current, (*steps)[k].time}));
        }
    } else if (const auto trace = duty.Trace()) {
        add(ZUN_TR("Bus", "Trace file"), trace->file);
        // The power column and its bus voltage are listed only when a power column is named.
        if (!trace->options.powerColumn.empty()) {
            add(ZUN_TR("Bus", "Power column"), trace->options.powerColumn);
            add(ZUN_TR("Bus", "Its bus voltage (V)"), trace->options.busVoltage);
        }
        add(ZUN_TR("Bus", "Braking sign"), trace->options.brakingSign);
        add(SweepEntryLabel("period"), trace->options.period);
    } else {
        const SimpleSelectionInputs in = duty.SimpleInputs();
        // A simple duty lists its current, time and period through pointers into
        // SimpleSelectionInputs.
        for (const char* entry : {"current", "time", "period"})
            add(SweepEntryLabel(entry), in.*SimpleEntryField(entry));
    }
    return rows;
}

std::vector<std::string> BusDriveHeaders() {
    // Eight headers, in the order BusDriveRows fills each row.
    return {ZUN_TR("Bus", "Drive"),
            ZUN_TR("Bus", "Duty"),
            ZUN_TR("Bus", "Offset (s)"),
            ZUN_TR("Bus", "Count"),
            ZUN_TR("Bus", "Motors into the bus"),
            ZUN_TR("Bus", "Cycle (s)"),
            ZUN_TR("Bus", "Peak braking (A)"),
            ZUN_TR("Bus", "Brakes in the worst window")};
}

std::vector<std::vector<std::string>> BusDriveRows(const BusFile& bus, const BusResult& r) {
    std::vector<std::vector<std::string>> rows;
    const char* yes = ZUN_TR("Bus", "yes");
    const char* no = ZUN_TR("Bus", "no");
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        const BusDrive& d = bus.drives[k];
        // Which sums' worst windows it brakes in.
        const bool inBraking = k < r.brakingSum.brakingInWindow.size() && r.brakingSum.brakingInWindow[k];
        // The bounds checks let rows be drawn from a result with fewer drives than the bus, and
        // answer "no" for the missing ones.
        const bool inShared = k < r.sharedBus.brakingInWindow.size() && r.sharedBus.brakingInWindow[k];
        const std::string brakes = inBraking && inShared ? ZUN_TR("Bus", "both sums")
                                   : inShared            ? ZUN_TR("Bus", "the shared bus")
                                   : inBraking           ? ZUN_TR("Bus", "the braking sum")
                                                         : no;
        // A drive's cycle and peak are blank when the result has no entry for it.
        rows.push_back(
            {d.name.empty() ? Fill(ZUN_TR("Bus", "Drive %1"), {std::to_string(k + 1)}) : PrintableExcerpt(d.name, 60),
             BusDriveKind(d.duty), PrintableExcerpt(d.offsetText, 20), PrintableExcerpt(d.countText, 20),
             d.motorsIntoBus ? yes : no, k < r.cycles.size() ? ReadableNumber(r.cycles[k]) : "",
             k < r.peakCurrents.size() ? ReadableNumber(r.peakCurrents[k]) : "", brakes});
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> BusFigureRows(const BusResult& r) {
    std::vector<std::pair<std::string, std::string>> rows{
        {ZUN_TR("Bus", "Bus voltage"), ReadableNumber(r.busVoltage) + " V"},
        {ZUN_TR("Bus", "Window T"), ReadableNumber(r.window) + " s"},
        {ZUN_TR("Bus", "Horizon"),
         r.periodic ? Fill(ZUN_TR("Bus", "%1 s, the cycles' common period"), {ReadableNumber(r.horizon)})
                    : ReadableNumber(r.horizon) + " s"},
        {ZUN_TR("Bus", "Sum of the peaks"), ReadableNumber(r.peaksSum) + " A"},
        {ZUN_TR("Bus", "Coincidence"),
         Fill(ZUN_TR("Bus", "%1 (the shared bus's peak ÷ the sum of the peaks)"), {ReadableNumber(r.coincidence)})}};
    // Each note becomes one more row labelled "Note".
    for (const std::string& note : r.notes) rows.emplace_back(ZUN_TR("Bus", "Note"), note);
    return rows;
}

std::vector<std::pair<std::string, std::string>> BusSumRows(const BusSum& s) {
    // A sum that never brakes gives this single row, and no model is sized for it.
    if (s.neverBrakes)
        return {
            {ZUN_TR("Bus", "Never brakes"), ZUN_TR("Bus", "every watt braked is taken up by drives on the same bus")}};
    std::vector<std::pair<std::string, std::string>> rows{
        {ZUN_TR("Bus", "Worst window"),
         Fill(ZUN_TR("Bus", "%1 s to %2 s"), {ReadableNumber(s.windowStart), ReadableNumber(s.windowEnd)})},
        {ZUN_TR("Bus", "Charge in it, S"), ReadableNumber(s.charge) + " A·s"},
        {ZUN_TR("Bus", "Peak current, P"), s.currentText + " A"},
        {ZUN_TR("Bus", "Handed over"),
         Fill(ZUN_TR("Bus", "%1 A for %2 s in every %3 s"), {s.currentText, s.timeText, s.periodText})}};
    std::string model;
    // The model row shows the sizing's error, else the chosen model with its limit, else that no
    // model is large enough.
    if (s.sized.failure) {
        model = ErrorBoxText(s.sized.failure->text());
    } else if (s.sized.result.model) {
        model = Fill(ZUN_TR("Bus", "%1 (limit %2 A)"),
                     {s.sized.result.model->name, FormatNumber(s.sized.result.model->limit)});
    } else {
        model = ZUN_TR("Bus", "none: the selection current exceeds the largest model's");
    }
    rows.emplace_back(ZUN_TR("Bus", "Model"), model);
    return rows;
}

std::vector<std::vector<std::string>> BusSumsSideBySide(const BusResult& r) {
    std::vector<std::vector<std::string>> rows;
    const auto braking = BusSumRows(r.brakingSum), shared = BusSumRows(r.sharedBus);
    // Three columns: the label, the braking sum's value and the shared bus's value. Example: when
    // the shared bus never brakes, it has 1 row against the braking sum's 5, so rows 2 to 5 leave
    // the shared column empty.
    for (std::size_t k = 0; k < std::max(braking.size(), shared.size()); ++k) {
        rows.push_back({k < braking.size() ? braking[k].first : shared[k].first,
                        k < braking.size() ? braking[k].second : "", k < shared.size() ? shared[k].second : ""});
    }
    return rows;
}

// The sum handed on is the shared bus, unless it never brakes; then it is the braking sum.
const BusSum& HandedSum(const BusResult& r) { return r.sharedBus.neverBrakes ? r.brakingSum : r.sharedBus; }

nlohmann::json BusJson(const BusFile& bus, const BusResult& r) {
    auto sum = [](const BusSum& s) {
        // A sum that never brakes is written only as {"never_brakes": true}.
        if (s.neverBrakes) return nlohmann::json{{"never_brakes", true}};
        // A failed sizing writes its error text in place of the sizing JSON, and the window
        // figures below still follow it.
        nlohmann::json j = s.sized.failure ? nlohmann::json::object() : SizingJson(s.sized);
        if (s.sized.failure) j["error"] = s.sized.failure->text();
        // working_time is the unrounded charge ÷ peak, while time_text holds the rounded and
        // capped value that was handed over.
        j.update({{"window_start", s.windowStart},
                  {"window_end", s.windowEnd},
                  {"charge", s.charge},
                  {"peak_current", s.peakCurrent},
                  {"working_time", s.charge / s.peakCurrent},
                  {"current_text", s.currentText},
                  {"time_text", s.timeText},
                  {"period_text", s.periodText}});
        return j;
    };
    nlohmann::json drives = nlohmann::json::array();
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        // The cast turns each vector<bool> element's proxy into a plain bool for the JSON.
        drives.push_back({{"name", bus.drives[k].name},
                          {"cycle", r.cycles[k]},
                          {"peak_current", r.peakCurrents[k]},
                          {"motors_into_bus", bus.drives[k].motorsIntoBus},
                          {"brakes_in_window",
                           {{"braking_sum", static_cast<bool>(r.brakingSum.brakingInWindow[k])},
                            {"shared_bus", static_cast<bool>(r.sharedBus.brakingInWindow[k])}}}});
    }
    return {{"name", bus.name},
            {"bus_voltage", r.busVoltage},
            {"window", r.window},
            {"horizon", r.horizon},
            {"periodic", r.periodic},
            {"notes", r.notes},
            {"drives", drives},
            {"peaks_sum", r.peaksSum},
            {"coincidence", r.coincidence},
            {"braking_sum", sum(r.brakingSum)},
            {"shared_bus", sum(r.sharedBus)}};
}

}  // namespace zun
