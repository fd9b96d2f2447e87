/*
 * Tests the elevator calculation from entry texts to result, checking the load model, the segment
 * currents, the feedback pattern and requirement, the chosen model, the failures and warnings, and
 * the cycle charts. The fixture's Run calls ComputeElevator on the fixture's table, which starts
 * flat at 120 % and which a test may replace or alter before calling. The ComputeElevatorLoad,
 * ComputeElevatorRequirement and PlotElevatorCycle steps are also called directly with hand-built
 * currents and times. The chart-counting tests compare the library's own count against a reference
 * loop that runs the same single-precision counter the sampling uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "common/error.hpp"
#include "elevator/elevator_calculation.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

using test::Entry;

// The worked example of the elevator page.
ElevatorTexts Example() { return examples::Elevator(); }

// Every entry 120 %, so that the example's x1 is 8.096 / 120 × 150 = 10.1.
DeratingTable Flat(float value = 120.0f) {
    // Every row of the default-built table is filled with one value, so any duty and time index
    // look up the same permissible current; a test that needs one entry to differ sets it
    // afterwards through Entry.
    DeratingTable t;
    for (auto& row : t.rows) row.fill(value);
    return t;
}

// Each test gets a fresh flat table; Run reads the member at call time, so reassigning `table` or
// changing one entry affects every later Run in that test.
class Elevator : public ::testing::Test {
protected:
    ElevatorResult Run(const ElevatorTexts& t) { return ComputeElevator(t, table); }
    DeratingTable table = Flat();
};

TEST_F(Elevator, WorkedExampleLoadModel) {
    // The inputs are parsed first and the load model is computed from them alone, with no derating
    // table involved.
    const ElevatorLoad l = ComputeElevatorLoad(ReadElevatorInputs(Example()));
    EXPECT_EQ(l.carMass, 2200.0f);
    EXPECT_EQ(l.counterMass, 1700.0f);
    EXPECT_NEAR(l.carSpeed, 1.0, 1e-6);
    // The load powers of the down travel mirror those of the up travel with the sign flipped, so
    // the last three segments feed power back and are expected in generator mode.
    const double p[] = {6850, 4900, 2950, -2950, -4900, -6850};
    const double pm[] = {8173.6, 5444.4, 3840.3, -3217.5, -4410.0, -6727.5};
    for (int k = 0; k < kSegmentCount; ++k) {
        EXPECT_NEAR(l.segments[k].loadPower, p[k], 0.01) << k;
        EXPECT_NEAR(l.segments[k].shaftPower, pm[k], 0.06) << k;
        EXPECT_EQ(l.segments[k].mode, k < 3 ? DriveMode::Motor : DriveMode::Generator) << k;
    }
    // The tolerance keeps two decimals of the worked figure; the 2:1 suspension test below doubles
    // this value exactly.
    EXPECT_NEAR(l.motorSpeed, 1433.12, 0.005);
    EXPECT_NEAR(l.inertiaPowerAcc, 562.5, 0.5);
    EXPECT_EQ(l.inertiaPowerAcc, l.inertiaPowerDec);
}

TEST_F(Elevator, WorkedExampleCurrentsRequirementAndModel) {
    // The same worked example, now through the table: the currents, then the requirement, then the
    // model.
    const ElevatorResult r = Run(Example());
    ASSERT_FALSE(r.failure) << r.failure->what();
    EXPECT_EQ(*r.motorSpeedText, "1433.1");
    EXPECT_EQ(*r.torqueText, "3.7");
    EXPECT_EQ(*r.maxTorqueText, "5.6");
    const double vfd[] = {19.40, 12.93, 9.12, -4.89, -6.70, -10.22};
    // In motor mode the unit carries no current, so only the down-travel segments, which run as a
    // generator, have nonzero unit currents.
    const double unit[] = {0, 0, 0, -3.872, -5.307, -8.096};
    for (int k = 0; k < kSegmentCount; ++k) {
        EXPECT_NEAR(r.currents[k].vfdCurrent, vfd[k], 0.005) << k;
        EXPECT_NEAR(r.currents[k].unitCurrent, unit[k], 0.0005) << k;
    }
    const ElevatorRequirement& q = *r.requirement;
    EXPECT_EQ(q.pattern, FeedbackPattern::B);
    // The duty is the working time over T1 + T2 + T3 + T4: 6.234 / (2 + 5 + 2 + 10) = 32.81 %. The
    // time index is ten times the working time, rounded: 62.34 gives 62.
    EXPECT_NEAR(q.workingTime, 6.234, 0.0005);
    EXPECT_NEAR(q.duty, 32.81, 0.005);
    EXPECT_EQ(q.timeIndex, 62);
    // With the flat table every lookup returns the filled 120 %, whatever the duty and index.
    EXPECT_EQ(q.permissibleCurrent, 120.0f);
    EXPECT_EQ(q.equivalentCurrent, 10.1f);
    EXPECT_FALSE(q.upComputed);
    EXPECT_EQ(q.selectionCurrent, 10.1f);  // pattern B: x = x1
    EXPECT_STREQ(r.model->name, "ZUN-H01");
    // The voltage class alone picks the catalogue: the 220 V class gives the L series, while 440 V
    // gives the same model as 380 V.
    auto t = Example();
    t.voltage = VoltageClass::V220;
    EXPECT_STREQ(Run(t).model->name, "ZUN-L01");
    t.voltage = VoltageClass::V440;
    EXPECT_STREQ(Run(t).model->name, "ZUN-H01");
}

TEST_F(Elevator, WorkedExampleCharts) {
    const ElevatorResult r = Run(Example());
    // The example's phase boundaries are at 2, 7, 9, 19, 21, 26 and 28 s (T1 = 2, T2 = 5, T3 = 2,
    // T4 = 10). A short cycle like this one is sampled in full rather than thinned.
    const CyclePoints& c = *r.charts;
    EXPECT_FALSE(c.thinned);
    for (const auto* series : {&c.vfdCurrent, &c.unitCurrent, &c.motorSpeed}) {
        ASSERT_EQ(series->size(), 388u);
        std::map<double, int> times;
        for (const auto& p : *series) ++times[std::round(p.x * 1000) / 1000];
        // Each boundary time is sampled twice, once as the last point of one phase and once as the
        // first of the next; rounding to milliseconds merges the float-made times.
        for (double twice : {2.0, 7.0, 9.0, 19.0, 21.0, 26.0, 28.0}) EXPECT_EQ(times[twice], 2) << twice;
        EXPECT_TRUE(std::is_sorted(series->begin(), series->end(), [](auto& a, auto& b) { return a.x < b.x; }));
    }
    // The axis limits are 1.2 times the extremes: 1.2 × 19.40 ≈ 23.29 A, 1.2 × −10.22 ≈ −12.27 A
    // and 1.2 × 1433.12 ≈ 1719.7 rpm.
    EXPECT_NEAR(c.currentMin, -12.27, 0.005);
    EXPECT_NEAR(c.currentMax, 23.29, 0.005);
    EXPECT_NEAR(c.speedMin, -1719.7, 0.05);
    EXPECT_NEAR(c.speedMax, 1719.7, 0.05);
    // The speed rises to n during T1, mirrors below zero on the way down.
    EXPECT_EQ(c.motorSpeed.front().y, 0.0);
    // Index 20 is the sample at 2.0 s, the end of T1, where the speed has reached its full value.
    EXPECT_NEAR(c.motorSpeed[20].y, 1433.12, 0.01);
    EXPECT_NEAR(c.motorSpeed.back().y, 0.0, 1e-9);
    // Index 21 repeats 2.0 s, so index 30 is 2.9 s, inside the up run: segment 2's VFD current,
    // with no unit current.
    EXPECT_NEAR(c.vfdCurrent[30].y, 12.93, 0.005);
    EXPECT_EQ(c.unitCurrent[30].y, 0.0);  // motor mode
}

// A pattern of nullopt means the requirement holds no feedback pattern for that pair of T1 and T3.
struct PatternCase {
    const char* t1;
    const char* t3;
    std::optional<FeedbackPattern> pattern;
    bool upComputed;
};

// Only T1 and T3 vary, which moves the segments in and out of feedback and so changes the pattern.
TEST_F(Elevator, FeedbackPatternsAndTheGeneralRule) {
    const PatternCase cases[] = {
        {"2", "2", FeedbackPattern::B, false},
        {"0.5", "0.5", FeedbackPattern::A, true},
        {"4", "0.5", FeedbackPattern::AB, true},
        {"0.5", "2", std::nullopt, false},  // segments 3 and 4 in motor mode
    };
    for (const auto& c : cases) {
        auto t = Example();
        t.t1 = c.t1;
        t.t3 = c.t3;
        const auto r = Run(t);
        ASSERT_FALSE(r.failure) << c.t1 << "/" << c.t3 << ": " << r.failure->what();
        const auto& q = *r.requirement;
        EXPECT_EQ(q.pattern, c.pattern) << c.t1 << "/" << c.t3;
        EXPECT_EQ(q.upComputed, c.upComputed) << c.t1 << "/" << c.t3;
        // The general rule: the selection current is the larger of the equivalent current and,
        // when computed, the up-deceleration one.
        const float x2 = q.upComputed ? q.upEquivalentCurrent : 0.0f;
        EXPECT_EQ(q.selectionCurrent, std::max(x2, q.equivalentCurrent));
    }
    auto t = Example();
    t.t1 = "0.5";
    t.t3 = "0.5";
    const auto q = *Run(t).requirement;
    // With T1 = T3 = 0.5 the cycle is 0.5 + 5 + 0.5 + 10 = 16 s. The up duty is 0.5 / 16 = 3.125
    // %, and its index is 5; a duty of 13.20 % means a working time of 2.112 s, hence index 21.
    EXPECT_NEAR(q.duty, 13.20, 0.005);
    EXPECT_EQ(q.timeIndex, 21);
    EXPECT_NEAR(q.upDuty, 3.125, 1e-6);
    EXPECT_EQ(q.upTimeIndex, 5);
}

TEST_F(Elevator, UpDecelerationCanDecideTheModel) {
    auto t = Example();
    t.t1 = "4";
    t.t3 = "0.5";
    // Only this one entry is lowered, at column 5, the up time index that T3 = 0.5 s gives; the
    // down requirement still reads the 120 % entries.
    Entry(table, 0, 5) = 30.0f;  // a weak unit for short up-decelerations
    const auto r = Run(t);
    ASSERT_FALSE(r.failure) << r.failure->what();
    EXPECT_GT(r.requirement->upEquivalentCurrent, r.requirement->equivalentCurrent);
    EXPECT_EQ(r.requirement->selectionCurrent, r.requirement->upEquivalentCurrent);
}

TEST(ElevatorRequirementRounding, TimeIndexTiesGoToEven) {
    const DeratingTable table = Flat();
    std::array<SegmentCurrents, kSegmentCount> c{};
    // The second field is the VFD current and the fourth the unit current; only the down segments
    // are set here, with no unit current yet.
    for (int k : {3, 4, 5}) c[k] = {-100, -1, -100, 0};
    c[5].unitCurrent = -1;  // only the down deceleration carries current: t1 = T3
    ElevatorInputs in;
    in.t1 = 1;
    in.t2 = 1;
    in.t4 = 10;
    // Ties go to even: 6.25 is exact in float, so 62.5 gives 62, and 67.5 gives 68. The float
    // nearest 6.35 lies below it, so 63.49… gives 63.
    for (const auto& [t3, index] :
         std::vector<std::pair<float, int>>{{6.25f, 62}, {6.75f, 68}, {6.35f, 63} /* held just below 6.35 */}) {
        in.t3 = t3;
        const auto q = ComputeElevatorRequirement(c, in, table);
        EXPECT_EQ(q->pattern, FeedbackPattern::B);
        EXPECT_EQ(q->timeIndex, index) << t3;
    }
    // With the up deceleration feeding back, the pattern becomes A. T3 = 0.25 s gives 2.5, which
    // rounds to the even index 2.
    c[2] = {-100, -1, -100, -2};  // up deceleration feeds back as well
    c[4].unitCurrent = -1;        // and the down run carries current
    in.t3 = 0.25f;
    in.t4 = 1;
    const auto q = ComputeElevatorRequirement(c, in, table);
    EXPECT_EQ(q->pattern, FeedbackPattern::A);
    EXPECT_EQ(q->upTimeIndex, 2);
    // Adding unit current in the down acceleration as well turns pattern A into AB.
    c[3].unitCurrent = -1;
    EXPECT_EQ(ComputeElevatorRequirement(c, in, table)->pattern, FeedbackPattern::AB);
    // Below the table's shortest working time: looked up at 0.1 s, said.
    for (const auto& [t3, text] : std::vector<std::pair<float, const char*>>{{0.04f, "0.04"}, {0.0499f, "0.05"}}) {
        // Both times fall below 0.05 s and are looked up at index 1 with a note. The note shows T3
        // at two decimals, so 0.0499 reads "0.05".
        in.t3 = t3;
        const auto edge = ComputeElevatorRequirement(c, in, table);
        EXPECT_EQ(edge->upTimeIndex, 1) << t3;
        EXPECT_EQ(TextsOf(edge->notes),
                  std::vector<std::string>{std::string("The up-deceleration time T3 of ") + text +
                                           " s lies below the table's 0.1 s; it is sized at 0.1 s, "
                                           "which is on the safe side"});
    }
    // The float nearest 0.05 lies just above it, so ten times it rounds up to 1 and no note is
    // added.
    in.t3 = 0.05f;  // the single just above 0.05 rounds to index 1
    EXPECT_TRUE(ComputeElevatorRequirement(c, in, table)->notes.empty());
}

