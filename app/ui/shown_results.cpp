/*
 * Keeps the last finished run of each tab and answers three questions about it. IsShown checks
 * whether the run is still current by turning both the stored run and what the CaseBoxes hold now
 * into SizingCase text and comparing the two, so a change to any entry makes the run stale.
 * EnergyCaseOf packages a stored run for energy sizing. SaveReport builds on both: it refuses a
 * missing or stale run, asks for a PDF name, sizes the energy through EnergyCaseOf, and writes the
 * elevator or simple report along with the steps, trace and machine the boxes still hold.
 */
#include "app/ui/shown_results.hpp"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "common/ui/file_names.hpp"
#include "common/ui/language.hpp"
#include "common/ui/message_sink.hpp"
#include "report/sizing_report.hpp"

namespace zun::ui {

// The elevator tab ignores shownSteps and compares only its box texts. With no stored run for the
// kind, the answer is false whatever the boxes hold.
bool ShownResults::IsShown(SizingCase::Kind kind, const std::optional<WorkingConditionProfile>& shownSteps) const {
    if (kind == SizingCase::Kind::Elevator) {
        return elevator && SizingCase::FromElevator(elevator->texts).Text() ==
                               SizingCase::FromElevator(boxes_.ElevatorInputs()).Text();
    }
    // A simple run is current only when the boxes' steps have not changed since the hand-over and
    // its inputs give the same case text as the boxes.
    return simple && !boxes_.StepsChangedSinceHandOver(shownSteps) &&
           SizingCase::FromSimple(simple->inputs).Text() == SizingCase::FromSimple(boxes_.SimpleInputs()).Text();
}

std::shared_ptr<EnergyCase> ShownResults::EnergyCaseOf(SizingCase::Kind kind) const {
    // A null result tells the caller that the tab has nothing that can be sized for energy.
    auto sized = std::make_shared<EnergyCase>();
    if (kind == SizingCase::Kind::Elevator) {
        // A stored elevator run whose result carries no inputs also gives null.
        if (!elevator || !elevator->result.inputs) return nullptr;
        sized->elevator = true;
        sized->elevatorInputs = *elevator->result.inputs;
        if (elevator->result.model) sized->model = elevator->result.model->name;
        return sized;
    }
    // A simple run with no voltage class cannot be sized, so the result is null.
    if (!simple || !simple->inputs.voltage) return nullptr;
    sized->simpleInputs = simple->inputs;
    sized->simple = simple->result;
    // A share is set only while the boxes show a handed-over trace. It is worked out from the
    // trace's figures with this run's inputs.
    if (const CaseBoxes::HandedTrace* trace = boxes_.TraceShown()) {
        sized->traceShare = TraceEnergyShare(trace->record.figures, simple->inputs);
    }
    if (simple->result.model) sized->model = simple->result.model->name;
    return sized;
}

void ShownResults::SaveReport(QWidget* window, MessageSink& messages, FileNameSource& files, SizingCase::Kind kind,
                              const std::optional<WorkingConditionProfile>& shownSteps, const EnergyEntries& entries,
                              const CaseHeading& heading) const {
    const bool isElevator = kind == SizingCase::Kind::Elevator;
    // With no stored run for the shown tab there is nothing to report, and no dialog is opened.
    if (isElevator ? !elevator : !simple) {
        messages.Information(CoreText("Report", kReportNeedsCalculationText));
        return;
    }
    // A report shows the entries on the screen, never an earlier calculation's.
    if (!IsShown(kind, shownSteps)) {
        messages.Information(CoreText("Report", kReportEntriesChangedText));
        return;
    }
    // Proposed: the folder last used (remembered between runs) and a name
    // of the kind, the model and the date.
    QSettings settings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST"));
    const QString folder = settings.value(QStringLiteral("reports/folder"), QDir::homePath()).toString();
    const std::optional<UnitModel>& model = isElevator ? elevator->result.model : simple->result.model;
    // For example, a simple run that chose no model proposes current-selection-no-model- followed
    // by today's ISO date and .pdf.
    const QString proposed = QStringLiteral("%1-%2-%3.pdf")
                                 .arg(isElevator ? QStringLiteral("elevator") : QStringLiteral("current-selection"),
                                      model ? QString::fromLatin1(model->name) : QStringLiteral("no-model"),
                                      QDate::currentDate().toString(Qt::ISODate));
    QString name = files.SaveFileName(window, CoreText("Report", kSaveReportCaption), QDir(folder).filePath(proposed),
                                      QStringLiteral("PDF (*.pdf)"));
    // An empty name stops here: nothing is written and the remembered folder stays as it was.
    if (name.isEmpty()) return;
    // The check ignores case, so report.PDF stays as it is while report becomes report.pdf.
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    // The folder remembered is taken from the final name, so the next save proposes the folder
    // actually used.
    settings.setValue(QStringLiteral("reports/folder"), QFileInfo(name).absolutePath());
    const std::filesystem::path file = name.toStdString();
    // A refused energy entry does not stop the report: its energy section
    // says which entry and keeps what the others give.
    std::optional<EnergyResult> energy;
    // With no energy case, energy stays empty and the writers get a null block.
    if (const std::shared_ptr<EnergyCase> sized = EnergyCaseOf(kind)) {
        EnergyBlock block = CaseEnergyKeepingWhatHolds(*sized, entries);
        // A failure recorded in the block is thrown, which ends the save before any report file is
        // written.
        if (block.failure) throw *block.failure;
        energy = std::move(block.result);
    }
    const EnergyResult* block = energy ? &*energy : nullptr;
    if (isElevator) {
        WriteElevatorReport(file, elevator->texts, elevator->result, block, heading);
        return;
    }
    // The steps and the trace go with the report while the boxes still hold
    // what they handed over.
    const std::optional<WorkingConditionProfile> steps = boxes_.CaseOfPage(SizingCase::Kind::Simple).Profile();
    std::optional<TraceFacts> trace;
    // A trace is added only when it has a view. Its file, checksum, summary and envelope go into
    // TraceFacts.
    if (const CaseBoxes::HandedTrace* t = boxes_.TraceShown(); t && t->view) {
        trace = TraceFacts{t->record.file, t->record.sha256, t->view->summary, t->view->envelope};
    }
    // So does the machine, its cycle calculated as it was handed over.
    std::optional<MachineDuty> machine;
    if (const CaseBoxes::HandedMachine* m = boxes_.MachineShown()) {
        // The machine's duty is worked out again from its handed-over texts, with this run's
        // voltage and temperature text.
        machine = MachineDutyOf(m->texts, simple->inputs.voltage, simple->inputs.temperatureText);
    }
    // Any optional that is absent is passed as a null pointer.
    WriteSimpleReport(file, simple->inputs, simple->result, steps ? &*steps : nullptr, block, heading, nullptr,
                      trace ? &*trace : nullptr, machine ? &*machine : nullptr);
}

}  // namespace zun::ui
