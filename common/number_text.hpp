#pragma once
// Number text and number reading, whatever the locale: the decimal
// separator is always '.'. Two builds of the same contract: one on the
// standard library's <charconv>, one on {fmt} and fast_float for a standard
// library that has no floating-point <charconv> (the browser's). The tests
// run against both and must give the same bytes.
#include <string>
#include <string_view>

namespace zun::number_text {

// The shortest text that reads back to the same value: fixed or scientific
// ("1e+20", "1.5e-07"), whichever has fewer characters, fixed on a tie;
// "inf", "-inf", "nan".
std::string Shortest(float value);
std::string Shortest(double value);

// At most `precision` significant digits (ties to even), trailing zeros
// dropped, scientific when the exponent is below -4 or not below the
// precision: printf's %.*g in the C locale.
std::string General(double value, int precision);

// `decimals` places after the point: printf's %.*f in the C locale.
std::string Fixed(double value, int decimals);

// Reads a decimal number whose grammar the caller has checked (digits, one
// optional point, an optional exponent; a sign only as '-'), rounding to
// nearest: infinity beyond the range, 0 or a subnormal value below it.
float ReadFloat(std::string_view text);
double ReadDouble(std::string_view text);

}  // namespace zun::number_text
