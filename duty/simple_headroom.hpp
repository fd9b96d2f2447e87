#pragma once
// The headroom of a simple duty: the current on the 0.1 A grid, and the
// temperature on the 0.1 ℃ grid up to 60 ℃ (rating/headroom.hpp).
#include <optional>

#include "duty/simple_selection.hpp"
#include "rating/headroom.hpp"

namespace zun {

// Only for a calculation that chose a model; nothing otherwise.
std::optional<Headroom> SimpleHeadroom(const SimpleSelectionInputs& inputs, const SimpleSelectionResult& result,
                                       const DeratingTable& table);

}  // namespace zun
