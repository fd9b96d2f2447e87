#pragma once
// The performance-curve picture, drawn from the curve table.
#include <QImage>
#include <QPointF>
#include <QStringList>

namespace zun::ui {

inline constexpr int kCurvePictureWidth = 626;
inline constexpr int kCurvePictureHeight = 467;

// Pixel position of a working time (s) and an output current (%) in the plot.
QPointF CurvePicturePoint(double seconds, double percent);

// The legend's names in drawing order, in the program's language: "10%ED"
// ... "80%ED" as they are, and the continuous line's name translated.
QStringList PerformanceLegend();

// The picture at its natural size, 626 × 467 pixels.
QImage DrawPerformanceCurves();

}  // namespace zun::ui
