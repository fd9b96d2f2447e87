// zun-size machine hoist|stop|conveyor|bench: a machine's cycle from its
// mechanics, condensed into a simple duty and sized.
#include <memory>
#include <ostream>

#include "cases/case_sizing.hpp"
#include "cases/picture.hpp"
#include "cases/what_if_pictures.hpp"
#include "cases/result_json.hpp"
#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "machines/machine_duty.hpp"
#include "report/report_facts.hpp"

namespace zun::cli {
namespace {

// Everything one machine subcommand parses. The mechanical values stay texts here and are only
// read as numbers by MachineDutyOf. An empty report, saveCase or svg means that output was not
// asked for.
struct MachineCommandOptions {
    MachineTexts texts;
    // The steps are kept raw as given. RunMachine splits them into texts.bench.
    std::vector<std::string> steps;  // TIME:RPM:TORQUE
    std::string voltage;
    std::string temperature;
    std::string table;
    EnergyEntries energy;
    bool json = false;
    std::string report;
    std::string saveCase;
    std::string svg;
};

}  // namespace

// Writes the readable block of a condensed cycle. A continuous cycle shows only its braking power,
// and any other cycle shows its period, energy, peak power and charge. The last line reuses the
// cycle's own current, time and period texts, so they read exactly as the duty was handed over.
void PrintMachine(std::ostream& out, const MachineCycle& c) {
    // Indexed by the integer value of c.kind, so the order must follow MachineKind's enumerators:
    // hoist, stop, conveyor, bench. The matching text is passed through Translate when it is
    // printed.
    static constexpr const char* kNames[] = {ZUN_TR_NOOP("Readable", "Machine duty: hoist or crane"),
                                             ZUN_TR_NOOP("Readable", "Machine duty: stopping a mass"),
                                             ZUN_TR_NOOP("Readable", "Machine duty: downhill conveyor"),
                                             ZUN_TR_NOOP("Readable", "Machine duty: test bench")};
    out << Translate("Readable", kNames[static_cast<int>(c.kind)]) << "\n";
    // Labels are padded to 22 columns after a two-space indent so the values line up under each
    // other.
    const auto row = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 22) << value << "\n";
    };
    row(ZUN_TR("Readable", "Bus voltage"), ReadableNumber(c.busVoltage) + " V");
    if (c.continuous) {
        row(ZUN_TR("Readable", "Braking power"),
            ReadableNumber(c.peakPower) + " W, " + ZUN_TR("Readable", "continuous"));
    } else {
        row(ZUN_TR("Readable", "Cycle"), ReadableNumber(c.cycle) + " s");
        row(ZUN_TR("Readable", "Energy per cycle"), ReadableNumber(c.energyPerCycle) + " J");
        row(ZUN_TR("Readable", "Peak braking power"), ReadableNumber(c.peakPower) + " W");
        row(ZUN_TR("Readable", "Charge per cycle"), ReadableNumber(c.charge) + " A·s");
    }
    row(ZUN_TR("Readable", "Handed over"), c.continuous ? Fill(ZUN_TR("Readable", "%1 A, continuous"), {c.currentText})
                                                        : Fill(ZUN_TR("Readable", "%1 A for %2 s in every %3 s"),
                                                               {c.currentText, c.timeText, c.periodText}));
}

