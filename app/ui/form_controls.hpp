#pragma once
// The main window's controls as each calculation's view reads its entries
// from them and writes its results into them.
#include "duty/ui/simple_selection_view.hpp"
#include "elevator/ui/cycle_charts.hpp"
#include "elevator/ui/elevator_view.hpp"

namespace Ui {
class TForm1;
}

namespace zun::ui {

SimpleSelectionControls SimpleControlsOf(Ui::TForm1& form);
// With the cycle charts' series, which the form does not hold.
ElevatorControls ElevatorControlsOf(Ui::TForm1& form, const CycleChartViews& charts);

}  // namespace zun::ui
