#include "common/error.hpp"

#include <locale.h>

#include <cstring>

#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {

std::string SystemErrorText(int error) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? ::strerror_l(error, c) : std::strerror(error);
}

std::string ErrorBoxText(const std::string& text) {
    // In Chinese, a Chinese sentence (one with a character from U+2E80 to
    // U+9FFF or a full-width form) takes the Chinese full stop, unless it
    // ends in punctuation of its own.
    if (TextLanguage() == Language::Chinese) {
        bool chinese = false;
        long last = -1;
        ForEachCodePoint(text, [&](long c, std::string_view) {
            chinese = chinese || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF7F);
            last = c;
        });
        if (chinese) {
            const bool punctuation = (last >= 0x3000 && last <= 0x303F) || (last >= 0xFF00 && last <= 0xFF0F) ||
                                     (last >= 0xFF1A && last <= 0xFF20) || last == 0x2026 || last == '.' ||
                                     last == '!' || last == '?' || last == ')';
            return punctuation ? text : text + "。";
        }
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
    return text;
}

}  // namespace zun
