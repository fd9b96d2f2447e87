#pragma once
// The two cycle charts of the main window's result area.
class QChartView;
class QLineSeries;
class QWidget;

namespace zun::ui {

struct CycleChartViews {
    QChartView* Chart1;  // "VFD & ZUN Current"
    QChartView* Chart2;  // "Moter speed"
    QLineSeries* Series1;
    QLineSeries* Series2;
    QLineSeries* Series3;
};

// Gives both chart views (a form's) their charts, hidden, with their
// titles, axes, legend and series.
CycleChartViews FillCycleCharts(QChartView* chart1, QChartView* chart2);
// Sets the charts' titles, axis titles and series names in the current language.
void RetranslateCycleCharts(const CycleChartViews& charts);

}  // namespace zun::ui
