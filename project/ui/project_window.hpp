#pragma once
// The project window: a building's cases in one table (name, kind, model,
// share of the limit, status, yearly energy); add the main window's
// entries as a case, remove, rename, open one in the main window, size all
// again, open and save the project, and write one project report.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "cases/project_sizing.hpp"
#include "common/texts.hpp"
#include "common/ui/document_file.hpp"
#include "common/ui/zun_window.hpp"

namespace zun::ui {

class MessageSink;
class FileNameSource;

inline constexpr const char* kProjectWindowText = ZUN_TR_NOOP("Project", "Project…");

class ProjectWindow : public ZunWindow {
    Q_OBJECT

public:
    ProjectWindow(MessageSink& messages, FileNameSource& files, TableSource tables);

    // Adds a case (the main window's entries) and sizes it.
    void AddCase(const zun::SizingCase& sized);
    // Puts a case edited in the main window back at its row and sizes it;
    // a row that is no longer there takes it as a new case.
    void UpdateCase(int row, const zun::SizingCase& sized);
    void RemoveSelected();
    void OpenSelected();
    void SizeAll();
    void OpenProject();
    void OpenProjectFile(const QString& file);
    void SaveProject();
    void WriteReport();

    const SizingProject& project() const { return project_; }
    // True when the project changed since it was opened or saved (since
    // start-up for a new one): a case added, removed or renamed, the name.
    bool HasUnsavedChanges() const;
    // Asks before unsaved changes are lost (Save / Discard / Cancel); false
    // when the user cancels.
    bool MaySetChangesAside();
    const std::vector<CaseOutcome>& outcomes() const { return outcomes_; }

    QLineEdit* NameEdit;
    QTableWidget* Table;
    QPushButton* AddButton;
    QPushButton* RemoveButton;
    QPushButton* OpenCaseButton;
    QPushButton* SizeAllButton;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QPushButton* ReportButton;

signals:
    // The user asks to add the main window's entries as a case.
    void addCurrentRequested();
    // The user asks to open a case (the project's row `row`) in the main window.
    void openCaseRequested(const zun::SizingCase& sized, int row);

protected:
    void Retranslate() override;

private:
    QLabel* NameLabel_ = nullptr;
    void ShowRows();
    void NameEdited(QTableWidgetItem* item);

    MessageSink& messages_;
    FileNameSource& files_;
    TableSource tables_;
    SizingProject project_;
    std::vector<CaseOutcome> outcomes_;
    DocumentFile document_;  // the project's file, title and question
    bool filling_ = false;
};

}  // namespace zun::ui
