/*
 * For a result that selected a model under a voltage class, searches how far the maximum load and
 * the speed can go. Each trial reruns ComputeElevator with unsampled charts on the texts with that
 * one field replaced.
 */
#include "elevator/elevator_headroom.hpp"

namespace zun {

std::optional<Headroom> ElevatorHeadroom(const ElevatorTexts& t, const ElevatorResult& r, const DeratingTable& table) {
    if (r.failure || !r.model || !r.inputs || !r.inputs->voltage) return std::nullopt;
    const VoltageClass voltage = *r.inputs->voltage;
    // `field` is captured by value, since the returned trial outlives this call's parameter.
    auto run = [&](std::string ElevatorTexts::*field) {
        return [&, field](const std::string& text) {
            ElevatorTexts changed = t;
            changed.*field = text;
            const ElevatorResult e = ComputeElevator(changed, table, false);
            return JudgeHeadroomTrial(voltage, *r.model, e.model, e.failure);
        };
    };
    Headroom h;
    h.limits.push_back(
        SearchHeadroom("max-load", r.inputs->maxLoad, t.maxLoad, 0, 100'000, run(&ElevatorTexts::maxLoad)));
    h.limits.push_back(SearchHeadroom("speed", r.inputs->speed, t.speed, 1, 10'000, run(&ElevatorTexts::speed)));
    return h;
}

}  // namespace zun
