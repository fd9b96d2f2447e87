// zun-size sweep and map: what if one entry of a case varies, or two, the
// others as given.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

#include "cases/coverage_map.hpp"
#include "cases/result_json.hpp"
#include "cases/sweep.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/file_write.hpp"
#include "cli/batch_output.hpp"
#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun::cli {
namespace {

// Like the sweep options, plus an optional path for the SVG picture.
struct SweepOutput {
    std::string vary;
    bool json = false;
    bool csv = false;
    std::string svg;
};

std::string Optional(const std::optional<double>& v, bool readable) {
    if (!v) return "";
    return readable ? ReadableNumber(*v) : FormatNumber(*v);
}

nlohmann::json OptionalJson(const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }

// The picture is written first, from the points, the case's voltage class and the case's own value
// of the varied entry. The rows then go out in one of the three forms, and any failed point gives
// kExitError after everything is written.
int Show(const SweepRange& range, const std::vector<SweepPoint>& points, const SweepOutput& o, Streams s,
         std::optional<VoltageClass> voltage, std::optional<double> caseValue) {
    // Written whatever output form is chosen.
    if (!o.svg.empty()) WriteWhole(o.svg, SvgText(SweepPicture(range, points, voltage, caseValue)), "The picture", s);
    const auto failed = std::count_if(points.begin(), points.end(), [](const SweepPoint& p) { return p.failed; });
    if (o.json) {
        nlohmann::json rows = nlohmann::json::array();
        for (const SweepPoint& p : points) {
            nlohmann::json row = {
                {range.entry, p.text},
                {"model", p.model ? nlohmann::json(*p.model) : nlohmann::json(nullptr)},
                {"selection_current", p.selectionCurrent ? SingleJson(*p.selectionCurrent) : nlohmann::json(nullptr)},
                {"limit", OptionalJson(p.limit)},
                {"share_percent", OptionalJson(p.sharePercent)},
                {"kwh_per_year", OptionalJson(p.kwhPerYear)},
                {"savings_per_year", OptionalJson(p.savingsPerYear)},
                {"peak_power", OptionalJson(p.peakPower)},
                {"status", p.status},
                {"error_column", p.errorEntry.empty() ? nlohmann::json(nullptr) : nlohmann::json(p.errorEntry)}};
            // A failed value's error by its code, as batch's rows have it.
            if (p.failed) {
                row["error_code"] = p.errorCode;
                if (!p.errorArgs.empty()) row["error_args"] = p.errorArgs;
            }
            rows.push_back(std::move(row));
        }
        s.out << JsonLine({{"entry", range.entry}, {"rows", rows}}) << "\n";
    } else if (o.csv) {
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
        // The entry's display name is used, not the key given to --vary.
        s.out << Fill(ZUN_TR("Readable", "What if %1 varies from %2 to %3 (%4 values), the other entries as given"),
                      {EntryName(range.entry), FormatNumber(range.from), FormatNumber(range.to),
                       std::to_string(range.count)})
              << "\n";
        // Pads by display columns rather than bytes, so translated or wide-character labels keep
        // the columns aligned. At least one space is always left.
        auto cell = [&](const std::string& text, std::size_t width) {
            const std::size_t columns = DisplayColumns(text);
            s.out << text << std::string(width > columns ? width - columns : 1, ' ');
        };
        cell(EntryName(range.entry), 14);
        cell(ZUN_TR("Readable", "Model"), 10);
        cell(ZUN_TR("Readable", "Selection (A)"), 15);
        cell(ZUN_TR("Readable", "Share"), 9);
        s.out << ZUN_TR("Readable", "kWh a year") << "\n";
        for (const SweepPoint& p : points) {
            cell(p.text, 14);
            // A failed point's status is an error text and is shown as it stands. Any other status
            // is a key, translated in the "Status" context.
            if (!p.model) {
                s.out << PrintableText(p.failed ? p.status : std::string(Translate("Status", p.status.c_str())))
                      << "\n";
                continue;
            }
            cell(*p.model, 10);
            cell(p.selectionCurrent ? ReadableNumber(*p.selectionCurrent) : "", 15);
            cell(p.sharePercent ? FixedText(*p.sharePercent, 1) + " %" : "", 9);
            s.out << Optional(p.kwhPerYear, true) << "\n";
        }
    }
    if (failed > 0) {
        s.err << "zun-size: "
              << Fill(ZUN_TR("zun-size", "%1 of %2 values ended in an error"),
                      {std::to_string(failed), std::to_string(points.size())})
              << "\n";
        return kExitError;
    }
    return kExitOk;
}

// --json and --csv cannot be given together. --svg may be added to either form, or to the readable
// table.
void AddOutputOptions(CLI::App* sub, SweepOutput& o) {
    sub->add_option("--vary", o.vary,
                    ZUN_TR_NOOP("zun-size", "ENTRY:FROM:TO:N, the entry varied and its N values (2 to 10,000)"))
        ->required();
    auto* json =
        sub->add_flag("--json", o.json, ZUN_TR_NOOP("zun-size", "Write one JSON object with a row for each value"));
    auto* csv = sub->add_flag("--csv", o.csv, ZUN_TR_NOOP("zun-size", "Write CSV, a row for each value"));
    json->excludes(csv);
    sub->add_option("--svg", o.svg,
                    ZUN_TR_NOOP("zun-size",
                                "Also draw the selection current against the entry, with each model's limit, "
                                "as an SVG picture in this file"))
        ->check(NonEmptyPath());
}

// The varied entries are given by --vary (or --x and --y): the others are
// needed as they are for a single case.
bool MissingEntries(const std::vector<std::pair<std::string, bool>>& given, const std::vector<std::string>& varied,
                    const char* command, Streams s) {
    std::string missing;
    for (const auto& [name, present] : given) {
        if (!present && std::find(varied.begin(), varied.end(), name) == varied.end()) {
            missing += (missing.empty() ? std::string("--") : std::string(ZUN_TR("zun-size", ", ")) + "--") + name;
        }
    }
    if (missing.empty()) return false;
    s.err << "zun-size: "
          << Fill(varied.size() == 1 ? ZUN_TR("zun-size", "%1 needs %2 (all but the varied entry)")
                                     : ZUN_TR("zun-size", "%1 needs %2 (all but the two entries of the map)"),
                  {command, missing})
          << "\n";
    return true;
}

// Time and period are required only for a non-continuous duty.
std::vector<std::pair<std::string, bool>> GivenSimple(const SimpleEntryOptions& o, const SimpleEntryHandles& h) {
    std::vector<std::pair<std::string, bool>> given{{"current", h.current->count() > 0},
                                                    {"temperature", h.temperature->count() > 0}};
    if (!o.continuous) {
        given.emplace_back("time", h.time->count() > 0);
        given.emplace_back("period", h.period->count() > 0);
    }
    return given;
}

// The twelve entries a single elevator case needs, each looked up by its long option name.
// get_option throws if a name here has no registered option.
std::vector<std::pair<std::string, bool>> GivenElevator(CLI::App* command) {
    std::vector<std::pair<std::string, bool>> given;
    for (const char* name : {"max-load", "car-weight", "speed", "cable-diameter", "inertia", "reduction-ratio",
                             "vfd-voltage", "source-voltage", "t1", "t2", "t3", "t4"}) {
        given.emplace_back(name, command->get_option(std::string("--") + name)->count() > 0);
    }
    return given;
}

// The two ranges (--x across, --y upward) and optional CSV and SVG paths. Either path may be "-"
// for standard output.
struct MapOutput {
    std::string x;
    std::string y;
    std::string csv;
    std::string svg;
};

// A cell's mark in the readable map: the model's place in its class (1 the
// smallest), ! beyond the largest, - no feedback, ? an error, . no model.
char Mark(const MapCell& c, std::optional<VoltageClass> voltage) {
    // A failed cell is marked before its model is looked at. Models are found by name in the
    // class's catalogue: the third model is '3'. Without a voltage class, no cell gets a digit.
    if (c.failed) return '?';
    if (c.model && voltage) {
        const auto models = UnitCatalogue(*voltage);
        for (std::size_t k = 0; k < models.size(); ++k) {
            if (*c.model == models[k].name) return static_cast<char>('1' + k);
        }
    }
    // The statuses are compared as their untranslated keys.
    if (c.status == "over current") return '!';
    if (c.status == "no feedback") return '-';
    return '.';
}

// One row per cell, with its x and y value texts first. A failed cell's status column says
// "error", and its message moves to the error column.
std::string MapCsv(const CoverageMap& map) {
    std::string text;
    AppendRow(text, {map.x.entry, map.y.entry, "model", "selection_current", "status", "error", "error_column"});
    const std::size_t nx = map.xTexts.size();
    for (std::size_t k = 0; k < map.cells.size(); ++k) {
        const MapCell& c = map.cells[k];
        // Cells are stored row by row along x: cell k sits at x index k % nx and y index k / nx.
        // With nx = 4, cell 9 is x index 1 and y index 2.
        AppendRow(text, {map.xTexts[k % nx], map.yTexts[k / nx], c.model.value_or(""),
                         c.selectionCurrent ? FormatSingle(*c.selectionCurrent) : "", c.failed ? "error" : c.status,
                         c.failed ? c.status : "", c.errorEntry});
    }
    return text;
}

void ShowMap(const CoverageMap& map, Streams s) {
    auto range = [](const SweepRange& r) {
        return Fill(ZUN_TR("Readable", "%1 (%2 to %3, %4 values)"),
                    {EntryName(r.entry), FormatNumber(r.from), FormatNumber(r.to), std::to_string(r.count)});
    };
    // The legend comes first: each mark with what it stands for, its cell count and its share of
    // all cells.
    s.out << Fill(ZUN_TR("Readable", "Models over %1 and %2, the other entries as given"), {range(map.x), range(map.y)})
          << "\n";
    // mark → (what, cells), the models first
    std::map<std::pair<bool, char>, std::pair<std::string, std::size_t>> counts;
    for (const MapCell& c : map.cells) {
        const char mark = Mark(c, map.voltage);
        // Keys sort model digits (false) before the other marks (true), then by character: '2'
        // becomes {false,'2'} and '?' becomes {true,'?'}. The first cell seen with a mark names it
        // in the legend.
        auto& [what, n] = counts[{mark < '1' || mark > '9', mark}];
        if (what.empty()) what = c.model ? *c.model : StatusLegend(c.status, c.failed);
        ++n;
    }
    for (const auto& [key, count] : counts) {
        const auto& [what, n] = count;
        // The share is n / all cells × 100 with one decimal: 25 of 200 cells prints 12.5 %.
        s.out << "  " << key.second << "  " << PadColumns(PrintableText(what), 18) << PadLeft(std::to_string(n), 8)
              << " " << PadColumns(ZUN_TR("Readable", "cells"), 7)
              << FixedText(100.0 * static_cast<double>(n) / static_cast<double>(map.cells.size()), 1) << " %\n";
    }
    const std::size_t nx = map.xTexts.size(), ny = map.yTexts.size();
    // Past 100 values on either axis the grid would be too wide or tall to read. Only the legend
    // is printed then.
    if (nx > 100 || ny > 100) return;
    s.out << "\n" << Fill(ZUN_TR("Readable", "%1 ↑, %2 →"), {EntryName(map.y.entry), EntryName(map.x.entry)}) << "\n";
    std::size_t width = 0;
    // The y labels are right-aligned to the longest one.
    for (const std::string& text : map.yTexts) width = std::max(width, text.size());
    // Counts j down from ny − 1 to 0 without an unsigned wrap, so the last y value is printed at
    // the top, as the ↑ in the heading shows.
    for (std::size_t j = ny; j-- > 0;) {
        s.out << PadLeft(map.yTexts[j], width) << " ";
        for (std::size_t i = 0; i < nx; ++i) s.out << Mark(map.At(i, j), map.voltage);
        s.out << "\n";
    }
    // Only the first and last x texts label the bottom axis.
    s.out << std::string(width + 1, ' ') << map.xTexts.front() << " … " << map.xTexts.back() << "\n";
}

// The files come first. The readable map is left out when the CSV or SVG goes to standard output,
// so that the output holds only that file's content. Any failed cell makes the exit status
// kExitError.
int ShowMapOutputs(const CoverageMap& map, const MapOutput& o, std::optional<std::pair<double, double>> casePoint,
                   Streams s) {
    if (!o.svg.empty()) WriteWhole(o.svg, SvgText(CoveragePicture(map, casePoint)), "The picture", s);
    if (!o.csv.empty()) WriteWhole(o.csv, MapCsv(map), "The CSV file", s);
    if (o.csv != "-" && o.svg != "-") ShowMap(map, s);
    const auto failed = std::count_if(map.cells.begin(), map.cells.end(), [](const MapCell& c) { return c.failed; });
    if (failed > 0) {
        s.err << "zun-size: "
              << Fill(ZUN_TR("zun-size", "%1 of %2 cells ended in an error"),
                      {std::to_string(failed), std::to_string(map.cells.size())})
              << "\n";
        return kExitError;
    }
    return kExitOk;
}

// Both ranges are required. Each is limited to 2 to 1,000 values, against the sweep's 10,000.
void AddMapOptions(CLI::App* sub, MapOutput& o) {
    sub->add_option("--x", o.x,
                    ZUN_TR_NOOP("zun-size", "ENTRY:FROM:TO:N, the entry across and its N values (2 to 1,000)"))
        ->required();
    sub->add_option("--y", o.y,
                    ZUN_TR_NOOP("zun-size", "ENTRY:FROM:TO:N, the entry upward and its N values (2 to 1,000)"))
        ->required();
    sub->add_option("--csv", o.csv,
                    ZUN_TR_NOOP("zun-size", "Write every cell as CSV to this file (- for standard output)"))
        ->check(NonEmptyPath());
    sub->add_option("--svg", o.svg,
                    ZUN_TR_NOOP("zun-size", "Draw the map as an SVG picture in this file (- for standard output)"))
        ->check(NonEmptyPath());
}

// The case's own point is drawn only when the case gives a value for both mapped entries.
std::optional<std::pair<double, double>> PointOf(std::optional<double> x, std::optional<double> y) {
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

// Reads the ranges, checks that the other entries are given, then sizes:
// a range that cannot be read is the option's error, a missing entry a
// usage error, anything after that the error it is.
// An output that names a file the command reads: a usage error.
struct UsageRefusal {
    // The message printed after "zun-size: ".
    std::string text;
};

// Runs the shared steps of sweep and map in order. `read` parses the ranges, whose entries are
// then exempt from the missing-entry check, and `run` sizes and shows. `options` names the options
// in a range error, such as "--vary" or "--x/--y". `run` throws UsageRefusal for an output clash,
// so that clash is checked only after the entries are known to be complete.
int RunWhatIf(const char* command, const char* options, const std::function<std::vector<SweepRange>()>& read,
              const std::vector<std::pair<std::string, bool>>& given,
              const std::function<int(const std::vector<SweepRange>&)>& run, Streams s) {
    std::vector<SweepRange> ranges;
    try {
        ranges = read();
    } catch (const Error& e) {
        return ReportError(s.err, std::string("zun-size: ") + options + ": " + e.text());
    }
    std::vector<std::string> varied;
    varied.reserve(ranges.size());
    for (const SweepRange& r : ranges) varied.push_back(r.entry);
    if (MissingEntries(given, varied, command, s)) return kExitUsage;
    try {
        return run(ranges);
    } catch (const UsageRefusal& refusal) {
        s.err << "zun-size: " << refusal.text << "\n";
        return kExitUsage;
    } catch (const Error& e) {
        return ReportError(s.err, "zun-size: " + e.text());
    }
}

// Without --table, the program's found table is used, as for a single case.
TableSource TablesOf(const std::string& table) { return table.empty() ? FoundTableSource() : FileTableSource(table); }

// Shared by the simple and elevator report maps. An empty list means --map was not given, so no
// map is made. Otherwise --map's option limits the list to exactly two texts, the first across and
// the second upward.
template <typename Texts, typename Map>
std::optional<ReportMap> ReportMapFor(const std::vector<std::string>& ranges, const Texts& texts, bool elevator,
                                      Map map) {
    if (ranges.empty()) return std::nullopt;
    std::pair<SweepRange, SweepRange> xy;
    try {
        xy = ReadMapRanges(ranges.at(0), ranges.at(1), elevator);
    } catch (const Error& e) {
        // The range error is rethrown with "--map: " in front, for the caller to report.
        throw e.Prefixed("--map: ");
    }
    const auto& [x, y] = xy;
    // The case's point is marked only when the case has a value for both entries.
    return ReportMap{map(x, y), PointOf(EntryValueOf(texts, x.entry), EntryValueOf(texts, y.entry))};
}

}  // namespace

// Sizes each cell as a simple duty against the given table.
std::optional<ReportMap> ReportMapOf(const std::vector<std::string>& ranges, const SimpleSelectionInputs& in,
                                     const TableSource& tables) {
    return ReportMapFor(ranges, in, false,
                        [&](const SweepRange& x, const SweepRange& y) { return MapSimple(in, x, y, tables); });
}

// Sizes each cell as an elevator against the given table.
std::optional<ReportMap> ReportMapOf(const std::vector<std::string>& ranges, const ElevatorTexts& texts,
                                     const TableSource& tables) {
    return ReportMapFor(ranges, texts, true,
                        [&](const SweepRange& x, const SweepRange& y) { return MapElevator(texts, x, y, tables); });
}

void AddSweepCommand(CLI::App& app, Streams streams, int& status) {
    CLI::App* sweep = app.add_subcommand(
        "sweep", ZUN_TR_NOOP("zun-size", "What if one entry varies: the case sized for each of its values"));
    // Exactly one of simple or elevator must follow `sweep`.
    sweep->require_subcommand(1);

    auto simple = std::make_shared<std::pair<SimpleEntryOptions, SweepOutput>>();
    CLI::App* s = sweep->add_subcommand("simple", ZUN_TR_NOOP("zun-size", "Vary one entry of a simple duty"));
    const SimpleEntryHandles h = AddSimpleEntryOptions(s, simple->first, false);
    AddOutputOptions(s, simple->second);
    s->callback([simple, streams, &status, h]() {
        // Named apart: a lambda may not capture a structured binding in clang 14.
        const auto& o = simple->first;
        const auto& out = simple->second;
        // The lambdas capture `o` and `out` by reference. Both live until RunWhatIf returns.
        status = RunWhatIf(
            "sweep", "--vary", [&] { return std::vector<SweepRange>{ReadSweepRange(out.vary, false)}; },
            GivenSimple(o, h),
            [&](const std::vector<SweepRange>& r) {
                // The picture's path may not name the table file read. This is checked inside
                // `run`, after the missing-entry check.
                if (const auto same = OutputClashText({{"--svg", out.svg}}, {TableInput(o.table)}))
                    throw UsageRefusal{*same};
                const SimpleSelectionInputs in = SimpleInputsOf(o);
                // The case's voltage class and its own value of the varied entry are passed so the
                // picture can mark them.
                return Show(r[0], SweepSimple(in, o.energy, r[0], TablesOf(o.table)), out, streams, in.voltage,
                            EntryValueOf(in, r[0].entry));
            },
            streams);
    });

    auto elevator = std::make_shared<std::pair<ElevatorEntryOptions, SweepOutput>>();
    CLI::App* e = sweep->add_subcommand("elevator", ZUN_TR_NOOP("zun-size", "Vary one entry of an elevator"));
    AddElevatorEntryOptions(e, elevator->first, false);
    AddOutputOptions(e, elevator->second);
    e->callback([elevator, streams, &status, e]() {
        const auto& o = elevator->first;
        const auto& out = elevator->second;
        status = RunWhatIf(
            "sweep", "--vary", [&] { return std::vector<SweepRange>{ReadSweepRange(out.vary, true)}; },
            GivenElevator(e),
            [&](const std::vector<SweepRange>& r) {
                if (const auto same = OutputClashText({{"--svg", out.svg}}, {TableInput(o.table)}))
                    throw UsageRefusal{*same};
                const ElevatorTexts texts = ElevatorTextsOf(o);
                // For an elevator, the voltage class is taken from the texts read from its
                // options.
                return Show(r[0], SweepElevator(texts, o.energy, r[0], TablesOf(o.table)), out, streams, texts.voltage,
                            EntryValueOf(texts, r[0].entry));
            },
            streams);
    });
}

void AddMapCommand(CLI::App& app, Streams streams, int& status) {
    CLI::App* map = app.add_subcommand(
        "map", ZUN_TR_NOOP("zun-size", "Which model each pair of values of two entries needs: a coverage map"));
    // Exactly one of simple or elevator must follow `map`.
    map->require_subcommand(1);

    auto simple = std::make_shared<std::pair<SimpleEntryOptions, MapOutput>>();
    CLI::App* s = map->add_subcommand("simple", ZUN_TR_NOOP("zun-size", "A map over two entries of a simple duty"));
    const SimpleEntryHandles h = AddSimpleEntryOptions(s, simple->first, false);
    AddMapOptions(s, simple->second);
    s->callback([simple, streams, &status, h]() {
        // Named apart: a lambda may not capture a structured binding in clang 14.
        const auto& o = simple->first;
        const auto& out = simple->second;
        status = RunWhatIf(
            "map", "--x/--y",
            [&] {
                // Both ranges are read together, so one failing range is reported as --x/--y's
                // error.
                const auto [x, y] = ReadMapRanges(out.x, out.y, false);
                return std::vector<SweepRange>{x, y};
            },
            GivenSimple(o, h),
            [&](const std::vector<SweepRange>& r) {
                // Neither the CSV nor the SVG may be written over the table file read.
                if (const auto same =
                        OutputClashText({{"--csv", out.csv}, {"--svg", out.svg}}, {TableInput(o.table)})) {
                    throw UsageRefusal{*same};
                }
                const SimpleSelectionInputs in = SimpleInputsOf(o);
                // The map's first range runs across and the second upward. The case's point pairs
                // the values in the same order.
                return ShowMapOutputs(MapSimple(in, r[0], r[1], TablesOf(o.table)), out,
                                      PointOf(EntryValueOf(in, r[0].entry), EntryValueOf(in, r[1].entry)), streams);
            },
            streams);
    });

    auto elevator = std::make_shared<std::pair<ElevatorEntryOptions, MapOutput>>();
    CLI::App* e = map->add_subcommand("elevator", ZUN_TR_NOOP("zun-size", "A map over two entries of an elevator"));
    AddElevatorEntryOptions(e, elevator->first, false);
    AddMapOptions(e, elevator->second);
    e->callback([elevator, streams, &status, e]() {
        const auto& o = elevator->first;
        const auto& out = elevator->second;
        status = RunWhatIf(
            "map", "--x/--y",
            [&] {
                const auto [x, y] = ReadMapRanges(out.x, out.y, true);
                return std::vector<SweepRange>{x, y};
            },
            GivenElevator(e),
            [&](const std::vector<SweepRange>& r) {
                // The same clash check as for a simple map, before the elevator texts are read.
                if (const auto same =
                        OutputClashText({{"--csv", out.csv}, {"--svg", out.svg}}, {TableInput(o.table)})) {
                    throw UsageRefusal{*same};
                }
                const ElevatorTexts texts = ElevatorTextsOf(o);
                return ShowMapOutputs(MapElevator(texts, r[0], r[1], TablesOf(o.table)), out,
                                      PointOf(EntryValueOf(texts, r[0].entry), EntryValueOf(texts, r[1].entry)),
                                      streams);
            },
            streams);
    });
}

}  // namespace zun::cli
