/*
 * Turns the entry texts of a machine case into a braking duty on the DC bus. Each kind (hoist,
 * stopping a mass, downhill conveyor, test bench) reads its texts through Value, which parses and
 * bounds them and throws an Error tagged with the entry's option. Each kind then yields shaft-side
 * segments of load and inertia power, where positive power flows back toward the bus.
 * MachineCycleOf passes each segment's two ends through the Shaft and Bus efficiencies, divides by
 * the bus voltage to get current, and adds up the energy and charge of the braking segments.
 * MachineDutyOf turns that cycle into selection inputs, and MachineEntryText maps option names to
 * the fields of MachineTexts.
 */
#include "machines/machine_duty.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {
namespace {

constexpr double kGravity = 9.81;
constexpr double kPi = std::numbers::pi;

// An entry: its option name (the case key and zun-size's option) and the
// label the windows show.
struct Entry {
    const char* option;
    const char* label;
};

// AtLeastZero refuses negatives; AboveZero also refuses zero; Efficiency accepts values above 0 up
// to and including 1, so 1 passes and 1.2 fails; Any accepts every number.
enum class Bound { AtLeastZero, AboveZero, Efficiency, Any };

// The entry's value: its text read as a decimal number, or `fallback` for an
// empty text (none: the entry is needed).
double Value(const std::string& text, const Entry& entry, Bound bound, std::optional<double> fallback = std::nullopt) {
    // An empty text gives the fallback if there is one, or else an error that the value is needed.
    // A text that ParseDecimal rejects becomes an error quoting at most 80 characters of it. Every
    // error carries the entry's option, so the caller can tell which box is at fault.
    const std::string label = Translate("Machine", entry.label);
    if (text.empty()) {
        if (fallback) return *fallback;
        throw Error(Fill(ZUN_TR("Machine", "%1: give a value"), {label}), entry.option);
    }
    double v = 0;
    try {
        v = ParseDecimal(text);
    } catch (const Error&) {
        throw Error(Fill(ZUN_TR("Machine", "%1: '%2' is not a number"), {label, PrintableExcerpt(text, 80)}),
                    entry.option);
    }
    const std::string shown = FormatNumber(v);
    switch (bound) {
        case Bound::AtLeastZero:
            if (v < 0) throw Error(Fill(ZUN_TR("Machine", "%1: %2 is below zero"), {label, shown}), entry.option);
            break;
        case Bound::AboveZero:
            // Writing it as !(v > 0) makes a NaN fail this check as well.
            if (!(v > 0))
                throw Error(Fill(ZUN_TR("Machine", "%1: %2 must be above zero"), {label, shown}), entry.option);
            break;
        case Bound::Efficiency:
            if (!(v > 0 && v <= 1))
                throw Error(Fill(ZUN_TR("Machine", "%1: %2 must lie above 0 and at most 1"), {label, shown}),
                            entry.option);
            break;
        case Bound::Any:
            break;
    }
    return v;
}

constexpr Entry kMassUp{"mass-up", ZUN_TR_NOOP("Machine", "Mass raised (kg)")};
constexpr Entry kMassDown{"mass-down", ZUN_TR_NOOP("Machine", "Mass lowered (kg)")};
constexpr Entry kSpeed{"speed", ZUN_TR_NOOP("Machine", "Speed (m/min)")};
constexpr Entry kT1{"t1", ZUN_TR_NOOP("Machine", "Acceleration time T1 (s)")};
constexpr Entry kT2{"t2", ZUN_TR_NOOP("Machine", "Run time T2 (s)")};
constexpr Entry kT3{"t3", ZUN_TR_NOOP("Machine", "Deceleration time T3 (s)")};
constexpr Entry kT4{"t4", ZUN_TR_NOOP("Machine", "Pause T4 (s)")};
constexpr Entry kInertia{"inertia", ZUN_TR_NOOP("Machine", "Motor inertia (kg·m²)")};
// This shares the option "inertia" with kInertia; the hoist uses this label and stopping a mass
// uses the other, and MachineEntryText picks the field by kind.
constexpr Entry kShaftInertia{"inertia", ZUN_TR_NOOP("Machine", "Inertia at the motor shaft (kg·m²)")};
constexpr Entry kMotorSpeed{"motor-speed", ZUN_TR_NOOP("Machine", "Motor speed (rpm)")};
constexpr Entry kDrum{"drum-diameter", ZUN_TR_NOOP("Machine", "Drum diameter (m)")};
constexpr Entry kRatio{"reduction-ratio", ZUN_TR_NOOP("Machine", "Reduction ratio")};
constexpr Entry kReeving{"reeving", ZUN_TR_NOOP("Machine", "Reeving")};
constexpr Entry kLoadInertia{"load-inertia", ZUN_TR_NOOP("Machine", "Load inertia at the motor shaft (kg·m²)")};
constexpr Entry kSpeedFrom{"speed-from", ZUN_TR_NOOP("Machine", "Speed from (rpm)")};
constexpr Entry kSpeedTo{"speed-to", ZUN_TR_NOOP("Machine", "Speed to (rpm)")};
constexpr Entry kMass{"mass", ZUN_TR_NOOP("Machine", "Mass (kg)")};
constexpr Entry kLineFrom{"line-speed-from", ZUN_TR_NOOP("Machine", "Line speed from (m/min)")};
constexpr Entry kLineTo{"line-speed-to", ZUN_TR_NOOP("Machine", "Line speed to (m/min)")};
constexpr Entry kBrakingTime{"braking-time", ZUN_TR_NOOP("Machine", "Braking time (s)")};
constexpr Entry kResistingTorque{"resisting-torque", ZUN_TR_NOOP("Machine", "Resisting torque (N·m)")};
constexpr Entry kResistingForce{"resisting-force", ZUN_TR_NOOP("Machine", "Resisting force (N)")};
constexpr Entry kCycle{"cycle", ZUN_TR_NOOP("Machine", "Cycle time (s)")};
constexpr Entry kMassFlow{"mass-flow", ZUN_TR_NOOP("Machine", "Mass flow (t/h)")};
constexpr Entry kDrop{"drop", ZUN_TR_NOOP("Machine", "Height it descends (m)")};
constexpr Entry kFriction{"friction-power", ZUN_TR_NOOP("Machine", "Friction power (kW)")};
constexpr Entry kStep{"step", ZUN_TR_NOOP("Machine", "Step")};
constexpr Entry kMe{"me-efficiency", ZUN_TR_NOOP("Machine", "Mechanical efficiency")};
constexpr Entry kMotorEff{"motor-efficiency", ZUN_TR_NOOP("Machine", "Motor efficiency")};
constexpr Entry kVfdEff{"vfd-efficiency", ZUN_TR_NOOP("Machine", "VFD efficiency")};

// Mechanical, motor and VFD efficiencies, each above 0 and at most 1.
struct Efficiencies {
    double mech, motor, vfd;
};

// A segment whose load power and inertia power are both proportional to the
// speed: given by their values at its start and end (shaft side, W).
struct ShaftSegment {
    double time;
    double loadStart, loadEnd;        // P_L
    double inertiaStart, inertiaEnd;  // P_J
};

// Load power that flows back loses mechanical efficiency on its way to the shaft, and load power
// that is drawn needs more: 1000 W at 0.9 becomes 900 W, while −900 W becomes −1000 W. Inertia
// power is added as it stands, because it is already at the motor shaft.
double Shaft(double load, double inertia, const Efficiencies& e) {
    return (load >= 0 ? load * e.mech : load / e.mech) + inertia;
}

// Power fed back loses the motor and VFD efficiencies, and power drawn is raised by them. For
// example, 900 W at 0.8 and 0.9 reaches the bus as 648 W.
double Bus(double shaft, const Efficiencies& e) {
    return shaft > 0 ? shaft * e.motor * e.vfd : shaft / (e.motor * e.vfd);
}

// Any class other than 220 V or 380 V counts as 440 V. For 380 V, a continuous duty gives 1.414 ×
// 420 = 593.88 V, and a cyclic duty gives 1.414 × 380 + 80 = 617.32 V.
double BusVoltage(VoltageClass v, bool continuous) {
    const double volts = v == VoltageClass::V220 ? 220 : v == VoltageClass::V380 ? 380 : 440;
    if (continuous) return 1.414 * (volts + 40);
    return 1.414 * volts + (v == VoltageClass::V220 ? 40 : 80);
}

std::vector<ShaftSegment> HoistSegments(const HoistTexts& h) {
    const double massUp = Value(h.massUp, kMassUp, Bound::AtLeastZero);
    const double massDown = Value(h.massDown, kMassDown, Bound::AtLeastZero);
    const double speed = Value(h.speed, kSpeed, Bound::AboveZero) / 60;  // m/s
    const double t1 = Value(h.t1, kT1, Bound::AboveZero);
    const double t2 = Value(h.t2, kT2, Bound::AtLeastZero);
    const double t3 = Value(h.t3, kT3, Bound::AboveZero);
    const double t4 = Value(h.t4, kT4, Bound::AtLeastZero);
    const double inertia = Value(h.inertia, kShaftInertia, Bound::AtLeastZero, 0.0);
    // The motor speed is needed only for inertia power. If it is not given, it is worked out from
    // the drum, ratio and reeving whenever any of them, or a non-zero inertia, is given; then drum
    // and ratio must be given, and reeving defaults to 1. For example, 60 m/min (1 m/s) with a 0.5
    // m drum, a ratio of 30 and reeving 2 gives 1 × 60 × 2 × 30 ÷ (π × 0.5) ≈ 2292 rpm. With none
    // of these given, the speed stays 0 and there is no inertia power.
    double rpm = 0;
    if (!h.motorSpeed.empty()) {
        rpm = Value(h.motorSpeed, kMotorSpeed, Bound::AboveZero);
    } else if (inertia > 0 || !h.drumDiameter.empty() || !h.reductionRatio.empty() || !h.reeving.empty()) {
        const double drum = Value(h.drumDiameter, kDrum, Bound::AboveZero);
        const double ratio = Value(h.reductionRatio, kRatio, Bound::AboveZero);
        const double reeving = Value(h.reeving, kReeving, Bound::AboveZero, 1.0);
        rpm = speed * 60 * reeving * ratio / (kPi * drum);
    }
    const double a1 = speed / t1, a3 = speed / t3;
    const double omega = 2 * kPi * rpm / 60;
    // Lowering while speeding up faster than g, or raising while slowing
    // down faster than g, would turn the load's force round.
    if (a1 > kGravity && massDown > 0)
        throw Error(Fill(ZUN_TR("Machine", "%1: an acceleration of %2 m/s² lowers the load faster than it falls"),
                         {Translate("Machine", kT1.label), FormatNumber(a1)}),
                    kT1.option);
    if (a3 > kGravity && massUp > 0)
        throw Error(Fill(ZUN_TR("Machine", "%1: a deceleration of %2 m/s² stops the raised load faster than it falls"),
                         {Translate("Machine", kT3.label), FormatNumber(a3)}),
                    kT3.option);
    // J·ω²/t equals J·ω·α at full speed; during a ramp the power grows linearly from 0 at
    // standstill to this value.
    const double jAcc = inertia * omega * omega / t1;  // P_J at full speed, accelerating (given back: −)
    const double jDec = inertia * omega * omega / t3;
    // Powers are linear in speed, so each ramp runs from 0 to its full-speed value or back.
    // Raising draws power (negative) and lowering feeds it back (positive). The order here must
    // match kHoistSegmentNames.
    return {
        {t1, 0, -massUp * (kGravity + a1) * speed, 0, -jAcc},  // up accelerating: motors
        {t2, -massUp * kGravity * speed, -massUp * kGravity * speed, 0, 0},
        {t3, -massUp * (kGravity - a3) * speed, 0, jDec, 0},  // up decelerating
        {t4, 0, 0, 0, 0},
        {t1, 0, massDown * (kGravity - a1) * speed, 0, -jAcc},  // down accelerating
        {t2, massDown * kGravity * speed, massDown * kGravity * speed, 0, 0},
        {t3, massDown * (kGravity + a3) * speed, 0, jDec, 0},  // down decelerating
        {t4, 0, 0, 0, 0},
    };
}

std::vector<ShaftSegment> StopSegments(const StopTexts& s) {
    // The kind of load is decided by which entries are filled. With both sets empty, the
    // travelling branch runs and asks for a mass.
    const bool rotating = !s.loadInertia.empty() || !s.speedFrom.empty() || !s.speedTo.empty();
    const double motorInertia = Value(s.inertia, kInertia, Bound::AtLeastZero, 0.0);
    const double tb = Value(s.brakingTime, kBrakingTime, Bound::AboveZero);
    const double cycle = Value(s.cycle, kCycle, Bound::AboveZero);
    // This check keeps the rest-of-cycle segment below at zero length or more.
    if (cycle < tb)
        throw Error(Fill(ZUN_TR("Machine", "%1: %2 s is shorter than the braking time of %3 s"),
                         {Translate("Machine", kCycle.label), FormatNumber(cycle), FormatNumber(tb)}),
                    kCycle.option);
    const bool travelling = !s.mass.empty() || !s.lineSpeedFrom.empty() || !s.lineSpeedTo.empty();
    if (rotating && travelling)
        throw Error(Fill(ZUN_TR("Machine", "%1: give a rotating load or a travelling one, not both"),
                         {Translate("Machine", kMass.label)}),
                    kMass.option);
    if (rotating && !s.resistingForce.empty())
        throw Error(Fill(ZUN_TR("Machine", "%1: a rotating load is resisted by a torque"),
                         {Translate("Machine", kResistingForce.label)}),
                    kResistingForce.option);
    if (!rotating && !s.resistingTorque.empty())
        throw Error(Fill(ZUN_TR("Machine", "%1: a travelling load is resisted by a force"),
                         {Translate("Machine", kResistingTorque.label)}),
                    kResistingTorque.option);
    double loadStart = 0, loadEnd = 0, inertiaStart = 0, inertiaEnd = 0;
    if (rotating) {
        const double j = Value(s.loadInertia, kLoadInertia, Bound::AtLeastZero);
        const double n1 = Value(s.speedFrom, kSpeedFrom, Bound::AtLeastZero);
        const double n2 = Value(s.speedTo, kSpeedTo, Bound::AtLeastZero, 0.0);
        if (n2 > n1)
            throw Error(Fill(ZUN_TR("Machine", "%1: %2 rpm is above the speed it slows from, %3 rpm"),
                             {Translate("Machine", kSpeedTo.label), FormatNumber(n2), FormatNumber(n1)}),
                        kSpeedTo.option);
        const double torque = Value(s.resistingTorque, kResistingTorque, Bound::AtLeastZero, 0.0);
        const double w1 = 2 * kPi * n1 / 60, w2 = 2 * kPi * n2 / 60;
        const double alpha = (w1 - w2) / tb;
        // The load power is (J·α − T)·ω at each end. For example, J = 2 kg·m² slowed from 1500 rpm
        // (157.08 rad/s) to 0 in 5 s gives α = 31.42 rad/s²; with no torque, that is about 9870 W
        // at the start and 0 W at the end.
        loadStart = (j * alpha - torque) * w1;
        loadEnd = (j * alpha - torque) * w2;
        inertiaStart = motorInertia * w1 * alpha;
        inertiaEnd = motorInertia * w2 * alpha;
    } else {
        const double m = Value(s.mass, kMass, Bound::AtLeastZero);
        const double v1 = Value(s.lineSpeedFrom, kLineFrom, Bound::AtLeastZero) / 60;
        const double v2 = Value(s.lineSpeedTo, kLineTo, Bound::AtLeastZero, 0.0) / 60;
        if (v2 > v1)
            throw Error(Fill(ZUN_TR("Machine", "%1: %2 m/min is above the speed it slows from, %3 m/min"),
                             {Translate("Machine", kLineTo.label), FormatNumber(v2 * 60), FormatNumber(v1 * 60)}),
                        kLineTo.option);
        const double force = Value(s.resistingForce, kResistingForce, Bound::AtLeastZero, 0.0);
        const double a = (v1 - v2) / tb;
        loadStart = (m * a - force) * v1;
        loadEnd = (m * a - force) * v2;
        // The motor is taken to slow in proportion to the line. Its angular deceleration is
        // ω1·a/v1, and its end speed is ω1·v2/v1. A line speed of 0 leaves both inertia powers at
        // 0, since a is then 0 as well.
        if (motorInertia > 0) {
            const double n1 = Value(s.motorSpeed, kMotorSpeed, Bound::AboveZero);
            const double w1 = 2 * kPi * n1 / 60;
            const double alpha = v1 > 0 ? w1 * a / v1 : 0;
            inertiaStart = motorInertia * w1 * alpha;
            inertiaEnd = v1 > 0 ? motorInertia * w1 * (v2 / v1) * alpha : 0;
        }
    }
    // There are two segments: the braking itself, then the rest of the cycle with no power.
    return {{tb, loadStart, loadEnd, inertiaStart, inertiaEnd}, {cycle - tb, 0, 0, 0, 0}};
}

double ConveyorShaftPower(const ConveyorTexts& c) {
    const double flow = Value(c.massFlow, kMassFlow, Bound::AtLeastZero);
    const double drop = Value(c.drop, kDrop, Bound::AtLeastZero);
    const double friction = Value(c.frictionPower, kFriction, Bound::AtLeastZero, 0.0);
    // t/h ÷ 3.6 gives kg/s, and × g × drop gives W; friction, entered in kW, is taken off. For
    // example, 360 t/h over 10 m with 5 kW of friction gives 100 × 9.81 × 10 − 5000 = 4810 W. When
    // friction is larger, the result is negative and the cycle never brakes.
    return flow / 3.6 * kGravity * drop - 1000 * friction;
}

std::vector<ShaftSegment> BenchSegments(const std::vector<BenchStepTexts>& steps) {
    if (steps.empty()) throw Error(ZUN_TR("Machine", "A test bench needs at least one step"), kStep.option);
    if (steps.size() > kBenchSteps)
        throw Error(Fill(ZUN_TR("Machine", "A test bench holds at most %1 steps; %2 were given"),
                         {std::to_string(kBenchSteps), std::to_string(steps.size())}),
                    kStep.option);
    std::vector<ShaftSegment> out;
    for (const BenchStepTexts& step : steps) {
        // Every step's errors carry the single option "step", without the step's number.
        const double time = Value(step.time, kStep, Bound::AboveZero);
        const double rpm = Value(step.speed, kStep, Bound::AtLeastZero);
        const double torque = Value(step.torque, kStep, Bound::Any);
        // Each step has constant power. A positive torque feeds power back: 100 N·m at 1500 rpm
        // gives 100 × 157.08 ≈ 15708 W.
        const double power = torque * 2 * kPi * rpm / 60;
        // No mechanism: the load's power is the shaft's.
        out.push_back({time, 0, 0, power, power});
    }
    return out;
}

// The segments' names, in the order each kind gives them.
constexpr const char* kHoistSegmentNames[] = {
    ZUN_TR_NOOP("Machine", "Up, accelerating"),   ZUN_TR_NOOP("Machine", "Up, running"),
    ZUN_TR_NOOP("Machine", "Up, decelerating"),   ZUN_TR_NOOP("Machine", "Pause"),
    ZUN_TR_NOOP("Machine", "Down, accelerating"), ZUN_TR_NOOP("Machine", "Down, running"),
    ZUN_TR_NOOP("Machine", "Down, decelerating"), ZUN_TR_NOOP("Machine", "Pause")};

std::string SegmentName(MachineKind kind, std::size_t index) {
    switch (kind) {
        case MachineKind::Hoist:
            // Indices beyond 7 wrap around the eight hoist names.
            return Translate("Machine", kHoistSegmentNames[index % std::size(kHoistSegmentNames)]);
        case MachineKind::Stop:
            return index == 0 ? ZUN_TR("Machine", "Braking") : ZUN_TR("Machine", "Rest of the cycle");
        case MachineKind::Conveyor:
            return ZUN_TR("Machine", "Running downhill");
        case MachineKind::Bench:
            break;
    }
    // Bench steps are numbered from 1.
    return Fill(ZUN_TR("Machine", "Step %1"), {std::to_string(index + 1)});
}

// An empty fallback means the entry has no default and must be given.
constexpr MachineEntry Of(const Entry& e, const char* fallback = "") { return {e.option, e.label, fallback}; }

}  // namespace

