/*
 * Runs the zun-size command line end to end and checks its exit status, standard output and
 * standard error. Each test builds an argument vector, runs it through test::RunZunSize and reads
 * the CliRun result; JSON output is parsed with nlohmann::json, and readable output is searched
 * for exact lines. The ZunSize fixture writes one derating table into a fresh temporary directory
 * per test and supplies the simple worked example. ZunSizeElevator adds a flat table and the
 * elevator worked example. The status rules hold throughout: 0 for a run that reaches its end even
 * with no model, 1 for bad values, files or output, and 2 for usage errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/cli_support.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

using test::CliRun;

// Each test gets its own TempDir and table file, so tests never share files.
class ZunSize : public ::testing::Test {
protected:
    // The table is the standard test table with one entry changed. The simple worked example reads
    // that entry: SimpleWorkedExampleAsJson expects time_index 100 and permissible_current 130.
    ZunSize() {
        DeratingTable t = test::MakeTable();
        test::Entry(t, 1, 100) = 130.0f;
        // The path is kept as a string so it can go straight into an argument vector after
        // "--table".
        table = dir.Write("bked.txt", test::TableText(t)).string();
    }

    // Uses the default output stream; OutputThatCannotBeWrittenIsAnError calls RunZunSize directly
    // to pass its own stream.
    CliRun Run(std::vector<std::string> args) { return test::RunZunSize(std::move(args)); }

    // The fixed layout puts the voltage value at index 2, the condition at 4 and the current text
    // at 6. Tests overwrite those slots by index, so the order of this list must not change.
    // `extra` is appended, so it adds options and never replaces one.
    std::vector<std::string> Example(std::vector<std::string> extra = {}) {
        const SimpleSelectionInputs duty = examples::SimpleDuty();
        std::vector<std::string> a{"simple",    "--voltage",      "380",           "--condition",        "dc",
                                   "--current", duty.currentText, "--temperature", duty.temperatureText, "--table",
                                   table};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }

    test::TempDir dir;
    std::string table;
};

// The duty 25 comes from a 10 s working time over a 40 s period: 10 / 40 × 100 = 25 %ED.
TEST_F(ZunSize, SimpleWorkedExampleAsJson) {
    const auto r = Run(Example({"--time", "10", "--period", "40", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["duty"], 25.0);
    EXPECT_EQ(j["duty_text"], "25");
    EXPECT_EQ(j["time_index"], 100);
    EXPECT_EQ(j["permissible_current"], 130.0);
    // The factor is compared after narrowing to float, because the JSON number is a float widened
    // to double.
    EXPECT_EQ(static_cast<float>(j["temperature_factor"].get<double>()), 0.9f);
    EXPECT_EQ(j["model"], "ZUN-H02");
    EXPECT_EQ(j["messages"], nlohmann::json::array());
    // temperature_text appears when the entered temperature was changed, as in the 70 ℃ run below
    // where it reads "60"; here it is left out.
    EXPECT_FALSE(j.contains("temperature_text"));
    // Single-precision values read back to the same single-precision number.
    const float unit = static_cast<float>(j["unit_current"].get<double>());
    // The expected value is worked out in double and then narrowed, just as the tool's value is.
    // (1.414 × 380 + 80) × 20 / (1.732 × 380) = 12346.4 / 658.16 ≈ 18.76.
    EXPECT_EQ(unit, static_cast<float>((1.414 * 380 + 80) * 20.0f / (1.732 * 380)));
    EXPECT_EQ(static_cast<float>(j["selection_current"].get<double>()),
              static_cast<float>(21.6f / static_cast<double>(0.9f)));
}

// With --continuous there is no working time or period, so all four keys tied to the duty cycle
// are left out. The model differs from the 25 %ED run (H04 instead of H02).
TEST_F(ZunSize, SimpleContinuousJsonLeavesOutDutyKeys) {
    const auto r = Run(Example({"--continuous", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const char* key : {"duty", "duty_text", "time_index", "permissible_current"})
        EXPECT_FALSE(j.contains(key)) << key;
    EXPECT_EQ(j["model"], "ZUN-H04");
}

// The 94.1 % is the selection current over the model's limit: 21.6 / 0.9 = 24 A, and 24 / 25.5 ≈
// 0.941.
TEST_F(ZunSize, SimpleReadableReportNamesModelAndMargin) {
    const auto r = Run(Example({"--time", "10", "--period", "40"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("25 %ED"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ZUN-H02 (limit 25.5 A; the selection current uses 94.1 % of it)"), std::string::npos)
        << r.out;
}

// Beside the model: how far the current and the temperature may rise, and
// what lies beyond, in the readable output and in the JSON.
TEST_F(ZunSize, TheHeadroomIsGivenBesideTheModel) {
    // At 20 A and 45 ℃ the same model holds up to 21.2 A or 47.6 ℃. The next tenth, 21.3 A or 47.7
    // ℃, needs ZUN-H03. So the headroom is checked to the first value beyond it.
    auto r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45", "--time",
                  "10", "--period", "40", "--table", table});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  Headroom              up to 21.2 A, 47.6 ℃\n"
                         "  Beyond it             ZUN-H03 from 21.3 A; ZUN-H03 from 47.7 ℃\n"),
              std::string::npos)
        << r.out;
    r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45", "--time",
             "10", "--period", "40", "--table", table, "--json"});
    const auto j = nlohmann::json::parse(r.out);
    // The JSON gives the limit both as a number and as the displayed text, together with the model
    // beyond it.
    EXPECT_EQ(j["headroom"]["current"], nlohmann::json({{"up_to", 21.2}, {"text", "21.2"}, {"beyond", "ZUN-H03"}}));
    EXPECT_EQ(j["headroom"]["temperature"]["text"], "47.6");
    // Without a voltage class there is no model, so no headroom.
    r = Run({"simple", "--current", "20", "--temperature", "45", "--time", "10", "--period", "40", "--table", table,
             "--json"});
    EXPECT_FALSE(nlohmann::json::parse(r.out).contains("headroom"));
}

// 70 ℃ lies outside the -10 to 60 range, so the temperature is taken as 60 and a message is added.
// No voltage is given, so there is no model and no selection_current. The run still exits 0.
TEST_F(ZunSize, SimpleOutcomesThatRunToTheirEndExitZero) {
    auto r = Run({"simple", "--current", "20", "--temperature", "70", "--time", "10", "--period", "40", "--table",
                  table, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["model"].is_null());
    EXPECT_EQ(j["temperature_text"], "60");
    EXPECT_EQ(j["messages"], R"([{"code":"temperature_range","text":"Temperature range is -10~60℃"}])"_json);
    EXPECT_FALSE(j.contains("selection_current"));

    // 500 A at 220 V AC finds no model. This is reported as an over_current message, not as an
    // error.
    r = Run({"simple", "--voltage", "220", "--condition", "ac", "--current", "500", "--temperature", "20",
             "--continuous", "--table", table, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["model"].is_null());
    EXPECT_EQ(j["messages"], R"([{"code":"over_current","text":"電流過大，無符合機種"}])"_json);
}

// Value errors exit 1 with the message prefixed by "zun-size:" and the offending option, and
// nothing is written to standard output.
TEST_F(ZunSize, ErrorsExitOneWithTheErrorBoxText) {
    auto r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "abc", "--temperature", "45",
                  "--time", "10", "--period", "40", "--table", table});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: --current: 'abc' is not a valid floating point value.\n");
    EXPECT_EQ(r.out, "");
    // A failure of a division names the entry it divides by.
    r = Run(Example({"--time", "10", "--period", "0", "--json"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: --period: Floating point division by zero.\n");
    // A voltage without a condition is a value error (status 1), not a usage error.
    r = Run({"simple", "--voltage", "380", "--current", "1", "--temperature", "1", "--continuous", "--table", table});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Choose a condition"), std::string::npos);
    // A missing table file is named in the error, with the file name followed by the quote mark of
    // the quoted path.
    r = Run({"simple", "--current", "1", "--temperature", "1", "--continuous", "--table",
             (dir.path() / "none.txt").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("none.txt\" cannot be read"), std::string::npos);
}

// Each case is refused before any sizing. The cases are: no command; no current; neither
// time/period nor continuous; a time without a period; both a period and --continuous; 400, which
// is not a voltage class; an unknown condition; an unknown command; and an empty table path.
TEST_F(ZunSize, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"simple", "--temperature", "45", "--continuous"},
        {"simple", "--current", "1", "--temperature", "45"},
        {"simple", "--current", "1", "--temperature", "45", "--time", "1"},
        {"simple", "--current", "1", "--temperature", "45", "--time", "1", "--period", "2", "--continuous"},
        {"simple", "--current", "1", "--temperature", "45", "--continuous", "--voltage", "400"},
        {"simple", "--current", "1", "--temperature", "45", "--continuous", "--condition", "dcbus"},
        {"nonsense"},
        {"simple", "--current", "1", "--temperature", "45", "--continuous", "--table", ""},
    };
    for (const auto& args : cases) {
        const auto r = Run(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args) << r.out << r.err;
    }
}

// Usage errors as a new user meets them: the nearest word for a slip, every
// missing option at once, the window's spellings of the choices.
TEST_F(ZunSize, UsageErrorsSuggestAndNameEverythingMissing) {
    // Only the first line of standard error is compared; later lines may add help text.
    struct Case {
        std::vector<std::string> args;
        std::string err;  // the first line
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"simpel"}, "zun-size: unknown command 'simpel'; did you mean 'simple'?"},
        {{"elevatr", "--t1", "2"}, "zun-size: unknown command 'elevatr'; did you mean 'elevator'?"},
        {{"frobnicate"}, "zun-size: unknown command 'frobnicate'"},
        {{"simple", "--votage", "380", "--current", "1"}, "zun-size: unknown option '--votage' for simple; did you mean --voltage?"},
        {{"simple", "--curent=1", "--temperature", "1", "--continuous"},
         "zun-size: unknown option '--curent' for simple; did you mean --current?"},
        {{"simple", "--continuous"}, "zun-size: simple needs --current and --temperature"},
        {{"elevator", "--suspension", "1:1", "--max-load", "1000"},
         "zun-size: elevator needs --car-weight, --speed, --cable-diameter, --inertia, --reduction-ratio, "
         "--vfd-voltage, --source-voltage, --t1, --t2, --t3 and --t4"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // If there is no newline, find gives npos and substr keeps the whole text.
        const auto r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    }
}

// The voltage and condition are accepted as "380V", "380 v", "DC" or "Dc". The output must match
// the "380"/"dc" run byte for byte. Slots 2 and 4 are the values placed by Example.
TEST_F(ZunSize, ChoicesAsTheWindowWritesThemAndNoVoltageSaidOnStderr) {
    const auto plain = Run(Example({"--time", "10", "--period", "40", "--json"}));
    for (const auto& [voltage, condition] : {std::pair{"380V", "DC"}, {"380 v", "Dc"}, {"380", "dc"}}) {
        auto args = Example({"--time", "10", "--period", "40", "--json"});
        args[2] = voltage;
        args[4] = condition;
        const auto r = Run(args);
        EXPECT_EQ(r.status, 0) << voltage << " " << condition << ": " << r.err;
        EXPECT_EQ(r.out, plain.out) << voltage << " " << condition;
    }
    // Without --voltage the run still succeeds. The readable output says no model was selected,
    // and standard error says why.
    const auto none = Run(
        {"simple", "--condition", "dc", "--current", "20", "--temperature", "45", "--continuous", "--table", table});
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("none selected: no voltage class chosen"), std::string::npos);
    EXPECT_EQ(none.err, "zun-size: no voltage class was given (--voltage 220, 380 or 440): no model is selected\n");
}

// --help-all must mention every subcommand and the report options.
TEST_F(ZunSize, VersionAndHelpOfEverySubcommand) {
    auto r = Run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("zun-size ") + ZUN_VERSION_TEXT + "\n");
    r = Run({"--help-all"});
    EXPECT_EQ(r.status, 0);
    for (const char* sub : {"simple", "elevator", "profile", "inertia", "batch", "--report", "--report-dir"}) {
        EXPECT_NE(r.out.find(sub), std::string::npos) << sub;
    }
}

// "--current=" must be refused as empty rather than taking "--temperature" as its value.
// rfind(..., 0) == 0 tests that the error starts with the expected line.
TEST_F(ZunSize, AnEmptyInlineValueIsNamedNotFilledFromTheNextOption) {
    const auto r = Run({"simple", "--current=", "--temperature", "45", "--continuous", "--table", table});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("zun-size: --current is given an empty value\n", 0), 0u) << r.err;
    // After "--" an argument is a value, whatever it looks like.
    EXPECT_EQ(Run({"profile", "--", "10:5", "--x=:1"}).status, 1);
}

// A stream whose every write fails, as standard output on a full disk.
class FailingBuffer : public std::streambuf {
protected:
    // Returning eof from overflow fails single-character writes, and returning 0 from xsputn fails
    // bulk writes. Together they make the ostream set badbit on any output.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The report goes to the failing stream, so the run must notice the failed write and exit 1
// instead of 0.
TEST_F(ZunSize, OutputThatCannotBeWrittenIsAnError) {
    FailingBuffer buffer;
    std::ostream out(&buffer);
    const CliRun r = test::RunZunSize(Example({"--continuous"}), &out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: writing the output failed\n");
}

// The lightest duty is sized with its note (readable and JSON); a value no
// duty can have is refused by its option; a run too long for the table
// points to continuous mode; a table that cannot be one is refused.
TEST_F(ZunSize, TheTablesEdgesAreSizedAndImpossibleEntriesNamed) {
    // 1 s over 120 s is 0.83 %ED, below the table's lowest 1 %ED row. It is sized at 1 %ED and
    // carries a note.
    const std::string note =
        "The duty of 0.83 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side";
    auto r = Run(Example({"--time", "1", "--period", "120"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  Note                  " + note + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Model                 ZUN-H"), std::string::npos);
    r = Run(Example({"--time", "1", "--period", "120", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["notes"],
              nlohmann::json::array({{{"code", "duty_below_table"}, {"text", note}, {"args", {"duty", "0.83"}}}}));
    EXPECT_EQ(j["messages"], nlohmann::json::array());
    EXPECT_FALSE(j.contains("warnings"));
    // The notes key is left out entirely when there is no note, not given as an empty array.
    EXPECT_FALSE(
        nlohmann::json::parse(Run(Example({"--time", "10", "--period", "40", "--json"})).out).contains("notes"));

    // Each entry names the current text, the timing options and the exact error. Negative
    // currents, times and periods are refused by their own option. 400.1 s exceeds the table's 400
    // s and points to --continuous.
    const struct {
        const char* current;
        std::vector<std::string> extra;
        std::string err;
        // clang-format off
    } refused[] = {
        {"-5", {"--time", "10", "--period", "40"}, "zun-size: --current: The current -5 A cannot be negative.\n"},
        {"20", {"--time", "-10", "--period", "40"}, "zun-size: --time: The working time -10 s cannot be negative.\n"},
        {"20", {"--time", "10", "--period", "-40"}, "zun-size: --period: The period -40 s cannot be negative.\n"},
        {"20", {"--time", "400.1", "--period", "1000"},
         "zun-size: --time: The working time 400.1 s lies outside the derating table: it must lie between 0.1 and 400 s; a "
         "longer run is a continuous duty: use --continuous, or tick the window's \"Continuous\" box.\n"},
    };
    // clang-format on
    for (const auto& c : refused) {
        // Index 6 is the current value placed by Example; the timing options are appended after
        // it.
        std::vector<std::string> args = Example(c.extra);
        args[6] = c.current;  // after "--current"
        r = Run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }

    // A table with one number too many is used, and said; a negative one is refused.
    DeratingTable t = test::MakeTable();
    // One extra number after the table's entries is accepted with a table_extra_numbers warning,
    // and sizing still exits 0.
    const std::string extra = dir.Write("extra.txt", test::TableText(t) + "99\n").string();
    r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45", "--time",
             "10", "--period", "40", "--table", extra, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto warning = nlohmann::json::parse(r.out)["warnings"][0];
    EXPECT_EQ(warning["code"], "table_extra_numbers");
    EXPECT_EQ(warning["text"].get<std::string>().substr(0, 19), "The derating table ");
    t.rows[0][0] = -1.0f;
    const std::string negative = dir.Write("negative.txt", test::TableText(t)).string();
    r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45", "--time",
             "10", "--period", "40", "--table", negative});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("holds a negative number on line 1: '-1' at 10 %ED and 0.1 s"), std::string::npos) << r.err;
}

// A successful run writes both the usual report on standard output and a file starting with the
// PDF signature "%PDF-".
TEST_F(ZunSize, ReportIsWrittenBesideTheUsualOutputAndNotOnAnError) {
    const auto pdf = dir.path() / "report.pdf";
    auto r = Run(Example({"--time", "10", "--period", "40", "--report", pdf.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("ZUN-H02"), std::string::npos);
    EXPECT_EQ(test::FileBytes(pdf).substr(0, 5), "%PDF-");
    // A run that fails on --current must leave the existing file at the report path unchanged.
    const auto kept = dir.Write("kept.pdf", "the old report");
    r = Run({"simple", "--voltage", "380", "--condition", "dc", "--current", "abc", "--temperature", "45", "--time",
             "10", "--period", "40", "--table", table, "--report", kept.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::FileBytes(kept), "the old report");
    // A report path inside a directory that does not exist fails with status 1, not 2.
    r = Run(Example({"--time", "10", "--period", "40", "--report", (dir.path() / "no" / "r.pdf").string()}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
}

// Cells are current:time pairs. Here the period text "30" is the sum of the two 10 s and 20 s
// steps.
TEST_F(ZunSize, ProfileHandsOverTheWindowsTexts) {
    auto r = Run({"profile", "30:10", "10:20", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["working_time_text"], "16.7");
    EXPECT_EQ(j["period_text"], "30");
    EXPECT_EQ(j["current_text"], "30");
    EXPECT_EQ(j["axis_max"], 39.0);
    EXPECT_EQ(j["points"], 64);

    // After "--" a cell starting with "-" is read as a value. The negative time in step 2 gives a
    // warning, not an error.
    r = Run({"profile", "--json", "--", "10.9:10", "-3:-2", "10.9:12"});  // negative cells after "--"
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["current_text"], "10");
    EXPECT_EQ(nlohmann::json::parse(r.out)["warnings"],
              R"([{"code":"negative_step_time","args":["2","-2"],
                   "text":"Step 2: time -2 s: no step lasts a negative time; check the entry"}])"_json);
    r = Run({"profile", "--", "10.9:10", "-3:-2", "10.9:12"});
    EXPECT_NE(r.out.find("  Warning               Step 2: time -2 s"), std::string::npos) << r.out;

    // Step times must be integers, so "2.5" is a value error. These profile errors carry no
    // "zun-size:" prefix.
    r = Run({"profile", "30:10", "10:2.5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'2.5' is not a valid integer value.\n");
    r = Run({"profile", "0.5:10", "0.5:10"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Floating point division by zero.\n");

    // Sixteen steps, a single step, and a cell with no colon are all usage errors.
    std::vector<std::string> sixteen{"profile"};
    for (int k = 0; k < 16; ++k) sixteen.push_back("1:1");
    EXPECT_EQ(Run(sixteen).status, 2);
    EXPECT_EQ(Run({"profile", "30:10"}).status, 2);
    EXPECT_EQ(Run({"profile", "30:10", "1020"}).status, 2);
}

// Without --json only the inertia text is printed, followed by a newline.
TEST_F(ZunSize, InertiaShowsTheValueAsOkWould) {
    auto r = Run({"inertia", "--voltage", "220", "--motor", "75HP 885RPM"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "16\n");
    r = Run({"inertia", "--voltage", "380", "--motor", "50HP 29405RPM", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["inertia_text"], "0.602");
    EXPECT_EQ(static_cast<float>(j["inertia"].get<double>()), 0.602f);
    // A motor not listed for the chosen voltage is a usage error, and the message points to the
    // --list command for that voltage.
    r = Run({"inertia", "--voltage", "220", "--motor", "50HP 29405RPM"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("zun-size inertia --list 220"), std::string::npos);
    r = Run({"inertia", "--list", "380"});
    ASSERT_EQ(r.status, 0);
    // The 380 V list has 69 lines, one per newline.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 69);
    EXPECT_EQ(Run({"inertia", "--voltage", "440", "--motor", "1HP 2800RPM"}).status, 2);
    EXPECT_EQ(Run({"inertia"}).status, 2);
}

// Adds a table in which every entry is 120, so the permissible current in the elevator tests is
// always 120 A, whatever the index.
class ZunSizeElevator : public ZunSize {
protected:
    ZunSizeElevator() {
        std::string flat;
        for (int k = 0; k < 24000; ++k) flat += "120\n";
        flatTable = dir.Write("flat.txt", flat).string();
    }
    // The worked example; an option given in `changes` replaces its value
    // there, other options are added.
    std::vector<std::string> Example(std::vector<std::string> changes = {}) {
        // Starts from the elevator worked example with its voltage removed, then adds the flat
        // table.
        ElevatorTexts example = examples::Elevator();
        example.voltage.reset();  // given where a test needs it
        std::vector<std::string> a = examples::ElevatorOptions(example);
        a.insert(a.end(), {"--table", flatTable});
        return examples::WithOptions(std::move(a), changes);
    }
    std::string flatTable;
};

// Entries no real lift has are sized as entered, with warnings in the
// readable output and the JSON; on an error they are said before it.
TEST_F(ZunSizeElevator, ImpossibleEntriesAreWarnedAbout) {
    // An impossible car weight is sized as entered, with an implausible_entry warning whose args
    // hold the field, the value with its unit, and the reason.
    const std::string warning = "Car weight -5 kg: no real car weighs less than nothing; check the entry";
    auto r = Run(Example({"--car-weight", "-5", "--voltage", "380"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  Warning                 " + warning + "\n"), std::string::npos) << r.out;
    r = Run(Example({"--car-weight", "-5", "--voltage", "380", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["warnings"],
              nlohmann::json::array({{{"code", "implausible_entry"},
                                      {"text", warning},
                                      {"args", {"Car weight", "-5 kg", "no real car weighs less than nothing"}}}}));
    // A negative T4 ends in an error (status 1). Its warning is still printed first, as the first
    // line of standard error.
    r = Run(Example({"--t4", "-100", "--voltage", "380"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "zun-size: warning: T4 -100 s: no travel takes a negative time; check the entry");
}

// Huge entries: every number is written whole and every row keeps its line.
TEST_F(ZunSizeElevator, HugeEntriesAreWrittenWhole) {
    // Loads of ±1e30-scale and a 1e37 s run make very large results. Each of the six segment rows
    // must still start its own line.
    const auto r = Run(Example({"--max-load", "-1e30", "--car-weight", "0", "--t2", "1e37", "--voltage", "380"}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line, energy;
    int rows = 0;
    while (std::getline(lines, line)) {
        if (line.find("Energy returned") != std::string::npos) energy = line;
        for (const char* segment :
             {"up accelerate", "up run", "up decelerate", "down accelerate", "down run", "down decelerate"}) {
            // A row counts only if its line starts with two spaces, the segment name and a space.
            if (line.rfind(std::string("  ") + segment + " ", 0) == 0) ++rows;
        }
    }
    EXPECT_EQ(rows, 6) << r.out;
    // 3.175e64 kJ, all 65 digits of it, and 8.82e63 Wh.
    const auto kj = energy.find(" kJ");
    ASSERT_NE(kj, std::string::npos) << energy;
    // The number runs from the first digit up to " kJ". The expected length is the 65 digits plus
    // three more characters.
    const std::string number =
        energy.substr(energy.find_first_of("0123456789"), kj - energy.find_first_of("0123456789"));
    EXPECT_EQ(number.size(), 65u + 3u) << number;
    EXPECT_EQ(number.substr(0, 6), "317519") << number;
}

// These are the worked example's results with the flat table: pattern B, time index 62, and an
// equivalent current of 10.1 A, which is also the selection current.
TEST_F(ZunSizeElevator, WorkedExampleAsJson) {
    const auto r = Run(Example({"--voltage", "380", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["motor_speed_text"], "1433.1");
    EXPECT_EQ(j["torque_text"], "3.7");
    EXPECT_EQ(j["max_torque_text"], "5.6");
    EXPECT_EQ(j["pattern"], "B");
    EXPECT_EQ(j["time_index"], 62);
    EXPECT_EQ(j["permissible_current"], 120.0);
    EXPECT_EQ(j["equivalent_current"], 10.1);
    EXPECT_EQ(j["selection_current"], 10.1);
    EXPECT_EQ(j["model"], "ZUN-H01");
    EXPECT_FALSE(j.contains("up_duty"));
    EXPECT_FALSE(j.contains("weighting_text"));
    ASSERT_EQ(j["segments"].size(), 6u);
    EXPECT_EQ(j["segments"][2]["mode"], "motor");
    EXPECT_EQ(j["segments"][3]["mode"], "generator");
    // The last segment's unit current is negative. The current axis of the chart spans that
    // negative value too.
    EXPECT_NEAR(j["segments"][5]["unit_current"].get<double>(), -8.096, 0.0005);
    EXPECT_NEAR(j["chart"]["current_axis"][0].get<double>(), -12.27, 0.005);
    EXPECT_NEAR(j["chart"]["current_axis"][1].get<double>(), 23.29, 0.005);
    EXPECT_NEAR(j["chart"]["speed_axis"][1].get<double>(), 1719.7, 0.05);
    EXPECT_EQ(j["chart"]["points_per_series"], 388);
    EXPECT_EQ(j["messages"], nlohmann::json::array());
}

TEST_F(ZunSizeElevator, MessagesAndOutcomesThatRunToTheirEnd) {
    // A weighting of 0.62 is capped to 0.6 with a weighting_capped message. At 220 V the model
    // comes from the L series.
    auto r = Run(Example({"--weighting", "0.62", "--voltage", "220", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["weighting_text"], "0.6");
    EXPECT_EQ(j["messages"], R"([{"code":"weighting_capped","text":"最大配重係數0.6"}])"_json);
    EXPECT_EQ(j["model"], "ZUN-L01");

    // Shortening both T1 and T3 to 0.5 s gives pattern A with an up_time_index. Since no voltage
    // is given, the model is null.
    r = Run(Example({"--t1", "0.5", "--t3", "0.5", "--json"}));  // pattern A, no voltage class
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["pattern"], "A");
    EXPECT_EQ(j["up_time_index"], 5);
    EXPECT_TRUE(j["model"].is_null());

    // Changing T1 alone fits neither pattern, so pattern is null.
    r = Run(Example({"--t1", "0.5", "--json"}));  // the general rule
    j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["pattern"].is_null());

    r = Run(Example({"--voltage", "440"}));
    EXPECT_NE(r.out.find("Energy returned"), std::string::npos);
    EXPECT_NE(r.out.find("ZUN-H01"), std::string::npos);
}

TEST_F(ZunSizeElevator, ErrorsAndUsage) {
    // A zero max load or reduction ratio fails as a division by zero named by that option (status
    // 1). A 3:1 suspension is a usage error (status 2).
    auto r = Run(Example({"--max-load", "0"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: --max-load: Floating point division by zero.\n");
    r = Run(Example({"--reduction-ratio", "0"}));
    EXPECT_EQ(r.err, "zun-size: --reduction-ratio: Floating point division by zero.\n");
    r = Run(Example({"--inertia", "abc"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: --inertia: 'abc' is not a valid floating point value.\n");
    r = Run(Example({"--suspension", "3:1"}));
    EXPECT_EQ(r.status, 2);
    auto args = Example();
    const auto t3 = std::find(args.begin(), args.end(), "--t3");
    // This removes "--t3" together with its value. It relies on Example always including --t3.
    args.erase(t3, t3 + 2);  // without --t3
    EXPECT_EQ(Run(args).status, 2);
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// The energy block in zun-size: the JSON objects, the readable block, the
// entries' errors named by their option.
TEST(ZunSizeEnergy, JsonReadableAndErrors) {
    // This test uses the bundled data table from the source tree, not the fixture's table.
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    auto args = examples::ElevatorOptions(examples::Elevator());
    // Usage category 3 sets the trips per day (300, with source "category"). The two prices enable
    // the savings and payback figures.
    args.insert(args.end(),
                {"--table", table, "--json", "--usage-category", "3", "--energy-price", "0.3", "--unit-price", "1500"});
    const auto r = test::RunZunSize(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["energy"]["round_trip_by_car_load"].size(), 5u);
    EXPECT_NEAR(j["energy"]["round_trip_by_car_load"][4]["energy"].get<double>(), 23036.4, 0.05);
    EXPECT_EQ(j["energy"]["trips_per_day"], 300);
    EXPECT_EQ(j["energy"]["trips_source"], "category");
    EXPECT_EQ(j["energy"]["car_load"], 4.5);
    EXPECT_EQ(j["energy"]["kwh_per_year_by_category"].size(), 6u);
    // The CO2 figure is left out when no CO2 input is given.
    EXPECT_FALSE(j["energy"].contains("co2_kg_per_year"));  // not given
    EXPECT_TRUE(j["energy"]["payback_years"].is_number());
    EXPECT_EQ(j["resistor"]["chopper_voltage"], 760);
    EXPECT_TRUE(j["resistor"]["max_resistance"].is_number());

    // The same options without --json give the readable "Energy and the alternative" block.
    args.erase(std::find(args.begin(), args.end(), "--json"));
    const auto readable = test::RunZunSize(args);
    EXPECT_NE(readable.out.find("Energy and the alternative\n"), std::string::npos);
    EXPECT_NE(readable.out.find("  Savings                 "), std::string::npos) << readable.out;

    // Adding --car-load 120 after the other options is refused with status 1, because the car load
    // must lie in 0 to 100.
    args.insert(args.end(), {"--car-load", "120"});
    const auto bad = test::RunZunSize(args);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "zun-size: --car-load: The car load '120' lies outside 0 to 100.\n");

    const auto simple =
        test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45",
                          "--time", "10", "--period", "40", "--table", table, "--json", "--hours-per-year", "2000"});
    ASSERT_EQ(simple.status, 0) << simple.err;
    const auto s = nlohmann::json::parse(simple.out);
    // duty_fraction is the 10 s working time over the 40 s period: 10 / 40 = 0.25.
    EXPECT_EQ(s["energy"]["duty_fraction"], 0.25);
    EXPECT_TRUE(s["energy"]["kwh_per_year"].is_number());
    EXPECT_TRUE(s["resistor"]["braking_travel_energy"].is_number());
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

namespace fs = std::filesystem;

// Reads a whole file in binary mode. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// No output may name a file the command reads, or another output, however
// it is named (a link included): refused before anything is written, both
// named, the input left as it was.
TEST(ZunSizeOutputs, AnOutputNamingAnInputIsRefusedBeforeAnythingIsWritten) {
    // The table is a copy of the bundled one, so a wrong write could only damage the temporary
    // copy.
    test::TempDir dir;
    const fs::path table = dir.Write("t.txt", Bytes(std::string(ZUN_SOURCE_DIR) + "/data/bked.txt"));
    const fs::path trace = dir.Write("v.csv", "time,current\n0,5\n1,10\n2,0\n");
    const fs::path batch = dir.Write("b.csv", "current,temperature,continuous,voltage,condition\n20,45,yes,380,dc\n");
    // The link lets the --save-case case name the table by another path. The check must still
    // recognise it as the same file.
    fs::create_symlink(table, dir.path() / "link.txt");
    const std::string t = table.string(), v = trace.string(), b = batch.string();
    const fs::path caseFile = dir.path() / "c.zun";
    // The case file that the "case" rows read is made here, from the trace, and this run must
    // succeed first.
    ASSERT_EQ(
        test::RunZunSize({"trace", v, "--temperature", "45", "--table", t, "--save-case", caseFile.string()}).status,
        0);
    const std::string c = caseFile.string();
    const std::vector<std::string> duty = {"--voltage",     "380", "--condition", "dc", "--current", "20",
                                           "--temperature", "45",  "--time",      "10", "--period",  "40",
                                           "--table",       t};
    const std::vector<std::string> lift =
        examples::WithOptions(examples::ElevatorOptions(examples::Elevator()), {"--table", t});
    // Joins two argument lists; head is taken by value so each call builds a new vector.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::string table_ = "--table";
    // Each case holds the arguments, the output option, the input's description as the error words
    // it, and the file path that the error names.
    const struct {
        std::vector<std::string> args;
        std::string output, input, file;
    } cases[] = {
        {with({"simple"}, with(duty, {"--report", t})), "--report", table_, t},
        {with({"simple"}, with(duty, {"--save-case", (dir.path() / "link.txt").string()})), "--save-case", table_,
         (dir.path() / "link.txt").string()},
        {with(lift, {"--report", t}), "--report", table_, t},
        {with(lift, {"--save-case", t}), "--save-case", table_, t},
        {{"trace", v, "--temperature", "45", "--table", t, "--svg", v}, "--svg", "the trace it reads", v},
        {{"trace", v, "--temperature", "45", "--table", t, "--save-case", v}, "--save-case", "the trace it reads", v},
        {{"trace", v, "--temperature", "45", "--table", t, "--report", v}, "--report", "the trace it reads", v},
        {{"trace", v, "--temperature", "45", "--table", t, "--svg", t}, "--svg", table_, t},
        {with({"sweep", "simple", "--vary", "current:1:2:2"}, with(duty, {"--svg", t})), "--svg", table_, t},
        {with({"map", "simple", "--x", "current:1:2:2", "--y", "time:1:2:2"}, with(duty, {"--csv", t})), "--csv",
         table_, t},
        {with({"map", "simple", "--x", "current:1:2:2", "--y", "time:1:2:2"}, with(duty, {"--svg", t})), "--svg",
         table_, t},
        {{"case", c, "--table", t, "--report", c}, "--report", "the case file it reads", c},
        {{"case", c, "--table", t, "--report", v}, "--report", "the trace a case was sized from", v},
        {{"case", c, "--table", t, "--report", t}, "--report", table_, t},
        {{"batch", "simple", b, "--table", t, "--output", b}, "--output", "the batch file it reads", b},
        {{"batch", "simple", b, "--table", t, "--save-project", b}, "--save-project", "the batch file it reads", b},
        {{"batch", "simple", b, "--table", t, "--output", t}, "--output", table_, t},
    };
    // The bytes of every input and the count of files in the directory are taken before any case
    // runs. Each refused case must leave both exactly as they were.
    const std::map<std::string, std::string> before = {{t, Bytes(t)}, {v, Bytes(v)}, {b, Bytes(b)}, {c, Bytes(c)}};
    const std::size_t files = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
    for (const auto& k : cases) {
        const auto r = test::RunZunSize(k.args);
        // The refusal is a usage error (status 2), and it names both the output option and the
        // input it would overwrite.
        EXPECT_EQ(r.status, 2) << k.output << " over " << k.input;
        EXPECT_EQ(r.err, "zun-size: " + k.output + " would write over " + k.input + ", the file " + k.file +
                             ": give it a file of its own\n");
        for (const auto& [file, bytes] : before) EXPECT_EQ(Bytes(file), bytes) << file << " after " << k.output;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), files) << k.output;
    }
    // Two outputs naming one file, through a link too.
    const auto two = test::RunZunSize({"map",           "simple",
                                       "--x",           "current:1:2:2",
                                       "--y",           "time:1:2:2",
                                       "--voltage",     "380",
                                       "--condition",   "dc",
                                       "--temperature", "45",
                                       "--period",      "40",
                                       "--table",       t,
                                       "--csv",         (dir.path() / "m.out").string(),
                                       "--svg",         (dir.path() / "m.out").string()});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.err, "zun-size: --csv and --svg name the same file " + (dir.path() / "m.out").string() +
                           ": give each its own\n");
    // A project saved over the project it reads is meant.
    const fs::path project = dir.path() / "p.zunproj";
    // The project is created from the batch CSV first, so the next run has a project to read and
    // save over.
    ASSERT_EQ(test::RunZunSize({"batch", "simple", b, "--table", t, "--save-project", project.string()}).status, 0);
    EXPECT_EQ(test::RunZunSize({"batch", "simple", project.string(), "--table", t, "--save-project", project.string(),
                                "--output", (dir.path() / "out.csv").string()})
                  .status,
              0);
}

}  // namespace
}  // namespace zun
