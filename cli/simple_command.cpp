// zun-size simple: the simple duty selection of the "Current Selection" tab.
#include <ostream>

#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "cases/case_sizing.hpp"
#include "cases/result_json.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "duty/simple_selection.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"

namespace zun::cli {
namespace {

// Adds the outputs that only the simple command has to the shared entry options. `map` holds the
// two ENTRY:FROM:TO:N texts of --map, which the option limits to exactly two values. It is allowed
// only together with --report.
struct SimpleOptions : SimpleEntryOptions {
    std::string report;
    std::vector<std::string> map;
    std::string saveCase;
    bool json = false;
};

// Writes one indented line per figure, each label padded to 22 columns. The duty fields (dutyText,
// duty, timeIndex, permissibleCurrent), temperatureFactor, unitCurrent and selectionCurrent are
// dereferenced without a check. ShowSimple therefore calls this only after a sizing that did not
// fail.
void PrintReport(std::ostream& out, const SimpleSelectionInputs& in, const SimpleSelectionResult& r) {
    auto line = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 22) << value << "\n";
    };
    // Shown in place of a voltage class or condition that the user did not give.
    const std::string none = ZUN_TR("Readable", "(none chosen)");
    out << ZUN_TR("Readable", "Simple selection") << "\n";
    if (r.table) line(ZUN_TR("Readable", "Table"), TableOriginText(*r.table));
    line(ZUN_TR("Readable", "Voltage class"), in.voltage ? VoltageText(*in.voltage) : none);
    line(ZUN_TR("Readable", "Condition"),
         in.condition ? Translate("Selection", kConditionTexts[static_cast<int>(*in.condition)]) : none);
    line(ZUN_TR("Readable", "Current"), in.currentText + " A");
    line(ZUN_TR("Readable", "Temperature"), in.temperatureText + " ℃");
    // A continuous duty has no working time or period, so its duty, time index and permissible
    // current are not printed.
    if (in.continuous) {
        line(ZUN_TR("Readable", "Duty"), ZUN_TR("Readable", "continuous"));
    } else {
        line(ZUN_TR("Readable", "Working time"), in.workingTimeText + " s");
        line(ZUN_TR("Readable", "Period"), in.periodText + " s");
        line(ZUN_TR("Readable", "Duty"), *r.dutyText + " %ED (" + FormatSingle(*r.duty) + ")");
        // The time index counts tenths of a second, so its seconds appear beside it: an index of
        // 25 is shown with 2.5 s.
        line(ZUN_TR("Readable", "Time index"),
             std::to_string(*r.timeIndex) + " (" + FormatNumber(*r.timeIndex * 0.1) + " s)");
        line(ZUN_TR("Readable", "Permissible current"), FormatSingle(*r.permissibleCurrent) + " %");
    }
    line(ZUN_TR("Readable", "Temperature factor"), FormatSingle(*r.temperatureFactor));
    // Present only when the sizing used a temperature other than the one entered.
    if (r.temperatureText)
        line(ZUN_TR("Readable", "Temperature used"),
             Fill(ZUN_TR("Readable", "%1 ℃ (corrected)"), {*r.temperatureText}));
    for (const auto& m : r.messages) line(ZUN_TR("Readable", "Message"), m.text);
    for (const auto& n : r.notes) line(ZUN_TR("Readable", "Note"), n.text);
    for (const auto& w : r.warnings) line(ZUN_TR("Readable", "Warning"), w.text);
    // Without a voltage class there is no catalogue to pick from. The current lines are skipped
    // and the model line says why.
    if (!in.voltage) {
        line(ZUN_TR("Readable", "Model"), ZUN_TR("Readable", "none selected: no voltage class chosen"));
        return;
    }
    line(ZUN_TR("Readable", "Unit AC current"), FormatSingle(*r.unitCurrent) + " A");
    line(ZUN_TR("Readable", "Selection current"), FormatSingle(*r.selectionCurrent) + " A");
    // HeadroomText gets the permissible current as a one-element list when the result has one, and
    // an empty list otherwise.
    if (r.model) {
        std::vector<float> permissible;
        if (r.permissibleCurrent) permissible.push_back(*r.permissibleCurrent);
        line(ZUN_TR("Readable", "Model"),
             Fill(ZUN_TR("Readable", "%1 (limit %2 A%3)"),
                  {r.model->name, FormatNumber(r.model->limit),
                   HeadroomText(*in.voltage, *r.selectionCurrent, permissible, *r.model)}));
    } else {
        // No model means the selection current went past every limit. The catalogue's last entry
        // is the one named as the largest.
        const auto models = UnitCatalogue(*in.voltage);
        line(ZUN_TR("Readable", "Model"),
             Fill(ZUN_TR("Readable", "none: the selection current exceeds the largest model's limit of %1 A"),
                  {FormatNumber(models.back().limit)}));
    }
}

