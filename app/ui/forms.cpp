#include "app/ui/forms.hpp"

#include <QFileInfo>
#include <QUrl>

#include "app/ui/tform1.hpp"
#include "cases/ui/trace_window.hpp"
#include "cases/ui/what_if_window.hpp"
#include "cases/ui/machine_window.hpp"
#include "report/report_facts.hpp"
#include "common/ui/file_names.hpp"
#include "common/ui/message_sink.hpp"
#include "duty/ui/tform4.hpp"
#include "project/ui/bus_window.hpp"
#include "project/ui/project_window.hpp"
#include "energy/ui/energy_window.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"

namespace zun::ui {

ZunProgram::ZunProgram(MessageSink& messages, TableSource tables, FileNameSource* files) : messages_(messages) {
    if (!files) {
        ownFiles_ = std::make_unique<NativeFileDialogs>();
        files = ownFiles_.get();
    }
    project_ = std::make_unique<ProjectWindow>(messages, *files, tables);
    forms_.Project = project_.get();
    form1_ = std::make_unique<TForm1>(forms_, messages, tables, *files);
    forms_.Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>(messages);
    forms_.Form2 = form2_.get();
    form3_ = std::make_unique<TForm3>();
    forms_.Form3 = form3_.get();
    form4_ = std::make_unique<TForm4>(messages);
    forms_.Form4 = form4_.get();
    QObject::connect(form4_.get(), &TForm4::profileEvaluated, form1_.get(), &TForm1::SetProfileTexts);
    QObject::connect(form4_.get(), &TForm4::stepsEdited, form1_.get(), &TForm1::SetShownSteps);
    QObject::connect(form2_.get(), &TForm2::inertiaExported, form1_.get(), &TForm1::SetInertiaText);
    // The energy window reads the main window's last calculation; the
    // report takes the energy window's entries.
    energy_ = std::make_unique<EnergyWindow>();
    forms_.Energy = energy_.get();
    QObject::connect(form1_.get(), &TForm1::energyCaseShown, energy_.get(), &EnergyWindow::SetCase);
    QObject::connect(energy_.get(), &EnergyWindow::entriesChanged, form1_.get(), &TForm1::SetEnergyEntries);
    QObject::connect(form1_.get(), &TForm1::energyRequested, energy_.get(),
                     [this] { forms_.Energy->ShowBeside(forms_.Form1); });
    form1_->SetEnergyEntries(energy_->Entries());
    // An opened case fills the working-condition grid and the energy entries.
    QObject::connect(form1_.get(), &TForm1::profileOpened, form4_.get(), &TForm4::ShowSteps);
    QObject::connect(form1_.get(), &TForm1::energyEntriesOpened, energy_.get(), &EnergyWindow::SetEntries);
    // The project window takes the main window's entries and opens a case in it.
    QObject::connect(form1_.get(), &TForm1::projectRequested, project_.get(),
                     [this] { forms_.Project->ShowBeside(forms_.Form1); });
    QObject::connect(project_.get(), &ProjectWindow::addCurrentRequested, form1_.get(), [this] {
        // Named as the main window names it: the case's name or its file's.
        SizingCase sized = forms_.Form1->CurrentCase();
        if (sized.name().empty()) sized.SetName(forms_.Form1->CaseName());
        forms_.Project->AddCase(sized);
    });
    QObject::connect(form1_.get(), &TForm1::projectFileOpened, project_.get(), [this](const QString& file) {
        Guarded(messages_, [&] {
            if (!forms_.Project->MaySetChangesAside()) return;
            forms_.Project->OpenProjectFile(file);
            forms_.Project->ShowBeside(forms_.Form1);
        });
    });
    // "What if…" and "Coverage…" take the main window's entries as they stand.
    whatIf_ = std::make_unique<WhatIfWindow>(messages, tables);
    forms_.WhatIf = whatIf_.get();
    QObject::connect(form1_.get(), &TForm1::whatIfRequested, whatIf_.get(), [this](bool coverage) {
        Guarded(messages_, [&] {
            forms_.WhatIf->ShowBeside(forms_.Form1);
            forms_.WhatIf->ShowCase(forms_.Form1->CurrentCase(), coverage);
        });
    });
    // "Measured trace…" beside the working-condition window; "Use" hands
    // its figures to the main window as the steps do.
    trace_ = std::make_unique<TraceWindow>(messages, *files, [] {
        auto hash = std::make_shared<Sha256Stream>();
        return TraceWindow::ByteHash{[hash](std::string_view bytes) { hash->Add(bytes); },
                                     [hash] { return hash->Hex(); }};
    });
    forms_.Trace = trace_.get();
    QObject::connect(form4_.get(), &TForm4::traceRequested, trace_.get(),
                     [this] { forms_.Trace->ShowBeside(forms_.Form4); });
    QObject::connect(trace_.get(), &TraceWindow::traceUsed, form1_.get(), &TForm1::SetTraceTexts);
    // A trace named where a case was expected, read in the trace window.
    QObject::connect(form1_.get(), &TForm1::traceFileOpened, trace_.get(), [this](const QString& file) {
        Guarded(messages_, [&] {
            forms_.Trace->ShowBeside(forms_.Form1);
            forms_.Trace->ReadFile(QFileInfo(file).absoluteFilePath());
        });
    });
    // "Machine duty…" beside the working-condition window; "Use" hands its
    // duty to the main window; an opened case's machine shows in it.
    machine_ = std::make_unique<MachineWindow>(messages);
    forms_.Machine = machine_.get();
    QObject::connect(form4_.get(), &TForm4::machineRequested, machine_.get(),
                     [this] { forms_.Machine->ShowBeside(forms_.Form4); });
    QObject::connect(machine_.get(), &MachineWindow::machineUsed, form1_.get(), &TForm1::SetMachineTexts);
    QObject::connect(form1_.get(), &TForm1::machineOpened, machine_.get(), &MachineWindow::ShowMachine);
    // "DC bus…": its drives are the main window's entries, and open there.
    bus_ = std::make_unique<BusWindow>(messages, *files, tables);
    forms_.Bus = bus_.get();
    QObject::connect(form1_.get(), &TForm1::busRequested, bus_.get(), [this] { forms_.Bus->ShowBeside(forms_.Form1); });
    QObject::connect(bus_.get(), &BusWindow::addCurrentRequested, form1_.get(),
                     [this] { Guarded(messages_, [&] { forms_.Bus->AddDrive(forms_.Form1->CurrentCase()); }); });
    QObject::connect(bus_.get(), &BusWindow::replaceWithCurrentRequested, form1_.get(), [this](int row) {
        Guarded(messages_, [&] { forms_.Bus->ReplaceDrive(row, forms_.Form1->CurrentCase()); });
    });
    QObject::connect(bus_.get(), &BusWindow::openDriveRequested, form1_.get(), [this](const SizingCase& duty) {
        Guarded(messages_, [&] {
            forms_.Form1->OpenSizingCase(duty);
            forms_.Form1->ShowToFront(nullptr);
        });
    });
    QObject::connect(bus_.get(), &BusWindow::busUsed, form1_.get(), &TForm1::SetBusTexts);
    // Closing the program asks for the project's and the bus's unsaved changes too.
    form1_->SetCloseGuard([this] { return forms_.Project->MaySetChangesAside() && forms_.Bus->MaySetChangesAside(); });
    QObject::connect(project_.get(), &ProjectWindow::openCaseRequested, form1_.get(),
                     [this](const SizingCase& sized, int row) {
                         Guarded(messages_, [&] { forms_.Form1->OpenProjectCase(sized, row); });
                     });
    // A case opened from the project goes back to its row.
    QObject::connect(form1_.get(), &TForm1::updateInProjectRequested, project_.get(),
                     [this](int row, const SizingCase& sized) {
                         Guarded(messages_, [&] {
                             forms_.Project->UpdateCase(row, sized);
                             forms_.Project->ShowBeside(forms_.Form1);
                         });
                     });
}

ZunProgram::~ZunProgram() = default;

void ZunProgram::ShowMainWindow() { forms_.Form1->ShowToFront(nullptr); }

void ZunProgram::OpenFromCommandLine(const QString& file) {
    // A project goes to the project window, a case to the main window.
    forms_.Form1->OpenDroppedFiles({QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())});
}

}  // namespace zun::ui