TEST_F(Elevator, WeightingCheckAndSuspension) {
    // CheckWeighting gives nothing for 0.61 or for a negative text, gives "0.6" for 0.62, and
    // throws on a text that is not a number.
    EXPECT_FALSE(CheckWeighting("0.61"));
    EXPECT_EQ(*CheckWeighting("0.62"), "0.6");
    EXPECT_FALSE(CheckWeighting("-3"));
    EXPECT_THROW(CheckWeighting("heavy"), Error);
    auto t = Example();
    t.weighting = "0.6";
    auto capped = Run(t);
    t.weighting = "0.61";
    // A weighting of 0.61 is used as entered, not capped to 0.6, since the counterweight mass
    // differs.
    EXPECT_NE(Run(t).load.counterMass, capped.load.counterMass);

    t = Example();
    // A 2:1 suspension doubles the motor speed and so quadruples the inertia power, while the load
    // powers stay as they were.
    t.suspension = Suspension::TwoToOne;
    const auto two = Run(t);
    const auto one = Run(Example());
    EXPECT_EQ(two.load.motorSpeed, 2 * one.load.motorSpeed);
    EXPECT_NEAR(two.load.inertiaPowerAcc, 4 * one.load.inertiaPowerAcc, 0.01);
    for (int k = 0; k < kSegmentCount; ++k) EXPECT_EQ(two.load.segments[k].loadPower, one.load.segments[k].loadPower);
    EXPECT_EQ(one.load.segments[1].loadPower, -one.load.segments[4].loadPower);

    // Without a suspension, the failure names the "suspension" entry so that it can be marked.
    t.suspension.reset();
    EXPECT_EQ(std::string(Run(t).failure->what()), kSuspensionMissingText);
    EXPECT_EQ(Run(t).failure->entry(), "suspension");
    // The click's sequence refuses it before anything else, the table included.
    const ElevatorResult refused = CalculateElevator(t, []() -> std::shared_ptr<const LoadedTable> {
        ADD_FAILURE() << "the table was read";
        return nullptr;
    });
    EXPECT_EQ(refused.failure->text(), kSuspensionMissingText);
    EXPECT_FALSE(refused.checksPassed);
}

