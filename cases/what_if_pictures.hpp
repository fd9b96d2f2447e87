#pragma once
// The pictures of a coverage map, of a sweep and of a measured trace:
// zun-size writes them as SVG, the report draws them, the windows and the
// page show them.
#include <optional>
#include <string>
#include <vector>

#include "cases/coverage_map.hpp"
#include "cases/picture.hpp"
#include "cases/sweep.hpp"
#include "common/chart_point.hpp"
#include "duty/measured_trace.hpp"
#include "machines/machine_duty.hpp"

namespace zun {

// The value an entry of the case holds, when its text reads as a number.
std::optional<double> EntryValueOf(const SimpleSelectionInputs& inputs, const std::string& entry);
std::optional<double> EntryValueOf(const ElevatorTexts& texts, const std::string& entry);

// A model's colour on both pictures: the class's models from light (the
// smallest) to dark; a current beyond the largest model in red.
std::string ModelColour(std::optional<VoltageClass> voltage, const std::string& model);

// What a cell or point without a model holds, in the language ("none large
// enough" for an over-current).
const char* StatusLegend(const std::string& status, bool failed);

// An entry's name ("current", "max-load") in the language.
std::string EntryName(const std::string& entry);

// A colour per model, the boundaries between models in white, the case's
// own point (its two entries' values, when given) marked, a legend of
// what the map holds.
Picture CoveragePicture(const CoverageMap& map, std::optional<std::pair<double, double>> casePoint);

// The selection current against the varied entry, each point in its
// model's colour, each model's limit a dashed line, the case's own value
// (when given) a vertical line.
Picture SweepPicture(const SweepRange& range, const std::vector<SweepPoint>& points,
                     std::optional<VoltageClass> voltage, std::optional<double> caseValue);

// A measured trace drawn as its envelope (TraceEnvelope's points), its
// worst window shaded and its peak P a dashed line.
Picture TracePicture(const std::vector<ChartPoint>& envelope, const TraceSummary& summary);

// A machine's cycle: its DC-bus current (braking up, motoring down) with the
// braking power's scale beside it, the duty handed over (P for t in every
// T) outlined and its peak P a dashed line.
Picture MachinePicture(const MachineCycle& cycle);

// A bus's two sums over its horizon, each given as its envelope (for each
// column the least and the largest current, as TraceEnvelope gives a
// trace's): the shared bus as a band, the braking sum as a line over it, the
// shared bus's worst window shaded and its peak P a dashed line.
struct BusPictureFacts {
    std::vector<ChartPoint> shared, braking;  // envelopes
    // Each drive's name and its braking current's average in each of the
    // horizon's equal spans, stacked in this order.
    std::vector<std::pair<std::string, std::vector<double>>> drives;
    double horizon = 0;
    double windowStart = 0, windowEnd = 0;
    double peak = 0;  // the shared bus's P
    std::string peakText;
    std::string periodText;
};
Picture BusPicture(const BusPictureFacts& facts);

// A sketch of the machine a kind is, with the symbols its entries use (m,
// v, J, n, H, Q, M).
Picture MachineSketch(MachineKind kind);

}  // namespace zun
