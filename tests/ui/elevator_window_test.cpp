/*
 * Tests the elevator tab of the main window through the shared program fixture: each
 * ElevatorButton test starts from the worked elevator example, already entered and moved forward,
 * then clicks SpeedButton4 to calculate. The tests check the panels, the notes beside the result,
 * the message boxes and the two charts. Failures are checked for what they leave behind: panels
 * written before the fault keep their text, and the charts are either shown empty or left hidden
 * behind the picture, depending on where the check falls. A last group checks where the chart
 * ticks go and the NiceTickStep and TickDecimals helpers on their own.
 */
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

#include "common/chart_ticks.hpp"
#include "common/ui/chart_support.hpp"
#include "program_fixture.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

class ElevatorButton : public ProgramTest {
protected:
    // The ProgramTest base is fully constructed before this body runs, so the page switch, the
    // example entry and the forward click come before every test body.
    ElevatorButton() {
        f().PageControl1->setCurrentWidget(f().TabSheet2);
        examples::Enter(f(), examples::Elevator());
        Click(f().SpeedButton2);
    }

    // Reads the first axis of that orientation, which these tests expect to be a QValueAxis.
    double AxisMin(QChartView* view, Qt::Orientation o) {
        return qobject_cast<QValueAxis*>(view->chart()->axes(o).first())->min();
    }
    double AxisMax(QChartView* view, Qt::Orientation o) {
        return qobject_cast<QValueAxis*>(view->chart()->axes(o).first())->max();
    }
    // Checks the state after a failure that comes once the charts have replaced the picture: the
    // picture is hidden, both charts are shown and their series are cleared.
    void ExpectChartsShownAndEmpty() {
        EXPECT_TRUE(f().Image2->isHidden());
        EXPECT_FALSE(f().Chart1->isHidden());
        EXPECT_FALSE(f().Chart2->isHidden());
        EXPECT_EQ(f().Series1->count(), 0);
        EXPECT_EQ(f().Series3->count(), 0);
    }
};

TEST_F(ElevatorButton, WorkedExampleFillsPanelsChartsAndModel) {
    Click(f().SpeedButton4);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(f().Panel4->text(), "1433.1");
    EXPECT_EQ(f().Panel3->text(), "3.7");
    EXPECT_EQ(f().Panel5->text(), "5.6");
    EXPECT_EQ(f().Panel6->text(), "ZUN-H01");
    EXPECT_TRUE(f().Image2->isHidden());
    EXPECT_FALSE(f().Chart1->isHidden());
    // All three series share one time base, so the worked example gives each of them the same 388
    // points.
    for (QLineSeries* s : {f().Series1, f().Series2, f().Series3}) EXPECT_EQ(s->count(), 388);
    EXPECT_NEAR(AxisMin(f().Chart1, Qt::Vertical), -12.27, 0.005);
    EXPECT_NEAR(AxisMax(f().Chart1, Qt::Vertical), 23.29, 0.005);
    EXPECT_NEAR(AxisMax(f().Chart2, Qt::Vertical), 1719.7, 0.05);
    EXPECT_LE(AxisMin(f().Chart2, Qt::Horizontal), 0.0);
    EXPECT_GE(AxisMax(f().Chart2, Qt::Horizontal), 38.0);

    // Back and forward again: old numbers beside the picture.
    Click(f().SpeedButton3);
    // Going forward again brings the picture back and hides the charts, while the panels keep the
    // last result until the next calculation.
    Click(f().SpeedButton2);
    EXPECT_EQ(f().Panel4->text(), "1433.1");
    EXPECT_FALSE(f().Image2->isHidden());
    EXPECT_TRUE(f().Chart1->isHidden());
}

// An entry no real lift has is used as entered; a warning beside the
// result says so, and goes when the entries change.
TEST_F(ElevatorButton, ImpossibleEntriesAreWarnedAboutBesideTheResult) {
    f().Edit5->setText("-5");
    Click(f().SpeedButton4);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(f().Notes2->text().contains("Car weight -5 kg: no real car weighs less than nothing"))
        << f().Notes2->text().toStdString();
    // Editing an entry clears the note straight away, with no new calculation.
    f().Edit5->setText("1200");
    EXPECT_TRUE(f().Notes2->text().isEmpty());
    // A result with a model says how far the max. load and the speed may rise.
    Click(f().SpeedButton4);
    EXPECT_TRUE(f().Notes2->text().startsWith("↕ Headroom up to ")) << f().Notes2->text().toStdString();
    EXPECT_TRUE(f().Notes2->text().contains("kg,")) << f().Notes2->text().toStdString();
    f().Edit5->setText("1201");
    EXPECT_TRUE(f().Notes2->text().isEmpty());
}

