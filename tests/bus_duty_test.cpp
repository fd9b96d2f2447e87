// Several drives on one DC bus: the exact worst window against a dense
// brute-force search on random profiles, the sums worked out by hand (two
// drives in phase, in antiphase, one motoring what the other brakes), each
// drive kind's cycle against its own calculation, bus files round trip and
// hostile ones refused, and zun-size's figures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "bus/bus_duty.hpp"
#include "common/error.hpp"
#include "elevator/elevator_calculation.hpp"
#include "machines/machine_duty.hpp"
#include "table_fixture.hpp"
#include "report/sizing_report.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"

namespace zun {
namespace {

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// The charge in [s, s + T] of f sampled every `step` (trapezoids), the
// profile repeated with the horizon when periodic: independent of the
// exact search's piece arithmetic.
double SampledCharge(const Profile& f, double horizon, double s, double window, double step) {
    std::size_t i = 0;
    auto value = [&](double x) {
        if (x > horizon) x -= horizon;
        if (i >= f.size() || x < f[i].start) i = 0;
        while (i + 1 < f.size() && x > f[i].start + f[i].length) ++i;
        const ProfilePiece& p = f[i];
        return p.from + (p.to - p.from) * (x - p.start) / p.length;
    };
    const int n = static_cast<int>(std::ceil(window / step));
    const double h = window / n;
    double q = 0;
    for (int k = 0; k < n; ++k) q += (value(s + k * h) + value(s + (k + 1) * h)) / 2 * h;
    return q;
}

TEST(Bus, TheWorstWindowIsExactAgainstADenseSearch) {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> length(0.05, 3), level(0, 50);
    std::bernoulli_distribution zero(0.3), ramp(0.5);
    for (int trial = 0; trial < 60; ++trial) {
        Profile f;
        double x = 0;
        const int pieces = 2 + trial % 9;
        for (int k = 0; k < pieces; ++k) {
            const double a = zero(random) ? 0 : level(random);
            const double b = ramp(random) ? level(random) : a;
            const double l = length(random);
            f.push_back({x, l, a, b});
            x += l;
        }
        const double horizon = x;
        const double window = horizon * std::uniform_real_distribution<double>(0.05, 0.95)(random);
        for (const bool periodic : {true, false}) {
            const WorstWindow exact = WorstWindowOf(f, horizon, window, periodic);
            double brute = 0, step = horizon / 800;
            for (double s = 0; s <= (periodic ? horizon : horizon - window); s += step)
                brute = std::max(brute, SampledCharge(f, horizon, s, window, step / 4));
            // The exact maximum is never below a sampled one (but for the
            // trapezoids' error at a step of the profile, at most the step's
            // height × h for each of its pieces), and a sampled start is
            // within a step of it: Q changes at most 2 × max f a second.
            const double sampling = (pieces + 2) * 50 * step / 4;
            EXPECT_GE(exact.charge, brute - sampling) << trial << (periodic ? " periodic" : "");
            EXPECT_LE(exact.charge, brute + 2 * 50 * step + 1e-6) << trial;
            // And it is the charge of the window it names.
            EXPECT_NEAR(exact.charge, SampledCharge(f, horizon, exact.start, window, step / 16), 1e-3 * (1 + brute));
        }
    }
}

// A case of a simple duty: `current` A for `time` s in every `period` s.
nlohmann::ordered_json Duty(const char* current, const char* time, const char* period) {
    return {{"format", "zun-case"},
            {"version", 1},
            {"kind", "simple"},
            {"entries", {{"current", current}, {"time", time}, {"period", period}}},
            {"choices", {{"voltage", "380"}, {"condition", "dc"}}}};
}

nlohmann::ordered_json Bench(const char* torque) {
    return {{"format", "zun-case"},
            {"version", 1},
            {"kind", "simple"},
            {"machine",
             {{"kind", "bench"},
              {"entries", {{"motor-efficiency", "1"}, {"vfd-efficiency", "1"}}},
              {"steps",
               {{{"time", "10"}, {"speed", "1500"}, {"torque", torque}},
                {{"time", "10"}, {"speed", "0"}, {"torque", "0"}}}}}}};
}

BusFile BusOf(const std::vector<std::pair<nlohmann::ordered_json, const char*>>& drives, const char* window = "") {
    nlohmann::ordered_json doc = {{"format", "zun-bus"},
                                  {"version", 1},
                                  {"entries", {{"voltage", "380"}, {"temperature", "40"}, {"window", window}}}};
    doc["drives"] = nlohmann::ordered_json::array();
    for (const auto& [duty, offset] : drives) doc["drives"].push_back({{"offset", offset}, {"case", duty}});
    return ReadBusText(doc.dump(), "bus");
}

TEST(Bus, TheSumsWorkedOutByHand) {
    const double volts = 1.414 * 380 + 80;
    // One drive: 10 A for 5 s in every 20 s.
    const BusResult one = SizeBus(BusOf({{Duty("10", "5", "20"), "0"}}), FileTableSource(kTable));
    EXPECT_NEAR(one.sharedBus.peakCurrent, 10, 1e-9);
    EXPECT_NEAR(one.sharedBus.charge, 50, 1e-9);
    EXPECT_EQ(one.sharedBus.timeText, "5");
    // Two in phase: twice one.
    const BusResult phase =
        SizeBus(BusOf({{Duty("10", "5", "20"), "0"}, {Duty("10", "5", "20"), "0"}}), FileTableSource(kTable));
    EXPECT_NEAR(phase.sharedBus.peakCurrent, 20, 1e-9);
    EXPECT_NEAR(phase.sharedBus.charge, 100, 1e-9);
    EXPECT_EQ(phase.sharedBus.timeText, "5");
    EXPECT_NEAR(phase.coincidence, 1, 1e-12);
    // In antiphase (10 s apart): the peak of one, the charge of both.
    const BusResult anti =
        SizeBus(BusOf({{Duty("10", "5", "20"), "0"}, {Duty("10", "5", "20"), "10"}}), FileTableSource(kTable));
    EXPECT_NEAR(anti.sharedBus.peakCurrent, 10, 1e-9);
    EXPECT_NEAR(anti.sharedBus.charge, 100, 1e-9);
    EXPECT_EQ(anti.sharedBus.timeText, "10");
    EXPECT_NEAR(anti.coincidence, 0.5, 1e-12);
    EXPECT_NEAR(anti.peaksSum, 20, 1e-9);
    // A bench that motors exactly what another brakes: the braking sum is
    // the braking one's, the shared bus never brakes.
    const BusResult cancel = SizeBus(BusOf({{Bench("100"), "0"}, {Bench("-100"), "0"}}), FileTableSource(kTable));
    const double p = 100 * 2 * std::numbers::pi * 1500 / 60;
    EXPECT_NEAR(cancel.brakingSum.peakCurrent, p / volts, 1e-9);
    EXPECT_TRUE(cancel.sharedBus.neverBrakes);
    // Half the motoring: the shared bus brakes half.
    const BusResult half = SizeBus(BusOf({{Bench("100"), "0"}, {Bench("-50"), "0"}}), FileTableSource(kTable));
    EXPECT_NEAR(half.sharedBus.peakCurrent, p / 2 / volts, 1e-9);
    EXPECT_EQ(half.sharedBus.brakingInWindow, (std::vector<bool>{true, false}));
    // Nothing brakes at all.
    try {
        SizeBus(BusOf({{Bench("-100"), "0"}}), FileTableSource(kTable));
        ADD_FAILURE() << "sized";
    } catch (const Error& e) {
        EXPECT_EQ(e.said().code, std::string("never_brakes"));
    }
}

// Each drive kind's cycle is its own calculation's.
TEST(Bus, EachDriveKindsCycleIsItsOwnCalculations) {
    MachineTexts hoist;
    hoist.kind = MachineKind::Hoist;
    hoist.hoist = {.massUp = "500", .massDown = "3000", .speed = "20", .t1 = "2", .t2 = "10", .t3 = "2", .t4 = "6"};
    SizingCase machine = SizingCase::FromSimple({});
    machine.SetMachine(hoist);
    const DriveCycle m = DriveCycleOf(machine, VoltageClass::V380, FileTableSource(kTable));
    const MachineCycle core = MachineCycleOf(hoist, VoltageClass::V380);
    EXPECT_EQ(m.cycle, core.cycle);
    EXPECT_DOUBLE_EQ(m.peakBraking, core.peakPower);
    double charge = 0;
    for (const ProfilePiece& piece : m.power) charge += std::max(0.0, (piece.from + piece.to) / 2 * piece.length);
    EXPECT_NEAR(charge, core.energyPerCycle, 1e-6 * core.energyPerCycle);

    ElevatorTexts lift;
    lift.suspension = Suspension::OneToOne;
    lift.voltage = VoltageClass::V380;
    lift.maxLoad = "1000";
    lift.carWeight = "1200";
    lift.speed = "60";
    lift.cableDiameter = "0.4";
    lift.inertia = "0.05";
    lift.reductionRatio = "30";
    lift.vfdVoltage = "380";
    lift.sourceVoltage = "380";
    lift.t1 = "2";
    lift.t2 = "5";
    lift.t3 = "2";
    lift.t4 = "10";
    const DriveCycle e = DriveCycleOf(SizingCase::FromElevator(lift), VoltageClass::V380, FileTableSource(kTable));
    const ElevatorResult r = CalculateElevator(lift, FileTableSource(kTable), false);
    EXPECT_EQ(e.cycle, 2 * (2 + 5 + 2 + 10));
    double most = 0;
    for (const SegmentCurrents& c : r.currents) most = std::max(most, -static_cast<double>(c.dcPower));
    EXPECT_DOUBLE_EQ(e.peakBraking, most);

    const WorkingConditionProfile steps = {{"10", "3"}, {"0", "7"}};
    const DriveCycle s = DriveCycleOf(SizingCase::FromSimple({}, &steps), VoltageClass::V440, FileTableSource(kTable));
    EXPECT_EQ(s.cycle, 10);
    EXPECT_DOUBLE_EQ(s.peakBraking, 10 * (1.414 * 440 + 80));
}

// A measured trace as a drive: its samples held each until the next, a
// current times the bus voltage, a power as it was logged (its current
// times the trace's own bus voltage); found from the bus's folder.
TEST(Bus, AMeasuredTraceIsADriveHeldSampleBySample) {
    test::TempDir dir;
    dir.Write("current.csv", "time,current\n0,0\n1,10\n3,0\n5,0\n");
    dir.Write("power.csv", "time,power\n0,0\n1,5400\n3,0\n5,0\n");
    auto traced = [](const char* file, nlohmann::ordered_json options) {
        return nlohmann::ordered_json{{"format", "zun-case"},
                                      {"version", 1},
                                      {"kind", "simple"},
                                      {"choices", {{"voltage", "380"}, {"condition", "dc"}}},
                                      {"trace", {{"file", file}, {"sha256", ""}, {"options", options}}}};
    };
    const std::string bus = R"({"format": "zun-bus", "version": 1, "entries": {"voltage": "380"}, "drives": [
        {"case": )" + traced("current.csv", {{"current-column", "2"}}).dump() +
                            R"(}, {"offset": "2", "case": )" +
                            traced("power.csv", {{"power-column", "2"}, {"bus-voltage", "540"}}).dump() + "}]}";
    dir.Write("line.zunbus", bus);
    const BusFile read = ReadBusFile(dir.path() / "line.zunbus");
    EXPECT_FALSE(read.drives[0].motorsIntoBus);  // a trace brakes only
    const DriveCycle c = DriveCycleOf(read.drives[0].duty, VoltageClass::V380, FileTableSource(kTable));
    const double volts = 1.414 * 380 + 80;
    ASSERT_EQ(c.power.size(), 3u);
    EXPECT_EQ(c.cycle, 5);
    EXPECT_EQ(c.power[1].start, 1);
    EXPECT_EQ(c.power[1].length, 2);
    EXPECT_DOUBLE_EQ(c.power[1].from, 10 * volts);
    EXPECT_DOUBLE_EQ(c.peakBraking, 10 * volts);
    const DriveCycle p = DriveCycleOf(read.drives[1].duty, VoltageClass::V380, FileTableSource(kTable));
    EXPECT_DOUBLE_EQ(p.peakBraking, 5400);
    // Together, the second two seconds later: 10 A from 1 s to 3 s, then
    // 5400 W ÷ the bus voltage from 3 s to 5 s.
    const BusResult r = SizeBus(read, FileTableSource(kTable));
    EXPECT_EQ(r.horizon, 5);
    EXPECT_NEAR(r.sharedBus.peakCurrent, 10, 1e-9);
    EXPECT_NEAR(r.sharedBus.charge, 20 + 2 * 5400 / volts, 1e-9);
    EXPECT_EQ(BusDriveEntries(read.drives[1].duty),
              (std::vector<std::pair<std::string, std::string>>{{"Trace file", "power.csv"},
                                                                {"Power column", "2"},
                                                                {"Its bus voltage (V)", "540"},
                                                                {"Braking sign", "positive"}}));
    // A trace that is not there is said, naming the drive.
    dir.Write("gone.zunbus", R"({"format": "zun-bus", "version": 1, "entries": {"voltage": "380"}, "drives": [
        {"name": "Log", "case": )" +
                                 traced("missing.csv", nlohmann::ordered_json::object()).dump() + "}]}");
    try {
        SizeBus(ReadBusFile(dir.path() / "gone.zunbus"), FileTableSource(kTable));
        ADD_FAILURE() << "sized";
    } catch (const Error& e) {
        EXPECT_EQ(e.text().rfind("drive 1 (Log): ", 0), 0u) << e.text();
        EXPECT_NE(e.text().find("missing.csv"), std::string::npos) << e.text();
    }
}

// What the window, the page, the report and zun-size show of each drive
// kind: its row and its entries as typed, whole.
TEST(Bus, EachDriveKindIsShownWithItsEntries) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    ElevatorTexts lift;
    lift.suspension = Suspension::OneToOne;
    lift.voltage = VoltageClass::V380;
    lift.maxLoad = "1000";
    lift.carWeight = "1200";
    lift.speed = "60";
    lift.t1 = "2";
    lift.t2 = "5";
    lift.t3 = "2";
    lift.t4 = "10";
    const SizingCase elevator = SizingCase::FromElevator(lift);
    EXPECT_EQ(BusDriveKind(elevator), "elevator");
    EXPECT_EQ(BusDriveEntries(elevator), (Rows{{"Max. load (kg)", "1000"},
                                               {"Elevator weight (kg)", "1200"},
                                               {"Weighting coefficient", "0.5"},
                                               {"Speed (m/min)", "60"},
                                               {"ME efficiency", "0.9"},
                                               {"Motor efficiency", "0.8"},
                                               {"Power factor in motor mode", "0.8"},
                                               {"Power factor in generator mode", "0.8"},
                                               {"VFD efficiency", "0.9"},
                                               {"Acceleration time T1 (s)", "2"},
                                               {"Run time T2 (s)", "5"},
                                               {"Deceleration time T3 (s)", "2"},
                                               {"Stop time T4 (s)", "10"}}));
    const WorkingConditionProfile steps = {{"10", "3"}, {"-4.5", "7"}};
    const SizingCase stepped = SizingCase::FromSimple({}, &steps);
    EXPECT_EQ(BusDriveKind(stepped), "working-condition steps");
    EXPECT_EQ(BusDriveEntries(stepped), (Rows{{"Step 1", "10 A for 3 s"}, {"Step 2", "-4.5 A for 7 s"}}));
    const SizingCase simple = SizingCase::FromJson(Duty("10", "5", "20"), "duty");
    EXPECT_EQ(BusDriveKind(simple), "current for t in every T");
    EXPECT_EQ(BusDriveEntries(simple),
              (Rows{{"Current (A)", "10"}, {"Working time t (s)", "5"}, {"Period T (s)", "20"}}));
    const SizingCase bench = SizingCase::FromJson(Bench("100"), "bench");
    EXPECT_EQ(BusDriveKind(bench), "Test bench");
    EXPECT_EQ(BusDriveEntries(bench), (Rows{{"Motor efficiency", "1"},
                                            {"VFD efficiency", "1"},
                                            {"Step 1", "10 s, 1500 rpm, 100 N·m"},
                                            {"Step 2", "10 s, 0 rpm, 0 N·m"}}));
    // The rows of a bus: a simple duty brakes alone unless told, and the
    // worst windows name the drives that brake in them.
    const BusFile bus = BusOf({{Duty("10", "5", "20"), "0"}, {Bench("-50"), "0"}, {Bench("100"), "0"}});
    const BusResult r = SizeBus(bus, FileTableSource(kTable));
    EXPECT_EQ(BusDriveRows(bus, r),
              (std::vector<std::vector<std::string>>{
                  {"Drive 1", "current for t in every T", "0", "1", "no", "20", "10", "both sums"},
                  {"Drive 2", "Test bench", "0", "1", "yes", "20", "0", "no"},
                  {"Drive 3", "Test bench", "0", "1", "yes", "20", "25.445", "both sums"}}));
}

TEST(Bus, ABusFileRoundTripsWholeAndHostileOnesAreRefused) {
    test::TempDir dir;
    const std::string text = R"({"format": "zun-bus", "version": 1, "name": "Line 4", "site": "kept",
  "entries": {"voltage": "380", "temperature": "40", "window": "", "horizon": "", "cabinet": "kept too"},
  "drives": [{"name": "A", "offset": "0", "count": "2", "case": )" +
                             Duty("10", "5", "20").dump() + R"(}, {"name": "B", "file": "b.zun"}]})";
    dir.Write("b.zun", Duty("4", "10", "40").dump());
    dir.Write("line.zunbus", text);
    const BusFile bus = ReadBusFile(dir.path() / "line.zunbus");
    ASSERT_EQ(bus.drives.size(), 2u);
    EXPECT_EQ(bus.drives[0].countText, "2");
    EXPECT_FALSE(bus.drives[0].motorsIntoBus);  // a simple duty brakes only
    EXPECT_EQ(bus.drives[1].duty.SimpleInputs().currentText, "4");
    WriteBusFile(dir.path() / "again.zunbus", bus);
    const BusFile again = ReadBusFile(dir.path() / "again.zunbus");
    EXPECT_EQ(again.doc, nlohmann::ordered_json::parse(text));
    EXPECT_EQ(again.doc["site"], "kept");

    // Edited as a window edits it: the drives swapped, B's offset and name
    // changed, A given a new case, a drive added; every unknown key stays,
    // a kept file drive keeps its file, and an unchanged edit is the same
    // document.
    EXPECT_EQ(EditedBus(bus, BusEditOf(bus), "line.zunbus").doc, bus.doc);
    BusEdit edit = BusEditOf(bus);
    std::swap(edit.drives[0], edit.drives[1]);
    edit.drives[0].offset = "5";
    edit.drives[0].name = "B2";
    edit.drives[1].duty = SizingCase::FromJson(Duty("7", "1", "10"), "new");
    edit.drives.push_back({std::nullopt, "C", "1", "3", true, SizingCase::FromJson(Duty("2", "1", "5"), "c")});
    edit.temperature = "45";
    const BusFile edited = EditedBus(bus, edit, "line.zunbus");
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(
        R"({"format": "zun-bus", "version": 1, "name": "Line 4", "site": "kept",
  "entries": {"voltage": "380", "temperature": "45", "window": "", "horizon": "", "cabinet": "kept too"},
  "drives": [{"name": "B2", "file": "b.zun", "offset": "5"},
             {"name": "A", "offset": "0", "count": "2", "case": )" +
        Duty("7", "1", "10").dump() + R"(, "motors_into_bus": false},
             {"name": "C", "offset": "1", "count": "3", "motors_into_bus": true, "case": )" +
        Duty("2", "1", "5").dump() + "}]}");
    EXPECT_EQ(edited.doc, expected);
    EXPECT_EQ(edited.drives[0].duty.SimpleInputs().currentText, "4");
    EXPECT_EQ(edited.drives[1].duty.SimpleInputs().currentText, "7");
    EXPECT_TRUE(edited.drives[2].motorsIntoBus);
    // An edit that leaves the bus invalid is refused in the bus's words.
    edit.drives.clear();
    try {
        EditedBus(bus, edit, "line.zunbus");
        ADD_FAILURE() << "no drives";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "line.zunbus is not a valid bus: \"drives\" is not a list of drives");
    }

    // The bus's energy entries size each sum's duty as a simple duty's.
    const BusFile crane = ReadBusFile(std::string(ZUN_SOURCE_DIR) + "/examples/crane.zunbus");
    EXPECT_EQ(crane.energy.hoursPerYear, "4000");
    EXPECT_EQ(crane.energy.currency, "EUR");
    const BusResult sized = SizeBus(crane, FileTableSource(kTable));
    const SimpleSizing alone = SizeSimpleCase(sized.sharedBus.inputs, crane.energy, FileTableSource(kTable));
    ASSERT_TRUE(sized.sharedBus.sized.energy && alone.energy && alone.energy->kwhPerYear);
    EXPECT_EQ(sized.sharedBus.sized.energy->kwhPerYear, alone.energy->kwhPerYear);

    const std::vector<std::pair<std::string, std::string>> hostile = {
        {R"({"format": "zun-bus", "version": 1, "energy": [], "drives": []})",
         "bus is not a valid bus: \"energy\" is not an object"},
        {R"({"format": "zun-bus", "version": 1, "energy": {"hours-per-year": 4000}, "drives": []})",
         "bus is not a valid bus: energy entry \"hours-per-year\" is not a text"},
        {R"({"format": "zun-case", "version": 1})", "bus is not a ZUN bus: its \"format\" is not \"zun-bus\""},
        {R"({"format": "zun-bus", "version": 2, "drives": []})", "bus is not a valid bus: \"version\" is not 1"},
        {R"({"format": "zun-bus", "version": 1, "drives": []})",
         "bus is not a valid bus: \"drives\" is not a list of drives"},
        {R"({"format": "zun-bus", "version": 1, "drives": [{"offset": 3, "case": {}}]})",
         "bus is not a valid bus: drive 1: \"offset\" is not a text"},
        {R"({"format": "zun-bus", "version": 1, "drives": [{"case": {}, "file": "x"}]})",
         "bus is not a valid bus: drive 1 needs a \"case\" or a \"file\", one of them"},
        {R"({"format": "zun-bus", "version": 1, "drives": [{"case": {"format": "zun-case"}}]})",
         "bus: drive 1 is not a valid case: it has no \"version\""},
    };
    for (const auto& [doc, said] : hostile) {
        try {
            ReadBusText(doc, "bus");
            ADD_FAILURE() << doc;
        } catch (const Error& e) {
            EXPECT_EQ(e.text(), said);
        }
    }
    // 32 drives are taken; 33 refused.
    nlohmann::ordered_json many = {{"format", "zun-bus"}, {"version", 1}, {"drives", nlohmann::ordered_json::array()}};
    for (std::size_t k = 0; k < kMaxBusDrives; ++k) many["drives"].push_back({{"case", Duty("1", "1", "10")}});
    EXPECT_EQ(ReadBusText(many.dump(), "bus").drives.size(), kMaxBusDrives);
    many["drives"].push_back({{"case", Duty("1", "1", "10")}});
    try {
        ReadBusText(many.dump(), "bus");
        ADD_FAILURE() << "33 drives";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "bus is not a valid bus: it has 33 drives; a bus holds at most 32");
    }
}

TEST(Bus, TheHorizonAndTheBoundsAreStated) {
    // Cycles of 7 s and 11 s repeat together after 77 s.
    const BusResult r =
        SizeBus(BusOf({{Duty("10", "1", "7"), "0"}, {Duty("10", "1", "11"), "0"}}), FileTableSource(kTable));
    EXPECT_EQ(r.horizon, 77);
    EXPECT_TRUE(r.periodic);
    EXPECT_EQ(r.window, 11);
    // Cycles that repeat together only after 24 h: the first 24 h, said.
    const BusResult capped =
        SizeBus(BusOf({{Duty("10", "1", "86.399"), "0"}, {Duty("10", "1", "86.401"), "0"}}), FileTableSource(kTable));
    EXPECT_EQ(capped.horizon, 86400);
    EXPECT_FALSE(capped.periodic);
    ASSERT_EQ(capped.notes.size(), 1u);
    // A window longer than the horizon, a count beyond 1000, a bus of too
    // many segments: each named.
    std::vector<std::pair<BusFile, std::string>> refused = {
        {BusOf({{Duty("10", "1", "7"), "0"}}, "8"), "The window of 8 s is longer than the horizon of 7 s"},
        {BusOf({{Duty("10", "1", "7"), "-1"}}), "drive 1: its offset is below zero"},
        // 2 ms cycles for 24 h: 2 × (43,200,000 + 1) pieces, and the other drive's 2 × 3.
        {BusOf({{Duty("10", "0.001", "0.002"), "0"}, {Duty("10", "1", "86399.999"), "0"}}),
         "The drives' cycles over the horizon of 86400 s make 86400008 segments, more than the 4000000 a bus is "
         "sized from: give a shorter horizon"},
    };
    // The count and a typed horizon at their limits and one step past.
    auto with = [](const char* count, const char* horizon) {
        nlohmann::ordered_json doc = {{"format", "zun-bus"},
                                      {"version", 1},
                                      {"entries", {{"voltage", "380"}, {"temperature", "40"}, {"horizon", horizon}}},
                                      {"drives", {{{"count", count}, {"case", Duty("0.01", "1", "10")}}}}};
        return ReadBusText(doc.dump(), "bus");
    };
    EXPECT_EQ(SizeBus(with("1000", "86400"), FileTableSource(kTable)).horizon, 86400);
    refused.push_back({with("1001", "86400"), "drive 1: its count is not a whole number from 1 to 1000"});
    refused.push_back({with("0", "86400"), "drive 1: its count is not a whole number from 1 to 1000"});
    refused.push_back({with("1", "86400.001"), "The horizon lies above 0 and at most 86400 s (24 h)"});
    for (const auto& [bus, said] : refused) {
        try {
            SizeBus(bus, FileTableSource(kTable));
            ADD_FAILURE() << said;
        } catch (const Error& e) {
            EXPECT_EQ(e.text(), said);
        }
    }
}

TEST(Bus, ZunSizeGivesTheCoresFigures) {
    test::TempDir dir;
    dir.Write("b.zunbus",
              nlohmann::ordered_json{{"format", "zun-bus"},
                                     {"version", 1},
                                     {"entries", {{"voltage", "380"}, {"temperature", "40"}}},
                                     {"drives", {{{"case", Bench("100")}}, {{"offset", "5"}, {"case", Bench("-50")}}}}}
                  .dump());
    const test::CliRun run = test::RunZunSize({"bus", (dir.path() / "b.zunbus").string(), "--table", kTable, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const BusResult r = SizeBus(ReadBusFile(dir.path() / "b.zunbus"), FileTableSource(kTable));
    for (const auto& [key, sum] : {std::pair{"braking_sum", &r.brakingSum}, std::pair{"shared_bus", &r.sharedBus}}) {
        EXPECT_EQ(j[key]["charge"].get<double>(), sum->charge);
        EXPECT_EQ(j[key]["peak_current"].get<double>(), sum->peakCurrent);
        EXPECT_EQ(j[key]["window_start"].get<double>(), sum->windowStart);
        EXPECT_EQ(j[key]["time_text"], sum->timeText);
        ASSERT_TRUE(sum->sized.result.model);
        EXPECT_EQ(j[key]["model"], sum->sized.result.model->name);
    }
    EXPECT_EQ(j["coincidence"].get<double>(), r.coincidence);
    EXPECT_EQ(j["drives"][1]["brakes_in_window"]["shared_bus"], static_cast<bool>(r.sharedBus.brakingInWindow[1]));
}

// The stacked chart's spans hold each drive's braking charge: together,
// the braking sum's over the horizon; drawn with every drive named.
TEST(Bus, TheStackedChartHoldsEachDrivesCharge) {
    const BusFile crane = ReadBusFile(std::string(ZUN_SOURCE_DIR) + "/examples/crane.zunbus");
    const BusResult r = SizeBus(crane, FileTableSource(kTable));
    ASSERT_EQ(r.driveColumns.size(), 3u);
    const double span = r.horizon / static_cast<double>(kBusColumns);
    double stacked = 0, whole = 0;
    for (const auto& columns : r.driveColumns) {
        ASSERT_EQ(columns.size(), kBusColumns);
        for (double c : columns) stacked += c * span;
    }
    for (const ProfilePiece& p : r.brakingSum.current) whole += (p.from + p.to) / 2 * p.length;
    EXPECT_NEAR(stacked, whole, 1e-9 * whole);
    // The trolley brakes only from 4 s to 8 s of every 20 s.
    double trolley = 0;
    for (std::size_t c = 0; c < kBusColumns; ++c) {
        const double t = (static_cast<double>(c) + 0.5) * span;
        const double within = std::fmod(t, 20);
        if (within < 4 || within > 8) {
            EXPECT_EQ(r.driveColumns[1][c], 0) << t;
        }
        trolley += r.driveColumns[1][c] * span;
    }
    EXPECT_NEAR(trolley, 2 * 1.3996 * 4 / 2, 1e-3);  // two stops, each a triangle
    const std::string svg = SvgText(BusPictureOf(crane, r));
    for (const char* name : {">Hoist<", ">Trolley<", ">Gantry<"}) EXPECT_NE(svg.find(name), std::string::npos) << name;
}

// A project holds buses beside its cases: read from its folder, sized one
// by one (one that cannot be sized does not stop the others) and reported
// after the cases; more than 32 refused.
TEST(Bus, AProjectsBusesAreSizedAndReportedAfterItsCases) {
    test::TempDir dir;
    const std::string crane = test::FileBytes(std::string(ZUN_SOURCE_DIR) + "/examples/crane.zunbus");
    const std::string broken =
        R"({"format": "zun-bus", "version": 1, "name": "Broken", "entries": {"voltage": "380"},
            "drives": [{"count": "0", "case": )" +
        Duty("5", "1", "10").dump() + "}]}";
    dir.Write("yard.zunproj", R"({"format": "zun-project", "version": 1, "name": "Yard", "cases": [)" +
                                  Duty("20", "10", "40").dump() + R"(], "buses": [)" + crane + "," + broken + "]}");
    const SizingProject project = ReadProjectFile(dir.path() / "yard.zunproj");
    const std::vector<BusFile> buses = ProjectBuses(project, "yard.zunproj", dir.path());
    ASSERT_EQ(buses.size(), 2u);
    const std::vector<SizedBus> sized = SizeBuses(buses, FileTableSource(kTable));
    ASSERT_TRUE(sized[0].result);
    EXPECT_EQ(BusJson(sized[0].bus, *sized[0].result),
              BusJson(ReadBusText(crane, "crane"), SizeBus(ReadBusText(crane, "crane"), FileTableSource(kTable))));
    ASSERT_TRUE(sized[1].failure);
    EXPECT_EQ(sized[1].failure->text(), "drive 1: its count is not a whole number from 1 to 1000");
    // Saved again, the project keeps its buses as read.
    WriteProjectFile(dir.path() / "again.zunproj", project);
    EXPECT_EQ(nlohmann::ordered_json::parse(test::FileBytes(dir.path() / "again.zunproj"))["buses"],
              nlohmann::ordered_json::parse(test::FileBytes(dir.path() / "yard.zunproj"))["buses"]);
    // The report: the case, then the crane's bus, then the broken one named.
    const std::vector<CaseOutcome> outcomes = SizeProject(project, FileTableSource(kTable));
    WriteProjectReport(dir.path() / "yard.pdf", "Yard", outcomes, sized);
    const std::string text = test::PdfText(dir.path() / "yard.pdf");
    const std::size_t bus = text.find("Several drives on one DC bus: Gantry crane 3");
    ASSERT_NE(bus, std::string::npos) << text;
    EXPECT_LT(text.find("Current selection · Gantry crane 3"), bus);
    EXPECT_NE(text.find("Several drives on one DC bus: Broken"), std::string::npos);
    EXPECT_NE(text.find("Not sized: drive 1: its count is not a whole number from 1 to 1000"), std::string::npos);
    // At most 32 buses; a "buses" that is not a list is said.
    nlohmann::ordered_json many = {
        {"format", "zun-project"}, {"version", 1}, {"cases", nlohmann::ordered_json::array()}};
    many["cases"].push_back(Duty("1", "1", "10"));
    many["buses"] = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < 32; ++k) many["buses"].push_back(nlohmann::ordered_json::parse(crane));
    EXPECT_EQ(ProjectBuses(ReadProjectText(many.dump(), "many"), "many", dir.path()).size(), 32u);
    many["buses"].push_back(nlohmann::ordered_json::parse(crane));
    for (const auto& [doc, said] :
         {std::pair{many.dump(), "many holds 33 buses; a project holds at most 32"},
          std::pair{std::string(R"({"format": "zun-project", "version": 1, "cases": [], "buses": {}})"),
                    "many: \"buses\" is not a list of buses"}}) {
        try {
            ProjectBuses(ReadProjectText(doc, "many"), "many", dir.path());
            ADD_FAILURE() << said;
        } catch (const Error& e) {
            EXPECT_EQ(e.text(), said);
        }
    }
}

}  // namespace
}  // namespace zun
