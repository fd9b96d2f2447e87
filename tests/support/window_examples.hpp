/*
 * Types the worked examples into the main window's combo boxes and line edits, so window tests
 * start from the same inputs as the core tests. Each optional enum becomes its combo index by its
 * integer value, so the enum's order must match the order of the combo items. An unset value gives
 * index −1, which leaves the combo with no current item.
 */
#pragma once
// The worked examples typed into the main window's boxes.
#include <QComboBox>
#include <QLineEdit>

#include "app/ui/tform1.hpp"
#include "worked_examples.hpp"

namespace zun::examples {

inline void Enter(ui::TForm1& f, const SimpleSelectionInputs& in) {
    // An unset voltage class leaves ComboBox1 empty; test 233 expects no current result in that
    // case.
    f.ComboBox1->setCurrentIndex(in.voltage ? static_cast<int>(*in.voltage) : -1);
    f.ComboBox4->setCurrentIndex(in.condition ? static_cast<int>(*in.condition) : -1);
    f.Edit3->setText(QString::fromStdString(in.currentText));
    f.Edit22->setText(QString::fromStdString(in.temperatureText));
    f.Edit1->setText(QString::fromStdString(in.workingTimeText));
    f.Edit2->setText(QString::fromStdString(in.periodText));
}

inline void Enter(ui::TForm1& f, const ElevatorTexts& t) {
    f.ComboBox3->setCurrentIndex(t.suspension ? static_cast<int>(*t.suspension) : -1);
    f.ComboBox2->setCurrentIndex(t.voltage ? static_cast<int>(*t.voltage) : -1);
    // Each pair links a box to the field it shows; the loop below sets them one by one, so the
    // order of the pairs does not matter.
    const std::pair<QLineEdit*, const std::string*> boxes[] = {{f.Edit9, &t.pfMotor},
                                                               {f.Edit21, &t.pfGenerator},
                                                               {f.Edit16, &t.t1},
                                                               {f.Edit17, &t.t2},
                                                               {f.Edit18, &t.t3},
                                                               {f.Edit19, &t.t4},
                                                               {f.Edit15, &t.sourceVoltage},
                                                               {f.Edit14, &t.vfdVoltage},
                                                               {f.Edit4, &t.maxLoad},
                                                               {f.Edit5, &t.carWeight},
                                                               {f.Edit6, &t.weighting},
                                                               {f.Edit8, &t.speed},
                                                               {f.Edit7, &t.cableDiameter},
                                                               {f.Edit10, &t.meEfficiency},
                                                               {f.Edit13, &t.motorEfficiency},
                                                               {f.Edit20, &t.vfdEfficiency},
                                                               {f.Edit11, &t.inertia},
                                                               {f.Edit12, &t.reductionRatio}};
    // Every listed box is overwritten, including those whose example field is left at its default.
    for (const auto& [box, text] : boxes) box->setText(QString::fromStdString(*text));
}

}  // namespace zun::examples
