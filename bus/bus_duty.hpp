#pragma once
// Several drives on one DC bus: each drive's signed DC-bus power over its
// own cycle (braking positive, motoring negative), repeated from its offset
// and multiplied by its count over the bus's horizon, added on one time
// base. Two sums: the braking sum (each drive's braking alone, as if on its
// own bus) and the shared bus (the signed sum, braking where it is
// positive: drives that motor take braking power first). Each sum's worst
// window of length T is found exactly (the charge over a window is
// piecewise quadratic in its start), then condensed as a measured trace is
// (S, P, t = S ÷ P) and handed to the simple duty at the bus's class.
//
// A bus file (.zunbus): {"format": "zun-bus", "version": 1, "name",
// "entries": {"voltage", "temperature", "window", "horizon"}, "energy":
// {"hours-per-year", "energy-price", … as a simple duty's}, "drives":
// [{"name", "offset", "count", "motors_into_bus", "case": {…} or "file":
// "hoist.zun"}]}; every drive is a case, so every duty kind is a drive.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"
#include "cases/picture.hpp"
#include "common/error.hpp"
#include "common/chart_point.hpp"
#include "common/texts.hpp"
#include "duty/simple_selection.hpp"
#include "energy/energy.hpp"
#include "rating/derating_table.hpp"

