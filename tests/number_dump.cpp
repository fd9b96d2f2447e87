// Prints the number texts of a fixed set of values, one line each: the
// builds of the number-text contract must print the same bytes.
//
//   number_dump [COUNT]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bit_cast.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"

using zun::test::BitCast;

int main(int argc, char** argv) {
    using namespace zun::number_text;
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    };
    std::string line;
    for (long k = 0; k < count; ++k) {
        const auto bits = next();
        const float f = BitCast<float>(static_cast<std::uint32_t>(bits));
        const double d = BitCast<double>(bits);
        // A value of the calculations' size: 0.001 to 100000 with few digits.
        const double plain =
            static_cast<double>(bits % 100000000u) / std::pow(10.0, static_cast<double>((bits >> 60) % 6));
        line = Shortest(f) + " " + Shortest(d) + " " + General(d, 15) + " " + General(plain, 15) + " " +
               General(plain, 5) + " " + Fixed(plain, static_cast<int>(bits % 4)) + " " + zun::ReadableNumber(plain) +
               " " + zun::FormatSingle(static_cast<float>(plain));
        const std::string decimal = std::to_string(bits % 1000000u) + "." + std::to_string(bits >> 44) + "e" +
                                    std::to_string(static_cast<int>(bits >> 58) - 40);
        const float rf = ReadFloat(decimal);
        const double rd = ReadDouble(decimal);
        std::printf("%s %08x %016llx\n", line.c_str(), BitCast<std::uint32_t>(rf),
                    static_cast<unsigned long long>(BitCast<std::uint64_t>(rd)));
    }
    return 0;
}
