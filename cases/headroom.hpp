#pragma once
// How far each main entry may rise, the others unchanged, before the model
// chosen no longer suffices. Each value is the whole calculation run again
// with only that entry's text replaced (the same function as a click):
// - simple duty: the current on the 0.1 A grid, the temperature on the
//   0.1 ℃ grid up to 60 ℃;
// - elevator: the max. load in whole kg up to 100,000 kg, the speed on the
//   0.1 m/min grid up to 1,000 m/min.
// From the entry upward, the largest grid value that still selects the
// model (or a smaller one) before the first that gives a larger model,
// none, or an error; the entry itself when not even the next grid value
// does.
#include <optional>
#include <string>
#include <vector>

#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"

namespace zun {

struct HeadroomLimit {
    std::string entry;  // zun-size's option: "current", "temperature", "max-load", "speed"
    double upTo = 0;    // the largest value that keeps the model
    std::string text;   // its text as it would be typed ("25.4")
    // What the next grid value gives: a model's name, "none" (over
    // current), or the error's text; nothing where the scan reached its
    // bound with the model still held.
    std::optional<std::string> beyond;
    std::string beyondText;  // that next grid value ("25.5"), or ""
};

// The entries a kind's headroom names, in order.
inline std::vector<const char*> HeadroomEntries(bool elevator) {
    return elevator ? std::vector<const char*>{"max-load", "speed"} : std::vector<const char*>{"current", "temperature"};
}

struct Headroom {
    std::vector<HeadroomLimit> limits;
};

// Only for a calculation that chose a model; nothing otherwise.
std::optional<Headroom> SimpleHeadroom(const SimpleSelectionInputs& inputs, const SimpleSelectionResult& result,
                                       const DeratingTable& table);
std::optional<Headroom> ElevatorHeadroom(const ElevatorTexts& texts, const ElevatorResult& result,
                                         const DeratingTable& table);

// "up to 25.4 A, 51.3 ℃" (zun-size's readable output, the windows, the page,
// the report), and what lies beyond: "ZUN-H03 from 25.5 A; none up to 60 ℃".
std::string HeadroomText(const Headroom& headroom);
std::string HeadroomBeyondText(const Headroom& headroom);

}  // namespace zun
