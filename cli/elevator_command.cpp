// zun-size elevator: the elevator calculation of the "Elevator Application" tab.
#include <ostream>

#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "cases/case_sizing.hpp"
#include "cases/result_json.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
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

void PrintReport(std::ostream& out, const ElevatorResult& r) {
    const ElevatorInputs& in = *r.inputs;
    out << "Elevator selection (" << kSuspensionTexts[static_cast<int>(in.suspension)] << ", "
        << (in.voltage ? VoltageText(*in.voltage) : "no voltage class chosen") << ")\n";
    if (r.table) out << "  Table                   " << TableOriginText(*r.table) << "\n";
    out << "  Motor demand speed      " << *r.motorSpeedText << " rpm\n";
    out << "  Motor demand torque     " << *r.torqueText << " kg-m\n";
    out << "  Max. motor torque       " << *r.maxTorqueText << " kg-m\n";
    out << "  Segment            mode        P (W)     Pm (W)   I_vfd (A)   I_u (A)\n";
    for (std::size_t k = 0; k < r.currents.size(); ++k) {
        const auto& s = r.load.segments[k];
        const auto& c = r.currents[k];
        out << "  " << PadRight(kSegmentNames[k], 17) << "  " << PadRight(s.mode == DriveMode::Motor ? "motor" : "generator", 9)
            << " " << PadLeft(FixedText(s.loadPower, 1), 9) << "  " << PadLeft(FixedText(s.shaftPower, 1), 9) << "  "
            << PadLeft(FixedText(c.vfdCurrent, 2), 9) << "  " << PadLeft(FixedText(c.unitCurrent, 3), 9) << "\n";
    }
    const double energy = ReturnedEnergy(r.currents, in);
    out << "  Energy returned         " << FixedText(energy / 1000.0, 2) << " kJ per round trip ("
        << FixedText(energy / 3600.0, 2) << " Wh)\n";
    if (const auto& q = r.requirement) {
        out << "  Feedback pattern        " << (q->pattern ? PatternText(*q->pattern) : "general rule") << "\n";
        out << "  Down travel             t1 " << FormatSingle(q->workingTime) << " s, duty " << FormatSingle(q->duty)
            << " %ED, index " << q->timeIndex << ", permissible " << FormatSingle(q->permissibleCurrent)
            << " %, x1 " << FormatSingle(q->equivalentCurrent) << " A\n";
        if (q->upComputed) {
            out << "  Up deceleration         duty " << FormatSingle(q->upDuty) << " %ED, index " << q->upTimeIndex
                << ", permissible " << FormatSingle(q->upPermissibleCurrent) << " %, x2 "
                << FormatSingle(q->upEquivalentCurrent) << " A\n";
        }
        out << "  Selection current       " << FormatSingle(q->selectionCurrent) << " A\n";
    }
    for (const auto& m : r.messages) out << "  Message                 " << m << "\n";
    for (const auto& n : r.notes) out << "  Note                    " << n << "\n";
    for (const auto& w : r.warnings) out << "  Warning                 " << w << "\n";
    if (r.model) {
        out << "  Model                   " << r.model->name << " (limit " << FormatNumber(r.model->limit) << " A"
            << HeadroomText(*in.voltage, r.requirement->selectionCurrent,
                            r.requirement->PermissibleCurrents(), *r.model)
            << ")\n";
    } else if (!in.voltage && r.requirement) {
        out << "  Model                   none selected: no voltage class chosen\n";
    }
}

int RunElevator(ElevatorOptions o, Streams s) {
    if (const auto same = SameOutputText({{"--report", o.report}, {"--save-case", o.saveCase}})) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    const ElevatorTexts t = ElevatorTextsOf(o);
    return SizeElevator(t, o.energy, o.table.empty() ? FoundTableSource() : FileTableSource(o.table),
                        {.json = o.json, .report = o.report, .saveCase = o.saveCase, .map = o.map}, s);
}

}  // namespace

