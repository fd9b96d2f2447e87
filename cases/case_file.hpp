#pragma once
// Case files (.zun) and projects (.zunproj): a sizing kept as the texts
// that were typed, so that opening it again reproduces the exact parse.
//
// A case is a JSON object: "format": "zun-case", "version": 1, "kind"
// ("simple" or "elevator"), "name", "notes", "entries" (the typed texts by
// zun-size's option names), "choices" (voltage, condition, suspension and
// continuous in zun-size's words), "profile" (the working-condition steps
// the duty was built from, when it was), "trace" (the measured trace it was
// condensed from, when it was: file, SHA-256, options, figures), "machine"
// (the machine the duty was handed over from: "kind", "entries" as typed by
// zun-size's option names, a bench's "steps"), "energy" (the energy entries
// given), and "saved" (what the calculation gave when it was saved: model,
// selection current, messages or the error, the table's SHA-256 and the
// program's version). Keys this version does not know are kept, in their
// place, when a case is saved again. A project is {"format": "zun-project",
// "version": 1, "name", "cases": [...]}; JSON Lines of cases (one a line)
// are read as a project too.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cases/trace_sizing.hpp"
#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/elevator_calculation.hpp"
#include "machines/machine_duty.hpp"
#include "energy/energy.hpp"

namespace zun {

inline constexpr int kCaseVersion = 1;
inline constexpr const char* kCaseFormat = "zun-case";
inline constexpr const char* kProjectFormat = "zun-project";
// Files larger than this are refused before they are read.
inline constexpr std::uintmax_t kMaxCaseFileBytes = std::uintmax_t{64} << 20;
inline constexpr std::size_t kMaxProjectCases = 100000;
// How much a case's name and notes take as typed in a window or the page
// (counted as the boxes count: UTF-16 units). A file may hold more; it is
// read and kept whole.
inline constexpr int kCaseNameCharacters = 120;
inline constexpr int kCaseNotesCharacters = 4000;

// What a calculation gave when its case was saved.
// Its messages and error keep their codes beside the texts, which are in
// the language the case was saved in ("language": "design", "en", "zh-TW").
struct SavedResult {
    std::optional<std::string> model;
    std::optional<double> selectionCurrent;
    std::vector<Said> messages;
    std::optional<Said> error;  // as the error box showed it
    std::string tableSha256;
    std::string program;
    std::string language;
};

// A saved text in the language of the moment: as saved when the case was
// saved in it, else said again from its code.
std::string SavedText(const Said& said, const std::string& language);

class SizingCase {
public:
    enum class Kind { Simple, Elevator };

    SizingCase() = default;  // NOLINT(bugprone-exception-escape): an empty document allocates nothing
    // A case of the entries as typed.
    static SizingCase FromSimple(const SimpleSelectionInputs& inputs, const WorkingConditionProfile* profile = nullptr);
    static SizingCase FromElevator(const ElevatorTexts& texts);

    Kind kind() const;
    std::string name() const;
    void SetName(const std::string& name);
    std::string notes() const;
    void SetNotes(const std::string& notes);

    SimpleSelectionInputs SimpleInputs() const;
    ElevatorTexts ElevatorInputs() const;
    std::optional<WorkingConditionProfile> Profile() const;
    // The measured trace the duty was condensed from; none clears it.
    std::optional<TraceRecord> Trace() const;
    void SetTrace(const std::optional<TraceRecord>& trace);
    // The machine the duty was handed over from (its entries as typed); none
    // clears it. A case with one is sized from the machine.
    std::optional<MachineTexts> Machine() const;
    void SetMachine(const std::optional<MachineTexts>& machine);
    EnergyEntries Energy() const;
    void SetEnergy(const EnergyEntries& entries);

    std::optional<SavedResult> Saved() const;
    void SetSaved(const SavedResult& saved);

    // This case with another's entries set into it, as a window updates the
    // case it opened: each entry, choice and energy entry in its place (a
    // known energy entry the other leaves out is taken out), the steps and
    // the trace and the machine as the other has them; every key this version does not
    // know, at the top or inside a block, stays where it was. A case of the
    // other kind is the other.
    SizingCase Updated(const SizingCase& shown) const;

    // The folder of the file the case was read from or written to, against
    // which a relative trace name is resolved (none for a case of the page's
    // or the windows' own): writing it to another folder names its trace
    // again from there.
    const std::filesystem::path& home() const { return home_; }
    void SetHome(std::filesystem::path folder) { home_ = std::move(folder); }

    // The document as it is written; unknown keys included.
    const nlohmann::ordered_json& json() const { return doc_; }
    // Reads a case from its JSON (one object); raises an Error naming what
    // is wrong. `where` names the place in messages ("case.zun", "line 3").
    static SizingCase FromJson(nlohmann::ordered_json doc, const std::string& where);

    // The text written to a .zun file: two-space indented JSON and a line end.
    std::string Text() const;

private:
    nlohmann::ordered_json doc_;
    std::filesystem::path home_;
};

struct SizingProject {
    std::string name;
    std::vector<SizingCase> cases;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();  // keys this version does not know
    std::vector<std::string> keyOrder;  // the top-level keys as read, so that saving keeps their places
    // What reading did to a case (its index) that its reader should hear of.
    std::vector<std::pair<std::size_t, std::string>> readNotes;
    std::string Text() const;
};

// Reads a case file, bounded; an Error names what is wrong and where (line
// and column for JSON that does not parse).
SizingCase ReadCaseFile(const std::filesystem::path& file);

// Reads a project: a .zunproj file, a JSON Lines file of cases, or a single
// case file (a project of one).
SizingProject ReadProjectFile(const std::filesystem::path& file);

// The name a case of a project is shown by: its own, or "case N" (N counted
// from 1) in the language of the moment.
std::string CaseShownName(const std::string& name, std::size_t number);

// Reads a project, or a case as a project of one, from the text of a file
// named `name` (a file the browser was handed): the same checks and texts.
SizingProject ReadProjectText(const std::string& text, const std::string& name);

// Writes whole or not at all, with the umask's mode.
void WriteCaseFile(const std::filesystem::path& file, const SizingCase& sized);
void WriteProjectFile(const std::filesystem::path& file, const SizingProject& project);

// The message comparing a case's saved result with the one calculated now,
// or nothing when they agree ("saved with ZUN-H02; the table read now gives
// ZUN-H03").
std::optional<std::string> ChangedResultText(const SavedResult& saved, const SavedResult& now);

}  // namespace zun
