#pragma once
// The one seam through which windows ask for a file name: the native save
// dialog in the program, given names in tests.
#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace zun::ui {

class FileNameSource {
public:
    virtual ~FileNameSource() = default;
    // The name of a file to save to, or an empty text when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                                 const QString& filter) = 0;
    // The name of a file to open, or an empty text when the user cancels.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
};

// The platform's own save dialog.
class NativeFileDialogs : public FileNameSource {
public:
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                         const QString& filter) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
};

// Answers with the names it was given, in order (then with an empty text,
// as a cancelled dialog), and records each question's caption and the name
// it proposed.
class GivenFileNames : public FileNameSource {
public:
    QString SaveFileName(QWidget*, const QString& caption, const QString& suggestion, const QString&) override {
        asked.push_back(caption);
        suggested.push_back(suggestion);
        if (names.empty()) return {};
        QString name = names.front();
        names.pop_front();
        return name;
    }
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override {
        return SaveFileName(parent, caption, folder, filter);
    }
    std::deque<QString> names;
    std::vector<QString> asked;
    std::vector<QString> suggested;
};

}  // namespace zun::ui
