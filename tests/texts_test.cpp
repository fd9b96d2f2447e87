// The program's languages: the tags a user types, the filling of a text's
// placeholders, and the core's texts in each language on the surfaces that
// show them (zun-size here; the windows in tests/ui/language_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/text.hpp"
#include "common/texts.hpp"
#include "duty/simple_selection.hpp"
#include "support/in_language.hpp"
#include "support/pdf_tools.hpp"
#include "table_fixture.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"

namespace zun {
namespace {

TEST(LanguageTags, AreReadAsTyped) {
    struct Case {
        const char* tag;
        std::optional<Language> language;
    } cases[] = {
        {"design", Language::Design}, {"DESIGN", Language::Design},
        {"en", Language::English},    {"en-GB", Language::English},
        {"en_US", Language::English}, {"zh-TW", Language::Chinese},
        {"zh_TW", Language::Chinese}, {"zh-Hant", Language::Chinese},
        {"zh", Language::Chinese},    {"", std::nullopt},
        {"de", std::nullopt},         {"english", std::nullopt},
        {"zhx", std::nullopt},        {"e", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLanguage(c.tag), c.language) << c.tag;
    for (Language l : {Language::Design, Language::English, Language::Chinese})
        EXPECT_EQ(ParseLanguage(LanguageTag(l)), l);
}

TEST(TextFill, PutsEachArgumentInItsPlaceOnce) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"Step %1: time %2 s", {"3", "-1"}, "Step 3: time -1 s"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"an argument's own %1 stays: %1", {"%1%2"}, "an argument's own %1%2 stays: %1%2"},
        {"100 %% of %1", {"t"}, "100 % of t"},
        {"%3 has no argument", {"x"}, "%3 has no argument"},
        {"ends with %", {}, "ends with %"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.text, c.arguments), c.filled) << c.text;
}

// Sets the core's language for one test.
using test::InLanguage;

TEST(CoreTexts, ComeInTheChosenLanguageAndAsDesignedByDefault) {
    // The over-current texts: one Chinese, one English as designed (by the
    // voltage class); one text in each language chosen.
    struct Case {
        Language language;
        const char* simple;
        const char* elevator220;
    } cases[] = {
        {Language::Design, "電流過大，無符合機種", "Over current, no result"},
        {Language::English, "Current too high: no model carries it", "Current too high: no model carries it"},
        {Language::Chinese, "電流過大，無符合機種", "電流過大，無符合機種"},
    };
    EXPECT_EQ(TextLanguage(), Language::Design);
    for (const Case& c : cases) {
        InLanguage in(c.language);
        EXPECT_STREQ(Translate("Selection", kOverCurrentText), c.simple);
        EXPECT_STREQ(Translate("Selection", kElevatorOverCurrent220Text), c.elevator220);
    }
    // A text the catalogue does not hold is given as it is.
    InLanguage in(Language::Chinese);
    EXPECT_STREQ(Translate("Selection", "no such text"), "no such text");
    EXPECT_STREQ(Translate("No such context", kOverCurrentText), kOverCurrentText);
}

TEST(CoreTexts, AChineseSentenceEndsWithTheChineseFullStop) {
    struct Case {
        Language language;
        const char* text;
        const char* shown;
    } cases[] = {
        // As designed, every text as the error box always showed it.
        {Language::Design, "電流過大，無符合機種", "電流過大，無符合機種."},
        {Language::Design, "Over current", "Over current."},
        {Language::Chinese, "電流過大，無符合機種", "電流過大，無符合機種。"},
        {Language::Chinese, "請檢查輸入。", "請檢查輸入。"},
        {Language::Chinese, "溫度範圍為 -10~60℃", "溫度範圍為 -10~60℃。"},
        {Language::Chinese, "（en、zh-TW 或 design）", "（en、zh-TW 或 design）"},
        {Language::Chinese, "時間 5 s", "時間 5 s。"},
        {Language::Chinese, "Current too high", "Current too high."},
        {Language::English, "Current too high", "Current too high."},
        {Language::Chinese, "", ""},
    };
    for (const Case& c : cases) {
        InLanguage in(c.language);
        EXPECT_EQ(ErrorBoxText(c.text), c.shown) << c.text;
    }
}

