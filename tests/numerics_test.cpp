/*
 * Pins the program's number helpers to exact texts. These are rounding to a set number of decimals
 * with halves to even, the display text of a number, and the parsers for decimal and whole-number
 * boxes with their echoed error messages. Also covered are the floating-point faults raised by
 * Div, Store and ParseSingle, and the full stop ErrorBoxText adds. Errors are caught with ErrorOf
 * and compared as text, so each wording, including how long input is cut, is fixed byte for byte.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "common/error.hpp"
#include "error_of.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"

namespace zun {
namespace {

using test::ErrorOf;

// Builds the message a parser gives for a rejected box, for example "'x' is not a valid integer
// value" for "x" and "integer value".
std::string Quoted(const std::string& text, const char* what) {
    std::string s = "'";
    s.append(text).append("' is not a valid ").append(what);
    return s;
}

struct RoundCase {
    double value;
    int decimals;
    const char* text;
};

TEST(Rounding, RoundsHalvesToEvenAndShowsShortestText) {
    // clang-format off
    const RoundCase cases[] = {
        {22.25, 1, "22.2"},   {22.35, 1, "22.4"},   {0.25, 1, "0.2"},      {0.35, 1, "0.3"} /* 0.35 is held just below 0.35 */,
        {33.333332061767578, 1, "33.3"},             {1433.12, 1, "1433.1"}, {1440.0, 1, "1440"},
        {-0.04, 1, "0"},      {130.456, 2, "130.46"}, {0.125, 2, "0.12"},    {15.2f, 3, "15.2"},
        {0.602f, 3, "0.602"}, {0.002f, 3, "0.002"}, {16.0f, 3, "16"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // RoundTo rounds first, and FormatNumber then shows the result without trailing zeros, so
        // 1440.0 gives "1440".
        EXPECT_EQ(FormatNumber(RoundTo(c.value, c.decimals)), c.text) << c.value << " to " << c.decimals;
    }
}

// The digits FormatNumber keeps hide the last-place error of 0.1 + 0.2, so it shows "0.3", and
// negative zero loses its sign. FormatSingle's text is checked by reading it back with stof, not
// by its bytes.
TEST(NumberText, GeneralFormatWithFifteenDigits) {
    EXPECT_EQ(FormatNumber(30), "30");
    EXPECT_EQ(FormatNumber(16.7), "16.7");
    EXPECT_EQ(FormatNumber(0.002), "0.002");
    EXPECT_EQ(FormatNumber(-10), "-10");
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatNumber(-0.0), "0");
    EXPECT_EQ(FormatSingle(18.759f), "18.759");
    EXPECT_EQ(std::stof(FormatSingle(24.000002f)), 24.000002f);
}

// The accepted form is an optional sign, digits with a point on either side or none, an optional
// exponent of either case, and blanks or tabs around. 1e-400 underflows to 0 without an error.
TEST(DecimalParser, AcceptsPlainDecimalNotationWithBlanksAround) {
    const std::pair<const char*, double> ok[] = {
        {"1", 1},     {" 2.5 ", 2.5},  {"-3e2", -300}, {"+.5", 0.5},  {"5.", 5},
        {"\t7\t", 7}, {"1E-3", 0.001}, {"-0", 0},      {"1e-400", 0},
    };
    for (const auto& [text, value] : ok) EXPECT_DOUBLE_EQ(ParseDecimal(text), value) << text;
}

// Each of these gets the same quoted message: empty or blank text, words (nan and inf too), hex, a
// decimal comma, an inner blank, a doubled sign, a lone point or exponent mark, trailing letters,
// a non-ASCII digit, and overflow such as 1e999.
TEST(DecimalParser, RejectsEverythingElseWithTheBoxText) {
    const char* bad[] = {"",    " ",   "abc", "nan", "NaN", "inf", "-Infinity", "0x1p3", "1e999", "-1e400",
                         "1,5", "1 2", "--1", "e5",  ".",   "1e",  "1e+",       "12abc", "٣"};
    for (const char* text : bad) {
        EXPECT_EQ(ErrorOf([&] { ParseDecimal(text); }), Quoted(text, "floating point value"));
    }
}

