#pragma once
// The headroom of either kind of case (see rating/headroom.hpp).
#include "duty/simple_headroom.hpp"
#include "elevator/elevator_headroom.hpp"
