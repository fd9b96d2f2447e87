#pragma once
// Reading a batch file: libcsv, strict RFC 4180, cells kept exactly as
// written, in bounded memory.
#include <csv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun::cli {

// The end of a batch that is not a row's: a file that cannot be read as CSV
// (exit 2) or a missing column (a usage error, exit 2).
struct BatchUsageError {
    std::string text;
};

// The text in lower case; without surrounding spaces and tabs.

class CsvReader {
public:
    // A row's cells (at most kMaxColumns of them) and how many it had.
    using RowHandler = std::function<void(std::vector<std::string>&, std::size_t)>;

    explicit CsvReader(RowHandler onRow) : onRow_(std::move(onRow)) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        // libcsv enlarges a cell's buffer by this much at a time: a few
        // steps, not thousands, up to the longest row allowed, and no more.
        csv_set_blk_size(&parser_, kMaxRowBytes / 16);
        csv_set_realloc_func(&parser_, [](void* p, std::size_t size) -> void* {
            return size > kMaxRowBytes ? nullptr : std::realloc(p, size);
        });
        // Spaces around a cell are part of it.
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
    }
    ~CsvReader() { csv_free(&parser_); }
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Reads the whole stream; raises BatchUsageError with the line and the
    // reason when it is not CSV.
    void Read(std::FILE* in, const std::string& name) {
        std::vector<char> chunk(std::size_t{64} * 1024);
        bool first = true;
        for (;;) {
            const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
            std::size_t n = got;
            const char* data = chunk.data();
            if (first && n >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {  // a UTF-8 byte-order mark
                data += 3;
                n -= 3;
            }
            first = false;
            const std::size_t used = csv_parse(&parser_, data, n, &CsvReader::Field, &CsvReader::RowEnd, this);
            CountLines(data, used);
            if (tooLong_ || (used != n && csv_error(&parser_) == CSV_ENOMEM)) TooLong(name);
            if (used != n) Fail(name);
            if (got < chunk.size()) {
                if (std::ferror(in)) {
                    throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "%1 cannot be read: %2"),
                                                              {PrintableText(name), SystemErrorText(errno)})};
                }
                break;
            }
        }
        const int end = csv_fini(&parser_, &CsvReader::Field, &CsvReader::RowEnd, this);
        if (tooLong_) TooLong(name);
        if (end != 0) Fail(name, ZUN_TR("zun-size", "it ends inside a quoted cell"));
    }

    static constexpr std::size_t kMaxColumns = 4096;

private:
    [[noreturn]] void Fail(const std::string& name, std::string reason = {}) {
        if (reason.empty()) {
            // libcsv's own reasons, said in the language of the run.
            reason = ZUN_TR("zun-size", "a quote stands inside a cell that does not start with one");
        }
        throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "%1 is not CSV: line %2: %3"),
                                                  {PrintableText(name), std::to_string(lines_ + 1), reason})};
    }

    // A row's cells and commas beyond kMaxRowBytes (memory stays bounded).
    [[noreturn]] void TooLong(const std::string& name) {
        throw BatchUsageError{
            "zun-size: " + Fill(ZUN_TR("zun-size",
                                       "%1 is not CSV: record %2 runs on for more than %3 "
                                       "MiB"),
                                {PrintableText(name), std::to_string(rows_ + 1), std::to_string(kMaxRowBytes >> 20)})};
    }

    // CR, LF and CR LF each end a line.
    void CountLines(const char* data, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            if (data[k] == '\r') ++lines_;
            if (data[k] == '\n' && !afterCr_) ++lines_;
            afterCr_ = data[k] == '\r';
        }
    }

    static void Field(void* text, std::size_t length, void* self) {
        auto* reader = static_cast<CsvReader*>(self);
        if (reader->tooLong_) return;
        reader->rowBytes_ += length + (reader->given_ == 0 ? 0 : 1);
        if (reader->rowBytes_ > kMaxRowBytes) {
            reader->tooLong_ = true;  // said when libcsv hands control back
            return;
        }
        // Cells past the bound are counted, not kept.
        if (reader->given_++ < kMaxColumns) reader->cells_.emplace_back(static_cast<const char*>(text), length);
    }

    static void RowEnd(int, void* self) {
        auto* reader = static_cast<CsvReader*>(self);
        if (reader->tooLong_) return;
        reader->rowBytes_ = 0;
        ++reader->rows_;
        const std::size_t given = reader->given_;
        reader->given_ = 0;
        reader->onRow_(reader->cells_, given);
        reader->cells_.clear();
    }

    csv_parser parser_{};
    RowHandler onRow_;
    std::vector<std::string> cells_;
    std::size_t given_ = 0;
    std::size_t lines_ = 0;
    bool afterCr_ = false;
    std::size_t rowBytes_ = 0;  // of the row's cells so far, with the commas between them
    std::size_t rows_ = 0;      // records read
    bool tooLong_ = false;

public:
    // The most a record's cells and commas may hold.
    static constexpr std::size_t kMaxRowBytes = std::size_t{4} << 20;
};

}  // namespace zun::cli
