#pragma once
// The life of a document's file, shared by the main window (a case) and the
// project window (a project): the file it was opened from or saved to, the
// text it had then, whether it has changed since, the window title with its
// modified mark, the question before unsaved changes are lost, the dialogs'
// folder and the recent files. The window keeps its form and says what the
// document's text is now; this keeps everything else.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

namespace zun::ui {

class MessageSink;
class FileNameSource;

struct DocumentKind {
    QString noun;          // "case": "The case has changes that are not saved…"
    QString settingsKey;   // "cases": the folder and the recent files are kept under it
    QString filter;        // the dialogs' file types
    QStringList suffixes;  // ".zun": the first is added to a name that ends in none
};

class DocumentFile {
public:
    // `window` gets the title; `text` is the document as it would be saved now.
    DocumentFile(QWidget* window, DocumentKind kind, MessageSink& messages, FileNameSource& files,
                 std::function<std::string()> text);

    // For a document never saved: whether it holds anything worth keeping.
    // Without it, whether its text differs from the one it had when started.
    void SetChangedWhileNew(std::function<bool()> changed) { changedWhileNew_ = std::move(changed); }
    // Saves the document through its window's own Save (for the question).
    void SetSave(std::function<void()> save) { save_ = std::move(save); }

    // A new document: no file, nothing saved.
    void Started();
    // Opened from `file` ("" for a document that came from elsewhere, such
    // as a project's case): the text now is the text saved.
    void Opened(const QString& file);
    // Written to `file`: remembered with its folder and among the recent files.
    void Saved(const QString& file);
    // The window's title without a file, the document's noun and the dialogs' file
    // types, in the language of the moment.
    void Retitle(const QString& untitled, const QString& noun, const QString& filter);

    const QString& file() const { return file_; }
    // The file's name ("lift-a.zun"), else "The case".
    QString DisplayName() const;
    bool HasUnsavedChanges() const;
    // The title: "lift-a.zun[*] — ZUN_ST" with the modified mark set while
    // there are unsaved changes; the untitled window's own title for a new one.
    void UpdateTitle();
    // Asks before unsaved changes are lost (Save / Discard / Cancel); false
    // when the user cancels or the save did not happen.
    bool MaySetAside();

    // The dialogs, in the folder used last. "" when the user cancels.
    QString AskOpenName(const QString& caption);
    // Proposes the file, else `proposedName` in the folder used last; adds
    // the first suffix to a name that ends in none.
    QString AskSaveName(const QString& caption, const QString& proposedName);

    // "Recent …": the last eight files, the full path as a tooltip; a file
    // that no longer exists is said and taken off. `open` opens one.
    QAction* RecentAction(const QString& text, std::function<void(const QString&)> open);

private:
    void RememberRecent(const QString& file);
    void FillRecentMenu();
    void OpenRecent(const QString& file);

    QWidget* window_;
    DocumentKind kind_;
    MessageSink& messages_;
    FileNameSource& files_;
    std::function<std::string()> text_;
    std::function<bool()> changedWhileNew_;
    std::function<void()> save_;
    QString untitled_;
    QString file_;
    std::optional<std::string> savedText_;  // as opened or saved
    std::string startText_;                 // as started
    QAction* recent_ = nullptr;
    std::function<void(const QString&)> openRecent_;
};

}  // namespace zun::ui
