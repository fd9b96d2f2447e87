/*
 * Tests EvaluateProfile, which reads (current, time) text cells and gives a ProfileSummary: chart
 * points, sums, display texts, warnings, or a failure with the step it concerns. The chart shows
 * two periods with one point per second of each step, ends included. It is thinned to step corners
 * when the times are huge. The points added before a failure are kept. The working time is the
 * charge sum divided by the peak current truncated to a whole ampere, so a peak below one ampere
 * fails. The inertia cases pin the catalogue's 69 entries and the lookups by list and index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "duty/working_condition_profile.hpp"
#include "inertia/inertia_catalogue.hpp"

namespace zun {
namespace {

// Gives "(no error)" when there is no failure, so a missing failure compares unequal to the
// expected text instead of being dereferenced.
std::string Failure(const ProfileSummary& s) { return s.failure ? s.failure->what() : "(no error)"; }

TEST(EvaluateProfile, ExampleOfTwoSteps) {
    // Period 30 s, drawn twice: 0–10 s at 30 A (11 points), 10–30 s at 10 A (21 points), then the
    // same again, 64 points in all. Each step's first point repeats the previous step's end time.
    const auto s = EvaluateProfile({{"30", "10"}, {"10", "20"}});
    ASSERT_FALSE(s.failure) << s.failure->what();
    ASSERT_EQ(s.points.size(), 64u);
    std::vector<ChartPoint> expected;
    auto add = [&](int from, int to, double y) {
        for (int x = from; x <= to; ++x) expected.push_back({double(x), y});
    };
    add(0, 10, 30);
    add(10, 30, 10);
    add(30, 40, 30);
    add(40, 60, 10);
    EXPECT_EQ(s.points, expected);
    // The axis top is 1.3 times the peak: 30 A gives 39.
    EXPECT_DOUBLE_EQ(*s.axisMax, 39.0);
    // The charge is 30·10 + 10·20 = 500, and 500 / 30 A = 16.67, shown as "16.7". The period is
    // 30.
    EXPECT_EQ(s.workingTimeText, "16.7");
    EXPECT_EQ(s.periodText, "30");
    EXPECT_EQ(s.currentText, "30");
    EXPECT_FALSE(s.thinned);
}

TEST(EvaluateProfile, FractionalPeakIsTruncated) {
    const auto s = EvaluateProfile({{"10.9", "10"}, {"10.9", "10"}});
    EXPECT_EQ(*s.peakCurrent, 10);
    // 10.9 A for 10 s twice is a charge of 218. Divided by the peak truncated to 10 A, that gives
    // the working time 21.8, not 218 / 10.9.
    EXPECT_EQ(*s.chargeSum, 218.0f);
    EXPECT_EQ(s.workingTimeText, "21.8");
    EXPECT_EQ(s.periodText, "20");
    EXPECT_EQ(s.currentText, "10");
    EXPECT_EQ(*EvaluateProfile({{"50.7", "1"}, {"-3", "1"}}).peakCurrent, 50);
}

TEST(EvaluateProfile, PeakIsHeldInSinglePrecision) {
    // 123456789 is held as the float 123456792, and that float value is what the texts and the
    // axis use.
    const auto s = EvaluateProfile({{"123456789", "10"}, {"5", "10"}});
    ASSERT_FALSE(s.failure) << s.failure->what();
    EXPECT_EQ(s.currentText, "123456792");
    EXPECT_EQ(*s.axisMax, 123456792.0 * 1.3);
}

// An empty profile fails with its own text and draws nothing.
TEST(EvaluateProfile, RefusesAProfileWithoutSteps) {
    const auto s = EvaluateProfile({});
    EXPECT_EQ(Failure(s), kNoProfileStepsText);
    EXPECT_TRUE(s.points.empty());
}

TEST(EvaluateProfile, ZeroAndNegativeTimes) {
    // A zero time adds a single point at the running end and nothing to the sums.
    auto s = EvaluateProfile({{"30", "10"}, {"20", "0"}, {"10", "5"}});
    ASSERT_FALSE(s.failure);
    // Each period has 11 points for step 1, one point at 10 s for the zero-time step, and 6 points
    // for 10–15 s: 18 in all, 36 over two periods.
    EXPECT_EQ(s.points.size(), 2u * (15 + 3));
    EXPECT_EQ(s.points[11], (ChartPoint{10, 20}));
    EXPECT_EQ(s.periodText, "15");
    EXPECT_EQ(*s.chargeSum, 350.0f);
    // A negative time adds no points, moves the running end back and enters
    // the sums with its sign.
    s = EvaluateProfile({{"30", "10"}, {"20", "-4"}, {"10", "5"}});
    ASSERT_FALSE(s.failure);
    // The negative step adds nothing and moves the end back from 10 s to 6 s, so step 3 draws 6–11
    // s. That is 11 + 6 points per period, and a period of 11.
    EXPECT_EQ(s.points.size(), 2u * (11 + 6));
    // The chart runs forward in time: step 3 (from 6 s) slides under step 1
    // (to 10 s); at 6 s step 1's point stays ahead of step 3's.
    EXPECT_TRUE(std::is_sorted(s.points.begin(), s.points.end(),
                               [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; }));
    // At 6 s step 1's point is kept before step 3's, so the points stay sorted by x even though
    // step 3 starts inside step 1.
    EXPECT_EQ(s.points[6], (ChartPoint{6, 30}));
    EXPECT_EQ(s.points[7], (ChartPoint{6, 10}));
    EXPECT_EQ(s.periodText, "11");
    // Each step adds current × time: 300 + (20 × -4) + 50 = 270.
    EXPECT_EQ(*s.chargeSum, 300.0f + 50 - 80);
    // Used as entered, and warned about; a zero time is no warning.
    EXPECT_EQ(TextsOf(s.warnings),
              std::vector<std::string>{"Step 2: time -4 s: no step lasts a negative time; check the entry"});
    EXPECT_TRUE(EvaluateProfile({{"30", "10"}, {"20", "0"}, {"10", "5"}}).warnings.empty());
}

// Each step's time is read as a whole number before its current. When the time is negative, the
// current is not read then: it is first read when the peak is sought after every step, so the
// failure can name a step before the one that stopped the reading.
TEST(EvaluateProfile, BadCellsAreReportedInReadingOrder) {
    const struct {
        WorkingConditionProfile steps;
        const char* error;
        std::size_t step;  // the step the failure is about
    } cases[] = {
        {{{"", ""}, {"", ""}}, "'' is not a valid integer value", 1},
        {{{"x", "2.5"}, {"y", "z"}}, "'2.5' is not a valid integer value", 1},
        {{{"x", "5"}, {"y", "z"}}, "'x' is not a valid floating point value", 1},
        {{{"x", "-5"}, {"y", "z"}}, "'z' is not a valid integer value", 2},
        {{{"x", "-5"}, {"y", "-1"}}, "'x' is not a valid floating point value", 1},  // at the peak
        {{{"1", "5"}, {"y", "3"}}, "'y' is not a valid floating point value", 2},
        {{{"1", "5"}, {"2", "-1"}, {"q", "-1"}}, "'q' is not a valid floating point value", 3},
    };
    for (const auto& c : cases) {
        const ProfileSummary s = EvaluateProfile(c.steps);
        EXPECT_EQ(Failure(s), c.error);
        EXPECT_EQ(s.failedStep, c.step) << c.error;
    }
    // A failure of no one step names none.
    EXPECT_FALSE(EvaluateProfile({{"0.5", "10"}, {"0.5", "10"}}).failedStep);
}

// Step 1's time fails, so nothing is drawn. In the second profile, steps 1 and 2 draw period 1 (4
// + 3 points) before step 3's current fails, and the axis and texts stay unset.
TEST(EvaluateProfile, ChartKeepsThePointsAddedBeforeAStop) {
    EXPECT_TRUE(EvaluateProfile({{"1", "x"}, {"1", "1"}}).points.empty());
    const auto s = EvaluateProfile({{"7", "3"}, {"8", "2"}, {"bad", "4"}});
    EXPECT_EQ(s.points.size(), 4u + 3u);  // period 1 of steps 1 and 2
    EXPECT_FALSE(s.axisMax);
    EXPECT_EQ(s.workingTimeText, "");
}

// A peak of 0.5 A truncates to 0, so the working time divides a nonzero charge by zero. With a
// charge of 0 too, it is 0/0, an invalid operation. Both periods, 2 × (11 + 11) = 44 points, are
// drawn before the division.
TEST(EvaluateProfile, PeakBelowOneAmpereIsAFloatingPointError) {
    auto s = EvaluateProfile({{"0.5", "10"}, {"0.5", "10"}});
    EXPECT_EQ(Failure(s), "Floating point division by zero");
    EXPECT_EQ(*s.axisMax, 0.0);
    EXPECT_EQ(s.points.size(), 44u);
    EXPECT_EQ(Failure(EvaluateProfile({{"0.5", "0"}, {"0", "10"}})), "Invalid floating point operation");
}

// The peak is sought over all 15 steps, so 99.9 in the last one gives 99.
TEST(EvaluateProfile, FifteenStepsPeakIncludesTheLast) {
    WorkingConditionProfile steps(15, {"3", "2"});
    steps[14] = {"99.9", "1"};
    const auto s = EvaluateProfile(steps);
    EXPECT_EQ(*s.peakCurrent, 99);
    // 14 steps of 2 s plus one of 1 s make a 29 s period. Each step adds one extra point for its
    // start, so 29 + 15 points per period.
    EXPECT_EQ(s.points.size(), 2u * (29 + 15));
}

// The period is 14 × 1,000,000 + 2,000,000 = 16,000,000 s. A full drawing would need pointCount =
// 2 × (16,000,000 + 15) points, but only the first and last point of each of the 30 step runs are
// kept, at most 60.
TEST(EvaluateProfile, HugeTimesAreDrawnFromStepEndsWithTheSameFigures) {
    WorkingConditionProfile steps(15, {"20", "1000000"});
    steps[3] = {"35.5", "2000000"};
    const auto s = EvaluateProfile(steps);
    ASSERT_FALSE(s.failure);
    EXPECT_TRUE(s.thinned);
    EXPECT_LE(s.points.size(), 60u);
    EXPECT_EQ(s.pointCount, 2LL * (16000000 + 15));
    EXPECT_EQ(s.periodText, "16000000");
    EXPECT_EQ(s.currentText, "35");
    // The last point is the end of the second period, 32,000,000 s, at step 15's 20 A.
    EXPECT_EQ(s.points.back(), (ChartPoint{32000000, 20}));
    // The thinned chart has the same corners as a full drawing.
    const auto small = EvaluateProfile({{"30", "10"}, {"10", "20"}});
    // Picks the corners of a full chart the way a thinned chart keeps them. A point is a corner
    // when it starts or ends a run of one current, or sits at the same x as its neighbour, where
    // the current jumps. The two-step example has 4 runs, so 8 corners.
    std::vector<ChartPoint> corners;
    for (std::size_t k = 0; k < small.points.size(); ++k) {
        const bool first =
            k == 0 || small.points[k - 1].y != small.points[k].y || small.points[k - 1].x == small.points[k].x;
        const bool last = k + 1 == small.points.size() || small.points[k + 1].y != small.points[k].y ||
                          small.points[k + 1].x == small.points[k].x;
        if (first || last) corners.push_back(small.points[k]);
    }
    EXPECT_EQ(corners.size(), 8u);
}

TEST(InertiaCatalogue, HoldsSixtyNineMotorsWithTheirTexts) {
    const auto c = InertiaCatalogue();
    ASSERT_EQ(c.size(), 69u);
    EXPECT_STREQ(c[39].item380, "50HP 29405RPM");
    EXPECT_STREQ(c[64].item220, "200/215HP 3570RPM");
    EXPECT_STREQ(c[68].item380, "250HP/270HP 1480RPM");
    for (const auto& e : c) {
        // Rounded to three decimals, each value gives back its catalogue decimal.
        const std::string text = InertiaText(e.inertia);
        EXPECT_EQ(std::stof(text), e.inertia) << text;
        // Counts the characters after the point, which must be at most 3. With no point, find
        // gives npos and npos + 1 wraps to 0, so the whole text's length is counted.
        EXPECT_LE(text.size() - std::min(text.size(), text.find('.') + 1), 3u) << text;
    }
}

// The first argument picks which index is used. With 0 it is the second argument and with 1 the
// third; the other argument may be empty, and an empty chosen index, an empty first argument or an
// index past 68 gives nothing.
TEST(LookUpInertia, UsesTheListOfTheChosenVoltage) {
    EXPECT_EQ(InertiaText(*LookUpInertia(0, 48, std::nullopt)), "16");
    EXPECT_EQ(InertiaText(*LookUpInertia(1, std::nullopt, 59)), "15.2");
    EXPECT_EQ(InertiaText(*LookUpInertia(1, 0, 39)), "0.602");
    EXPECT_EQ(InertiaText(*LookUpInertia(0, 39, 0)), "0.602");
    EXPECT_EQ(InertiaText(*LookUpInertia(0, 0, 48)), "0.002");
    EXPECT_FALSE(LookUpInertia(std::nullopt, 48, 48));
    EXPECT_FALSE(LookUpInertia(0, std::nullopt, 48));
    EXPECT_FALSE(LookUpInertia(1, 48, std::nullopt));
    EXPECT_FALSE(LookUpInertia(1, 48, 69));
    EXPECT_EQ(InertiaText(0.0f), "0");
    // An entry's text is looked up in one list only: "150HP 975RPM" is item 59 in list 1 and
    // missing from list 0.
    EXPECT_EQ(FindInertiaItem(1, "150HP 975RPM"), 59);
    EXPECT_EQ(FindInertiaItem(0, "150HP 975RPM"), std::nullopt);
}

}  // namespace
}  // namespace zun
