#pragma once
// Shared numerics: single-precision storage with floating-point fault checks,
// rounding to k decimal places, and the number text shown in boxes and panels.
#include <cfloat>
#include <cmath>
#include <string>

namespace zun {

// The faults' slow paths, out of line; the checks below are inline because
// every named step of a calculation passes through them.
namespace numerics_detail {
float StoreFault(double value);
double DivFault(double a, double b);
double DivOfFault(double a, double b, const char* entry);
double CheckedFault(double value);
// Magnitudes from here on round to infinity in single precision: FLT_MAX
// plus half a unit in its last place.
inline constexpr double kSingleOverflow = static_cast<double>(FLT_MAX) + 0x1p103;
}  // namespace numerics_detail

// The calculations' values of the square roots of 2 and 3, as the unit's
// formulas give them (not the exact roots).
inline constexpr double kSqrt2 = 1.414;
inline constexpr double kSqrt3 = 1.732;

// Stores a double-precision result in single precision, as every named step
// of a calculation does. Raises "Floating point overflow" when the value does
// not fit and "Invalid floating point operation" for NaN; underflow passes.
inline float Store(double value) {
    if (std::fabs(value) < numerics_detail::kSingleOverflow) return static_cast<float>(value);  // false for NaN
    return numerics_detail::StoreFault(value);
}

// a / b with the faults of the calculations: b == 0 raises
// "Floating point division by zero", or "Invalid floating point operation"
// when a is 0 as well. The quotient itself is checked for overflow.
inline double Div(double a, double b) {
    if (b != 0.0) {
        const double q = a / b;
        if (std::isfinite(q)) return q;
    }
    return numerics_detail::DivFault(a, b);
}

// Div where the divisor comes from one entry: its fault names that entry
// (zun-size's option, the batch file's column), so that the entry can be
// marked and named.
inline double DivOf(double a, double b, const char* entry) {
    if (b != 0.0) {
        const double q = a / b;
        if (std::isfinite(q)) return q;
    }
    return numerics_detail::DivOfFault(a, b, entry);
}

// Raises "Floating point overflow" when an intermediate double result is
// infinite, "Invalid floating point operation" when it is NaN.
inline double Checked(double value) {
    if (std::isfinite(value)) return value;
    return numerics_detail::CheckedFault(value);
}

// Rounding to k decimal places (k = 1, 2 or 3): divide by 0.1, 0.01 or 0.001
// held as doubles, take the nearest integer with ties to even, multiply back.
double RoundTo(double value, int decimals);

// General number text: at most 15 significant digits, no trailing zeros,
// no decimal point for a whole number ("30", "16.7", "0.002").
std::string FormatNumber(double value);

// Shortest decimal text that reads back to the same single-precision number
// ("18.759", "24.000002").
std::string FormatSingle(float value);

// A value rounded for reading: five significant digits (ties to even),
// trailing zeros dropped, never an exponent for values from 0.0001 up
// ("23", "6.2341", "1432.4", "123456"); a whole part of more than five
// digits stays whole.
std::string ReadableNumber(double value);

// A number in a message: readable (ReadableNumber) where it is of a
// sensible size, else the single's shortest text ("250", "1e+30"); the exact
// value stays in the results' fields.
std::string MessageNumber(double value);

// Converts a double to a whole number toward zero; the caller must have
// checked that the value lies within the int range.
int TruncToInt(double value);

}  // namespace zun
