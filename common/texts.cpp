/*
 * Holds the program-wide text language and maps each marked text to its translation.
 * SetTextLanguage and TextLanguage share one atomic. Translate reads it and calls TranslateInto,
 * which returns the source as it is for Design and otherwise asks a Lookup built once from the
 * generated catalogue. ParseLanguage and SystemLanguage map tags and locale variables to a
 * Language; Fill puts arguments into the translated template.
 */
#include "common/texts.hpp"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace zun {

namespace {

// Relaxed order is enough because only the value itself is shared; no other data is published
// through it.
std::atomic<Language> chosen{Language::Design};

std::string Folded(std::string_view tag) {
    std::string s;
    // The cast to unsigned char is needed because tolower is undefined for negative values;
    // "zh_TW" becomes "zh-tw".
    for (char c : tag) s += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A catalogue looked up by context and source; built on first use.
class Lookup {
public:
    explicit Lookup(Catalogue catalogue) {
        texts_.reserve(catalogue.count);
        for (std::size_t i = 0; i < catalogue.count; ++i) {
            const CatalogueText& t = catalogue.texts[i];
            // When a context and source pair appears twice, emplace keeps the first translation.
            texts_.emplace(Key(t.context, t.source), t.translation);
        }
    }
    const char* Find(const char* context, const char* source) const {
        auto it = texts_.find(Key(context, source));
        return it == texts_.end() ? source : it->second;
    }

private:
    static std::string Key(std::string_view context, std::string_view source) {
        std::string key;
        key.reserve(context.size() + 1 + source.size());
        // The \x04 byte between context and source keeps ("ab", "c") and ("a", "bc") as different
        // keys.
        key.append(context).push_back('\x04');
        key.append(source);
        return key;
    }
    std::unordered_map<std::string, const char*> texts_;
};

const Lookup& LookupOf(Language language) {
    // Both statics are built on the first call, whichever language is asked for. Every language
    // other than English gets the Chinese lookup.
    static const Lookup english(CatalogueOf(Language::English));
    static const Lookup chinese(CatalogueOf(Language::Chinese));
    return language == Language::English ? english : chinese;
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view tag) {
    const std::string s = Folded(tag);
    if (s == "design") return Language::Design;
    // rfind(…, 0) == 0 tests for a prefix: "en-gb" matches, "english" does not.
    if (s == "en" || s.rfind("en-", 0) == 0) return Language::English;
    if (s == "zh" || s.rfind("zh-", 0) == 0) return Language::Chinese;
    return std::nullopt;
}

namespace {

// zh_TW.UTF-8, zh-HK, zh_Hant_TW, zh_TW@euro: Traditional Chinese.
bool IsTraditionalChinese(std::string_view locale) {
    // Drops the encoding and modifier before comparing: "zh_TW.UTF-8" and "zh_TW@euro" both give
    // "zh-tw".
    const std::string s = Folded(locale.substr(0, locale.find_first_of(".@")));
    return s == "zh-tw" || s == "zh-hk" || s == "zh-mo" || s == "zh-hant" || s.rfind("zh-hant-", 0) == 0;
}

}  // namespace

std::optional<Language> SystemLanguage(const LocaleVariables& v) {
    std::string_view locale = !v.lc_all.empty() ? v.lc_all : !v.lc_messages.empty() ? v.lc_messages : v.lang;
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
        return std::nullopt;  // LANGUAGE does not count for the C locale either
    }
    // LANGUAGE is read only after the C check, and then it replaces the locale. LANG=en_US.UTF-8
    // with LANGUAGE=zh_TW:en gives Chinese, while zh_CN gives nothing.
    if (!v.language.empty()) locale = v.language.substr(0, v.language.find(':'));
    if (IsTraditionalChinese(locale)) return Language::Chinese;
    return std::nullopt;
}

std::optional<Language> SystemLanguage() {
    const auto get = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    return SystemLanguage({get("LANGUAGE"), get("LC_ALL"), get("LC_MESSAGES"), get("LANG")});
}

const char* LanguageTag(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Chinese:
            return "zh-TW";
        case Language::Design:
            break;
    }
    return "design";
}

const char* LanguageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Chinese:
            return "繁體中文";
        case Language::Design:
            break;
    }
    return "Original texts (English and Chinese)";
}

void SetTextLanguage(Language language) { chosen.store(language, std::memory_order_relaxed); }

Language TextLanguage() { return chosen.load(std::memory_order_relaxed); }

const char* Translate(const char* context, const char* source) {
    return TranslateInto(TextLanguage(), context, source);
}

const char* TranslateInto(Language language, const char* context, const char* source) {
    if (language == Language::Design) return source;
    return LookupOf(language).Find(context, source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Only one digit is read: with two arguments "%3" stays as it is, and "%10" gives the
            // first argument followed by "0".
            if (text[i + 1] >= '1' && text[i + 1] <= '9') {
                const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
                if (n < arguments.size()) {
                    // The argument is appended without being scanned again. Fill("%1 of %2 %%",
                    // {"a", "b"}) gives "a of b %".
                    out.append(*(arguments.begin() + n));
                    ++i;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace zun
