/*
 * Keeps a project of sizing cases beside one outcome per case, in the same order, and shows both
 * in a table. Adding or updating a case sizes only that case, by wrapping it in a one-case
 * project. Opening a file, "Size all again" and the report size every case again. Each change
 * rebuilds the table through ShowRows, which raises filling_ so that NameEdited ignores the item
 * changes this causes. The DocumentFile member keeps the file name, the title and the
 * unsaved-changes question, and is given a callback that returns the project's text.
 */
#include "project/ui/project_window.hpp"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/ui/file_names.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "bus/bus_duty.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"

namespace zun::ui {
namespace {

// The order of the table's columns; kColumns counts them, sets the table's width and bounds the
// loop that colours a failed row.
enum Column { kName, kKind, kModel, kShare, kStatus, kEnergy, kColumns };

// Where the last report folder is kept between runs.
QSettings Settings() { return QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")); }

std::string S(const QString& text) { return text.toStdString(); }

// Cells are read-only unless asked for; only the name column passes true, so a rename is the only
// edit that comes back from the table.
QTableWidgetItem* Cell(const QString& text, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

ProjectWindow::ProjectWindow(MessageSink& messages, FileNameSource& files, TableSource tables)
    : ZunWindow(tr("Project"), QSize(820, 460), kWindow, PixelFont(kArial, 13)),
      messages_(messages),
      files_(files),
      tables_(std::move(tables)),
      document_(this,
                {QStringLiteral("project"),
                 QStringLiteral("projects"),
                 QStringLiteral("ZUN projects (*.zunproj);;JSON Lines of cases (*.jsonl);;All files (*)"),
                 {QStringLiteral(".zunproj"), QStringLiteral(".jsonl")}},
                messages, files, [this] { return project_.Text(); }) {
    setObjectName(QStringLiteral("ProjectWindow"));
    SetClosesOnEscape(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    NameLabel_ = new QLabel(this);
    top->addWidget(NameLabel_);
    // A new project's name, in the language of the moment; the user's from then on.
    NameEdit = new QLineEdit(tr("Project"), this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    top->addWidget(NameEdit, 1);
    layout->addLayout(top);

    Table = new QTableWidget(0, kColumns, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->horizontalHeader()->setSectionResizeMode(kStatus, QHeaderView::Stretch);
    Table->setColumnWidth(kName, 180);
    Table->setColumnWidth(kKind, 130);
    Table->verticalHeader()->hide();
    layout->addWidget(Table, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    AddButton = button("AddButton");
    RemoveButton = button("RemoveButton");
    OpenCaseButton = button("OpenCaseButton");
    SizeAllButton = button("SizeAllButton");
    buttons->addStretch(1);
    OpenButton = button("OpenButton");
    SaveButton = button("SaveButton");
    ReportButton = button("ReportButton");
    layout->addLayout(buttons);

    connect(AddButton, &QPushButton::clicked, this, &ProjectWindow::addCurrentRequested);
    ConnectGuarded(RemoveButton, &QPushButton::clicked, this, messages_, &ProjectWindow::RemoveSelected);
    ConnectGuarded(OpenCaseButton, &QPushButton::clicked, this, messages_, &ProjectWindow::OpenSelected);
    ConnectGuarded(SizeAllButton, &QPushButton::clicked, this, messages_, &ProjectWindow::SizeAll);
    ConnectGuarded(OpenButton, &QPushButton::clicked, this, messages_, &ProjectWindow::OpenProject);
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, messages_, &ProjectWindow::SaveProject);
    ConnectGuarded(ReportButton, &QPushButton::clicked, this, messages_, &ProjectWindow::WriteReport);
    connect(Table, &QTableWidget::itemChanged, this, &ProjectWindow::NameEdited);
    connect(NameEdit, &QLineEdit::textChanged, this, [this](const QString& name) {
        project_.name = name.toStdString();
        document_.UpdateTitle();
    });
    // The line edit got its text before the textChanged connection was made, so the project's name
    // is copied here once by hand.
    project_.name = NameEdit->text().toStdString();
    document_.SetSave([this] { SaveProject(); });
    // The labels and buttons were made without text; Retranslate gives them their texts and fills
    // the table before the document starts.
    Retranslate();
    document_.Started();
}

void ProjectWindow::Retranslate() {
    document_.Retitle(tr("Project"), tr("project"),
                      tr("ZUN projects (*.zunproj);;JSON Lines of cases (*.jsonl);;All files (*)"));
    NameLabel_->setText(tr("Project name"));
    Table->setHorizontalHeaderLabels(
        {tr("Name"), tr("Kind"), tr("Model"), tr("Share of limit"), tr("Status"), tr("Energy a year")});
    AddButton->setText(tr("Add current entries"));
    RemoveButton->setText(tr("Remove"));
    OpenCaseButton->setText(tr("Open in main window"));
    SizeAllButton->setText(tr("Size all again"));
    OpenButton->setText(tr("Open project…"));
    SaveButton->setText(tr("Save project…"));
    ReportButton->setText(tr("Project report…"));
    ShowRows();
}

bool ProjectWindow::HasUnsavedChanges() const { return document_.HasUnsavedChanges(); }

bool ProjectWindow::MaySetChangesAside() { return document_.MaySetAside(); }

void ProjectWindow::AddCase(const SizingCase& sized) {
    SizingCase added = sized;
    // An unnamed case is named after the count: with 2 cases already, it becomes "Case 3".
    if (added.name().empty()) added.SetName("Case " + std::to_string(project_.cases.size() + 1));
    project_.cases.push_back(added);
    SizingProject one;
    one.cases.push_back(added);
    // A one-case project yields one outcome; appending its front keeps outcomes_ at the same index
    // as its case.
    outcomes_.push_back(SizeProject(one, tables_, TableSha256Of).front());
    ShowRows();
    Table->selectRow(Table->rowCount() - 1);
}

void ProjectWindow::UpdateCase(int row, const SizingCase& sized) {
    // A row of -1, or of 3 in a three-case project (say the case was removed while open in the
    // main window), takes the case as a new one.
    if (row < 0 || row >= static_cast<int>(project_.cases.size())) {
        AddCase(sized);
        return;
    }
    const auto k = static_cast<std::size_t>(row);
    SizingCase updated = sized;
    // An unnamed case keeps the name the row already had.
    if (updated.name().empty()) updated.SetName(project_.cases[k].name());
    project_.cases[k] = updated;
    SizingProject one;
    one.cases.push_back(updated);
    if (k < outcomes_.size()) outcomes_[k] = SizeProject(one, tables_, TableSha256Of).front();
    ShowRows();
    Table->selectRow(row);
}

void ProjectWindow::RemoveSelected() {
    // currentRow is -1 when nothing is chosen; the guard then returns without a message.
    const int row = Table->currentRow();
    if (row < 0 || row >= static_cast<int>(project_.cases.size())) return;
    // Both vectors are erased at the same index, so each case keeps its own outcome.
    project_.cases.erase(project_.cases.begin() + row);
    outcomes_.erase(outcomes_.begin() + row);
    ShowRows();
}

void ProjectWindow::OpenSelected() {
    const int row = Table->currentRow();
    if (row < 0 || row >= static_cast<int>(project_.cases.size())) {
        messages_.Information(tr("Choose a case in the table first"));
        return;
    }
    // The row goes out with the case, so that an edited case can come back through UpdateCase to
    // the same place.
    emit openCaseRequested(project_.cases[static_cast<std::size_t>(row)], row);
}

void ProjectWindow::SizeAll() {
    // Replaces every outcome, including those made one case at a time by AddCase and UpdateCase.
    outcomes_ = SizeProject(project_, tables_, TableSha256Of);
    ShowRows();
}

void ProjectWindow::OpenProject() {
    // The user may cancel here, and the open project then stays as it is.
    if (!MaySetChangesAside()) return;
    const QString name = document_.AskOpenName(tr("Open project"));
    if (!name.isEmpty()) OpenProjectFile(name);
}

void ProjectWindow::OpenProjectFile(const QString& file) {
    RefuseSpecialFile(file.toStdString(), "The file");  // a pipe would keep the window waiting
    SizingProject opened = ReadProjectFile(file.toStdString());
    project_ = std::move(opened);
    // Setting the text fires the textChanged handler, which writes the name back into project_ and
    // updates the title.
    NameEdit->setText(QString::fromStdString(project_.name));
    document_.Opened(file);
    // The outcomes are sized afresh for the opened cases.
    SizeAll();
}

void ProjectWindow::SaveProject() {
    const QString name = document_.AskSaveName(tr("Save project"), NameEdit->text() + QStringLiteral(".zunproj"));
    if (name.isEmpty()) return;
    // Each case keeps what it gave when the project was saved.
    SizingProject saved = project_;
    // Bounded by both sizes, so a case without an outcome is written without a new saved value.
    for (std::size_t k = 0; k < saved.cases.size() && k < outcomes_.size(); ++k)
        saved.cases[k].SetSaved(outcomes_[k].saved);
    WriteProjectFile(name.toStdString(), saved);
    // The window keeps the copy it wrote, so project_ holds the same saved values as the file.
    project_ = saved;
    document_.Saved(name);
}

void ProjectWindow::WriteReport() {
    if (project_.cases.empty()) {
        messages_.Information(tr("The project has no cases yet: add the main window's entries first"));
        return;
    }
    const QString folder = Settings().value(QStringLiteral("reports/folder"), QDir::homePath()).toString();
    QString name = files_.SaveFileName(this, tr("Save project report"),
                                       QDir(folder).filePath(NameEdit->text() + QStringLiteral(".pdf")),
                                       QStringLiteral("PDF (*.pdf)"));
    if (name.isEmpty()) return;
    // The test ignores case, so "plan.PDF" is kept as given while "plan" becomes "plan.pdf".
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    // Every case is sized again so the report uses the current tables; this also refreshes the
    // table.
    SizeAll();
    // The DC buses the project holds beside its cases, sized for the report.
    const std::vector<SizedBus> buses = SizeBuses(
        ProjectBuses(project_, S(document_.DisplayName()), S(QFileInfo(document_.file()).absolutePath())), tables_);
    WriteProjectReport(name.toStdString(), NameEdit->text().toStdString(), outcomes_, buses);
    Settings().setValue(QStringLiteral("reports/folder"), QFileInfo(name).absolutePath());
}

void ProjectWindow::ShowRows() {
    // Marks the filling so that NameEdited does not take the names set here as the user's edits.
    filling_ = true;
    // Rows past the case count are dropped and missing rows are added; every cell is then set
    // again below.
    Table->setRowCount(static_cast<int>(project_.cases.size()));
    for (std::size_t k = 0; k < project_.cases.size(); ++k) {
        const int row = static_cast<int>(k);
        const SizingCase& c = project_.cases[k];
        Table->setItem(row, kName, Cell(QString::fromStdString(c.name()), true));
        const std::optional<MachineTexts> machine = c.Machine();
        Table->setItem(row, kKind,
                       Cell(c.kind() == SizingCase::Kind::Elevator ? tr("elevator")
                            : machine                              ? CoreText("Machine", MachineKindName(machine->kind))
                                                                   : tr("current selection")));
        // A case with no outcome yet gets "none" as its model and empty share, status and energy
        // cells.
        const CaseOutcome* o = k < outcomes_.size() ? &outcomes_[k] : nullptr;
        Table->setItem(row, kModel, Cell(o && o->model ? QString::fromStdString(*o->model) : tr("none")));
        Table->setItem(
            row, kShare,
            Cell(o && o->sharePercent ? QString::fromStdString(FixedText(*o->sharePercent, 1)) + " %" : QString()));
        // A status is said in the language; an error as the core gave it.
        const QString status = !o          ? QString()
                               : o->failed ? QString::fromStdString(o->status)
                                           : CoreText("Status", o->status.c_str());
        Table->setItem(row, kStatus, Cell(status));
        Table->setItem(
            row, kEnergy,
            Cell(o && o->kwhPerYear ? QString::fromStdString(ReadableNumber(*o->kwhPerYear)) + " kWh" : QString()));
        // Each column was given an item above, so item(row, column) is never null when a failed
        // row is coloured red.
        if (o && o->failed) {
            for (int column = 0; column < kColumns; ++column)
                Table->item(row, column)->setForeground(QColor(0xB7, 0x1C, 0x1C));
        }
    }
    filling_ = false;
    document_.UpdateTitle();
}

void ProjectWindow::NameEdited(QTableWidgetItem* item) {
    // Only the user's edits of the name column are taken.
    if (filling_ || item->column() != kName) return;
    const auto row = static_cast<std::size_t>(item->row());
    if (row < project_.cases.size()) {
        project_.cases[row].SetName(item->text().toStdString());
        // The outcome's name follows the case's name, so the report shows a renamed case without
        // sizing it again.
        if (row < outcomes_.size()) outcomes_[row].name = item->text().toStdString();
    }
    document_.UpdateTitle();
}

}  // namespace zun::ui