TEST(CoreTexts, ZunSizeSpeaksTheLanguageOfLangOrZunLang) {
    const std::vector<std::string> hot = {"simple",    "--voltage", "380",           "--condition", "dc",
                                          "--current", "9000",      "--temperature", "70",          "--continuous"};
    auto with = [&](std::vector<std::string> before) {
        before.insert(before.end(), hot.begin(), hot.end());
        return test::RunZunSize(before);
    };
    struct Case {
        std::vector<std::string> lang;
        const char* env;
        const char* temperature;
    } cases[] = {
        {{}, nullptr, "Temperature range is -10~60℃"},
        {{"--lang", "en"}, nullptr, "The temperature must lie between -10 and 60 ℃"},
        {{"--lang=zh-TW"}, nullptr, "溫度範圍為 -10~60℃"},
        {{}, "zh-TW", "溫度範圍為 -10~60℃"},
        // --lang wins over the environment, design included.
        {{"--lang", "design"}, "en", "Temperature range is -10~60℃"},
    };
    for (const Case& c : cases) {
        if (c.env) ::setenv("ZUN_LANG", c.env, 1);
        const test::CliRun r = with(c.lang);
        ::unsetenv("ZUN_LANG");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.temperature), std::string::npos) << r.out;
    }
    // The run's language does not outlive the run.
    EXPECT_EQ(TextLanguage(), Language::Design);
    // The option may also follow the command.
    std::vector<std::string> after = hot;
    after.insert(after.end(), {"--lang", "en"});
    EXPECT_NE(test::RunZunSize(after).out.find("Current too high: no model carries it"), std::string::npos);
}

