/*
 * Turns sizing results into JSON objects for the command line: SimpleResultJson for a simple duty,
 * and ElevatorResultJson for an elevator, which nests one SegmentJson object per segment of the
 * trip. An optional value is written only when it is set, so its key is absent otherwise. "model"
 * and "messages" are always written, and "model" is null when no model was chosen. Float values go
 * through SingleJson.
 */
#include "cli/result_json.hpp"

#include "cli/cli_support.hpp"

namespace zun::cli {
namespace {

// The load gives the mode and the powers, and the currents give the electrical side of the same
// segment. Any mode other than DriveMode::Motor is written as "generator".
nlohmann::json SegmentJson(const SegmentLoad& load, const SegmentCurrents& c) {
    return {
        {"mode", load.mode == DriveMode::Motor ? "motor" : "generator"},
        {"load_power", SingleJson(load.loadPower)},
        {"shaft_power", SingleJson(load.shaftPower)},
        {"electrical_power", SingleJson(c.electricalPower)},
        {"vfd_current", SingleJson(c.vfdCurrent)},
        {"dc_power", SingleJson(c.dcPower)},
        {"unit_current", SingleJson(c.unitCurrent)},
    };
}

}  // namespace

// A reader must test each optional key for presence. Only "model" and "messages" are sure to
// appear.
nlohmann::json SimpleResultJson(const SimpleSelectionResult& r) {
    nlohmann::json j;
    if (r.duty) j["duty"] = SingleJson(*r.duty);
    if (r.dutyText) j["duty_text"] = *r.dutyText;
    if (r.timeIndex) j["time_index"] = *r.timeIndex;
    if (r.permissibleCurrent) j["permissible_current"] = SingleJson(*r.permissibleCurrent);
    if (r.temperatureFactor) j["temperature_factor"] = SingleJson(*r.temperatureFactor);
    if (r.temperatureText) j["temperature_text"] = *r.temperatureText;
    if (r.unitCurrent) j["unit_current"] = SingleJson(*r.unitCurrent);
    if (r.selectionCurrent) j["selection_current"] = SingleJson(*r.selectionCurrent);
    j["model"] = r.model ? nlohmann::json(r.model->name) : nlohmann::json(nullptr);
    j["messages"] = r.messages;
    return j;
}

nlohmann::json ElevatorResultJson(const ElevatorResult& r) {
    nlohmann::json j;
    if (r.weightingText) j["weighting_text"] = *r.weightingText;
    j["motor_speed"] = SingleJson(r.load.motorSpeed);
    j["motor_speed_text"] = *r.motorSpeedText;
    j["torque_text"] = *r.torqueText;
    j["max_torque_text"] = *r.maxTorqueText;
    j["segments"] = nlohmann::json::array();
    // The loop runs over the currents and reads the segment at the same index, so the load must
    // have at least as many segments as there are currents.
    for (std::size_t k = 0; k < r.currents.size(); ++k) j["segments"].push_back(SegmentJson(r.load.segments[k], r.currents[k]));
    // The requirement keys appear only when a requirement was computed. Within that block, the
    // up_* keys appear only when upComputed is set.
    if (const auto& q = r.requirement) {
        j["pattern"] = q->pattern ? nlohmann::json(PatternText(*q->pattern)) : nlohmann::json(nullptr);
        j["working_time"] = SingleJson(q->workingTime);
        j["duty"] = SingleJson(q->duty);
        j["time_index"] = q->timeIndex;
        j["permissible_current"] = SingleJson(q->permissibleCurrent);
        j["equivalent_current"] = SingleJson(q->equivalentCurrent);
        if (q->upComputed) {
            j["up_duty"] = SingleJson(q->upDuty);
            j["up_time_index"] = q->upTimeIndex;
            j["up_permissible_current"] = SingleJson(q->upPermissibleCurrent);
            j["up_equivalent_current"] = SingleJson(q->upEquivalentCurrent);
        }
        j["selection_current"] = SingleJson(q->selectionCurrent);
    }
    j["energy_per_round_trip"] = ReturnedEnergy(r.currents, *r.inputs);
    j["model"] = r.model ? nlohmann::json(r.model->name) : nlohmann::json(nullptr);
    j["messages"] = r.messages;
    const CyclePoints& ch = *r.charts;
    // A summary of the chart rather than its series: each axis is a [min, max] pair, and the point
    // count is taken from the motor-speed series.
    j["chart"] = {
        {"current_axis", {ch.currentMin, ch.currentMax}},
        {"speed_axis", {ch.speedMin, ch.speedMax}},
        {"points_per_series", ch.motorSpeed.size()},
    };
    return j;
}

}  // namespace zun::cli
