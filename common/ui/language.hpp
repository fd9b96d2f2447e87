#pragma once
// The windows' language: Qt's translators for the windows' own texts (tr())
// and Qt's dialogs, and the core's language for the texts it gives. Changing
// it sends every widget a LanguageChange event; each window then sets its
// texts again (ZunWindow::Retranslate).
#include <QString>

#include <optional>

#include "common/texts.hpp"

class QFormLayout;
class QMenu;
class QWidget;

namespace zun::ui {

// Makes `language` the program's: the core's texts, the windows' translator
// and Qt's own (message-box buttons, file dialogs).
void ApplyLanguage(Language language);
Language CurrentLanguage();

// The language remembered from the last choice; nothing until one is made.
std::optional<Language> SavedLanguage();
// The language a run starts in without --lang: the one last chosen, else on a
// first start the system's where it is Traditional Chinese, else the texts as
// designed.
Language StartLanguage();
void SaveLanguage(Language language);

// The language given on the command line ("--lang en", "--lang=zh-TW"),
// nothing without one; `error` receives the text for a tag it does not know.
std::optional<Language> CommandLineLanguage(const QStringList& arguments, QString* error);
// The arguments without the language option.
QStringList WithoutLanguageOption(const QStringList& arguments);

// A "Language" menu of the three choices, the current one checked; choosing
// applies and remembers it.
QMenu* MakeLanguageMenu(QWidget* parent);

// Sets the caption of a label, a button or a group box.
void SetCaption(QWidget* widget, const QString& text);
// Sets the label of a form's row by the row's field.
void SetFormLabel(QFormLayout* form, QWidget* field, const QString& text);

// A core text in the current language, as a QString.
inline QString CoreText(const char* context, const char* source) {
    return QString::fromUtf8(Translate(context, source));
}

}  // namespace zun::ui
