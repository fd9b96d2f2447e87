/*
 * Switches the program's language and remembers it. ApplyLanguage sets the core's language and
 * swaps the program and Qt translators held in one static record. It then makes sure every widget
 * receives a LanguageChange event at once. The chosen language is stored in QSettings under one
 * key, and the command-line option is read and stripped by separate functions. The menu and the
 * label and caption setters are what windows use when that event arrives.
 */
#include "common/ui/language.hpp"

#include <QAbstractButton>
#include <QActionGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace zun::ui {
namespace {

const QString kLanguageKey = QStringLiteral("language");

struct Translators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    // Design until ApplyLanguage first runs; CurrentLanguage reads this field.
    Language language = Language::Design;
};

Translators& Installed() {
    static Translators t;
    return t;
}

// Null when the translation file cannot be loaded, so a missing file leaves that translator out.
std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    // Installed before it is returned; the unique_ptr in Translators keeps it alive while it is
    // installed.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

void ApplyLanguage(Language language) {
    Translators& t = Installed();
    // The core first: the windows ask it for its texts when told of the change.
    SetTextLanguage(language);
    t.language = language;
    // Taken before the resets below, since afterwards nothing shows that a translator was removed.
    bool told = t.program || t.qt;  // removing a translator tells the windows
    if (t.program) QCoreApplication::removeTranslator(t.program.get());
    if (t.qt) QCoreApplication::removeTranslator(t.qt.get());
    t.program.reset();
    t.qt.reset();
    switch (language) {
        case Language::English:
            t.program = Load(QStringLiteral("zun_st_en"), QStringLiteral(":/i18n"));
            break;
        case Language::Chinese:
            t.program = Load(QStringLiteral("zun_st_zh_TW"), QStringLiteral(":/i18n"));
            // Chinese also loads Qt's own texts from Qt's installed translations; English loads
            // only the program's file.
            t.qt = Load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            break;
        case Language::Design:
            break;
    }
    if (told || t.program || t.qt) {
        // Qt posts the change: the windows take it now, not at the next turn
        // of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    } else {
        // Without a translator to install or remove, the windows are told all the same.
        QEvent change(QEvent::LanguageChange);
        for (QWidget* w : QApplication::allWidgets()) QCoreApplication::sendEvent(w, &change);
    }
}

Language CurrentLanguage() { return Installed().language; }

std::optional<Language> SavedLanguage() {
    const QSettings settings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST"));
    return ParseLanguage(settings.value(kLanguageKey).toString().toStdString());
}

Language StartLanguage() {
    if (const auto saved = SavedLanguage()) return *saved;
    return SystemLanguage().value_or(Language::Design);
}

void SaveLanguage(Language language) {
    QSettings settings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST"));
    settings.setValue(kLanguageKey, QString::fromLatin1(LanguageTag(language)));
}

std::optional<Language> CommandLineLanguage(const QStringList& arguments, QString* error) {
    // Starts at 1 to skip the program's name. The first --lang found decides, whether its tag is
    // known or not.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString tag;
        if (arguments[i] == QLatin1String("--lang")) {
            tag = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        } else if (arguments[i].startsWith(QLatin1String("--lang="))) {
            // In "--lang=zh-TW", mid(7) drops the seven characters of "--lang=", which leaves
            // "zh-TW".
            tag = arguments[i].mid(7);
        } else {
            continue;
        }
        if (const auto language = ParseLanguage(tag.toStdString())) return language;
        if (error)
            *error = QCoreApplication::translate("Language",
                                                 "--lang: '%1' is not a language of the program (en, zh-TW or design)")
                         .arg(tag);
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList WithoutLanguageOption(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The separate form also drops the argument after it, its tag; index 0, the program's
        // name, is always kept.
        if (i > 0 && arguments[i] == QLatin1String("--lang")) {
            ++i;
            continue;
        }
        if (i > 0 && arguments[i].startsWith(QLatin1String("--lang="))) continue;
        rest << arguments[i];
    }
    return rest;
}

namespace {

// The menu's actions are created in this order, and Retranslate and Check match them to it by
// index.
constexpr Language kLanguages[] = {Language::Design, Language::English, Language::Chinese};

class LanguageMenu : public QMenu {
public:
    explicit LanguageMenu(QWidget* parent) : QMenu(parent) {
        setObjectName(QStringLiteral("LanguageMenu"));
        setToolTipsVisible(true);
        auto* group = new QActionGroup(this);
        for (Language language : kLanguages) {
            QAction* action = addAction(QString());
            action->setObjectName(QStringLiteral("Language_%1").arg(QString::fromLatin1(LanguageTag(language))));
            action->setCheckable(true);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [language] {
                // Choosing saves the language for later runs, then applies it now.
                SaveLanguage(language);
                ApplyLanguage(language);
            });
        }
        // The check marks are set again before each showing, since ApplyLanguage can change the
        // language without going through this menu.
        connect(this, &QMenu::aboutToShow, this, &LanguageMenu::Check);
        Retranslate();
        Check();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) Retranslate();
        QMenu::changeEvent(event);
    }

private:
    void Retranslate() {
        setTitle(QCoreApplication::translate("Language", "Language"));
        // The languages by their own names, so that anyone finds theirs.
        const QList<QAction*> choices = actions();
        for (qsizetype i = 0; i < choices.size(); ++i) {
            // Only the design choice is translated; the other choices keep their own names in
            // every language.
            choices[i]->setText(kLanguages[i] == Language::Design
                                    ? QCoreApplication::translate("Language", "Original texts (English and Chinese)")
                                    : QString::fromUtf8(LanguageName(kLanguages[i])));
        }
        choices[0]->setToolTip(QCoreApplication::translate(
            "Language",
            "The program's texts as it was first written, English and Chinese mixed, word for word; "
            "the outputs scripts read (zun-size's) keep them by default"));
    }
    void Check() {
        const QList<QAction*> choices = actions();
        for (qsizetype i = 0; i < choices.size(); ++i) choices[i]->setChecked(kLanguages[i] == CurrentLanguage());
    }
};

}  // namespace

QMenu* MakeLanguageMenu(QWidget* parent) { return new LanguageMenu(parent); }

void SetFormLabel(QFormLayout* form, QWidget* field, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
        label->setText(text);
        return;
    }
    // A row added without a label gets one, its field the label's buddy.
    int row = -1;
    QFormLayout::ItemRole role{};
    form->getWidgetPosition(field, &row, &role);
    // A field that is not in the form is ignored.
    if (row < 0) return;
    auto* label = new QLabel(text, form->parentWidget());
    label->setBuddy(field);
    // The label is parented to the form's widget and put in the label column of the field's row.
    form->setWidget(row, QFormLayout::LabelRole, label);
}

void SetCaption(QWidget* widget, const QString& text) {
    // Any other kind of widget is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

}  // namespace zun::ui
