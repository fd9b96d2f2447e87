// The number-text contract, byte for byte: both builds of it (the standard
// library's <charconv>, and {fmt} with fast_float) run these same cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <limits>

#include "bit_cast.hpp"
#include "common/number_text.hpp"

namespace zun {
namespace {

using namespace number_text;
using test::BitCast;

// Shortest writes a float with the fewest digits that read back to it, then uses whichever of the
// fixed and exponent layouts is shorter, and fixed when they are the same length. So 0.001 stays
// "0.001", because "1e-03" is also five characters, while 0.0001 becomes "1e-04" (5 characters)
// rather than "0.0001" (6). Exponents keep at least two digits. 123456789.0f is held as 123456792,
// so that is the text.
TEST(NumberTextContract, ShortestFloatPicksTheShorterLayoutFixedOnATie) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {
        {18.759f, "18.759"},        {24.000002f, "24.000002"}, {100.0f, "100"},          {0.0001f, "1e-04"}, {0.001f, "0.001"},
        {1e-5f, "1e-05"},           {1.5e-7f, "1.5e-07"},      {1e20f, "1e+20"},          {1e10f, "1e+10"},
        {123456789.0f, "123456792"}, {1200.0f, "1200"},        {12000000.0f, "1.2e+07"}, {1234567.0f, "1234567"}, {120000000.0f, "1.2e+08"},
        {FLT_MAX, "3.4028235e+38"}, {16777216.0f, "16777216"}, {FLT_MIN, "1.1754944e-38"}, {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {-2.5f, "-2.5"},            {0.0f, "0"},               {-0.0f, "-0"},             {0.3f, "0.3"},
        {std::numeric_limits<float>::infinity(), "inf"},       {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    // clang-format on
    for (const auto& [value, text] : cases) EXPECT_EQ(Shortest(value), text) << text;
}

// Doubles get up to 17 significant digits. 9007199254740993 cannot be held and is stored as 2^53,
// so its text is 9007199254740992.
TEST(NumberTextContract, ShortestDouble) {
    // clang-format off
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.30000000000000004"}, {1e300, "1e+300"}, {5e-324, "5e-324"}, {DBL_MAX, "1.7976931348623157e+308"},
        {1e21, "1e+21"}, {9007199254740993.0, "9007199254740992"}, {123456.0, "123456"}, {0.000123, "0.000123"}, {-7.0, "-7"},
    };
    // clang-format on
    for (const auto& [value, text] : cases) EXPECT_EQ(Shortest(value), text) << text;
}

// Both General and Fixed round the exact binary value. Only a value that is an exact binary half
// is a tie, and a tie goes to the even digit.
TEST(NumberTextContract, GeneralAndFixedRoundTiesToEven) {
    // Each case is (value, significant digits, expected text). Trailing zeros are dropped. The
    // exponent layout is used when the exponent is below -4 or at least the precision: 1e15 at 15
    // digits gives "1e+15", and 0.0001 stays fixed. Exact halves go to even: 2.5 gives "2", 3.5
    // gives "4", 0.125 gives "0.12".
    const std::tuple<double, int, const char*> general[] = {
        {30.0, 15, "30"},
        {16.7, 15, "16.7"},
        {1e15, 15, "1e+15"},
        {123456789012345678.0, 15, "1.23456789012346e+17"},
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "1e-05"},
        {2.5, 1, "2"},
        {3.5, 1, "4"},
        {0.125, 2, "0.12"},
        {1432.44, 5, "1432.4"},
        {-0.0, 5, "-0"},
        {6.02214076e23, 5, "6.0221e+23"},
        {std::numeric_limits<double>::infinity(), 15, "inf"},
        // Written as ties, but held a little below: they round down.
        {0.15, 1, "0.1"},
        {0.35, 1, "0.3"},
        {1.45, 2, "1.4"},
        {2.675, 3, "2.67"},
        // Carries through every digit.
        {9.9999999999999995e7, 15, "100000000"},
        {999999.96, 7, "1000000"},
        {-9.96e-5, 2, "-0.0001"},
    };
    for (const auto& [value, precision, text] : general) EXPECT_EQ(General(value, precision), text) << text;
    // Each case is (value, decimals after the point, expected text). Zero decimals writes no
    // point. 0.1 at 20 decimals shows the exact binary expansion rather than zeros, and 1e-7 at 3
    // decimals keeps "0.000".
    const std::tuple<double, int, const char*> fixed[] = {
        {2.675, 2, "2.67"}, {0.5, 0, "0"},
        {1.5, 0, "2"},      {1e22, 1, "10000000000000000000000.0"},
        {-0.0, 1, "-0.0"},  {0.1, 20, "0.10000000000000000555"},
        {1e-7, 3, "0.000"}, {123.456, 4, "123.4560"},
    };
    for (const auto& [value, decimals, text] : fixed) EXPECT_EQ(Fixed(value, decimals), text) << text;
    // DBL_MAX has 309 integer digits, and zero decimals adds no point. So the text must be exactly
    // 309 bytes, with the whole integer part written out.
    EXPECT_EQ(Fixed(DBL_MAX, 0).size(), 309u);
}

// General is printf's %.*g, byte for byte, over values of every kind: random
// bit patterns, short decimals (the calculations' figures), values next to
// powers of ten and to the 15-digit boundary.
TEST(NumberTextContract, GeneralIsPrintfsG) {
    // The fixed seed means every run and both builds test the same values. next is a 64-bit
    // xorshift step.
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    };
    // snprintf with %.*g is the reference. 64 bytes hold any of its texts at precisions up to 17:
    // digits, sign, point and exponent.
    auto printfG = [](double value, int precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        std::string text = buffer;
        // snprintf follows the C locale's decimal separator, so commas are turned into points to
        // keep the reference the same in any locale.
        for (char& c : text) c = c == ',' ? '.' : c;  // whatever the test's locale
        return text;
    };
    int checked = 0;
    for (int k = 0; k < 200000; ++k) {
        const std::uint64_t bits = next();
        // nextafter steps one double off each of these powers, so rounding just below and above a
        // change of decade and near the 15-digit edge gets tried.
        const double powers[] = {1e-300, 1e-5, 1e-4, 0.001, 1, 1e14, 1e15, 1e16, 1e300};
        // Each draw yields five values. The first is a raw bit pattern, which may be an infinity
        // or NaN. The second is a number of up to 8 digits with 0 to 8 decimals. The third is the
        // neighbour of a power of ten. The fourth is an integer of up to 15 digits, or its copy
        // scaled by -1e-7. The last has the top 12 bits clear, which leaves a zero exponent and so
        // a subnormal or zero.
        const double candidates[] = {
            BitCast<double>(bits),
            static_cast<double>(bits % 100000000u) / std::pow(10.0, static_cast<double>((bits >> 60) % 9)),
            std::nextafter(powers[bits % 9], (bits >> 8) % 2 ? 0.0 : 1e308),
            static_cast<double>(bits % 1000000000000000u) * ((bits >> 62) % 2 ? 1.0 : -1e-7),
            BitCast<double>(bits >> 12),  // subnormal
        };
        for (const double value : candidates) {
            // NaN bit patterns are skipped, so only numbers and infinities are compared with
            // printf.
            if (std::isnan(value)) continue;
            // 1 forces the hardest rounding, 17 is enough digits to show any double exactly once
            // rounded back, and 15 and 5 are the precisions the calculations' texts use.
            for (const int precision : {15, 5, 1, 17}) {
                // ASSERT stops at the first mismatch, so a broken formatter reports one value
                // instead of millions.
                ASSERT_EQ(General(value, precision), printfG(value, precision)) << value << " " << precision;
                ++checked;
            }
        }
    }
    // 200000 draws of five values at four precisions is at most 4,000,000 checks, and only NaNs
    // are skipped. The bound catches a loop that silently tests far fewer.
    EXPECT_GT(checked, 3000000);
}

// A decimal is read to the nearest float or double. Past the largest finite value it becomes
// infinity, below half the smallest subnormal it becomes zero, and "-0" keeps its sign.
TEST(NumberTextContract, ReadingRoundsToNearestAndTellsOverflowFromUnderflow) {
    EXPECT_EQ(ReadFloat("0.1"), 0.1f);
    EXPECT_EQ(ReadFloat("24.000002"), 24.000002f);
    EXPECT_EQ(ReadFloat("3.4028235e38"), FLT_MAX);
    // FLT_MAX is 2^128 - 2^104. 3.4028236e38 lies beyond the midpoint FLT_MAX + 2^103, so it reads
    // as infinity, not as FLT_MAX.
    EXPECT_TRUE(std::isinf(ReadFloat("3.4028236e38")));
    EXPECT_TRUE(std::isinf(ReadFloat("1e39")));
    EXPECT_EQ(ReadFloat("1e-46"), 0.0f);
    EXPECT_EQ(ReadFloat("1e-45"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(ReadFloat("-0"), 0.0f);
    EXPECT_TRUE(std::signbit(ReadFloat("-0")));
    // This value lies just below the smallest normal double, so it must be rounded correctly
    // across the subnormal boundary.
    EXPECT_EQ(ReadDouble("2.2250738585072011e-308"), 2.2250738585072011e-308);
    EXPECT_EQ(ReadDouble("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_TRUE(std::isinf(ReadDouble("1e400")));
    EXPECT_EQ(ReadDouble("1e-400"), 0.0);
    // Leading zeros, a trailing point, a point with no integer digits and an upper-case exponent
    // mark are all read.
    EXPECT_EQ(ReadDouble("007.50"), 7.5);
    EXPECT_EQ(ReadDouble("5."), 5.0);
    EXPECT_EQ(ReadDouble(".5E1"), 5.0);
}

// Every finite float from 200,000 bit patterns must come back from its Shortest text with the same
// 32 bits, so Shortest never drops a digit the value needs.
TEST(NumberTextContract, EveryShortestTextReadsBackToItsValue) {
    std::uint32_t state = 12345;
    for (int k = 0; k < 200000; ++k) {
        // This is a 32-bit xorshift step: a nonzero state never becomes zero, so the sequence
        // never stalls.
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        const float value = BitCast<float>(state);
        // Infinities and NaNs are skipped: a NaN's payload bits do not survive its text.
        if (!std::isfinite(value)) continue;
        const std::string text = Shortest(value);
        // Bits are compared rather than values, so -0 must read back as -0, not as +0.
        ASSERT_EQ(BitCast<std::uint32_t>(ReadFloat(text)), state) << text;
    }
}

}  // namespace
}  // namespace zun
