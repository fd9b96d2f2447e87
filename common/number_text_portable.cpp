// Number text on {fmt} (Dragonbox for the shortest digits, exact fixed and
// general forms) and number reading on fast_float: for a standard library
// without floating-point <charconv>. Neither looks at the locale.
#include <cstdlib>
#include <string>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include "common/number_text.hpp"

namespace zun::number_text {
namespace {

// {fmt}'s shortest text ("1200", "1e+20", "0.0001") laid out as <charconv>
// lays it out: the same digits in fixed or scientific form, whichever is
// shorter, fixed on a tie; a whole number in fixed form is written exactly
// ("123456792", not "123456790").
template <typename T>
std::string Layout(T value) {
    std::string text = fmt::format("{}", value);
    std::size_t k = 0;
    std::string sign;
    if (k < text.size() && text[k] == '-') sign = text.substr(k++, 1);
    if (k >= text.size() || text[k] < '0' || text[k] > '9') return text;  // inf, nan
    const std::size_t e = text.find('e', k);
    const std::string mantissa = text.substr(k, e == std::string::npos ? std::string::npos : e - k);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    const std::size_t dot = mantissa.find('.');
    std::string digits = mantissa;
    long point = static_cast<long>(dot == std::string::npos ? mantissa.size() : dot) + exponent;
    if (dot != std::string::npos) digits.erase(dot, 1);
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    point -= static_cast<long>(lead);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return text;  // zero: "0" or "-0"
    const long n = static_cast<long>(digits.size());
    const long scientificExponent = point - 1;
    const long magnitude = std::labs(scientificExponent);
    std::string scientific(1, digits[0]);
    if (n > 1) scientific.append(".").append(digits, 1);
    scientific.append(scientificExponent < 0 ? "e-" : "e+");
    if (magnitude < 10) scientific.push_back('0');
    scientific.append(std::to_string(magnitude));
    std::string fixed;
    if (point <= 0) {
        fixed.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (point >= n) {
        fixed = fmt::format("{:.0f}", value);
        fixed.erase(0, sign.size());
    } else {
        const auto whole = static_cast<std::size_t>(point);
        fixed.append(digits, 0, whole).append(".").append(digits, whole);
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

template <typename T>
T Read(std::string_view text) {
    T value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string Shortest(float value) { return Layout(value); }

std::string Shortest(double value) { return Layout(value); }

std::string General(double value, int precision) { return fmt::format("{:.{}g}", value, precision); }

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

float ReadFloat(std::string_view text) { return Read<float>(text); }

double ReadDouble(std::string_view text) { return Read<double>(text); }

}  // namespace zun::number_text
