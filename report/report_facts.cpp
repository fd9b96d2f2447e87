/*
 * Gathers the facts a report states about itself: when it was made, the program's version, and the
 * derating table's path, size and SHA-256. The table's hash is checked against the shipped table's
 * hash, and its rows against the rows the calculation used. Hashing goes through nettle's SHA-256
 * in one of two ways: bytes are handed piece by piece to Sha256Stream, or a whole file is read in
 * 1 MiB chunks under a size limit with an optional progress callback. Table hashes also go into
 * saved results, where a table that cannot be read gives an empty hash instead of an error.
 */
#include "report/report_facts.hpp"

#include "duty/measured_trace.hpp"

#include <nettle/sha2.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "cases/project_sizing.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {

// A set, non-empty SOURCE_DATE_EPOCH fixes the report's time, so the same inputs give the same
// report. It must be a whole, non-negative decimal with nothing after it: "1700000000" is taken,
// while "-1", "17e8" or "12 " raise report_date_invalid. When it is unset or empty, the clock's
// time is used.
std::time_t ReportTime() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return std::time(nullptr);
    long long seconds = 0;
    const char* end = epoch + std::strlen(epoch);
    const auto [ptr, ec] = std::from_chars(epoch, end, seconds);
    if (ec != std::errc() || ptr != end || seconds < 0) {
        throw Error::Coded(
            "report_date_invalid",
            Fill(ZUN_TR("Report", "SOURCE_DATE_EPOCH ('%1') is not a whole number of seconds since 1970"),
                 {PrintableText(epoch)}));
    }
    return static_cast<std::time_t>(seconds);
}

namespace {

// Finishes the digest and writes each byte as two lower-case digits, high nibble first (0xA7 gives
// "a7"), so the result is always 64 characters. nettle's digest call also resets the context.
std::string Hexadecimal(sha256_ctx& context) {
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : digest) {
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0F];
    }
    return hex;
}

}  // namespace

// The nettle context is defined only in this file and held behind a pointer.
struct Sha256Stream::State {
    sha256_ctx context;
};

Sha256Stream::Sha256Stream() : state_(std::make_unique<State>()) { sha256_init(&state_->context); }
Sha256Stream::~Sha256Stream() = default;

