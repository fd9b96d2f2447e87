// zun-size elevator: the elevator calculation of the "Elevator Application" tab.
#include <ostream>

#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "cases/case_sizing.hpp"
#include "cases/result_json.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "elevator/elevator_calculation.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"

namespace zun::cli {
namespace {

struct ElevatorOptions : ElevatorEntryOptions {
    std::string report;
    std::vector<std::string> map;
    std::string saveCase;
    bool json = false;
};

// Reads `*r.inputs` and the three speed and torque texts without checking them. It is reached only
// from ShowElevator after the sizing ended without a failure, and it relies on those parts being
// set by then.
void PrintReport(std::ostream& out, const ElevatorResult& r) {
    const ElevatorInputs& in = *r.inputs;
    auto line = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 24) << value << "\n";
    };
    // `kSuspensionTexts` is indexed by the enum's integer value, so its order must follow
    // `Suspension`'s. A case with no voltage class prints a phrase in place of one.
    out << Fill(ZUN_TR("Readable", "Elevator selection (%1, %2)"),
                {kSuspensionTexts[static_cast<int>(in.suspension)],
                 in.voltage ? std::string(VoltageText(*in.voltage))
                            : std::string(ZUN_TR("Readable", "no voltage class chosen"))})
        << "\n";
    if (r.table) line(ZUN_TR("Readable", "Table"), TableOriginText(*r.table));
    line(ZUN_TR("Readable", "Motor demand speed"), *r.motorSpeedText + " rpm");
    line(ZUN_TR("Readable", "Motor demand torque"), *r.torqueText + " kg-m");
    line(ZUN_TR("Readable", "Max. motor torque"), *r.maxTorqueText + " kg-m");
    // The two labels are padded to 19 and 9 columns. Each row gives the segment name 17 columns
    // plus two spaces, which also makes 19, so the headings line up over the numbers.
    out << "  " << PadColumns(ZUN_TR("Readable", "Segment"), 19) << PadColumns(ZUN_TR("Readable", "mode"), 9)
        << "   P (W)     Pm (W)   I_vfd (A)   I_u (A)\n";
    // The loop runs over `r.currents` and uses the same index `k` into `r.load.segments` and
    // `kSegmentNames`. Both must therefore hold at least as many entries as there are currents.
    // Powers are printed with 1 decimal, the VFD current with 2 and the unit current with 3, each
    // right-aligned in 9 columns.
    for (std::size_t k = 0; k < r.currents.size(); ++k) {
        const auto& s = r.load.segments[k];
        const auto& c = r.currents[k];
        const char* mode = s.mode == DriveMode::Motor ? ZUN_TR("Readable", "motor") : ZUN_TR("Readable", "generator");
        out << "  " << PadColumns(Translate("Segments", kSegmentNames[k]), 17) << "  " << PadColumns(mode, 9) << " "
            << PadLeft(FixedText(s.loadPower, 1), 9) << "  " << PadLeft(FixedText(s.shaftPower, 1), 9) << "  "
            << PadLeft(FixedText(c.vfdCurrent, 2), 9) << "  " << PadLeft(FixedText(c.unitCurrent, 3), 9) << "\n";
    }
    // The energy is in joules: dividing by 1000 gives kJ and dividing by 3600 gives Wh. For
    // example, 7200 J prints as "7.20 kJ per round trip (2.00 Wh)".
    const double energy = ReturnedEnergy(r.currents, in);
    line(ZUN_TR("Readable", "Energy returned"), Fill(ZUN_TR("Readable", "%1 kJ per round trip (%2 Wh)"),
                                                     {FixedText(energy / 1000.0, 2), FixedText(energy / 3600.0, 2)}));
    // The requirement lines appear only when a requirement was computed. Within them, the
    // up-deceleration line appears only when `upComputed` is set.
    if (const auto& q = r.requirement) {
        line(ZUN_TR("Readable", "Feedback pattern"),
             q->pattern ? PatternText(*q->pattern) : ZUN_TR("Readable", "general rule"));
        line(ZUN_TR("Readable", "Down travel"),
             Fill(ZUN_TR("Readable", "t1 %1 s, duty %2 %ED, index %3, permissible %4 %, x1 %5 A"),
                  {FormatSingle(q->workingTime), FormatSingle(q->duty), std::to_string(q->timeIndex),
                   FormatSingle(q->permissibleCurrent), FormatSingle(q->equivalentCurrent)}));
        if (q->upComputed) {
            line(ZUN_TR("Readable", "Up deceleration"),
                 Fill(ZUN_TR("Readable", "duty %1 %ED, index %2, permissible %3 %, x2 %4 A"),
                      {FormatSingle(q->upDuty), std::to_string(q->upTimeIndex), FormatSingle(q->upPermissibleCurrent),
                       FormatSingle(q->upEquivalentCurrent)}));
        }
        line(ZUN_TR("Readable", "Selection current"), FormatSingle(q->selectionCurrent) + " A");
    }
    for (const auto& m : r.messages) line(ZUN_TR("Readable", "Message"), m.text);
    for (const auto& n : r.notes) line(ZUN_TR("Readable", "Note"), n.text);
    for (const auto& w : r.warnings) line(ZUN_TR("Readable", "Warning"), w.text);
    // HeadroomText dereferences `in.voltage` and `r.requirement` here, so a chosen model is taken
    // to imply both. Without a model, the line explains itself only when a requirement exists but
    // no voltage class was given. Any other case without a model prints no Model line.
    if (r.model) {
        line(ZUN_TR("Readable", "Model"), Fill(ZUN_TR("Readable", "%1 (limit %2 A%3)"),
                                               {r.model->name, FormatNumber(r.model->limit),
                                                HeadroomText(*in.voltage, r.requirement->selectionCurrent,
                                                             r.requirement->PermissibleCurrents(), *r.model)}));
    } else if (!in.voltage && r.requirement) {
        line(ZUN_TR("Readable", "Model"), ZUN_TR("Readable", "none selected: no voltage class chosen"));
    }
}

