// A window of a subsystem that reaches into the program above it: the layer
// check must refuse this tree.
#include "app/ui/tform1.hpp"
