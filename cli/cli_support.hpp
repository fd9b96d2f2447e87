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
inline constexpr const char* kConditionOptions[] = {"dc", "ac"};

// "; the selection current uses 65.6 % of it" for a model's line, or
// nothing where a share makes no sense: a selection current that is not
// positive, or one formed from a permissible current that is not positive.
std::string HeadroomText(float selectionCurrent, const std::vector<float>& permissibleCurrents, double limit);

// Refuses an empty path, such as --table "".
CLI::Validator NonEmptyPath();

// Reports an error as the error box would show it and returns kExitError.
int ReportError(std::ostream& err, const std::string& text);

// Reports a calculation's failure: "zun-size: --current: 'abc' is not a
// valid floating point value." (the option where the failure is about one
// entry); returns kExitError.
int ReportFailure(std::ostream& err, const Error& failure);

// The candidate nearest to `word` within two edits (a letter added, left
// out, changed, or two swapped), ignoring case; nothing when none is.
std::optional<std::string> NearestName(const std::string& word, const std::vector<std::string>& candidates);

// The voltage class of a --voltage value or a batch cell: "380", "380V" or
// "380 v"; nothing for any other text.
std::optional<VoltageClass> VoltageOfText(const std::string& text);

// Registers each subcommand on the application.
void AddSimpleCommand(CLI::App& app, Streams streams, int& status);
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
};

// Sizes one case as zun-size simple and zun-size elevator do, printing it;
// returns the exit status. With `opened`, a case saved again keeps its
// name, notes and the keys this version does not know.
int SizeSimple(const SimpleSelectionInputs& inputs, const EnergyEntries& entries, const TableSource& tables,
               const SizingOutput& output, Streams streams, const SizingCase* opened = nullptr);
int SizeElevator(const ElevatorTexts& texts, const EnergyEntries& entries, const TableSource& tables,
                 const SizingOutput& output, Streams streams, const SizingCase* opened = nullptr);


// Runs zun-size with its arguments (argv[0] included); returns the exit
// status: 0 done, 1 an error ended it (or the output could not be written),
// 2 a usage error. Nothing thrown leaves it.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zun::cli