namespace {

// The options arrive by value, because the bench steps are appended to o.texts here. The order
// matters: usage checks come first, so nothing is written for a bad command line. Then the duty is
// built, the picture drawn, the case sized, the case saved and the result shown.
int RunMachine(MachineCommandOptions o, Streams s) {
    // The run is refused before any work when the check finds a clash between the output paths, or
    // between an output and the derating table.
    if (const auto same = OutputClashText({{"--report", o.report}, {"--save-case", o.saveCase}, {"--svg", o.svg}},
                                          {TableInput(o.table)})) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    for (const std::string& step : o.steps) {
        // a is the first colon. b is the second colon, or npos when there is no first colon. For
        // "2:1500:-30", a=1 and b=6, giving the fields "2", "1500" and "-30".
        const std::size_t a = step.find(':'), b = a == std::string::npos ? a : step.find(':', a + 1);
        // This rejects fewer than two colons, and also a third colon anywhere after the second.
        if (b == std::string::npos || step.find(':', b + 1) != std::string::npos) {
            s.err << "zun-size: --step: '" << PrintableExcerpt(step, 80) << "' "
                  << ZUN_TR("zun-size", "is not TIME:RPM:TORQUE") << "\n";
            return kExitUsage;
        }
        // The middle field spans from just after the first colon up to the second colon: b-a-1
        // characters.
        o.texts.bench.push_back({step.substr(0, a), step.substr(a + 1, b - a - 1), step.substr(b + 1)});
    }
    // --voltage is not marked required for the parser, so a missing class is caught here with a
    // message that explains why it is needed.
    const std::optional<VoltageClass> voltage = ParseVoltage(o.voltage);
    if (!voltage) {
        s.err << "zun-size: " << ZUN_TR("zun-size", "--voltage is needed: the DC bus's voltage follows its class")
              << "\n";
        return kExitUsage;
    }
    MachineDuty duty;
    // Only the error code "never_brakes" is treated as a result. Every other Error goes through
    // ReportFailure.
    try {
        duty = MachineDutyOf(o.texts, voltage, o.temperature);
    } catch (const Error& e) {
        if (e.said().code != std::string("never_brakes")) return ReportFailure(s.err, e);
        // Nothing to size; a case asked for keeps the machine and says so.
        if (!o.saveCase.empty()) {
            // Even with nothing to size, a requested case is still written. It carries the
            // voltage, the DC-bus condition, the temperature, the machine's texts and the energy
            // entries, and its saved result holds the error with no model and no current.
            SimpleSelectionInputs in;
            in.voltage = voltage;
            in.condition = CurrentCondition::DcBus;
            in.temperatureText = o.temperature;
            SizingCase kept = SizingCase::FromSimple(in);
            kept.SetMachine(o.texts);
            kept.SetEnergy(o.energy);
            kept.SetSaved(SavedResultOf(std::nullopt, std::nullopt, {}, e, ""));
            WriteCaseFile(o.saveCase, kept);
        }
        // In JSON, the object names the machine kind, sets never_brakes to true and carries the
        // message.
        if (o.json) {
            s.out << JsonLine({{"machine", {{"kind", MachineKindTag(o.texts.kind)}, {"never_brakes", true}}},
                               {"message", e.text()}})
                  << "\n";
        } else {
            s.out << e.text() << "\n";
        }
        // A report was asked for but none can be made, so the run ends with an error exit. The
        // message and any case file have already been written by this point.
        if (!o.report.empty()) {
            s.err << "zun-size: " << Fill(ZUN_TR("zun-size", "no report is written: %1"), {e.text()}) << "\n";
            return kExitError;
        }
        // A machine that never brakes is a valid answer, not a failure.
        return kExitOk;
    }
    // The picture needs only the cycle, so it is written before sizing and does not depend on the
    // sizing's outcome.
    if (!o.svg.empty()) WriteWhole(o.svg, SvgText(MachinePicture(duty.cycle)), "The picture", s);
    // Without --table, the table found by the program is used; the option's help names it as
    // bked.txt.
    const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
    const SimpleSizing sized = SizeSimpleCase(duty.inputs, o.energy, tables, true);
    // The case keeps duty.texts as returned by MachineDutyOf, not the raw o.texts. With them it
    // stores the model, the selection current, the messages, any failure and the table.
    if (!o.saveCase.empty()) {
        SizingCase kept = SizingCase::FromSimple(duty.inputs);
        kept.SetMachine(duty.texts);
        kept.SetEnergy(o.energy);
        const SimpleSelectionResult& r = sized.result;
        kept.SetSaved(SavedResultOf(r.model, r.selectionCurrent, r.messages, sized.failure, r.table));
        WriteCaseFile(o.saveCase, kept);
    }
    // Passing &duty lets the shown result include the machine's cycle alongside the sizing result.
    return ShowSimple(duty.inputs, sized, {.json = o.json, .report = o.report, .machine = &duty}, s);
}

// The options every machine has.
void AddCommonOptions(CLI::App* sub, MachineCommandOptions& o, bool mechanism) {
    // This option has no required(); a missing voltage is reported by RunMachine.
    sub->add_option("--voltage", o.voltage, ZUN_TR_NOOP("zun-size", "Voltage class"))->transform(VoltageOption());
    sub->add_option("--temperature", o.temperature, ZUN_TR_NOOP("zun-size", "Ambient temperature (℃)"))->required();
    // Only the bench passes mechanism as false, so it has no --me-efficiency.
    if (mechanism) {
        sub->add_option("--me-efficiency", o.texts.meEfficiency,
                        ZUN_TR_NOOP("zun-size", "Mechanical efficiency (default 0.9)"));
    }
    sub->add_option("--motor-efficiency", o.texts.motorEfficiency,
                    ZUN_TR_NOOP("zun-size", "Motor efficiency (default 0.8)"));
    sub->add_option("--vfd-efficiency", o.texts.vfdEfficiency, ZUN_TR_NOOP("zun-size", "VFD efficiency (default 0.9)"));
    sub->add_option("--table", o.table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    // With false as the last argument, the simple energy options are added (--hours-per-year)
    // rather than the elevator ones.
    AddEnergyOptions(sub, o.energy, false);
    sub->add_flag("--json", o.json,
                  ZUN_TR_NOOP("zun-size", "Write one JSON object: the machine's cycle and the duty's result"));
    sub->add_option("--report", o.report, ZUN_TR_NOOP("zun-size", "Also write the sizing report, a PDF, to this file"))
        ->check(NonEmptyPath());
    sub->add_option("--save-case", o.saveCase,
                    ZUN_TR_NOOP("zun-size", "Also save the machine and its duty as a case file (.zun)"))
        ->check(NonEmptyPath());
    sub->add_option("--svg", o.svg,
                    ZUN_TR_NOOP("zun-size",
                                "Also draw the cycle's current and braking power, with the duty "
                                "handed over, as SVG to this file (- for the output)"))
        ->check(NonEmptyPath());
}

}  // namespace

// Registers "machine" with four subcommands. require_subcommand(1) makes CLI11 demand exactly one
// of them. status is captured by reference, so the caller's int must outlive parsing.
void AddMachineCommand(CLI::App& app, Streams streams, int& status) {
    CLI::App* machine = app.add_subcommand(
        "machine",
        ZUN_TR_NOOP("zun-size", "A machine's braking cycle from its mechanics, condensed into a duty and sized"));
    machine->require_subcommand(1);
    // Each subcommand gets its own options object in a shared_ptr. The callback holds a copy of
    // that pointer, which keeps the object alive after this function returns, and hands RunMachine
    // a copy of the options.
    const auto add = [&](MachineKind kind, const char* name, const char* description) {
        auto o = std::make_shared<MachineCommandOptions>();
        o->texts.kind = kind;
        CLI::App* sub = machine->add_subcommand(name, description);
        // CLI11 runs the callback only for the subcommand that was given, once its options are
        // parsed.
        sub->callback([o, streams, &status]() { status = RunMachine(*o, streams); });
        return std::make_pair(sub, o);
    };
    {
        auto [sub, o] = add(MachineKind::Hoist, "hoist",
                            ZUN_TR_NOOP("zun-size", "A hoist or crane without counterweight: up, pause, down, pause"));
        HoistTexts& h = o->texts.hoist;
        sub->add_option("--mass-up", h.massUp, ZUN_TR_NOOP("zun-size", "Mass raised, with hook or carriage (kg)"))
            ->required();
        sub->add_option("--mass-down", h.massDown, ZUN_TR_NOOP("zun-size", "Mass lowered, with hook or carriage (kg)"))
            ->required();
        sub->add_option("--speed", h.speed, ZUN_TR_NOOP("zun-size", "Line speed (m/min)"))->required();
        sub->add_option("--t1", h.t1, ZUN_TR_NOOP("zun-size", "Acceleration time (s)"))->required();
        sub->add_option("--t2", h.t2, ZUN_TR_NOOP("zun-size", "Run time (s)"))->required();
        sub->add_option("--t3", h.t3, ZUN_TR_NOOP("zun-size", "Deceleration time (s)"))->required();
        sub->add_option("--t4", h.t4, ZUN_TR_NOOP("zun-size", "Pause after each travel (s)"))->required();
        sub->add_option("--inertia", h.inertia,
                        ZUN_TR_NOOP("zun-size", "Inertia at the motor shaft (kg·m², default 0)"));
        sub->add_option("--motor-speed", h.motorSpeed, ZUN_TR_NOOP("zun-size", "Motor speed at the line speed (rpm)"));
        sub->add_option("--drum-diameter", h.drumDiameter, ZUN_TR_NOOP("zun-size", "Drum diameter (m)"));
        sub->add_option("--reduction-ratio", h.reductionRatio, ZUN_TR_NOOP("zun-size", "Gear reduction ratio"));
        sub->add_option("--reeving", h.reeving, ZUN_TR_NOOP("zun-size", "Reeving (falls of rope, default 1)"));
        AddCommonOptions(sub, *o, true);
    }
    {
        auto [sub, o] = add(MachineKind::Stop, "stop",
                            ZUN_TR_NOOP("zun-size", "Stopping a rotating or travelling mass, once in every cycle"));
        StopTexts& t = o->texts.stop;
        // A stop describes either a rotating load (inertia, rpm) or a travelling one (mass, m/min,
        // motor speed). The parser requires none of these; only the braking time and the cycle are
        // required.
        sub->add_option("--load-inertia", t.loadInertia,
                        ZUN_TR_NOOP("zun-size", "A rotating load's inertia at the motor shaft (kg·m²)"));
        sub->add_option("--speed-from", t.speedFrom, ZUN_TR_NOOP("zun-size", "Its speed before the stop (rpm)"));
        sub->add_option("--speed-to", t.speedTo, ZUN_TR_NOOP("zun-size", "Its speed after the stop (rpm, default 0)"));
        sub->add_option("--mass", t.mass, ZUN_TR_NOOP("zun-size", "A travelling load's mass (kg)"));
        sub->add_option("--line-speed-from", t.lineSpeedFrom,
                        ZUN_TR_NOOP("zun-size", "Its speed before the stop (m/min)"));
        sub->add_option("--line-speed-to", t.lineSpeedTo,
                        ZUN_TR_NOOP("zun-size", "Its speed after the stop (m/min, default 0)"));
        sub->add_option("--motor-speed", t.motorSpeed,
                        ZUN_TR_NOOP("zun-size", "The motor speed at the travelling load's first speed (rpm)"));
        sub->add_option("--inertia", t.inertia, ZUN_TR_NOOP("zun-size", "The motor's inertia (kg·m², default 0)"));
        sub->add_option("--braking-time", t.brakingTime, ZUN_TR_NOOP("zun-size", "Braking time (s)"))->required();
        // The torque option's pointer is kept so that the force option can exclude it. CLI11 then
        // rejects a command that gives both.
        CLI::Option* torque = sub->add_option("--resisting-torque", t.resistingTorque,
                                              ZUN_TR_NOOP("zun-size", "Torque that helps the stop (N·m, default 0)"));
        sub->add_option("--resisting-force", t.resistingForce,
                        ZUN_TR_NOOP("zun-size", "Force that helps the stop (N, default 0)"))
            ->excludes(torque);
        sub->add_option("--cycle", t.cycle, ZUN_TR_NOOP("zun-size", "Cycle time: one stop in every cycle (s)"))
            ->required();
        AddCommonOptions(sub, *o, true);
    }
    {
        auto [sub, o] = add(MachineKind::Conveyor, "conveyor",
                            ZUN_TR_NOOP("zun-size", "A downhill conveyor, braking continuously"));
        ConveyorTexts& c = o->texts.conveyor;
        sub->add_option("--mass-flow", c.massFlow, ZUN_TR_NOOP("zun-size", "Mass flow (t/h)"))->required();
        sub->add_option("--drop", c.drop, ZUN_TR_NOOP("zun-size", "Height it descends (m)"))->required();
        sub->add_option("--friction-power", c.frictionPower,
                        ZUN_TR_NOOP("zun-size", "Friction power at the drum (kW, default 0)"));
        AddCommonOptions(sub, *o, true);
    }
    {
        auto [sub, o] = add(MachineKind::Bench, "bench",
                            ZUN_TR_NOOP("zun-size", "A test bench or active load: steps of time, speed and torque"));
        // A repeated --step collects into o->steps in the order given. The strings are split into
        // TIME:RPM:TORQUE only in RunMachine.
        sub->add_option("--step", o->steps,
                        ZUN_TR_NOOP("zun-size",
                                    "A step TIME:RPM:TORQUE (s, rpm, N·m the load drives the motor with; negative "
                                    "where the motor drives), up to 20, in order"))
            ->required();
        AddCommonOptions(sub, *o, false);
    }
}

}  // namespace zun::cli