using Field = std::string ElevatorTexts::*;

// speedShown, segmentsDone, torquesShown and chartsFilled record how far the computation got
// before the failure, since the results made earlier are kept.
struct FailureCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> change;
    const char* error;
    bool speedShown;
    int segmentsDone;
    bool torquesShown;
    bool chartsFilled;
    const char* entry;  // the entry the failure is about, to be marked and named
};

// Some failures happen before the motor speed is shown and some after it; a segment count of 3
// means the three motor segments finished before the first generator segment failed. The first
// case shows that the power factor text is read before the empty inertia.
TEST_F(Elevator, FailuresEndWhereTheyHappenKeepWhatCameBeforeAndNameTheirEntry) {
    // clang-format off
    const FailureCase cases[] = {
        {"bad power factor first", {{&ElevatorTexts::pfMotor, "x"}, {&ElevatorTexts::inertia, ""}}, "'x' is not a valid floating point value", false, 0, false, false, "pf-motor"},
        {"empty inertia", {{&ElevatorTexts::inertia, ""}}, "'' is not a valid floating point value", false, 0, false, false, "inertia"},
        {"T1 = 0", {{&ElevatorTexts::t1, "0"}}, kDivisionByZero, false, 0, false, false, "t1"},
        {"T3 = 0, speed 0", {{&ElevatorTexts::t3, "0"}, {&ElevatorTexts::speed, "0"}}, kInvalidOperation, false, 0, false, false, "t3"},
        {"D = 0", {{&ElevatorTexts::cableDiameter, "0"}}, kDivisionByZero, false, 0, false, false, "cable-diameter"},
        {"ME efficiency 0", {{&ElevatorTexts::meEfficiency, "0"}}, kDivisionByZero, true, 0, false, false, "me-efficiency"},
        {"VFD voltage 0.9", {{&ElevatorTexts::vfdVoltage, "0.9"}}, kDivisionByZero, true, 0, false, false, "vfd-voltage"},
        {"PF motor 0", {{&ElevatorTexts::pfMotor, "0"}}, kDivisionByZero, true, 0, false, false, "pf-motor"},
        {"source voltage 0", {{&ElevatorTexts::sourceVoltage, "0"}}, kDivisionByZero, true, 3, false, false, "source-voltage"},
        {"PF generator 0", {{&ElevatorTexts::pfGenerator, "0"}}, kDivisionByZero, true, 3, false, false, "pf-generator"},
        {"reduction ratio 0", {{&ElevatorTexts::reductionRatio, "0"}}, kDivisionByZero, true, 6, false, false, "reduction-ratio"},
        {"max load 0", {{&ElevatorTexts::maxLoad, "0"}}, kDivisionByZero, true, 6, false, false, "max-load"},
        {"voltage beyond int", {{&ElevatorTexts::vfdVoltage, "1e12"}}, kInvalidOperation, false, 0, false, false, "vfd-voltage"},
        {"period 0", {{&ElevatorTexts::t4, "-9"}}, kDivisionByZero, true, 6, true, true, "t4"},
        {"load 1e39", {{&ElevatorTexts::maxLoad, "1e39"}}, kOverflow, false, 0, false, false, "max-load"},
        {"balanced by a weighting of 1", {{&ElevatorTexts::weighting, "1"}}, kDivisionByZero, true, 6, false, false, "weighting"},
        {"speed 0", {{&ElevatorTexts::speed, "0"}}, kInvalidOperation, true, 6, false, false, "speed"},
        {"motor efficiency 0", {{&ElevatorTexts::motorEfficiency, "0"}}, kDivisionByZero, true, 0, false, false, "motor-efficiency"},
        {"VFD efficiency 0", {{&ElevatorTexts::vfdEfficiency, "0"}}, kDivisionByZero, true, 0, false, false, "vfd-efficiency"},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto t = Example();
        // Each case changes only its listed fields through member pointers; all the other fields
        // keep the worked example.
        for (const auto& [field, text] : c.change) t.*field = text;
        const auto r = Run(t);
        ASSERT_TRUE(r.failure) << c.name;
        EXPECT_EQ(std::string(r.failure->what()), c.error) << c.name;
        EXPECT_EQ(r.failure->entry(), c.entry) << c.name;
        EXPECT_EQ(r.motorSpeedText.has_value(), c.speedShown) << c.name;
        EXPECT_EQ(r.segmentsDone, c.segmentsDone) << c.name;
        EXPECT_EQ(r.torqueText.has_value(), c.torquesShown) << c.name;
        EXPECT_EQ(r.charts.has_value(), c.chartsFilled) << c.name;
        // No case picks a model, however far it got.
        EXPECT_FALSE(r.model) << c.name;
    }
}

