/*
 * Locates the derating table file, reads it in bounded chunks into six rows of 4000
 * single-precision values, and looks up permissible currents in it. FindDeratingFile picks the
 * file, and LoadDeratingTable (or ParseDeratingTable for text already in memory) checks the size
 * and hands chunks to a TableReader, whose Finish returns the table with any warnings. The
 * TableSource functions wrap these loads, so a calculation can either read afresh or share one
 * LoadedTable. PermissibleCurrent reads a row directly or interpolates between two rows by duty,
 * and EquivalentCurrent scales a current against its result.
 */
#include "common/texts.hpp"
#include "rating/derating_table.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "common/error.hpp"
#include "common/file_open.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"

namespace zun {
namespace fs = std::filesystem;

namespace {

// Resolves the running program's path through the Linux /proc link. On any error the path is
// empty, which FindDeratingFile skips and names as unknown.
fs::path ProgramDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The C-locale white-space set, tested directly so that the locale cannot change which bytes
// separate numbers.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Equals ParseDeratingTable's default chunk size, so a test that uses the default feeds the reader
// as the file loop does.
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
// How much of a bad token an error message quotes.
constexpr std::size_t kQuotedCharacters = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Wraps the name, passed through PrintableText, in double quotes for error and warning texts.
std::string Quoted(const std::string& name) {
    std::string quoted(1, '"');
    quoted += PrintableText(name);
    quoted += '"';
    return quoted;
}

// Reads the table's numbers from chunks of text, in order, keeping only the
// token that spans two chunks; after the 24,000th number the tokens that
// follow are only counted.
class TableReader {
public:
    explicit TableReader(const std::string& name) : name_(name) {}

    // Takes the next chunk.
    void Feed(std::string_view chunk) {
        const char* p = chunk.data();
        const char* const end = p + chunk.size();
        // Once all 24,000 numbers are in, the rest of the chunk is only scanned. A token is
        // counted at its first non-space byte, and inExtra_ carries over chunk ends, so a token
        // split across two chunks is counted once.
        while (p != end && Done()) {
            // Past the table: count the tokens that follow.
            if (IsSpace(*p)) {
                inExtra_ = false;
            } else if (!inExtra_) {
                inExtra_ = true;
                ++extra_;
            }
            ++p;
        }
        // Reads tokens until the table is full. A token ended by white space is taken; one cut off
        // by the chunk's end waits in token_ for the next chunk or for Finish.
        while (p != end && !Done()) {
            if (IsSpace(*p)) {
                if (!token_.empty()) EndToken(token_);
                // Lines start at 1 and are counted only while numbers are read; they serve the
                // negative-number message.
                if (*p == '\n') ++line_;
                ++p;
                continue;
            }
            const char* start = p;
            while (p != end && !IsSpace(*p)) ++p;
            const auto length = static_cast<std::size_t>(p - start);
            // p != end means white space ended the token inside this chunk; with no earlier piece
            // pending, it is read in place without a copy.
            if (token_.empty() && p != end) {
                // The whole token lies in this chunk: read it where it is.
                if (length > kMaxTableTokenBytes) {
                    // Keeps one byte over the limit, so TooLong has the token's start to check and
                    // quote. TooLong throws, so EndToken below is not reached.
                    token_.assign(start, kMaxTableTokenBytes + 1);
                    TooLong();
                }
                EndToken(std::string_view(start, length));
                continue;
            }
            // A piece that continues an earlier one is appended. Once the joined token would pass
            // 4096 bytes, it is cut to 4097 and refused, so token_ never grows past that.
            if (token_.size() + length > kMaxTableTokenBytes) {
                token_.append(start, std::min(length, kMaxTableTokenBytes + 1 - token_.size()));
                TooLong();
            }
            token_.append(start, length);
        }
        // The loop above stops early only when the 24,000th number was just taken; the rest of the
        // chunk then goes once through the counting loop.
        if (p != end) Feed(std::string_view(p, static_cast<std::size_t>(end - p)));
    }

