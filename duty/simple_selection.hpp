#pragma once
// Simple duty selection: from a current, a working time and a period (or a
// continuous duty), a temperature, a voltage class and a condition, the duty
// in %ED and the smallest ZUN model that carries the current.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/texts.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun {

enum class CurrentCondition {
    DcBus = 0,      // "VFD DCBUS current(Adc)"
    UnitOutput = 1  // "ZUN output current(Aac)"
};

inline constexpr const char* kDcBusConditionText = ZUN_TR_NOOP("Selection", "VFD DCBUS current(Adc)");
inline constexpr const char* kUnitOutputConditionText = ZUN_TR_NOOP("Selection", "ZUN output current(Aac)");
inline constexpr const char* kTemperatureRangeText = kSaidTemperatureRange.source;
inline constexpr const char* kConditionMissingText = kSaidConditionMissing.source;

// The entries as the boxes hold them: texts are converted at the step where
// their value is first needed, so the first bad text in that order is the
// one reported.
struct SimpleSelectionInputs {
    std::optional<VoltageClass> voltage;
    std::optional<CurrentCondition> condition;
    std::string currentText;
    std::string temperatureText;
    std::string workingTimeText;
    std::string periodText;
    bool continuous = false;
};

// Every value the calculation reached, in the order it reached them. Fields
// stay empty where the mode or an early end skips them. `failure` holds the
// error that ended the calculation, if any; the fields before it stand.
struct SimpleSelectionResult {
    std::optional<float> current;
    std::optional<float> workingTime;
    std::optional<float> period;
    std::optional<float> duty;            // unrounded, %ED
    std::optional<std::string> dutyText;  // as the duty panel shows it
    std::optional<int> timeIndex;
    std::optional<float> permissibleCurrent;  // per cent
    std::optional<float> temperatureFactor;
    std::optional<std::string> temperatureText;  // the corrected box text
    std::optional<int> voltage;                  // V used by the formula
    std::optional<float> unitCurrent;            // unit AC current, A
    std::optional<float> equivalentCurrent;      // before the temperature factor
    std::optional<float> selectionCurrent;       // x
    std::optional<UnitModel> model;
    bool overCurrent = false;
    std::vector<Said> messages;  // informational boxes, in order
    // Said beside the result, not in a box: what was done at the table's
    // edge (a duty below 1 %ED, a working time below 0.1 s) …
    std::vector<Said> notes;
    // … and what looks wrong though it changes no figure (the table's).
    std::vector<Said> warnings;
    std::optional<Error> failure;
    std::shared_ptr<const LoadedTable> table;  // the table the calculation read
};

SimpleSelectionResult ComputeSimpleSelection(const SimpleSelectionInputs& inputs, const DeratingTable& table);

// The calculate button's whole sequence, as the window and zun-size run it:
// the table is read from `tables`, then the selection is computed. A table
// that cannot be read ends it before anything else, in `failure`.
SimpleSelectionResult CalculateSimpleSelection(const SimpleSelectionInputs& inputs, const TableSource& tables);

// The condition list's texts, in item order.
inline constexpr const char* kConditionTexts[] = {kDcBusConditionText, kUnitOutputConditionText};

}  // namespace zun
