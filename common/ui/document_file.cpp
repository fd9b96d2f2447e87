/*
 * Tracks one document's file for its window. Started, Opened or Saved takes a baseline text
 * through the text callback, and HasUnsavedChanges compares the current text with that baseline.
 * UpdateTitle shows the result through Qt's modified mark. The dialogs' last folder and the
 * recent-files list are kept in QSettings under the kind's settingsKey. The recent menu exists
 * only after RecentAction; until then RememberRecent updates just the stored list.
 */
#include "common/ui/document_file.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include "common/ui/file_names.hpp"
#include "common/ui/message_sink.hpp"

namespace zun::ui {
namespace {

// The longest recent list kept; older entries fall off its end.
constexpr int kRecentFiles = 8;

// Each call opens the same settings store, so a value written through one object is read through
// the next.
QSettings Settings() { return QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")); }

}  // namespace

DocumentFile::DocumentFile(QWidget* window, DocumentKind kind, MessageSink& messages, FileNameSource& files,
                           std::function<std::string()> text)
    : window_(window),
      kind_(std::move(kind)),
      messages_(messages),
      files_(files),
      text_(std::move(text)),
      untitled_(window->windowTitle()) {}

void DocumentFile::Started() {
    // With savedText_ cleared, HasUnsavedChanges falls back to the changedWhileNew_ check or to
    // startText_.
    file_.clear();
    savedText_.reset();
    startText_ = text_();
    UpdateTitle();
}

void DocumentFile::Opened(const QString& file) {
    file_ = file;
    savedText_ = text_();
    // An empty name, for a document from elsewhere, sets the baseline but leaves the folder and
    // the recent list as they are.
    if (!file.isEmpty()) {
        Settings().setValue(kind_.settingsKey + QStringLiteral("/folder"), QFileInfo(file).absolutePath());
        RememberRecent(file);
    }
    UpdateTitle();
}

void DocumentFile::Saved(const QString& file) { Opened(file); }

void DocumentFile::Retitle(const QString& untitled, const QString& noun, const QString& filter) {
    untitled_ = untitled;
    kind_.noun = noun;
    kind_.filter = filter;
    UpdateTitle();
}

QString DocumentFile::DisplayName() const {
    if (!file_.isEmpty()) return QFileInfo(file_).fileName();
    return QCoreApplication::translate("DocumentFile", "The %1").arg(kind_.noun);
}

bool DocumentFile::HasUnsavedChanges() const {
    // Once the document is opened or saved, any difference from that text counts. For a new
    // document, changedWhileNew_ replaces the comparison with the start text when it is set.
    if (savedText_) return text_() != *savedText_;
    return changedWhileNew_ ? changedWhileNew_() : text_() != startText_;
}

void DocumentFile::UpdateTitle() {
    const bool modified = HasUnsavedChanges();
    if (file_.isEmpty()) {
        window_->setWindowTitle(modified ? untitled_ + QStringLiteral("[*]") : untitled_);
    } else {
        // With a file, the mark's placeholder is always in the title; setWindowModified below
        // decides whether Qt shows it.
        window_->setWindowTitle(QFileInfo(file_).fileName() + QStringLiteral("[*] — ") + untitled_);
    }
    window_->setWindowModified(modified);
}

bool DocumentFile::MaySetAside() {
    return zun::ui::MaySetAside(
        messages_, DisplayName(), [this] { return HasUnsavedChanges(); },
        [this] {
            if (save_) save_();
        });
}

QString DocumentFile::AskOpenName(const QString& caption) {
    const QString folder = Settings().value(kind_.settingsKey + QStringLiteral("/folder"), QDir::homePath()).toString();
    return files_.OpenFileName(window_, caption, folder, kind_.filter);
}

QString DocumentFile::AskSaveName(const QString& caption, const QString& proposedName) {
    const QString folder = Settings().value(kind_.settingsKey + QStringLiteral("/folder"), QDir::homePath()).toString();
    // An opened or saved document proposes its own path; a new one proposes the given name in the
    // folder used last.
    const QString proposed = file_.isEmpty() ? QDir(folder).filePath(proposedName) : file_;
    QString name = files_.SaveFileName(window_, caption, proposed, kind_.filter);
    if (name.isEmpty()) return name;
    bool known = false;
    // The match ignores case. With suffixes {".zun"}, "lift" becomes "lift.zun", while "LIFT.ZUN"
    // is kept as it is.
    for (const QString& suffix : kind_.suffixes) known = known || name.endsWith(suffix, Qt::CaseInsensitive);
    if (!known && !kind_.suffixes.isEmpty()) name += kind_.suffixes.front();
    return name;
}

QAction* DocumentFile::RecentAction(const QString& text, std::function<void(const QString&)> open) {
    openRecent_ = std::move(open);
    recent_ = new QAction(text, window_);
    recent_->setMenu(new QMenu(window_));
    FillRecentMenu();
    return recent_;
}

void DocumentFile::RememberRecent(const QString& file) {
    QSettings settings = Settings();
    const QString key = kind_.settingsKey + QStringLiteral("/recent");
    QStringList recent = settings.value(key).toStringList();
    const QString path = QFileInfo(file).absoluteFilePath();
    // Removing the absolute path before prepending it moves a reopened file to the front instead
    // of listing it twice.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles) recent.removeLast();
    settings.setValue(key, recent);
    FillRecentMenu();
}

void DocumentFile::FillRecentMenu() {
    if (!recent_) return;
    QMenu* menu = recent_->menu();
    menu->clear();
    menu->setToolTipsVisible(true);  // the whole path
    const QStringList recent = Settings().value(kind_.settingsKey + QStringLiteral("/recent")).toStringList();
    for (const QString& file : recent) {
        QAction* action = menu->addAction(QFileInfo(file).fileName());
        action->setToolTip(file);
        action->setData(file);
        QObject::connect(action, &QAction::triggered, window_,
                         [this, file] { Guarded(messages_, [&] { OpenRecent(file); }); });
    }
    recent_->setEnabled(!recent.isEmpty());
}

void DocumentFile::OpenRecent(const QString& file) {
    // A missing file is dropped from the stored list and the menu is rebuilt before the message;
    // openRecent_ is not called for it.
    if (!QFileInfo::exists(file)) {
        // Said, then taken off the list.
        QSettings settings = Settings();
        const QString key = kind_.settingsKey + QStringLiteral("/recent");
        QStringList recent = settings.value(key).toStringList();
        recent.removeAll(file);
        settings.setValue(key, recent);
        FillRecentMenu();
        messages_.Information(
            QCoreApplication::translate("DocumentFile", "%1 no longer exists; it is taken off the recent %2s")
                .arg(file, kind_.noun));
        return;
    }
    if (openRecent_) openRecent_(file);
}

}  // namespace zun::ui