int SizeElevator(const ElevatorTexts& t, const EnergyEntries& entries, const TableSource& tables,
                 const SizingOutput& o, Streams s) {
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

int ShowElevator(const ElevatorTexts& t, const ElevatorSizing& sized, const SizingOutput& o, Streams s) {
    const ElevatorResult& r = sized.result;
    for (const std::string& note : sized.notes) s.err << "zun-size: " << note << "\n";
    if (sized.failure) {
        for (const std::string& w : r.warnings) s.err << "zun-size: warning: " << w << "\n";
        return ReportFailure(s.err, *sized.failure, o.name);
    }
    if (!o.report.empty()) {
        const auto map = ReportMapOf(o.map, t, SharedTableSource(r.table));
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

ElevatorTexts ElevatorTextsOf(const ElevatorEntryOptions& o) {
    ElevatorTexts t = o.texts;
    t.suspension = o.suspension == kSuspensionTexts[0] ? Suspension::OneToOne : Suspension::TwoToOne;
    t.voltage = ParseVoltage(o.voltage);
    return t;
}

void AddElevatorEntryOptions(CLI::App* sub, ElevatorEntryOptions& o, bool required) {
    ElevatorTexts& t = o.texts;
    sub->add_option("--suspension", o.suspension, "Suspension ratio")
        ->required()
        ->check(CLI::IsMember({kSuspensionTexts[0], kSuspensionTexts[1]}));
    sub->add_option("--max-load", t.maxLoad, "Max. load (kg)")->required(required);
    sub->add_option("--car-weight", t.carWeight, "Elevator weight (kg)")->required(required);
    sub->add_option("--weighting", t.weighting, "Weighting coefficient")->capture_default_str();
    sub->add_option("--speed", t.speed, "Speed (m/min)")->required(required);
    sub->add_option("--cable-diameter", t.cableDiameter, "Cable diameter (m)")->required(required);
    sub->add_option("--me-efficiency", t.meEfficiency, "ME efficiency")->capture_default_str();
    sub->add_option("--inertia", t.inertia, "Motor inertia (kg-m^2)")->required(required);
    sub->add_option("--reduction-ratio", t.reductionRatio, "Reduction ratio")->required(required);
    sub->add_option("--motor-efficiency", t.motorEfficiency, "Motor efficiency")->capture_default_str();
    sub->add_option("--voltage", o.voltage, "ZUN voltage class")->transform(VoltageOption());
    sub->add_option("--vfd-voltage", t.vfdVoltage, "VFD voltage (V)")->required(required);
    sub->add_option("--pf-motor", t.pfMotor, "Power factor in motor mode")->capture_default_str();
    sub->add_option("--pf-generator", t.pfGenerator, "Power factor in generator mode")->capture_default_str();
    sub->add_option("--source-voltage", t.sourceVoltage, "Source voltage (V)")->required(required);
    sub->add_option("--vfd-efficiency", t.vfdEfficiency, "VFD efficiency")->capture_default_str();
    sub->add_option("--t1", t.t1, "Acceleration time T1 (s)")->required(required);
    sub->add_option("--t2", t.t2, "Run time T2 (s)")->required(required);
    sub->add_option("--t3", t.t3, "Deceleration time T3 (s)")->required(required);
    sub->add_option("--t4", t.t4, "Stop time T4 (s)")->required(required);
    sub->add_option("--table", o.table, "Derating table file (default: bked.txt as the program finds it)")
        ->check(NonEmptyPath());
    AddEnergyOptions(sub, o.energy, true);
}

void AddElevatorCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<ElevatorOptions>();
    CLI::App* sub = app.add_subcommand("elevator", "Elevator application (loads, motor, drive and travel times)");
    AddElevatorEntryOptions(sub, *o, true);
    auto* report =
        sub->add_option("--report", o->report, "Also write the sizing report, a PDF, to this file")->check(NonEmptyPath());
    sub->add_option("--map", o->map,
                    "End the report with a coverage map: two ranges ENTRY:FROM:TO:N, across and upward (2 to 1,000 "
                    "values each)")
        ->expected(2)
        ->needs(report);
    sub->add_flag("--json", o->json, "Write one JSON object");
    sub->add_option("--save-case", o->saveCase, "Also save the entries and the result as a case file (.zun)")
        ->check(NonEmptyPath());
    sub->callback([o, streams, &status]() { status = RunElevator(*o, streams); });
}

}  // namespace zun::cli