// A rare trip (a long wait T4) is sized at the table's edge with a note;
// a negative period stays an error, and its entry is warned about.
TEST_F(Elevator, LightDutiesAreSizedAndImpossibleDutiesNamed) {
    auto t = Example();
    // The down-travel duty becomes 6.234 / (2 + 5 + 2 + 10000) ≈ 0.06 %, below the table's 1 %ED,
    // so it is looked up at 1 %ED and noted.
    t.t4 = "10000";
    auto r = Run(t);
    ASSERT_FALSE(r.failure) << r.failure->text();
    ASSERT_FALSE(r.notes.empty());
    EXPECT_EQ(r.notes[0].text.substr(0, 31), "The down-travel duty of 0.06 %E") << r.notes[0];
    EXPECT_NE(r.notes[0].text.find("it is sized at 1 %ED, which is on the safe side"), std::string::npos);
    EXPECT_EQ(r.requirement->permissibleCurrent, PermissibleCurrent(table, 1.0f, r.requirement->timeIndex));
    EXPECT_TRUE(r.model);
    EXPECT_TRUE(r.warnings.empty());

    // The cycle is now 2 + 5 + 2 − 100 = −91 s, so the duty is negative and is an error. The
    // charts are still drawn and the T4 entry is warned about.
    t.t4 = "-100";
    r = Run(t);
    ASSERT_TRUE(r.failure);
    EXPECT_NE(r.failure->text().find("must lie above 0 and at most 100 %ED"), std::string::npos) << r.failure->text();
    EXPECT_TRUE(r.charts);
    EXPECT_EQ(TextsOf(r.warnings),
              std::vector<std::string>{"T4 -100 s: no travel takes a negative time; check the entry"});
}

