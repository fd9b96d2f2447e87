// What if one entry varies: every row is the single case with that entry's
// text replaced; the range is read strictly; zun-size sweep writes the rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cases/sweep.hpp"
#include "common/error.hpp"
#include "error_of.hpp"
#include "rating/unit_catalogue.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"

namespace zun {
namespace {

// The shipped table file, read by both the sweep functions and the zun-size runs.
const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

TEST(Sweep, TheRangeIsReadStrictly) {
    const struct {
        const char* text;
        bool elevator;
        // An empty error means the range must be read without an error.
        const char* error;  // "" when read
    } cases[] = {
        {"current:10:30:21", false, ""},
        {"t4:0:100:2", true, ""},
        {"current:10:30", false, "is not ENTRY:FROM:TO:N"},
        {"speed:10:30:5", false, "'speed' is not an entry that can vary; one of current, temperature, time, period"},
        {"current:30:10:5", false, "FROM must lie below TO"},
        {"current:10:30:1", false, "N must be a whole number from 2 to 10000"},
        {"current:10:30:10001", false, "N must be a whole number from 2 to 10000"},
        {"current:10:30:2.5", false, "N must be a whole number"},
        {"current:ten:30:5", false, "'ten' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        // ErrorOf returns "(no error)" when nothing is thrown, and otherwise the error's text,
        // which is checked by substring.
        const std::string error = test::ErrorOf([&] { ReadSweepRange(c.text, c.elevator); });
        if (*c.error == '\0') {
            EXPECT_EQ(error, "(no error)") << c.text;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        }
    }
    // Values are evenly spaced with N points including both ends: (30 − 10) / (5 − 1) = 5 gives
    // 10, 15, 20, 25, 30.
    EXPECT_EQ(SweepValueTexts(ReadSweepRange("current:10:30:5", false)),
              (std::vector<std::string>{"10", "15", "20", "25", "30"}));
    // A step of 1/3 is written with ten decimals, and the ends stay exactly "0" and "1".
    EXPECT_EQ(SweepValueTexts(ReadSweepRange("temperature:0:1:4", false)),
              (std::vector<std::string>{"0", "0.3333333333", "0.6666666667", "1"}));
}

TEST(Sweep, EveryRowIsTheSingleCase) {
    const TableSource tables = FileTableSource(kTable);
    EnergyEntries energy;
    energy.hoursPerYear = "2000";
    energy.energyPrice = "0.2";
    const SimpleSelectionInputs in = examples::SimpleDuty();
    // 41 values from 1 to 400, a step of 399 / 40 = 9.975 A, run into both sized and over-current
    // rows.
    const SweepRange range = ReadSweepRange("current:1:400:41", false);
    const auto points = SweepSimple(in, energy, range, tables);
    ASSERT_EQ(points.size(), 41u);
    for (const SweepPoint& p : points) {
        SimpleSelectionInputs single = in;
        single.currentText = p.text;
        // Each sweep point must match a separate single run on the same current text, so the sweep
        // adds no behaviour of its own.
        const SimpleSizing s = SizeSimpleCase(single, energy, tables);
        EXPECT_EQ(p.model, s.result.model ? std::optional<std::string>(s.result.model->name) : std::nullopt) << p.text;
        EXPECT_EQ(p.selectionCurrent, s.result.selectionCurrent) << p.text;
        EXPECT_EQ(p.kwhPerYear, s.energy ? s.energy->kwhPerYear : std::nullopt) << p.text;
        EXPECT_EQ(p.status, s.result.model ? "sized" : "over current") << p.text;
    }
    // A value that fails is its row's error, and the sweep goes on.
    const auto periods = SweepSimple(in, energy, ReadSweepRange("period:0:40:3", false), tables);
    // A row's status carries the failure text with a full stop after it.
    EXPECT_EQ(periods[0].status, "Floating point division by zero.");
    EXPECT_EQ(periods[0].errorEntry, "period");
    EXPECT_TRUE(periods[0].failed);
    EXPECT_FALSE(periods[2].failed);
    EXPECT_EQ(periods[2].model, "ZUN-H02");

    const ElevatorTexts lift = examples::Elevator();
    // Loads from 0 to 3000 kg in 13 steps of 250 kg.
    for (const SweepPoint& p : SweepElevator(lift, energy, ReadSweepRange("max-load:0:3000:13", true), tables)) {
        ElevatorTexts single = lift;
        single.maxLoad = p.text;
        const ElevatorSizing s = SizeElevatorCase(single, energy, tables);
        EXPECT_EQ(p.model, s.result.model ? std::optional<std::string>(s.result.model->name) : std::nullopt) << p.text;
        if (s.failure) {
            // A failed elevator row's status is the text the error box would show.
            EXPECT_EQ(p.status, ErrorBoxText(s.failure->text())) << p.text;
        }
    }
}

// Every figure of a sweep's JSON row is the single case's: the model and
// its limit, the share of it used, the energy, savings and peak power.
TEST(Sweep, EachJsonRowCarriesTheSingleCasesFigures) {
    // The same energy price, table and JSON options go to the sweep and to each single run, so the
    // figures are comparable.
    const std::vector<std::string> energy = {"--energy-price", "0.3", "--table", kTable, "--json"};
    struct Kind {
        std::vector<std::string> command;
        std::string entry, range;
    };
    std::vector<std::string> simple = {"simple", "--voltage",        "380", "--condition", "dc", "--current",
                                       "20",     "--temperature",    "45",  "--time",      "10", "--period",
                                       "40",     "--hours-per-year", "2000"};
    std::vector<std::string> lift = examples::ElevatorOptions(examples::Elevator());
    lift.insert(lift.end(), {"--usage-category", "3"});
    // Two ranges for each command, across entries that change the model, the limit and the
    // resistor's peak power.
    for (const auto& [command, entry, range] : std::vector<Kind>{{simple, "current", "5:60:12"},
                                                                 {simple, "temperature", "20:70:6"},
                                                                 {lift, "speed", "30:150:7"},
                                                                 {lift, "max-load", "300:3000:7"}}) {
        std::vector<std::string> sweep = {"sweep"};
        sweep.insert(sweep.end(), command.begin(), command.end());
        sweep.insert(sweep.end(), {"--vary", entry + ":" + range});
        sweep.insert(sweep.end(), energy.begin(), energy.end());
        const auto r = test::RunZunSize(sweep);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = nlohmann::json::parse(r.out)["rows"];
        ASSERT_GT(rows.size(), 5u);
        for (const auto& row : rows) {
            // WithOptions replaces the varied option's value with the row's text, so the single
            // run differs from the base command in that entry alone.
            std::vector<std::string> args = examples::WithOptions(command, {"--" + entry, row[entry]});
            args.insert(args.end(), energy.begin(), energy.end());
            const auto single = nlohmann::json::parse(test::RunZunSize(args).out);
            const std::string at = entry + " " + row[entry].get<std::string>();
            EXPECT_EQ(row["model"], single["model"]) << at;
            EXPECT_EQ(row["selection_current"], single["selection_current"]) << at;
            EXPECT_EQ(row["kwh_per_year"], single["energy"]["kwh_per_year"]) << at;
            EXPECT_EQ(row["savings_per_year"], single["energy"]["savings_per_year"]) << at;
            EXPECT_EQ(row["peak_power"], single["resistor"]["peak_power"]) << at;
            // Without a model, the row has no limit and no share.
            if (single["model"].is_null()) {
                EXPECT_TRUE(row["limit"].is_null() && row["share_percent"].is_null()) << at;
                continue;
            }
            // All runs here use the 380 V class, so the model is looked up in that catalogue.
            const auto& models = UnitCatalogue(VoltageClass::V380);
            const auto model = std::find_if(models.begin(), models.end(),
                                            [&](const UnitModel& m) { return m.name == single["model"]; });
            ASSERT_NE(model, models.end());
            EXPECT_EQ(row["limit"].get<double>(), model->limit) << at;
            // The share of the single-precision current the JSON writes shortest.
            const double selection = static_cast<float>(single["selection_current"].get<double>());
            EXPECT_DOUBLE_EQ(row["share_percent"].get<double>(), selection / model->limit * 100) << at;
        }
    }
}

TEST(Sweep, ZunSizeWritesARowForEachValue) {
    auto r = test::RunZunSize({"sweep", "simple", "--vary", "current:10:30:5", "--voltage", "380", "--condition", "dc",
                               "--temperature", "45", "--time", "10", "--period", "40", "--table", kTable, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["entry"], "current");
    ASSERT_EQ(j["rows"].size(), 5u);
    // Row 2 of 10, 15, 20, 25, 30 is the 20 A worked current.
    EXPECT_EQ(j["rows"][2]["current"], "20");
    EXPECT_EQ(j["rows"][2]["model"], "ZUN-H02");
    // The shipped table gives a different selection current from the 24 A of the fixture table in
    // the other tests.
    EXPECT_EQ(j["rows"][2]["selection_current"], 22.444447);

    // clang-format off
    r = test::RunZunSize({"sweep", "elevator", "--vary", "speed:30:120:4", "--suspension", "1:1", "--voltage", "380",
                          "--max-load", "1000", "--car-weight", "1200", "--cable-diameter", "0.4", "--inertia", "0.05",
                          "--reduction-ratio", "30", "--vfd-voltage", "380", "--source-voltage", "380", "--t1", "2",
                          "--t2", "5", "--t3", "2", "--t4", "10", "--table", kTable, "--csv"});
    // clang-format on
    ASSERT_EQ(r.status, 0) << r.err;
    // CSV lines end in CRLF; the header names the varied entry first, then the fixed columns.
    EXPECT_EQ(r.out.substr(0, r.out.find("\r\n")),
              "speed,model,selection_current,limit,share_percent,kwh_per_year,savings_per_year,peak_power,status,"
              "error_column");
    // Speeds are 30, 60, 90 and 120, and the 60 m/min row picks ZUN-H01.
    EXPECT_NE(r.out.find("\r\n60,ZUN-H01,9,15.8,"), std::string::npos) << r.out;

    // A value that fails is its row's error; the sweep goes on and says so.
    r = test::RunZunSize({"sweep", "simple", "--vary", "period:0:40:3", "--voltage", "380", "--condition", "dc",
                          "--current", "20", "--temperature", "45", "--time", "10", "--table", kTable, "--csv"});
    // Any failed value gives status 1, and stderr counts the failed values.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: 1 of 3 values ended in an error\n");
    // A failed row leaves its eight figure columns empty and fills the status and error column.
    EXPECT_NE(r.out.find("\r\n0,,,,,,,,Floating point division by zero.,period\r\n"), std::string::npos) << r.out;

    // The other entries are needed; the varied one is not.
    r = test::RunZunSize({"sweep", "simple", "--vary", "current:10:30:5", "--voltage", "380", "--condition", "dc",
                          "--time", "10", "--period", "40", "--table", kTable});
    // Status 2 for a missing entry; --current is not needed because it is the varied entry.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zun-size: sweep needs --temperature (all but the varied entry)\n");
    // Varying an entry the simple command does not have gives status 1 and the --vary error.
    r = test::RunZunSize({"sweep", "simple", "--vary", "speed:1:2:2", "--current", "1", "--temperature", "45",
                          "--continuous", "--table", kTable});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("zun-size: --vary: 'speed' is not an entry that can vary"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zun
