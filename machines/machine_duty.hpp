#pragma once
// Machine duties: a hoist or crane, a stopping mass, a downhill conveyor and
// a test bench, each given by what its engineer knows and turned into one
// cycle of segments. In a segment the speed changes linearly (or stays), so
// every power in it is linear in time and given by its values at the start
// and the end. The cycle is condensed as a measured trace is (S the charge of
// one cycle, P the largest braking current, T the cycle, t = S ÷ P) and
// handed to the simple duty; a conveyor is a continuous duty.
//
// Signed shaft power at the motor, positive while the machine drives the
// motor (braking): P_sh = (P_L × η_mech if P_L ≥ 0, else P_L ÷ η_mech) + P_J,
// P_L the load's power towards the motor, P_J = J × ω × α the power the
// inertia at the motor shaft gives back. At the DC bus: P_sh × η_mot × η_vfd
// while braking, P_sh ÷ (η_mot × η_vfd) (negative) while motoring. The bus
// voltage is the one the simple duty assumes for the class: 1.414 × V + c
// (c = 40 at 220 V, 80 at 380 and 440 V), 1.414 × (V + 40) for a continuous
// duty.
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "duty/simple_selection.hpp"

namespace zun {

enum class MachineKind { Hoist, Stop, Conveyor, Bench };

// "hoist", "stop", "conveyor", "bench".
const char* MachineKindTag(MachineKind kind);
std::optional<MachineKind> ParseMachineKind(std::string_view tag);

// The entries as typed; an empty text takes its default where it has one.
struct HoistTexts {
    std::string massUp{}, massDown{};    // kg, with hook or carriage
    std::string speed{};                 // m/min
    std::string t1{}, t2{}, t3{}, t4{};  // s: accelerate, run, decelerate, pause
    std::string inertia{};               // kg·m² at the motor shaft (default 0)
    std::string motorSpeed{};            // rpm at the speed; or from the three below
    std::string drumDiameter{};          // m
    std::string reductionRatio{};        // i
    std::string reeving{};               // r
};

struct StopTexts {
    // A rotating load (inertia at the motor shaft, speeds in rpm) or a
    // travelling one (mass, line speeds in m/min, the motor speed at the
    // first).
    std::string loadInertia{}, speedFrom{}, speedTo{};
    std::string mass{}, lineSpeedFrom{}, lineSpeedTo{}, motorSpeed{};
    std::string inertia{};          // the motor's, kg·m² (default 0)
    std::string brakingTime{};      // s
    std::string resistingTorque{};  // N·m at the motor shaft (default 0)
    std::string resistingForce{};   // N on the mass (default 0)
    std::string cycle{};            // s
};

struct ConveyorTexts {
    std::string massFlow{};       // t/h
    std::string drop{};           // m
    std::string frictionPower{};  // kW at the drum (default 0)
};

struct BenchStepTexts {
    std::string time{}, speed{}, torque{};  // s, rpm, N·m (negative: the motor drives)
};
inline constexpr std::size_t kBenchSteps = 20;

struct MachineTexts {
    MachineKind kind = MachineKind::Hoist;
    HoistTexts hoist;
    StopTexts stop;
    ConveyorTexts conveyor;
    std::vector<BenchStepTexts> bench;
    std::string meEfficiency{}, motorEfficiency{}, vfdEfficiency{};  // defaults 0.9, 0.8, 0.9
};

// An entry of a machine: its option name (the case key and zun-size's
// option), its label (context "Machine") and the default an empty text
// takes ("" where the entry is needed).
struct MachineEntry {
    const char* option;
    const char* label;
    const char* fallback;
};
// The entries of a kind in the order the windows show them, the
// efficiencies last (a bench's steps apart).
const std::vector<MachineEntry>& MachineEntriesOf(MachineKind kind);
// The text of the entry of the texts' kind named by its option; none for an
// option the kind does not have.
std::string* MachineEntryText(MachineTexts& texts, std::string_view option);
const std::string* MachineEntryText(const MachineTexts& texts, std::string_view option);
// The kind's name: "Hoist or crane", … (context "Machine").
const char* MachineKindName(MachineKind kind);

// One segment: its time, and the DC-bus power (W, braking positive,
// motoring negative) and current (A) at its start and end.
struct MachineSegment {
    std::string name{};  // "Down, running", "Step 3": in the language of the moment
    double time = 0;
    double startPower = 0, endPower = 0;
    double startCurrent = 0, endCurrent = 0;
};

struct MachineCycle {
    MachineKind kind = MachineKind::Hoist;
    std::vector<MachineSegment> segments;
    bool continuous = false;    // a conveyor: the power holds
    double cycle = 0;           // s (a continuous duty: 1 s of it)
    double energyPerCycle = 0;  // J braked in a cycle
    double peakPower = 0;       // W
    double peakCurrent = 0;     // A
    double charge = 0;          // A·s braked in a cycle
    double busVoltage = 0;      // V
    // The texts handed to the simple duty (time and period empty for a
    // continuous duty).
    std::string currentText{}, timeText{}, periodText{};
};

// The machine's cycle at the voltage class. Raises an Error naming the entry
// (its option name: "mass-down") for an entry that is not a number or lies
// outside what it can be, and the code "never_brakes" for a cycle with no
// braking ("This cycle never brakes: no feedback unit is needed").
// With `refuseNeverBrakes` false a cycle without braking is given too (a
// drive of a shared bus that only motors).
MachineCycle MachineCycleOf(const MachineTexts& texts, VoltageClass voltage, bool refuseNeverBrakes = true);
// The DC-bus voltage the simple duty assumes for the class.
double DutyBusVoltage(VoltageClass voltage, bool continuous);

// The simple duty the cycle hands over, at the class and temperature given.
SimpleSelectionInputs MachineDutyInputs(const MachineCycle& cycle, VoltageClass voltage,
                                        const std::string& temperatureText);

// The cycle's figures as the windows, the page and the report show them:
// label and value with its unit (the bus voltage, the cycle, the energy,
// the peak power, the charge, t and P; a continuous duty's power and P).
std::vector<std::pair<std::string, std::string>> MachineFigureRows(const MachineCycle& cycle);
// The segment table's column names: segment, time, power and current at
// start and end.
std::vector<std::string> MachineSegmentHeaders();

// The cycle and the duty it hands over, as every front end sizes a machine;
// without a voltage class an Error naming "voltage" (the bus voltage, and so
// every current, follows the class).
struct MachineDuty {
    MachineTexts texts;
    MachineCycle cycle;
    SimpleSelectionInputs inputs;
};
MachineDuty MachineDutyOf(const MachineTexts& texts, std::optional<VoltageClass> voltage,
                          const std::string& temperatureText);

}  // namespace zun
