#pragma once
// The main window's boxes as a case, and a case into the boxes: both kinds,
// the name and notes, and what the other windows handed over (the
// working-condition steps, a measured trace), which go with the case while
// the boxes hold their texts. The window, its tests and the project's
// "open case" read and fill the boxes through it.
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cases/case_file.hpp"
#include "duty/working_condition_profile.hpp"

class QLineEdit;

namespace Ui {
class TForm1;
}

namespace zun::ui {

class CaseBoxes {
public:
    explicit CaseBoxes(Ui::TForm1& form);

    // The steps behind the last hand-over from the working-condition
    // window, with the texts it handed over.
    struct HandedProfile {
        QString workingTime, period, current;
        WorkingConditionProfile steps;
    };
    // The trace behind the last hand-over from "Measured trace…" or the
    // opened case (its view only after a hand-over).
    struct HandedTrace {
        QString workingTime, period, current;
        TraceRecord record;
        std::optional<TraceView> view;
    };

    // The machine behind the last hand-over from "Machine duty…" or the
    // opened case, with the boxes as it left them.
    struct HandedMachine {
        QString workingTime, period, current;
        bool continuous = false;
        int voltage = -1, condition = -1;
        MachineTexts texts;
    };

    // The elevator pages' entry boxes and the texts they hold.
    std::vector<std::pair<QLineEdit*, std::string ElevatorTexts::*>> ElevatorBoxes() const;
    // The entries as the boxes show them.
    SimpleSelectionInputs SimpleInputs() const;
    ElevatorTexts ElevatorInputs() const;
    // A page's entries as a case, with the steps and the trace while the
    // boxes hold what they handed over; without the energy entries.
    SizingCase CaseOfPage(SizingCase::Kind kind) const;
    // The name and notes boxes into a case; an empty box leaves a case
    // without the key as it was.
    void ApplyHeading(SizingCase& sized) const;

    // A case's entries, choices, name and notes into the boxes (the window
    // switches its tab and views); the steps and the trace it brings are
    // remembered as handed over.
    void Fill(const SizingCase& sized);
    // The simple entries a case fills in: its own, or the duty its machine
    // hands over (its own where the machine cannot be calculated: the error
    // is said when the case is).
    static SimpleSelectionInputs FilledInputs(const SizingCase& sized);
    // Every box as at start-up; the hand-overs forgotten.
    void Clear();

    // The hand-overs.
    void HandProfile(const QString& workingTime, const QString& period, const QString& current,
                     const WorkingConditionProfile& steps);
    void HandTrace(const QString& workingTime, const QString& period, const QString& current, const TraceRecord& trace,
                   const std::optional<TraceView>& view);
    // The boxes as they are now, handed over by what carries nothing with
    // the case (the DC bus's duty): any step, trace or machine dropped.
    void HandPlain();
    // The boxes as they are now, handed over by a machine.
    void HandMachine(const MachineTexts& machine);
    // The handed machine while the boxes (the texts, the voltage class, the
    // condition and the continuous box) still hold what it handed over.
    const HandedMachine* MachineShown() const;
    // The handed trace while the boxes still hold what it handed over.
    const HandedTrace* TraceShown() const;
    // The grid's steps no longer the ones handed over while the boxes hold
    // their texts.
    bool StepsChangedSinceHandOver(const std::optional<WorkingConditionProfile>& shownSteps) const;

    // Whether a page holds entries other than those it had at start-up or
    // New; RememberPristine takes the pages as they are now for that.
    bool PageHasEntries(SizingCase::Kind kind) const;
    void RememberPristine();

    // Typing or pasting in the notes stops at their bound, as in a line
    // edit (notes a file brought are kept whole): what went beyond is cut
    // where it was typed.
    void KeepNotesTyped();

private:
    Ui::TForm1& f_;
    std::optional<HandedProfile> handedProfile_;
    std::optional<HandedTrace> handedTrace_;
    std::optional<HandedMachine> handedMachine_;
    std::string pristine_[2];  // each page's case at start-up or New
    int notesFromFile_ = 0;
};

}  // namespace zun::ui
