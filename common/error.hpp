#pragma once
// The program's one error type. Every failure that ends a calculation is an
// Error carrying the text that the user sees (without the trailing full stop,
// which the error display adds).
#include <stdexcept>
#include <string>

#include "common/said.hpp"
#include "common/texts.hpp"

namespace zun {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
    // An error said with a code, in the language of the moment.
    explicit Error(Said said, std::string entry = {})
        : std::runtime_error(said.text), text_(said.text), entry_(std::move(entry)), said_(std::move(said)) {}
    // An error whose text is not a template of its own, with its code.
    static Error Coded(const char* code, const std::string& text, std::string entry = {}) {
        Error e(text, std::move(entry));
        e.said_.code = code;
        return e;
    }
    // An error in the text of one entry, named as zun-size's option and the
    // batch file's column name it comes from ("current", "t1").
    Error(const std::string& text, std::string entry)
        : std::runtime_error(text), text_(text), entry_(std::move(entry)) {}
    // An entry refused for its value: the windows put the box's label
    // before the text ("Current(A): The current -5 A cannot be negative").
    static Error OfBox(Said said, std::string entry) {
        Error e(std::move(said), std::move(entry));
        e.namesBox_ = true;
        return e;
    }
    bool namesBox() const noexcept { return namesBox_; }
    // The whole text; what() stops at the first NUL character, text() does not.
    const std::string& text() const noexcept { return text_; }
    // The entry whose text it is about, or "" for any other error.
    const std::string& entry() const noexcept { return entry_; }
    // The stable code ("not_a_number"; "error" for an error without one of
    // its own), and the text with its arguments when it was said from a
    // template (`said().text` is empty otherwise).
    const std::string& code() const noexcept { return said_.code.empty() ? kNoCode : said_.code; }
    const Said& said() const noexcept { return said_; }
    // The same error about another entry (the code and arguments kept).
    Error NamedAfter(std::string entry) const {
        Error e = *this;
        e.entry_ = std::move(entry);
        return e;
    }
    // The same error with words before its text ("--map: …"), its code kept.
    Error Prefixed(const std::string& words) const {
        Error e(words + text_, entry_);
        e.namesBox_ = namesBox_;
        e.said_.code = said_.code;
        return e;
    }

private:
    std::string text_;
    std::string entry_;
    bool namesBox_ = false;
    Said said_;
    static inline const std::string kNoCode = "error";
};

// Runs `read` on an entry's text; its error is named after the entry.
template <typename Read>
auto ReadEntry(const char* entry, Read&& read) {
    try {
        return read();
    } catch (const Error& e) {
        if (!e.entry().empty()) throw;
        throw e.NamedAfter(entry);
    }
}

// The text of an error as the error box shows it: a full stop is appended
// when the last character sorts after the full stop (letters and digits do).
std::string ErrorBoxText(const std::string& text);

// The system's reason for an errno value in the language of the program's
// own texts (the C locale's, or its translation), whatever the user's
// locale: a message is in one language.
std::string SystemErrorText(int error);

// Texts of the floating-point faults.
inline constexpr const char* kDivisionByZero = kSaidDivisionByZero.source;
inline constexpr const char* kInvalidOperation = kSaidInvalidOperation.source;
inline constexpr const char* kOverflow = kSaidOverflow.source;

}  // namespace zun
