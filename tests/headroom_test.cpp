// The headroom of a result: at the value it names the model still holds,
// one grid step beyond it does not (and gives what it names), and the
// search that gallops over long distances finds what a step-by-step scan
// finds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/choices.hpp"
#include "cases/headroom.hpp"
#include "common/error.hpp"
#include "common/parse.hpp"
#include "common/numerics.hpp"
#include "rating/derating_table.hpp"
#include "support/worked_examples.hpp"

namespace zun {
namespace {

// Every test in this file reads this one derating table.
const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// The function-local static loads the table on the first call only, and every later call shares
// that copy.
const DeratingTable& Table() {
    static const DeratingTable table = LoadDeratingTable(kTable);
    return table;
}

// Gives the model's position in the voltage class's catalogue. An absent model or an unlisted name
// gives models.size() + 1, so it ranks after every listed model.
std::size_t Rank(VoltageClass v, const std::optional<UnitModel>& m) {
    const auto models = UnitCatalogue(v);
    for (std::size_t k = 0; m && k < models.size(); ++k) {
        if (std::string(models[k].name) == m->name) return k;
    }
    return models.size() + 1;
}

// A failure's boxed text wins over any model. With neither, the result is "none", which is the
// form the headroom's beyond text is compared in.
std::string Met(const std::optional<UnitModel>& m, const std::optional<Error>& failure) {
    return failure ? ErrorBoxText(failure->text()) : m ? std::string(m->name) : std::string("none");
}

// Turns a grid index into entry text. With tenths, 453 becomes "45.3" (rounded to one place so
// that 453 × 0.1 prints cleanly); without, 453 stays "453".
std::string Text(long k, bool tenths) { return tenths ? FormatNumber(RoundTo(k * 0.1, 1)) : std::to_string(k); }

// The definition itself: every grid value from the entry up, one by one.
template <typename Run>
std::pair<std::string, std::optional<std::string>> Scan(double value, const std::string& text, bool tenths, long last,
                                                        std::size_t rank, VoltageClass v, Run run) {
    // Sets grid steps per unit: ten for tenths, one for whole numbers.
    const double per = tenths ? 10.0 : 1.0;
    // If the very first step breaks, the limit is the entry exactly as typed.
    std::string held = text;
    // Starts one step above the value. The 1e-9 keeps a value such as 45.3 (45.3 × 10 may come out
    // just under 453) from flooring to 452, which would start the scan at the value itself. Here
    // last is counted in grid steps.
    for (long k = static_cast<long>(std::floor(value * per + 1e-9)) + 1; k <= last; ++k) {
        const auto [model, failure] = run(Text(k, tenths));
        // Stops at the first step that fails or needs a model later in the catalogue, and returns
        // the last step that held and what the breaking step gave.
        if (failure || Rank(v, model) > rank) return {held, Met(model, failure)};
        held = Text(k, tenths);
    }
    // No step up to last broke, so nothing is named beyond the limit.
    return {held, std::nullopt};
}

struct SimpleCase {
    const char* voltage;
    const char* current;
    const char* temperature;
    const char* time;
    const char* period;
    bool continuous;
};

TEST(Headroom, SimpleDutyEqualsTheScanAndHoldsAtItsEdge) {
    // The "220", "5" case is continuous, so its time and period are left empty.
    const SimpleCase cases[] = {
        {"380", "20", "45", "10", "40", false},    {"380", "1", "25", "3", "60", false},
        {"220", "40", "55", "30", "60", false},    {"440", "50", "59.9", "5", "10", false},
        {"380", "11", "60", "0.05", "100", false}, {"220", "5", "45", "", "", true},
        {"380", "0.1", "45", "400", "400", false},
    };
    for (const auto& c : cases) {
        SimpleSelectionInputs in = examples::SimpleDuty();
        in.voltage = VoltageOfText(c.voltage);
        in.currentText = c.current;
        in.temperatureText = c.temperature;
        in.workingTimeText = c.time;
        in.periodText = c.period;
        in.continuous = c.continuous;
        const SimpleSelectionResult r = ComputeSimpleSelection(in, Table());
        ASSERT_TRUE(r.model) << c.current;
        const auto h = SimpleHeadroom(in, r, Table());
        ASSERT_TRUE(h);
        // A simple duty's headroom has exactly two limits, current and temperature; the loop below
        // tells them apart by the entry name.
        ASSERT_EQ(h->limits.size(), 2u);
        const std::size_t rank = Rank(*in.voltage, r.model);
        for (const HeadroomLimit& l : h->limits) {
            const bool current = l.entry == "current";
            // Reruns the selection with only the limit's own entry replaced by the given text.
            auto run = [&](const std::string& text) {
                SimpleSelectionInputs changed = in;
                (current ? changed.currentText : changed.temperatureText) = text;
                const auto t = ComputeSimpleSelection(changed, Table());
                return std::make_pair(t.model, t.failure);
            };
            // The current scan starts from the parsed current in the result, and the temperature
            // scan from its typed text.
            const double value = current ? *r.current : ParseDecimal(in.temperatureText);
            // The upper bounds are in tenths: 100000 is 10000.0 A and 600 is 60.0 ℃.
            const auto [text, beyond] = Scan(value, current ? in.currentText : in.temperatureText, true,
                                             current ? 100000 : 600, rank, *in.voltage, run);
            EXPECT_EQ(l.text, text) << c.current << " " << l.entry;
            EXPECT_EQ(l.beyond, beyond) << c.current << " " << l.entry;
            // At the value the model holds; a step beyond it does not.
            const auto at = run(l.text);
            EXPECT_FALSE(at.second) << l.text;
            EXPECT_LE(Rank(*in.voltage, at.first), rank) << l.text;
            if (l.beyond) {
                // Rounds the step one tenth past upTo to one place, so that it matches the scan's
                // grid text.
                const auto next = run(FormatNumber(RoundTo(l.upTo + 0.1, 1)));
                EXPECT_EQ(Met(next.first, next.second), *l.beyond) << l.text;
            }
        }
    }
}

TEST(Headroom, TheWorkedExamplesAndTheReadableText) {
    SimpleSelectionInputs in = examples::SimpleDuty();
    const auto r = ComputeSimpleSelection(in, Table());
    const auto h = SimpleHeadroom(in, r, Table());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->limits[0].entry, "current");
    // With the worked example's inputs, a current beyond the limit needs the next model, ZUN-H03.
    EXPECT_EQ(h->limits[0].beyond, "ZUN-H03");
    EXPECT_EQ(h->limits[1].entry, "temperature");
    // The temperature may rise to 60 ℃ where the factor allows it.
    EXPECT_EQ(HeadroomText(*h), "up to " + h->limits[0].text + " A, " + h->limits[1].text + " ℃");