// An output path that clashes with another output or with the table file read is refused with a
// usage exit before anything is sized. Without --table, the program's found table is used.
int RunSimple(const SimpleOptions& o, Streams s) {
    if (const auto same =
            OutputClashText({{"--report", o.report}, {"--save-case", o.saveCase}}, {TableInput(o.table)})) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    const SimpleSelectionInputs in = SimpleInputsOf(o);
    return SizeSimple(in, o.energy, o.table.empty() ? FoundTableSource() : FileTableSource(o.table),
                      {.json = o.json, .report = o.report, .saveCase = o.saveCase, .map = o.map}, s);
}

}  // namespace

// Sizes the case, writes the case file if asked, then shows the result. The case file is written
// before any output, and it is written whether or not the sizing failed.
int SizeSimple(const SimpleSelectionInputs& in, const EnergyEntries& entries, const TableSource& tables,
               const SizingOutput& o, Streams s) {
    const SimpleSizing sized = SizeSimpleCase(in, entries, tables, true);
    const SimpleSelectionResult& r = sized.result;
    if (!o.saveCase.empty()) {
        SizingCase kept = SizingCase::FromSimple(in);
        kept.SetEnergy(entries);
        // What this run reports: the energy block's failure too.
        kept.SetSaved(SavedResultOf(r.model, r.selectionCurrent, r.messages, sized.failure, r.table));
        WriteCaseFile(o.saveCase, kept);
    }
    return ShowSimple(in, sized, o, s);
}

// Notes always go to standard error. On failure, the warnings go to standard error and a JSON
// failure object goes to the output when --json is set. No report is written, and ReportFailure's
// status is returned. On success, the PDF report is written first, then either one JSON line or
// the readable text.
int ShowSimple(const SimpleSelectionInputs& in, const SimpleSizing& sized, const SizingOutput& o, Streams s) {
    const SimpleSelectionResult& r = sized.result;
    for (const Said& note : sized.notes) s.err << "zun-size: " << note.text << "\n";
    if (sized.failure) {
        for (const Said& w : r.warnings) s.err << "zun-size: " << ZUN_TR("zun-size", "warning: ") << w.text << "\n";
        if (o.json) {
            nlohmann::json j = FailureJson(*sized.failure, r.messages, r.warnings);
            // A named case (as in a batch row) carries its name in the failure object as well.
            if (o.name) j["name"] = *o.name;
            s.out << JsonLine(j) << "\n";
        }
        return ReportFailure(s.err, *sized.failure, o.name);
    }
    if (!o.report.empty()) {
        // The map is sized against the same table the result used, through
        // SharedTableSource(r.table), so the map and the result agree.
        const auto map = ReportMapOf(o.map, in, SharedTableSource(r.table));
        WriteSimpleReport(o.report, in, r, nullptr, sized.energy ? &*sized.energy : nullptr,
                          {o.name.value_or(""), o.notes}, map ? &*map : nullptr, nullptr, o.machine);
    }
    if (o.json) {
        nlohmann::json j = SizingJson(sized, o.name);
        if (o.machine) j["machine"] = MachineJson(o.machine->texts, o.machine->cycle);
        s.out << JsonLine(j) << "\n";
    } else {
        // In the readable form, the machine's cycle comes before the selection block, and headroom
        // and energy follow it.
        if (o.machine) PrintMachine(s.out, o.machine->cycle);
        PrintReport(s.out, in, r);
        if (sized.headroom) PrintHeadroom(s.out, *sized.headroom, 22);
        if (sized.energy) PrintEnergy(s.out, *sized.energy, false);
    }
    return kExitOk;
}