// Add may be called any number of times; the hash covers all bytes added, in order.
void Sha256Stream::Add(std::string_view bytes) {
    sha256_update(&state_->context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256Stream::Hex() { return Hexadecimal(state_->context); }

namespace {

// The SHA-256 of a file's first bytes up to `maxBytes`; `cannotRead` and
// `tooLarge` give the errors.
template <typename CannotRead, typename TooLarge>
std::string Sha256Of(const std::filesystem::path& path, std::uintmax_t& bytes, std::uintmax_t maxBytes,
                     CannotRead cannotRead, TooLarge tooLarge,
                     const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress = nullptr) {
    // The unique_ptr closes the file on every return and every throw below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw cannotRead(errno);
    struct stat st {};
    // Only a regular file reports a size; for anything else the progress callback is given 0 as
    // the total.
    const std::uintmax_t size =
        ::fstat(::fileno(file.get()), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uintmax_t>(st.st_size) : 0;
    sha256_ctx context;
    sha256_init(&context);
    std::vector<std::uint8_t> chunk(std::size_t{1024} * 1024);
    bytes = 0;
    for (;;) {
        // A read shorter than the chunk marks either the end or an error, told apart below.
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
        sha256_update(&context, n, chunk.data());
        bytes += n;
        // Never more than such a file may be: a huge file is not hashed to its end.
        if (bytes > maxBytes) throw tooLarge();
        // The callback gets the bytes read so far and the total; returning false cancels with
        // trace_cancelled.
        if (progress && !progress(bytes, size)) {
            throw Error::Coded("trace_cancelled", ZUN_TR("Report", "The check was cancelled"));
        }
        if (n < chunk.size()) {
            // errno may be 0 after a failed read, so EIO stands in to keep a cause in the message.
            if (std::ferror(file.get())) throw cannotRead(errno != 0 ? errno : EIO);
            break;
        }
    }
    return Hexadecimal(context);
}

}  // namespace

// Table files are limited to kMaxTableFileBytes, and `bytes` receives the count that was hashed.
std::string FileSha256(const std::filesystem::path& path, std::uintmax_t& bytes) {
    return Sha256Of(
        path, bytes, kMaxTableFileBytes,
        [&](int error) {
            return Error::Coded("table_unreadable",
                                Fill(ZUN_TR("Report", "The derating table \"%1\" cannot be read for the report: %2"),
                                     {PrintableText(path.string()), SystemErrorText(error)}));
        },
        [&] { return Error::Coded("table_too_large", TableTooLargeText(path.string(), std::nullopt)); });
}

// The progress callback is passed through so a long trace check can show progress or be cancelled.
std::string TraceFileSha256(const std::filesystem::path& path,
                            const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress) {
    std::uintmax_t bytes = 0;
    return Sha256Of(
        path, bytes, kMaxTraceFileBytes,
        [&](int error) {
            return Error::Coded("trace_unreadable", Fill(ZUN_TR("Report", "The trace \"%1\" cannot be read: %2"),
                                                         {PrintableText(path.string()), SystemErrorText(error)}));
        },
        [&] {
            return Error::Coded(
                "trace_changed",
                Fill(ZUN_TR("Report", "The trace \"%1\" runs on past %2 bytes (1 GiB), more than ZUN_ST reads: cut it"),
                     {PrintableText(path.string()), std::to_string(kMaxTraceFileBytes)}));
        },
        progress);
}

// The file is hashed and then loaded again in two separate reads.
ReportFacts GatherReportFacts(const LoadedTable& table) {
    ReportFacts facts;
    facts.version = ProgramVersion();
    facts.madeAt = ReportTime();
    facts.tablePath = table.path.string();
    facts.tableSha256 = FileSha256(table.path, facts.tableBytes);
    facts.shippedTable = facts.tableSha256 == ZUN_SHIPPED_TABLE_SHA256;
    // Rows that differ from those the calculation used raise table_changed, so the report never
    // pairs a hash with values from another table.
    if (LoadDeratingTable(table.path).rows != table.table.rows) {
        throw Error::Coded("table_changed",
                           Fill(ZUN_TR("Report",
                                       "The derating table \"%1\" has changed since the calculation: calculate again "
                                       "before saving the report"),
                                {PrintableText(facts.tablePath)}));
    }
    return facts;
}

// Never throws: a table that cannot be hashed is described as no longer readable.
std::string TableOriginText(const LoadedTable& table) {
    std::string text = PrintableText(table.path.string());
    try {
        std::uintmax_t bytes = 0;
        text += FileSha256(table.path, bytes) == ZUN_SHIPPED_TABLE_SHA256
                    ? ZUN_TR("Readable", " (the shipped table)")
                    : ZUN_TR("Readable", " (not the shipped table: a table of its own)");
    } catch (const Error&) {
        text += ZUN_TR("Readable", " (can no longer be read)");
    }
    return text;
}

std::string TableSha256Of(const LoadedTable& table) {
    try {
        std::uintmax_t bytes = 0;
        return FileSha256(table.path, bytes);
    } catch (const Error&) {
        return {};  // a table that can no longer be read has no hash to keep
    }
}

SavedResult SavedResultOf(const std::optional<UnitModel>& model, const std::optional<float>& x,
                          const std::vector<Said>& messages, const std::optional<Error>& failure,
                          const std::shared_ptr<const LoadedTable>& table) {
    // A null table gives an empty hash.
    return SavedResultOf(model, x, messages, failure, table ? TableSha256Of(*table) : std::string());
}

// Sizes a project holding only this case and returns that case's saved result, hashing the table
// the same way saved projects do.
SavedResult ResultNow(const SizingCase& sized, const TableSource& tables) {
    SizingProject one;
    one.cases.push_back(sized);
    return SizeProject(one, tables, TableSha256Of).front().saved;
}

}  // namespace zun
