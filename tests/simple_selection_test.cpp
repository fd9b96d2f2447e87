/*
 * Checks ComputeSimpleSelection against a fixture table in which the worked example's lookup, 25
 * %ED at index 100, holds 130. Each test starts from examples::SimpleDuty and changes some entry
 * texts, the voltage class, the condition or the continuous flag. It then reads the result's
 * optional fields: duty and its text, time index, permissible current, temperature factor, the
 * unit, equivalent and selection currents, the model, messages and notes. A failure ends the
 * calculation and names its entry, but fields filled before the failing step stay set, so several
 * tests also check which results were already shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.hpp"
#include "duty/simple_selection.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

using test::Entry;
using test::MakeTable;

class SimpleSelection : public ::testing::Test {
protected:
    SimpleSelection() : table(MakeTable()) {
        // The worked example, 10 s in 40 s, gives 25 %ED and index 100, so it reads exactly this
        // entry and its permissible current is 130.
        Entry(table, 1, 100) = 130.0f;  // 25 %ED at 10 s
    }

    static SimpleSelectionInputs Example() { return examples::SimpleDuty(); }

    // Every run reads the fixture's table, so an entry changed with Entry inside a test applies to
    // all of that test's later runs.
    SimpleSelectionResult Run(const SimpleSelectionInputs& in) { return ComputeSimpleSelection(in, table); }

    DeratingTable table;
};

TEST_F(SimpleSelection, WorkedExampleInDutyMode) {
    const auto r = Run(Example());
    ASSERT_FALSE(r.failure) << r.failure->what();
    EXPECT_EQ(*r.duty, 25.0f);
    EXPECT_EQ(*r.dutyText, "25");
    EXPECT_EQ(*r.timeIndex, 100);
    EXPECT_EQ(*r.permissibleCurrent, 130.0f);
    EXPECT_EQ(*r.temperatureFactor, 0.9f);
    // The 20 A DC-bus current times the 380 V duty-mode factor 0.93795 gives 18.759.
    EXPECT_NEAR(*r.unitCurrent, 18.759, 0.0005);
    EXPECT_EQ(*r.equivalentCurrent, 21.6f);
    // The selection current is the equivalent current divided by the temperature factor: 21.6 /
    // 0.9 = 24.0.
    EXPECT_NEAR(*r.selectionCurrent, 24.0, 1e-5);
    ASSERT_TRUE(r.model);
    EXPECT_STREQ(r.model->name, "ZUN-H02");
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.temperatureText);
}

TEST_F(SimpleSelection, WorkedExampleInContinuousModeUses440Volts) {
    auto in = Example();
    in.continuous = true;
    // In continuous mode the working time and period texts are never parsed, so these unreadable
    // texts cause no failure.
    in.workingTimeText = "not read";
    in.periodText = "not read";
    const auto r = Run(in);
    ASSERT_FALSE(r.failure) << r.failure->what();
    EXPECT_FALSE(r.duty);
    EXPECT_FALSE(r.timeIndex);
    // Continuous mode reports 440 V although the example asks for 380 V.
    EXPECT_EQ(*r.voltage, 440);
    // 20 A times the continuous factor 0.89062 gives 17.812, and 33.4 / 0.9 gives the 37.11 below.
    EXPECT_NEAR(*r.unitCurrent, 17.812, 0.0005);
    EXPECT_EQ(*r.equivalentCurrent, 33.4f);
    EXPECT_NEAR(*r.selectionCurrent, 37.11, 0.005);
    EXPECT_STREQ(r.model->name, "ZUN-H04");
    in.voltage = VoltageClass::V440;
    // Asking for 440 V outright gives the same selection current, so continuous mode treats 380 V
    // and 440 V alike.
    EXPECT_EQ(*Run(in).selectionCurrent, *r.selectionCurrent);
}

TEST_F(SimpleSelection, TimeIndexTruncatesTheSinglePrecisionWorkingTime) {
    // The index is ten times the working time read as a float, truncated: 0.7f is just below 0.7,
    // so 6.9999… truncates to 6, and 4.1 gives 40.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"0.7", "10", 6}, {"2.3", "10", 22},     {"4.1", "10", 40},        {"0.3", "10", 3},
        {"0.1", "10", 1}, {"400", "1000", 4000}, {"399.99", "1000", 3999},
    };
    for (const auto& [t, period, n] : cases) {
        auto in = Example();
        in.workingTimeText = t;
        in.periodText = period;
        in.voltage.reset();
        in.temperatureText = "20";
        const auto r = Run(in);
        ASSERT_FALSE(r.failure) << t << ": " << r.failure->what();
        EXPECT_EQ(*r.timeIndex, n) << t;
    }
}

TEST_F(SimpleSelection, DutyIsShownRoundedAndLookedUpUnrounded) {
    auto in = Example();
    in.workingTimeText = "1";
    in.periodText = "3";
    const auto r = Run(in);
    // 1 / 3 × 100 in single precision is 33.333332; the text shows one decimal, while the lookup
    // uses the unrounded value.
    EXPECT_EQ(*r.duty, 33.333332f);
    EXPECT_EQ(*r.dutyText, "33.3");
    EXPECT_EQ(*r.permissibleCurrent, PermissibleCurrent(table, 33.333332f, 10));
    in.workingTimeText = "2.5";
    in.periodText = "10";
    // A whole duty is shown without a decimal: 2.5 s in 10 s is "25", not "25.0".
    EXPECT_EQ(*Run(in).dutyText, "25");
}

struct TemperatureCase {
    const char* text;
    float factor;
    // factor is the expected temperature factor; corrected is the text the temperature box should
    // be reset to.
    const char* corrected;  // nullptr: no message, box unchanged
};

TEST_F(SimpleSelection, TemperatureFactorAndCorrection) {
    // Temperatures outside −10 to 60 ℃ are clamped with one message and a corrected box text, and
    // the factor is taken at the clamped value; 1e300 is clamped to 60 rather than failing as an
    // overflow.
    const TemperatureCase cases[] = {
        {"40", 1.0f, nullptr},  {"45", 0.9f, nullptr},  {"60", 0.6f, nullptr}, {"60.5", 0.6f, "60"},
        {"-10", 1.0f, nullptr}, {"-10.5", 1.0f, "-10"}, {"25", 1.0f, nullptr}, {"1e300", 0.6f, "60"},
    };
    // Both modes treat temperature in the same way.
    for (bool continuous : {false, true}) {
        for (const auto& c : cases) {
            auto in = Example();
            in.continuous = continuous;
            in.temperatureText = c.text;
            const auto r = Run(in);
            ASSERT_FALSE(r.failure) << c.text;
            EXPECT_EQ(*r.temperatureFactor, c.factor) << c.text;
            if (c.corrected) {
                EXPECT_EQ(TextsOf(r.messages), std::vector<std::string>{"Temperature range is -10~60℃"});
                EXPECT_EQ(*r.temperatureText, c.corrected);
            } else {
                EXPECT_TRUE(r.messages.empty()) << c.text;
                EXPECT_FALSE(r.temperatureText) << c.text;
            }
        }
    }
}

TEST_F(SimpleSelection, DcBusCurrentIsConvertedPerVoltageClassAndMode) {
    struct Case {
        VoltageClass v;
        bool continuous;
        double factor;
    } cases[] = {
        {VoltageClass::V220, false, 0.92137}, {VoltageClass::V380, false, 0.93795},
        {VoltageClass::V440, false, 0.92137}, {VoltageClass::V220, true, 0.96483},
        {VoltageClass::V380, true, 0.89062},  {VoltageClass::V440, true, 0.89062},
    };
    for (const auto& c : cases) {
        auto in = Example();
        in.voltage = c.v;
        in.continuous = c.continuous;
        in.currentText = "100";
        EXPECT_NEAR(*Run(in).unitCurrent, 100 * c.factor, 0.001);
        // A current given as unit output is used as it stands: 100 stays 100.
        in.condition = CurrentCondition::UnitOutput;
        EXPECT_EQ(*Run(in).unitCurrent, 100.0f);
    }
}

TEST_F(SimpleSelection, ContinuousLimitIsIncluded) {
    auto in = Example();
    in.continuous = true;
    in.voltage = VoltageClass::V440;
    in.condition = CurrentCondition::UnitOutput;
    in.currentText = "16";
    in.temperatureText = "25";
    const auto r = Run(in);
    // A selection current of exactly 30 A still picks ZUN-H03, so a current equal to the
    // continuous limit counts as within it.
    EXPECT_EQ(*r.selectionCurrent, 30.0f);
    EXPECT_STREQ(r.model->name, "ZUN-H03");
}

TEST_F(SimpleSelection, OverCurrentGivesTheMessageAndNoModel) {
    auto in = Example();
    in.voltage = VoltageClass::V220;
    in.condition = CurrentCondition::UnitOutput;
    // At 20 ℃ the factor is 1.0, so the selection current equals the equivalent current.
    in.temperatureText = "20";
    Entry(table, 1, 100) = 100.0f;
    in.currentText = "101";  // x = 151.5
    const auto r = Run(in);
    // Over current is a result, not a failure: there is no model, overCurrent is set and one
    // message explains it.
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(*r.selectionCurrent, 151.5f);
    EXPECT_FALSE(r.model);
    EXPECT_TRUE(r.overCurrent);
    EXPECT_EQ(TextsOf(r.messages), std::vector<std::string>{"電流過大，無符合機種"});
}

TEST_F(SimpleSelection, NoVoltageClassShowsDutyAndTemperatureOnly) {
    auto in = Example();
    in.voltage.reset();
    in.condition.reset();
    // Even without a voltage class the temperature is still clamped, here from 70 to "60", and the
    // duty is still shown; only the current steps are skipped.
    in.temperatureText = "70";
    const auto r = Run(in);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(*r.dutyText, "25");
    EXPECT_EQ(*r.temperatureText, "60");
    EXPECT_FALSE(r.unitCurrent);
    EXPECT_FALSE(r.model);
    EXPECT_FALSE(r.overCurrent);
}

TEST_F(SimpleSelection, VoltageWithoutConditionAsksForTheConditionFirst) {
    for (bool continuous : {false, true}) {
        auto in = Example();
        in.condition.reset();
        in.continuous = continuous;
        // The current text is unreadable, yet the failure is about the condition, so the condition
        // is checked before the current is read and before any duty is computed.
        in.currentText = "bad";
        const auto r = Run(in);
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(std::string(r.failure->what()), kConditionMissingText);
        EXPECT_EQ(r.failure->entry(), "condition");
        EXPECT_FALSE(r.current);
        EXPECT_FALSE(r.duty);
    }
}

struct FailureCase {
    const char* current;
    const char* time;
    const char* period;
    const char* temperature;
    const char* error;
    // Whether the duty text was written before the failure.
    bool dutyShown;
    const char* entry;  // the entry the failure is about, to be marked and named
};

TEST_F(SimpleSelection, FailuresEndTheCalculationInBoxOrderAndNameTheirEntry) {
    // With all four entries unreadable, the current's error wins, then the time's, then the
    // period's. A bad temperature still leaves the duty shown, so the duty is computed before the
    // temperature is read. A period of 0 divides by zero, while 0 / 0 is an invalid operation, and
    // both are blamed on the period. A duty above 100 %ED is blamed on the time. A current of 1e39
    // overflows the single-precision range.
    const FailureCase cases[] = {
        {"x", "y", "z", "w", "'x' is not a valid floating point value", false, "current"},
        {"", "10", "40", "45", "'' is not a valid floating point value", false, "current"},
        {"20", "y", "z", "w", "'y' is not a valid floating point value", false, "time"},
        {"20", "10", "z", "w", "'z' is not a valid floating point value", false, "period"},
        {"20", "10", "40", "w", "'w' is not a valid floating point value", true, "temperature"},
        {"20", "10", "0", "45", "Floating point division by zero", false, "period"},
        {"20", "0", "0", "45", "Invalid floating point operation", false, "period"},
        {"20", "50", "40", "45",
         "The duty 125 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at "
         "most 100 %ED",
         true, "time"},
        {"1e39", "10", "40", "45", "Floating point overflow", false, "current"},
    };
    for (const auto& c : cases) {
        auto in = Example();
        in.currentText = c.current;
        in.workingTimeText = c.time;
        in.periodText = c.period;
        in.temperatureText = c.temperature;
        const auto r = Run(in);
        ASSERT_TRUE(r.failure) << c.error;
        EXPECT_EQ(std::string(r.failure->what()), c.error);
        EXPECT_EQ(r.failure->entry(), c.entry) << c.error;
        // These failures do not name a box in their text, unlike the negative-entry refusals
        // below.
        EXPECT_FALSE(r.failure->namesBox()) << c.error;
        EXPECT_EQ(r.dutyText.has_value(), c.dutyShown) << c.error;
        EXPECT_FALSE(r.model);
    }
}

TEST_F(SimpleSelection, ZeroInTheTableFailsAfterTheDutyIsShown) {
    // A permissible current of 0 makes the division fail only after the duty and temperature
    // factor are set.
    Entry(table, 1, 100) = 0.0f;
    const auto r = Run(Example());
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(std::string(r.failure->what()), "Floating point division by zero");
    EXPECT_EQ(*r.dutyText, "25");
    EXPECT_EQ(*r.temperatureFactor, 0.9f);
    EXPECT_FALSE(r.model);
}

TEST_F(SimpleSelection, DutyAndWorkingTimeOutsideTheTableAreClearErrors) {
    // clang-format off
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "10", "The duty 0 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED"},
        {"20", "10", "The duty 200 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED"},
        // Numbers in messages are readable: 249.99975 is said as 250.
        {"9.99999", "4", "The duty 250 %ED lies outside the derating table: the working time ÷ period × 100 must lie above 0 and at most 100 %ED"},
        {"400.1", "1000", "The working time 400.1 s lies outside the derating table: it must lie between 0.1 and 400 s; a longer run is a continuous duty: use --continuous, or tick the window's \"Continuous\" box"},
        {"1e30", "1e30", "The working time 1e+30 s lies outside the derating table: it must lie between 0.1 and 400 s; a longer run is a continuous duty: use --continuous, or tick the window's \"Continuous\" box"},
    };
    // clang-format on
    for (const auto& [t, period, error] : cases) {
        auto in = Example();
        in.workingTimeText = t;
        in.periodText = period;
        const auto r = Run(in);
        ASSERT_TRUE(r.failure) << t;
        EXPECT_EQ(std::string(r.failure->what()), error);
        EXPECT_TRUE(r.dutyText);  // the duty panel was already written
        EXPECT_FALSE(r.model);
    }
}

// The lightest duties and the shortest pulses are sized at the table's
// edge, on the safe side, and say so beside the result.
TEST_F(SimpleSelection, LightDutiesAndShortPulsesAreSizedAtTheTablesEdge) {
    // Row 0 is the 10 %ED row, and indices 1 and 10 are 0.1 s and 1 s.
    Entry(table, 0, 1) = 150.0f;   // 10 %ED at 0.1 s
    Entry(table, 0, 10) = 140.0f;  // 10 %ED at 1 s
    const char* const lightNote =
        "The duty of 0.83 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side";
    const char* const shortNote =
        "The working time of 0.09 s lies below the table's 0.1 s; it is sized at 0.1 s, which is on the safe side";
    const struct {
        const char* t;
        const char* period;
        std::vector<std::string> notes;
        // The expected time index after any clamping.
        int index;
        float permissible;  // 0: as the 1 %ED duty at the same index gives
        // clang-format off
    } cases[] = {
        {"1", "120", {lightNote}, 10, 140.0f},  // 0.8333 %ED: the 10 %ED row, as 1 %ED is
        {"1", "100", {}, 10, 140.0f},           // exactly 1 %ED
        {"0.99", "100", {"The duty of 0.99 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side"}, 9, 0.0f},
        {"0.09", "1", {shortNote}, 1, 150.0f},  // index 0: looked up at 0.1 s
        {"0.1", "1", {}, 1, 150.0f},            // exactly 0.1 s
        {"0.001", "1", {"The duty of 0.1 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side",
                        "The working time of 0.001 s lies below the table's 0.1 s; it is sized at 0.1 s, which is on the safe side"},
         1, 150.0f},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto in = Example();
        in.workingTimeText = c.t;
        in.periodText = c.period;
        const auto r = Run(in);
        ASSERT_FALSE(r.failure) << c.t << " " << r.failure->text();
        // Clamping to the table's edge adds notes, not messages, and still yields a model.
        EXPECT_EQ(TextsOf(r.notes), c.notes) << c.t << "/" << c.period;
        EXPECT_EQ(*r.timeIndex, c.index) << c.t;
        // A permissible of 0 in a case means the expected value is computed with
        // PermissibleCurrent at 1 %ED and the case's index.
        EXPECT_EQ(*r.permissibleCurrent, c.permissible ? c.permissible : PermissibleCurrent(table, 1.0f, c.index))
            << c.t;
        EXPECT_TRUE(r.messages.empty());  // the messages' texts are the document's
        EXPECT_TRUE(r.model);
    }
}

// No duty has a negative current, working time or period: each is refused
// with its entry, for the window's label, zun-size's option and the column.
TEST_F(SimpleSelection, NegativeEntriesAreRefusedByName) {
    const struct {
        const char* current;
        const char* t;
        const char* period;
        bool continuous;
        const char* entry;
        const char* error;
    } cases[] = {
        {"-5", "10", "40", false, "current", "The current -5 A cannot be negative"},
        {"-20", "x", "x", true, "current", "The current -20 A cannot be negative"},
        {"20", "-1", "40", false, "time", "The working time -1 s cannot be negative"},
        {"20", "10", "-40", false, "period", "The period -40 s cannot be negative"},
    };
    for (const auto& c : cases) {
        auto in = Example();
        in.currentText = c.current;
        in.workingTimeText = c.t;
        in.periodText = c.period;
        in.continuous = c.continuous;
        const auto r = Run(in);
        ASSERT_TRUE(r.failure) << c.error;
        EXPECT_EQ(r.failure->text(), c.error);
        EXPECT_EQ(r.failure->entry(), c.entry);
        // Unlike parse and range failures, a negative entry's text names its box, so namesBox is
        // true.
        EXPECT_TRUE(r.failure->namesBox());
        EXPECT_FALSE(r.model);
    }
    // Zero is no negative number: "-0" reads as a duty of 0, an error of its own.
    auto in = Example();
    in.workingTimeText = "-0";
    // "-0" is not refused as negative; it reaches the duty check as 0 %ED, a failure that does not
    // name its box.
    EXPECT_FALSE(Run(in).failure->namesBox());
}

}  // namespace
}  // namespace zun