// Only the voltage is parsed here. The current, temperature, time and period stay as the texts
// given, for the sizing to read. The IsMember transform replaces a case-insensitive match with the
// listed spelling, so the exact comparisons below work. Without --condition, the condition stays
// unset.
SimpleSelectionInputs SimpleInputsOf(const SimpleEntryOptions& o) {
    SimpleSelectionInputs in;
    in.voltage = ParseVoltage(o.voltage);
    if (o.condition == kConditionOptions[0]) in.condition = CurrentCondition::DcBus;
    if (o.condition == kConditionOptions[1]) in.condition = CurrentCondition::UnitOutput;
    in.currentText = o.current;
    in.temperatureText = o.temperature;
    in.workingTimeText = o.time;
    in.periodText = o.period;
    in.continuous = o.continuous;
    return in;
}

// Shared by simple, sweep simple and map simple. `required` is false for sweep and map, because
// the varied entry may be the one left out. The returned handles let callers count which entries
// were given.
SimpleEntryHandles AddSimpleEntryOptions(CLI::App* sub, SimpleEntryOptions& o, bool required) {
    sub->add_option("--voltage", o.voltage, ZUN_TR_NOOP("zun-size", "Voltage class"))->transform(VoltageOption());
    sub->add_option("--condition", o.condition,
                    std::string(kConditionOptions[0]) + ": " + Translate("Selection", kDcBusConditionText) + "; " +
                        kConditionOptions[1] + ": " + Translate("Selection", kUnitOutputConditionText))
        ->transform(CLI::IsMember({kConditionOptions[0], kConditionOptions[1]}, CLI::ignore_case));
    SimpleEntryHandles h;
    h.current = sub->add_option("--current", o.current, ZUN_TR_NOOP("zun-size", "Current (A)"))->required(required);
    h.temperature = sub->add_option("--temperature", o.temperature, ZUN_TR_NOOP("zun-size", "Ambient temperature (℃)"))
                        ->required(required);
    h.time = sub->add_option("--time", o.time, ZUN_TR_NOOP("zun-size", "Working time t (s)"));
    h.period = sub->add_option("--period", o.period, ZUN_TR_NOOP("zun-size", "Period T (s)"));
    h.continuous =
        sub->add_flag("--continuous", o.continuous, ZUN_TR_NOOP("zun-size", "The current flows without pause"));
    // --continuous cannot be combined with --time or --period.
    h.continuous->excludes(h.time)->excludes(h.period);
    // Only a single case needs time and period together. In sweep or map, one of them may be the
    // varied entry.
    if (required) {
        h.time->needs(h.period);
        h.period->needs(h.time);
    }
    sub->add_option("--table", o.table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    AddEnergyOptions(sub, o.energy, false);
    return h;
}

// The options live in a shared_ptr held by the callback, because the callback runs at parse time,
// after this function has returned. `status` must outlive parsing for the same reason.
void AddSimpleCommand(CLI::App& app, Streams streams, int& status) {
    auto options = std::make_shared<SimpleOptions>();
    CLI::App* sub =
        app.add_subcommand("simple", ZUN_TR_NOOP("zun-size", "Simple duty selection (current, working time, period)"));
    const SimpleEntryHandles h = AddSimpleEntryOptions(sub, *options, true);
    auto* report = sub->add_option("--report", options->report,
                                   ZUN_TR_NOOP("zun-size", "Also write the sizing report, a PDF, to this file"))
                       ->check(NonEmptyPath());
    // Exactly two ranges (across, then upward), accepted only when --report is given.
    sub->add_option(
           "--map", options->map,
           ZUN_TR_NOOP("zun-size",
                       "End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 "
                       "values each)"))
        ->expected(2)
        ->needs(report);
    sub->add_flag("--json", options->json, ZUN_TR_NOOP("zun-size", "Write one JSON object"));
    sub->add_option("--save-case", options->saveCase,
                    ZUN_TR_NOOP("zun-size", "Also save the entries and the result as a case file (.zun)"))
        ->check(NonEmptyPath());
    sub->callback([options, streams, &status, time = h.time, continuous = h.continuous]() {
        // Since --time needs --period here, an absent --time together with an absent --continuous
        // means no duty form was given at all.
        if (!continuous->count() && !time->count()) {
            throw CLI::ValidationError("simple", ZUN_TR("zun-size", "give --time and --period, or --continuous"));
        }
        status = RunSimple(*options, streams);
    });
}

}  // namespace zun::cli
