#pragma once
// Coverage maps: the model of every cell of a grid over two entries of a
// case, its other entries as given. Every cell is the single case with
// those two entries' texts replaced, sized by the same function as zun-size
// simple or elevator, so every cell is what that command gives.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/sweep.hpp"

namespace zun {

// A map has at most this many values along each side.
inline constexpr int kMaxMapSide = 1'000;

struct MapCell {
    std::optional<std::string> model;
    std::optional<float> selectionCurrent;  // x, A
    std::string status;                     // "sized", "over current", "no voltage class", "no feedback", or the error
    bool failed = false;
    std::string errorEntry;
    std::string errorCode;
    std::vector<std::string> errorArgs;
};

struct CoverageMap {
    SweepRange x;
    SweepRange y;
    std::vector<std::string> xTexts;  // the values' texts, FROM to TO
    std::vector<std::string> yTexts;
    std::vector<MapCell> cells;  // row by row: cells[j * xTexts.size() + i] is (xTexts[i], yTexts[j])
    std::optional<VoltageClass> voltage;
    bool complete = true;  // false when the caller stopped it

    const MapCell& At(std::size_t i, std::size_t j) const { return cells[j * xTexts.size() + i]; }
};

// Told after each row of cells how many of all are done; returning false
// stops the map, which then holds the rows done.
using MapProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The two ranges as ENTRY:FROM:TO:N with N from 2 to kMaxMapSide, of two
// different entries. Refused with an error that says which.
std::pair<SweepRange, SweepRange> ReadMapRanges(const std::string& x, const std::string& y, bool elevator);

CoverageMap MapSimple(const SimpleSelectionInputs& inputs, const SweepRange& x, const SweepRange& y,
                      const TableSource& tables, const MapProgress& progress = nullptr);
CoverageMap MapElevator(const ElevatorTexts& texts, const SweepRange& x, const SweepRange& y, const TableSource& tables,
                        const MapProgress& progress = nullptr);

}  // namespace zun
