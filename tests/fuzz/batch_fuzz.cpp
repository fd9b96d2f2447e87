// zun-size batch on arbitrary bytes as its CSV file, of both kinds and in
// both formats: the exit status is 0, 1 or 2; every JSON Lines line
// parses; the CSV output parses again with one record per input row and
// the same width in every record.
#include <csv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_support.hpp"
#include "fuzz_support.hpp"

namespace {

struct Records {
    std::size_t count = 0;
    std::size_t width = 0;  // cells of the first record
    bool uniform = true;
    std::size_t cells = 0;  // of the record being read
};

// The records of a CSV text as the batch reads it (strict, spaces kept, a
// byte-order mark skipped); false when it is not CSV.
bool ReadRecords(std::string_view text, Records& records) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    auto field = [](void*, std::size_t, void* data) { ++static_cast<Records*>(data)->cells; };
    auto row = [](int, void* data) {
        auto* r = static_cast<Records*>(data);
        if (r->count == 0) r->width = r->cells;
        r->uniform = r->uniform && r->cells == r->width;
        ++r->count;
        r->cells = 0;
    };
    const bool ok = csv_parse(&parser, text.data(), text.size(), field, row, &records) == text.size() &&
                    csv_fini(&parser, field, row, &records) == 0;
    csv_free(&parser);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool elevator = data[0] & 1;
    const bool jsonl = data[0] & 2;
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);

    const int fd = ::memfd_create("batch.csv", MFD_CLOEXEC);
    zun::fuzz::Check(fd >= 0, "memfd_create");
    zun::fuzz::Check(::write(fd, csv.data(), csv.size()) == static_cast<ssize_t>(csv.size()), "write");
    const std::string file = "/proc/self/fd/" + std::to_string(fd);
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    std::vector<const char*> argv{"zun-size",    "batch",    elevator ? "elevator" : "simple", file.c_str(), "--table",
                                  table.c_str(), "--format", jsonl ? "jsonl" : "csv"};
    std::ostringstream out, err;
    const int status = zun::cli::Run(static_cast<int>(argv.size()), argv.data(), out, err);
    ::close(fd);
    zun::fuzz::Check(status == 0 || status == 1 || status == 2, "exit status " + std::to_string(status));

    Records input;
    const bool inputIsCsv = ReadRecords(csv, input);
    const std::string output = out.str();
    if (jsonl) {
        std::istringstream lines(output);
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            zun::fuzz::Check(!j.is_discarded() && j.is_object(), "a line that is not a JSON object: " + line);
            zun::fuzz::Check(j.contains("row") && j.contains("error"), "a line without row or error: " + line);
        }
        if (status != 2) zun::fuzz::Check(count + 1 == input.count, "JSON lines for input rows");
    } else if (!output.empty()) {
        Records records;
        zun::fuzz::Check(ReadRecords(output, records), "the CSV output does not parse");
        zun::fuzz::Check(records.uniform, "records of different widths");
        if (status != 2) zun::fuzz::Check(records.count == input.count, "output records for input rows");
    }
    if (status != 2) zun::fuzz::Check(inputIsCsv, "a batch ran on a file that is not CSV");
    return 0;
}
