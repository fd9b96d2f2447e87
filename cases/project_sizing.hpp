#pragma once
// Sizing every case of a project with one table: each case's model, its
// share of the model's limit, its status and its yearly energy where its
// entries give one, with the results a report needs.
#include <optional>
#include <string>
#include <vector>

#include "cases/case_file.hpp"

namespace zun {

struct CaseOutcome {
    std::string name;
    SizingCase::Kind kind = SizingCase::Kind::Simple;
    std::optional<std::string> model;
    std::optional<double> sharePercent;  // selection current ÷ the model's limit × 100
    std::string status;                  // "sized", "over current", "no voltage class", "no feedback", or the error
    bool failed = false;
    std::optional<double> kwhPerYear;    // at the mains
    // The calculation itself, for the report.
    SimpleSelectionInputs simpleInputs{};
    std::optional<SimpleSelectionResult> simple;
    ElevatorTexts elevatorTexts{};
    std::optional<ElevatorResult> elevator;
    std::optional<EnergyResult> energy;
};

CaseOutcome SizeCase(const SizingCase& sized, const TableSource& tables);

// Every case with the table read once.
std::vector<CaseOutcome> SizeProject(const SizingProject& project, const TableSource& tables);

}  // namespace zun
