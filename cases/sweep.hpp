#pragma once
// What if one entry varies: the case sized again for each of N values of
// that entry from FROM to TO, its other entries as given. Every value is
// the single case with that entry's text replaced (the same function as
// zun-size simple or elevator), so every row is what that command gives.
#include <optional>
#include <string>
#include <vector>

#include "cases/case_sizing.hpp"

namespace zun {

struct SweepRange {
    std::string entry;  // zun-size's option name: "current", "max-load", "t4", …
    double from = 0;
    double to = 0;
    int count = 0;  // 2 to kMaxSweepValues
};

inline constexpr int kMaxSweepValues = 10'000;

// "current:10:30:21": ENTRY:FROM:TO:N. The entry is one of the kind's
// number entries (SweepEntries); FROM and TO are numbers with the point,
// FROM below TO; N from 2 to 10,000. Refused with an error that says which.
SweepRange ReadSweepRange(const std::string& text, bool elevator);

// The table read once, for every case sized from it; a table that cannot be
// read stays the source, so that each case reports its error as its own.
TableSource TableReadOnce(const TableSource& tables);

// The text an entry of zun-size's name stands in; refused for a name that
// is not one of the kind's number entries.
std::string SimpleSelectionInputs::*SimpleEntryField(const std::string& entry);
std::string ElevatorTexts::*ElevatorEntryField(const std::string& entry);

// An entry's name and unit as an axis shows it: "Max. load (kg)".
std::string SweepEntryLabel(const std::string& entry);

// The entries a kind's sweep may vary.
std::vector<std::string> SweepEntries(bool elevator);

// The range offered for an entry whose value in the case is `value`: half
// of it to one and a half times it, rounded to two significant digits
// (0 to 10 when the case holds none or 0), with `count` values.
SweepRange DefaultSweepRange(const std::string& entry, std::optional<double> value, int count);

// The value texts: FROM + k × (TO − FROM) ÷ (N − 1), k = 0 … N − 1,
// rounded to 10 significant digits and written as a user would type them.
std::vector<std::string> SweepValueTexts(const SweepRange& range);

struct SweepPoint {
    std::string text;  // the entry's text
    std::optional<std::string> model;
    std::optional<float> selectionCurrent;  // x, A
    std::optional<double> limit;            // the model's current limit, A
    std::optional<double> sharePercent;     // x ÷ limit × 100
    std::optional<double> kwhPerYear;       // returned to the mains
    std::optional<double> savingsPerYear;   // in the energy entries' currency
    std::optional<double> peakPower;        // W, the braking power at its peak
    std::string status;                     // "sized", "over current", "no voltage class", "no feedback", or the error
    bool failed = false;                    // the status is an error
    std::string errorEntry;                 // the entry an error is about, or ""
    std::string errorCode;                  // the error's code ("not_a_number"), or ""
    std::vector<std::string> errorArgs;
};

// What the case gives as it stands, the baseline of a sweep or a map: "The
// elevator as it stands: ZUN-H01, selection current 9 A." (or its error).
std::string WhatIfBaselineText(const SizingCase& sized, const TableSource& tables);

std::vector<SweepPoint> SweepSimple(const SimpleSelectionInputs& inputs, const EnergyEntries& entries,
                                    const SweepRange& range, const TableSource& tables);
std::vector<SweepPoint> SweepElevator(const ElevatorTexts& texts, const EnergyEntries& entries, const SweepRange& range,
                                      const TableSource& tables);

}  // namespace zun
