/*
 * Checks, cleans and measures UTF-8 text for messages and terminal output. Utf8Length is the
 * single validator behind all of it. ForEachPiece uses it to split text into characters or escapes
 * for PrintableText and PrintableExcerpt, ValidUtf8 uses it to replace bad bytes, and
 * ForEachCodePoint uses it to decode characters for DisplayColumns and PadColumns. An invalid byte
 * is always handled alone, so decoding resumes at the next byte.
 */
#include "common/text.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "common/number_text.hpp"

namespace zun {
namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when the
// first byte does not start one.
std::size_t Utf8Length(std::string_view s) {
    // Reads s[0] without a check, so s must not be empty; every caller tests for that first.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(0);
    std::size_t n = 0;
    unsigned int code = 0;
    if (b0 < 0x80) return 1;
    // Leads C0 and C1 are excluded because they could only start overlong two-byte forms.
    // Continuation bytes 80 to BF and leads above F4 fall through to 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        code = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        code = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        code = b0 & 0x07u;
    } else
        return 0;
    // A sequence cut short by the end of the text is invalid as a whole, for example E2 80 as the
    // last two bytes.
    if (s.size() < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0u) != 0x80u) return 0;
        // Example: E2 80 AE starts at 0x2, becomes 0x80, then 0x202E, with n = 3.
        code = (code << 6) | (byte(k) & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return n;
}

bool IsC1Control(std::string_view sequence) {
    // U+0080 to U+009F are encoded as C2 80 to C2 9F.
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

// The code point of a bidirectional control (marks, embeddings, overrides,
// isolates), which would reorder a terminal's line; 0 for any other.
unsigned BidiControl(std::string_view sequence) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(sequence[k]); };
    if (sequence.size() == 2 && b(0) == 0xD8 && b(1) == 0x9C) return 0x061C;
    if (sequence.size() != 3 || b(0) != 0xE2) return 0;
    // The sequence has already passed Utf8Length, so an E2 lead means a code point from 0x2000 to
    // 0x2FFF and only the two six-bit payloads are added: E2 80 8E gives 0x200E.
    const unsigned code = 0x2000u | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    const bool bidi =
        code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    return bidi ? code : 0;
}

void AppendEscape(std::string& out, unsigned char byte) {
    // Lower-case hex digits: byte 0x1B becomes \x1b.
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// Splits the text into printable pieces: a whole character or one escape.
template <typename Sink>
void ForEachPiece(std::string_view text, Sink&& sink) {
    while (!text.empty()) {
        const std::size_t n = Utf8Length(text);
        const auto first = static_cast<unsigned char>(text[0]);
        std::string piece;
        // Invalid bytes are escaped one at a time. A C1 character is escaped as both its bytes (C2
        // 85 gives \xc2\x85). Tab and newline are escaped too, since they are below 0x20.
        if (n == 0 || (n == 1 && (first < 0x20 || first == 0x7F)) || IsC1Control(text.substr(0, n))) {
            const std::size_t bytes = n == 0 ? 1 : n;
            for (std::size_t k = 0; k < bytes; ++k) AppendEscape(piece, static_cast<unsigned char>(text[k]));
            text.remove_prefix(bytes);
        } else if (const unsigned code = BidiControl(text.substr(0, n)); code != 0) {
            static constexpr char kHex[] = "0123456789abcdef";
            piece = "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) piece += kHex[(code >> shift) & 0x0Fu];
            text.remove_prefix(n);
        } else {
            piece.assign(text.substr(0, n));
            text.remove_prefix(n);
        }
        // A false return ends the split; PrintableExcerpt returns false once it reaches its limit.
        if (!sink(piece)) return;
    }
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachPiece(text, [&](const std::string& piece) {
        out += piece;
        return true;
    });
    return out;
}

std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t count = 0;
    bool cut = false;
    ForEachPiece(text, [&](const std::string& piece) {
        // The ellipsis is added only when a piece is left past the limit: with a limit of 3, "abc"
        // stays "abc" and "abcd" gives "abc…".
        if (count == maxCharacters) {
            cut = true;
            return false;
        }
        out += piece;
        ++count;
        return true;
    });
    if (cut) out += "…";
    return out;
}

std::string ValidUtf8(std::string_view text, bool* replaced) {
    // Plain ASCII, the common case, is valid as it is.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80u; })) {
        if (replaced) *replaced = false;
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    bool any = false;
    while (!text.empty()) {
        const std::size_t n = Utf8Length(text);
        // A truncated E2 80 at the end gives two replacement characters, one for each byte,
        // because each byte is checked again on its own.
        if (n == 0) {
            out += "\uFFFD";
            any = true;
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        }
    }
    if (replaced) *replaced = any;
    return out;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text.size();
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0u) == 0x80u) --bytes;
    return bytes;
}

void ForEachCodePoint(std::string_view text, const std::function<void(long, std::string_view)>& sink) {
    while (!text.empty()) {
        const std::size_t n = Utf8Length(text);
        if (n == 0) {
            sink(-1, text.substr(0, 1));
            text.remove_prefix(1);
            continue;
        }
        const auto b0 = static_cast<unsigned char>(text[0]);
        long code = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
        sink(code, text.substr(0, n));
        text.remove_prefix(n);
    }
}

std::string FixedText(double value, int decimals) {
    // Non-finite values are named here, so number_text::Fixed is only given finite ones.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return number_text::Fixed(value, decimals);
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::size_t DisplayColumns(std::string_view text) {
    std::size_t columns = 0;
    ForEachCodePoint(text, [&](long c, std::string_view) {
        // An invalid byte arrives as -1 and takes one column. "電流" lies in the 0x2E80 to 0xA4CF
        // range and takes four columns.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    });
    return columns;
}

std::string PadColumns(const std::string& text, std::size_t columns) {
    const std::size_t taken = DisplayColumns(text);
    // Example: "電流" padded to 6 columns takes 4, so two spaces follow.
    return taken >= columns ? text : text + std::string(columns - taken, ' ');
}

}  // namespace zun
