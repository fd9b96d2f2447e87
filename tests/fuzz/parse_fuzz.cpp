// The two text parsers against an independent reading: strtod and strtoll
// in the C locale, on the text without surrounding spaces and tabs.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

#include "common/error.hpp"
#include "common/parse.hpp"
#include "fuzz_support.hpp"

using namespace zun;

namespace {

// Built once; parsing in the C locale always reads '.' as the decimal point, whatever locale the
// process has set.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Strips only spaces and tabs from both ends; for example, "  1.5\t" becomes "1.5", and an
// all-blank text becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Only signs, digits, a point and an exponent: no hexadecimal, no names.
bool DecimalCharacters(const std::string& s) {
    // Keeping to these characters refuses what strtod would otherwise take, such as "0x1A", "inf"
    // and "nan".
    return !s.empty() && s.find_first_not_of("0123456789+-.eE") == std::string::npos && s[0] != 'e' && s[0] != 'E';
}

// strtod must consume the whole body; an overflow such as "1e400" gives infinity and is refused,
// while errno is not checked, so an underflow like "1e-400" is accepted.
std::optional<double> ReferenceDecimal(const std::string& text) {
    const std::string body = Trimmed(text);
    if (!DecimalCharacters(body)) return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(body.c_str(), &end, CLocale());
    if (end != body.c_str() + body.size() || std::isinf(value)) return std::nullopt;
    return value;
}

// Only digits with at most one sign, and only in front: "+-5" and "5-" are refused, a bare "-"
// fails because nothing is consumed, and "2147483648" is refused as outside int.
std::optional<int> ReferenceWhole(const std::string& text) {
    const std::string body = Trimmed(text);
    if (body.empty() || body.find_first_not_of("0123456789+-") != std::string::npos) return std::nullopt;
    if (body.find_first_of("+-", 1) != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = strtoll_l(body.c_str(), &end, 10, CLocale());
    if (errno == ERANGE || end != body.c_str() + body.size() || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

// The same raw text goes to all three parsers, untrimmed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::optional<double> decimal;
    try {
        decimal = ParseDecimal(text);
    } catch (const Error& e) {
        fuzz::Check(e.text().find("' is not a valid floating point value") != std::string::npos, "decimal error text");
    }
    const std::optional<double> expected = ReferenceDecimal(text);
    fuzz::Check(decimal.has_value() == expected.has_value(), "decimal acceptance differs for '" + text + "'");
    if (decimal) {
        // Comparing bytes, not values, makes -0.0 and 0.0 differ, so even the sign of a zero must
        // match.
        fuzz::Check(std::memcmp(&*decimal, &*expected, sizeof(double)) == 0,
                    "decimal value differs for '" + text + "'");
        try {
            const float single = ParseSingle(text);
            fuzz::CheckFinite(single, "a single");
            // The float must equal the double result rounded to float, not a separate reading of
            // the text.
            fuzz::Check(single == static_cast<float>(*decimal), "single differs for '" + text + "'");
        } catch (const Error& e) {
            // Refusing a single is allowed only when the decimal's magnitude is above 3.4e38.
            fuzz::Check(std::fabs(*decimal) > 3.4e38, "a single refused below the float range: '" + text + "'");
        }
    }

    std::optional<int> whole;
    try {
        whole = ParseWhole(text);
    } catch (const Error& e) {
        fuzz::Check(e.text().find("' is not a valid integer value") != std::string::npos, "whole error text");
    }
    const std::optional<int> expectedWhole = ReferenceWhole(text);
    // Equal only when both are empty or both hold the same number.
    fuzz::Check(whole == expectedWhole, "whole number differs for '" + text + "'");
    return 0;
}
