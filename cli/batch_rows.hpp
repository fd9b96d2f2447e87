#pragma once
// The two kinds of batch row: their input columns, the cells as a case's
// entries, and the result columns.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"

namespace zun::cli {

// The input columns of a kind, by their names; `required` ones must be in
// the header, `flag` ones hold yes or no.
struct InputColumn {
    const char* name;
    bool required;
    bool flag = false;
};

inline const std::vector<InputColumn> kSimpleColumns = {
    {"voltage", false}, {"condition", false}, {"current", true},           {"temperature", true},
    {"time", false},    {"period", false},    {"continuous", false, true},
};

using ElevatorField = std::string ElevatorTexts::*;
inline const std::vector<std::pair<InputColumn, ElevatorField>> kElevatorColumns = {
    {{"suspension", true}, nullptr},
    {{"max-load", true}, &ElevatorTexts::maxLoad},
    {{"car-weight", true}, &ElevatorTexts::carWeight},
    {{"weighting", false}, &ElevatorTexts::weighting},
    {{"speed", true}, &ElevatorTexts::speed},
    {{"cable-diameter", true}, &ElevatorTexts::cableDiameter},
    {{"me-efficiency", false}, &ElevatorTexts::meEfficiency},
    {{"inertia", true}, &ElevatorTexts::inertia},
    {{"reduction-ratio", true}, &ElevatorTexts::reductionRatio},
    {{"motor-efficiency", false}, &ElevatorTexts::motorEfficiency},
    {{"voltage", false}, nullptr},
    {{"vfd-voltage", true}, &ElevatorTexts::vfdVoltage},
    {{"pf-motor", false}, &ElevatorTexts::pfMotor},
    {{"pf-generator", false}, &ElevatorTexts::pfGenerator},
    {{"source-voltage", true}, &ElevatorTexts::sourceVoltage},
    {{"vfd-efficiency", false}, &ElevatorTexts::vfdEfficiency},
    {{"t1", true}, &ElevatorTexts::t1},
    {{"t2", true}, &ElevatorTexts::t2},
    {{"t3", true}, &ElevatorTexts::t3},
    {{"t4", true}, &ElevatorTexts::t4},
};

inline const std::vector<std::string> kSimpleResultColumns = {
    "duty_text",         "time_index", "permissible_current", "temperature_factor", "unit_current",
    "selection_current", "model"};
inline const std::vector<std::string> kElevatorResultColumns = {
    "motor_speed_text", "torque_text",       "max_torque_text", "pattern",
    "time_index",       "selection_current", "model",           "energy_per_round_trip"};

// What a row read and what its calculation reached.
struct SimpleRow {
    SimpleSelectionInputs inputs;
    SimpleSelectionResult result;
};
struct ElevatorRow {
    ElevatorTexts texts;
    ElevatorResult result;
};

// A row's problem with its own cells, before any calculation, and the
// column it is about (none for the row as a whole).
struct RowError {
    std::string text;
    std::string column{};
    std::string code = "row_invalid";
    std::vector<std::string> args{};
    // A row's error said with its code.
    static RowError Of(Said said, std::string column = {}) {
        return {std::move(said.text), std::move(column), std::move(said.code), std::move(said.args)};
    }
};

bool FlagCell(const std::string& cell, const char* column);

std::optional<VoltageClass> VoltageCell(const std::string& cell);

// Input column → cell index, looked up by any text without a copy.
using ColumnIndex = std::map<std::string, std::size_t, std::less<>>;

// The optional text of one cell: nothing for an absent column.
class RowCells {
public:
    RowCells(const std::vector<std::string>& cells, const ColumnIndex& columns) : cells_(cells), columns_(columns) {}
    const std::string* Find(std::string_view column) const {
        const auto at = columns_.find(column);
        return at == columns_.end() || at->second >= cells_.size() ? nullptr : &cells_[at->second];
    }

private:
    const std::vector<std::string>& cells_;
    const ColumnIndex& columns_;
};

SimpleSelectionInputs SimpleInputs(const RowCells& row);

// The cell of each elevator input column, in the order of kElevatorColumns.
using ElevatorCells = std::vector<const std::string*>;

ElevatorTexts ElevatorInputTexts(const RowCells& row, const ElevatorCells& cells);

// The result columns' cells, each appended to a CSV line after a comma.
void AppendSimpleResultCells(std::string& line, const SimpleSelectionResult& r);
void AppendElevatorResultCells(std::string& line, const ElevatorResult& r);

}  // namespace zun::cli
