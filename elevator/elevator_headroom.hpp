#pragma once
// The headroom of an elevator: the max. load in whole kg up to 100,000 kg,
// and the speed on the 0.1 m/min grid up to 1,000 m/min
// (rating/headroom.hpp).
#include <optional>

#include "elevator/elevator_calculation.hpp"
#include "rating/headroom.hpp"

namespace zun {

// Only for a calculation that chose a model; nothing otherwise.
std::optional<Headroom> ElevatorHeadroom(const ElevatorTexts& texts, const ElevatorResult& result,
                                         const DeratingTable& table);

}  // namespace zun