const std::vector<MachineEntry>& MachineEntriesOf(MachineKind kind) {
    // The default texts here match the fallbacks that Value applies to the same entries: 0.9, 0.8,
    // 0.9, 0 and 1. The bench lists only the motor and VFD efficiencies; its steps are not in
    // these lists.
    static const std::vector<MachineEntry> hoist = {
        Of(kMassUp),    Of(kMassDown),          Of(kSpeed),        Of(kT1),   Of(kT2),    Of(kT3),
        Of(kT4),        Of(kShaftInertia, "0"), Of(kMotorSpeed),   Of(kDrum), Of(kRatio), Of(kReeving, "1"),
        Of(kMe, "0.9"), Of(kMotorEff, "0.8"),   Of(kVfdEff, "0.9")};
    static const std::vector<MachineEntry> stop = {Of(kLoadInertia),
                                                   Of(kSpeedFrom),
                                                   Of(kSpeedTo, "0"),
                                                   Of(kMass),
                                                   Of(kLineFrom),
                                                   Of(kLineTo, "0"),
                                                   Of(kMotorSpeed),
                                                   Of(kInertia, "0"),
                                                   Of(kBrakingTime),
                                                   Of(kResistingTorque, "0"),
                                                   Of(kResistingForce, "0"),
                                                   Of(kCycle),
                                                   Of(kMe, "0.9"),
                                                   Of(kMotorEff, "0.8"),
                                                   Of(kVfdEff, "0.9")};
    static const std::vector<MachineEntry> conveyor = {
        Of(kMassFlow), Of(kDrop), Of(kFriction, "0"), Of(kMe, "0.9"), Of(kMotorEff, "0.8"), Of(kVfdEff, "0.9")};
    static const std::vector<MachineEntry> bench = {Of(kMotorEff, "0.8"), Of(kVfdEff, "0.9")};
    switch (kind) {
        case MachineKind::Stop:
            return stop;
        case MachineKind::Conveyor:
            return conveyor;
        case MachineKind::Bench:
            return bench;
        case MachineKind::Hoist:
            break;
    }
    return hoist;
}