TEST_F(ElevatorButton, WeightingAboveTheLimitIsResetAndUsed) {
    f().Edit6->setText("0.62");
    Click(f().SpeedButton4);
    // The box reports the limit, the entry is reset to 0.6, and the calculation goes on with that
    // value; so a second click shows no box and gives the same torque.
    EXPECT_EQ(TakeBoxes(), std::vector{Info("最大配重係數0.6")});
    EXPECT_EQ(f().Edit6->text(), "0.6");
    const QString torque = f().Panel3->text();
    Click(f().SpeedButton4);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(f().Panel3->text(), torque);
}

TEST_F(ElevatorButton, FailuresKeepWhatWasWritten) {
    Click(f().SpeedButton4);
    f().Panel3->setText("old");

    f().Edit4->setText("0");  // maximum load 0: speed shown, then the torque fails
    Click(f().SpeedButton4);
    // The speed panel is written before the torque step divides by the load, so only the later
    // outputs stay as they were.
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("Floating point division by zero.")});
    EXPECT_EQ(f().Panel4->text(), "1433.1");
    EXPECT_EQ(f().Panel3->text(), "old");
    EXPECT_EQ(f().Panel6->text(), "ZUN-H01");
    ExpectChartsShownAndEmpty();

    f().Edit4->setText("1000");
    // The empty entry is rejected before any result is written, so the speed panel keeps the
    // earlier value.
    f().Edit11->setText("");  // a bad entry: charts shown and empty
    f().Edit8->setText("90");
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'' is not a valid floating point value.")});
    EXPECT_EQ(f().Panel4->text(), "1433.1");
    ExpectChartsShownAndEmpty();

    f().Edit11->setText("0.05");
    f().Edit19->setText("-9");  // the cycle sums to zero: fails after the charts
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("Floating point division by zero.")});
    // This division fails only after the speed and the series have been written, so the panel
    // changes and the chart keeps its points.
    EXPECT_NE(f().Panel4->text(), "1433.1");
    EXPECT_GT(f().Series1->count(), 0);
}

TEST_F(ElevatorButton, ChecksBeforeTheChartsAreTouched) {
    f().Edit6->setText("heavy");
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'heavy' is not a valid floating point value.")});
    EXPECT_FALSE(f().Image2->isHidden());
    EXPECT_TRUE(f().Chart1->isHidden());

    f().Edit6->setText("0.5");
    // Index -1 leaves no ratio chosen; this check also runs before the charts, so the picture
    // stays.
    f().ComboBox3->setCurrentIndex(-1);
    Click(f().SpeedButton4);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].error);
    EXPECT_TRUE(boxes[0].text.startsWith("Choose a suspension ratio"));
    EXPECT_FALSE(f().Image2->isHidden());
}

TEST_F(ElevatorButton, OverCurrentNoVoltageAndNoFeedback) {
    Click(f().SpeedButton4);
    std::string ones;
    // WriteTable replaces the unit table with the repeated text.
    for (int k = 0; k < 24000; ++k) ones += "1 ";
    WriteTable(ones);  // a unit rated at 1 %: every current is too large
    // The ComboBox2 index decides the message: index 0 gives the English text, index 2 the other
    // one.
    f().ComboBox2->setCurrentIndex(0);
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector{Info("Over current, no result")});
    EXPECT_EQ(f().Panel6->text(), "ZUN-H01");
    f().ComboBox2->setCurrentIndex(2);
    Click(f().SpeedButton4);
    EXPECT_EQ(TakeBoxes(), std::vector{Info("電流過大，無符合機種")});

    f().ComboBox2->setCurrentIndex(-1);
    // With no item chosen in ComboBox2, no box appears and the charts fill as in the worked
    // example.
    Click(f().SpeedButton4);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(f().Series1->count(), 388);

    f().Edit4->setText("-1000");
    // A negative load gives an information box rather than an error.
    Click(f().SpeedButton4);
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].error);
    EXPECT_TRUE(boxes[0].text.contains("needs no feedback unit"));
}

