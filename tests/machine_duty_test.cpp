// Machine duties: each machine's cycle against figures worked out by hand,
// the texts it hands the simple duty, a cycle that never brakes, and every
// entry that cannot be used named by its option.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"
#include "cases/project_sizing.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "machines/machine_duty.hpp"
#include "rating/derating_table.hpp"
#include "support/zun_size_run.hpp"

namespace zun {
namespace {

constexpr double kPi = std::numbers::pi;

MachineTexts Hoist(HoistTexts h) {
    MachineTexts t;
    t.kind = MachineKind::Hoist;
    t.hoist = std::move(h);
    return t;
}

MachineTexts Lossless(MachineTexts t) {
    t.meEfficiency = t.motorEfficiency = t.vfdEfficiency = "1";
    return t;
}

// The hoist lowering 5,000 kg at 10 m/min, no inertia, the default
// efficiencies: 5000 × 9.81 × (10 ÷ 60) × 0.9 × 0.8 × 0.9 = 5,297.4 W while
// running down; raising the empty hook's 500 kg motors.
TEST(MachineDuty, AHoistLoweringBrakesAsWorkedOutByHand) {
    const MachineCycle c = MachineCycleOf(
        Hoist({.massUp = "500", .massDown = "5000", .speed = "10", .t1 = "2", .t2 = "10", .t3 = "2", .t4 = "6"}),
        VoltageClass::V380);
    ASSERT_EQ(c.segments.size(), 8u);
    const double run = 5000 * 9.81 * (10.0 / 60) * 0.9 * 0.8 * 0.9;
    EXPECT_NEAR(run, 5297.4, 0.05);
    EXPECT_DOUBLE_EQ(c.segments[5].startPower, run);
    EXPECT_DOUBLE_EQ(c.segments[5].endPower, run);
    // Accelerating down at a = (10 ÷ 60) ÷ 2: the load weighs g − a.
    const double a = 10.0 / 60 / 2;
    EXPECT_DOUBLE_EQ(c.segments[4].startPower, 0);
    EXPECT_DOUBLE_EQ(c.segments[4].endPower, 5000 * (9.81 - a) * (10.0 / 60) * 0.648);
    EXPECT_DOUBLE_EQ(c.segments[6].startPower, 5000 * (9.81 + a) * (10.0 / 60) * 0.648);
    const double bus = 1.414 * 380 + 80;
    EXPECT_DOUBLE_EQ(c.busVoltage, bus);
    EXPECT_DOUBLE_EQ(c.cycle, 40);
    EXPECT_DOUBLE_EQ(c.peakPower, c.segments[6].startPower);
    EXPECT_DOUBLE_EQ(c.peakCurrent, c.peakPower / bus);
    const double energy = (c.segments[4].endPower / 2 * 2) + run * 10 + c.segments[6].startPower / 2 * 2;
    EXPECT_NEAR(c.energyPerCycle, energy, 1e-6);
    EXPECT_NEAR(c.charge, energy / bus, 1e-9);
    // The duty handed over: P, t = S ÷ P to 0.1 s, T.
    EXPECT_EQ(c.currentText, FormatSingle(static_cast<float>(c.peakPower / bus)));
    EXPECT_EQ(c.timeText, FormatNumber(RoundTo(c.charge / c.peakCurrent, 1)));
    EXPECT_EQ(c.periodText, "40");
    const SimpleSelectionInputs in = MachineDutyInputs(c, VoltageClass::V380, "40");
    EXPECT_EQ(in.currentText, c.currentText);
    EXPECT_EQ(in.workingTimeText, c.timeText);
    EXPECT_EQ(in.periodText, "40");
    EXPECT_EQ(in.condition, CurrentCondition::DcBus);
    EXPECT_FALSE(in.continuous);
    // The way up motors: negative at the DC bus, over the efficiencies.
    EXPECT_LT(c.segments[1].startPower, 0);
}

// The motor speed from the drum: n = v × r × i ÷ (π × D); with inertia, a
// deceleration gives J × ω × α back.
TEST(MachineDuty, AHoistsInertiaGivesBackWhileSlowing) {
    const MachineCycle c = MachineCycleOf(Lossless(Hoist({.massUp = "0",
                                                          .massDown = "0",
                                                          .speed = "30",
                                                          .t1 = "1",
                                                          .t2 = "0",
                                                          .t3 = "2",
                                                          .t4 = "0",
                                                          .inertia = "2",
                                                          .drumDiameter = "0.5",
                                                          .reductionRatio = "20",
                                                          .reeving = "2"})),
                                          VoltageClass::V440);
    const double rpm = 30 * 2 * 20 / (kPi * 0.5);
    const double omega = 2 * kPi * rpm / 60;
    EXPECT_NEAR(c.segments[2].startPower, 2 * omega * omega / 2, 1e-6);
    EXPECT_NEAR(c.segments[6].startPower, 2 * omega * omega / 2, 1e-6);
    EXPECT_NEAR(c.segments[0].endPower, -2 * omega * omega / 1, 1e-6);
    EXPECT_DOUBLE_EQ(c.busVoltage, 1.414 * 440 + 80);
}

// The flywheel: J = 1 kg·m² from 1,500 rpm to rest in 5 s, no losses: 4,934.8 W
// at the start, 12,337 J a stop, 2,467 W on average over it.
TEST(MachineDuty, AStoppingFlywheelBrakesAsWorkedOutByHand) {
    MachineTexts t;
    t.kind = MachineKind::Stop;
    t.stop = {.loadInertia = "1", .speedFrom = "1500", .speedTo = "0", .brakingTime = "5", .cycle = "60"};
    const MachineCycle c = MachineCycleOf(Lossless(t), VoltageClass::V380);
    ASSERT_EQ(c.segments.size(), 2u);
    EXPECT_NEAR(c.segments[0].startPower, 4934.8, 0.05);
    EXPECT_DOUBLE_EQ(c.segments[0].endPower, 0);
    EXPECT_NEAR(c.energyPerCycle, 12337, 0.5);
    EXPECT_NEAR(c.energyPerCycle / 5, 2467.4, 0.05);
    EXPECT_DOUBLE_EQ(c.cycle, 60);
    EXPECT_EQ(c.timeText, "2.5");  // a ramp to rest: half its time at the peak
    EXPECT_EQ(c.periodText, "60");
    // A resisting torque helps the stop: less to brake.
    t.stop.resistingTorque = "10";
    EXPECT_NEAR(MachineCycleOf(Lossless(t), VoltageClass::V380).segments[0].startPower, (kPi * 50 / 5 - 10) * kPi * 50,
                1e-6);
}

// A roller table of 2,000 kg from 60 m/min to rest in 4 s, friction 100 N:
// (2000 × 0.25 − 100) × 1 m/s × 0.9 at the mechanism, × 0.8 × 0.9.
TEST(MachineDuty, AStoppingTravelBrakesAsWorkedOutByHand) {
    MachineTexts t;
    t.kind = MachineKind::Stop;
    t.stop = {.mass = "2000", .lineSpeedFrom = "60", .brakingTime = "4", .resistingForce = "100", .cycle = "20"};
    const MachineCycle c = MachineCycleOf(t, VoltageClass::V220);
    EXPECT_NEAR(c.segments[0].startPower, 400 * 0.9 * 0.8 * 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(c.busVoltage, 1.414 * 220 + 40);
}

// A downhill conveyor: 360 t/h down 10 m is 9,810 W at the drum, 6,356.9 W at
// the bus; a continuous duty at 1.414 × (380 + 40) V.
TEST(MachineDuty, ADownhillConveyorIsAContinuousDuty) {
    MachineTexts t;
    t.kind = MachineKind::Conveyor;
    t.conveyor = {.massFlow = "360", .drop = "10"};
    const MachineCycle c = MachineCycleOf(t, VoltageClass::V380);
    EXPECT_TRUE(c.continuous);
    EXPECT_NEAR(c.peakPower, 9810 * 0.9 * 0.8 * 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(c.busVoltage, 1.414 * 420);
    EXPECT_EQ(c.timeText, "");
    EXPECT_EQ(c.periodText, "");
    EXPECT_TRUE(MachineDutyInputs(c, VoltageClass::V380, "40").continuous);
}

// A test bench: 10 s at 1,500 rpm driven with 100 N·m (15,708 W braked ×
// 0.72), then 10 s motoring with 50 N·m.
TEST(MachineDuty, ATestBenchBrakesItsDrivenSteps) {
    MachineTexts t;
    t.kind = MachineKind::Bench;
    t.bench = {{"10", "1500", "100"}, {"10", "1500", "-50"}};
    const MachineCycle c = MachineCycleOf(t, VoltageClass::V380);
    EXPECT_NEAR(c.segments[0].startPower, 100 * kPi * 50 * 0.72, 1e-9);
    EXPECT_NEAR(c.segments[1].startPower, -50 * kPi * 50 / 0.72, 1e-9);
    EXPECT_EQ(c.timeText, "10");
    EXPECT_EQ(c.periodText, "20");
}

TEST(MachineDuty, ACycleThatNeverBrakesSaysSo) {
    MachineTexts t;
    t.kind = MachineKind::Conveyor;
    t.conveyor = {.massFlow = "100", .drop = "1", .frictionPower = "5"};
    try {
        MachineCycleOf(t, VoltageClass::V380);
        ADD_FAILURE() << "sized";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "This cycle never brakes: no feedback unit is needed");
        EXPECT_EQ(e.said().code, std::string("never_brakes"));
    }
}

// Each entry that cannot be used is named by its option, with its reason;
// the limits are taken at the limit and one step beyond.
TEST(MachineDuty, AnEntryThatCannotBeUsedIsNamed) {
    const HoistTexts hoist{.massUp = "0", .massDown = "500", .speed = "60", .t1 = "2", .t2 = "1", .t3 = "2", .t4 = "1"};
    MachineTexts stop;
    stop.kind = MachineKind::Stop;
    stop.stop = {.loadInertia = "1", .speedFrom = "1000", .speedTo = "0", .brakingTime = "5", .cycle = "60"};
    struct Case {
        MachineTexts texts;
        const char* entry;
        const char* text;  // "" where the limit itself is taken
    };
    auto with = [](MachineTexts t, auto change) {
        change(t);
        return t;
    };
    const MachineTexts h = Hoist(hoist);
    const std::vector<Case> cases = {
        {with(h, [](auto& t) { t.hoist.massDown = "-1"; }), "mass-down", "Mass lowered (kg): -1 is below zero"},
        {with(h, [](auto& t) { t.hoist.massDown = "0"; }), "never", ""},
        {with(h, [](auto& t) { t.hoist.speed = "fast"; }), "speed", "Speed (m/min): 'fast' is not a number"},
        {with(h, [](auto& t) { t.hoist.t1 = ""; }), "t1", "Acceleration time T1 (s): give a value"},
        {with(h, [](auto& t) { t.meEfficiency = "0"; }), "me-efficiency",
         "Mechanical efficiency: 0 must lie above 0 and at most 1"},
        {with(h, [](auto& t) { t.meEfficiency = "1"; }), "", ""},
        {with(h, [](auto& t) { t.motorEfficiency = "1.01"; }), "motor-efficiency",
         "Motor efficiency: 1.01 must lie above 0 and at most 1"},
        // Lowering 60 m/min reached in 0.1 s is 10 m/s², more than g.
        {with(h, [](auto& t) { t.hoist.t1 = "0.1"; }), "t1",
         "Acceleration time T1 (s): an acceleration of 10 m/s² lowers the load faster than it falls"},
        {with(h, [](auto& t) { t.hoist.t1 = "0.11"; }), "", ""},
        {with(stop, [](auto& t) { t.stop.brakingTime = "0"; }), "braking-time",
         "Braking time (s): 0 must be above zero"},
        {with(stop, [](auto& t) { t.stop.speedTo = "1001"; }), "speed-to",
         "Speed to (rpm): 1001 rpm is above the speed it slows from, 1000 rpm"},
        {with(stop, [](auto& t) { t.stop.speedTo = "1000"; }), "never", ""},
        {with(stop, [](auto& t) { t.stop.cycle = "4.9"; }), "cycle",
         "Cycle time (s): 4.9 s is shorter than the braking time of 5 s"},
        {with(stop, [](auto& t) { t.stop.cycle = "5"; }), "", ""},
    };
    for (const Case& c : cases) {
        try {
            MachineCycleOf(c.texts, VoltageClass::V380);
            EXPECT_STREQ(c.entry, "") << c.text;
        } catch (const Error& e) {
            if (std::string(c.entry) == "never") {
                EXPECT_EQ(e.said().code, std::string("never_brakes"));
                continue;
            }
            EXPECT_EQ(e.entry(), c.entry) << e.text();
            EXPECT_EQ(e.text(), c.text);
        }
    }
    // A bench of 20 steps is taken; of 21 refused.
    MachineTexts bench;
    bench.kind = MachineKind::Bench;
    bench.bench.assign(kBenchSteps, {"1", "1000", "10"});
    EXPECT_EQ(MachineCycleOf(bench, VoltageClass::V380).segments.size(), kBenchSteps);
    bench.bench.push_back({"1", "1000", "10"});
    try {
        MachineCycleOf(bench, VoltageClass::V380);
        ADD_FAILURE() << "21 steps taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "A test bench holds at most 20 steps; 21 were given");
        EXPECT_EQ(e.entry(), "step");
    }
}

// zun-size gives the core's figures, every segment, and sizes the duty the
// cycle hands over as the simple duty sizes it.
TEST(MachineDuty, ZunSizeGivesTheCoresFigures) {
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    const test::CliRun run = test::RunZunSize({"machine",
                                               "hoist",
                                               "--mass-up",
                                               "800",
                                               "--mass-down",
                                               "3000",
                                               "--speed",
                                               "40",
                                               "--t1",
                                               "2",
                                               "--t2",
                                               "8",
                                               "--t3",
                                               "2",
                                               "--t4",
                                               "10",
                                               "--inertia",
                                               "0.4",
                                               "--drum-diameter",
                                               "0.4",
                                               "--reduction-ratio",
                                               "25",
                                               "--reeving",
                                               "2",
                                               "--voltage",
                                               "440",
                                               "--temperature",
                                               "45",
                                               "--table",
                                               table,
                                               "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const MachineCycle c = MachineCycleOf(Hoist({.massUp = "800",
                                                 .massDown = "3000",
                                                 .speed = "40",
                                                 .t1 = "2",
                                                 .t2 = "8",
                                                 .t3 = "2",
                                                 .t4 = "10",
                                                 .inertia = "0.4",
                                                 .drumDiameter = "0.4",
                                                 .reductionRatio = "25",
                                                 .reeving = "2"}),
                                          VoltageClass::V440);
    const nlohmann::json& m = j["machine"];
    EXPECT_EQ(m["kind"], "hoist");
    ASSERT_EQ(m["segments"].size(), c.segments.size());
    for (std::size_t k = 0; k < c.segments.size(); ++k) {
        EXPECT_EQ(m["segments"][k]["start_power"].get<double>(), c.segments[k].startPower) << k;
        EXPECT_EQ(m["segments"][k]["end_current"].get<double>(), c.segments[k].endCurrent) << k;
    }
    EXPECT_EQ(m["energy_per_cycle"].get<double>(), c.energyPerCycle);
    EXPECT_EQ(m["charge"].get<double>(), c.charge);
    EXPECT_EQ(m["current_text"], c.currentText);
    EXPECT_EQ(m["time_text"], c.timeText);
    EXPECT_EQ(m["period_text"], "44");
    const SimpleSizing sized =
        SizeSimpleCase(MachineDutyInputs(c, VoltageClass::V440, "45"), {}, FileTableSource(table));
    ASSERT_TRUE(sized.result.model);
    EXPECT_EQ(j["model"], sized.result.model->name);
}

// A case keeps a machine as typed: every entry of each kind and a bench's
// steps read back, keys this version does not know kept when it is saved
// again, and the case sized from the machine, not from the texts it once
// handed over.
TEST(MachineDuty, ACaseKeepsItsMachineAndIsSizedFromIt) {
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    for (MachineKind kind : {MachineKind::Hoist, MachineKind::Stop, MachineKind::Conveyor, MachineKind::Bench}) {
        MachineTexts t;
        t.kind = kind;
        int n = 0;
        for (const MachineEntry& e : MachineEntriesOf(kind)) *MachineEntryText(t, e.option) = std::to_string(++n) + "5";
        if (kind == MachineKind::Bench) t.bench = {{"1", "2", "3"}, {"4", "5", "-6"}};
        SizingCase c = SizingCase::FromSimple({});
        c.SetMachine(t);
        const SizingCase read = SizingCase::FromJson(nlohmann::ordered_json::parse(c.Text()), "case");
        const std::optional<MachineTexts> back = read.Machine();
        ASSERT_TRUE(back) << MachineKindTag(kind);
        EXPECT_EQ(back->kind, kind);
        for (const MachineEntry& e : MachineEntriesOf(kind))
            EXPECT_EQ(*MachineEntryText(*back, e.option), *MachineEntryText(t, e.option)) << e.option;
        ASSERT_EQ(back->bench.size(), t.bench.size());
        for (std::size_t k = 0; k < t.bench.size(); ++k) {
            EXPECT_EQ(back->bench[k].time, t.bench[k].time);
            EXPECT_EQ(back->bench[k].speed, t.bench[k].speed);
            EXPECT_EQ(back->bench[k].torque, t.bench[k].torque);
        }
    }
    // Unknown keys in the block and its entries stay when the window updates
    // the case; a machine the window no longer shows leaves it.
    MachineTexts hoist =
        Hoist({.massUp = "500", .massDown = "5000", .speed = "10", .t1 = "2", .t2 = "10", .t3 = "2", .t4 = "6"});
    SizingCase opened = SizingCase::FromJson(nlohmann::ordered_json::parse(R"({"format": "zun-case", "version": 1,
        "kind": "simple", "choices": {"voltage": "380"}, "entries": {"temperature": "40", "current": "1", "time": "1",
        "period": "99"}, "machine": {"kind": "hoist", "brand": "x", "entries": {"mass-down": "100",
        "hook": "12"}}})"),
                                             "case");
    SizingCase shown = SizingCase::FromSimple(opened.SimpleInputs());
    shown.SetMachine(hoist);
    const SizingCase updated = opened.Updated(shown);
    EXPECT_EQ(updated.json()["machine"]["brand"], "x");
    EXPECT_EQ(updated.json()["machine"]["entries"]["hook"], "12");
    EXPECT_EQ(updated.json()["machine"]["entries"]["mass-down"], "5000");
    EXPECT_FALSE(opened.Updated(SizingCase::FromSimple(opened.SimpleInputs())).json().contains("machine"));
    // Sized from the machine: the entries' 1 A for 1 s in 99 s are not used.
    const CaseOutcome o = SizeCase(updated, FileTableSource(table));
    ASSERT_FALSE(o.failed) << o.status;
    ASSERT_TRUE(o.machine);
    const MachineDuty duty = MachineDutyOf(hoist, VoltageClass::V380, "40");
    EXPECT_EQ(o.simpleInputs.currentText, duty.inputs.currentText);
    EXPECT_EQ(o.simpleInputs.workingTimeText, duty.inputs.workingTimeText);
    EXPECT_EQ(o.simpleInputs.periodText, "40");
    const SimpleSizing direct = SizeSimpleCase(duty.inputs, {}, FileTableSource(table));
    ASSERT_TRUE(o.model && direct.result.model);
    EXPECT_EQ(*o.model, direct.result.model->name);
    // Without a voltage class the bus voltage is not known.
    SizingCase noVoltage = updated;
    SimpleSelectionInputs in = updated.SimpleInputs();
    in.voltage.reset();
    noVoltage = noVoltage.Updated(SizingCase::FromSimple(in));
    noVoltage.SetMachine(hoist);
    const CaseOutcome refused = SizeCase(noVoltage, FileTableSource(table));
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->entry(), "voltage");
    EXPECT_EQ(refused.failure->text(),
              "Choose a voltage class: the DC bus's voltage, and so every current of the cycle, follows it");
}

