/*
 * Turns the texts a user types for a measured trace into TraceOptions, reads traces into views,
 * figure rows, duty inputs and JSON, and keeps a case's trace record. The record is written with
 * TraceRecordJson and read back with TraceRecordOf. It is then checked against the file on disk in
 * two steps. TraceFileToCheck resolves the name against the case folder and reports a missing,
 * non-regular or system file without reading it. TraceHashChange then compares a SHA-256 found
 * elsewhere. TraceFileChange runs both steps in one call.
 */
#include "cases/trace_sizing.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "cases/result_json.hpp"
#include "common/error.hpp"
#include "common/file_open.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {
namespace {

// Strips only spaces and tabs from both ends. Other whitespace stays, so "12\r" is not trimmed to
// "12".
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number an entry holds, or the error naming the entry.
double EntryNumber(const std::string& text, const char* entry, const char* option) {
    const std::string_view t = TrimBlanks(text);
    // The text must look decimal before it is parsed. A decimal text that overflows makes
    // ParseDecimal raise, and both cases fall through to the same coded error.
    if (IsDecimalText(t)) {
        try {
            return ParseDecimal(t);
        } catch (const Error&) {  // beyond double precision
        }
    }
    // The message quotes at most 40 printable characters of the untrimmed text. The option name
    // tells the caller which field to point at.
    throw Error::Coded(
        "trace_option_invalid",
        Fill(ZUN_TR("Trace", "%1 '%2' is not a number"), {Translate("Trace", entry), PrintableExcerpt(text, 40)}),
        option);
}

}  // namespace

// Entries are checked in field order, so the first unreadable one raises and later ones are not
// looked at. A blank entry falls back to a default.
TraceOptions ReadTraceOptions(const TraceOptionTexts& t) {
    TraceOptions o;
    if (!TrimBlanks(t.skipLines).empty()) {
        const std::string_view s = TrimBlanks(t.skipLines);
        // At most nine digits keeps the value below one billion, which fits even a 32-bit unsigned
        // long for std::stoul. A sign, a point or "1e3" fails here.
        const bool whole =
            s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!whole) {
            throw Error::Coded("trace_option_invalid",
                               Fill(ZUN_TR("Trace", "The lines to skip '%1' are not a whole number"),
                                    {PrintableExcerpt(t.skipLines, 40)}),
                               "skip-lines");
        }
        o.skipLines = std::stoul(std::string(s));
    }
    // A blank time column becomes column "1". A named one is kept untrimmed, as typed.
    o.timeColumn = TrimBlanks(t.timeColumn).empty() ? "1" : t.timeColumn;
    const std::string_view unit = TrimBlanks(t.timeUnit);
    if (unit == "s") {
        o.timeUnit = TimeUnit::Seconds;
    } else if (unit == "ms") {
        o.timeUnit = TimeUnit::Milliseconds;
    } else if (unit == "us" || unit == "\u00b5s") {
        o.timeUnit = TimeUnit::Microseconds;
    } else if (!unit.empty()) {
        throw Error::Coded(
            "trace_option_invalid",
            Fill(ZUN_TR("Trace", "The time unit '%1' is not s, ms or us"), {PrintableExcerpt(t.timeUnit, 40)}),
            "time-unit");
    }
    o.currentColumn = TrimBlanks(t.currentColumn).empty() ? "2" : t.currentColumn;
    if (!TrimBlanks(t.powerColumn).empty()) {
        // One column is braking: a current column named beside a power
        // column would be read as nothing.
        if (TrimBlanks(t.currentColumn) != "" && TrimBlanks(t.currentColumn) != "2") {
            throw Error::Coded("trace_option_invalid",
                               ZUN_TR("Trace", "A current column and a power column are both named: name one"),
                               "power-column");
        }
        o.powerColumn = t.powerColumn;
    }
    if (!TrimBlanks(t.busVoltage).empty())
        o.busVoltage = EntryNumber(t.busVoltage, ZUN_TR_NOOP("Trace", "The bus voltage"), "bus-voltage");
    const std::string_view sign = TrimBlanks(t.brakingSign);
    // Both "positive" and blank leave brakingNegative at its default. Any other word is refused.
    if (sign == "negative") {
        o.brakingNegative = true;
    } else if (!sign.empty() && sign != "positive") {
        throw Error::Coded("trace_option_invalid",
                           Fill(ZUN_TR("Trace", "The braking sign '%1' is not positive or negative"),
                                {PrintableExcerpt(t.brakingSign, 40)}),
                           "braking-sign");
    }
    if (!TrimBlanks(t.period).empty()) o.period = EntryNumber(t.period, ZUN_TR_NOOP("Trace", "The period"), "period");
    return o;
}