TEST_F(ElevatorButton, TimeAxesSpanTheEarliestToTheLatestPoint) {
    f().Edit19->setText("-12");  // the down travel starts 3 s before the up travel
    Click(f().SpeedButton4);
    TakeBoxes();
    for (QChartView* chart : {f().Chart1, f().Chart2}) {
        EXPECT_LE(AxisMin(chart, Qt::Horizontal), -3.0);
        EXPECT_GE(AxisMax(chart, Qt::Horizontal), 9.0);
    }
}

TEST_F(ElevatorButton, HugeCycleStaysSmall) {
    f().Edit19->setText("1000000");
    Click(f().SpeedButton4);
    // The duty is far below the table: sized at its edge, said beside the result.
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(f().Notes2->text().contains("down-travel duty")) << f().Notes2->text().toStdString();
    EXPECT_FALSE(f().Panel6->text().isEmpty());
    // A very long cycle still gives at least one point and no more than 16.
    EXPECT_LE(f().Series1->count(), 16);
    EXPECT_GT(f().Series1->count(), 0);
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// Every window chart puts its ticks at round values from 0 within the range
// the calculation gives, labelled in plain numbers.
TEST_F(ProgramTest, ChartTicksAtRoundValuesWithinTheirRanges) {
    f().PageControl1->setCurrentIndex(1);
    examples::Enter(f(), examples::Elevator());
    Click(f().SpeedButton2);
    Click(f().SpeedButton4);
    // For a maximum near 1719.7, a step of 500 anchored at 0 puts the ticks at 0, 500, 1000 and
    // 1500, within the calculated range.
    QValueAxis* speed = ValueAxis(f().Chart2, Qt::Vertical);
    EXPECT_NEAR(speed->max(), 1719.745, 0.01);  // the range as before
    EXPECT_EQ(speed->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(speed->tickAnchor(), 0.0);
    EXPECT_EQ(speed->tickInterval(), 500.0);
    EXPECT_EQ(speed->labelFormat(), "%.0f");
    for (QChartView* view : {f().Chart1, f().Chart2}) {
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            QValueAxis* axis = ValueAxis(view, o);
            EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
            // No %g format is allowed, so large values are never written in exponent form.
            EXPECT_FALSE(axis->labelFormat().contains('g')) << axis->labelFormat().toStdString();
        }
    }

    // A profile of long times: plain numbers on the time axis.
    Click(f().RadioButton2);
    TForm4& w = *forms().Form4;
    w.DisplayedCell(1, 1)->setText("20");
    // The two steps last 750000 s in all, so the time ticks must fall on whole multiples of 100000
    // and be labelled with no decimals.
    w.DisplayedCell(1, 2)->setText("400000");
    w.DisplayedCell(2, 1)->setText("10");
    w.DisplayedCell(2, 2)->setText("350000");
    w.SpeedButton3->click();
    QValueAxis* time = ValueAxis(w.Chart1, Qt::Horizontal);
    EXPECT_EQ(time->labelFormat(), "%.0f");
    EXPECT_EQ(std::fmod(time->tickInterval(), 100000.0), 0.0) << time->tickInterval();
}

TEST(ChartTicks, RoundStepsAndTheirDecimals) {
    // Each case reads span, expected step and decimals for 8 ticks: 3439.49 / 8 is about 430 and
    // expects 500; 0.3 / 8 is 0.0375 and expects 0.05 with 2 decimals; 20 / 8 is exactly 2.5 with
    // 1 decimal; and a zero span still expects a step of 1.
    const std::tuple<double, double, int> cases[] = {{3439.49, 500, 0}, {1500000, 200000, 0}, {20, 2.5, 1},
                                                     {0.3, 0.05, 2},    {40, 5, 0},           {0, 1, 0}};
    for (const auto& [span, step, decimals] : cases) {
        EXPECT_DOUBLE_EQ(NiceTickStep(span, 8), step) << span;
        EXPECT_EQ(TickDecimals(step), decimals) << step;
    }
}

}  // namespace
}  // namespace zun::ui::test
