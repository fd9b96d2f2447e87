#pragma once
// The working-condition window "工況設定": a grid of load steps, their chart
// over two periods, and the working time, period and current it hands over,
// announced as profileEvaluated.
#include <QTableWidget>
#include <QToolButton>

#include "common/ui/zun_window.hpp"
#include "duty/working_condition_profile.hpp"

class QLabel;
class QChartView;
class QLineSeries;

namespace zun::ui {

class MessageSink;

class TForm4 : public ZunWindow {
    Q_OBJECT

public:
    explicit TForm4(MessageSink& messages);

    void FormCreate();
    void SpeedButton1Click();  // add a step
    void SpeedButton2Click();  // remove the last step
    void SpeedButton3Click();  // evaluate and hand over

    // The grid's rows in all, the heading row included (3 to 16).
    int GridRowCount() const;
    // The current and time texts of the steps in displayed order, read by
    // displayed column.
    WorkingConditionProfile DisplayedSteps() const;
    // Fills the grid with the steps of an opened case (2 to 15 rows).
    void ShowSteps(const zun::WorkingConditionProfile& steps);
    // The cell at a displayed step row (1-based) and column (1: current, 2: time).
    QTableWidgetItem* DisplayedCell(int row, int column) const;

    QTableWidget* StringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;  // "Measured trace…"
    QToolButton* SpeedButton5;  // "Machine duty…"
    QChartView* Chart1;
    QLabel* Notes;  // warnings about the steps, over the chart
    QLineSeries* Series1;

signals:
    // An evaluation ran to its end: the texts for the working time t, the
    // period T and the current, and the steps they were condensed from.
    void profileEvaluated(const QString& workingTime, const QString& period, const QString& current,
                          const zun::WorkingConditionProfile& steps);
    // "Measured trace…" was asked for.
    void traceRequested();
    // "Machine duty…": a machine's cycle from its mechanics instead of steps.
    void machineRequested();
    // The grid's steps changed (a cell, a row added or removed).
    void stepsEdited(const zun::WorkingConditionProfile& steps);

protected:
    void Retranslate() override;

private:
    static QString StepLabel(int step);
    void ShowSteppedNotes(const std::vector<Said>& warnings);
    void AppendStepRow();
    // Takes the text of a cell still being edited into its cell, so that
    // what the grid shows is what the buttons read.
    void CommitOpenEditor();

    MessageSink& messages_;
    bool currentAxisFixed_ = false;
    std::optional<WorkingConditionProfile> evaluated_;  // the steps last evaluated
};

}  // namespace zun::ui
