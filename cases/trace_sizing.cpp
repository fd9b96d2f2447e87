#include "cases/trace_sizing.hpp"

#include "cases/result_json.hpp"

namespace zun {

SimpleSelectionInputs TraceDutyInputs(const TraceSummary& t, std::optional<VoltageClass> voltage,
                                      std::optional<CurrentCondition> condition, const std::string& temperatureText) {
    SimpleSelectionInputs in;
    in.voltage = voltage;
    in.condition = condition;
    in.currentText = t.currentText;
    in.temperatureText = temperatureText;
    in.workingTimeText = t.timeText;
    in.periodText = t.periodText;
    in.continuous = false;
    return in;
}

nlohmann::json TraceJson(const TraceSummary& t) {
    nlohmann::json gaps = nlohmann::json::array();
    for (const TraceGap& g : t.gaps) gaps.push_back({{"line", g.line}, {"start", g.start}, {"length", g.length}});
    return {{"samples", t.samples},
            {"duration", t.duration},
            {"period", t.period},
            {"window_start", t.windowStart},
            {"window_end", t.windowEnd},
            {"ampere_seconds", t.ampereSeconds},
            {"peak_current", SingleJson(t.peakCurrent)},
            {"working_time", t.workingTime},
            {"median_step", t.medianStep},
            {"gaps", gaps},
            {"gap_count", t.gapCount},
            {"current_text", t.currentText},
            {"time_text", t.timeText},
            {"period_text", t.periodText}};
}

}  // namespace zun
