/*
 * Looks for the program's manual or quick start by file name in an ordered list of folders. The
 * first match opens in the desktop's default viewer. It raises Error when no folder holds the file
 * or when the desktop cannot open it.
 */
#include "common/ui/documents.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/error.hpp"
#include "common/texts.hpp"

namespace zun::ui {
namespace {

QString FileName(Document document) {
    return document == Document::Manual ? QStringLiteral("manual.md") : QStringLiteral("quick-start.zh-TW.md");
}

}  // namespace

QStringList DocumentFolders() {
    // The folder beside the executable comes first, so a build's doc/ wins over the installed
    // copy.
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("doc")),
            QStringLiteral(ZUN_INSTALLED_DOC_DIR)};
}

QString DocumentPath(Document document) {
    for (const QString& folder : DocumentFolders()) {
        const QFileInfo file(QDir(folder).filePath(FileName(document)));
        // Only regular files count; a directory of that name is passed over.
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

void OpenDocument(Document document) {
    const QString path = DocumentPath(document);
    if (path.isEmpty()) {
        throw Error(
            Fill(ZUN_TR("Documents", "%1 was not found: looked in %2"),
                 {FileName(document).toStdString(), DocumentFolders().join(QStringLiteral(", ")).toStdString()}));
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        throw Error(Fill(ZUN_TR("Documents", "No program of this desktop opens %1"), {path.toStdString()}));
    }
}

}  // namespace zun::ui
