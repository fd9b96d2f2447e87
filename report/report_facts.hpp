#pragma once
// The facts a sizing report states about itself: the program's version,
// when it was made, and the derating table it was computed from.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include <memory>
#include <optional>
#include <vector>

#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"
#include "common/error.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"
#include "report/report_document.hpp"

namespace zun {

// When a report is made: SOURCE_DATE_EPOCH when it is set (so that a report
// can be made again byte for byte), else now. A value that is not a whole
// number of seconds raises an Error.
std::time_t ReportTime();

// The facts of the table a calculation read: its file's size and SHA-256
// (read afresh, whole), and whether it is the shipped table. Raises an
// Error when the file can no longer be read or no longer holds the table
// the calculation used.
ReportFacts GatherReportFacts(const LoadedTable& table);

// The table a calculation read, for a line of output: its path and whether
// it is the shipped table ("/usr/share/zun-st/bked.txt (the shipped
// table)"), or that it can no longer be read.
std::string TableOriginText(const LoadedTable& table);

// What a calculation gave, as a case file keeps it: the model, the
// selection current (the single's shortest text as a double), the messages
// or the error, the SHA-256 of the table it read and this program's version.
SavedResult SavedResultOf(const std::optional<UnitModel>& model, const std::optional<float>& selectionCurrent,
                          const std::vector<Said>& messages, const std::optional<Error>& failure,
                          const std::shared_ptr<const LoadedTable>& table);

// What a case's entries give now, with the table from `tables`, as a case
// file keeps it.
SavedResult ResultNow(const SizingCase& sized, const TableSource& tables);

// The SHA-256 of the file a table was read from ("" when it can no longer
// be read); a project's sizing hashes its table with it once.
std::string TableSha256Of(const LoadedTable& table);

// A SHA-256 taken piece by piece, as bytes are read.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;
    void Add(std::string_view bytes);
    // In lower-case hexadecimal; the stream is done with.
    std::string Hex();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The SHA-256 of a file's bytes, in lower-case hexadecimal; its size.
std::string FileSha256(const std::filesystem::path& path, std::uintmax_t& bytes);
// The same of a measured trace, read to the trace's bound (1 GiB);
// `progress(done, total)` returning false stops it (an Error).
std::string TraceFileSha256(const std::filesystem::path& path,
                            const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress = nullptr);

}  // namespace zun