// Checks the output clash before anything is sized or written. The report and case file are
// compared with each other and with the table that will be read, which is the found table when
// `--table` is empty. A clash returns kExitUsage (2).
int RunElevator(ElevatorOptions o, Streams s) {
    if (const auto same =
            OutputClashText({{"--report", o.report}, {"--save-case", o.saveCase}}, {TableInput(o.table)})) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    const ElevatorTexts t = ElevatorTextsOf(o);
    // The outputs leave out a case name, notes and a machine, since a lone `elevator` run is not
    // one of a project's cases.
    return SizeElevator(t, o.energy, o.table.empty() ? FoundTableSource() : FileTableSource(o.table),
                        {.json = o.json, .report = o.report, .saveCase = o.saveCase, .map = o.map}, s);
}

}  // namespace

// Writes the case file before anything is shown, so it is saved even when the sizing failed. Its
// saved result then carries that failure. A selection current is stored only when a requirement
// was computed.
int SizeElevator(const ElevatorTexts& t, const EnergyEntries& entries, const TableSource& tables, const SizingOutput& o,
                 Streams s) {
    const ElevatorSizing sized = SizeElevatorCase(t, entries, tables, true);
    const ElevatorResult& r = sized.result;
    if (!o.saveCase.empty()) {
        SizingCase kept = SizingCase::FromElevator(t);
        kept.SetEnergy(entries);
        const std::optional<float> x =
            r.requirement ? std::optional<float>(r.requirement->selectionCurrent) : std::nullopt;
        // What this run reports: the energy block's failure too.
        kept.SetSaved(SavedResultOf(r.model, x, r.messages, sized.failure, r.table));
        WriteCaseFile(o.saveCase, kept);
    }
    return ShowElevator(t, sized, o, s);
}

// Notes go to the error stream first. On failure, warnings are printed with a "warning: " prefix,
// a failure JSON object is written if `--json` was asked for (named when `o.name` is set), and
// ReportFailure returns kExitError. On success, the report file is written before standard output.
int ShowElevator(const ElevatorTexts& t, const ElevatorSizing& sized, const SizingOutput& o, Streams s) {
    const ElevatorResult& r = sized.result;
    for (const Said& note : sized.notes) s.err << "zun-size: " << note.text << "\n";
    if (sized.failure) {
        for (const Said& w : r.warnings) s.err << "zun-size: " << ZUN_TR("zun-size", "warning: ") << w.text << "\n";
        if (o.json) {
            nlohmann::json j = FailureJson(*sized.failure, r.messages, r.warnings);
            if (o.name) j["name"] = *o.name;
            s.out << JsonLine(j) << "\n";
        }
        return ReportFailure(s.err, *sized.failure, o.name);
    }
    if (!o.report.empty()) {
        // The map is drawn from the same table the result used, through SharedTableSource, so the
        // map and the result agree.
        const auto map = ReportMapOf(o.map, t, SharedTableSource(r.table));
        // `sized.energy` is dereferenced without a check on this success path. A report without
        // `--map` receives a null map.
        WriteElevatorReport(o.report, t, r, &*sized.energy, {o.name.value_or(""), o.notes}, map ? &*map : nullptr);
    }
    if (o.json) {
        s.out << JsonLine(SizingJson(sized, o.name)) << "\n";
    } else {
        PrintReport(s.out, r);
        if (sized.headroom) PrintHeadroom(s.out, *sized.headroom, 24);
        PrintEnergy(s.out, *sized.energy, true);
    }
    return kExitOk;
}

// Any suspension text other than `kSuspensionTexts[0]` becomes TwoToOne. The `--suspension`
// option's IsMember check admits only the two texts. ParseVoltage gives no class for an empty
// `--voltage`.
ElevatorTexts ElevatorTextsOf(const ElevatorEntryOptions& o) {
    ElevatorTexts t = o.texts;
    t.suspension = o.suspension == kSuspensionTexts[0] ? Suspension::OneToOne : Suspension::TwoToOne;
    t.voltage = ParseVoltage(o.voltage);
    return t;
}

