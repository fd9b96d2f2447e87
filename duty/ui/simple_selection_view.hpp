#pragma once
// The calculate button of the "Current Selection" tab.
#include "rating/headroom.hpp"
#include "duty/simple_selection.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zun::ui {

class MessageSink;

struct SimpleSelectionControls {
    QComboBox* voltage;       // ComboBox1
    QComboBox* condition;     // ComboBox4
    QLineEdit* current;       // Edit3
    QLineEdit* temperature;   // Edit22
    QLineEdit* workingTime;   // Edit1
    QLineEdit* period;        // Edit2
    QCheckBox* continuous;    // CheckBox1
    QLabel* duty;             // Panel1
    QLabel* model;            // Panel2
    QLabel* notes = nullptr;  // the notes and warnings beside the result
    // The boxes' labels, which name a box whose value is refused.
    QLabel* currentLabel = nullptr;
    QLabel* workingTimeLabel = nullptr;
    QLabel* periodLabel = nullptr;
};

// What a click read and what its calculation reached.
struct SimpleSelectionRun {
    SimpleSelectionInputs inputs;
    SimpleSelectionResult result;
    std::optional<Headroom> headroom;  // when the controls show notes
};

// The run's notes, warnings and headroom beside its result, in the
// language of the moment (again after a change of language).
void ShowSelectionNotes(QLabel* notes, const SimpleSelectionRun& run);

// Runs the selection's sequence on the boxes' texts with the table from
// `tables` and shows what it reached, in its order: the duty, the
// temperature message and correction, the model or the over-current
// message. An error ends it after what was shown by then; it is raised to
// the caller's guard. Returns the run when it reached its end.
SimpleSelectionRun RunSimpleSelection(const SimpleSelectionControls& controls, MessageSink& messages,
                                      const TableSource& tables);

}  // namespace zun::ui