// Entries no real lift has are used as entered, as before, and warned
// about beside the result (the worked examples' figures, checked above,
// show that nothing else moved).
TEST_F(Elevator, ImpossibleEntriesAreWarnedAboutAndKeepTheirFigures) {
    // Each case changes one field and must give exactly one warning, with the entered text quoted.
    const struct {
        std::string ElevatorTexts::*field;
        const char* text;
        const char* warning;
        // clang-format off
    } cases[] = {
        {&ElevatorTexts::carWeight, "-5", "Car weight -5 kg: no real car weighs less than nothing; check the entry"},
        {&ElevatorTexts::maxLoad, "-1000", "Max. load -1000 kg: no real load weighs less than nothing; check the entry"},
        {&ElevatorTexts::speed, "-60", "Speed -60 m/min: no real lift travels at a negative rated speed; check the entry"},
        {&ElevatorTexts::cableDiameter, "0.012", "Cable diameter 0.012 m: below 0.05 m this is a rope's diameter, not a sheave's; check the entry"},
        {&ElevatorTexts::cableDiameter, "-0.4", "Cable diameter -0.4 m: no real sheave has a negative diameter; check the entry"},
        {&ElevatorTexts::meEfficiency, "1.2", "ME efficiency 1.2: no real machine gives out more than it takes in; check the entry"},
        {&ElevatorTexts::inertia, "-0.05", "Inertia -0.05 kg·m²: no real motor has a negative inertia; check the entry"},
        {&ElevatorTexts::reductionRatio, "-30", "Reduction ratio -30: no real gear has a negative ratio; check the entry"},
        {&ElevatorTexts::motorEfficiency, "1.01", "Motor efficiency 1.01: no real machine gives out more than it takes in; check the entry"},
        {&ElevatorTexts::pfMotor, "1.5", "Power factor (motor) 1.5: a power factor is at most 1; check the entry"},
        {&ElevatorTexts::pfGenerator, "2", "Power factor (generator) 2: a power factor is at most 1; check the entry"},
        {&ElevatorTexts::vfdEfficiency, "1.1", "VFD efficiency 1.1: no real machine gives out more than it takes in; check the entry"},
        {&ElevatorTexts::t1, "-2", "T1 -2 s: no travel takes a negative time; check the entry"},
        {&ElevatorTexts::t3, "-0.5", "T3 -0.5 s: no travel takes a negative time; check the entry"},
    };
    // clang-format on
    for (const auto& c : cases) {
        ElevatorTexts t = Example();
        t.*c.field = c.text;
        const ElevatorResult r = Run(t);
        EXPECT_EQ(TextsOf(r.warnings), std::vector<std::string>{c.warning}) << c.text;
    }
    // At the edges: a power factor of exactly 1, a sheave of 0.05 m, a car of 0 kg.
    ElevatorTexts t = Example();
    t.pfMotor = "1";
    t.cableDiameter = "0.05";
    t.carWeight = "0";
    EXPECT_TRUE(Run(t).warnings.empty());
}

