/*
 * Holds the slow paths behind the inline checks in numerics.hpp, which call them only once a fast
 * test has failed; each raises an Error with the matching message. It also formats numbers for
 * boxes, panels and messages on top of number_text.
 */
#include "common/numerics.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "common/error.hpp"
#include "common/number_text.hpp"

namespace zun {

namespace numerics_detail {

double CheckedFault(double value) {
    // NaN is tested before infinity, so a NaN is always reported as an invalid operation. A finite
    // value is returned unchanged.
    if (std::isnan(value)) throw Error(Say(kSaidInvalidOperation));
    if (std::isinf(value)) throw Error(Say(kSaidOverflow));
    return value;
}

float StoreFault(double value) {
    // This runs first because a NaN makes the magnitude comparison below false and would otherwise
    // be cast silently.
    CheckedFault(value);
    if (std::fabs(value) >= kSingleOverflow) throw Error(Say(kSaidOverflow));
    return static_cast<float>(value);
}

double DivFault(double a, double b) {
    if (b == 0.0) {
        // 0/0 and NaN/0 are invalid operations, while any other value over 0 is a division by
        // zero. With a nonzero divisor, only an infinite or NaN quotient gets here, for example
        // 1e308/1e-10, which raises an overflow.
        if (a == 0.0 || std::isnan(a)) throw Error(Say(kSaidInvalidOperation));
        throw Error(Say(kSaidDivisionByZero));
    }
    return CheckedFault(a / b);
}

double DivOfFault(double a, double b, const char* entry) {
    try {
        return DivFault(a, b);
    } catch (const Error& e) {
        throw e.NamedAfter(entry);
    }
}

}  // namespace numerics_detail

double RoundTo(double value, int decimals) {
    static constexpr std::array<double, 4> kFactors{1.0, 0.1, 0.01, 0.001};
    // Decimals 0 gives factor 1, so RoundTo(2.5, 0) is 2 (ties to even). Any value outside 0–3
    // makes at() throw std::out_of_range.
    const double factor = kFactors.at(static_cast<std::size_t>(decimals));
    // std::nearbyint rounds with the current mode, which is to nearest with
    // ties to even; the program never changes it.
    return std::nearbyint(Checked(value / factor)) * factor;
}

std::string FormatNumber(double value) {
    if (value == 0.0) return "0";  // also folds -0 into "0"
    return number_text::General(value, 15);
}

std::string FormatSingle(float value) {
    if (value == 0.0f) return "0";
    return number_text::Shortest(value);
}

std::string ReadableNumber(double value) {
    if (!std::isfinite(value)) return FormatNumber(value);
    if (value == 0.0) return "0";
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-4 || magnitude >= 1e15) return number_text::General(value, 5);
    // This keeps five significant digits. For 1432.37, floor(log10) is 3, giving 1 decimal and
    // "1432.4". For 123456 the result would be −1, so it is clamped to 0.
    const int decimals = std::max(0, 4 - static_cast<int>(std::floor(std::log10(magnitude))));
    std::string text = number_text::Fixed(value, decimals);
    // Zeros are stripped only after a point, so "1200" keeps its zeros. Fixed(9.99996, 4) gives
    // "10.0000", which becomes "10".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

int TruncToInt(double value) { return static_cast<int>(std::trunc(value)); }

std::string MessageNumber(double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e6) return ReadableNumber(value);
    // For example, 1e30 becomes "1e+30".
    return FormatSingle(static_cast<float>(value));
}

}  // namespace zun
