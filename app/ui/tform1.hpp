#pragma once
#include <functional>
// The main window: the "Current Selection" tab, the two elevator pages and
// the result area on the right, with the handlers that switch between them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/ui/case_boxes.hpp"
#include "app/ui/shown_results.hpp"
#include "app/ui/case_document.hpp"
#include "ui_tform1.h"
#include "common/ui/documents.hpp"
#include "common/ui/document_file.hpp"
#include "common/ui/zun_window.hpp"
#include <memory>
#include <optional>

#include "duty/ui/simple_selection_view.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/ui/elevator_view.hpp"
#include "cases/case_file.hpp"
#include "energy/energy.hpp"
#include "rating/derating_table.hpp"

class QAction;
class QUrl;
class QChartView;
class QChart;
class QProgressDialog;
class QThread;
class QTimer;
class QLineSeries;

namespace zun::ui {

struct Forms;
class MessageSink;
class FileNameSource;

// The result area starts at this x; the narrow view hides everything from it.
inline constexpr int kNarrowWidth = 590;
inline constexpr int kWideWidth = 1010;

// The form (tform1.ui) holds the controls, their places and captions; the
// class keeps the handlers and the wiring.
class TForm1 : public ZunWindow, public Ui::TForm1 {
    Q_OBJECT

public:
    TForm1(Forms& forms, MessageSink& messages, TableSource tables, FileNameSource& files);

    // An opened case's trace is hashed off the interface thread, with
    // progress and Cancel: true while it is.
    bool checkingTrace() const { return case_.checkingTrace(); }
    // The boxes as a case and a case into the boxes.
    const CaseBoxes& boxes() const { return boxes_; }

    // Hand-overs from the other windows: the working time, period and
    // current into Edit1, Edit2 and Edit3 (the steps are kept for the
    // report); the motor inertia into Edit11.
    void SetProfileTexts(const QString& workingTime, const QString& period, const QString& current,
                         const WorkingConditionProfile& steps);
    void SetInertiaText(const QString& inertia);
    // The same from a measured trace: the trace goes with the case and the
    // report while the boxes hold what it handed over.
    void SetTraceTexts(const QString& workingTime, const QString& period, const QString& current,
                       const zun::TraceRecord& trace, const zun::TraceView& view);
    // The same from "Machine duty…": the voltage class it was calculated at
    // and the DC-bus condition set, a continuous duty checked; the machine
    // goes with the case and the report while the boxes hold its hand-over.
    void SetMachineTexts(const QString& workingTime, const QString& period, const QString& current, bool continuous,
                         zun::VoltageClass voltage, const zun::MachineTexts& machine);
    // The same from "DC bus…": the bus's duty as a DC-bus current for t in
    // every T at its class and temperature; no steps, trace or machine go
    // with it.
    void SetBusTexts(const QString& workingTime, const QString& period, const QString& current,
                     zun::VoltageClass voltage, const QString& temperature);
    // The working-condition window's steps as its grid shows them now.
    void SetShownSteps(const zun::WorkingConditionProfile& steps);

    // "Save sizing report…" (Ctrl+S, and the result panels' context menu):
    // asks for a file name and writes the report of the last calculation on
    // the tab shown that ran to its end.
    void SaveSizingReport();
    void OpenManual() { OpenDocument(Document::Manual); }
    void OpenQuickStart() { OpenDocument(Document::QuickStart); }

    // Case files: New (Ctrl+N), Open (Ctrl+O), Save (Ctrl+S), Save as
    // (Ctrl+Shift+S) and the last eight files, in the result panels'
    // context menu beside the report (Ctrl+P).
    QAction* RecentCasesAction;  // its menu lists the recent files
    // The manual and the Chinese quick start, in the result panels' menu.
    QAction* ManualAction;
    QAction* QuickStartAction;
    void NewCase() { case_.New(); }
    void OpenCase() { case_.Open(); }
    // The project window (Ctrl+J, and the result panels' context menu).
    // "What if…" (Ctrl+I) and "Coverage…" (Ctrl+M), in the result panels'
    // context menu: the entries as they stand, varied.
    // Opens a case of a project as if it were a file of its own.
    void OpenSizingCase(const zun::SizingCase& sized) { case_.OpenSizingCase(sized); }
    // Opens a case file: fills the boxes, choices and steps, shows its tab,
    // calculates once and says when the result differs from the saved one.
    // Asks first when unsaved changes would be lost.
    void OpenCaseFile(const QString& file) { case_.OpenFile(file); }
    void SaveCase() { case_.Save(); }
    void SaveCaseAs() { case_.SaveAs(); }
    // Files dropped onto the window: the first local file is opened, a
    // project in the project window.
    void OpenDroppedFiles(const QList<QUrl>& urls) { case_.OpenDropped(urls); }
    // The entries as a case (the name, notes and unknown keys of an opened
    // case kept), without a saved result. Its kind is the opened or saved
    // case's own, whatever tab is shown; a new case is the page that holds
    // typed entries (the tab shown when both or neither do).
    SizingCase CurrentCase() const { return case_.CurrentCase(); }
    // The case file opened or saved last, or "".
    QString CaseFileName() const { return case_.file(); }
    // The case's name: the name box's, else the case file's ("lift-a"),
    // else "". Reports and the project window name the case so.
    std::string CaseName() const { return case_.CaseName(); }
    // The notes box's text: saved in the case, printed under the report's heading.
    std::string CaseNotes() const;
    // True when entries were typed since the case was opened or saved, or,
    // for a case never saved, since start-up or New.
    bool HasUnsavedChanges() const { return case_.HasUnsavedChanges(); }
    // Asks before a close would lose what the project window holds; the
    // program sets it. Returns false when the user cancels.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // "Energy and payback…" (Ctrl+E, and the result panels' context menu).
    // "Update in project": a case opened from the project window goes back
    // to its row (enabled only for such a case).
    // Opens a case of the project window's row `row`.
    void OpenProjectCase(const SizingCase& sized, int row) { case_.OpenProjectCase(sized, row); }
    // The result panels' context menu from the keyboard (Shift+F10, Menu).
    QAction* ContextMenuAction;
    QMenu* LanguageMenu;  // the three languages, in the result panels' menu
    void ShowResultMenu();
    // The energy window's entries, for the report's energy section.
    void SetEnergyEntries(const zun::EnergyEntries& entries);

