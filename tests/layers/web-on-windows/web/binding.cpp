// The browser edition reaching a window: refused.
#include "elevator/ui/elevator_view.hpp"
