/*
 * Draws the performance-curve picture into a fresh image: a title, a dashed grid, tick labels and
 * axis titles, each curve sampled along a logarithmic time axis, then a frame and a legend.
 * CurvePicturePoint maps a (seconds, per cent) pair to pixels, and the grid, the labels and the
 * curves all go through it, so they line up. PerformanceLegend gives the names in the same order
 * as PerformanceCurves, and the legend reads them by row. The picture is drawn anew on each call,
 * so its translated texts follow the language in force at that moment.
 */
#include "help/ui/performance_picture.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/ui/look.hpp"
#include "help/performance_curves.hpp"

namespace zun::ui {
namespace {

// The plot frame and its scales.
constexpr int kLeft = 87, kTop = 44, kRight = 588, kBottom = 388;
constexpr double kTimeOrigin = 88.0;    // x of 1 s
constexpr double kDecadeWidth = 167.0;  // pixels per decade of working time
// With 3.44 px per per cent, 160 % lands at y = 388 − 100 × 3.44 = 44, which is kTop, so the 60 to
// 160 % scale fills the frame exactly.
constexpr double kPixelsPerPercent = 3.44;
constexpr double kLowestPercent = 60.0;
constexpr double kHighestPercent = 160.0;

// The legend box and its rows.
constexpr int kLegendLeft = 454, kLegendTop = 66, kLegendRight = 563, kLegendBottom = 241;
constexpr int kLegendRowPitch = 25;
constexpr int kLegendSample = 24;

QPen DashedBlack() {
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setStyle(Qt::DashLine);
    return pen;
}

}  // namespace

// x grows by kDecadeWidth for each factor of ten in time, from kTimeOrigin at 1 s; y drops from
// kBottom at 60 %. For example, 100 s and 100 % gives x = 88 + 167 × 2 = 422 and y = 388 − 40 ×
// 3.44 = 250.4. Seconds must be above zero, because they go through log10.
QPointF CurvePicturePoint(double seconds, double percent) {
    return {kTimeOrigin + kDecadeWidth * std::log10(seconds), kBottom - (percent - kLowestPercent) * kPixelsPerPercent};
}

QStringList PerformanceLegend() {
    QStringList names;
    for (const PerformanceCurve& curve : PerformanceCurves()) {
        // Only the continuous line (duty 0) gets a translated name; the %ED names are shown as the
        // table holds them.
        names << (curve.duty == 0 ? QCoreApplication::translate("Pictures", "Continuous")
                                  : QString::fromStdString(curve.name));
    }
    return names;
}

QImage DrawPerformanceCurves() {
    QImage image(kCurvePictureWidth, kCurvePictureHeight, QImage::Format_RGB32);
    // The order of painting matters: the grid goes under the curves, the frame goes over their
    // ends, and the white-filled legend box covers whatever curves pass beneath it.
    image.fill(Qt::white);
    QPainter p(&image);
    const QFont sans = PixelFont(kArial, 13);
    const QFont serif = PixelFont(kTimesNewRoman, 13);

    p.setFont(sans);
    p.drawText(QRect(kLeft, 10, kRight - kLeft, 24), Qt::AlignCenter,
               QCoreApplication::translate("PerformancePicture", "ZUN Performance"));

    // Grid: a dashed line at every 10 %, and at 2 to 9, 10, 20 to 90, 100 and 200 to 900 s.
    p.setPen(DashedBlack());
    // The lines run from 70 to 150 %; 60 % and 160 % fall on the frame's bottom and top edges, so
    // they get no dashed line.
    for (double percent = kLowestPercent + 10; percent < kHighestPercent; percent += 10) {
        const int y = static_cast<int>(std::lround(CurvePicturePoint(1, percent).y()));
        p.drawLine(kLeft, y, kRight, y);
    }
    for (double decade : {1.0, 10.0, 100.0}) {
        for (int k = 2; k <= 10; ++k) {
            // 1000 s would land at x = 88 + 3 × 167 = 589, just past kRight. The loop stops there,
            // and the three decades give lines at 2–10, 20–100 and 200–900 s with none repeated.
            if (decade * k >= 1000) break;
            const int x = static_cast<int>(std::lround(CurvePicturePoint(decade * k, 100).x()));
            p.drawLine(x, kTop, x, kBottom);
        }
    }

    // Tick labels and axis titles.
    p.setPen(Qt::black);
    p.setFont(serif);
    for (int percent = 60; percent <= 160; percent += 10) {
        const double y = CurvePicturePoint(1, percent).y();
        p.drawText(QRectF(kLeft - 40, y - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(percent));
    }
    for (int seconds : {1, 10, 100, 1000}) {
        const double x = CurvePicturePoint(seconds, 100).x();
        p.drawText(QRectF(x - 20, kBottom + 6, 40, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(seconds));
    }
    p.setFont(sans);
    p.drawText(QRect(kLeft, kBottom + 26, kRight - kLeft, 18), Qt::AlignCenter,
               QCoreApplication::translate("PerformancePicture", "Working time (sec)"));
    p.save();
    // The painter is turned −90° about a point 22 px in from the left at the frame's vertical
    // middle, so the title reads from bottom to top beside the scale.
    p.translate(22, (kTop + kBottom) / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-120, -9, 240, 18), Qt::AlignCenter,
               QCoreApplication::translate("PerformancePicture", "ZUN output current %"));
    p.restore();

    // The curves, later ones on top.
    p.setRenderHint(QPainter::Antialiasing);
    for (const PerformanceCurve& curve : PerformanceCurves()) {
        QPen pen{QColor(QRgb(curve.rgb))};
        pen.setWidth(2);
        p.setPen(pen);
        // Each path starts at the curve's 1 s value and steps 0.005 in log10 of time, which is 200
        // samples per decade. The last point is placed exactly at endTime, because the stepping
        // sum stops short of it. Later curves in the list are drawn over earlier ones.
        QPainterPath path(CurvePicturePoint(1, curve.ValueAt(1)));
        const double last = std::log10(curve.endTime);
        for (double lx = 0.005; lx < last; lx += 0.005) {
            const double t = std::pow(10.0, lx);
            path.lineTo(CurvePicturePoint(t, curve.ValueAt(t)));
        }
        path.lineTo(CurvePicturePoint(curve.endTime, curve.ValueAt(curve.endTime)));
        p.drawPath(path);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // Frame, then the legend inside it.
    QPen frame(Qt::black);
    frame.setWidth(2);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(kLeft + 1, kTop + 1), QPoint(kRight, kBottom)));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // The legend box is filled white, so curves that pass under it are hidden.
    p.drawRect(QRect(QPoint(kLegendLeft, kLegendTop), QPoint(kLegendRight - 1, kLegendBottom - 1)));
    p.setFont(serif);
    int row = 0;
    const QStringList names = PerformanceLegend();
    for (const PerformanceCurve& curve : PerformanceCurves()) {
        // The first row is centred at y = 66 + 13 = 79, and each row is 25 px below the one
        // before. The seventh row sits at 229, inside the box, which ends at 241.
        const int y = kLegendTop + 13 + row * kLegendRowPitch;
        QPen pen{QColor(QRgb(curve.rgb))};
        pen.setWidth(2);
        p.setPen(pen);
        p.drawLine(kLegendLeft + 6, y, kLegendLeft + 6 + kLegendSample, y);
        p.setPen(Qt::black);
        // names.at(row) depends on PerformanceLegend giving one name per curve, in the same order.
        p.drawText(QRect(kLegendLeft + 36, y - 9, 70, 18), Qt::AlignLeft | Qt::AlignVCenter, names.at(row));
        ++row;
    }
    return image;
}

}  // namespace zun::ui