    // Handlers, named after control and event.
    void PageControl1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void CheckBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox4Change();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();

    MessageSink& messages() { return messages_; }

    // The cycle charts' series (the charts are the form's Chart1 and Chart2).
    QLineSeries* Series1;
    QLineSeries* Series2;
    QLineSeries* Series3;

signals:
    // The last calculation of the tab shown that ran to its end, for the
    // energy window (nothing when there is none); announced after every
    // calculation and every change of tab.
    void energyCaseShown(std::shared_ptr<const zun::EnergyCase> sized);
    // The user asked for the energy window.
    void energyRequested();
    // The user asked for the project window.
    void projectRequested();
    // "DC bus…" (Ctrl+B).
    void busRequested();
    // The user asked to vary the entries: one ("What if…") or two ("Coverage…").
    void whatIfRequested(bool coverage);
    // A project (.zunproj, JSON Lines of cases) was dropped or named: the
    // project window opens it.
    void projectFileOpened(const QString& file);
    // The case opened from the project's row `row`, as the entries now hold it.
    void updateInProjectRequested(int row, const zun::SizingCase& sized);
    // An opened case brings working-condition steps.
    void profileOpened(const zun::WorkingConditionProfile& steps);
    // An opened case brings the machine its duty was handed over from.
    void machineOpened(const zun::MachineTexts& machine, std::optional<zun::VoltageClass> voltage);
    // An opened case brings energy entries.
    void energyEntriesOpened(const zun::EnergyEntries& entries);
    // The check of an opened case's trace ended: said, or cancelled.
    void traceChecked();
    // A file named to open is not a case but looks like a measured trace,
    // and the user chose to read it in the trace window.
    void traceFileOpened(const QString& file);

protected:
    void Retranslate() override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Keeps the keyboard from turning the elevator pages: only the next and
    // back buttons may, since each page belongs to its own window width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caption before the current box: the condition chosen, or "Current(A)".
    QString Panel7Text() const;
    // What the form cannot hold: the core's items, texts and pictures, the
    // charts, the hidden tabs.
    void SetUpFromCore();
    // The result area right of the tabs, hidden in the narrow view.
    std::vector<QWidget*> ResultArea() const;
    void ConnectHandlers();
    void NarrowView();
    void ConnectActions();
    void AnnounceEnergyCase();
    void ConnectCaseHeading();
    // An entry changed: the tab's results no longer belong to the entries.
    void SimpleEntriesChanged();
    void ElevatorEntriesChanged();
    void ConnectEntryChanges();

    void FillFromCase(const SizingCase& sized);
    // What the case document asks of the window: a case shown and
    // calculated once; everything as at start-up.
    void ShowCase(const SizingCase& sized);
    void ClearCase();
    // The kind of the tab shown.
    SizingCase::Kind ShownKind() const;
    // Connects a signal to a handler that runs inside the error guard.
    template <typename Sender, typename Signal>
    void On(Sender* sender, Signal signal, void (TForm1::*handler)());

    Forms& forms_;
    MessageSink& messages_;
    TableSource tables_;
    FileNameSource& files_;
    CaseBoxes boxes_;
    // The last calculation of each tab that ran to its end, and whether the
    // boxes still show what it was made of.
    ShownResults results_;
    EnergyEntries energyEntries_;
    std::function<bool()> closeGuard_;
    std::optional<WorkingConditionProfile> shownSteps_;  // the grid's steps, as last announced
    // The case's file and its life.
    CaseDocument case_;
};

}  // namespace zun::ui
