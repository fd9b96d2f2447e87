#pragma once
// The program's four windows, created at start-up in the order Form1 to
// Form4 and reachable by these names from every window.
#include <QString>
#include <memory>

#include "rating/derating_table.hpp"

namespace zun::ui {

class MessageSink;
class FileNameSource;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class EnergyWindow;
class ProjectWindow;
class WhatIfWindow;
class TraceWindow;
class MachineWindow;
class BusWindow;

struct Forms {
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    EnergyWindow* Energy = nullptr;  // "Energy and payback"
    ProjectWindow* Project = nullptr;
    WhatIfWindow* WhatIf = nullptr;    // "What if…" and "Coverage…"
    TraceWindow* Trace = nullptr;      // "Measured trace…"
    MachineWindow* Machine = nullptr;  // "Machine duty…"
    BusWindow* Bus = nullptr;          // "DC bus…"
};

// Owns the four windows and wires their hand-overs: the working-condition
// window's and the inertia window's announcements go to the main window's
// setters. Creating it creates the windows, hidden; destroying it destroys
// them. Every calculation reads its table from `tables`.
class ZunProgram {
public:
    // File names are asked for through `files`; without it, with the
    // native save dialog.
    explicit ZunProgram(MessageSink& messages, TableSource tables = FoundTableSource(),
                        FileNameSource* files = nullptr);
    ~ZunProgram();
    ZunProgram(const ZunProgram&) = delete;
    ZunProgram& operator=(const ZunProgram&) = delete;

    Forms& forms() { return forms_; }
    // Shows the main window centred on the screen.
    void ShowMainWindow();
    // Opens the case file named on the command line (ZUN_ST case.zun); an
    // error is shown in the error box.
    void OpenFromCommandLine(const QString& file);

private:
    MessageSink& messages_;
    std::unique_ptr<FileNameSource> ownFiles_;
    Forms forms_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<EnergyWindow> energy_;
    std::unique_ptr<ProjectWindow> project_;
    std::unique_ptr<WhatIfWindow> whatIf_;
    std::unique_ptr<TraceWindow> trace_;
    std::unique_ptr<MachineWindow> machine_;
    std::unique_ptr<BusWindow> bus_;
};

}  // namespace zun::ui
