// Number text on the standard library's <charconv>.
#include <array>
#include <cerrno>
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

}  // namespace

std::string Shortest(float value) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec;  // the shortest text of a float always fits
    return std::string(buf.data(), end);
}

std::string Shortest(double value) { return ToChars(value); }

std::string General(double value, int precision) { return ToChars(value, std::chars_format::general, precision); }

std::string Fixed(double value, int decimals) { return ToChars(value, std::chars_format::fixed, decimals); }

float ReadFloat(std::string_view text) { return Read<float>(text, strtof_l); }

double ReadDouble(std::string_view text) { return Read<double>(text, strtod_l); }

}  // namespace zun::number_text