    // The end of the file: the last token ends, and every number must be there.
    DeratingTable Finish() {
        // The file's last number needs no white space after it to be taken.
        if (!token_.empty() && !Done()) EndToken(token_);
        if (!Done()) {
            throw Error::Coded("table_short", Fill(ZUN_TR("Table",
                                                          "The derating table %1 holds only %2 numbers; it needs "
                                                          "24000 (six duty classes of 4000 working times)"),
                                                   {Quoted(name_), std::to_string(count_)}));
        }
        // Counts tokens of any kind after the table, unchecked as numbers; exactly one gets the
        // singular text.
        if (extra_ > 0) {
            table_.warnings.push_back(Say(extra_ == 1 ? kSaidTableExtraNumber : kSaidTableExtraNumbers,
                                          {Quoted(name_), std::to_string(extra_)}));
        }
        return table_;
    }

private:
    // 6 duty classes × 4000 time steps = 24,000 numbers.
    bool Done() const { return count_ == kDutyClassCount * kTimeSteps; }

    // Names the bad token by count_ + 1, its place among the 24,000 counting from 1.
    [[noreturn]] void Damaged(std::string_view token, const std::string& why) const {
        throw Error::Coded(
            "table_damaged",
            Fill(ZUN_TR("Table", "The derating table %1 is damaged: number %2 ('%3') %4"),
                 {Quoted(name_), std::to_string(count_ + 1), PrintableExcerpt(token, kQuotedCharacters), why}));
    }

    void CheckByteOrderMark(std::string_view token) const {
        // Only the first token is checked, because a mark glued onto the first number would
        // otherwise be reported as a plain bad number.
        if (count_ == 0 && token.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            throw Error::Coded("table_damaged", Fill(ZUN_TR("Table",
                                                            "The derating table %1 starts with a UTF-8 byte-order "
                                                            "mark: save it as plain text without one"),
                                                     {Quoted(name_)}));
        }
    }

    [[noreturn]] void TooLong() const {
        // A first token that starts with a byte-order mark and runs on past the limit gets the
        // byte-order-mark message instead.
        CheckByteOrderMark(token_);
        Damaged(token_, Fill(ZUN_TR("Table", "is not a valid number (it runs on for more than %1 characters)"),
                             {std::to_string(kMaxTableTokenBytes)}));
    }

    void EndToken(std::string_view token) {
        // The byte-order mark is tested before the grammar, so a file starting with one gets the
        // message saying how to save it.
        CheckByteOrderMark(token);
        if (!IsDecimalText(token)) Damaged(token, ZUN_TR("Table", "is not a valid number"));
        // The grammar is checked: read it rounding to nearest, whatever the
        // locale; an underflow (0 or a subnormal value) is taken silently.
        const float value = number_text::ReadFloat(token.front() == '+' ? token.substr(1) : token);
        // A value beyond the float range reads as infinity and is refused here.
        if (std::isinf(value)) Damaged(token, ZUN_TR("Table", "is out of range: it is too large for single precision"));
        // count_ runs row by row: number 4001 (count_ 4000) gives r = 1, the 25 %ED class, and j =
        // 0, at 0.1 s.
        const auto r = static_cast<std::size_t>(count_ / kTimeSteps);
        const auto j = static_cast<std::size_t>(count_ % kTimeSteps);
        // A negative zero compares equal to 0 and is stored.
        if (value < 0.0f) {
            throw Error::Coded(
                "table_negative",
                Fill(ZUN_TR("Table",
                            "The derating table %1 holds a negative number on line %2: '%3' at %4 "
                            "%ED and %5 s; a permissible current cannot be negative"),
                     {Quoted(name_), std::to_string(line_), PrintableExcerpt(token, kQuotedCharacters),
                      std::to_string(kDutyClasses[r]), FormatNumber(static_cast<double>(j + 1) / 10.0)}));
        }
        table_.rows[r][j] = value;
        // count_ advances only after a number is stored, so every error above names the number
        // being read.
        ++count_;
        token_.clear();
    }