    // No model, no headroom.
    in.voltage.reset();
    EXPECT_FALSE(SimpleHeadroom(in, ComputeSimpleSelection(in, Table()), Table()));
}

struct LiftCase {
    const char* maxLoad;
    const char* speed;
    const char* voltage;
    const char* t4;
};

TEST(Headroom, ElevatorEqualsTheScanAndHoldsAtItsEdge) {
    // clang-format off
    const LiftCase cases[] = {
        {"1000", "60", "380", "10"}, {"450", "45", "220", "20"}, {"2000", "90", "440", "5"}, {"630", "60", "380", "200"},
    };
    // clang-format on
    for (const auto& c : cases) {
        ElevatorTexts t = examples::Elevator();
        t.maxLoad = c.maxLoad;
        t.speed = c.speed;
        t.voltage = VoltageOfText(c.voltage);
        t.t4 = c.t4;
        const ElevatorResult r = ComputeElevator(t, Table());
        ASSERT_TRUE(r.model) << c.maxLoad;
        const auto h = ElevatorHeadroom(t, r, Table());
        ASSERT_TRUE(h);
        const std::size_t rank = Rank(*t.voltage, r.model);
        for (const HeadroomLimit& l : h->limits) {
            // An entry that is not the maximum load is taken to be the speed.
            const bool load = l.entry == "max-load";
            auto run = [&](const std::string& text) {
                ElevatorTexts changed = t;
                (load ? changed.maxLoad : changed.speed) = text;
                const auto e = ComputeElevator(changed, Table());
                return std::make_pair(e.model, e.failure);
            };
            // The load is scanned in whole kg up to 100000; the speed is scanned in tenths up to
            // 1000.0. Both start from the parsed inputs in the result.
            const auto [text, beyond] = Scan(load ? r.inputs->maxLoad : r.inputs->speed, load ? t.maxLoad : t.speed,
                                             !load, load ? 100000 : 10000, rank, *t.voltage, run);
            EXPECT_EQ(l.text, text) << c.maxLoad << " " << l.entry;
            EXPECT_EQ(l.beyond, beyond) << c.maxLoad << " " << l.entry;
        }
    }
}

}  // namespace
}  // namespace zun