const std::string* MachineEntryText(const MachineTexts& t, std::string_view option) {
    // Casts away const to reuse the other overload; the pointer it returns is const, so this path
    // only reads.
    return MachineEntryText(const_cast<MachineTexts&>(t), option);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

std::string* MachineEntryText(MachineTexts& t, std::string_view option) {
    // The efficiencies are matched before any kind's fields, because every kind shares them. The
    // bench alone has no mechanical efficiency and gets null.
    if (option == kMe.option) return t.kind == MachineKind::Bench ? nullptr : &t.meEfficiency;
    if (option == kMotorEff.option) return &t.motorEfficiency;
    if (option == kVfdEff.option) return &t.vfdEfficiency;
    using Field = std::pair<const char*, std::string*>;
    std::vector<Field> fields;
    switch (t.kind) {
        case MachineKind::Hoist: {
            HoistTexts& h = t.hoist;
            fields = {{kMassUp.option, &h.massUp},
                      {kMassDown.option, &h.massDown},
                      {kSpeed.option, &h.speed},
                      {kT1.option, &h.t1},
                      {kT2.option, &h.t2},
                      {kT3.option, &h.t3},
                      {kT4.option, &h.t4},
                      {kShaftInertia.option, &h.inertia},
                      {kMotorSpeed.option, &h.motorSpeed},
                      {kDrum.option, &h.drumDiameter},
                      {kRatio.option, &h.reductionRatio},
                      {kReeving.option, &h.reeving}};
            break;
        }
        case MachineKind::Stop: {
            StopTexts& s = t.stop;
            fields = {{kLoadInertia.option, &s.loadInertia},
                      {kSpeedFrom.option, &s.speedFrom},
                      {kSpeedTo.option, &s.speedTo},
                      {kMass.option, &s.mass},
                      {kLineFrom.option, &s.lineSpeedFrom},
                      {kLineTo.option, &s.lineSpeedTo},
                      {kMotorSpeed.option, &s.motorSpeed},
                      {kInertia.option, &s.inertia},
                      {kBrakingTime.option, &s.brakingTime},
                      {kResistingTorque.option, &s.resistingTorque},
                      {kResistingForce.option, &s.resistingForce},
                      {kCycle.option, &s.cycle}};
            break;
        }
        case MachineKind::Conveyor:
            fields = {{kMassFlow.option, &t.conveyor.massFlow},
                      {kDrop.option, &t.conveyor.drop},
                      {kFriction.option, &t.conveyor.frictionPower}};
            break;
        case MachineKind::Bench:
            break;
    }
    for (const auto& [name, text] : fields)
        if (option == name) return text;
    // Null for an option that is unknown or belongs to another kind, and for every non-efficiency
    // option of a bench.
    return nullptr;
}

const char* MachineKindName(MachineKind kind) {
    switch (kind) {
        case MachineKind::Stop:
            return ZUN_TR_NOOP("Machine", "Stopping a mass");
        case MachineKind::Conveyor:
            return ZUN_TR_NOOP("Machine", "Downhill conveyor");
        case MachineKind::Bench:
            return ZUN_TR_NOOP("Machine", "Test bench");
        case MachineKind::Hoist:
            break;
    }
    return ZUN_TR_NOOP("Machine", "Hoist or crane");
}

const char* MachineKindTag(MachineKind kind) {
    switch (kind) {
        case MachineKind::Stop:
            return "stop";
        case MachineKind::Conveyor:
            return "conveyor";
        case MachineKind::Bench:
            return "bench";
        case MachineKind::Hoist:
            break;
    }
    return "hoist";
}

// This is the reverse of MachineKindTag: a tag of any kind gives that kind back, and anything else
// gives nothing.
std::optional<MachineKind> ParseMachineKind(std::string_view tag) {
    for (MachineKind k : {MachineKind::Hoist, MachineKind::Stop, MachineKind::Conveyor, MachineKind::Bench})
        if (tag == MachineKindTag(k)) return k;
    return std::nullopt;
}

double DutyBusVoltage(VoltageClass voltage, bool continuous) { return BusVoltage(voltage, continuous); }

MachineCycle MachineCycleOf(const MachineTexts& t, VoltageClass voltage, bool refuseNeverBrakes) {
    const bool bench = t.kind == MachineKind::Bench;
    // The bench's mechanical efficiency is fixed at 1, and its text is not read.
    const Efficiencies e{bench ? 1.0 : Value(t.meEfficiency, kMe, Bound::Efficiency, 0.9),
                         Value(t.motorEfficiency, kMotorEff, Bound::Efficiency, 0.8),
                         Value(t.vfdEfficiency, kVfdEff, Bound::Efficiency, 0.9)};
    MachineCycle c;
    c.kind = t.kind;
    // Only the conveyor is continuous; it gets a single 1 s segment of constant power, and so no
    // working time or period.
    c.continuous = t.kind == MachineKind::Conveyor;
    c.busVoltage = BusVoltage(voltage, c.continuous);
    std::vector<ShaftSegment> shaft;
    switch (t.kind) {
        case MachineKind::Hoist:
            shaft = HoistSegments(t.hoist);
            break;
        case MachineKind::Stop:
            shaft = StopSegments(t.stop);
            break;
        case MachineKind::Conveyor: {
            const double p = ConveyorShaftPower(t.conveyor);
            shaft = {{1, p, p, 0, 0}};
            break;
        }
        case MachineKind::Bench:
            shaft = BenchSegments(t.bench);
            break;
    }
    for (const ShaftSegment& s : shaft) {
        MachineSegment m;
        m.name = SegmentName(t.kind, c.segments.size());
        m.time = s.time;
        // Each segment end goes from load and inertia power to shaft power, then to bus power; the
        // current is that power divided by the bus voltage.
        m.startPower = Checked(Bus(Shaft(s.loadStart, s.inertiaStart, e), e));
        m.endPower = Checked(Bus(Shaft(s.loadEnd, s.inertiaEnd, e), e));
        m.startCurrent = m.startPower / c.busVoltage;
        m.endCurrent = m.endPower / c.busVoltage;
        // The cycle time counts every segment, braking or not, pauses included.
        c.cycle += s.time;
        // P_sh keeps its sign within a segment: it brakes throughout or not.
        if (m.startPower > 0 || m.endPower > 0) {
            // Energy and charge use the trapezoid rule over braking segments only. For example, a
            // braking segment of 10 s going from 648 W to 0 W adds 3240 J.
            c.energyPerCycle += (m.startPower + m.endPower) / 2 * s.time;
            c.charge += (m.startCurrent + m.endCurrent) / 2 * s.time;
        }
        c.peakPower = std::max({c.peakPower, m.startPower, m.endPower});
        c.segments.push_back(m);
    }
    c.peakCurrent = c.peakPower / c.busVoltage;
    // Without a positive peak, nothing flows back. The cycle is then returned without current,
    // time or period texts, or refused with the code "never_brakes", depending on the caller's
    // flag.
    if (!(c.peakPower > 0)) {
        if (!refuseNeverBrakes) return c;
        throw Error::Coded("never_brakes", ZUN_TR("Machine", "This cycle never brakes: no feedback unit is needed"));
    }
    c.currentText = FormatSingle(Store(c.peakCurrent));
    if (!c.continuous) {
        // The working time is charge ÷ peak current, rounded to 0.1 s and capped at the cycle. For
        // example, 120 A·s at a 40 A peak gives 3 s; with a 2.5 s cycle it becomes 2.5 s.
        c.timeText = FormatNumber(std::min(RoundTo(c.charge / c.peakCurrent, 1), c.cycle));
        c.periodText = FormatNumber(c.cycle);
    }
    return c;
}

SimpleSelectionInputs MachineDutyInputs(const MachineCycle& c, VoltageClass voltage,
                                        const std::string& temperatureText) {
    SimpleSelectionInputs in;
    in.voltage = voltage;
    // Each current in the cycle is a DC-bus current, so the selection is told that this is where
    // the current is measured.
    in.condition = CurrentCondition::DcBus;
    in.currentText = c.currentText;
    in.temperatureText = temperatureText;
    in.workingTimeText = c.timeText;
    in.periodText = c.periodText;
    in.continuous = c.continuous;
    return in;
}

MachineDuty MachineDutyOf(const MachineTexts& texts, std::optional<VoltageClass> voltage,
                          const std::string& temperatureText) {
    // Without a voltage class there is no bus voltage, so there is no current to compute; the
    // error is coded and tagged with "voltage".
    if (!voltage) {
        throw Error::Coded("machine_needs_voltage",
                           ZUN_TR("Machine",
                                  "Choose a voltage class: the DC bus's voltage, and so every current of "
                                  "the cycle, follows it"),
                           "voltage");
    }
    MachineDuty d;
    d.texts = texts;
    d.cycle = MachineCycleOf(texts, *voltage);
    d.inputs = MachineDutyInputs(d.cycle, *voltage, temperatureText);
    return d;
}

std::vector<std::pair<std::string, std::string>> MachineFigureRows(const MachineCycle& c) {
    std::vector<std::pair<std::string, std::string>> rows{
        {ZUN_TR("Report", "Bus voltage"), ReadableNumber(c.busVoltage) + " V"}};
    // A continuous duty shows only the braking power; a cyclic one shows the cycle, energy, peak
    // power, charge and working time. Every duty starts with the bus voltage and ends with the
    // peak current.
    if (c.continuous) {
        rows.emplace_back(ZUN_TR("Report", "Braking power"), ReadableNumber(c.peakPower) + " W");
    } else {
        rows.emplace_back(ZUN_TR("Report", "Cycle T"), ReadableNumber(c.cycle) + " s");
        rows.emplace_back(ZUN_TR("Report", "Energy per cycle"), ReadableNumber(c.energyPerCycle) + " J");
        rows.emplace_back(ZUN_TR("Report", "Peak braking power"), ReadableNumber(c.peakPower) + " W");
        rows.emplace_back(ZUN_TR("Report", "Charge per cycle, S"), ReadableNumber(c.charge) + " A·s");
        rows.emplace_back(ZUN_TR("Report", "Working time t = S ÷ P"),
                          Fill(ZUN_TR("Report", "%1 s (to 0.1 s, at most T)"), {c.timeText}));
    }
    rows.emplace_back(ZUN_TR("Report", "Peak braking current, P"), c.currentText + " A");
    return rows;
}

std::vector<std::string> MachineSegmentHeaders() {
    // The six headers follow the fields of a segment: name, time, then power and current at its
    // start and at its end.
    return {ZUN_TR("Report", "Segment"),
            ZUN_TR("Report", "Time (s)"),
            ZUN_TR("Report", "Power at start (W)"),
            ZUN_TR("Report", "Power at end (W)"),
            ZUN_TR("Report", "Current at start (A)"),
            ZUN_TR("Report", "Current at end (A)")};
}

}  // namespace zun
