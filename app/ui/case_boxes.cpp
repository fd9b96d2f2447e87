/*
 * Moves a case between the main window's boxes and a SizingCase, and remembers what another window
 * last handed over. HandProfile, HandTrace and HandMachine record the texts the boxes held at the
 * hand-over. TraceShown, MachineShown and CaseOfPage attach the handed trace, machine or steps to
 * a case only while those boxes still hold the recorded texts, so editing them detaches the
 * hand-over. Fill writes a case into the boxes and records what it brings as handed over; Clear
 * resets the boxes and forgets the hand-overs. PageHasEntries compares each page's case text with
 * the snapshot RememberPristine takes, so that must run once the boxes are at their start state.
 */
#include "app/ui/case_boxes.hpp"

#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "common/error.hpp"
#include "ui_tform1.h"

namespace zun::ui {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// An unset choice becomes -1, which setCurrentIndex takes as no selection; a set one is its enum
// value, so the enum's order must match the combo box's item order.
template <typename Choice>
int IndexOf(const std::optional<Choice>& choice) {
    return choice ? static_cast<int>(*choice) : -1;
}

}  // namespace

CaseBoxes::CaseBoxes(Ui::TForm1& form) : f_(form) {}

// One table serves reading, filling and clearing the elevator entries, pairing each box with the
// ElevatorTexts member it holds, so a new entry needs only a line here.
std::vector<std::pair<QLineEdit*, std::string ElevatorTexts::*>> CaseBoxes::ElevatorBoxes() const {
    return {{f_.Edit9, &ElevatorTexts::pfMotor},
            {f_.Edit21, &ElevatorTexts::pfGenerator},
            {f_.Edit16, &ElevatorTexts::t1},
            {f_.Edit17, &ElevatorTexts::t2},
            {f_.Edit18, &ElevatorTexts::t3},
            {f_.Edit19, &ElevatorTexts::t4},
            {f_.Edit15, &ElevatorTexts::sourceVoltage},
            {f_.Edit14, &ElevatorTexts::vfdVoltage},
            {f_.Edit4, &ElevatorTexts::maxLoad},
            {f_.Edit5, &ElevatorTexts::carWeight},
            {f_.Edit6, &ElevatorTexts::weighting},
            {f_.Edit8, &ElevatorTexts::speed},
            {f_.Edit7, &ElevatorTexts::cableDiameter},
            {f_.Edit10, &ElevatorTexts::meEfficiency},
            {f_.Edit13, &ElevatorTexts::motorEfficiency},
            {f_.Edit20, &ElevatorTexts::vfdEfficiency},
            {f_.Edit11, &ElevatorTexts::inertia},
            {f_.Edit12, &ElevatorTexts::reductionRatio}};
}

SimpleSelectionInputs CaseBoxes::SimpleInputs() const {
    SimpleSelectionInputs in;
    // currentIndex is -1 while nothing is chosen, which leaves the choice unset; otherwise the
    // index is cast straight to the enum.
    if (int v = f_.ComboBox1->currentIndex(); v >= 0) in.voltage = static_cast<VoltageClass>(v);
    if (int k = f_.ComboBox4->currentIndex(); k >= 0) in.condition = static_cast<CurrentCondition>(k);
    in.currentText = f_.Edit3->text().toStdString();
    in.temperatureText = f_.Edit22->text().toStdString();
    in.workingTimeText = f_.Edit1->text().toStdString();
    in.periodText = f_.Edit2->text().toStdString();
    in.continuous = f_.CheckBox1->isChecked();
    return in;
}

ElevatorTexts CaseBoxes::ElevatorInputs() const {
    ElevatorTexts t;
    if (int k = f_.ComboBox3->currentIndex(); k >= 0) t.suspension = static_cast<Suspension>(k);
    if (int k = f_.ComboBox2->currentIndex(); k >= 0) t.voltage = static_cast<VoltageClass>(k);
    for (const auto& [box, field] : ElevatorBoxes()) t.*field = box->text().toStdString();
    return t;
}

SizingCase CaseBoxes::CaseOfPage(SizingCase::Kind kind) const {
    if (kind == SizingCase::Kind::Elevator) return SizingCase::FromElevator(ElevatorInputs());
    // The steps go with the case while the boxes hold their hand-over.
    const WorkingConditionProfile* steps = nullptr;
    // Steps go along only while RadioButton2 is checked and all three texts equal those handed
    // over; editing any of them, say the period, drops the steps from the case.
    if (f_.RadioButton2->isChecked() && handedProfile_ && f_.Edit1->text() == handedProfile_->workingTime &&
        f_.Edit2->text() == handedProfile_->period && f_.Edit3->text() == handedProfile_->current) {
        steps = &handedProfile_->steps;
    }
    SizingCase sized = SizingCase::FromSimple(SimpleInputs(), steps);
    // Energy entries are not set here; callers add them.
    if (const HandedTrace* trace = TraceShown()) sized.SetTrace(trace->record);
    if (const HandedMachine* machine = MachineShown()) sized.SetMachine(machine->texts);
    return sized;
}

