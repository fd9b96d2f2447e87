#pragma once
// How far a main entry may rise, the others unchanged, before the model
// chosen no longer suffices: the search on an entry's grid, and its texts.
// Each value tried is the whole calculation run again with only that
// entry's text replaced (the caller's function, the same as a click). From
// the entry upward, the largest grid value that still selects the model (or
// a smaller one) before the first that gives a larger model, none, or an
// error; the entry itself when not even the next grid value does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "rating/unit_catalogue.hpp"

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
    if (elevator) return {"max-load", "speed"};
    return {"current", "temperature"};
}

struct Headroom {
    std::vector<HeadroomLimit> limits;
};

// What one value of an entry gives, against the model of the class
// `voltage` ranked `rank`: the model it selects and the failure it ends in.
struct HeadroomTrial {
    bool holds = false;
    std::string met;  // what it gives instead: a model, "none", or the error
};
HeadroomTrial JudgeHeadroomTrial(VoltageClass voltage, const UnitModel& chosen, const std::optional<UnitModel>& model,
                                 const std::optional<Error>& failure);

// The search on the grid of k × 10^-decimals (decimals 0 or 1) from the
// entry's value up to k = last.
HeadroomLimit SearchHeadroom(const char* entry, double value, const std::string& text, int decimals, long last,
                             const std::function<HeadroomTrial(const std::string&)>& trial);

// "up to 25.4 A, 51.3 ℃" (zun-size's readable output, the windows, the page,
// the report), and what lies beyond: "ZUN-H03 from 25.5 A; the model holds
// up to 60 ℃" ("no model from …" where the largest is passed).
std::string HeadroomText(const Headroom& headroom);
std::string HeadroomBeyondText(const Headroom& headroom);

}  // namespace zun
