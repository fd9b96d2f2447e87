#pragma once
// One point of a chart series: time and value.
#include <algorithm>
#include <vector>

namespace zun {

struct ChartPoint {
    double x;
    double y;
    bool operator==(const ChartPoint&) const = default;
};

// Puts the points in ascending order of time; points of equal time keep
// their order, so a vertical step stays a step.
inline void SortByTime(std::vector<ChartPoint>& points) {
    auto earlier = [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; };
    if (!std::is_sorted(points.begin(), points.end(), earlier)) {
        std::stable_sort(points.begin(), points.end(), earlier);
    }
}

}  // namespace zun
