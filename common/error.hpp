#pragma once
// The program's one error type. Every failure that ends a calculation is an
// Error carrying the text that the user sees (without the trailing full stop,
// which the error display adds).
#include <stdexcept>
#include <string>

#include "common/texts.hpp"

namespace zun {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
    // An error in the text of one entry, named as zun-size's option and the
    // batch file's column name it comes from ("current", "t1").
    Error(const std::string& text, std::string entry)
        : std::runtime_error(text), text_(text), entry_(std::move(entry)) {}
    // An entry refused for its value: the windows put the box's label
    // before the text ("Current(A): The current -5 A cannot be negative").
    static Error OfBox(const std::string& text, std::string entry) {
        Error e(text, std::move(entry));
        e.namesBox_ = true;
        return e;
    }
    bool namesBox() const noexcept { return namesBox_; }
    // The whole text; what() stops at the first NUL character, text() does not.
    const std::string& text() const noexcept { return text_; }
    // The entry whose text it is about, or "" for any other error.
    const std::string& entry() const noexcept { return entry_; }

private:
    std::string text_;
    std::string entry_;
    bool namesBox_ = false;
};

// Runs `read` on an entry's text; its error is named after the entry.
template <typename Read>
auto ReadEntry(const char* entry, Read&& read) {
    try {
        return read();
    } catch (const Error& e) {
        if (!e.entry().empty()) throw;
        throw Error(e.text(), entry);
    }
}

// The text of an error as the error box shows it: a full stop is appended
// when the last character sorts after the full stop (letters and digits do).
std::string ErrorBoxText(const std::string& text);

// The system's reason for an errno value, in the language of the program's
// own texts (the C locale's), whatever the user's locale: a message is in
// one language.
std::string SystemErrorText(int error);

// Texts of the floating-point faults.
inline constexpr const char* kDivisionByZero = ZUN_TR_NOOP("Messages", "Floating point division by zero");
inline constexpr const char* kInvalidOperation = ZUN_TR_NOOP("Messages", "Invalid floating point operation");
inline constexpr const char* kOverflow = ZUN_TR_NOOP("Messages", "Floating point overflow");

}  // namespace zun
