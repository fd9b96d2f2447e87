#include "common/error.hpp"

#include "common/texts.hpp"

#include <locale.h>

#include <cstring>

namespace zun {

std::string SystemErrorText(int error) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? ::strerror_l(error, c) : std::strerror(error);
}


namespace {

// The last character of UTF-8 text, or -1.
long LastCodePoint(const std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return -1;
    --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = text.size() - start;
    if (lead < 0x80) return length == 1 ? lead : -1;
    if ((lead & 0xE0) == 0xC0 && length == 2) return ((lead & 0x1F) << 6) | (text[start + 1] & 0x3F);
    if ((lead & 0xF0) == 0xE0 && length == 3)
        return ((lead & 0x0F) << 12) | ((text[start + 1] & 0x3F) << 6) | (text[start + 2] & 0x3F);
    return -1;
}

// Whether the text holds a Chinese character or punctuation: U+2E80 to
// U+9FFF, or the full-width forms U+FF00 to U+FF7F.
bool HasChinese(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((b >= 0xE3 && b <= 0xE9) || (b == 0xE2 && next >= 0xBA) || (b == 0xEF && (next == 0xBC || next == 0xBD)))
            return true;
    }
    return false;
}

}  // namespace

std::string ErrorBoxText(const std::string& text) {
    // In Chinese, a Chinese sentence takes the Chinese full stop, unless it
    // ends in punctuation of its own.
    if (TextLanguage() == Language::Chinese && HasChinese(text)) {
        const long last = LastCodePoint(text);
        const bool punctuation = (last >= 0x3000 && last <= 0x303F) || (last >= 0xFF00 && last <= 0xFF0F) ||
                                 (last >= 0xFF1A && last <= 0xFF20) || last == 0x2026 || last == '.' ||
                                 last == '!' || last == '?' || last == ')';
        return punctuation ? text : text + "。";
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
    return text;
}

}  // namespace zun
