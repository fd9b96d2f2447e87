#pragma once
// Small helpers shared by the windows that fill charts.
#include <QtCore/qnamespace.h>
#include <vector>

#include "common/chart_point.hpp"

class QChartView;
class QLineSeries;
class QValueAxis;

namespace zun::ui {

// The chart's value axis of an orientation.
QValueAxis* ValueAxis(QChartView* view, Qt::Orientation orientation);

// Sets the axis' range and puts its ticks at round values from 0 (0, ±500,
// ±1000 on a ±1720 axis), labelled in plain numbers, never with an exponent.
void SetAxisRange(QValueAxis* axis, double min, double max);

// The axis' ticks at round values for the range it has.
void RoundTicks(QValueAxis* axis);

// Replaces the series' points in one step.
void SetPoints(QLineSeries* series, const std::vector<ChartPoint>& points);

}  // namespace zun::ui
