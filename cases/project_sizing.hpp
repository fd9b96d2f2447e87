#pragma once
// Sizing the cases of a case file or project, the one way the window, zun-size
// case, batch and the page size them: each case's whole sequence (its
// choices, the calculation, the energy block, the notes), what a case file
// keeps of it, and what changed since it was saved; the table is read and
// hashed once for a whole project.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"

namespace zun {

struct CaseOutcome {
    std::string name;
    std::string caseNotes;  // the case's own notes, for its report
    SizingCase::Kind kind = SizingCase::Kind::Simple;
    std::optional<std::string> model;
    std::optional<double> sharePercent;  // selection current ÷ the model's limit × 100
    std::string status;                  // "sized", "over current", "no voltage class", "no feedback", or the error
    bool failed = false;
    std::optional<double> kwhPerYear;  // at the mains
    // The calculation itself, for the report and the readable output.
    SimpleSelectionInputs simpleInputs{};  // a machine's: the duty it handed over
    std::optional<MachineDuty> machine;    // the machine and the cycle its duty was condensed from
    std::optional<SimpleSelectionResult> simple;
    ElevatorTexts elevatorTexts{};
    std::optional<ElevatorResult> elevator;
    std::optional<EnergyResult> energy;
    std::vector<Said> notes;
    std::optional<Error> failure;        // a choice, the calculation or the energy block
    SavedResult saved;                   // what a case file keeps of this sizing
    std::optional<std::string> changed;  // against the result the case was saved with
    std::optional<Headroom> headroom;    // when asked for

    SimpleSizing SimpleSized() const;
    ElevatorSizing ElevatorSized() const;
};

// The SHA-256 of a table as it was read ("" where it cannot be told).
using TableHash = std::function<std::string(const LoadedTable&)>;

// One case with a table already read and hashed; with `headroom`, how far
// its main entries may rise too.
CaseOutcome SizeCase(const SizingCase& sized, const TableSource& tables, const std::string& tableSha256 = {},
                     bool headroom = false);

// Every case, with the table read once and hashed once.
std::vector<CaseOutcome> SizeProject(const SizingProject& project, const TableSource& tables,
                                     const TableHash& hash = {}, bool headroom = false);

// A project's totals over the cases that ran to their end: the yearly
// energy of those that have one, and their savings by currency, in the
// order the currencies first appear.
struct ProjectTotals {
    std::size_t cases = 0;
    std::size_t sized = 0;       // a model chosen
    std::size_t withEnergy = 0;  // a yearly energy
    double kwhPerYear = 0;
    std::vector<std::pair<std::string, double>> savingsPerYear;
};
ProjectTotals TotalsOf(const std::vector<CaseOutcome>& outcomes);

}  // namespace zun
