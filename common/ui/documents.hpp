#pragma once
// The program's documents, opened in the desktop's viewer: the manual (in
// English) and the quick start in Traditional Chinese (快速入門). They are
// looked for beside the program (doc/, as a build has them) and where the
// package installs them.
#include <QString>
#include <QStringList>

namespace zun::ui {

enum class Document { Manual, QuickStart };

// The folders looked in, in order.
QStringList DocumentFolders();
// The document's file, or an empty text when no folder holds it.
QString DocumentPath(Document document);
// Opens it in the desktop's viewer; raises an Error naming the folders
// looked in when it is missing, or the file when nothing opens it.
void OpenDocument(Document document);

}  // namespace zun::ui
