/*
 * Helpers that fill Qt charts: they find a chart's value axis, set an axis range with round ticks,
 * and load a line series from plain points. The ticks are rounded after the range is set, because
 * the step is taken from the new span.
 */
#include "common/ui/chart_support.hpp"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "common/chart_ticks.hpp"

namespace zun::ui {

QValueAxis* ValueAxis(QChartView* view, Qt::Orientation orientation) {
    const auto axes = view->chart()->axes(orientation);
    // Null when the chart has no axis of this orientation, or when its first one is not a value
    // axis.
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

void RoundTicks(QValueAxis* axis) {
    // About eight intervals: ±500 on a ±1720 axis.
    const double step = NiceTickStep(axis->max() - axis->min(), 8);
    axis->setTickType(QValueAxis::TicksDynamic);
    // The anchor at 0 puts every tick on a multiple of the step, counted from zero.
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(TickDecimals(step)) + QStringLiteral("f"));
}

void SetAxisRange(QValueAxis* axis, double min, double max) {
    axis->setRange(min, max);
    RoundTicks(axis);
}

void SetPoints(QLineSeries* series, const std::vector<ChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points) list.append(QPointF(p.x, p.y));
    series->replace(list);
}

}  // namespace zun::ui
