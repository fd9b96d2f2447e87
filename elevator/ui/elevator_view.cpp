/*
 * Copies the elevator page's boxes into ElevatorTexts, runs CalculateElevator and shows the result
 * in the order the calculation reached it. That order is: the check messages and weighting
 * correction, the charts, the speed and torque panels, and then the model and remaining messages.
 * A failure carried by the result is rethrown after the earlier parts are shown, so they stay on
 * the page. Headroom is worked out only when a notes label exists and a derating table was chosen.
 */
#include "elevator/ui/elevator_view.hpp"

#include <QCoreApplication>

#include "elevator/elevator_headroom.hpp"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

#include "common/ui/chart_support.hpp"
#include "common/ui/entry_text.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/result_panel.hpp"
#include "elevator/elevator_calculation.hpp"

namespace zun::ui {
namespace {

std::string Text(const QLineEdit* edit) { return EntryText(edit->text()); }

// The time axis spans the smallest to the largest time of the points; the
// vertical axis has its fixed range.
void Fill(QChartView* view, std::initializer_list<std::pair<QLineSeries*, const std::vector<ChartPoint>*>> series,
          double min, double max) {
    // The range starts at the first point's time. With no points at all, the time axis keeps its
    // range.
    double first = 0, last = 0;
    bool any = false;
    for (const auto& [s, points] : series) {
        SetPoints(s, *points);
        for (const ChartPoint& p : *points) {
            first = any ? std::min(first, p.x) : p.x;
            last = any ? std::max(last, p.x) : p.x;
            any = true;
        }
    }
    if (QValueAxis* x = ValueAxis(view, Qt::Horizontal); x && any) {
        // An axis needs a non-empty range: points all at 3 s give 3 to 4 s.
        x->setRange(first, last > first ? last : first + 1);
        x->applyNiceNumbers();
        RoundTicks(x);
    }
    if (QValueAxis* y = ValueAxis(view, Qt::Vertical)) SetAxisRange(y, min, max);
}

}  // namespace

ElevatorRun RunElevatorCalculation(const ElevatorControls& c, MessageSink& messages, const TableSource& tables) {
    ElevatorTexts texts;
    // currentIndex is -1 with nothing chosen. The optional then stays empty, and
    // ReadElevatorInputs refuses it.
    if (int k = c.suspension->currentIndex(); k >= 0) texts.suspension = static_cast<Suspension>(k);
    if (int k = c.voltage->currentIndex(); k >= 0) texts.voltage = static_cast<VoltageClass>(k);
    texts.pfMotor = Text(c.pfMotor);
    texts.pfGenerator = Text(c.pfGenerator);
    texts.t1 = Text(c.t1);
    texts.t2 = Text(c.t2);
    texts.t3 = Text(c.t3);
    texts.t4 = Text(c.t4);
    texts.sourceVoltage = Text(c.sourceVoltage);
    texts.vfdVoltage = Text(c.vfdVoltage);
    texts.maxLoad = Text(c.maxLoad);
    texts.carWeight = Text(c.carWeight);
    texts.weighting = Text(c.weighting);
    texts.speed = Text(c.speed);
    texts.cableDiameter = Text(c.cableDiameter);
    texts.meEfficiency = Text(c.meEfficiency);
    texts.motorEfficiency = Text(c.motorEfficiency);
    texts.vfdEfficiency = Text(c.vfdEfficiency);
    texts.inertia = Text(c.inertia);
    texts.reductionRatio = Text(c.reductionRatio);

    // The entries this calculation's results belong to, for a result that
    // outlives them.
    ResultPanels panels(
        {c.torque, c.maxTorque, c.speedPanel, c.model},
        QCoreApplication::translate("ResultPanel", "%1 kg load, %2 kg car, %3 m/min, %4 kg·m², T1–T4 %5/%6/%7/%8 s")
            .arg(c.maxLoad->text(), c.carWeight->text(), c.speed->text(), c.inertia->text(), c.t1->text(), c.t2->text(),
                 c.t3->text(), c.t4->text()));

    // The run keeps the texts with the result; headroom starts empty.
    ElevatorRun run{texts, CalculateElevator(texts, tables), std::nullopt};
    const ElevatorResult& r = run.result;
    // The page may have no notes label, and then no headroom is computed.
    if (c.notes) {
        // How far the max. load and the speed may rise before the model no longer suffices.
        if (r.table) run.headroom = ElevatorHeadroom(texts, r, r.table->table);
        ShowElevatorNotes(c.notes, run);
    }
    // Show what the calculation reached, in its order.
    std::size_t shown = 0;
    // The check messages come before the weighting box is rewritten. `shown` remembers them so the
    // last loop does not repeat them.
    if (r.weightingText) {
        for (; shown < r.checkMessages; ++shown) messages.Information(QString::fromStdString(r.messages[shown].text));
        c.weighting->setText(QString::fromStdString(*r.weightingText));
    }
    // Swaps the picture for the charts and clears the old points before new ones are set.
    if (r.checksPassed) {
        c.picture->hide();
        c.currentChart->show();
        c.speedChart->show();
        for (QLineSeries* s : {c.vfdSeries, c.unitSeries, c.speedSeries}) s->clear();
    }
    if (r.motorSpeedText) panels.Show(c.speedPanel, QString::fromStdString(*r.motorSpeedText));
    // A torque text always comes with a max. torque text, which is read without a test.
    if (r.torqueText) {
        panels.Show(c.torque, QString::fromStdString(*r.torqueText));
        panels.Show(c.maxTorque, QString::fromStdString(*r.maxTorqueText));
    }
    if (r.charts) {
        const CyclePoints& ch = *r.charts;
        Fill(c.currentChart, {{c.vfdSeries, &ch.vfdCurrent}, {c.unitSeries, &ch.unitCurrent}}, ch.currentMin,
             ch.currentMax);
        Fill(c.speedChart, {{c.speedSeries, &ch.motorSpeed}}, ch.speedMin, ch.speedMax);
    }
    // The throw comes after charts and panels so those stay visible; the model and later messages
    // are then skipped.
    if (r.failure) throw *r.failure;
    if (r.model) panels.Show(c.model, QString::fromLatin1(r.model->name));
    // Shows only the messages not shown above.
    for (; shown < r.messages.size(); ++shown) messages.Information(QString::fromStdString(r.messages[shown].text));
    return run;
}

void ShowElevatorNotes(QLabel* notes, const ElevatorRun& run) {
    const ElevatorResult& r = run.result;
    // On failure the notes are dropped but the warnings kept. Without headroom both headroom texts
    // are empty.
    ShowNotes(notes, r.failure ? std::vector<Said>{} : r.notes, r.warnings,
              run.headroom ? HeadroomText(*run.headroom) : std::string(),
              run.headroom ? HeadroomBeyondText(*run.headroom) : std::string());
}

}  // namespace zun::ui
