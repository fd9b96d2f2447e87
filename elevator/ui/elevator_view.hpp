#pragma once
// The calculate button of the second elevator page.
#include "elevator/elevator_calculation.hpp"
#include "rating/headroom.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QChartView;
class QLineSeries;

namespace zun::ui {

class MessageSink;

struct ElevatorControls {
    QComboBox* suspension;       // ComboBox3
    QComboBox* voltage;          // ComboBox2
    QLineEdit* pfMotor;          // Edit9
    QLineEdit* pfGenerator;      // Edit21
    QLineEdit* t1;               // Edit16
    QLineEdit* t2;               // Edit17
    QLineEdit* t3;               // Edit18
    QLineEdit* t4;               // Edit19
    QLineEdit* sourceVoltage;    // Edit15
    QLineEdit* vfdVoltage;       // Edit14
    QLineEdit* maxLoad;          // Edit4
    QLineEdit* carWeight;        // Edit5
    QLineEdit* weighting;        // Edit6
    QLineEdit* speed;            // Edit8
    QLineEdit* cableDiameter;    // Edit7
    QLineEdit* meEfficiency;     // Edit10
    QLineEdit* motorEfficiency;  // Edit13
    QLineEdit* vfdEfficiency;    // Edit20
    QLineEdit* inertia;          // Edit11
    QLineEdit* reductionRatio;   // Edit12
    QLabel* torque;              // Panel3
    QLabel* speedPanel;          // Panel4
    QLabel* maxTorque;           // Panel5
    QLabel* model;               // Panel6
    QLabel* picture;             // Image2
    QChartView* currentChart;    // Chart1
    QChartView* speedChart;      // Chart2
    QLineSeries* vfdSeries;      // Series1
    QLineSeries* unitSeries;     // Series2
    QLineSeries* speedSeries;    // Series3
    QLabel* notes = nullptr;     // the notes and warnings beside the result
};

// What a click read and what its calculation reached.
struct ElevatorRun {
    ElevatorTexts texts;
    ElevatorResult result;
    std::optional<Headroom> headroom;  // when the controls show notes
};

// The run's notes, warnings and headroom beside its result, in the
// language of the moment (again after a change of language).
void ShowElevatorNotes(QLabel* notes, const ElevatorRun& run);

// Runs the elevator calculation's sequence on the boxes' texts with the
// table from `tables` and shows what it reached, in the handler's order:
// the weighting message and correction, charts shown and emptied once the
// checks passed, motor speed, torques, charts filled, model or message. An
// error ends it after what was shown by then and is raised to the caller's
// guard.
// Returns the run when it reached its end.
ElevatorRun RunElevatorCalculation(const ElevatorControls& controls, MessageSink& messages, const TableSource& tables);

}  // namespace zun::ui
