// zun-size sweep: what if one entry of a case varies, the others as given.
#include <algorithm>
#include <ostream>

#include "cases/result_json.hpp"
#include "cases/sweep.hpp"
#include "cli/batch_output.hpp"
#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun::cli {
namespace {

// The --vary text and the output form. With neither flag set, the readable table is written.
struct SweepOutput {
    std::string vary;
    bool json = false;
    bool csv = false;
};

// Empty for a missing value. `readable` selects ReadableNumber for the table, and FormatNumber for
// CSV.
std::string Optional(const std::optional<double>& v, bool readable) {
    if (!v) return "";
    return readable ? ReadableNumber(*v) : FormatNumber(*v);
}

// A missing value becomes JSON null, so every row has the same keys.
nlohmann::json OptionalJson(const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }

// Writes every point in one of three forms, then sets the exit status from the failures alone. If
// any point failed, all rows are still written and kExitError is returned.
int Show(const SweepRange& range, const std::vector<SweepPoint>& points, const SweepOutput& o, Streams s) {
    const auto failed = std::count_if(points.begin(), points.end(), [](const SweepPoint& p) { return p.failed; });
    if (o.json) {
        nlohmann::json rows = nlohmann::json::array();
        for (const SweepPoint& p : points) {
            // The first key is the varied entry's own name, holding that value's text as the range
            // produced it.
            rows.push_back({{range.entry, p.text},
                            {"model", p.model ? nlohmann::json(*p.model) : nlohmann::json(nullptr)},
                            {"selection_current", p.selectionCurrent ? SingleJson(*p.selectionCurrent) : nlohmann::json(nullptr)},
                            {"limit", OptionalJson(p.limit)},
                            {"share_percent", OptionalJson(p.sharePercent)},
                            {"kwh_per_year", OptionalJson(p.kwhPerYear)},
                            {"savings_per_year", OptionalJson(p.savingsPerYear)},
                            {"peak_power", OptionalJson(p.peakPower)},
                            {"status", p.status},
                            {"error_column", p.errorEntry.empty() ? nlohmann::json(nullptr) : nlohmann::json(p.errorEntry)}});
        }
        // One JSON object for the whole sweep: the entry's name and the array of rows.
        s.out << JsonLine({{"entry", range.entry}, {"rows", rows}}) << "\n";
    } else if (o.csv) {
        // A header row, then one row per point, gathered into a single string and written at once.
        std::string text;
        AppendRow(text, {range.entry, "model", "selection_current", "limit", "share_percent", "kwh_per_year",
                         "savings_per_year", "peak_power", "status", "error_column"});
        for (const SweepPoint& p : points) {
            AppendRow(text, {p.text, p.model.value_or(""), p.selectionCurrent ? FormatSingle(*p.selectionCurrent) : "",
                             Optional(p.limit, false), Optional(p.sharePercent, false), Optional(p.kwhPerYear, false),
                             Optional(p.savingsPerYear, false), Optional(p.peakPower, false), p.status, p.errorEntry});
        }
        s.out << text;
    } else {
        s.out << "What if " << range.entry << " varies from " << FormatNumber(range.from) << " to "
              << FormatNumber(range.to) << " (" << range.count << " values), the other entries as given\n";
        // Pads text to the column width and leaves at least one space. "Model" at width 10 gets
        // five spaces, and a 16-character value at width 14 gets one.
        auto cell = [&](const std::string& text, std::size_t width) {
            s.out << text << std::string(width > text.size() ? width - text.size() : 1, ' ');
        };
        cell(range.entry, 14);
        cell("Model", 10);
        cell("Selection (A)", 15);
        cell("Share", 9);
        s.out << "kWh a year\n";
        for (const SweepPoint& p : points) {
            cell(p.text, 14);
            // A point without a model shows only its status after the value.
            if (!p.model) {
                s.out << PrintableText(p.status) << "\n";
                continue;
            }
            cell(*p.model, 10);
            cell(p.selectionCurrent ? ReadableNumber(*p.selectionCurrent) : "", 15);
            cell(p.sharePercent ? FixedText(*p.sharePercent, 1) + " %" : "", 9);
            s.out << Optional(p.kwhPerYear, true) << "\n";
        }
    }
    // The count goes to standard error, so it never mixes with the JSON or CSV on the output.
    if (failed > 0) {
        s.err << "zun-size: " << failed << " of " << points.size() << " values ended in an error\n";
        return kExitError;
    }
    return kExitOk;
}

// --vary is required. --json and --csv cannot be given together.
void AddOutputOptions(CLI::App* sub, SweepOutput& o) {
    sub->add_option("--vary", o.vary, "ENTRY:FROM:TO:N, the entry varied and its N values (2 to 10,000)")->required();
    auto* json = sub->add_flag("--json", o.json, "Write one JSON object with a row for each value");
    auto* csv = sub->add_flag("--csv", o.csv, "Write CSV, a row for each value");
    json->excludes(csv);
}

// The varied entry is given by --vary: the others are needed as they are
// for a single case.
bool MissingEntries(const std::vector<std::pair<std::string, bool>>& given, const std::string& varied, Streams s) {
    // Collects the entries that are neither given nor varied as "--a, --b". For example, with
    // current and temperature absent and current varied, only "--temperature" is reported.
    std::string missing;
    for (const auto& [name, present] : given) {
        if (!present && name != varied) missing += (missing.empty() ? "--" : ", --") + name;
    }
    if (missing.empty()) return false;
    s.err << "zun-size: sweep needs " << missing << " (all but the varied entry)\n";
    return true;
}

}  // namespace