// When `required` is false, the caller may leave entries out, such as the varied entry of a sweep.
// `--suspension` stays required in every case. Options with `capture_default_str` show the value
// already held in the texts as their default in help.
void AddElevatorEntryOptions(CLI::App* sub, ElevatorEntryOptions& o, bool required) {
    ElevatorTexts& t = o.texts;
    sub->add_option("--suspension", o.suspension, ZUN_TR_NOOP("zun-size", "Suspension ratio"))
        ->required()
        ->check(CLI::IsMember({kSuspensionTexts[0], kSuspensionTexts[1]}));
    sub->add_option("--max-load", t.maxLoad, ZUN_TR_NOOP("zun-size", "Max. load (kg)"))->required(required);
    sub->add_option("--car-weight", t.carWeight, ZUN_TR_NOOP("zun-size", "Elevator weight (kg)"))->required(required);
    sub->add_option("--weighting", t.weighting, ZUN_TR_NOOP("zun-size", "Weighting coefficient"))
        ->capture_default_str();
    sub->add_option("--speed", t.speed, ZUN_TR_NOOP("zun-size", "Speed (m/min)"))->required(required);
    sub->add_option("--cable-diameter", t.cableDiameter, ZUN_TR_NOOP("zun-size", "Cable diameter (m)"))
        ->required(required);
    sub->add_option("--me-efficiency", t.meEfficiency, ZUN_TR_NOOP("zun-size", "ME efficiency"))->capture_default_str();
    sub->add_option("--inertia", t.inertia, ZUN_TR_NOOP("zun-size", "Motor inertia (kg-m^2)"))->required(required);
    sub->add_option("--reduction-ratio", t.reductionRatio, ZUN_TR_NOOP("zun-size", "Reduction ratio"))
        ->required(required);
    sub->add_option("--motor-efficiency", t.motorEfficiency, ZUN_TR_NOOP("zun-size", "Motor efficiency"))
        ->capture_default_str();
    sub->add_option("--voltage", o.voltage, ZUN_TR_NOOP("zun-size", "ZUN voltage class"))->transform(VoltageOption());
    sub->add_option("--vfd-voltage", t.vfdVoltage, ZUN_TR_NOOP("zun-size", "VFD voltage (V)"))->required(required);
    sub->add_option("--pf-motor", t.pfMotor, ZUN_TR_NOOP("zun-size", "Power factor in motor mode"))
        ->capture_default_str();
    sub->add_option("--pf-generator", t.pfGenerator, ZUN_TR_NOOP("zun-size", "Power factor in generator mode"))
        ->capture_default_str();
    sub->add_option("--source-voltage", t.sourceVoltage, ZUN_TR_NOOP("zun-size", "Source voltage (V)"))
        ->required(required);
    sub->add_option("--vfd-efficiency", t.vfdEfficiency, ZUN_TR_NOOP("zun-size", "VFD efficiency"))
        ->capture_default_str();
    sub->add_option("--t1", t.t1, ZUN_TR_NOOP("zun-size", "Acceleration time T1 (s)"))->required(required);
    sub->add_option("--t2", t.t2, ZUN_TR_NOOP("zun-size", "Run time T2 (s)"))->required(required);
    sub->add_option("--t3", t.t3, ZUN_TR_NOOP("zun-size", "Deceleration time T3 (s)"))->required(required);
    sub->add_option("--t4", t.t4, ZUN_TR_NOOP("zun-size", "Stop time T4 (s)"))->required(required);
    sub->add_option("--table", o.table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    AddEnergyOptions(sub, o.energy, true);
}

// The options live in a `shared_ptr` because the callback runs after this function returns.
// `status` is captured by reference, so the caller's int must outlive the parse.
void AddElevatorCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<ElevatorOptions>();
    CLI::App* sub = app.add_subcommand(
        "elevator", ZUN_TR_NOOP("zun-size", "Elevator application (loads, motor, drive and travel times)"));
    AddElevatorEntryOptions(sub, *o, true);
    auto* report = sub->add_option("--report", o->report,
                                   ZUN_TR_NOOP("zun-size", "Also write the sizing report, a PDF, to this file"))
                       ->check(NonEmptyPath());
    // `--map` takes exactly two values and is refused without `--report`, since the map only ends
    // a report.
    sub->add_option(
           "--map", o->map,
           ZUN_TR_NOOP("zun-size",
                       "End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 "
                       "values each)"))
        ->expected(2)
        ->needs(report);
    sub->add_flag("--json", o->json, ZUN_TR_NOOP("zun-size", "Write one JSON object"));
    sub->add_option("--save-case", o->saveCase,
                    ZUN_TR_NOOP("zun-size", "Also save the entries and the result as a case file (.zun)"))
        ->check(NonEmptyPath());
    sub->callback([o, streams, &status]() { status = RunElevator(*o, streams); });
}

}  // namespace zun::cli