// A box's text is echoed whole up to 80 characters, and cut with "…" after
// them (a 1 MB paste is not said back in full).
TEST(DecimalParser, EchoesTheBoxTextCutAfterEightyCharacters) {
    // 80 characters are echoed whole. At 81, the text is cut after 80 and "…" is added.
    const std::string at(80, 'x'), beyond(81, 'x');
    EXPECT_EQ(ErrorOf([&] { ParseDecimal(at); }), Quoted(at, "floating point value"));
    EXPECT_EQ(ErrorOf([&] { ParseDecimal(beyond); }), Quoted(at + "…", "floating point value"));
    EXPECT_EQ(ErrorOf([&] { ParseWhole(beyond); }), Quoted(at + "…", "integer value"));
    // Cut on a whole character: 80 Chinese characters, then the cut.
    std::string chinese;
    // "電" is three bytes in UTF-8, so 81 of them are 243 bytes. The cut counts characters: 80
    // whole characters, 240 bytes, then "…", never splitting a character.
    for (int k = 0; k < 81; ++k) chinese += "電";
    EXPECT_EQ(ErrorOf([&] { ParseDecimal(chinese); }), Quoted(chinese.substr(0, 80 * 3) + "…", "floating point value"));
    // A million digits followed by a letter is refused, and only the first 80 characters are
    // echoed back.
    const std::string paste = std::string(1000000, '1') + "x";
    EXPECT_EQ(ErrorOf([&] { ParseDecimal(paste); }), Quoted(std::string(80, '1') + "…", "floating point value"));
}

// Both ends of the 32-bit signed range are accepted, and one past either end is refused.
TEST(WholeParser, ReadsSignedDecimalIntegersInThe32BitRange) {
    EXPECT_EQ(ParseWhole("10"), 10);
    EXPECT_EQ(ParseWhole(" -5 "), -5);
    EXPECT_EQ(ParseWhole("+0"), 0);
    EXPECT_EQ(ParseWhole("2147483647"), 2147483647);
    // -2147483647 - 1 is written this way because 2147483648 does not fit in int, so the literal
    // cannot be negated.
    EXPECT_EQ(ParseWhole("-2147483648"), -2147483647 - 1);
    for (const char* text :
         {"2.5", "", "2147483648", "-2147483649", "1e3", "0x10", "$10", "- 1", "99999999999999999999"}) {
        EXPECT_EQ(ErrorOf([&] { ParseWhole(text); }), Quoted(text, "integer value"));
    }
}

// Dividing a nonzero value of either sign by zero raises the division-by-zero text, and 0/0 the
// invalid-operation text. A result beyond float's range is an overflow, whether from Store
// narrowing a double, ParseSingle reading text, or a quotient.
TEST(FloatingPointFaults, RaiseAtTheStepWithTheirTexts) {
    EXPECT_EQ(ErrorOf([] { Div(1, 0); }), kDivisionByZero);
    EXPECT_EQ(ErrorOf([] { Div(-1, 0); }), kDivisionByZero);
    EXPECT_EQ(ErrorOf([] { Div(0, 0); }), kInvalidOperation);
    EXPECT_EQ(ErrorOf([] { Store(1e39); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { Store(1e308 * 10); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { ParseSingle("1e39"); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { Div(1e300, 1e-300); }), kOverflow);
    // Narrowing below float's range gives 0 with no error; only overflow is raised.
    EXPECT_EQ(Store(1e-50), 0.0f);  // underflow passes
    EXPECT_EQ(Store(static_cast<double>(FLT_MAX)), FLT_MAX);
    // FLT_MAX is 2^128 - 2^104, so the midpoint to 2^128 is FLT_MAX + 2^103. Adding 2^102 stays
    // below it and rounds down. Adding 2^103 is a tie that goes to the even neighbour 2^128, an
    // overflow.
    EXPECT_EQ(Store(static_cast<double>(FLT_MAX) + 0x1p102), FLT_MAX);  // rounds down to the largest float
    EXPECT_EQ(ErrorOf([] { Store(static_cast<double>(FLT_MAX) + 0x1p103); }), kOverflow);
    EXPECT_EQ(ErrorOf([] { Store(-3.5e38); }), kOverflow);
}

// A full stop is added after a last character that sorts after '.', such as a letter or '7'. It is
// not added after '.', '\'' or ')', which do not sort after it, and empty text stays empty.
TEST(ErrorBox, AppendsFullStopAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(ErrorBoxText("'abc' is not a valid floating point value"), "'abc' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ErrorBoxText("ends in 7"), "ends in 7.");
    EXPECT_EQ(ErrorBoxText("already."), "already.");
    EXPECT_EQ(ErrorBoxText("quoted '"), "quoted '");
    EXPECT_EQ(ErrorBoxText("(paren)"), "(paren)");
    EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace zun