    std::string name_;
    DeratingTable table_;
    // Numbers stored so far, 0 to 24,000; it picks the row and column of the next one.
    int count_ = 0;
    // The part of a token that ran to the end of the previous chunk; empty between tokens.
    std::string token_;
    std::uintmax_t line_ = 1;
    std::uintmax_t extra_ = 0;  // tokens after the 24,000th number
    // Whether the counting loop is inside an extra token; kept across chunks.
    bool inExtra_ = false;
};

// Picks the singular text for exactly one byte.
std::string ByteCount(std::uintmax_t bytes) {
    return Fill(bytes == 1 ? ZUN_TR("Table", "%1 byte") : ZUN_TR("Table", "%1 bytes"), {std::to_string(bytes)});
}

}  // namespace

fs::path FindDeratingFile() {
    std::error_code ec;
    fs::path working = fs::current_path(ec);
    // An empty path is skipped by the search and shown as unavailable.
    if (ec) working.clear();  // a removed or unreadable working directory holds no table
    return FindDeratingFile(working, ProgramDirectory());
}

fs::path InstalledDataDirectory() { return ZUN_INSTALLED_DATA_DIR; }

fs::path FindDeratingFile(const fs::path& workingDir, const fs::path& programDir, const fs::path& dataDir) {
    // The first folder in this order that holds bked.txt wins. An empty folder is skipped, and a
    // failed existence check counts as not found.
    for (const fs::path& dir : {workingDir, programDir, dataDir}) {
        std::error_code ec;
        if (!dir.empty() && fs::exists(dir / kDeratingFileName, ec)) return dir / kDeratingFileName;
    }
    // An empty folder is named by its translated placeholder, a known one by its printable path.
    auto named = [](const fs::path& dir, const char* unknown) {
        return dir.empty() ? std::string(Translate("Table", unknown)) : PrintableText(dir.string());
    };
    throw Error::Coded(
        "table_not_found",
        Fill(ZUN_TR("Table",
                    "The derating table \"bked.txt\" was not found: looked in the working "
                    "directory %1, beside the program in %2 and in the installed data folder %3. "
                    "Put \"bked.txt\" in one of these folders"),
             {named(workingDir, ZUN_TR_NOOP("Table", "(unavailable)")),
              named(programDir, ZUN_TR_NOOP("Table", "(unknown)")), named(dataDir, ZUN_TR_NOOP("Table", "(none)"))}));
}

DeratingTable LoadDeratingTable() { return LoadDeratingTable(FindDeratingFile()); }

DeratingTable LoadDeratingTable(const fs::path& path) {
    const std::string name = path.string();
    // Opened without waiting, so that a pipe with nothing writing to it (a
    // FIFO named bked.txt) is refused at once; read on purpose (--table
    // /dev/stdin), a pipe may take its time.
    const InputFile file = OpenInputFile(path, "The derating table");
    // A file whose size is known is measured before a byte is read; any
    // other (a pipe) is measured as it is read.
    struct stat info {};
    // A size is trusted before reading only for a regular file. When fstat fails or the file is
    // not regular, control falls through to the count in the loop.
    if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > kMaxTableFileBytes) {
        throw Error::Coded("table_too_large", TableTooLargeText(name, static_cast<std::uintmax_t>(info.st_size)));
    }
    TableReader reader(name);
    std::vector<char> chunk(kChunkBytes);
    std::uintmax_t read = 0;
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
        // The total includes the chunk just read. A stream is therefore refused as soon as it
        // passes 16 MiB, before that chunk is parsed, while a file of exactly 16 MiB is read.
        read += n;
        if (read > kMaxTableFileBytes) throw Error::Coded("table_too_large", TableTooLargeText(name, std::nullopt));
        if (n > 0) reader.Feed(std::string_view(chunk.data(), n));
        // A short read means end of file or an error, and ferror tells them apart. An errno of 0
        // is reported as EIO, so the message always carries a reason.
        if (n < chunk.size()) {
            if (std::ferror(file.get())) {
                throw Error::Coded("table_unreadable", Fill(ZUN_TR("Table", "The derating table %1 cannot be read: %2"),
                                                            {Quoted(name), SystemErrorText(errno != 0 ? errno : EIO)}));
            }
            break;
        }
    }
    // Finish raises the short-table error, or returns the table with its warnings.
    return reader.Finish();
}

TableSource FoundTableSource() {
    // Each call of the source searches and reads again. A braced initialiser is evaluated left to
    // right, so path is read before it is moved into the result.
    return [] {
        fs::path path = FindDeratingFile();
        return std::make_shared<const LoadedTable>(LoadedTable{LoadDeratingTable(path), std::move(path)});
    };
}

TableSource FileTableSource(fs::path path) {
    // The path is captured once; every call reads that file again and copies the path into the
    // result.
    return [path = std::move(path)] {
        return std::make_shared<const LoadedTable>(LoadedTable{LoadDeratingTable(path), path});
    };
}

TableSource SharedTableSource(std::shared_ptr<const LoadedTable> table) {
    // Every call returns the same table without reading any file.
    return [table = std::move(table)] { return table; };
}