namespace zun {

inline constexpr const char* kBusFormat = "zun-bus";
inline constexpr std::size_t kMaxBusDrives = 32;
inline constexpr double kMaxBusHorizon = 24 * 3600.0;  // s
// The pieces a bus's profile may hold over its horizon, all drives
// together; a bus that would need more is refused before it is built.
inline constexpr std::size_t kMaxBusPieces = 4'000'000;
// The spans the chart draws the horizon in.
inline constexpr std::size_t kBusColumns = 640;

// A piece of a power or current profile: from `start` for `length` s, the
// value going linearly from `from` to `to`.
struct ProfilePiece {
    double start = 0, length = 0;
    double from = 0, to = 0;
};
using Profile = std::vector<ProfilePiece>;  // contiguous, from 0

// A drive's DC-bus power over one cycle (W, braking positive), the cycle's
// length and its largest braking power. `bus` is the bus's class: a duty
// given as a current is multiplied by its bus voltage. Raises an Error for
// a drive that cannot be turned into a cycle (its case's own error).
struct DriveCycle {
    Profile power;
    double cycle = 0;
    double peakBraking = 0;  // W
};
DriveCycle DriveCycleOf(const SizingCase& duty, VoltageClass bus, const TableSource& tables);

struct BusDrive {
    std::string name;
    std::string offsetText = "0", countText = "1";
    bool motorsIntoBus = true;
    SizingCase duty;
    std::filesystem::path file;  // the case file it was read from; empty for a case in place
};

struct BusFile {
    std::string name;
    std::string voltage, temperature, window, horizon;  // as typed
    EnergyEntries energy;                               // "energy": as a simple duty's, by zun-size's option names
    std::vector<BusDrive> drives;
    nlohmann::ordered_json doc;  // as read, unknown keys included
    std::filesystem::path home;  // the folder a drive's "file" is named from
};

// Reads a bus from its JSON text (`where` names it in messages) or file,
// bounded: at most kMaxBusDrives drives, each drive's case checked as a
// case file is; an Error names what is wrong and where.
BusFile ReadBusText(const std::string& text, const std::string& where, const std::filesystem::path& home = {});
BusFile ReadBusFile(const std::filesystem::path& file);
// Writes the bus as it was read, whole or not at all.
void WriteBusFile(const std::filesystem::path& file, const BusFile& bus);

// The bus as a window or the page edits it: its name and entries, and its
// drives in their new order, each kept from the drive it was (`from`, its
// keys this version does not know and its "file" kept) or new; a drive
// given a case holds it in place ("case" replaces "file"). The document is
// read again as a bus file is, so an edit that makes it invalid is refused
// with the same message. `where` names the bus in messages.
struct BusEdit {
    std::string name, voltage, temperature, window, horizon;
    struct Drive {
        std::optional<std::size_t> from;  // the drive of the bus it was; none for a new one
        std::string name, offset = "0", count = "1";
        bool motorsIntoBus = true;
        std::optional<SizingCase> duty;  // a new case; none keeps the one it had
    };
    std::vector<Drive> drives;
};
BusEdit BusEditOf(const BusFile& bus);
BusFile EditedBus(const BusFile& bus, const BusEdit& edit, const std::string& where);
// A bus with nothing in it yet, for a new window or page.
BusFile NewBus();

// The buses a project holds beside its cases ("buses": a list of bus
// documents, each as a .zunbus file holds it), read as bus files are from
// `home`, the project's folder; an Error names the bus ("bus 2 of
// site.zunproj: …").
std::vector<BusFile> ProjectBuses(const SizingProject& project, const std::string& where,
                                  const std::filesystem::path& home);

// The worst window of length `window` of a nonnegative piecewise-linear
// profile over [0, horizon]: its start and the charge in it. Periodic: the
// profile repeats with the horizon and a window may wrap round its end.
struct WorstWindow {
    double start = 0;
    double charge = 0;
};
WorstWindow WorstWindowOf(const Profile& profile, double horizon, double window, bool periodic);

// One of the bus's two sums, condensed and sized.
struct BusSum {
    Profile current;  // braking current over the horizon (A, nonnegative)
    double windowStart = 0, windowEnd = 0;
    double charge = 0;         // S, A·s
    double peakCurrent = 0;    // P, A
    bool neverBrakes = false;  // nothing to size: the sum stays at 0
    std::string currentText, timeText, periodText;
    std::vector<bool> brakingInWindow;  // by drive
    SimpleSelectionInputs inputs;
    SimpleSizing sized;
};

struct BusResult {
    double busVoltage = 0;
    double window = 0, horizon = 0;
    bool periodic = true;
    std::vector<std::string> notes;    // the horizon capped
    std::vector<double> cycles;        // by drive
    std::vector<double> peakCurrents;  // by drive: its own peak braking current × its count
    double peaksSum = 0;               // A
    double coincidence = 0;            // the shared bus's peak ÷ the peaks' sum
    BusSum brakingSum, sharedBus;
    // By drive: its braking current's average over each of kBusColumns
    // equal spans of the horizon (A), for the stacked chart.
    std::vector<std::vector<double>> driveColumns;
};

// The bus sized: raises an Error naming the drive ("drive 2 (Trolley): …")
// or the entry that cannot be used, and the code "never_brakes" when no
// drive ever brakes. Each sum's duty is sized with the bus's energy entries.
BusResult SizeBus(const BusFile& bus, const TableSource& tables);

// A project's bus sized: its result, or the error that stopped it.
struct SizedBus {
    BusFile bus;
    std::optional<BusResult> result;
    std::optional<Error> failure;
};
std::vector<SizedBus> SizeBuses(const std::vector<BusFile>& buses, const TableSource& tables);

// A profile's envelope over [0, horizon] in `columns` columns: for each,
// its least and its largest value, as two points at the column's middle.
std::vector<ChartPoint> ProfileEnvelope(const Profile& profile, double horizon, std::size_t columns);
// The bus's picture: each drive's braking current stacked (its average
// over each span), both sums and the shared bus's worst window.
Picture BusPictureOf(const BusFile& bus, const BusResult& result);

// What the window, the page, the report and zun-size show of a bus, in the
// program's language: each drive as a row (its name, its duty's kind, its
// offset, count and whether it motors into the bus, its cycle, its peak
// braking current and whether it brakes in each sum's worst window), the
// bus's figures, and each sum's figures.
std::string BusDriveKind(const SizingCase& duty);
std::vector<std::string> BusDriveHeaders();
// A drive's duty as typed, as (label, value) rows: a machine's entries and
// steps, an elevator's or a simple duty's entries, the working-condition
// steps; an empty entry is left out.
std::vector<std::pair<std::string, std::string>> BusDriveEntries(const SizingCase& duty);
std::vector<std::vector<std::string>> BusDriveRows(const BusFile& bus, const BusResult& result);
std::vector<std::pair<std::string, std::string>> BusFigureRows(const BusResult& result);
std::vector<std::pair<std::string, std::string>> BusSumRows(const BusSum& sum);
// Both sums' rows side by side: the figure, the braking sum's, the shared bus's.
std::vector<std::vector<std::string>> BusSumsSideBySide(const BusResult& result);
// The sum whose duty the bus hands over: the shared bus's, or the braking
// sum's when the shared bus never brakes.
const BusSum& HandedSum(const BusResult& result);
// The two sums' titles, in the order BusResult holds them.
inline constexpr const char* kBrakingSumTitle = ZUN_TR_NOOP("Bus", "Braking sum (each drive on its own bus)");
inline constexpr const char* kSharedBusTitle = ZUN_TR_NOOP("Bus", "Shared bus (motoring takes braking first)");

// The result as zun-size bus --json writes it.
nlohmann::json BusJson(const BusFile& bus, const BusResult& result);

}  // namespace zun