namespace {

// The option texts by their zun-size names, in this order.
constexpr std::pair<const char*, std::string TraceOptionTexts::*> kTraceOptionFields[] = {
    {"skip-lines", &TraceOptionTexts::skipLines},     {"time-column", &TraceOptionTexts::timeColumn},
    {"time-unit", &TraceOptionTexts::timeUnit},       {"current-column", &TraceOptionTexts::currentColumn},
    {"power-column", &TraceOptionTexts::powerColumn}, {"bus-voltage", &TraceOptionTexts::busVoltage},
    {"braking-sign", &TraceOptionTexts::brakingSign}, {"period", &TraceOptionTexts::period},
};

}  // namespace

std::string TraceFileName(const std::filesystem::path& trace, const std::filesystem::path& caseFile) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Both paths are made absolute and normalized before comparing, so "a/../b.csv" compares as
    // "b.csv". If the trace cannot be made absolute, its name is kept as given.
    const fs::path t = fs::absolute(trace, ec).lexically_normal();
    if (ec) return trace.string();
    const fs::path folder = fs::absolute(caseFile, ec).lexically_normal().parent_path();
    if (ec) return t.string();
    const fs::path relative = t.lexically_relative(folder);
    // Example: trace /w/cases/data/run.csv with case /w/cases/lift.json gives "data/run.csv".
    // Trace /w/run.csv gives "../run.csv", which starts with "..", so the absolute path is kept.
    // An empty relative path, as across roots, also keeps it absolute.
    const bool within = !relative.empty() && *relative.begin() != "..";
    return (within ? relative : t).generic_string();
}

nlohmann::ordered_json TraceRecordJson(const TraceRecord& r) {
    // Starting from the block as read keeps keys this code does not handle, and ordered_json keeps
    // their positions. Known keys are overwritten in place.
    nlohmann::ordered_json j = r.read.is_object() ? r.read : nlohmann::ordered_json::object();
    nlohmann::ordered_json options =
        j.contains("options") && j["options"].is_object() ? j["options"] : nlohmann::ordered_json::object();
    for (const auto& [name, field] : kTraceOptionFields) options[name] = r.options.*field;
    j["file"] = r.file;
    j["sha256"] = r.sha256;
    j["options"] = std::move(options);
    j["figures"] = r.figures;
    return j;
}

