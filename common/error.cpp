#include "common/error.hpp"

#include <locale.h>

#include <cstring>

#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {

namespace {

// The reasons a user meets, in the catalogue so that they come in the
// program's language; any other stays as the C library gives it.
[[maybe_unused]] constexpr const char* kSystemReasons[] = {
    // clang-format off
    ZUN_TR_NOOP("System", "No such file or directory"), ZUN_TR_NOOP("System", "Permission denied"),
    ZUN_TR_NOOP("System", "No space left on device"),   ZUN_TR_NOOP("System", "Is a directory"),
    ZUN_TR_NOOP("System", "Not a directory"),           ZUN_TR_NOOP("System", "Read-only file system"),
    ZUN_TR_NOOP("System", "File exists"),               ZUN_TR_NOOP("System", "Too many levels of symbolic links"),
    ZUN_TR_NOOP("System", "Input/output error"),        ZUN_TR_NOOP("System", "Bad file descriptor"),
    ZUN_TR_NOOP("System", "Disk quota exceeded"),       ZUN_TR_NOOP("System", "File too large"),
    // clang-format on
};

}  // namespace

std::string SystemErrorText(int error) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return Translate("System", c ? ::strerror_l(error, c) : std::strerror(error));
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
