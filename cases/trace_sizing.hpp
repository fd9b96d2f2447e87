#pragma once
// A measured trace sized as a simple duty: its condensed figures handed
// over as the working-condition window hands its figures over, and the
// trace's own figures in JSON.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "duty/measured_trace.hpp"
#include "duty/simple_selection.hpp"
#include "energy/energy.hpp"

namespace zun {

// A trace's options as typed: the trace window's and the page's entries,
// zun-size's options, a case file's "trace" block. An empty text is the
// option's default.
struct TraceOptionTexts {
    std::string skipLines;                 // information lines before the header; 0
    std::string timeColumn = "1";          // a header's name or a column's number from 1
    std::string timeUnit;                  // s, ms or us; else from the header, else s
    std::string currentColumn = "2";       // amperes
    std::string powerColumn;               // watts (or kW by its header), instead of the current
    std::string busVoltage;                // V, dividing the power
    std::string brakingSign = "positive";  // or negative
    std::string period;                    // s; the whole trace
};

// The options the texts say; raises an Error naming the entry that cannot
// be read.
TraceOptions ReadTraceOptions(const TraceOptionTexts& texts);

// The trace a case was sized from: its file as named, its bytes' SHA-256,
// its options and the figures it gave (the samples are not kept).
struct TraceRecord {
    std::string file;
    std::string sha256;
    TraceOptionTexts options;
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();  // TraceJson's
    // The block as it was read, keys this version does not know included:
    // written again with the fields above in their places.
    nlohmann::ordered_json read = nlohmann::ordered_json::object();
};

// The name a case file keeps for its trace: relative to the case's folder
// when the trace lies within it (the two move together), else absolute.
std::string TraceFileName(const std::filesystem::path& trace, const std::filesystem::path& caseFile);

nlohmann::ordered_json TraceRecordJson(const TraceRecord& record);
// Raises an Error naming what is wrong.
TraceRecord TraceRecordOf(const nlohmann::ordered_json& j);

// What has become of a case's trace: nothing when its file is there with
// the same bytes, else the sentence saying it is gone or changed, and that
// the saved figures are kept. A relative name is looked for in the case's
// folder alone (none: gone); a name that is not a regular file, or is one
// of the system's, is said and not read. `sha256` gives a file's
// SHA-256 in lower-case hexadecimal, or raises an Error.
// A file of the system's own, under /proc, /sys, /dev, /etc, /boot or /run
// (an absolute path): never a trace a case may name.
bool IsSystemPath(const std::filesystem::path& path);

// The same in two steps, so that a window hashes off its interface
// thread: the file to hash, or the sentence without hashing (gone, not a
// trace file); then the sentence for the hash found (none when it could
// not be read).
struct TraceFileToHash {
    std::filesystem::path file;
    std::optional<std::string> said;
};
TraceFileToHash TraceFileToCheck(const TraceRecord& record, const std::filesystem::path& caseFolder);
std::optional<std::string> TraceHashChange(const TraceRecord& record, const std::optional<std::string>& sha256);

std::optional<std::string> TraceFileChange(const TraceRecord& record, const std::filesystem::path& caseFolder,
                                           const std::function<std::string(const std::filesystem::path&)>& sha256);

// What the trace window and the page show of a trace: what reading found,
// the condensed figures and the envelope the picture draws.
struct TraceView {
    TraceLayout layout;
    TraceSummary summary;
    std::vector<ChartPoint> envelope;
};

inline constexpr std::size_t kTraceViewColumns = 1200;

// Reads a trace file with the options as typed (ReadTraceOptions, then
// ReadTraceFile: the same bounds, errors and progress), and draws its
// envelope.
TraceView ReadTraceView(const std::filesystem::path& file, const TraceOptionTexts& options,
                        const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress = nullptr,
                        const TraceBytes& bytes = nullptr);

// Whether a file that is not a case looks like a measured trace: named as
// one (.csv, .txt, .tsv, .dat), or its first lines read as two samples.
bool LooksLikeTrace(const std::filesystem::path& file);

// A file the windows may read a trace or a case from: a regular file (or
// one not there yet, which reading names). A pipe, a device or a folder is
// refused at once, naming it, so that nothing waits on a silent writer.
void RefuseSpecialFile(const std::filesystem::path& file, const char* what);
// The same from the text of a file.
TraceView ReadTraceViewText(std::string_view text, const TraceOptionTexts& options);
// The view of a trace read.
TraceView TraceViewOf(const MeasuredTrace& trace);

// The trace's figures as label and value, in the order zun-size, the
// window and the page show them.
std::vector<std::pair<std::string, std::string>> TraceFigureRows(const TraceLayout& layout,
                                                                 const TraceSummary& summary);

// The simple duty of a trace: its current, working time and period texts,
// with the voltage class, condition and temperature the user gives.
SimpleSelectionInputs TraceDutyInputs(const TraceSummary& trace, std::optional<VoltageClass> voltage,
                                      std::optional<CurrentCondition> condition, const std::string& temperatureText);

// The `trace` object of zun-size trace --json, and a case's trace figures.
nlohmann::ordered_json TraceJson(const TraceSummary& trace);

// The share of P a trace returns on average over its whole length (its
// average braking current ÷ P), from its figures, while `duty` holds the
// texts the trace handed over; nothing for figures of an earlier version
// or a duty typed since.
std::optional<double> TraceEnergyShare(const nlohmann::ordered_json& figures, const SimpleSelectionInputs& duty);

}  // namespace zun
