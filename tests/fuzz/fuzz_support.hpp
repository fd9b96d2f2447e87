#pragma once
// Helpers shared by the fuzz harnesses.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zun::fuzz {

// Stops the run with a message; libFuzzer keeps the input that led here.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool condition, const std::string& what) {
    if (!condition) Fail(what);
}

inline void CheckFinite(double value, const std::string& what) { Check(std::isfinite(value), what + " is not finite"); }

// Splits the input into texts at NUL bytes or line ends.
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields(1);
    for (std::size_t k = 0; k < size; ++k) {
        const char c = static_cast<char>(data[k]);
        if (c == '\0' || c == '\n') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace zun::fuzz