TraceRecord TraceRecordOf(const nlohmann::ordered_json& j) {
    // What is wrong, after the name of the block ("\"trace\" …").
    auto bad = [](const std::string& why) {
        // Every complaint becomes a trace_option_invalid error whose message starts with the
        // block's name.
        return Error::Coded("trace_option_invalid", Fill(ZUN_TR("CaseFile", "\"trace\" %1"), {why}));
    };
    if (!j.is_object()) throw bad(ZUN_TR("CaseFile", "is not an object"));
    TraceRecord r;
    r.read = j;
    // "file" and "sha256" must be texts. "options" and "figures" may be absent.
    for (const char* key : {"file", "sha256"}) {
        if (!j.contains(key) || !j[key].is_string()) throw bad(Fill(ZUN_TR("CaseFile", "has no text \"%1\""), {key}));
    }
    r.file = j["file"].get<std::string>();
    r.sha256 = j["sha256"].get<std::string>();
    if (j.contains("options")) {
        if (!j["options"].is_object()) throw bad(Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {"options"}));
        for (const auto& [name, field] : kTraceOptionFields) {
            // An option missing from the block keeps its TraceOptionTexts default, such as time
            // column "1". A present option must be a string, even the number of lines to skip.
            if (!j["options"].contains(name)) continue;
            if (!j["options"][name].is_string()) {
                throw bad(Fill(ZUN_TR("CaseFile", "option \"%1\" is not a text"), {name}));
            }
            r.options.*field = j["options"][name].get<std::string>();
        }
    }
    if (j.contains("figures")) {
        if (!j["figures"].is_object()) throw bad(Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {"figures"}));
        // The figures are taken whole without checking their keys. TraceEnergyShare checks each
        // value it reads.
        r.figures = j["figures"];
    }
    return r;
}

bool IsSystemPath(const std::filesystem::path& path) {
    // Only a path whose first element is the root "/" can match, so a relative path or one
    // starting with a drive name is never a system path. Example: "/etc/hosts" matches on "etc",
    // while "/home/etc/x" stops at "home" and returns false.
    auto top = path.begin();
    if (top == path.end() || *top != "/") return false;
    ++top;
    if (top == path.end()) return false;
    for (const char* system : {"proc", "sys", "dev", "etc", "boot", "run"}) {
        if (*top == system) return true;
    }
    return false;
}

TraceFileToHash TraceFileToCheck(const TraceRecord& r, const std::filesystem::path& caseFolder) {
    namespace fs = std::filesystem;
    const fs::path named = fs::path(r.file);
    // A relative name starts at the case's folder, never at the working one.
    const fs::path found = named.is_relative() ? (caseFolder.empty() ? fs::path() : caseFolder / named) : named;
    const std::string file = PrintableText(r.file);
    std::error_code ec;
    // The error code is not consulted: a status that cannot be read counts as not existing, so the
    // trace is said to be gone.
    const fs::file_status status = found.empty() ? fs::file_status() : fs::status(found, ec);
    if (found.empty() || !fs::exists(status)) {
        return {{},
                Fill(ZUN_TR("Trace", "The trace \"%1\" this case was sized from is gone; the saved figures are kept"),
                     {file})};
    }
    // Only a file the user could have chosen is read: not a device, a
    // folder or a file of the system's own.
    if (!fs::is_regular_file(status) || IsSystemPath(fs::absolute(found, ec).lexically_normal())) {
        return {{},
                Fill(ZUN_TR("Trace",
                            "\"%1\", the trace this case names, is not a trace file (a device, a folder "
                            "or a file of the system's own): it is not read; the saved figures are kept"),
                     {file})};
    }
    // No sentence means the caller hashes this path and passes the result to TraceHashChange.
    return {found, std::nullopt};
}

std::optional<std::string> TraceHashChange(const TraceRecord& r, const std::optional<std::string>& sha256) {
    const std::string file = PrintableText(r.file);
    if (!sha256) {
        return Fill(ZUN_TR("Trace",
                           "The trace \"%1\" this case was sized from cannot be read; the saved figures are "
                           "kept"),
                    {file});
    }
    // Plain string comparison: the hash must match exactly, letter case included.
    if (*sha256 != r.sha256) {
        return Fill(ZUN_TR("Trace",
                           "The trace \"%1\" this case was sized from has changed since (its SHA-256 "
                           "differs); the saved figures are kept"),
                    {file});
    }
    return std::nullopt;
}

std::optional<std::string> TraceFileChange(const TraceRecord& r, const std::filesystem::path& caseFolder,
                                           const std::function<std::string(const std::filesystem::path&)>& sha256) {
    const TraceFileToHash check = TraceFileToCheck(r, caseFolder);
    if (check.said) return check.said;
    std::optional<std::string> sha;
    try {
        sha = sha256(check.file);
    } catch (const Error&) {}
    return TraceHashChange(r, sha);
}

