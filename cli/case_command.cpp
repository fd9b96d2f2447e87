// zun-size case: sizes a case file, or every case of a project, as the
// single-case commands do.
#include <ostream>

#include "bus/bus_duty.hpp"
#include "cases/project_sizing.hpp"
#include "cases/result_json.hpp"
#include "cases/trace_sizing.hpp"
#include "cli/cli_support.hpp"
#include "common/text.hpp"
#include "report/report_facts.hpp"

namespace zun::cli {
namespace {

// The case command's options as CLI11 fills them; an empty string means the option was not given.
struct CaseOptions {
    std::string file;
    std::string table;
    std::string report;
    bool json = false;
};

// The JSON line of a case that ended in an error, as batch JSON Lines has it.
std::string ErrorLine(const CaseOutcome& o, const std::optional<std::string>& name) {
    // The messages come from whichever sized part the outcome holds: the simple one first, else
    // the elevator's, else none.
    nlohmann::json j = FailureJson(*o.failure,
                                   o.simple     ? o.simple->messages
                                   : o.elevator ? o.elevator->messages
                                                : std::vector<Said>{},
                                   {});
    if (name) j["name"] = *name;
    j["kind"] = o.kind == SizingCase::Kind::Elevator ? "elevator" : "simple";
    // A compact dump that keeps non-ASCII text; bytes that are not valid UTF-8 are replaced
    // instead of making dump throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads the project, refuses a --report that clashes or does not fit one case, sizes every case in
// one call, prints each outcome with its change warnings, then sizes and prints the project's
// buses. Returns the highest exit status that any case or bus gave.
int RunCase(const CaseOptions& o, Streams s) {
    SizingProject project;
    try {
        // A project that cannot be read ends the run before anything is printed.
        project = ReadProjectFile(o.file);
    } catch (const Error& e) {
        return ReportError(s.err, "zun-size: " + e.text());
    }
    // A project of zero cases is refused as well, not only one with many cases.
    if (!o.report.empty() && project.cases.size() != 1) {
        s.err << "zun-size: "
              << Fill(ZUN_TR("zun-size",
                             "--report writes the report of one case; %1 holds %2 (zun-size batch FILE "
                             "--report-dir DIR writes one for each)"),
                      {PrintableText(o.file), std::to_string(project.cases.size())})
              << "\n";
        return kExitUsage;
    }
    // The report never writes over what the cases are read from.
    std::vector<std::pair<std::string, std::string>> inputs = {{ZUN_TR("zun-size", "the case file it reads"), o.file},
                                                               TableInput(o.table)};
    for (const SizingCase& c : project.cases) {
        if (const auto trace = c.kind() == SizingCase::Kind::Simple ? c.Trace() : std::nullopt) {
            const std::filesystem::path named(trace->file);
            // A relative trace path is resolved against the case's home directory before the clash
            // check.
            inputs.push_back({ZUN_TR("zun-size", "the trace a case was sized from"),
                              (named.is_relative() ? c.home() / named : named).string()});
        }
    }
    // Only --report writes a file here, and it is checked against the case file, the table and
    // every simple case's trace.
    if (const auto same = OutputClashText({{"--report", o.report}}, inputs)) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    // Notes from reading the project go to standard error, each after the file's name; their index
    // is not shown.
    for (const auto& [index, note] : project.readNotes)
        s.err << "zun-size: " << PrintableText(o.file) << ": " << note << "\n";
    const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
    // The table read and hashed once for every case.
    const std::vector<CaseOutcome> outcomes = SizeProject(project, tables, TableSha256Of, true);
    int status = kExitOk;
    const bool many = project.cases.size() > 1;
    for (std::size_t k = 0; k < project.cases.size(); ++k) {
        const SizingCase& sized = project.cases[k];
        const CaseOutcome& outcome = outcomes[k];
        const std::string name = CaseShownName(sized.name(), k + 1);
        // With several cases and no JSON, each case gets a heading, with a blank line before every
        // heading except the first.
        if (many && !o.json)
            s.out << (k ? "\n" : "") << Fill(ZUN_TR("Readable", "Case: %1"), {PrintableText(name)}) << "\n";
        SizingOutput output{.json = o.json,
                            .report = o.report,
                            .notes = sized.notes(),
                            .machine = outcome.machine ? &*outcome.machine : nullptr};
        // A single case passes its name on only if it has one; among several cases the name is
        // always passed on, even when it is empty.
        if (many || !sized.name().empty()) output.name = sized.name();
        // A failed case's JSON line is printed here, before the Show call.
        if (o.json && outcome.failure) s.out << ErrorLine(outcome, output.name) << "\n";
        // Among several cases, a failed case with no name of its own takes the numbered name from
        // CaseShownName.
        if (many && outcome.failure && !output.name) output.name = name;
        if (outcome.failure) output.json = false;  // its JSON line is the one above
        const int caseStatus = sized.kind() == SizingCase::Kind::Elevator
                                   ? ShowElevator(outcome.elevatorTexts, outcome.ElevatorSized(), output, s)
                                   : ShowSimple(outcome.simpleInputs, outcome.SimpleSized(), output, s);
        // The run's status is the highest code any case returned, so later successes do not hide
        // an earlier failure.
        status = std::max(status, caseStatus);
        // Tell when the table or the program now gives another result.
        if (outcome.changed)
            s.err << "zun-size: " << PrintableText(name) << ": " << PrintableText(*outcome.changed) << "\n";
        // And when the trace the duty was condensed from is gone or changed.
        std::optional<TraceRecord> trace;
        // A trace record that cannot be read skips only this check; the case's own output has
        // already been written.
        try {
            trace = sized.Trace();
        } catch (const Error&) {}
        if (trace) {
            if (const auto change = TraceFileChange(
                    *trace, sized.home(), [](const std::filesystem::path& p) { return TraceFileSha256(p); })) {
                s.err << "zun-size: " << PrintableText(name) << ": " << PrintableText(*change) << "\n";
            }
        }
    }
    // The DC buses a project holds beside its cases, each after them; one
    // that cannot be sized is said and the others go on.
    std::vector<BusFile> buses;
    // A failure to read the buses is reported and marks the run as an error; the loop below then
    // has no buses to size.
    try {
        buses = ProjectBuses(project, std::filesystem::path(o.file).filename().string(),
                             std::filesystem::path(o.file).parent_path());
    } catch (const Error& e) {
        s.err << "zun-size: " << e.text() << "\n";
        status = std::max(status, static_cast<int>(kExitError));
    }
    for (const SizedBus& b : SizeBuses(buses, tables)) {
        if (b.failure) {
            // A bus that never brakes is printed as a result, not an error, and leaves the status
            // unchanged.
            if (b.failure->said().code == std::string("never_brakes")) {
                if (o.json) {
                    s.out << JsonLine({{"bus", {{"name", b.bus.name}, {"never_brakes", true}}},
                                       {"message", b.failure->text()}})
                          << "\n";
                } else {
                    s.out << "\n"
                          << Fill(ZUN_TR("Readable", "Bus %1"), {PrintableText(b.bus.name)}) << "\n"
                          << b.failure->text() << "\n";
                }
                continue;
            }
            // Any other bus failure goes to standard error, and the remaining buses are still
            // sized.
            s.err << "zun-size: "
                  << Fill(ZUN_TR("zun-size", "bus %1: %2"), {PrintableText(b.bus.name), b.failure->text()}) << "\n";
            status = std::max(status, static_cast<int>(kExitError));
            continue;
        }
        if (o.json) {
            s.out << JsonLine({{"bus", BusJson(b.bus, *b.result)}}) << "\n";
        } else {
            // A blank line separates each bus from what was printed before it.
            s.out << "\n";
            PrintBus(s.out, b.bus, *b.result);
        }
    }
    return status;
}

}  // namespace

// Registers the case subcommand; the options live in a shared CaseOptions, and status is set by
// reference when the callback runs after parsing.
void AddCaseCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<CaseOptions>();
    CLI::App* sub = app.add_subcommand(
        "case",
        ZUN_TR_NOOP("zun-size", "Sizes a case file (.zun), or every case of a project (.zunproj or JSON Lines)"));
    sub->add_option("file", o->file, ZUN_TR_NOOP("zun-size", "The case or project file"))
        ->required()
        ->check(NonEmptyPath());
    sub->add_option("--table", o->table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    sub->add_option("--report", o->report,
                    ZUN_TR_NOOP("zun-size", "Also write the sizing report of a single case, a PDF, to this file"))
        ->check(NonEmptyPath());
    sub->add_flag("--json", o->json, ZUN_TR_NOOP("zun-size", "Write one JSON object for each case"));
    sub->callback([o, streams, &status]() { status = RunCase(*o, streams); });
}

}  // namespace zun::cli