void AddSweepCommand(CLI::App& app, Streams streams, int& status) {
    CLI::App* sweep = app.add_subcommand("sweep", "What if one entry varies: the case sized for each of its values");
    // `sweep` alone does nothing: exactly one of simple or elevator must follow.
    sweep->require_subcommand(1);

    auto simple = std::make_shared<std::pair<SimpleEntryOptions, SweepOutput>>();
    CLI::App* s = sweep->add_subcommand("simple", "Vary one entry of a simple duty");
    const SimpleEntryHandles h = AddSimpleEntryOptions(s, simple->first, false);
    AddOutputOptions(s, simple->second);
    s->callback([simple, streams, &status, h]() {
        try {
            // The range is read first so that its entry name is known for the missing-entry check.
            // A range that cannot be read is reported as --vary's error.
            const SweepRange range = ReadSweepRange(simple->second.vary, false);
            const SimpleEntryOptions& o = simple->first;
            std::vector<std::pair<std::string, bool>> given{{"current", h.current->count() > 0},
                                                            {"temperature", h.temperature->count() > 0}};
            // A continuous duty has no time or period to require.
            if (!o.continuous) {
                given.emplace_back("time", h.time->count() > 0);
                given.emplace_back("period", h.period->count() > 0);
            }
            if (MissingEntries(given, range.entry, streams)) {
                status = kExitUsage;
                return;
            }
            const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
            status = Show(range, SweepSimple(SimpleInputsOf(o), o.energy, range, tables), simple->second, streams);
        } catch (const Error& e) {
            status = ReportError(streams.err, "zun-size: --vary: " + e.text());
        }
    });

    auto elevator = std::make_shared<std::pair<ElevatorEntryOptions, SweepOutput>>();
    CLI::App* e = sweep->add_subcommand("elevator", "Vary one entry of an elevator");
    AddElevatorEntryOptions(e, elevator->first, false);
    AddOutputOptions(e, elevator->second);
    // `e` is captured so the callback can look up each option's count by its name.
    e->callback([elevator, streams, &status, e]() {
        try {
            const SweepRange range = ReadSweepRange(elevator->second.vary, true);
            std::vector<std::pair<std::string, bool>> given;
            // The twelve elevator entries a single case needs. Each name must match an option that
            // AddElevatorEntryOptions registered, because get_option throws for an unknown name.
            for (const char* name : {"max-load", "car-weight", "speed", "cable-diameter", "inertia", "reduction-ratio",
                                     "vfd-voltage", "source-voltage", "t1", "t2", "t3", "t4"}) {
                given.emplace_back(name, e->get_option(std::string("--") + name)->count() > 0);
            }
            if (MissingEntries(given, range.entry, streams)) {
                status = kExitUsage;
                return;
            }
            const ElevatorEntryOptions& o = elevator->first;
            const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
            status = Show(range, SweepElevator(ElevatorTextsOf(o), o.energy, range, tables), elevator->second, streams);
        } catch (const Error& err) {
            status = ReportError(streams.err, "zun-size: --vary: " + err.text());
        }
    });
}

}  // namespace zun::cli
