/*
 * Ties the main window's case to a file: opening reads a case into the boxes through the Window
 * callbacks, and saving writes the boxes back with a freshly calculated result. openedCase_ is the
 * shared state: once set, it fixes the case's kind, and its unknown keys are merged into every
 * CurrentCase and every save. New and each public open first ask DocumentFile whether unsaved
 * changes may be set aside, and only then replace openedCase_ and the project row. A trace the
 * opened case names is checked by TraceCheck, whose end is reported through traceChecked.
 */
#include "app/ui/case_document.hpp"

#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "common/ui/message_sink.hpp"
#include "report/report_facts.hpp"

namespace zun::ui {
namespace {

// A project by its name: .zunproj, or JSON Lines of cases.
bool IsProjectFileName(const QString& file) {
    // Only the extension decides, in any letter case; a .jsonl file also goes to the project
    // window.
    return file.endsWith(QStringLiteral(".zunproj"), Qt::CaseInsensitive) ||
           file.endsWith(QStringLiteral(".jsonl"), Qt::CaseInsensitive);
}

}  // namespace

// Parented to the window's widget, as traceCheck_ is, so the widget deletes both; the document
// reads the entries as CurrentCase's text each time it asks.
CaseDocument::CaseDocument(Window window, CaseBoxes& boxes, MessageSink& messages, FileNameSource& files,
                           TableSource tables)
    : QObject(window.widget),
      window_(std::move(window)),
      boxes_(boxes),
      messages_(messages),
      tables_(std::move(tables)),
      traceCheck_(new TraceCheck(window_.widget)),
      document_(window_.widget,
                {QStringLiteral("case"),
                 QStringLiteral("cases"),
                 QStringLiteral("ZUN cases (*.zun);;All files (*)"),
                 {QStringLiteral(".zun")}},
                messages, files, [this] { return CurrentCase().Text(); }) {
    // A finished check shows a message only when it has something to say, but traceChecked is
    // emitted either way.
    connect(traceCheck_, &TraceCheck::ended, this, [this](const QString& said) {
        if (!said.isEmpty()) messages_.Information(said);
        emit traceChecked();
    });
}

SizingCase::Kind CaseDocument::CaseKind() const {
    // A page counts as filled when its case differs from its snapshot; exactly one filled page
    // decides the kind, otherwise the tab shown does.
    if (openedCase_) return openedCase_->kind();
    const bool simple = boxes_.PageHasEntries(SizingCase::Kind::Simple);
    const bool elevator = boxes_.PageHasEntries(SizingCase::Kind::Elevator);
    if (simple != elevator) return elevator ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
    return window_.shownKind();
}

SizingCase CaseDocument::CurrentCase() const {
    SizingCase sized = boxes_.CaseOfPage(CaseKind());
    sized.SetEnergy(window_.energy());
    boxes_.ApplyHeading(sized);
    // The opened case's keys this version does not know stay in their places.
    if (openedCase_ && openedCase_->kind() == sized.kind()) {
        // Updated merges the entries into the opened case's JSON so keys unknown here stay in
        // place; the saved result is dropped, as it belonged to the entries as opened.
        nlohmann::ordered_json doc = openedCase_->Updated(sized).json();
        doc.erase("saved");
        sized = SizingCase::FromJson(doc, "the opened case");
    }
    return sized;
}

std::string CaseDocument::CaseName() const {
    // An empty case is used only to run ApplyHeading, so the name is trimmed as saving trims it;
    // the fallback is the complete base name, so a.b.zun gives a.b.
    SizingCase heading = SizingCase::FromSimple({});
    boxes_.ApplyHeading(heading);
    if (const std::string name = heading.name(); !name.empty()) return name;
    return file().isEmpty() ? std::string() : QFileInfo(file()).completeBaseName().toStdString();
}

std::optional<SizingCase::Kind> CaseDocument::KindToSave() {
    if (openedCase_) return openedCase_->kind();
    // The question comes only for a new case with both pages filled; cancelling gives nullopt and
    // nothing is saved.
    if (!(boxes_.PageHasEntries(SizingCase::Kind::Simple) && boxes_.PageHasEntries(SizingCase::Kind::Elevator))) {
        return CaseKind();
    }
    const auto choice = messages_.AskChoice(tr("Both tabs hold entries. Which one is the case to save?"),
                                            {tr("Current Selection"), tr("Elevator Application")});
    if (!choice) return std::nullopt;
    return *choice == 1 ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
}

void CaseDocument::SetProjectRow(std::optional<int> row) {
    projectRow_ = row;
    emit projectRowChanged();
}

void CaseDocument::New() {
    // Clearing comes before RememberPristine so the snapshot is the cleared boxes, and openedCase_
    // is dropped so the kind falls back to the pages.
    if (!document_.MaySetAside()) return;
    window_.clear();
    openedCase_.reset();
    SetProjectRow(std::nullopt);
    boxes_.RememberPristine();
    document_.Started();
}

void CaseDocument::Open() {
    if (!document_.MaySetAside()) return;
    const QString name = document_.AskOpenName(tr("Open case"));
    if (name.isEmpty()) return;
    Load(name);  // already asked
}

void CaseDocument::OpenFile(const QString& file) {
    if (!document_.MaySetAside()) return;
    Load(file);
}

void CaseDocument::Load(const QString& file) {
    RefuseSpecialFile(file.toStdString(), "The file");  // a pipe would keep the window waiting
    SizingCase sized;
    try {
        sized = ReadCaseFile(file.toStdString());
    } catch (const Error& e) {
        // A measured trace named as a case: offered to the trace window.
        if (e.code().rfind("case_", 0) == 0 && LooksLikeTrace(file.toStdString())) {
            const std::optional<int> choice = messages_.AskChoice(
                tr("%1 is not a case file: it looks like a measured trace. Read it in the trace window?")
                    .arg(QFileInfo(file).fileName()),
                {tr("Read as a trace")});
            if (choice == 0) emit traceFileOpened(file);
            return;
        }
        throw;
    }
    OpenAndCalculate(sized, file);
}

void CaseDocument::OpenSizingCase(const SizingCase& sized) {
    if (!document_.MaySetAside()) return;
    OpenAndCalculate(sized, QString());
}

void CaseDocument::OpenProjectCase(const SizingCase& sized, int row) {
    if (!document_.MaySetAside()) return;
    OpenAndCalculate(sized, QString());
    // The row is set after OpenAndCalculate, which clears it first.
    SetProjectRow(row);
}

void CaseDocument::OpenAndCalculate(const SizingCase& sized, const QString& file) {
    SetProjectRow(std::nullopt);
    openedCase_ = sized;
    window_.show(sized);
    document_.Opened(file);
    // The trace it was condensed from, said when it is gone or changed (as
    // the case names it, from its folder); the saved figures stay either way.
    traceCheck_->Stop();
    // show has filled the boxes and their hand-overs, which is what lets TraceShown find the
    // case's trace; Stop ends the earlier case's check first.
    if (const CaseBoxes::HandedTrace* trace = boxes_.TraceShown()) traceCheck_->Start(trace->record, sized.home());
    if (const auto saved = sized.Saved()) {
        const SavedResult now = ResultNow(sized, tables_);
        if (const auto text = ChangedResultText(*saved, now)) messages_.Information(QString::fromStdString(*text));
    }
}

void CaseDocument::Save() {
    // Without a file Save becomes Save as; with one it keeps the kind CaseKind gives, without
    // asking.
    if (document_.file().isEmpty()) {
        SaveAs();
        return;
    }
    WriteTo(document_.file(), CaseKind());
}

void CaseDocument::SaveAs() {
    const auto kind = KindToSave();
    if (!kind) return;
    const QString name = document_.AskSaveName(tr("Save case"), *kind == SizingCase::Kind::Elevator
                                                                    ? QStringLiteral("elevator.zun")
                                                                    : QStringLiteral("current-selection.zun"));
    if (name.isEmpty()) return;
    WriteTo(name, *kind);
}

void CaseDocument::WriteTo(const QString& file, SizingCase::Kind kind) {
    SizingCase sized = boxes_.CaseOfPage(kind);
    // An opened case of the same kind is rebuilt through CurrentCase so its unknown keys are
    // written too.
    if (openedCase_ && openedCase_->kind() == kind) sized = CurrentCase();
    sized.SetEnergy(window_.energy());
    boxes_.ApplyHeading(sized);
    // What the calculation gives for these entries now.
    sized.SetSaved(ResultNow(sized, tables_));
    WriteCaseFile(file.toStdString(), sized);
    // openedCase_ and the document's file change only after WriteCaseFile returns, so if it throws
    // both stay as they were.
    openedCase_ = sized;
    document_.Saved(file);
}

void CaseDocument::OpenDropped(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        // Non-local URLs are skipped; the first local file is the only one used.
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        if (IsProjectFileName(file)) {
            emit projectFileOpened(file);
        } else {
            Guarded(messages_, [&] { OpenFile(file); });
        }
        return;
    }
}

}  // namespace zun::ui
