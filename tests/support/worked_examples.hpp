#pragma once
// The worked examples, defined once for the tests, the benchmarks and the
// screenshot tool: the first tab's duty and the elevator of the second tab.
#include <algorithm>
#include <string>
#include <vector>

#include "duty/simple_selection.hpp"
#include "elevator/elevator_model.hpp"

namespace zun::examples {

// 380 V, DC-bus current 20 A at 45 ℃, 10 s in every 40 s.
inline SimpleSelectionInputs SimpleDuty() {
    return {.voltage = VoltageClass::V380,
            .condition = CurrentCondition::DcBus,
            .currentText = "20",
            .temperatureText = "45",
            .workingTimeText = "10",
            .periodText = "40",
            .continuous = false};
}

// A 1000 kg lift with a 1200 kg car at 60 m/min, 1:1, on the 380 V class;
// the boxes with initial texts keep them.
inline ElevatorTexts Elevator() {
    return {.t1 = "2",
            .t2 = "5",
            .t3 = "2",
            .t4 = "10",
            .sourceVoltage = "380",
            .vfdVoltage = "380",
            .maxLoad = "1000",
            .carWeight = "1200",
            .speed = "60",
            .cableDiameter = "0.4",
            .inertia = "0.05",
            .reductionRatio = "30",
            .suspension = Suspension::OneToOne,
            .voltage = VoltageClass::V380};
}

// The zun-size options of an elevator's texts, each given.
inline std::vector<std::string> ElevatorOptions(const ElevatorTexts& t) {
    std::vector<std::string> a{"elevator"};
    auto add = [&](const char* option, const std::string& value) {
        a.push_back(option);
        a.push_back(value);
    };
    if (t.suspension) add("--suspension", kSuspensionTexts[static_cast<int>(*t.suspension)]);
    if (t.voltage) add("--voltage", std::to_string(VoltageNumber(*t.voltage)));
    add("--max-load", t.maxLoad);
    add("--car-weight", t.carWeight);
    add("--weighting", t.weighting);
    add("--speed", t.speed);
    add("--cable-diameter", t.cableDiameter);
    add("--me-efficiency", t.meEfficiency);
    add("--inertia", t.inertia);
    add("--reduction-ratio", t.reductionRatio);
    add("--motor-efficiency", t.motorEfficiency);
    add("--vfd-voltage", t.vfdVoltage);
    add("--pf-motor", t.pfMotor);
    add("--pf-generator", t.pfGenerator);
    add("--source-voltage", t.sourceVoltage);
    add("--vfd-efficiency", t.vfdEfficiency);
    add("--t1", t.t1);
    add("--t2", t.t2);
    add("--t3", t.t3);
    add("--t4", t.t4);
    return a;
}

// Command-line options with `changes` made: an option given there replaces
// its value in `options`, any other is added (with its value, if it has one).
inline std::vector<std::string> WithOptions(std::vector<std::string> options, const std::vector<std::string>& changes) {
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const auto at = std::find(options.begin(), options.end(), changes[k]);
        const bool hasValue = k + 1 < changes.size() && changes[k + 1].rfind("--", 0) != 0;
        if (at != options.end() && hasValue) {
            *(at + 1) = changes[++k];
        } else {
            options.push_back(changes[k]);
            if (hasValue) options.push_back(changes[++k]);
        }
    }
    return options;
}

}  // namespace zun::examples