TEST(CoreTexts, ZunSizesReadableSelectionIsWhollyInChineseAndAligned) {
    const test::CliRun r = test::RunZunSize(
        {"--lang", "zh-TW",         "simple", "--voltage",        "380", "--condition", "dc", "--current",
         "20",     "--temperature", "45",     "--time",           "10",  "--period",    "40", "--energy-price",
         "0.3",    "--unit-price",  "1500",   "--hours-per-year", "2000"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Latin letters only in units, symbols, the models' names and the table's path.
    static const std::regex word("[A-Za-z][A-Za-z_]*");
    static const std::set<std::string> allowed = {"A", "V", "W", "s", "ED", "Adc", "ZUN", "H", "kWh", "kJ", "kg", "x"};
    std::istringstream lines(r.out);
    std::string line;
    std::size_t valueColumn = 0;
    while (std::getline(lines, line)) {
        if (line.find("bked.txt") != std::string::npos) continue;
        for (auto m = std::sregex_iterator(line.begin(), line.end(), word); m != std::sregex_iterator(); ++m)
            EXPECT_TRUE(allowed.count(m->str())) << m->str() << " in: " << line;
        // The selection's values start in one column, whatever the labels' script.
        if (line.rfind("  ", 0) == 0 && line.find("能量與替代方案") == std::string::npos && valueColumn == 0) {
            const std::size_t label = line.find(' ', 2);
            valueColumn = DisplayColumns(line.substr(0, line.find_first_not_of(' ', label)));
        }
        if (line == "能量與替代方案") break;
        if (line.rfind("  ", 0) == 0) {
            const std::size_t label = line.find(' ', 2);
            EXPECT_EQ(DisplayColumns(line.substr(0, line.find_first_not_of(' ', label))), valueColumn) << line;
        }
    }
    EXPECT_NE(r.out.find("  機種                  ZUN-H02（上限 25.5 A；選型電流占其 88.0 %）"), std::string::npos)
        << r.out;
}

TEST(CoreTexts, ZunSizesReadableElevatorIsWhollyInChinese) {
    std::vector<std::string> args = examples::ElevatorOptions(examples::Elevator());
    args.insert(args.begin(), {"--lang", "zh-TW"});
    args.insert(args.end(), {"--trips-per-day", "300", "--car-load", "40"});
    const test::CliRun r = test::RunZunSize(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Latin letters only in units, symbols, the models' names and the table's path.
    static const std::regex word("[A-Za-z][A-Za-z_]*");
    static const std::set<std::string> allowed = {"A",   "V",  "W",  "s", "ED",  "ZUN", "H",  "kWh",
                                                  "kJ",  "Wh", "kg", "m", "rpm", "P",   "Pm", "I_vfd",
                                                  "I_u", "t",  "x",  "L", "B",   "AB",  "min"};
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("bked.txt") != std::string::npos) continue;
        for (auto m = std::sregex_iterator(line.begin(), line.end(), word); m != std::sregex_iterator(); ++m)
            EXPECT_TRUE(allowed.count(m->str())) << m->str() << " in: " << line;
    }
    EXPECT_NE(r.out.find("  上行加速           電動 "), std::string::npos) << r.out;
}

// --lang naming no language, or given twice, is a usage error; ZUN_LANG
// naming none is a wish not met: said, and the run goes on as designed.
// A value echoed is cut to a sensible length.
TEST(CoreTexts, AnUnknownLanguageIsAUsageErrorOrAWarning) {
    const std::string usage = "Run 'zun-size --help' for the usage.\n";
    for (const auto& [args, env, status, err] :
         std::vector<std::tuple<std::vector<std::string>, const char*, int, std::string>>{
             {{"--lang", "fr", "--version"},
              nullptr,
              2,
              "zun-size: --lang: 'fr' is not a language of zun-size (en, zh-TW or design)\n" + usage},
             {{"--lang", "simple", "--version"},
              nullptr,
              2,
              "zun-size: --lang: 'simple' is not a language of zun-size (en, zh-TW or design)\n" + usage},
             // clang-format off
             {{"--lang", "en", "--lang=zh-TW", "--version"}, nullptr, 2, "zun-size: --lang is given more than once\n" + usage},
             {{"--lang", std::string(300, 'x'), "--version"}, nullptr, 2,
              "zun-size: --lang: '" + std::string(40, 'x') + "…' is not a language of zun-size (en, zh-TW or design)\n" + usage},
             {{"--version"}, "klingon", 0,
              // clang-format on
              "zun-size: warning: ZUN_LANG: 'klingon' is not a language of zun-size (en, zh-TW or design); the texts "
              "as designed are used\n"},
         }) {
        if (env) ::setenv("ZUN_LANG", env, 1);
        const test::CliRun r = test::RunZunSize(args);
        ::unsetenv("ZUN_LANG");
        EXPECT_EQ(r.status, status) << args[0];
        EXPECT_EQ(r.err, err);
        EXPECT_EQ(r.out, status == 0 ? std::string("zun-size ") + ZUN_VERSION_TEXT + "\n" : "");
    }
}

TEST(CoreTexts, HelpComesInTheChosenLanguage) {
    const test::CliRun r = test::RunZunSize({"--lang", "zh-TW", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("以 ZUN_ST 程式的計算"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--lang"), std::string::npos);
    // Every command's help: each option's and command's description is
    // Chinese and starts at the same terminal column, and the headings too.
    const test::CliRun all = test::RunZunSize({"--lang", "zh-TW", "--help-all"});
    ASSERT_EQ(all.status, 0) << all.err;
    static const std::regex chinese("[\\xE3-\\xE9][\\x80-\\xBF]{2}");
    std::istringstream lines(all.out);
    std::size_t described = 0;
    for (std::string line; std::getline(lines, line);) {
        // An option's line, indented by two more in a command's own help.
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent < 2 || line[indent] != '-') continue;
        const std::size_t gap = line.find("  ", indent);
        if (gap == std::string::npos) continue;  // its description is on the next line
        const std::size_t start = line.find_first_not_of(' ', gap);
        EXPECT_EQ(DisplayColumns(line.substr(0, start)), 30u + (indent - 2)) << line;
        EXPECT_TRUE(std::regex_search(line.substr(start), chinese)) << line;
        ++described;
    }
    EXPECT_GT(described, 80u);
    for (const char* heading : {"用法:", "選項:", "子命令:", "能量與替代方案:"})
        EXPECT_NE(all.out.find(heading), std::string::npos) << heading;
    // As designed, CLI11's own words stay.
    const test::CliRun design = test::RunZunSize({"simple", "--help"});
    EXPECT_NE(design.out.find("Usage:"), std::string::npos);
    EXPECT_NE(design.out.find("Options:"), std::string::npos);
}

// The sizing report in each language: a simple duty with its temperature
// corrected and its energy, and the worked lift with its energy, written by
// zun-size --report. English holds no Chinese; Chinese no English word
// beyond units, symbols, names and the table's file name and SHA-256.
TEST(CoreTexts, TheSizingReportIsWrittenWhollyInTheChosenLanguage) {
    test::TempDir dir;
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    std::vector<std::string> lift = examples::ElevatorOptions(examples::Elevator());
    lift.insert(lift.end(), {"--trips-per-day", "300", "--car-load", "40", "--energy-price", "0.2"});
    const std::vector<std::vector<std::string>> runs = {
        {"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "70", "--time", "10",
         "--period", "40", "--hours-per-year", "2000", "--energy-price", "0.2"},
        lift,
    };
    static const std::regex chinese("[\\xE3-\\xE9][\\x80-\\xBF]{2}");
    static const std::regex word("[A-Za-z][A-Za-z_]*");
    static const std::set<std::string> allowed = {
        "ZUN", "ZUN_ST", "ED", "SHA",  "ISO",   "kWh", "Wh", "kW", "W", "kJ",  "J",   "kg", "m", "min", "s",
        "rad", "rpm",    "A",  "V",    "g",     "t",   "T",  "P",  "S", "I",   "L",   "Q",  "d", "n",   "p",
        "x",   "idx",    "u",  "U_on", "R_max", "Pm",  "H",  "AB", "B", "Adc", "Aac", "CO", "e", "UTC", "I_u"};
    for (const Language language : {Language::English, Language::Chinese}) {
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const auto pdf = dir.path() / ("report" + std::to_string(k) + LanguageTag(language) + ".pdf");
            std::vector<std::string> args = runs[k];
            args.insert(args.begin(), {"--lang", LanguageTag(language)});
            args.insert(args.end(), {"--table", table, "--report", pdf.string()});
            const test::CliRun r = test::RunZunSize(args);
            ASSERT_EQ(r.status, 0) << r.err;
            const std::string text = test::PdfText(pdf);
            ASSERT_GT(text.size(), 1000u);
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                if (line.find("SHA-256") != std::string::npos || line.find("bked.txt") != std::string::npos) continue;
                if (language == Language::English) {
                    EXPECT_FALSE(std::regex_search(line, chinese)) << k << ": " << line;
                    continue;
                }
                for (auto w = std::sregex_iterator(line.begin(), line.end(), word); w != std::sregex_iterator(); ++w) {
                    EXPECT_TRUE(allowed.count(w->str())) << k << ": " << w->str() << " in: " << line;
                }
            }
        }
    }
}

// zun-size's own lines on stderr (a usage error, warnings, a batch's
// summary) follow the language too; as designed they stay word for word.
TEST(CoreTexts, ZunSizesStderrLinesFollowTheLanguage) {
    test::TempDir dir;
    const std::string rows =
        dir.Write("rows.csv", "current,temperature,time,period\n20,45,10,40\nabc,45,10,40\n").string();
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    struct Case {
        std::vector<std::string> args;
        const char* design;
        const char* chinese;
    };
    const Case cases[] = {
        {{"simple", "--current", "1"}, "Run 'zun-size --help' for the usage.\n", "執行 'zun-size --help' 查看用法。\n"},
        {{"batch", "simple", rows, "--table", table},
         "zun-size: 1 of 2 rows ended in an error\n",
         "zun-size: 2 列中有 1 列以錯誤結束\n"},
    };
    // A warning said before the error that ends the lift's calculation.
    const std::vector<std::string> lift = examples::WithOptions(examples::ElevatorOptions(examples::Elevator()),
                                                                {"--car-weight", "-5", "--t1", "0", "--table", table});
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({lift, "zun-size: warning: Car weight -5 kg", "zun-size: 警告："});
    for (const auto& c : all) {
        const test::CliRun design = test::RunZunSize(c.args);
        EXPECT_NE(design.err.find(c.design), std::string::npos) << design.err;
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--lang", "zh-TW"});
        const test::CliRun chinese = test::RunZunSize(args);
        EXPECT_NE(chinese.err.find(c.chinese), std::string::npos) << chinese.err;
    }
}

// Every other output of zun-size, read by a person: the what-if tables, the
// map, the profile, the trace, the cases of a project, and the usage and
// batch errors. In Chinese no English word is left beyond units, option and
// command names, syntax, the models and what the user typed; as designed,
// each keeps its words.
TEST(CoreTexts, ZunSizesOtherOutputsFollowTheLanguage) {
    test::TempDir dir;
    const std::string table = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";
    const std::string trace = std::string(ZUN_SOURCE_DIR) + "/examples/lift-dc-bus.csv";
    const std::string rows =
        dir.Write("rows.csv", "current,temperature,time,period,tag\n20,45,10,40,a\n30,45,10\n").string();
    const std::string misspelt = dir.Write("misspelt.csv", "currnt,temperature,time,period\n20,45,10,40\n").string();
    const std::string twice = dir.Write("twice.csv", "current,current,temperature,time,period\n").string();
    const std::string project = (dir.path() / "p.zunproj").string();
    ASSERT_EQ(test::RunZunSize({"batch", "simple", rows, "--table", table, "--save-project", project}).status,
              cli::kExitError);
    const std::vector<std::string> duty = {"--temperature", "40",  "--time",      "10", "--period", "60",
                                           "--voltage",     "380", "--condition", "dc", "--table",  table};
    const auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const struct {
        std::vector<std::string> args;
        const char* design;            // words as designed, on either stream
        std::set<std::string> theirs;  // Latin words in Chinese beyond the common ones
        // clang-format off
    } cases[] = {
        {{"profile", "10:2", "20:3", "5:4"}, "Working-condition profile (3 steps)", {}},
        {{"profile", "12"}, "steps: a step reads CURRENT:TIME", {"steps"}},
        {with({"sweep", "simple", "--vary", "current:10:200:5"}, duty),
         "What if current varies from 10 to 200 (5 values), the other entries as given", {}},
        {with({"map", "simple", "--x", "current:10:200:5", "--y", "time:1:60:4"}, duty),
         "Models over current (10 to 200, 5 values) and time (1 to 60, 4 values)", {}},
        {with({"map", "simple", "--x", "current:10:200:5", "--y", "current:1:60:4"}, duty),
         "The map's two entries must differ; both are current", {"current"}},
        {{"sweep", "simple", "--vary", "current:10:200:5"}, "sweep needs --temperature, --time, --period (all but the varied entry)",
         {}},
        {{"trace", trace, "--temperature", "40", "--voltage", "380", "--condition", "dc", "--table", table},
         "Measured trace ",
         {"time", "dc_bus_current"}},
        {{"case", project, "--table", table}, "Case: case 1", {}},
        {{"case", project, "--report", (dir.path() / "r.pdf").string()}, "--report writes the report of one case", {}},
        {{"inertia", "--voltage", "220", "--motor", "nothing"}, "no 220 V motor reads 'nothing'", {"nothing"}},
        {{"simple", "--current", "1", "--current", "2"}, "--current: At Most 1 required but received 2", {}},
        {{"simple", "--current"}, "--current: 1 required TEXT missing", {}},
        {{}, "A subcommand is required", {}},
        {{"inertia", "--voltage", "500", "--motor", "x"}, "--voltage: 500 not in {220,380}", {}},
        {{"simple", "--bogus"}, "unknown option '--bogus' for simple", {}},
        {{"sinple"}, "unknown command 'sinple'; did you mean 'simple'?", {"sinple"}},
        {{"simple", "--current", "1", "--temperature", "40", "--time", "1", "--period", "9", "--continuous"},
         "--time excludes --continuous",
         {}},
        {{"batch"}, "batch needs kind and file", {"kind", "file"}},
        {{"batch", "simple", misspelt, "--table", table}, "the column 'currnt' is not an input of zun-size simple",
         {"currnt", "current"}},
        {{"batch", "simple", twice, "--table", table}, "the header names the input 'current' more than once", {"current"}},
        // Its CSV's column names are for scripts: stderr is read.
        {{"batch", "simple", rows, "--table", table, "--output", (dir.path() / "out.csv").string()},
         "passing through the columns tag (not inputs of zun-size simple)",
         {"tag"}},
    };
    // clang-format on
    static const std::regex chinese("[\\xE3-\\xE9][\\x80-\\xBF]{2}");
    // Option names, paths, models and numbers with their units are not words.
    static const std::regex notWords(
        "--[a-z0-9-]+|[^ \\n'\"「」（）:]*/[^ \\n'\"「」（）:]*|ZUN-H[0-9]+|ZUN_ST|zun-size|"
        "[0-9][0-9A-Za-z.]*");
    static const std::regex word("[A-Za-z][A-Za-z_]*");
    static const std::set<std::string> common = {
        "A",     "V",    "W",     "s",   "ms",    "kWh", "kJ",     "ED",       "Adc",     "Aac",
        "sec",   "P",    "S",     "T",   "t",     "HP",  "RPM",    "ZUN",      "CURRENT", "TIME",
        "ENTRY", "FROM", "TO",    "N",   "FILE",  "DIR", "simple", "elevator", "profile", "inertia",
        "batch", "case", "sweep", "map", "trace", "x",   "y",      "max",      "min"};
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const test::CliRun design = test::RunZunSize(args);
        EXPECT_NE((design.out + design.err).find(c.design), std::string::npos) << c.design << " in:\n"
                                                                               << design.out << design.err;
        EXPECT_FALSE(std::regex_search(design.out + design.err, chinese)) << design.out << design.err;
        args.insert(args.begin(), {"--lang", "zh-TW"});
        const test::CliRun zh = test::RunZunSize(args);
        EXPECT_EQ(zh.status, design.status) << c.design;
        const std::string said = std::regex_replace(zh.out + zh.err, notWords, " ");
        EXPECT_TRUE(std::regex_search(said, chinese)) << c.design << ": " << zh.out << zh.err;
        for (auto w = std::sregex_iterator(said.begin(), said.end(), word); w != std::sregex_iterator(); ++w) {
            EXPECT_TRUE(common.count(w->str()) || c.theirs.count(w->str())) << c.design << ": " << w->str() << " in:\n"
                                                                            << zh.out << zh.err;
        }
    }
}

// CLI11's usage errors hold what the user typed, of any length: read in one
// pass, a long value is said like a short one.
TEST(CoreTexts, ACliErrorOfAnyLengthIsSaidInTheLanguage) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{100'000}}) {
        const std::string value(length, 'x');
        const test::CliRun r = test::RunZunSize({"--lang", "zh-TW", "inertia", "--voltage", value, "--motor", "m"});
        EXPECT_EQ(r.status, cli::kExitUsage);
        const std::string start = "zun-size: --voltage：";
        EXPECT_EQ(r.err.substr(0, start.size()), start) << r.err.substr(0, 80);
        EXPECT_NE(r.err.find(value + " 不在 {220,380} 之中\n"), std::string::npos) << length;
    }
}

}  // namespace
}  // namespace zun