void CaseBoxes::ApplyHeading(SizingCase& sized) const {
    const std::string name = f_.CaseNameEdit->text().trimmed().toStdString();
    // An empty trimmed name is written only when the case already has the key, so clearing the box
    // blanks an existing name while a case without one gains no key; notes follow the same rule,
    // untrimmed.
    if (!name.empty() || sized.json().contains("name")) sized.SetName(name);
    const std::string notes = f_.CaseNotesEdit->toPlainText().toStdString();
    if (!notes.empty() || sized.json().contains("notes")) sized.SetNotes(notes);
}

void CaseBoxes::Fill(const SizingCase& sized) {
    f_.CaseNameEdit->setText(Text(sized.name()));
    const QString notes = Text(sized.notes());
    // The length of the notes a file brought raises the bound KeepNotesTyped keeps, so longer
    // notes from a file are not cut at the first keystroke.
    notesFromFile_ = static_cast<int>(notes.size());
    f_.CaseNotesEdit->setPlainText(notes);
    // Trace and machine are forgotten before either kind is filled; the elevator branch returns
    // without touching the simple boxes.
    handedTrace_.reset();
    handedMachine_.reset();
    if (sized.kind() == SizingCase::Kind::Elevator) {
        const ElevatorTexts t = sized.ElevatorInputs();
        f_.ComboBox3->setCurrentIndex(IndexOf(t.suspension));
        f_.ComboBox2->setCurrentIndex(IndexOf(t.voltage));
        for (const auto& [box, field] : ElevatorBoxes()) box->setText(Text(t.*field));
        return;
    }
    const SimpleSelectionInputs in = FilledInputs(sized);
    handedProfile_.reset();
    f_.ComboBox1->setCurrentIndex(IndexOf(in.voltage));
    f_.ComboBox4->setCurrentIndex(IndexOf(in.condition));
    f_.Edit3->setText(Text(in.currentText));
    f_.Edit22->setText(Text(in.temperatureText));
    f_.Edit1->setText(Text(in.workingTimeText));
    f_.Edit2->setText(Text(in.periodText));
    if (const auto steps = sized.Profile()) {
        // The handed texts are read back from the boxes after being set, so later comparisons
        // match what the boxes actually hold.
        handedProfile_ = HandedProfile{f_.Edit1->text(), f_.Edit2->text(), f_.Edit3->text(), *steps};
    }
    // The trace a case was condensed from goes with the boxes as they are
    // filled (named as the case names it), so that it opens unchanged.
    if (const auto trace = sized.Trace()) {
        handedTrace_ = HandedTrace{f_.Edit1->text(), f_.Edit2->text(), f_.Edit3->text(), *trace, std::nullopt};
    }
    // So does its machine (the window sets the continuous box after).
    if (const auto machine = sized.Machine()) {
        // Continuous comes from the inputs rather than CheckBox1, which the window sets
        // afterwards; the combo indexes are read back like the texts.
        handedMachine_ = HandedMachine{f_.Edit1->text(),
                                       f_.Edit2->text(),
                                       f_.Edit3->text(),
                                       in.continuous,
                                       f_.ComboBox1->currentIndex(),
                                       f_.ComboBox4->currentIndex(),
                                       *machine};
    }
}

SimpleSelectionInputs CaseBoxes::FilledInputs(const SizingCase& sized) {
    SimpleSelectionInputs in = sized.SimpleInputs();
    if (const auto machine = sized.Machine()) {
        // A machine that fails to calculate leaves the case's own inputs in place instead of
        // stopping the fill.
        try {
            in = MachineDutyOf(*machine, in.voltage, in.temperatureText).inputs;
        } catch (const Error&) {
            // Sizing the case says why.
        }
    }
    return in;
}

void CaseBoxes::HandMachine(const MachineTexts& machine) {
    // Records the boxes as they stand and drops the steps and the trace, so only this hand-over
    // goes with the case.
    handedMachine_ = HandedMachine{f_.Edit1->text(),
                                   f_.Edit2->text(),
                                   f_.Edit3->text(),
                                   f_.CheckBox1->isChecked(),
                                   f_.ComboBox1->currentIndex(),
                                   f_.ComboBox4->currentIndex(),
                                   machine};
    handedProfile_.reset();
    handedTrace_.reset();
}

void CaseBoxes::HandPlain() {
    handedMachine_.reset();
    handedProfile_.reset();
    handedTrace_.reset();
}

