/*
 * Passes the native file questions to Qt's static QFileDialog functions, which return an empty
 * string when the user cancels.
 */
#include "common/ui/file_names.hpp"

#include <QFileDialog>

namespace zun::ui {

QString NativeFileDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestion, filter);
}

QString NativeFileDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) {
    // The folder is given to the dialog as its starting directory.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

}  // namespace zun::ui
