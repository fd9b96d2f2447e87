/*
 * Converts the elevator page's entry texts to numbers and models one up-and-down trip of the
 * loaded car as six segments: up accelerate, run and decelerate, then the same down.
 * ReadElevatorInputs yields ElevatorInputs, and ComputeElevatorLoad runs the load steps in a fixed
 * order, each filling ElevatorLoad fields that the next step reads. ComputeSegmentCurrent turns
 * each segment's shaft power and drive mode into electrical, DC-bus and unit figures.
 * ComputeElevatorRequirement matches the feeding segments to a pattern and sizes the unit through
 * the derating table. Every divisor goes through DivOf together with the name of the entry it is
 * charged to.
 */
#include "common/texts.hpp"
#include "elevator/elevator_model.hpp"

#include <algorithm>
#include <cmath>

#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"

namespace zun {
namespace {

// Turns per-minute figures into per-second ones: a speed of 60 m/min becomes 1 m/s, and n rpm
// becomes n/60 revolutions per second.
constexpr double kOneSixtieth = 1.0 / 60.0;
// Bounds of a 32-bit int: a truncated value from -2^31 up to 2^31 - 1 passes.
constexpr double kTwoToThe31 = 2147483648.0;
constexpr float kSmallestSheave = 0.05f;  // m: anything thinner is a rope

// The integer part of a voltage box; a value beyond the integer range is an
// invalid operation, as the conversion would be.
int IntegerPart(const std::string& text) {
    const double value = std::trunc(ParseDecimal(text));
    // The negated test also refuses NaN, because every comparison with NaN is false. For example,
    // "2147483647.9" truncates to 2147483647 and passes, while "2147483648" throws.
    if (!(value > -kTwoToThe31 - 1 && value < kTwoToThe31)) throw Error(Say(kSaidInvalidOperation));
    return static_cast<int>(value);
}

// Inertia power of each segment: acceleration, none while running, deceleration.
float InertiaPower(const ElevatorLoad& load, int segment) {
    // Segments 0 and 3 accelerate and segments 2 and 5 decelerate, so both travels share the same
    // two inertia powers. The constant-speed segments 1 and 4 get none.
    switch (segment % 3) {
        case 0:
            return load.inertiaPowerAcc;
        case 2:
            return load.inertiaPowerDec;
        default:
            return 0.0f;
    }
}

// A positive time that rounds to index 0 is looked up at the first entry
// (0.1 s), with a note.
int RoundedTimeIndex(double tenths, const std::string& what, float seconds, std::vector<Said>& notes) {
    // `tenths` is the time in 0.1 s steps. For example, 0.26 s gives 2.6 and rounds to index 3,
    // while 0.04 s gives 0.4, rounds to 0 and is lifted to index 1 with a note.
    const double index = std::nearbyint(tenths);
    if (index == 0 && seconds > 0.0f) {
        notes.push_back(ShortTimeNote(what, seconds));
        return 1;
    }
    // A time of 0 or less, NaN, or an index beyond kTimeSteps cannot be looked up, and the error
    // carries the figure.
    if (!(index >= 1 && index <= kTimeSteps)) {
        throw Error(Say(kSaidSegmentTimeOutsideTable, {what, MessageNumber(seconds)}));
    }
    return static_cast<int>(index);
}

void CheckDuty(float duty, const std::string& what, std::vector<Said>& notes) {
    // Accepts a duty in (0, 100]; NaN fails. A duty under kLowestTableDuty is still used, with a
    // note.
    if (!(duty > 0.0f && duty <= 100.0f)) {
        throw Error(Say(kSaidSegmentDutyOutsideTable, {what, MessageNumber(duty)}));
    }
    if (duty < kLowestTableDuty) notes.push_back(LightDutyNote(what, duty));
}

}  // namespace

std::optional<std::string> CheckWeighting(const std::string& weightingText) {
    // Any value above 0.61 gets the text "0.6" in its place: 0.62 is replaced and 0.61 stays. A
    // non-numeric text throws through ReadEntry under the name "weighting".
    if (ReadEntry("weighting", [&] { return ParseDecimal(weightingText); }) > kMaxWeighting) {
        return std::string(kWeightingReplacement);
    }
    return std::nullopt;
}

ElevatorInputs ReadElevatorInputs(const ElevatorTexts& t) {
    // Tested before any number is parsed, so a missing suspension is reported even when other
    // boxes are also bad.
    if (!t.suspension) throw Error(Say(kSaidSuspensionMissing), "suspension");
    ElevatorInputs in;
    // The reads run in this order, so the first failing box in it is the one reported.
    in.pfMotor = ReadEntry("pf-motor", [&] { return ParseSingle(t.pfMotor); });
    in.pfGenerator = ReadEntry("pf-generator", [&] { return ParseSingle(t.pfGenerator); });
    in.t1 = ReadEntry("t1", [&] { return ParseSingle(t.t1); });
    in.t2 = ReadEntry("t2", [&] { return ParseSingle(t.t2); });
    in.t3 = ReadEntry("t3", [&] { return ParseSingle(t.t3); });
    in.t4 = ReadEntry("t4", [&] { return ParseSingle(t.t4); });
    // A voltage keeps only its integer part: "380.9" becomes 380.
    in.sourceVoltage = ReadEntry("source-voltage", [&] { return IntegerPart(t.sourceVoltage); });
    in.vfdVoltage = ReadEntry("vfd-voltage", [&] { return IntegerPart(t.vfdVoltage); });
    in.maxLoad = ReadEntry("max-load", [&] { return ParseSingle(t.maxLoad); });
    in.carWeight = ReadEntry("car-weight", [&] { return ParseSingle(t.carWeight); });
    in.weighting = ReadEntry("weighting", [&] { return ParseSingle(t.weighting); });
    in.speed = ReadEntry("speed", [&] { return ParseSingle(t.speed); });
    in.cableDiameter = ReadEntry("cable-diameter", [&] { return ParseSingle(t.cableDiameter); });
    in.meEfficiency = ReadEntry("me-efficiency", [&] { return ParseSingle(t.meEfficiency); });
    in.motorEfficiency = ReadEntry("motor-efficiency", [&] { return ParseSingle(t.motorEfficiency); });
    in.vfdEfficiency = ReadEntry("vfd-efficiency", [&] { return ParseSingle(t.vfdEfficiency); });
    in.inertia = ReadEntry("inertia", [&] { return ParseSingle(t.inertia); });
    in.reductionRatio = ReadEntry("reduction-ratio", [&] { return ParseSingle(t.reductionRatio); });
    // Dereferenced only after the check at the top of this function.
    in.suspension = *t.suspension;
    // Stays optional; a missing voltage class is not refused here.
    in.voltage = t.voltage;
    return in;
}

void ComputeMassesAndLoadPowers(const ElevatorInputs& in, ElevatorLoad& l) {
    ComputeMassesAndLoadPowersAt(in, in.maxLoad, l);
}

void ComputeMassesAndLoadPowersAt(const ElevatorInputs& in, float carLoad, ElevatorLoad& l) {
    l.carMass = Store(static_cast<double>(carLoad) + in.carWeight);
    // The counterweight is built for the maximum load, whatever `carLoad` is. For example, a max.
    // load of 1000 kg, weighting 0.5 and a car of 1200 kg give a counterweight of 1700 kg; the
    // full car is 2200 kg, so the difference is 500 kg.
    l.counterMass = Store(static_cast<double>(in.weighting) * in.maxLoad + in.carWeight);
    l.carSpeed = Store(in.speed * kOneSixtieth);
    // With 2:1 suspension the rope runs at twice the car speed, which doubles the motor speed
    // below.
    l.ropeSpeed = in.suspension == Suspension::OneToOne ? l.carSpeed : Store(2.0 * l.carSpeed);
    l.massSum = Store(static_cast<double>(l.carMass) + l.counterMass);
    l.massDifference = Store(static_cast<double>(l.carMass) - l.counterMass);
    const double v = l.carSpeed;
    const double s = l.massSum;
    // The out-of-balance force in N: 500 kg × 9.8 = 4900 N.
    const double lift = Checked(static_cast<double>(l.massDifference) * kGravity);
    const double accel = DivOf(v, in.t1, "t1");
    // Deceleration is negative, so the deceleration powers come out below the running power.
    const double decel = DivOf(-v, in.t3, "t3");
    // Each power is (mass sum × acceleration ± lift) × v. The up travel works against the mass
    // difference and the down travel with it. For example, v = 1 m/s, masses 3900 kg and T1 = 2 s
    // give an up acceleration of (3900 × 0.5 + 4900) × 1 = 6850 W, an up run of 4900 W and a down
    // run of -4900 W.
    const double p[kSegmentCount] = {
        (s * accel + lift) * v, lift * v,  (s * decel + lift) * v,
        (s * accel - lift) * v, -lift * v, (s * decel - lift) * v,
    };
    for (int k = 0; k < kSegmentCount; ++k) l.segments[static_cast<std::size_t>(k)].loadPower = Store(p[k]);
}

void ComputeMotorSpeed(const ElevatorInputs& in, ElevatorLoad& l) {
    // Computes n = 60 × ratio × rope speed / (π × D) with the model's π. For example, ratio 1, 1
    // m/s and D = 0.5 m give 60 / 1.57 ≈ 38.2 rpm.
    l.motorSpeed = Store(DivOf(60.0 * in.reductionRatio * l.ropeSpeed, kPi * in.cableDiameter, "cable-diameter"));
}

void ComputeInertiaPowers(const ElevatorInputs& in, ElevatorLoad& l) {
    l.angularSpeed = Store(l.motorSpeed * 2.0 * kPi * kOneSixtieth);
    // J·ω² divided by the ramp time T1 or T3 gives the inertia power of that ramp; both need the
    // motor speed set first.
    const double energy = Checked(static_cast<double>(in.inertia) * l.angularSpeed * l.angularSpeed);
    l.inertiaPowerAcc = Store(DivOf(energy, in.t1, "t1"));
    l.inertiaPowerDec = Store(DivOf(energy, in.t3, "t3"));
}

void ComputeShaftPower(const ElevatorInputs& in, ElevatorLoad& l, int segment) {
    SegmentLoad& s = l.segments[static_cast<std::size_t>(segment)];
    const double pj = InertiaPower(l, segment);
    // The inertia power enlarges the magnitude in either mode.
    if (s.loadPower >= 0.0f) {
        s.mode = DriveMode::Motor;
        s.shaftPower = Store(DivOf(s.loadPower, in.meEfficiency, "me-efficiency") + pj);
    } else {
        s.mode = DriveMode::Generator;
        s.shaftPower = Store(static_cast<double>(s.loadPower) * in.meEfficiency - pj);
    }
}

void ComputeTorques(const ElevatorInputs& in, ElevatorLoad& l) {
    // Only the up acceleration and the up run enter the torques.
    const double pm1 = l.segments[0].shaftPower;
    const double pm2 = l.segments[1].shaftPower;
    // The motor stands still without a speed or without a gear.
    l.demandTorque = Store(
        DivOf(pm2 * 60.0, l.motorSpeed * kPi * 2.0 * kGravity, in.reductionRatio == 0 ? "reduction-ratio" : "speed"));
    // The constant-speed travel needs no power when the car and its
    // counterweight balance: no load, or a weighting coefficient of 1.
    const char* balanced = in.meEfficiency == 0                   ? "me-efficiency"
                           : in.maxLoad != 0 && in.weighting == 1 ? "weighting"
                                                                  : "max-load";
    // Tmax scales Td by the ratio of accelerating to running shaft power: if Pm1 is twice Pm2,
    // Tmax is 2 × Td.
    l.maxTorque = Store(DivOf(pm1, pm2, balanced) * l.demandTorque);
}

ElevatorLoad ComputeElevatorLoad(const ElevatorInputs& in) {
    ElevatorLoad l;
    // The order is needed: motor speed reads ropeSpeed, the inertia powers read motorSpeed, the
    // shaft powers read both kinds of power, and the torques read shaft powers 0 and 1.
    ComputeMassesAndLoadPowers(in, l);
    ComputeMotorSpeed(in, l);
    ComputeInertiaPowers(in, l);
    for (int k = 0; k < kSegmentCount; ++k) ComputeShaftPower(in, l, k);
    ComputeTorques(in, l);
    return l;
}

SegmentCurrents ComputeSegmentCurrent(const ElevatorInputs& in, const SegmentLoad& s) {
    SegmentCurrents c;
    const double pm = s.shaftPower;
    // Motor mode draws power, so the unit current stays 0. Generator mode keeps the negative sign
    // through every product. For example, Pm = -5000 W at efficiencies 0.8 and 0.9 gives a DC
    // power of -3600 W, and the unit current is 1.1 × that over kSqrt3 × the source voltage.
    if (s.mode == DriveMode::Motor) {
        c.electricalPower = Store(DivOf(pm, in.motorEfficiency, "motor-efficiency"));
        c.vfdCurrent = Store(DivOf(c.electricalPower, in.vfdVoltage * kSqrt3 * in.pfMotor,
                                   in.vfdVoltage == 0 ? "vfd-voltage" : "pf-motor"));
        c.dcPower = Store(DivOf(DivOf(pm, in.motorEfficiency, "motor-efficiency"), in.vfdEfficiency, "vfd-efficiency"));
        c.unitCurrent = 0.0f;
    } else {
        c.electricalPower = Store(pm * in.motorEfficiency);
        c.vfdCurrent = Store(DivOf(c.electricalPower, in.vfdVoltage * kSqrt3 * in.pfGenerator,
                                   in.vfdVoltage == 0 ? "vfd-voltage" : "pf-generator"));
        c.dcPower = Store(pm * in.motorEfficiency * in.vfdEfficiency);
        c.unitCurrent = Store(DivOf(kUnitCurrentFactor * c.dcPower, in.sourceVoltage * kSqrt3, "source-voltage"));
    }
    return c;
}

std::optional<ElevatorRequirement> ComputeElevatorRequirement(const std::array<SegmentCurrents, kSegmentCount>& c,
                                                              const ElevatorInputs& in, const DeratingTable& table) {
    // Both lambdas take segment numbers 1 to 6, not indexes. A segment feeds when its DC power is
    // below 0.
    auto feeds = [&](int segment) { return c[static_cast<std::size_t>(segment - 1)].dcPower < 0.0f; };
    auto iu = [&](int segment) { return c[static_cast<std::size_t>(segment - 1)].unitCurrent; };

    ElevatorRequirement r;
    // The first test that holds decides the pattern: A needs segments 3, 5 and 6 feeding with no
    // unit current in 4, and B needs 4, 5 and 6 feeding with none in 3.
    if (feeds(3) && feeds(5) && feeds(6) && iu(4) == 0.0f) {
        r.pattern = FeedbackPattern::A;
    } else if (feeds(4) && feeds(5) && feeds(6) && iu(3) == 0.0f) {
        r.pattern = FeedbackPattern::B;
    } else if (feeds(3) && feeds(4) && feeds(5) && feeds(6)) {
        r.pattern = FeedbackPattern::AB;
    }
    // Every pattern, and the general rule for other sign combinations, takes
    // the down travel's charge over the down deceleration's current; a
    // segment in motor mode carries no unit current and adds nothing. A
    // matched pattern goes on as defined, whatever its currents; a cycle that
    // matches none needs no unit when its down deceleration returns nothing.
    if (!r.pattern && (!feeds(6) || iu(6) == 0.0f)) return std::nullopt;

    // One travel plus its wait. The round-trip figures further down double it.
    const double period = Checked(static_cast<double>(in.t1) + in.t2 + in.t3 + in.t4);
    // Charge in A·s from the down segments, all non-positive. For example, Iu4 = 0, Iu5 = -4 A
    // over T2 = 10 s and Iu6 = -8 A over T3 = 2 s give -56 A·s. The working time is then 7 s, and
    // with a 20 s period the duty is 35 % and the time index is 70.
    const double charge = Checked(static_cast<double>(iu(4)) * in.t1 + static_cast<double>(iu(5)) * in.t2 +
                                  static_cast<double>(iu(6)) * in.t3);
    r.workingTime = Store(Div(charge, iu(6)));
    // T1 and T3 are not 0 here: a period of 0 is a wait T4 that cancels the travel.
    r.duty = Store(DivOf(r.workingTime * 100.0, period, "t4"));
    CheckDuty(r.duty, ZUN_TR_NOOP("Nouns", "down-travel duty"), r.notes);
    r.timeIndex = RoundedTimeIndex(10.0 * r.workingTime, ZUN_TR_NOOP("Nouns", "down-travel working time"),
                                   r.workingTime, r.notes);
    // The table gives a permissible current for the duty and time index, and the down
    // deceleration's current magnitude is weighed against it.
    r.permissibleCurrent = PermissibleCurrent(table, r.duty, r.timeIndex);
    r.equivalentCurrent = Store(EquivalentCurrent(std::fabs(iu(6)), r.permissibleCurrent));

    // Pattern B has no up feeding, A and AB do, and an unmatched cycle asks segment 3 directly.
    const bool upFeeds = r.pattern ? *r.pattern != FeedbackPattern::B : feeds(3);
    float x2 = 0.0f;
    if (upFeeds) {
        r.upComputed = true;
        // The up deceleration's duty covers T3 alone: 2 s of a 20 s period is 10 %.
        r.upDuty = Store(DivOf(in.t3 * 100.0, period, "t4"));
        CheckDuty(r.upDuty, ZUN_TR_NOOP("Nouns", "up-deceleration duty"), r.notes);
        r.upTimeIndex = RoundedTimeIndex(10.0 * in.t3, ZUN_TR_NOOP("Nouns", "up-deceleration time T3"), in.t3, r.notes);
        r.upPermissibleCurrent = PermissibleCurrent(table, r.upDuty, r.upTimeIndex);
        r.upEquivalentCurrent = Store(EquivalentCurrent(std::fabs(iu(3)), r.upPermissibleCurrent));
        x2 = r.upEquivalentCurrent;
    }
    // The larger of the two is taken, the up figure on a tie. When no up figure was formed, x2
    // stays 0.
    r.selectionCurrent = x2 >= r.equivalentCurrent ? x2 : r.equivalentCurrent;
    return r;
}

std::vector<Said> ImpossibleEntryWarnings(const ElevatorInputs& in) {
    std::vector<Said> warnings;
    // A warning only reports and leaves every figure unchanged. A space goes before a non-empty
    // unit, as in "-5 kg"; a unitless figure has none.
    auto warn = [&](bool impossible, const char* name, float value, const char* unit, const char* why) {
        if (impossible) {
            const std::string figure = MessageNumber(value) + (*unit ? " " : "") + unit;
            warnings.push_back(Say(kSaidImplausibleEntry, {name, figure, why}));
        }
    };
    constexpr const char* kMore = ZUN_TR_NOOP("Messages", "no real machine gives out more than it takes in");
    constexpr const char* kPowerFactor = ZUN_TR_NOOP("Messages", "a power factor is at most 1");
    warn(in.maxLoad < 0, ZUN_TR_NOOP("Nouns", "Max. load"), in.maxLoad, "kg",
         ZUN_TR_NOOP("Messages", "no real load weighs less than nothing"));
    warn(in.carWeight < 0, ZUN_TR_NOOP("Nouns", "Car weight"), in.carWeight, "kg",
         ZUN_TR_NOOP("Messages", "no real car weighs less than nothing"));
    warn(in.speed < 0, ZUN_TR_NOOP("Nouns", "Speed"), in.speed, "m/min",
         ZUN_TR_NOOP("Messages", "no real lift travels at a negative rated speed"));
    warn(in.cableDiameter < 0, ZUN_TR_NOOP("Nouns", "Cable diameter"), in.cableDiameter, "m",
         ZUN_TR_NOOP("Messages", "no real sheave has a negative diameter"));
    // A negative diameter gets the warning above instead. A diameter of 0 up to just below 0.05 m
    // gets this one.
    warn(in.cableDiameter >= 0 && in.cableDiameter < kSmallestSheave, ZUN_TR_NOOP("Nouns", "Cable diameter"),
         in.cableDiameter, "m", ZUN_TR_NOOP("Messages", "below 0.05 m this is a rope's diameter, not a sheave's"));
    warn(in.meEfficiency > 1, ZUN_TR_NOOP("Nouns", "ME efficiency"), in.meEfficiency, "", kMore);
    warn(in.inertia < 0, ZUN_TR_NOOP("Nouns", "Inertia"), in.inertia, "kg·m²",
         ZUN_TR_NOOP("Messages", "no real motor has a negative inertia"));
    warn(in.reductionRatio < 0, ZUN_TR_NOOP("Nouns", "Reduction ratio"), in.reductionRatio, "",
         ZUN_TR_NOOP("Messages", "no real gear has a negative ratio"));
    warn(in.motorEfficiency > 1, ZUN_TR_NOOP("Nouns", "Motor efficiency"), in.motorEfficiency, "", kMore);
    warn(in.pfMotor > 1, ZUN_TR_NOOP("Nouns", "Power factor (motor)"), in.pfMotor, "", kPowerFactor);
    warn(in.pfGenerator > 1, ZUN_TR_NOOP("Nouns", "Power factor (generator)"), in.pfGenerator, "", kPowerFactor);
    warn(in.vfdEfficiency > 1, ZUN_TR_NOOP("Nouns", "VFD efficiency"), in.vfdEfficiency, "", kMore);
    // Checked in the order T1 to T4 and named by their labels.
    const std::pair<const char*, float> times[] = {{"T1", in.t1}, {"T2", in.t2}, {"T3", in.t3}, {"T4", in.t4}};
    for (const auto& [name, seconds] : times)
        warn(seconds < 0, name, seconds, "s", ZUN_TR_NOOP("Messages", "no travel takes a negative time"));
    return warnings;
}

const char* ElevatorOverCurrentText(VoltageClass voltage) {
    // Only V220 has its own text; every other class, and a missing one, gets the general text.
    return voltage == VoltageClass::V220 ? kElevatorOverCurrent220Text : kOverCurrentText;
}

double ReturnedEnergy(const std::array<SegmentCurrents, kSegmentCount>& c, const ElevatorInputs& in) {
    // A ramp counts at half its time, since its power rises from or falls to zero. For example,
    // -3600 W over T3 = 2 s gives 3600 J.
    const double durations[kSegmentCount] = {in.t1 / 2.0, in.t2, in.t3 / 2.0, in.t1 / 2.0, in.t2, in.t3 / 2.0};
    double energy = 0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        // Only feeding segments add energy, as a positive figure.
        if (c[k].dcPower < 0.0f) energy += -static_cast<double>(c[k].dcPower) * durations[k];
    }
    return energy;
}

double AverageRegenerativePower(const std::array<SegmentCurrents, kSegmentCount>& c, const ElevatorInputs& in) {
    // A round trip has two travels and two waits. For example, 3600 J over 2 × 20 s gives 90 W.
    const double roundTrip = 2.0 * (static_cast<double>(in.t1) + in.t2 + in.t3 + in.t4);
    return Div(ReturnedEnergy(c, in), roundTrip);
}

double PeakRegenerativePower(const std::array<SegmentCurrents, kSegmentCount>& c) {
    double peak = 0;
    for (const SegmentCurrents& s : c) {
        // The peak is 0 when no segment feeds.
        if (s.dcPower < 0.0f) peak = std::max(peak, -static_cast<double>(s.dcPower));
    }
    return peak;
}

const char* PatternText(FeedbackPattern pattern) {
    switch (pattern) {
        case FeedbackPattern::A:
            return "A";
        case FeedbackPattern::B:
            return "B";
        case FeedbackPattern::AB:
            return "AB";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

}  // namespace zun