// A stopping mass is a rotating load or a travelling one: both at once,
// or a resistance of the other's kind, is named rather than guessed.
TEST(MachineDuty, AStopOfBothKindsIsRefused) {
    MachineTexts t;
    t.kind = MachineKind::Stop;
    t.stop = {.loadInertia = "1", .speedFrom = "1000", .brakingTime = "5", .cycle = "60"};
    const std::vector<std::pair<std::function<void(StopTexts&)>, std::string>> cases = {
        {[](StopTexts& s) { s.mass = "10"; }, "Mass (kg): give a rotating load or a travelling one, not both"},
        {[](StopTexts& s) { s.lineSpeedTo = "0"; }, "Mass (kg): give a rotating load or a travelling one, not both"},
        {[](StopTexts& s) { s.resistingForce = "0"; }, "Resisting force (N): a rotating load is resisted by a torque"},
        {[](StopTexts& s) {
             s = {.mass = "10", .lineSpeedFrom = "60", .brakingTime = "5", .resistingTorque = "1", .cycle = "60"};
         },
         "Resisting torque (N·m): a travelling load is resisted by a force"},
    };
    for (const auto& [change, text] : cases) {
        MachineTexts c = t;
        change(c.stop);
        try {
            MachineCycleOf(c, VoltageClass::V380);
            ADD_FAILURE() << text;
        } catch (const Error& e) {
            EXPECT_EQ(e.text(), text);
        }
    }
}

}  // namespace
}  // namespace zun
