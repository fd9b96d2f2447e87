/*
 * Reads user entries as decimal or whole numbers. Blanks are trimmed first, and the grammar is
 * checked before ReadDouble sees the text. Any rejection raises an Error quoting an excerpt of the
 * untrimmed entry.
 */
#include "common/parse.hpp"

#include "common/number_text.hpp"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {
namespace {

// Only spaces and tabs are blanks, so a trailing newline makes an entry fail.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Digits are counted on both sides of the point. So "5.", ".5" and "-1e3" pass, but ".", "e5",
// "1e", "inf" and hexadecimal text fail.
bool IsDecimalText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

locale_t CNumericLocale() {
    // A single C locale is created on first use and shared for the rest of the process.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

namespace {

[[noreturn]] void NotFloat(std::string_view text) {
    throw Error(Say(kSaidNotANumber, {PrintableExcerpt(text, kEchoedEntryCharacters)}));
}

}  // namespace

double ParseDecimal(std::string_view text) {
    const std::string_view body = Trim(text);
    if (!IsDecimalText(body)) NotFloat(text);
    // A leading '+' is dropped because ReadDouble takes a sign only as '-'.
    const double value = number_text::ReadDouble(body.front() == '+' ? body.substr(1) : body);
    // An overflow such as "1e400" reads as infinity and is rejected as not a number.
    if (std::isinf(value)) NotFloat(text);
    return value;  // an underflow reads as 0 or a subnormal, silently
}

// A value within double range but beyond single range, such as "1e39", raises an overflow from
// Store instead.
float ParseSingle(std::string_view text) { return Store(ParseDecimal(text)); }

int ParseWhole(std::string_view text) {
    const std::string_view body = Trim(text);
    // The lambda is declared to return int so that `return fail()` compiles, even though it always
    // throws.
    auto fail = [&]() -> int {
        throw Error(Say(kSaidNotAWholeNumber, {PrintableExcerpt(text, kEchoedEntryCharacters)}));
    };
    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    if (i == body.size()) return fail();
    long long value = 0;
    for (; i < body.size(); ++i) {
        if (!IsDigit(body[i])) return fail();
        value = value * 10 + (body[i] - '0');
        // The cap of INT_MAX + 1 keeps long digit strings from overflowing long long. It also lets
        // "-2147483648" through, whereas "+2147483648" fails below.
        if (value > static_cast<long long>(INT_MAX) + 1) return fail();
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return fail();
    return static_cast<int>(value);
}

}  // namespace zun
