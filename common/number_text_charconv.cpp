// Number text on the standard library's <charconv>.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "common/number_text.hpp"
#include "common/parse.hpp"

namespace zun::number_text {
namespace {

template <typename... Format>
std::string ToChars(double value, Format... format) {
    // Almost every text fits here; a fixed text of a huge value grows.
    std::array<char, 128> small;
    if (const auto [end, ec] = std::to_chars(small.data(), small.data() + small.size(), value, format...);
        ec == std::errc()) {
        return std::string(small.data(), end);
    }
    std::vector<char> buf(512);
    for (;;) {
        const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, format...);
        if (ec == std::errc()) return std::string(buf.data(), end);
        buf.resize(buf.size() * 4);
    }
}

// from_chars leaves the value alone out of its range; strtof_l and strtod_l
// tell an underflow (0 or a subnormal value) from an overflow (infinity).
template <typename T>
T Read(std::string_view text, T (*outOfRange)(const char*, char**, locale_t)) {
    T value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
    const std::string copy(text);
    return outOfRange(copy.c_str(), nullptr, CNumericLocale());
}

// %.*g from the shortest digits S of a normal double v (to_chars's Ryu,
// fast), instead of printf's exact arithmetic (slow):
// - S has at most P ≤ 15 digits: S differs from v by at most half a unit
//   in v's last binary place, less than 1.2e-16 of v, while rounding v to
//   P digits moves it by up to 5e-16 of v; it cannot step over S, which
//   has P digits, so v rounds to S itself.
// - S has more: if a rounding boundary B (S's first P digits then 5) lay
//   strictly between S and v, B would also read back as v and be no longer
//   than S and nearer v, and to_chars would have written B. So v and S
//   round alike, unless S is B itself: then printf decides.
// Then S is written the way %g writes: fixed for exponents from -4 to
// P − 1, else scientific, trailing zeros dropped. (A subnormal value has
// fewer binary places, so the bound does not hold for it.)
bool GeneralFromShortest(double value, int precision, std::string& out) {
    if (precision > 15 || precision < 1 || !std::isfinite(value) || std::fabs(value) < DBL_MIN) return false;
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    if (ec != std::errc()) return false;
    const char* p = buf.data();
    const bool negative = *p == '-';
    if (negative) ++p;
    std::array<char, 24> digits{};
    int count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (count == static_cast<int>(digits.size())) return false;
        digits[static_cast<std::size_t>(count++)] = *p;
    }
    if (p == end) return false;
    int exponent = 0;
    if (std::from_chars(p + 1 + (p[1] == '+'), end, exponent).ec != std::errc()) return false;
    if (count > precision) {
        const auto first = digits.begin() + precision;
        const bool boundary =
            *first == '5' && std::all_of(first + 1, digits.begin() + count, [](char c) { return c == '0'; });
        if (boundary) return false;
        const bool up = *first >= '5';
        count = precision;
        if (up) {
            int k = count - 1;
            for (; k >= 0 && digits[static_cast<std::size_t>(k)] == '9'; --k) digits[static_cast<std::size_t>(k)] = '0';
            if (k >= 0) {
                ++digits[static_cast<std::size_t>(k)];
            } else {
                digits[0] = '1';  // 9.99… became 10.0…
                ++exponent;
            }
        }
    }
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    out.clear();
    if (negative) out += '-';
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits.data(), static_cast<std::size_t>(count));
        } else {
            const int whole = exponent + 1;
            out.append(digits.data(), static_cast<std::size_t>(std::min(count, whole)));
            if (count < whole) out.append(static_cast<std::size_t>(whole - count), '0');
            if (count > whole) {
                out += '.';
                out.append(digits.data() + whole, static_cast<std::size_t>(count - whole));
            }
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits.data() + 1, static_cast<std::size_t>(count - 1));
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
    return true;
}

}  // namespace

std::string Shortest(float value) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec;  // the shortest text of a float always fits
    return std::string(buf.data(), end);
}

std::string Shortest(double value) { return ToChars(value); }

std::string General(double value, int precision) {
    std::string fast;
    if (GeneralFromShortest(value, precision, fast)) return fast;
    return ToChars(value, std::chars_format::general, precision);
}

std::string Fixed(double value, int decimals) { return ToChars(value, std::chars_format::fixed, decimals); }

float ReadFloat(std::string_view text) { return Read<float>(text, strtof_l); }

double ReadDouble(std::string_view text) { return Read<double>(text, strtod_l); }

}  // namespace zun::number_text