TEST_F(Elevator, NoFeedbackOverCurrentAndNoVoltage) {
    auto t = Example();
    // A negative load leaves no segment feeding back, so no requirement is made, and the message
    // says so without any failure.
    t.maxLoad = "-1000";  // the down deceleration drives the motor
    auto r = Run(t);
    ASSERT_FALSE(r.failure) << r.failure->what();
    EXPECT_FALSE(r.requirement);
    EXPECT_EQ(TextsOf(r.messages), std::vector<std::string>{kNoFeedbackText});
    EXPECT_FALSE(r.model);

    // A table of 1 % makes every selection current exceed every model. The message text depends on
    // the voltage class, and with no class there is no message and no model, while the charts are
    // still drawn.
    table = Flat(1.0f);
    t = Example();
    t.voltage = VoltageClass::V220;
    EXPECT_EQ(TextsOf(Run(t).messages), std::vector<std::string>{"Over current, no result"});
    t.voltage = VoltageClass::V380;
    EXPECT_EQ(TextsOf(Run(t).messages), std::vector<std::string>{"電流過大，無符合機種"});
    t.voltage.reset();
    r = Run(t);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.model);
    EXPECT_TRUE(r.charts);
}

// A heavy counterweight and a negative deceleration time put segments 3 to
// 6 in motor mode; a negative drive efficiency makes their DC-bus power
// negative. Pattern A matches with no unit current at all, and t1 = 0 / 0.
TEST_F(Elevator, MatchedPatternGoesOnEvenWithoutUnitCurrent) {
    ElevatorTexts t = Example();
    t.weighting = "1.5";
    t.t3 = "-0.5";
    t.vfdEfficiency = "-0.9";
    const ElevatorResult r = Run(t);
    // The loop starts at index 2, so it checks the segments numbered 3 to 6.
    for (int k = 2; k < kSegmentCount; ++k) {
        EXPECT_EQ(r.load.segments[static_cast<std::size_t>(k)].mode, DriveMode::Motor) << k + 1;
        EXPECT_LT(r.currents[static_cast<std::size_t>(k)].dcPower, 0.0f) << k + 1;
    }
    ASSERT_TRUE(r.failure);
    EXPECT_STREQ(r.failure->what(), kInvalidOperation);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(r.charts);
}