std::string TableTooLargeText(const std::string& name, std::optional<std::uintmax_t> bytes) {
    // With a size this gives the known-size text; without one, the text for a stream that ran past
    // the bound.
    return bytes ? Fill(ZUN_TR("Table",
                               "The derating table %1 is %2, more than the %3 (16 MiB) a derating table may "
                               "have: it is not a derating table"),
                        {Quoted(name), ByteCount(*bytes), ByteCount(kMaxTableFileBytes)})
                 : Fill(ZUN_TR("Table",
                               "The derating table %1 runs on past the %2 (16 MiB) a derating table may have: "
                               "it is not a derating table"),
                        {Quoted(name), ByteCount(kMaxTableFileBytes)});
}

DeratingTable ParseDeratingTable(std::string_view text, const std::string& name, std::size_t chunkBytes) {
    // Text over the bound is refused whole, as a file of known size is.
    if (text.size() > kMaxTableFileBytes) throw Error::Coded("table_too_large", TableTooLargeText(name, text.size()));
    TableReader reader(name);
    // A chunk size of 0 is raised to 1 so the loop always advances. For example, 10 bytes in
    // chunks of 4 go as 4, 4 and 2.
    const std::size_t step = std::max<std::size_t>(chunkBytes, 1);
    for (std::size_t at = 0; at < text.size(); at += step) reader.Feed(text.substr(at, step));
    return reader.Finish();
}

namespace {

// "0.83" for a note: two decimals, or more where two would show nothing.
std::string NoteNumber(double value) { return value >= 0.01 ? FormatNumber(RoundTo(value, 2)) : MessageNumber(value); }

}  // namespace

// NoteNumber shows 0.834 as 0.83.
Said LightDutyNote(const std::string& what, float duty) { return Say(kSaidDutyBelowTable, {what, NoteNumber(duty)}); }

Said ShortTimeNote(const std::string& what, float seconds) {
    return Say(kSaidTimeBelowTable, {what, NoteNumber(seconds)});
}

namespace {

// Shared by the range check and the fall-through at the end of PermissibleCurrent.
Error DutyOutside(float d) {
    return Error::Coded("duty_outside_table",
                        Fill(ZUN_TR("Table", "Duty %1 %ED lies outside 0 to 100 %ED"), {MessageNumber(d)}));
}

}  // namespace

float PermissibleCurrent(const DeratingTable& table, float d, int n) {
    // Written as a negated range so that a NaN duty, which fails every comparison, is refused too.
    // 0 is refused and 100 taken.
    if (!(d > 0.0f && d <= 100.0f)) throw DutyOutside(d);
    if (n < 1 || n > kTimeSteps) {
        throw Error::Coded("time_outside_table",
                           Fill(ZUN_TR("Table", "Time index %1 lies outside 1 to 4000"), {std::to_string(n)}));
    }
    // Time index n maps to column n - 1, so n = 1 is 0.1 s.
    const auto j = static_cast<std::size_t>(n - 1);
    auto row = [&](int r) { return table.rows[static_cast<std::size_t>(r)][j]; };
    // Any duty in (0, 10] %ED uses the 10 %ED row.
    if (d <= 10.0f) return Store(RoundTo(row(0), 2));
    for (int r = 1; r < kDutyClassCount; ++r) {
        // An exact class value uses its own row alone, rounded to two decimals.
        if (d == static_cast<float>(kDutyClasses[static_cast<std::size_t>(r)])) return Store(RoundTo(row(r), 2));
    }
    // Otherwise d lies strictly between two neighbouring classes and each row is weighted by d's
    // distance to the other, without rounding. For example, d = 50 lies between 40 and 60 and
    // takes (10 × row 3 + 10 × row 2) / 20, their mean.
    for (int a = 0; a + 1 < kDutyClassCount; ++a) {
        const double lo = kDutyClasses[static_cast<std::size_t>(a)];
        const double hi = kDutyClasses[static_cast<std::size_t>(a) + 1];
        if (d > lo && d < hi) {
            const double dd = d;
            return Store(((dd - lo) * row(a + 1) + (hi - dd) * row(a)) / (hi - lo));
        }
    }
    throw DutyOutside(d);  // not reached
}

double EquivalentCurrent(float current, float permissible) {
    // Scales current over permissible by 150 and rounds to one decimal.
    return RoundTo(Checked(Div(current, permissible) * kRatedOverloadPercent), 1);
}

}  // namespace zun
