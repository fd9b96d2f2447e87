#pragma once
// A measured trace sized as a simple duty: its condensed figures handed
// over as the working-condition window hands its figures over, and the
// trace's own figures in JSON.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "duty/measured_trace.hpp"
#include "duty/simple_selection.hpp"

namespace zun {

// The simple duty of a trace: its current, working time and period texts,
// with the voltage class, condition and temperature the user gives.
SimpleSelectionInputs TraceDutyInputs(const TraceSummary& trace, std::optional<VoltageClass> voltage,
                                      std::optional<CurrentCondition> condition, const std::string& temperatureText);

// The `trace` object of zun-size trace --json.
nlohmann::json TraceJson(const TraceSummary& trace);

}  // namespace zun
