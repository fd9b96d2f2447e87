#pragma once
// The language of the program's texts, chosen by the user: the texts as
// designed (the default, kept word for word), English, or Traditional
// Chinese. Every text the core shows is written in the code as designed and
// marked with ZUN_TR(context, text); the catalogue in i18n/ gives each its
// English and its Chinese. The windows' own texts are marked with tr() and
// come from the same catalogue through Qt's translator.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zun {

enum class Language { Design, English, Chinese };

// "design", "en" or "zh-TW" (as typed on a command line: case and "_" for
// "-" do not matter; "zh", "zh-Hant" and "zh-HK" count as Chinese); nothing
// for any other text.
std::optional<Language> ParseLanguage(std::string_view tag);
// The language a first start takes from the system's locale: Traditional
// Chinese where the messages' locale is zh_TW, zh_HK, zh_MO or zh_Hant (with
// any encoding or modifier); nothing otherwise, the program then keeps its
// texts as designed. Given the variables as the environment holds them (an
// empty view for one that is not set): LANGUAGE, the first of its list, counts
// unless the locale is C or POSIX; then LC_ALL, LC_MESSAGES and LANG, the
// first that is set.
struct LocaleVariables {
    std::string_view language, lc_all, lc_messages, lang;
};
std::optional<Language> SystemLanguage(const LocaleVariables& variables);
// The same from this process's environment.
std::optional<Language> SystemLanguage();

// "design", "en", "zh-TW".
const char* LanguageTag(Language language);
// The name each language goes by in a language choice: "Original texts
// (English and Chinese)" for the texts as designed, "English", "繁體中文"
// (each in its own language but the first, which the windows translate).
const char* LanguageName(Language language);

// The language of the core's texts for the whole program (Design until set).
void SetTextLanguage(Language language);
Language TextLanguage();

// The text in the chosen language: `source` itself as designed, or when the
// catalogue does not hold it.
const char* Translate(const char* context, const char* source);
// The text in a given language, whatever the program's.
const char* TranslateInto(Language language, const char* context, const char* source);

// The text with %1, %2, … replaced by the arguments in one pass (an
// argument's own "%1" stays as it is); "%%" gives "%".
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

// One text of a catalogue (built from i18n/*.ts).
struct CatalogueText {
    const char* context;
    const char* source;
    const char* translation;
};
struct Catalogue {
    const CatalogueText* texts;
    std::size_t count;
};
// The catalogue of a language other than Design (generated at build time).
Catalogue CatalogueOf(Language language);

}  // namespace zun

// Marks a text of the core for the catalogue and gives it in the chosen
// language. lupdate reads it as QT_TRANSLATE_NOOP.
#define ZUN_TR(context, source) ::zun::Translate(context, source)
// Marks a text for the catalogue without translating it (a table of texts
// translated where they are shown).
#define ZUN_TR_NOOP(context, source) source
