#pragma once
// The ZUN models of each voltage class, smallest first, with their current
// limits, and the selection of the smallest model that carries a current.
#include <optional>
#include <span>
#include <string>

#include "common/said.hpp"
#include "common/texts.hpp"

namespace zun {

enum class VoltageClass { V220 = 0, V380 = 1, V440 = 2 };

struct UnitModel {
    const char* name;
    double limit;  // amperes; compared with the single-precision current as a double
};

// The ordered model list of a voltage class (380 V and 440 V share one).
std::span<const UnitModel> UnitCatalogue(VoltageClass voltage);

// The first model whose limit is at least x, or nothing when x exceeds the
// last limit of the class.
std::optional<UnitModel> SelectUnit(VoltageClass voltage, float x);

// How a selection current sits against the model chosen for it: the
// model, the share of its limit used (none when the selection current or
// a permissible current it came from is not positive: such a share means
// nothing), and the next smaller model of the class, which does not fit.
struct ModelMargin {
    UnitModel model;
    std::optional<double> sharePercent;  // selection current ÷ limit × 100
    std::optional<UnitModel> nextSmaller;
};
ModelMargin MarginOfModel(VoltageClass voltage, float selectionCurrent, const UnitModel& model,
                          std::span<const float> permissibleCurrents);

// Over-current texts, as designed (translated in the context "Selection").
inline constexpr const char* kOverCurrentText = kSaidOverCurrent.source;
inline constexpr const char* kElevatorOverCurrent220Text = kSaidOverCurrent220.source;

// "220V", "380V", "440V".
const char* VoltageText(VoltageClass voltage);
int VoltageNumber(VoltageClass voltage);

}  // namespace zun