TraceView TraceViewOf(const MeasuredTrace& t) {
    // Only the layout, the summary and an envelope drawn from the samples at kTraceViewColumns
    // (1200) reach the view.
    return TraceView{t.layout, t.summary, TraceEnvelope(t.samples, kTraceViewColumns)};
}

bool LooksLikeTrace(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower-casing the extension lets "RUN.CSV" match too.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".csv" || ext == ".txt" || ext == ".tsv" || ext == ".dat") return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    // Reads at most 64 KiB. gcount then shrinks the buffer to what a shorter file held.
    std::string head(std::size_t{64} * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // Cutting after the last newline hands the parser whole lines only. A head with no newline
    // becomes empty and so yields no samples.
    head.resize(head.rfind('\n') == std::string::npos ? 0 : head.rfind('\n') + 1);  // whole lines
    try {
        // The head is parsed with default options. Two samples are enough to count as a trace, and
        // any parse Error means no.
        TraceParser parser({});
        parser.Feed(head);
        return parser.samples().size() >= 2;
    } catch (const Error&) {
        return false;
    }
}

void RefuseSpecialFile(const std::filesystem::path& file, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Nothing is raised when the status cannot be read, the file is missing, or it is a regular
    // file.
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return;
    throw Error::Coded(
        "file_special",
        Fill(fs::is_directory(status) ? ZUN_TR("Files", "%1 is a folder, not a file")
                                      : ZUN_TR("Files",
                                               "%1 is a pipe or a device, not a file: the windows read files only "
                                               "(zun-size reads a pipe on purpose)"),
             {FileNamed(what, file)}));
}

TraceView ReadTraceView(const std::filesystem::path& file, const TraceOptionTexts& options,
                        const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress, const TraceBytes& bytes) {
    // ReadTraceOptions runs as an argument, so an unreadable option raises before the file is
    // opened.
    MeasuredTrace t = ReadTraceFile(file, ReadTraceOptions(options), progress, bytes);
    TraceView v{std::move(t.layout), std::move(t.summary), TraceEnvelope(t.samples, kTraceViewColumns)};
    return v;
}

TraceView ReadTraceViewText(std::string_view text, const TraceOptionTexts& options) {
    MeasuredTrace t = ReadTraceText(text, ReadTraceOptions(options));
    TraceView v{std::move(t.layout), std::move(t.summary), TraceEnvelope(t.samples, kTraceViewColumns)};
    return v;
}

std::vector<std::pair<std::string, std::string>> TraceFigureRows(const TraceLayout& l, const TraceSummary& s) {
    const std::string time = PrintableText(l.names[l.timeIndex]);
    const std::string value = PrintableText(l.names[l.valueIndex]);
    // The value column is named power or current according to layout.power. A comma separator adds
    // nothing, ';' is named, and any other separator is described as tabs.
    std::string columns = l.power ? Fill(ZUN_TR("Trace", "time '%1', power '%2'"), {time, value})
                                  : Fill(ZUN_TR("Trace", "time '%1', current '%2'"), {time, value});
    if (l.separator == ';')
        columns += ZUN_TR("Trace", ", separated by ';'");
    else if (l.separator != ',')
        columns += ZUN_TR("Trace", ", separated by tabs");
    return {
        {ZUN_TR("Trace", "Columns"), columns},
        {ZUN_TR("Trace", "Samples"),
         Fill(ZUN_TR("Trace", "%1 over %2 s (median step %3 s)"),
              {std::to_string(s.samples), ReadableNumber(s.duration), ReadableNumber(s.medianStep)})},
        {ZUN_TR("Trace", "Worst window"),
         Fill(ZUN_TR("Trace", "%1 s to %2 s, %3 A·s"),
              {ReadableNumber(s.windowStart), ReadableNumber(s.windowEnd), ReadableNumber(s.ampereSeconds)})},
        {ZUN_TR("Trace", "Peak current P"), s.currentText + " A"},
        {ZUN_TR("Trace", "Working time t"),
         Fill(s.shortPulse ? ZUN_TR("Trace", "%1 s (S ÷ P to 0.001 s: a pulse shorter than 0.05 s)")
                           : ZUN_TR("Trace", "%1 s (S ÷ P to 0.1 s)"),
              {s.timeText})},
        {ZUN_TR("Trace", "Period T"), s.periodText + " s"},
        {ZUN_TR("Trace", "Gaps"), s.gapCount == 0 ? std::string(ZUN_TR("Trace", "none")) : std::to_string(s.gapCount)},
    };
}

