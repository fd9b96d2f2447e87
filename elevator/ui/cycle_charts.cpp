/*
 * Builds the result area's two charts once and updates their texts after that. Each view is given
 * a new QChart with one value axis per side, fixed fonts and its line series, and is hidden until
 * a calculation shows it. The charts pass mouse events through. RetranslateCycleCharts sets every
 * title and series name; FillCycleCharts calls it, and it can be called again after a language
 * change.
 */
#include "elevator/ui/cycle_charts.hpp"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include "common/ui/look.hpp"

namespace zun::ui {
namespace {

QLineSeries* MakeSeries(const QColor& colour) {
    auto* series = new QLineSeries;
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(false);
    return series;
}

void FillChart(QChartView* view, std::initializer_list<QLineSeries*> series) {
    auto* chart = new QChart;
    chart->setTitleFont(PixelFont(kArial, 13, true));
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    // "%.4g" keeps four significant digits: 1234.5 shows as 1235.
    for (QValueAxis* axis : {x, y}) {
        axis->setTitleFont(PixelFont(kArial, 11));
        axis->setLabelsFont(PixelFont(kArial, 10));
        axis->setLabelFormat(QStringLiteral("%.4g"));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // attachAxis comes after addSeries and addAxis, since a series takes only axes of the chart it
    // is in.
    for (QLineSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
    QChart* before = view->chart();
    view->setChart(chart);
    delete before;  // the view's own empty chart, released by setChart
    view->setRenderHint(QPainter::Antialiasing);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setFrameShape(QFrame::NoFrame);
    view->hide();
}

}  // namespace

CycleChartViews FillCycleCharts(QChartView* chart1, QChartView* chart2) {
    CycleChartViews c{};
    c.Series1 = MakeSeries(Qt::red);
    c.Series2 = MakeSeries(QColor(0, 128, 0));
    // Series3 is the same red as Series1 but on the speed chart, whose legend is hidden.
    c.Series3 = MakeSeries(Qt::red);
    c.Chart2 = chart2;
    FillChart(c.Chart2, {c.Series3});
    c.Chart2->chart()->legend()->hide();
    c.Chart1 = chart1;
    FillChart(c.Chart1, {c.Series1, c.Series2});
    c.Chart1->chart()->legend()->setAlignment(Qt::AlignTop);
    c.Chart1->chart()->legend()->setFont(PixelFont(kArial, 11));
    // The names and titles come only from here, so the first build and a later retranslation
    // match.
    RetranslateCycleCharts(c);
    return c;
}

void RetranslateCycleCharts(const CycleChartViews& c) {
    c.Series1->setName(QCoreApplication::translate("CycleCharts", "VFD Current"));
    c.Series2->setName(QCoreApplication::translate("CycleCharts", "ZUN Current"));
    c.Series3->setName(QCoreApplication::translate("CycleCharts", "馬達轉速"));
    const QString time = QCoreApplication::translate("CycleCharts", "Time(sec)");
    auto titles = [&](QChartView* view, const QString& title, const QString& left) {
        view->chart()->setTitle(title);
        // FillChart added exactly one axis per orientation, so first() is that axis.
        qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).first())->setTitleText(time);
        qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).first())->setTitleText(left);
    };
    titles(c.Chart2, QCoreApplication::translate("CycleCharts", "Moter speed"),
           QCoreApplication::translate("CycleCharts", "Moter speed(RPM)"));
    titles(c.Chart1, QCoreApplication::translate("CycleCharts", "VFD & ZUN Current"),
           QCoreApplication::translate("CycleCharts", "Current(A)"));
}

}  // namespace zun::ui
