#pragma once
// The elevator calculation behind the calculate button, from the entry texts
// to the selected model, recording everything it reached in its order so that
// the window can show exactly what a failure leaves behind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "elevator/cycle_plot.hpp"
#include "elevator/elevator_model.hpp"

namespace zun {

struct ElevatorResult {
    // The checks before the calculation: the weighting coefficient's
    // replacement (its message is the first of `messages`), and whether the
    // checks passed, so that the window prepares its charts.
    std::optional<std::string> weightingText;
    std::size_t checkMessages = 0;  // messages shown by the checks
    bool checksPassed = false;
    std::optional<ElevatorInputs> inputs;
    ElevatorLoad load;
    std::optional<std::string> motorSpeedText;  // Panel4
    int segmentsDone = 0;                       // segments with shaft power and currents
    std::array<SegmentCurrents, kSegmentCount> currents{};
    std::optional<std::string> torqueText;     // Panel3
    std::optional<std::string> maxTorqueText;  // Panel5
    std::optional<CyclePoints> charts;
    bool requirementDone = false;
    std::optional<ElevatorRequirement> requirement;  // nothing: no feedback
    std::optional<UnitModel> model;                  // Panel6
    bool overCurrent = false;
    std::vector<Said> messages;  // informational boxes, in order
    // Said beside the result, not in a box: what was done at the table's
    // edge, and entries no real lift has (they change no figure).
    std::vector<Said> notes;
    std::vector<Said> warnings;
    std::optional<Error> failure;
    std::shared_ptr<const LoadedTable> table;  // the table the calculation read
};

// Everything after the weighting check and the table load: reads the texts
// in order, computes the load, segments, torques, charts and requirement,
// and selects a model for the chosen voltage class.
// With `sampleCharts` false the charts keep their axes and their number of
// points but not the points (for sizing many cases, where nobody draws them).
ElevatorResult ComputeElevator(const ElevatorTexts& texts, const DeratingTable& table, bool sampleCharts = true);

// The calculate button's whole sequence, as the window and zun-size run it:
// a missing suspension is refused first, a weighting coefficient above the
// limit is replaced (with its message), the table is read from `tables`,
// then ComputeElevator runs on the texts.
ElevatorResult CalculateElevator(const ElevatorTexts& texts, const TableSource& tables, bool sampleCharts = true);

}  // namespace zun