SimpleSelectionInputs TraceDutyInputs(const TraceSummary& t, std::optional<VoltageClass> voltage,
                                      std::optional<CurrentCondition> condition, const std::string& temperatureText) {
    SimpleSelectionInputs in;
    in.voltage = voltage;
    in.condition = condition;
    in.currentText = t.currentText;
    in.temperatureText = temperatureText;
    in.workingTimeText = t.timeText;
    in.periodText = t.periodText;
    // continuous is false, so the duty carries the trace's working time and period texts.
    in.continuous = false;
    return in;
}

nlohmann::ordered_json TraceJson(const TraceSummary& t) {
    nlohmann::ordered_json gaps = nlohmann::ordered_json::array();
    for (const TraceGap& g : t.gaps) gaps.push_back({{"line", g.line}, {"start", g.start}, {"length", g.length}});
    // The average_current and peak_current keys and the three *_text keys are the ones
    // TraceEnergyShare reads back from a case's figures.
    return nlohmann::ordered_json{{"samples", t.samples},
                                  {"duration", t.duration},
                                  {"period", t.period},
                                  {"window_start", t.windowStart},
                                  {"window_end", t.windowEnd},
                                  {"ampere_seconds", t.ampereSeconds},
                                  {"whole_ampere_seconds", t.wholeAmpereSeconds},
                                  {"average_current", t.averageCurrent},
                                  {"peak_current", SingleJson(t.peakCurrent)},
                                  {"working_time", t.workingTime},
                                  {"median_step", t.medianStep},
                                  {"gaps", gaps},
                                  {"gap_count", t.gapCount},
                                  {"current_text", t.currentText},
                                  {"time_text", t.timeText},
                                  {"period_text", t.periodText}};
}

}  // namespace zun

namespace zun {

std::optional<double> TraceEnergyShare(const nlohmann::ordered_json& f, const SimpleSelectionInputs& duty) {
    const auto number = [&f](const char* key) -> std::optional<double> {
        // Each reader gives nothing for a missing key or a wrong type, so figures of another shape
        // yield no share rather than an exception.
        if (!f.is_object() || !f.contains(key) || !f[key].is_number()) return std::nullopt;
        return f[key].get<double>();
    };
    const auto text = [&f](const char* key) -> std::optional<std::string> {
        if (!f.is_object() || !f.contains(key) || !f[key].is_string()) return std::nullopt;
        return f[key].get<std::string>();
    };
    const auto average = number("average_current"), peak = number("peak_current");
    // !(peak > 0) also rejects NaN and a zero peak. A continuous duty has no share.
    if (!average || !peak || !(*peak > 0) || !(*average >= 0) || duty.continuous) return std::nullopt;
    // A text absent from the figures compares unequal to the duty's string, so a missing or
    // retyped text gives nothing. Example: an average of 12 A with a peak of 40 A and matching
    // texts gives 0.3.
    if (text("current_text") != duty.currentText || text("time_text") != duty.workingTimeText ||
        text("period_text") != duty.periodText) {
        return std::nullopt;
    }
    // P as the duty reads it: the single its text names.
    return *average / static_cast<double>(static_cast<float>(*peak));
}

}  // namespace zun
