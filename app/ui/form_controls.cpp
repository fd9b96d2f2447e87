/*
 * Binds the generated form's widgets to the control structs through which the simple-selection and
 * elevator views read entries and write results. Each function returns a struct of pointers that
 * the form owns.
 */
#include "app/ui/form_controls.hpp"

#include "ui_tform1.h"

namespace zun::ui {

// Designated initializers must follow the struct's member order, so a new control goes in its
// declared place.
SimpleSelectionControls SimpleControlsOf(Ui::TForm1& f) {
    return {.voltage = f.ComboBox1,
            .condition = f.ComboBox4,
            .current = f.Edit3,
            .temperature = f.Edit22,
            .workingTime = f.Edit1,
            .period = f.Edit2,
            .continuous = f.CheckBox1,
            .duty = f.Panel1,
            .model = f.Panel2,
            .notes = f.Notes1,
            .currentLabel = f.Panel7,
            .workingTimeLabel = f.Label7,
            .periodLabel = f.Label3};
}

// Charts and series come from charts, not the form; the elevator boxes here are the same widgets
// CaseBoxes::ElevatorBoxes pairs with fields.
ElevatorControls ElevatorControlsOf(Ui::TForm1& f, const CycleChartViews& charts) {
    return {.suspension = f.ComboBox3,
            .voltage = f.ComboBox2,
            .pfMotor = f.Edit9,
            .pfGenerator = f.Edit21,
            .t1 = f.Edit16,
            .t2 = f.Edit17,
            .t3 = f.Edit18,
            .t4 = f.Edit19,
            .sourceVoltage = f.Edit15,
            .vfdVoltage = f.Edit14,
            .maxLoad = f.Edit4,
            .carWeight = f.Edit5,
            .weighting = f.Edit6,
            .speed = f.Edit8,
            .cableDiameter = f.Edit7,
            .meEfficiency = f.Edit10,
            .motorEfficiency = f.Edit13,
            .vfdEfficiency = f.Edit20,
            .inertia = f.Edit11,
            .reductionRatio = f.Edit12,
            .torque = f.Panel3,
            .speedPanel = f.Panel4,
            .maxTorque = f.Panel5,
            .model = f.Panel6,
            .picture = f.Image2,
            .currentChart = charts.Chart1,
            .speedChart = charts.Chart2,
            .vfdSeries = charts.Series1,
            .unitSeries = charts.Series2,
            .speedSeries = charts.Series3,
            .notes = f.Notes2};
}

}  // namespace zun::ui