TEST(CyclePlot, PhasesStartAtTheirOwnTimes) {
    std::array<SegmentCurrents, kSegmentCount> c{};
    // Each segment's VFD current is its number, so a point's value tells which phase drew it.
    for (int k = 0; k < kSegmentCount; ++k) c[k].vfdCurrent = static_cast<float>(k + 1);
    // T4 = 0: the stops still add one point each, at 0.
    auto charts = PlotElevatorCycle(1, 1, 1, 0, 100, c);
    std::vector<double> zeros;
    for (const auto& p : charts.vfdCurrent)
        if (p.y == 0) zeros.push_back(p.x);
    EXPECT_EQ(zeros, (std::vector<double>{0.1 * 30, 0.1 * 60}));
    // T1 = 0.35 s: 0, 0.1, 0.2, 0.3, then phase 2 from 0.35 s.
    charts = PlotElevatorCycle(0.35f, 1, 1, 1, 100, c);
    ASSERT_GE(charts.vfdCurrent.size(), 5u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(charts.vfdCurrent[k].x, 0.1 * k, 1e-9);
    EXPECT_EQ(charts.vfdCurrent[3].y, 1.0);
    EXPECT_NEAR(charts.vfdCurrent[4].x, 0.35, 1e-7);
    EXPECT_EQ(charts.vfdCurrent[4].y, 2.0);
    // A negative run time adds no points; later phases keep their places.
    charts = PlotElevatorCycle(1, -0.5f, 1, 1, 100, c);
    for (const auto& p : charts.vfdCurrent) EXPECT_NE(p.y, 2.0);
    const auto phase3 = std::find_if(charts.vfdCurrent.begin(), charts.vfdCurrent.end(),
                                     [](const ChartPoint& p) { return p.y == 3.0; });
    ASSERT_NE(phase3, charts.vfdCurrent.end());
    EXPECT_NEAR(phase3->x, 0.5, 1e-9);  // phase 3 starts at T1 + T2
}

// The comparison uses <, so equal times are allowed; steps at phase boundaries have two points at
// one time.
bool Ascending(const std::vector<ChartPoint>& points) {
    return std::is_sorted(points.begin(), points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
}

// Negative times make phases overlap; every series still runs forward in
// time, and points of equal time keep their drawing order.
TEST(CyclePlot, SeriesRunForwardInTimeWhateverTheSigns) {
    std::array<SegmentCurrents, kSegmentCount> c{};
    // VFD currents are 1 to 6 and unit currents 0 to −5, so phases are told apart by value.
    for (int k = 0; k < kSegmentCount; ++k) c[k] = {0, static_cast<float>(k + 1), 0, -static_cast<float>(k)};
    const std::array<std::array<float, 4>, 5> cases{
        {{2, 5, 2, 10}, {2, 5, 2, -12}, {-1, 5, 2, 10}, {2, -3, 2, 4}, {2, 5, 2, -600000}}};
    // Negative times make the phases overlap, and one case has a huge negative wait.
    for (const auto& [t1, t2, t3, t4] : cases) {
        const auto charts = PlotElevatorCycle(t1, t2, t3, t4, 100, c);
        for (const auto* series : {&charts.vfdCurrent, &charts.unitCurrent, &charts.motorSpeed}) {
            EXPECT_TRUE(Ascending(*series)) << t1 << " " << t2 << " " << t3 << " " << t4;
        }
    }
    // T4 = -12 s: the down travel starts at -3 s, before the up travel; its
    // first point (time -3, current 4) stays ahead of its run (current 5).
    const auto charts = PlotElevatorCycle(2, 5, 2, -12, 100, c);
    EXPECT_NEAR(charts.vfdCurrent.front().x, -3.0, 1e-6);
    EXPECT_EQ(charts.vfdCurrent.front().y, 4.0);
    // The stop phases are empty; at the time 2 s the up acceleration's last
    // point (1) comes before the up run's first (2), as drawn.
    std::vector<double> atTwo;
    // The 1e-9 window collects every point drawn at 2 s, whatever phase drew it.
    for (const auto& p : charts.vfdCurrent)
        if (std::fabs(p.x - 2.0) < 1e-9) atTwo.push_back(p.y);
    ASSERT_GE(atTwo.size(), 2u);
    const auto one = std::find(atTwo.begin(), atTwo.end(), 1.0);
    const auto two = std::find(atTwo.begin(), atTwo.end(), 2.0);
    ASSERT_TRUE(one != atTwo.end() && two != atTwo.end());
    EXPECT_LT(one - atTwo.begin(), two - atTwo.begin());
}

// Every sample of the full 0.1 s sampling lies on the thinned lines.
TEST(CyclePlot, LongCyclesKeepTheShapeFromPhaseEndPoints) {
    std::array<SegmentCurrents, kSegmentCount> c{};
    for (int k = 0; k < kSegmentCount; ++k) c[k] = {0, static_cast<float>(k + 1), 0, -static_cast<float>(k)};
    const float t4 = 6000;
    // A wait of 6000 s would need more than kMaxChartPoints samples, so the series keep only the
    // phase end points.
    const auto thin = PlotElevatorCycle(2, 5, 2, t4, 1433, c);
    ASSERT_TRUE(thin.thinned);
    EXPECT_LE(thin.motorSpeed.size(), 16u);
    EXPECT_GT(CycleSampleCount(2, 5, 2, t4), kMaxChartPoints);
    // This reads a thinned line at time x. At a vertical step it returns the previous value; where
    // two segments meet, it keeps the value that continues from previous unless x is the last
    // point.
    auto valueAt = [](const std::vector<ChartPoint>& line, double x, double previous) {
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const auto& a = line[k];
            const auto& b = line[k + 1];
            if (x >= a.x - 1e-6 && x <= b.x + 1e-6) {
                if (b.x - a.x < 1e-9) return previous;  // a vertical step
                const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                if (std::fabs(y - previous) < 1e-6 || k + 2 == line.size() || x < b.x - 1e-6) return y;
            }
        }
        return 1e300;
    };
    // Sample the speed the way the full sampling does and compare.
    const double n = 1433, s = 2 + 5 + 2 + t4;
    // The first loop covers T1 with the speed rising as x·n/2, and the second covers the down
    // acceleration from s = 6009 s, falling as −(x − s)·n/2.
    int checked = 0;
    // The counter is a float stepped by 1, the same way the full sampling counts.
    for (float k = 0; k <= 10 * 2.0; k = k + 1) {
        const double x = 0.1 * k;
        EXPECT_NEAR(valueAt(thin.motorSpeed, x, x * n / 2), x * n / 2, 1e-6);
        ++checked;
    }
    for (float k = static_cast<float>(10 * s); 10 * (s + 2) >= k; k = k + 1) {
        const double x = 0.1 * k;
        const double y = -(x - s) * n / 2;
        EXPECT_NEAR(valueAt(thin.motorSpeed, x, y), y, 1e-6);
        ++checked;
    }
    // 21 samples over 0 to 2 s plus 21 over 6009 to 6011 s.
    EXPECT_EQ(checked, 42);
    // The cycle ends after both travels, at 2 × 6009 = 12018 s.
    EXPECT_NEAR(thin.motorSpeed.back().x, 2 * s, 1e-6);
}

TEST(CyclePlot, HugeCyclesStayBounded) {
    std::array<SegmentCurrents, kSegmentCount> c{};
    const auto charts = PlotElevatorCycle(2, 5, 2, 1000000, 1433, c);
    EXPECT_TRUE(charts.thinned);
    // Thinning bounds the series at 16 points however long the wait.
    EXPECT_LE(charts.vfdCurrent.size(), 16u);
    EXPECT_NEAR(charts.vfdCurrent.back().x, 2 * 1000009.0, 1e-3);
    const auto far = PlotElevatorCycle(2, 5, 2, 1e30f, 1433, c);
    EXPECT_LE(far.unitCurrent.size(), 16u);
    // Ten times these times overflows float, so every point must still be a finite number.
    const auto farthest = PlotElevatorCycle(3e38f, 3e38f, 2, 3e38f, 1433, c);  // ten times leaves the float range
    for (const auto& p : farthest.motorSpeed) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// The sampling counter counted without running it, where it matters: runs
// that cross a power of two, whose step rounds down as well as up, and
// runs from below zero.
TEST(CyclePlot, CountingTheSamplesIsRunningTheCounter) {
    // A reference for SingleCounterSteps: it runs the float counter and counts its steps. Adding
    // 1.0f drops low bits of a fractional k as k crosses a power of two, so the count can differ
    // from the plain difference plus one.
    auto run = [](float first, double last) {
        double n = 0;
        for (float k = first; last >= k; k = k + 1.0f) ++n;
        return n;
    };
    // The fixed seed makes the 300000 random ranges the same on every run.
    std::mt19937_64 random(24);
    std::uniform_int_distribution<int> start(-300000, 3000000), length(0, 5000), decimals(0, 3);
    for (int k = 0; k < 300000; ++k) {
        const double scale = std::pow(10.0, decimals(random));
        const double a = static_cast<float>(start(random) / scale / 100.0);
        const double b = static_cast<float>(length(random) / scale / 10.0);
        // The start is scaled by 10 as a float, like a time turned into tenths; the end stays
        // double, as in the sampling.
        const float first = static_cast<float>(10.0 * a);
        ASSERT_EQ(SingleCounterSteps(first, 10.0 * (a + b)), run(first, 10.0 * (a + b)))
            << first << " " << 10.0 * (a + b);
    }
    // The tie that rounds down past 512: one sample more than the plain count.
    EXPECT_EQ(SingleCounterSteps(483.6000061f, 512.5999927520752), 30);
}

// Sizing many cases counts the charts' points without drawing them: the
// count and the axes are those of the drawn charts.
TEST(CyclePlot, CountedChartsMatchTheDrawnOnes) {
    // The same six currents as above, so the axis limits reflect every phase.
    std::array<SegmentCurrents, kSegmentCount> c{};
    for (int k = 0; k < kSegmentCount; ++k) c[k] = {0, static_cast<float>(k + 1), 0, -static_cast<float>(k)};
    const std::array<std::array<float, 4>, 14> cases{{{2, 5, 2, 10},
                                                      {5.26f, 6, 6, 18.4f},
                                                      {6.79f, 15.94f, 2.9f, 0},
                                                      {0, 0, 0, 0},
                                                      {0.05f, 0.05f, 0.05f, 0.05f},
                                                      {0.15f, 3.33f, 1.07f, 0.01f},
                                                      {2, 5, 2, -12},
                                                      {-1, 5, 2, 10},
                                                      {2, -3, 2, 4},
                                                      {2, 5, 2, 4990},
                                                      {2, 5, 2, 6000},
                                                      {2, 5, 2, 1000000},
                                                      {2, 5, 2, 1e30f},
                                                      {3e38f, 3e38f, 2, 3e38f}}};
    // And random lifts: times typed with up to three decimals, whose
    // single-precision counters round where they cross a power of two.
    std::vector<std::array<float, 4>> all(cases.begin(), cases.end());
    // The fixed seed keeps the 3000 random lifts the same from run to run.
    std::mt19937_64 random(43);
    std::uniform_int_distribution<int> millis(-2000, 60000), decimals(0, 3);
    for (int k = 0; k < 3000; ++k) {
        std::array<float, 4> t{};
        for (float& v : t) {
            // A scale of 10^(3 − d) rounds the milliseconds so that the time has d decimals: d = 1
            // rounds to 100 ms, giving one decimal in seconds.
            const double scale = std::pow(10.0, 3 - decimals(random));
            v = static_cast<float>(std::round(millis(random) / scale) * scale / 1000.0);
        }
        all.push_back(t);
    }
    for (const auto& [t1, t2, t3, t4] : all) {
        const CyclePoints drawn = PlotElevatorCycle(t1, t2, t3, t4, 1433, c);
        // The false argument asks for the count and the axes only: no series are filled, and
        // sampled stays false.
        const CyclePoints counted = PlotElevatorCycle(t1, t2, t3, t4, 1433, c, false);
        EXPECT_EQ(counted.pointsPerSeries, drawn.motorSpeed.size()) << t1 << " " << t2 << " " << t3 << " " << t4;
        EXPECT_EQ(drawn.pointsPerSeries, drawn.motorSpeed.size());
        EXPECT_TRUE(counted.motorSpeed.empty() && counted.vfdCurrent.empty() && counted.unitCurrent.empty());
        EXPECT_EQ(counted.thinned, drawn.thinned);
        EXPECT_FALSE(counted.sampled);
        EXPECT_EQ(std::make_tuple(counted.currentMin, counted.currentMax, counted.speedMin, counted.speedMax),
                  std::make_tuple(drawn.currentMin, drawn.currentMax, drawn.speedMin, drawn.speedMax));
    }
}

}  // namespace
}  // namespace zun
