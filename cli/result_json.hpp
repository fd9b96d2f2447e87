#pragma once
// The JSON of a calculation that ran to its end, as zun-size writes it for
// one case (--json) and for each row of a batch (--format jsonl).
#include <nlohmann/json.hpp>

#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"

namespace zun::cli {

nlohmann::json SimpleResultJson(const SimpleSelectionResult& result);

// The elevator's figures, segments, requirement, energy per round trip (J),
// model, messages and chart ranges.
nlohmann::json ElevatorResultJson(const ElevatorResult& result);

}  // namespace zun::cli
