// zun-size trace: a measured trace of braking current, condensed into a
// simple duty and sized.
#include <ostream>

#include "cases/case_sizing.hpp"
#include "cases/result_json.hpp"
#include "cases/trace_sizing.hpp"
#include "cases/what_if_pictures.hpp"
#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "duty/measured_trace.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"

namespace zun::cli {
namespace {

// The trace file and its reading options, the duty entries that are not taken from the trace, and
// the outputs. `options` is passed to the reader and also saved in the case.
struct TraceCommandOptions {
    std::string file;
    std::string voltage;
    std::string condition;
    std::string temperature;
    std::string table;
    TraceOptionTexts options;
    EnergyEntries energy;
    bool json = false;
    std::string report;
    std::string saveCase;
    std::string svg;
};

// A heading with the file name, made printable, then the trace's figure rows with labels padded to
// 22 columns.
void PrintTrace(std::ostream& out, const MeasuredTrace& t, const std::string& file) {
    out << Fill(ZUN_TR("Readable", "Measured trace %1"), {PrintableText(file)}) << "\n";
    for (const auto& [label, value] : TraceFigureRows(t.layout, t.summary)) {
        out << "  " << PadColumns(label, 22) << value << "\n";
    }
}

int RunTrace(const TraceCommandOptions& o, Streams s) {
    // The trace file and the table file both count as inputs, so no output may be written over
    // either.
    if (const auto same = OutputClashText({{"--report", o.report}, {"--save-case", o.saveCase}, {"--svg", o.svg}},
                                          {{ZUN_TR("zun-size", "the trace it reads"), o.file}, TableInput(o.table)})) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    MeasuredTrace trace;
    // The report and the case name the trace by its file and the SHA-256 of
    // the bytes read (a pipe's too): hashed as they are read, once.
    Sha256Stream hash;
    // The hash is only computed when a report or case file will name the trace.
    const bool hashed = !o.report.empty() || !o.saveCase.empty();
    try {
        // The reader passes each block of bytes to the hash as it reads. A trace that cannot be
        // read ends the command before anything is written.
        trace = ReadTraceFile(o.file, ReadTraceOptions(o.options), nullptr,
                              hashed ? TraceBytes([&hash](std::string_view b) { hash.Add(b); }) : TraceBytes());
    } catch (const Error& e) {
        return ReportFailure(s.err, e);
    }
    const std::string sha256 = hashed ? hash.Hex() : std::string();
    // The picture is drawn from the trace alone, so it is written even when the sizing below
    // fails.
    if (!o.svg.empty()) {
        WriteWhole(o.svg, SvgText(TracePicture(TraceEnvelope(trace.samples, kTraceViewColumns), trace.summary)),
                   "The picture", s);
    }
    for (const Said& w : trace.summary.warnings)
        s.err << "zun-size: " << ZUN_TR("zun-size", "warning: ") << PrintableText(w.text) << "\n";
    // The condition is passed as unset and then set from --condition. The spellings compare
    // exactly because IsMember has already normalised them.
    SimpleSelectionInputs in = TraceDutyInputs(trace.summary, ParseVoltage(o.voltage), std::nullopt, o.temperature);
    if (o.condition == kConditionOptions[0]) in.condition = CurrentCondition::DcBus;
    if (o.condition == kConditionOptions[1]) in.condition = CurrentCondition::UnitOutput;
    const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
    const SimpleSizing sized = SizeTraceDuty(trace.summary, in, o.energy, tables, true);
    // As for a simple case, the case file is written whether or not the sizing failed. It records
    // the trace's file name relative to the case, its hash, the reading options and the trace
    // figures.
    if (!o.saveCase.empty()) {
        SizingCase kept = SizingCase::FromSimple(in);
        kept.SetTrace(TraceRecord{TraceFileName(o.file, o.saveCase), sha256, o.options, TraceJson(trace.summary)});
        kept.SetEnergy(o.energy);
        const SimpleSelectionResult& r = sized.result;
        kept.SetSaved(SavedResultOf(r.model, r.selectionCurrent, r.messages, sized.failure, r.table));
        WriteCaseFile(o.saveCase, kept);
    }
    // The report, with its trace section, is written only for a successful sizing.
    if (!o.report.empty() && !sized.failure) {
        const TraceFacts facts{o.file, sha256, trace.summary, TraceEnvelope(trace.samples, kTraceViewColumns)};
        WriteSimpleReport(o.report, in, sized.result, nullptr, sized.energy ? &*sized.energy : nullptr, {}, nullptr,
                          &facts);
    }
    // A successful JSON run adds the trace figures under "trace" and returns here, so ShowSimple
    // does not write a second object. A failing JSON run goes on to ShowSimple, which writes the
    // failure object.
    if (o.json && !sized.failure) {
        for (const Said& note : sized.notes) s.err << "zun-size: " << note.text << "\n";
        nlohmann::json j = SizingJson(sized);
        j["trace"] = nlohmann::json(TraceJson(trace.summary));
        s.out << JsonLine(j) << "\n";
        return kExitOk;
    }
    // In readable form, the trace figures are printed before the selection block.
    if (!o.json) PrintTrace(s.out, trace, o.file);
    return ShowSimple(in, sized, {.json = o.json}, s);
}

}  // namespace

// The trace's duty (its current or power, and the worst window) comes from the file. Only the
// voltage, the condition and the temperature are entered.
void AddTraceCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<TraceCommandOptions>();
    CLI::App* sub = app.add_subcommand(
        "trace", ZUN_TR_NOOP("zun-size", "A measured trace of braking current, condensed into a duty and sized"));
    sub->add_option("file", o->file,
                    ZUN_TR_NOOP("zun-size", "The trace: a text file of times and currents (or powers)"))
        ->required();
    sub->add_option("--voltage", o->voltage, ZUN_TR_NOOP("zun-size", "Voltage class"))->transform(VoltageOption());
    sub->add_option("--condition", o->condition,
                    ZUN_TR_NOOP("zun-size", "dc: the DC-bus current; ac: the unit's output current"))
        ->transform(CLI::IsMember({kConditionOptions[0], kConditionOptions[1]}, CLI::ignore_case));
    sub->add_option("--temperature", o->temperature, ZUN_TR_NOOP("zun-size", "Ambient temperature (℃)"))->required();
    sub->add_option("--period", o->options.period,
                    ZUN_TR_NOOP("zun-size", "Period T (s): the length of the worst window (default: the whole trace)"));
    sub->add_option("--skip-lines", o->options.skipLines,
                    ZUN_TR_NOOP("zun-size", "Information lines before the header to skip"));
    sub->add_option("--time-column", o->options.timeColumn,
                    ZUN_TR_NOOP("zun-size", "The time's column: its header's name or its number from 1"))
        ->capture_default_str();
    sub->add_option("--time-unit", o->options.timeUnit,
                    ZUN_TR_NOOP("zun-size", "s, ms or us (default: from the header's [ms] or [us], else s)"))
        ->check(CLI::IsMember({"s", "ms", "us"}));
    CLI::Option* current = sub->add_option("--current-column", o->options.currentColumn,
                                           ZUN_TR_NOOP("zun-size", "The braking current's column (A)"))
                               ->capture_default_str();
    // A power column replaces the current column, so the two options cannot be given together.
    sub->add_option("--power-column", o->options.powerColumn,
                    ZUN_TR_NOOP("zun-size", "A braking power's column (W, or kW when its header says [kW]) instead"))
        ->excludes(current);
    sub->add_option("--bus-voltage", o->options.busVoltage,
                    ZUN_TR_NOOP("zun-size", "The DC-bus voltage (V) a power is divided by"));
    sub->add_option("--braking-sign", o->options.brakingSign,
                    ZUN_TR_NOOP("zun-size", "Which sign is braking: positive (default) or negative"))
        ->check(CLI::IsMember({"positive", "negative"}));
    sub->add_option("--table", o->table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    AddEnergyOptions(sub, o->energy, false);
    sub->add_flag("--json", o->json,
                  ZUN_TR_NOOP("zun-size", "Write one JSON object: the trace's figures and the duty's result"));
    sub->add_option("--report", o->report,
                    ZUN_TR_NOOP("zun-size", "Also write the sizing report, a PDF, with the trace's section"))
        ->check(NonEmptyPath());
    sub->add_option(
           "--save-case", o->saveCase,
           ZUN_TR_NOOP(
               "zun-size",
               "Also save the duty, the trace's file, SHA-256 and options and the result as a case file (.zun)"))
        ->check(NonEmptyPath());
    sub->add_option("--svg", o->svg,
                    ZUN_TR_NOOP("zun-size",
                                "Also draw the trace, its worst window shaded, as SVG to this file (- for the output)"))
        ->check(NonEmptyPath());
    sub->callback([o, streams, &status]() { status = RunTrace(*o, streams); });
}

}  // namespace zun::cli
