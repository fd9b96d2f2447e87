#pragma once
// Texts quoted in messages, and number text of a fixed number of decimals.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zun {

// The text with every byte that does not print escaped as \xHH: control
// characters (NUL, ESC, tab, DEL and the C1 range) and bytes that are not
// part of valid UTF-8; bidirectional controls (U+202E and the like) as
// \uHHHH. Printable UTF-8 characters stay as they are.
std::string PrintableText(std::string_view text);

// PrintableText cut after `maxCharacters` characters (an escape counts as
// one), on a whole character, with "…" where it was cut.
std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters);

// The text with each byte that is not part of valid UTF-8 replaced by
// U+FFFD; `replaced` (when given) tells whether any was.
std::string ValidUtf8(std::string_view text, bool* replaced = nullptr);

// The largest length up to `bytes` that does not cut a UTF-8 character.
std::size_t Utf8CutLength(std::string_view text, std::size_t bytes);

// Calls `sink(codePoint, bytes)` for each character of valid UTF-8, and
// `sink(-1, byte)` for each byte that is not part of one.
void ForEachCodePoint(std::string_view text, const std::function<void(long, std::string_view)>& sink);

// The value with `decimals` digits after the point ("%.*f" in the C locale),
// never cut, whatever its size.
std::string FixedText(double value, int decimals);

// The text padded with spaces on the left (right-aligned) or on the right
// (left-aligned) to `width` characters; a longer text stays whole.
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);

// The columns the text takes on a terminal: two for a wide (East Asian)
// character, one for any other.
std::size_t DisplayColumns(std::string_view text);
// The text padded with spaces on the right to `columns` terminal columns.
std::string PadColumns(const std::string& text, std::size_t columns);

}  // namespace zun