// A difference in any of the three texts, the continuous box or either combo index detaches the
// machine.
const CaseBoxes::HandedMachine* CaseBoxes::MachineShown() const {
    if (!handedMachine_ || f_.Edit1->text() != handedMachine_->workingTime ||
        f_.Edit2->text() != handedMachine_->period || f_.Edit3->text() != handedMachine_->current ||
        f_.CheckBox1->isChecked() != handedMachine_->continuous ||
        f_.ComboBox1->currentIndex() != handedMachine_->voltage ||
        f_.ComboBox4->currentIndex() != handedMachine_->condition) {
        return nullptr;
    }
    return &*handedMachine_;
}

void CaseBoxes::Clear() {
    // Elevator boxes return to ElevatorTexts' default texts, while the simple boxes are emptied
    // and every combo is left with no selection.
    const ElevatorTexts defaults{};
    for (QLineEdit* e : {f_.Edit3, f_.Edit22, f_.Edit1, f_.Edit2}) e->clear();
    for (const auto& [box, field] : ElevatorBoxes()) box->setText(Text(defaults.*field));
    for (QComboBox* box : {f_.ComboBox1, f_.ComboBox4, f_.ComboBox2, f_.ComboBox3}) box->setCurrentIndex(-1);
    f_.CaseNameEdit->clear();
    notesFromFile_ = 0;
    f_.CaseNotesEdit->clear();
    handedProfile_.reset();
    handedTrace_.reset();
    handedMachine_.reset();
}

void CaseBoxes::HandProfile(const QString& workingTime, const QString& period, const QString& current,
                            const WorkingConditionProfile& steps) {
    handedProfile_ = HandedProfile{workingTime, period, current, steps};
    handedTrace_.reset();
    handedMachine_.reset();  // the boxes hold the steps' figures now
}

void CaseBoxes::HandTrace(const QString& workingTime, const QString& period, const QString& current,
                          const TraceRecord& trace, const std::optional<TraceView>& view) {
    handedTrace_ = HandedTrace{workingTime, period, current, trace, view};
    handedProfile_.reset();
    handedMachine_.reset();
}

const CaseBoxes::HandedTrace* CaseBoxes::TraceShown() const {
    // Only the three texts are compared: unlike a machine, a trace stays attached when a choice or
    // the continuous box changes.
    if (!handedTrace_ || f_.Edit1->text() != handedTrace_->workingTime || f_.Edit2->text() != handedTrace_->period ||
        f_.Edit3->text() != handedTrace_->current) {
        return nullptr;
    }
    return &*handedTrace_;
}

bool CaseBoxes::StepsChangedSinceHandOver(const std::optional<WorkingConditionProfile>& shownSteps) const {
    // True only while the steps would still go with the case, under the conditions CaseOfPage
    // checks, yet the grid shows different ones.
    return f_.RadioButton2->isChecked() && handedProfile_ && shownSteps && *shownSteps != handedProfile_->steps &&
           f_.Edit1->text() == handedProfile_->workingTime && f_.Edit2->text() == handedProfile_->period &&
           f_.Edit3->text() == handedProfile_->current;
}

bool CaseBoxes::PageHasEntries(SizingCase::Kind kind) const {
    // Index 1 holds the elevator page's snapshot and 0 the simple page's.
    return CaseOfPage(kind).Text() != pristine_[kind == SizingCase::Kind::Elevator ? 1 : 0];
}

void CaseBoxes::RememberPristine() {
    // Hand-overs still held at this point enter the snapshot, since CaseOfPage includes them.
    pristine_[0] = CaseOfPage(SizingCase::Kind::Simple).Text();
    pristine_[1] = CaseOfPage(SizingCase::Kind::Elevator).Text();
}

void CaseBoxes::KeepNotesTyped() {
    const QString text = f_.CaseNotesEdit->toPlainText();
    // The bound is the larger of kCaseNotesCharacters and the length a file brought; text within
    // it is left alone.
    if (text.size() <= kCaseNotesCharacters || text.size() <= notesFromFile_) return;
    QTextCursor cursor = f_.CaseNotesEdit->textCursor();
    const int at = cursor.position();
    // Example: with a bound of 2000 and 2005 characters after a paste ending at position 1500,
    // over is 5 and characters 1495 to 1500 are removed; the start is clamped at 0.
    const int over = static_cast<int>(text.size()) - std::max(kCaseNotesCharacters, notesFromFile_);
    // What was just typed or pasted ends at the cursor.
    cursor.setPosition(std::max(0, at - over));
    cursor.setPosition(at, QTextCursor::KeepAnchor);
    // The edit's signals are blocked while the cut is made, so the removal is not reported as a
    // further change.
    const QSignalBlocker quiet(f_.CaseNotesEdit);
    cursor.removeSelectedText();
    f_.CaseNotesEdit->setTextCursor(cursor);
}

}  // namespace zun::ui
