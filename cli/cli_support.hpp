#pragma once
// Helpers shared by the zun-size subcommands.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/error.hpp"
#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"
#include "report/sizing_report.hpp"
#include "cases/choices.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun::cli {

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

// The --voltage values, and the voltage class they name (nothing for an
// empty value).
CLI::Validator VoltageOption();
std::optional<VoltageClass> ParseVoltage(const std::string& text);

// The --condition values, in the condition list's order.
inline constexpr const auto& kConditionOptions = kConditionWords;

// "; the selection current uses 65.6 % of it" for a model's line, or
// nothing where a share makes no sense: a selection current that is not
// positive, or one formed from a permissible current that is not positive.
std::string HeadroomText(VoltageClass voltage, float selectionCurrent, const std::vector<float>& permissibleCurrents,
                         const UnitModel& model);

// "  Headroom   up to 22.6 A, 50.3 ℃" and what lies beyond it, the labels
// padded to `width`.
void PrintHeadroom(std::ostream& out, const Headroom& headroom, std::size_t width);

// Refuses an empty path, such as --table "".
CLI::Validator NonEmptyPath();

// Reports an error as the error box would show it and returns kExitError.
int ReportError(std::ostream& err, const std::string& text);

// Reports a calculation's failure: "zun-size: --current: 'abc' is not a
// valid floating point value." (the option where the failure is about one
// entry; "zun-size: Lift 2: --current: …" for a named case of a project);
// returns kExitError.
int ReportFailure(std::ostream& err, const Error& failure, const std::optional<std::string>& caseName = std::nullopt);

// The candidate nearest to `word` within two edits (a letter added, left
// out, changed, or two swapped), ignoring case; nothing when none is.
std::optional<std::string> NearestName(const std::string& word, const std::vector<std::string>& candidates);

// Two outputs given the same file ("--output and --save-project name the
// same file …"), as a usage error to report before anything is written;
// nothing when each names a file of its own. Each pair is an option's
// name and its value; empty values are not given.
std::optional<std::string> SameOutputText(const std::vector<std::pair<std::string, std::string>>& outputs);
// The same, and an output naming one of the files a command reads (`inputs`:
// each named by its option, or for a file given by position by what it
// is), through links too: refused before anything is written. "-" is the
// standard output or input, never a file.
std::optional<std::string> OutputClashText(const std::vector<std::pair<std::string, std::string>>& outputs,
                                           const std::vector<std::pair<std::string, std::string>>& inputs);
// The table a command reads as an input of OutputClashText: --table when
// given, else the file the program would find.
std::pair<std::string, std::string> TableInput(const std::string& table);

// A file written whole or not at all; "-" is standard output.
void WriteWhole(const std::string& file, const std::string& text, const char* what, Streams s);

// Registers each subcommand on the application.
// The entries of a simple duty as options, shared by zun-size simple and
// sweep simple (where the varied entry need not be given).
struct SimpleEntryOptions {
    std::string voltage;
    std::string condition;
    std::string current;
    std::string temperature;
    std::string time;
    std::string period;
    bool continuous = false;
    std::string table;
    EnergyEntries energy;
};
struct SimpleEntryHandles {
    CLI::Option* current = nullptr;
    CLI::Option* temperature = nullptr;
    CLI::Option* time = nullptr;
    CLI::Option* period = nullptr;
    CLI::Option* continuous = nullptr;
};
SimpleEntryHandles AddSimpleEntryOptions(CLI::App* command, SimpleEntryOptions& options, bool required);
SimpleSelectionInputs SimpleInputsOf(const SimpleEntryOptions& options);

// The same for an elevator.
struct ElevatorEntryOptions {
    ElevatorTexts texts;
    std::string suspension;
    std::string voltage;
    std::string table;
    EnergyEntries energy;
};
void AddElevatorEntryOptions(CLI::App* command, ElevatorEntryOptions& options, bool required);
ElevatorTexts ElevatorTextsOf(const ElevatorEntryOptions& options);

void AddSimpleCommand(CLI::App& app, Streams streams, int& status);
void AddSweepCommand(CLI::App& app, Streams streams, int& status);
void AddMapCommand(CLI::App& app, Streams streams, int& status);
void AddTraceCommand(CLI::App& app, Streams streams, int& status);
void AddMachineCommand(CLI::App& app, Streams streams, int& status);
void AddBusCommand(CLI::App& app, Streams streams, int& status);
void AddElevatorCommand(CLI::App& app, Streams streams, int& status);
void AddProfileCommand(CLI::App& app, Streams streams, int& status);
void AddInertiaCommand(CLI::App& app, Streams streams, int& status);
void AddBatchCommand(CLI::App& app, Streams streams, int& status);
void AddCaseCommand(CLI::App& app, Streams streams, int& status);

// Where one sized case goes: JSON or the readable lines, a report, a case
// file; `name` is written into the JSON of a project's case.
struct SizingOutput {
    bool json = false;
    std::string report{};
    std::string saveCase{};
    std::optional<std::string> name{};
    std::string notes{};                   // a case file's notes, for the report's heading
    std::vector<std::string> map{};        // the report's coverage map: the --x and --y ranges, or none
    const MachineDuty* machine = nullptr;  // the machine the duty was handed over from
};

// A machine's cycle as the readable output shows it above the duty's result.
void PrintMachine(std::ostream& out, const MachineCycle& cycle);
// A DC bus as zun-size bus prints it: its figures, its drives, both sums
// and the energy of the duty handed over.
void PrintBus(std::ostream& out, const BusFile& bus, const BusResult& result);

// The coverage map a report ends with, of the two ranges (none without
// them); a range that cannot be read raises an Error naming --map.
std::optional<ReportMap> ReportMapOf(const std::vector<std::string>& ranges, const SimpleSelectionInputs& inputs,
                                     const TableSource& tables);
std::optional<ReportMap> ReportMapOf(const std::vector<std::string>& ranges, const ElevatorTexts& texts,
                                     const TableSource& tables);

// Sizes one case as zun-size simple and zun-size elevator do, printing it;
// returns the exit status.
int SizeSimple(const SimpleSelectionInputs& inputs, const EnergyEntries& entries, const TableSource& tables,
               const SizingOutput& output, Streams streams);
int SizeElevator(const ElevatorTexts& texts, const EnergyEntries& entries, const TableSource& tables,
                 const SizingOutput& output, Streams streams);
// Prints a case already sized: the notes, the failure, or the result (and
// its report).
int ShowSimple(const SimpleSelectionInputs& inputs, const SimpleSizing& sized, const SizingOutput& output,
               Streams streams);
int ShowElevator(const ElevatorTexts& texts, const ElevatorSizing& sized, const SizingOutput& output, Streams streams);

// Runs zun-size with its arguments (argv[0] included); returns the exit
// status: 0 done, 1 an error ended it (or the output could not be written),
// 2 a usage error. Nothing thrown leaves it.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zun::cli
