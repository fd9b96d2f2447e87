#pragma once
// The main window's case as a document: the case file it was opened from
// or saved to, New, Open (a trace named instead is offered to the trace
// window; a pipe is refused at once), Save and Save as, the opened case's
// unknown keys kept, the project row it came from, the check of its trace,
// and the question before unsaved changes are lost. The window shows what
// it asks for; this keeps the file's life.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/ui/case_boxes.hpp"
#include "app/ui/trace_check.hpp"
#include "common/ui/document_file.hpp"
#include "energy/energy.hpp"
#include "rating/derating_table.hpp"

class QUrl;
class QWidget;

namespace zun::ui {

class MessageSink;
class FileNameSource;

class CaseDocument : public QObject {
    Q_OBJECT

public:
    // What the document asks of its window.
    struct Window {
        QWidget* widget;                               // titled with the file, parent of its dialogs
        std::function<SizingCase::Kind()> shownKind;   // the tab shown
        std::function<void(const SizingCase&)> show;   // boxes, tab and views filled; calculated once
        std::function<void()> clear;                   // boxes, views and results as at start-up
        std::function<const EnergyEntries&()> energy;  // the energy window's entries
    };
    CaseDocument(Window window, CaseBoxes& boxes, MessageSink& messages, FileNameSource& files, TableSource tables);

    // The entries as a case (the name, notes and unknown keys of an opened
    // case kept), without a saved result. Its kind is the opened or saved
    // case's own, whatever tab is shown; a new case is the page that holds
    // typed entries (the tab shown when both or neither do).
    SizingCase CurrentCase() const;
    // The case's name: the name box's, else the case file's ("lift-a"), else "".
    std::string CaseName() const;

    void New();
    void Open();
    // Asks first when unsaved changes would be lost.
    void OpenFile(const QString& file);
    void OpenSizingCase(const SizingCase& sized);
    void OpenProjectCase(const SizingCase& sized, int row);
    void Save();
    void SaveAs();
    // Files dropped or named: the first local file is opened, a project in
    // the project window.
    void OpenDropped(const QList<QUrl>& urls);

    std::optional<int> projectRow() const { return projectRow_; }
    const QString& file() const { return document_.file(); }
    bool HasUnsavedChanges() const { return document_.HasUnsavedChanges(); }
    DocumentFile& document() { return document_; }
    bool checkingTrace() const { return traceCheck_->running(); }

signals:
    void projectFileOpened(const QString& file);
    void traceFileOpened(const QString& file);
    void traceChecked();
    // The case came from a project's row, or no longer does.
    void projectRowChanged();

private:
    SizingCase::Kind CaseKind() const;
    std::optional<SizingCase::Kind> KindToSave();
    void Load(const QString& file);
    void OpenAndCalculate(const SizingCase& sized, const QString& file);
    void WriteTo(const QString& file, SizingCase::Kind kind);
    void SetProjectRow(std::optional<int> row);

    Window window_;
    CaseBoxes& boxes_;
    MessageSink& messages_;
    TableSource tables_;
    std::optional<SizingCase> openedCase_;
    std::optional<int> projectRow_;
    TraceCheck* traceCheck_;
    DocumentFile document_;
};

}  // namespace zun::ui
