/*
 * Tests the derating table and the rating steps built on it. A table is 24,000 numbers, six
 * duty-class blocks of 4000 working times, separated by any white space. Parsing, which can be fed
 * in chunks of any size, reports the first bad token with an escaped and cut echo, a short table,
 * a negative entry, a byte-order mark or an oversized input, and warns about numbers past the
 * 24,000th. LoadDeratingTable reads files, /proc entries and pipes, refusing by size before
 * reading when there is a size. PermissibleCurrent, EquivalentCurrent, SelectUnit and
 * MarginOfModel turn a duty and a current into a rated model.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <limits>
#include <thread>

#include "common/error.hpp"
#include "error_of.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

using test::Entry;
using test::ErrorOf;
using test::MakeTable;
using test::TableText;
using test::TempDir;

// Each single space of the table text is replaced in turn by one of six separators, so tabs,
// newlines, CRLF and runs of blanks all appear between numbers. Leading blank lines are tried on
// their own.
TEST(LoadDeratingTable, AnyMixOfWhiteSpaceLoadsTheSameTable) {
    const DeratingTable expected = MakeTable();
    std::string mixed;
    const std::string plain = TableText(expected, " ");
    const char* seps[] = {" ", "\t", "\n", "\r\n", " \t ", "\n\n"};
    std::size_t k = 0;
    for (std::size_t pos = 0; pos < plain.size();) {
        const std::size_t next = plain.find(' ', pos);
        mixed += plain.substr(pos, next - pos);
        mixed += seps[k++ % 6];
        pos = next + 1;
    }
    EXPECT_EQ(ParseDeratingTable(mixed, "t").rows, expected.rows);
    EXPECT_EQ(ParseDeratingTable("  \n" + TableText(expected), "t").rows, expected.rows);
}

// Tokens past the 24,000th are counted but never parsed as numbers, so "not-a-number" there raises
// no error. The warning test below counts "junk" among four extra numbers.
TEST(LoadDeratingTable, NumbersAfterThe24000thAreNeverRead) {
    const DeratingTable expected = MakeTable();
    EXPECT_EQ(ParseDeratingTable(TableText(expected) + "1 2 3 not-a-number", "t").rows, expected.rows);
}

// Numbers fill block 0 first. Entry takes a block and a 1-based time index, so the 4001st number
// is block 1's first entry.
TEST(LoadDeratingTable, BlocksAreDutyClassesInOrder) {
    DeratingTable t = MakeTable();
    const DeratingTable loaded = ParseDeratingTable(TableText(t), "t");
    EXPECT_EQ(Entry(const_cast<DeratingTable&>(loaded), 0, 1), 100.0f);                // first number
    EXPECT_EQ(Entry(const_cast<DeratingTable&>(loaded), 5, 4000), Entry(t, 5, 4000));  // last number
    EXPECT_EQ(Entry(const_cast<DeratingTable&>(loaded), 1, 1), 110.0f);                // 4001st number
}

// "number N" counts tokens from 1 across the whole text, and the offending token is quoted.
TEST(LoadDeratingTable, ReportsWhatToFix) {
    const std::string good = TableText(MakeTable());
    std::string badToken = good;
    badToken.replace(0, 3, "abc");  // the first number "100" becomes "abc"
    EXPECT_EQ(ErrorOf([&] { ParseDeratingTable(badToken, "bked.txt"); }),
              "The derating table \"bked.txt\" is damaged: number 1 ('abc') is not a valid number");
    EXPECT_EQ(ErrorOf([&] { ParseDeratingTable("1 2 3 4 x", "bked.txt"); }),
              "The derating table \"bked.txt\" is damaged: number 5 ('x') is not a valid number");
    for (const char* token : {"nan", "inf", "1e999", "0x10", "1,5"}) {
        EXPECT_NE(ErrorOf([&] { ParseDeratingTable(std::string("1 ") + token, "b"); }).find("number 2 ('"),
                  std::string::npos)
            << token;
    }
    // Cutting after the second-to-last newline drops the last number, leaving 23999, since the
    // table text holds one number per line. Empty text holds 0.
    const std::size_t last = good.rfind('\n', good.size() - 2);
    EXPECT_EQ(ErrorOf([&] { ParseDeratingTable(good.substr(0, last + 1), "bked.txt"); }),
              "The derating table \"bked.txt\" holds only 23999 numbers; it needs 24000 (six duty classes of "
              "4000 working times)");
    EXPECT_NE(ErrorOf([] { ParseDeratingTable("", "bked.txt"); }).find("holds only 0 numbers"), std::string::npos);
}

// A read failure carries the system's reason: a missing file, a directory, and /proc/self/mem,
// which cannot be read at offset 0.
TEST(LoadDeratingTable, UnreadableFilesSayWhy) {
    TempDir dir;
    const auto missing = dir.path() / "bked.txt";
    EXPECT_EQ(ErrorOf([&] { LoadDeratingTable(missing); }),
              "The derating table \"" + missing.string() + "\" cannot be read: No such file or directory");
    EXPECT_EQ(ErrorOf([&] { LoadDeratingTable(dir.path()); }),
              "The derating table \"" + dir.path().string() + "\" cannot be read: Is a directory");
    EXPECT_EQ(ErrorOf([] { LoadDeratingTable("/proc/self/mem"); }),
              "The derating table \"/proc/self/mem\" cannot be read: Input/output error");
    // A file of /proc is read like any other: its text is not a table.
    EXPECT_EQ(ErrorOf([] { LoadDeratingTable("/proc/self/status"); }),
              "The derating table \"/proc/self/status\" is damaged: number 1 ('Name:') is not a valid number");
}

// A writer thread feeds the pipe while the loader reads, since a single writer with no reader
// would block once the pipe is full.
TEST(LoadDeratingTable, ReadsAPipe) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = TableText(MakeTable());
    std::thread writer([&] {
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
    });
    // /dev/fd/N names the pipe's read end as a path, so the loader opens it like a file and reads
    // to end of file.
    const DeratingTable t = LoadDeratingTable("/dev/fd/" + std::to_string(fds[0]));
    // The writer is joined only after loading, once the reader has drained the pipe and the writer
    // has closed its end.
    writer.join();
    ::close(fds[0]);
    EXPECT_EQ(t.rows[5][3999], MakeTable().rows[5][3999]);
}

// A file over 16 MiB is refused before a byte is read or hashed: a sparse
// terabyte whose first 24,000 numbers are a table is answered at once.
TEST(LoadDeratingTable, FilesOverTheBoundAreRefusedBeforeReading) {
    // A sparse 1 TiB file and one byte over the bound are refused by size. A file of exactly the
    // bound is read.
    TempDir dir;
    const std::string text = TableText(MakeTable());
    const struct {
        const char* name;
        std::uintmax_t size;
        bool read;
    } cases[] = {
        {"terabyte.txt", 1ull << 40, false},
        {"just-over.txt", kMaxTableFileBytes + 1, false},
        {"at-the-bound.txt", kMaxTableFileBytes, true},  // the table, then spaces
    };
    for (const auto& c : cases) {
        std::string padded = text;
        // Only the file at the bound is padded with spaces, so the table is followed by blanks.
        // The others get zero bytes from resize_file, which are never read.
        if (c.size <= kMaxTableFileBytes) padded.resize(c.size, ' ');
        const auto file = dir.Write(c.name, padded);
        std::filesystem::resize_file(file, c.size);
        if (c.read) {
            EXPECT_EQ(LoadDeratingTable(file).rows[5][3999], MakeTable().rows[5][3999]);
        } else {
            EXPECT_EQ(ErrorOf([&] { LoadDeratingTable(file); }),
                      "The derating table \"" + file.string() + "\" is " + std::to_string(c.size) +
                          " bytes, more than the 16777216 bytes (16 MiB) a derating table may have: it is not a "
                          "derating table");
        }
    }
    // Text handed over whole (the browser's file) has the same bound.
    EXPECT_NE(ErrorOf([&] {
                  // Text passed to ParseDeratingTable whole is checked against the same bound:
                  // 16777217 blanks are refused by size.
                  ParseDeratingTable(std::string(kMaxTableFileBytes + 1, ' '), "big.txt");
              }).find("is 16777217 bytes, more than the 16777216 bytes"),
              std::string::npos);
}

// A pipe has no size to look at: it is refused once it runs past the bound.
TEST(LoadDeratingTable, APipeThatRunsOnIsRefusedAtTheBound) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = TableText(MakeTable());
    std::thread writer([&] {
        std::string rest = text;
        // The pipe carries 4096 bytes past the bound, so the refusal comes from counting the bytes
        // read, not from end of file.
        rest.resize(kMaxTableFileBytes + 4096, ' ');
        for (std::size_t at = 0; at < rest.size();) {
            const ssize_t n = ::write(fds[1], rest.data() + at, rest.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
    });
    const std::string name = "/dev/fd/" + std::to_string(fds[0]);
    EXPECT_EQ(ErrorOf([&] { LoadDeratingTable(name); }),
              "The derating table \"" + name +
                  "\" runs on past the 16777216 bytes (16 MiB) a derating table may have: it is not a derating table");
    ::close(fds[0]);
    writer.join();
}

// What follows the 24,000th number is counted and warned about; a negative
// permissible current is refused by its duty class, working time and line.
TEST(LoadDeratingTable, ExtraNumbersAreWarnedAboutAndNegativeOnesRefused) {
    // Trailing blank lines are not extra numbers and give no warning.
    const std::string text = TableText(MakeTable());
    EXPECT_TRUE(ParseDeratingTable(text + "\n\n", "t").warnings.empty());
    // Each chunk size feeds the same text, so a count split across chunk ends must stay the same.
    // "1 2\n3 junk" is four extra tokens.
    for (std::size_t chunk : {1u, 7u, 65536u}) {
        EXPECT_EQ(TextsOf(ParseDeratingTable(text + " 12.5\n", "t", chunk).warnings),
                  std::vector<std::string>{"The derating table \"t\" holds 1 more number after its 24000: only the "
                                           "first 24000 are used; check that it is the table intended"})
            << chunk;
        EXPECT_EQ(ParseDeratingTable(text + " 1 2\n3 junk", "t", chunk).warnings.at(0).text.substr(0, 45),
                  "The derating table \"t\" holds 4 more numbers a")
            << chunk;
    }
    DeratingTable t = MakeTable();
    t.rows[1][2] = -5.0f;  // 25 %ED at 0.3 s: number 4003, on line 4003
    EXPECT_EQ(ErrorOf([&] { ParseDeratingTable(TableText(t), "t", 3); }),
              "The derating table \"t\" holds a negative number on line 4003: '-5' at 25 %ED and 0.3 s; a "
              "permissible current cannot be negative");
    // -0.0 is accepted: only values below zero are refused, whatever the sign bit.
    t.rows[1][2] = -0.0f;  // no negative permissible current
    EXPECT_NO_THROW(ParseDeratingTable(TableText(t), "t"));
}

// Feeding the text in chunks down to one byte must give the same rows, and a token split across
// chunks such as "3.5e" must still be judged whole.
TEST(ParseDeratingTable, ChunkBoundariesChangeNothing) {
    const std::string good = TableText(MakeTable(), " \r\n\t");
    const DeratingTable whole = ParseDeratingTable(good, "t");
    for (std::size_t chunk : {1u, 2u, 3u, 7u, 4096u}) {
        EXPECT_EQ(ParseDeratingTable(good, "t", chunk).rows, whole.rows) << chunk;
        EXPECT_EQ(ErrorOf([&] { ParseDeratingTable("1 2 3.5e 4", "t", chunk); }),
                  "The derating table \"t\" is damaged: number 3 ('3.5e') is not a valid number")
            << chunk;
    }
}

// One quoting case: its test name, the table text, and the message expected after the file name.
struct QuotedCase {
    const char* name;
    std::string text;
    std::string error;
};

// Lets gtest print the case's name on failure instead of the struct's bytes.
void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }

class QuotedTokens : public ::testing::TestWithParam<QuotedCase> {};

// Each case is parsed byte by byte and in one piece, so the echoed token does not depend on where
// a chunk ends.
TEST_P(QuotedTokens, ShowWhatIsReallyThere) {
    const QuotedCase& c = GetParam();
    for (std::size_t chunk : {1u, 65536u}) {
        EXPECT_EQ(ErrorOf([&] { ParseDeratingTable(c.text, "b", chunk); }), "The derating table \"b\" " + c.error);
    }
}

// Echoed tokens escape NUL, escape and other control bytes, invalid UTF-8 and C1 controls as \xNN.
// They are cut after 40 whole characters with "…": 1 + 20 'a' + 19 Chinese characters is 40. A
// leading byte-order mark and a value too large for a float each get their own message.
INSTANTIATE_TEST_SUITE_P(
    LoadDeratingTable, QuotedTokens,
    ::testing::Values(
        QuotedCase{"Nul", std::string("150\0x 150\n", 10), "is damaged: number 1 ('150\\x00x') is not a valid number"},
        QuotedCase{"Escape", "1 \x1b[31mred", "is damaged: number 2 ('\\x1b[31mred') is not a valid number"},
        QuotedCase{"InvalidUtf8",
                   "\xff\xfe"
                   "1",
                   "is damaged: number 1 ('\\xff\\xfe1') is not a valid number"},
        QuotedCase{"C1Control", "1\xc2\x9b", "is damaged: number 1 ('1\\xc2\\x9b') is not a valid number"},
        QuotedCase{"LongCutWithEllipsis", std::string(45, '9') + "x",
                   "is damaged: number 1 ('" + std::string(40, '9') + "…') is not a valid number"},
        QuotedCase{"CutOnAWholeCharacter", "1" + std::string(20, 'a') + "電流過大無符合機種電流過大無符合機種電流過大",
                   "is damaged: number 1 ('1" + std::string(20, 'a') +
                       "電流過大無符合機種電流過大無符合機種電…') is not a valid number"},
        QuotedCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "100 100",
                   "starts with a UTF-8 byte-order mark: save it as plain text without one"},
        QuotedCase{"TooLargeForSingle", "100 3.5e38",
                   "is damaged: number 2 ('3.5e38') is out of range: it is too large for single precision"}),
    [](const auto& info) { return std::string(info.param.name); });

// Below the smallest subnormal a number reads as 0 without an error. 1e-45 reads as the smallest
// subnormal and 3.4028235e38 as the largest float.
TEST(ParseDeratingTable, TinyNumbersUnderflowSilently) {
    std::string text = TableText(MakeTable());
    text.replace(0, 3, "1e-50");  // the first number "100"
    EXPECT_EQ(ParseDeratingTable(text, "t").rows[0][0], 0.0f);
    // "1e-45" and "3.4028235e38" replace the previous token whole: each earlier token is five
    // characters, the length replaced.
    text.replace(0, 5, "1e-45");
    EXPECT_EQ(ParseDeratingTable(text, "t").rows[0][0], std::numeric_limits<float>::denorm_min());
    text.replace(0, 5, "3.4028235e38");
    EXPECT_EQ(ParseDeratingTable(text, "t").rows[0][0], std::numeric_limits<float>::max());
}

// Search order: the working directory, then the program's folder, then the installed data folder.
// Each write makes a nearer folder win. When none holds the file, the message lists all three
// folders.
TEST(FindDeratingFile, WorkingDirectoryFirstThenBesideTheProgramThenTheInstalledData) {
    TempDir work, program, data, empty;
    data.Write("bked.txt", "x");
    EXPECT_EQ(FindDeratingFile(work.path(), program.path(), data.path()), data.path() / "bked.txt");
    program.Write("bked.txt", "x");
    EXPECT_EQ(FindDeratingFile(work.path(), program.path(), data.path()), program.path() / "bked.txt");
    work.Write("bked.txt", "x");
    EXPECT_EQ(FindDeratingFile(work.path(), program.path(), data.path()), work.path() / "bked.txt");
    EXPECT_EQ(ErrorOf([&] { FindDeratingFile(empty.path(), empty.path() / "none", empty.path() / "data"); }),
              "The derating table \"bked.txt\" was not found: looked in the working directory " +
                  empty.path().string() + ", beside the program in " + (empty.path() / "none").string() +
                  " and in the installed data folder " + (empty.path() / "data").string() +
                  ". Put \"bked.txt\" in one of these folders");
    // The installed data folder is the one fixed at build time by ZUN_INSTALLED_DATA_DIR.
    EXPECT_EQ(InstalledDataDirectory(), std::filesystem::path(ZUN_INSTALLED_DATA_DIR));
}

struct LookupCase {
    float duty;
    int timeIndex;
    double expected;
};

TEST(PermissibleCurrent, ChoosesRowsAndInterpolatesInTheDuty) {
    DeratingTable t = MakeTable();
    Entry(t, 0, 1) = 130.456f;  // rounded to two decimals when used alone
    Entry(t, 1, 1) = 120.004f;
    Entry(t, 2, 1) = 100.0f;
    Entry(t, 4, 7) = 90.0f;
    Entry(t, 5, 7) = 80.0f;
    Entry(t, 0, 4000) = 81.0f;
    Entry(t, 5, 4000) = 79.999f;
    const LookupCase cases[] = {
        {1.0f, 1, 130.46},  // row 0 alone, rounded
        {10.0f, 1, 130.46},
        {10.5f, 1, (0.5 * 120.004f + 14.5 * 130.456f) / 15},  // 0.5/15 on 25 %ED, 14.5/15 on 10 %ED
        {25.0f, 1, 120.0},                                    // row 1 alone, rounded
        {25.01f, 1, ((25.01f - 25.0) * 100.0 + (40.0 - 25.01f) * 120.004f) / 15},  // not rounded
        {100.0f, 7, 80.0},
        {99.9f, 7, ((99.9f - 80.0) * 80.0 + (100.0 - 99.9f) * 90.0) / 20},
        {80.0f, 7, 90.0},
        {5.0f, 4000, 81.0},  // last entry of a block
        {100.0f, 4000, 80.0},
    };
    for (const auto& c : cases) {
        // The expected value is worked out in double and narrowed, so the result must equal that
        // float exactly.
        EXPECT_EQ(PermissibleCurrent(t, c.duty, c.timeIndex), static_cast<float>(c.expected))
            << "duty " << c.duty << " index " << c.timeIndex;
    }
}

// Valid duties run above 0 up to 100 %ED, so 0, 100.01, negatives and NaN throw. Time indices run
// from 1 to 4000.
TEST(PermissibleCurrent, RefusesArgumentsOutsideTheTable) {
    const DeratingTable t = MakeTable();
    for (float d : {0.0f, 100.01f, -5.0f, NAN}) EXPECT_THROW(PermissibleCurrent(t, d, 10), Error) << d;
    // Below 1 %ED the 10 %ED row is read, as from 1 to 10 %ED.
    EXPECT_EQ(PermissibleCurrent(t, 0.5f, 10), PermissibleCurrent(t, 1.0f, 10));
    for (int n : {0, -1, 4001}) EXPECT_THROW(PermissibleCurrent(t, 50.0f, n), Error) << n;
}

// The result is rounded to one decimal. A zero rating divides by zero: with a nonzero current that
// is division by zero, and with zero current it is invalid.
TEST(EquivalentCurrent, ScalesToRatingAndRoundsToOneDecimal) {
    EXPECT_EQ(static_cast<float>(EquivalentCurrent(18.759001f, 130.0f)), 21.6f);
    EXPECT_EQ(static_cast<float>(EquivalentCurrent(8.096f, 120.0f)), 10.1f);
    EXPECT_EQ(ErrorOf([] { EquivalentCurrent(5.0f, 0.0f); }), kDivisionByZero);
    EXPECT_EQ(ErrorOf([] { EquivalentCurrent(0.0f, 0.0f); }), kInvalidOperation);
}

struct SelectCase {
    VoltageClass voltage;
    float x;
    const char* model;  // nullptr: no model
};

TEST(SelectUnit, FirstModelWhoseLimitIsNotBelowTheCurrent) {
    const SelectCase cases[] = {
        {VoltageClass::V220, 30.0f, "ZUN-L01"},  {VoltageClass::V220, 30.1f, "ZUN-L02"},
        {VoltageClass::V220, 73.5f, "ZUN-L04"},  {VoltageClass::V220, 150.0f, "ZUN-L07"},
        {VoltageClass::V220, 150.1f, nullptr},   {VoltageClass::V380, 15.7f, "ZUN-H01"},
        {VoltageClass::V380, 15.8f, "ZUN-H02"},  {VoltageClass::V380, 25.5f, "ZUN-H02"},
        {VoltageClass::V380, 112.5f, "ZUN-H09"}, {VoltageClass::V380, 112.6f, nullptr},
        {VoltageClass::V440, 15.8f, "ZUN-H02"},  {VoltageClass::V440, 0.0f, "ZUN-H01"},
        {VoltageClass::V440, -3.0f, "ZUN-H01"},  {VoltageClass::V440, 112.6f, nullptr},
    };
    for (const auto& c : cases) {
        const auto model = SelectUnit(c.voltage, c.x);
        if (c.model) {
            ASSERT_TRUE(model) << c.x;
            EXPECT_STREQ(model->name, c.model) << c.x;
        } else {
            EXPECT_FALSE(model) << c.x;
        }
    }
    EXPECT_EQ(UnitCatalogue(VoltageClass::V220).size(), 7u);
    // 380 V and 440 V share one catalogue array.
    EXPECT_EQ(UnitCatalogue(VoltageClass::V380).data(), UnitCatalogue(VoltageClass::V440).data());
}

// The share of the model's limit and the next smaller model, as every
// surface shows them beside the model.
TEST(SelectUnit, TheMarginOfAModelIsItsShareAndTheNextSmallerModel) {
    // The share is the current over the chosen model's limit in percent: 22.444447 on H02's 25.5.
    // The next smaller model is the one before it in the catalogue, and the smallest has none.
    // There is no share for a zero current, nor when a permissible current is zero, as in the last
    // case.
    const struct {
        VoltageClass voltage;
        float x;
        std::vector<float> permissible;
        std::optional<double> share;
        const char* smaller;  // nullptr: the smallest of its class
    } cases[] = {
        {VoltageClass::V380, 22.444447f, {139.0f}, 22.444447f / 25.5 * 100.0, "ZUN-H01"},
        {VoltageClass::V380, 15.7f, {139.0f}, 15.7f / 15.8 * 100.0, nullptr},
        {VoltageClass::V220, 150.0f, {139.0f, 120.0f}, 100.0, "ZUN-L06"},
        {VoltageClass::V380, 0.0f, {139.0f}, std::nullopt, nullptr},
        {VoltageClass::V380, 20.0f, {139.0f, 0.0f}, std::nullopt, "ZUN-H01"},
    };
    for (const auto& c : cases) {
        const auto model = SelectUnit(c.voltage, c.x);
        ASSERT_TRUE(model) << c.x;
        const ModelMargin m = MarginOfModel(c.voltage, c.x, *model, c.permissible);
        EXPECT_STREQ(m.model.name, model->name);
        EXPECT_EQ(m.sharePercent, c.share) << c.x;
        if (c.smaller) {
            ASSERT_TRUE(m.nextSmaller) << c.x;
            EXPECT_STREQ(m.nextSmaller->name, c.smaller);
        } else {
            EXPECT_FALSE(m.nextSmaller) << c.x;
        }
    }
}

}  // namespace
}  // namespace zun
