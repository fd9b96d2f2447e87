#pragma once
// What the main window shows of its calculations: the last of each tab that
// ran to its end, whether the entries shown are still those it was made of
// (else its figures are stale), and what the energy window and a report
// may take from it.
#include <memory>
#include <optional>

#include "app/ui/case_boxes.hpp"
#include "duty/ui/simple_selection_view.hpp"
#include "elevator/ui/elevator_view.hpp"
#include "energy/energy.hpp"
#include "report/sizing_report.hpp"

class QWidget;

namespace zun::ui {

class MessageSink;
class FileNameSource;

class ShownResults {
public:
    explicit ShownResults(const CaseBoxes& boxes) : boxes_(boxes) {}

    std::optional<SimpleSelectionRun> simple;
    std::optional<ElevatorRun> elevator;

    // Whether the last calculation of a tab that ran to its end was made of
    // the entries shown (the steps handed over included).
    bool IsShown(SizingCase::Kind kind, const std::optional<WorkingConditionProfile>& shownSteps) const;
    // The tab's last calculation as the energy window and a report size
    // its energy: nothing without one (or, a simple duty, without a
    // voltage class); a measured trace's duty with its whole average.
    std::shared_ptr<EnergyCase> EnergyCaseOf(SizingCase::Kind kind) const;
    // "Save sizing report…": the report of the tab's last calculation, when
    // the boxes still show what it was made of (else it says why not), with
    // the energy window's entries (a refused one said in its section) and
    // the steps or the trace the boxes hold; asks for the file, proposing
    // the folder last used and a name of the kind, the model and the date.
    void SaveReport(QWidget* window, MessageSink& messages, FileNameSource& files, SizingCase::Kind kind,
                    const std::optional<WorkingConditionProfile>& shownSteps, const EnergyEntries& energy,
                    const CaseHeading& heading) const;
    void Forget() {
        simple.reset();
        elevator.reset();
    }

private:
    const CaseBoxes& boxes_;
};

}  // namespace zun::ui
