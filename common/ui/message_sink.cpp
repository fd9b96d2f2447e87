/*
 * Shows the program's modal messages as Qt message boxes titled with the executable's name. It
 * also gives two helpers that work through any MessageSink. MaySetAside asks before unsaved
 * changes are dropped, and Guarded turns anything a handler throws into an error box. Both take
 * the sink as a parameter, so the recording sink can stand in for the real boxes.
 */
#include "common/ui/message_sink.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QMessageBox>
#include <exception>
#include <vector>

#include "common/error.hpp"

namespace zun::ui {
namespace {

// The box runs its own event loop until it is dismissed; with a single Ok button its result is not
// read.
void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

// completeBaseName drops only the last suffix, so "zun.st.exe" gives "zun.st".
QString ApplicationTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void MessageBoxSink::Information(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }
void MessageBoxSink::Error(const QString& text) { ShowBox(QMessageBox::Critical, text); }

MessageSink::Answer MessageBoxSink::AskToSave(const QString& text) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    // Any result other than Save or Discard, Escape included, counts as Cancel.
    switch (box.exec()) {
        case QMessageBox::Save:
            return Answer::Save;
        case QMessageBox::Discard:
            return Answer::Discard;
        default:
            return Answer::Cancel;
    }
}

std::optional<int> MessageBoxSink::AskChoice(const QString& text, const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::Cancel);
    std::vector<QAbstractButton*> buttons;
    // The buttons are kept in the order of the choices, so a clicked button's position is the
    // returned index; duplicate choice texts still get distinct buttons.
    for (const QString& choice : choices) buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // The Cancel button is not in the list, so clicking it or closing the box gives nullopt; with
    // choices {"A","B"}, clicking B returns 1.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (box.clickedButton() == buttons[k]) return static_cast<int>(k);
    }
    return std::nullopt;
}

bool MaySetAside(MessageSink& messages, const QString& name, const std::function<bool()>& unsaved,
                 const std::function<void()>& save) {
    if (!unsaved()) return true;
    switch (messages.AskToSave(
        QCoreApplication::translate("DocumentFile", "%1 has changes that are not saved. Save them?").arg(name))) {
        case MessageSink::Answer::Save:
            save();
            // Saving may fail without throwing, so asking unsaved() again lets the caller go on
            // only if the changes were really saved.
            return !unsaved();
        case MessageSink::Answer::Discard:
            return true;
        case MessageSink::Answer::Cancel:
            return false;
    }
    // Reached only for an answer outside the three enumerators, which is treated like Cancel.
    return false;
}

void Guarded(MessageSink& messages, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const zun::Error& e) {
        messages.Error(QString::fromStdString(ErrorBoxText(e.text())));
    } catch (const std::exception& e) {
        messages.Error(QString::fromStdString(ErrorBoxText(e.what())));
    } catch (...) {
        // Any other thrown object becomes an error with an empty text.
        messages.Error(QString());
    }
}

}  // namespace zun::ui
