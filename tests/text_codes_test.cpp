// Stable codes beside the texts: the JSON of every output names each
// message, note, warning and error by a code no language changes, and a
// case saved in one language is read in another from its codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/coverage_map.hpp"
#include "cases/sweep.hpp"
#include "cases/project_sizing.hpp"
#include "cases/result_json.hpp"
#include "cases/trace_sizing.hpp"
#include "duty/measured_trace.hpp"
#include "common/said.hpp"
#include "common/texts.hpp"
#include "rating/derating_table.hpp"
#include "report/sizing_report.hpp"
#include "support/in_language.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

using test::InLanguage;

constexpr Language kLanguages[] = {Language::Design, Language::English, Language::Chinese};

// A simple duty at 380 V on the DC bus with its current, temperature and timing.
std::vector<std::string> Simple(const char* current, const char* temperature, std::vector<std::string> extra) {
    std::vector<std::string> a{"simple", "--voltage",     "380",       "--condition", "dc",   "--current",
                               current,  "--temperature", temperature, "--table",     kTable, "--json"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

// The worked lift, with an option's value changed or an option added.
std::vector<std::string> Lift(std::vector<std::string> changes) {
    ElevatorTexts lift = examples::Elevator();
    lift.voltage.reset();
    std::vector<std::string> a = examples::ElevatorOptions(lift);
    a.insert(a.end(), {"--table", kTable, "--json"});
    return examples::WithOptions(std::move(a), changes);
}

// zun-size's JSON names what it says by the same code in every language,
// while the text follows the language.
TEST(TextCodes, StayTheSameInEveryLanguage) {
    const struct Case {
        std::vector<std::string> args;
        const char* key;
        const char* code;
    } cases[] = {
        {Simple("20", "70", {"--time", "10", "--period", "40"}), "messages", "temperature_range"},
        {Simple("9000", "45", {"--continuous"}), "messages", "over_current"},
        {Simple("20", "45", {"--time", "1", "--period", "120"}), "notes", "duty_below_table"},
        {Simple("20", "45", {"--time", "0.04", "--period", "1"}), "notes", "time_below_table"},
        {Lift({"--weighting", "0.62", "--voltage", "380"}), "messages", "weighting_capped"},
        {Lift({"--car-weight", "-5", "--voltage", "380"}), "warnings", "implausible_entry"},
        {Lift({"--voltage", "220", "--max-load", "90000"}), "messages", "over_current"},
    };
    for (const Case& c : cases) {
        std::set<std::string> texts;
        for (Language l : kLanguages) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--lang", LanguageTag(l)});
            const test::CliRun r = test::RunZunSize(args);
            ASSERT_EQ(r.status, 0) << c.code << ": " << r.err;
            const auto said = nlohmann::json::parse(r.out)[c.key];
            ASSERT_TRUE(said.is_array() && !said.empty()) << c.code << ": " << r.out;
            EXPECT_EQ(said[0]["code"], c.code) << LanguageTag(l) << ": " << said.dump();
            texts.insert(said[0]["text"].get<std::string>());
        }
        // English and Chinese say it each in their own words.
        EXPECT_GE(texts.size(), 2u) << c.code;
    }
}

// A single case asked for in JSON gives its error in JSON too, on stdout,
// while stderr and the exit status stay as they were.
TEST(TextCodes, ZunSizeGivesItsErrorInJsonWhenAskedForJson) {
    for (Language l : kLanguages) {
        const test::CliRun r = test::RunZunSize(Simple("abc", "45", {"--continuous", "--lang", LanguageTag(l)}));
        EXPECT_EQ(r.status, 1);
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["error_code"], "not_a_number");
        EXPECT_EQ(j["error_args"], nlohmann::json::array({"abc"}));
        EXPECT_EQ(j["error_column"], "current");
        EXPECT_EQ(r.err, "zun-size: --current: " + j["error"].get<std::string>() + "\n");
    }
    const test::CliRun lift = test::RunZunSize(Lift({"--t1", "0", "--voltage", "380"}));
    EXPECT_EQ(lift.status, 1);
    EXPECT_EQ(nlohmann::json::parse(lift.out)["error_code"], "division_by_zero") << lift.out;
    // A what-if value that ends in an error names it by its code too.
    for (Language l : kLanguages) {
        const test::CliRun sweep = test::RunZunSize(
            {"sweep", "simple", "--vary", "current:-5:10:2", "--temperature", "45", "--time", "10", "--period", "40",
             "--voltage", "380", "--condition", "dc", "--table", kTable, "--json", "--lang", LanguageTag(l)});
        EXPECT_EQ(sweep.status, 1);
        const auto rows = nlohmann::json::parse(sweep.out)["rows"];
        EXPECT_EQ(rows[0]["error_code"], "negative_entry") << sweep.out;
        EXPECT_EQ(rows[0]["error_args"], nlohmann::json::array({"current", "-5", "A"})) << sweep.out;
        EXPECT_FALSE(rows[1].contains("error_code")) << sweep.out;
    }
}

// Each row of a batch's JSON Lines names its error by a code, with the
// template's arguments, whatever the language of the run.
TEST(TextCodes, NameEveryErrorOfABatchRow) {
    test::TempDir dir;
    const std::string rows = dir.Write("rows.csv",
                                       "voltage,condition,current,temperature,time,period\n"
                                       "380,dc,abc,45,10,40\n"
                                       "380,dc,-5,45,10,40\n"
                                       "380,dc,20,45,500,1000\n"
                                       "380,xx,20,45,10,40\n"
                                       "380,dc,20,45,10,\n"
                                       "380,dc,20,45,10,40,9\n")
                                 .string();
    const struct {
        const char* code;
        std::vector<std::string> args;
    } expected[] = {
        {"not_a_number", {"abc"}},       {"negative_entry", {"current", "-5", "A"}},
        {"time_outside_table", {"500"}}, {"condition_invalid", {}},
        {"not_a_number", {""}},          {"row_cells", {"7", "6"}},
    };
    for (Language l : {Language::English, Language::Chinese}) {
        const auto r = test::RunZunSize(
            {"batch", "simple", rows, "--format", "jsonl", "--table", kTable, "--lang", LanguageTag(l)});
        std::istringstream lines(r.out);
        std::size_t k = 0;
        for (std::string line; std::getline(lines, line); ++k) {
            ASSERT_LT(k, std::size(expected)) << r.out;
            const auto j = nlohmann::json::parse(line);
            EXPECT_EQ(j["error_code"], expected[k].code) << line;
            EXPECT_EQ(j.value("error_args", std::vector<std::string>{}), expected[k].args) << line;
            EXPECT_TRUE(j["error"].is_string()) << line;
        }
        EXPECT_EQ(k, std::size(expected)) << r.out << r.err;
    }
}

// A case saved in Chinese is opened in English: its saved error and
// messages are said in English, and the same outcome is not taken for a
// changed one because its text is in another language.
TEST(TextCodes, ACaseSavedInOneLanguageIsReadInAnother) {
    test::TempDir dir;
    SimpleSelectionInputs refused = examples::SimpleDuty();
    refused.currentText = "-5";
    SimpleSelectionInputs over = examples::SimpleDuty();
    over.currentText = "9000";
    for (const SimpleSelectionInputs& in : {refused, over}) {
        const SizingCase sized = SizingCase::FromSimple(in);
        const auto file = dir.path() / "c.zun";
        {
            InLanguage chinese(Language::Chinese);
            SizingCase saved = sized;
            saved.SetSaved(SizeCase(sized, FileTableSource(kTable), "t").saved);
            WriteCaseFile(file, saved);
        }
        InLanguage english(Language::English);
        const SavedResult saved = *ReadCaseFile(file).Saved();
        EXPECT_EQ(saved.language, "zh-TW");
        const SavedResult now = SizeCase(sized, FileTableSource(kTable), "t").saved;
        EXPECT_EQ(ChangedResultText(saved, now), std::nullopt);
        if (saved.error) {
            EXPECT_EQ(saved.error->code, "negative_entry");
            EXPECT_EQ(ErrorBoxText(SavedText(*saved.error, saved.language)), now.error->text);
        } else {
            ASSERT_EQ(saved.messages.size(), 1u);
            EXPECT_EQ(saved.messages[0].text, "電流過大，無符合機種");
            EXPECT_EQ(SavedText(saved.messages[0], saved.language), "Current too high: no model carries it");
        }
    }
    // A file of an older ZUN_ST holds the texts alone: they stay as saved.
    SizingCase old = SizingCase::FromSimple(over);
    old.SetSaved({.model = std::nullopt,
                  .selectionCurrent = 9000.0,
                  .messages = {{"", "電流過大，無符合機種", {}, nullptr}},
                  .error = std::nullopt,
                  .tableSha256 = "t",
                  .program = "0.2.0",
                  .language = ""});
    const SavedResult read = *SizingCase::FromJson(nlohmann::ordered_json::parse(old.Text()), "old").Saved();
    InLanguage english(Language::English);
    EXPECT_EQ(SavedText(read.messages.at(0), read.language), "電流過大，無符合機種");
}

// Said in one language, written, read and said again in another: every
// code comes back as the run in that language says it. (A code said in
// two forms with as many arguments is told apart only within a run: the
// first form stands for it in a file.)
TEST(TextCodes, EveryCodeIsSaidAgainFromAFileAsItIsSaidInARun) {
    std::set<std::pair<std::string, std::size_t>> first;
    for (const TextCode* code : AllTextCodes()) {
        std::vector<std::string> args;
        for (char k = '1'; k <= '9'; ++k) {
            const char place[] = {'%', k, '\0'};
            if (std::string_view(code->source).find(place) == std::string_view::npos) break;
            const std::size_t index = args.size();
            args.push_back(index < code->argContexts.size() && code->argContexts[index] ? "duty"
                                                                                        : std::string("7.") + k);
        }
        if (!first.insert({code->code, args.size()}).second) continue;
        Said said;
        {
            InLanguage chinese(Language::Chinese);
            said = Say(*code, args);
        }
        const std::vector<Said> read = SaidFromJson(nlohmann::json::array({SaidJson(said)}));
        ASSERT_EQ(read.size(), 1u);
        for (Language l : kLanguages) {
            InLanguage in(l);
            EXPECT_EQ(SayAgain(read[0]), Say(*code, args).text) << code->code << " in " << LanguageTag(l);
        }
    }
}

// The errors of tables, files, case files and traces come in the language
// of the moment with their codes: Chinese in Chinese, none in English.
TEST(TextCodes, FileTableAndTraceErrorsComeInTheChosenLanguage) {
    test::TempDir dir;
    const auto missing = dir.path() / "gone";
    const struct {
        const char* what;
        std::function<void()> run;
        const char* code;
    } cases[] = {
        {"missing table", [&] { LoadDeratingTable(missing); }, "file_unreadable"},
        {"short table", [] { ParseDeratingTable("1 2\n", "t"); }, "table_short"},
        {"damaged table", [] { ParseDeratingTable("1 x\n", "t"); }, "table_damaged"},
        {"missing case", [&] { ReadCaseFile(missing); }, "file_unreadable"},
        {"not a case", [] { SizingCase::FromJson(nlohmann::ordered_json::object(), "c.zun"); }, "case_format"},
        {"one sample", [] { ReadTraceText("t,i\n0,1\n", TraceOptions{}); }, "trace_invalid"},
        {"a bad unit",
         [] {
             TraceOptionTexts texts;
             texts.timeUnit = "h";
             ReadTraceOptions(texts);
         },
         "trace_option_invalid"},
        {"unwritable", [&] { WriteCaseFile(missing / "c.zun", SizingCase::FromSimple(examples::SimpleDuty())); },
         "file_unwritable"},
    };
    static const std::regex chinese("[\\xE3-\\xE9][\\x80-\\xBF]{2}");
    for (const auto& c : cases) {
        for (const Language language : {Language::English, Language::Chinese}) {
            InLanguage in(language);
            try {
                c.run();
                ADD_FAILURE() << c.what << ": no error";
            } catch (const Error& e) {
                EXPECT_EQ(e.code(), c.code) << c.what;
                EXPECT_EQ(std::regex_search(e.text(), chinese), language == Language::Chinese)
                    << c.what << " in " << LanguageTag(language) << ": " << e.text();
            }
        }
    }
}

// A damaged case file, a range refused and a report refused are said
// wholly in Chinese: no word of the reader's English is left, only the
// user's own text and the syntax they must type. English is as designed.
TEST(TextCodes, DamagedCasesRefusedRangesAndReportsAreSaidWhollyInTheChosenLanguage) {
    const auto read = [](std::string text) { return [text] { ReadProjectText(text, "p.zunproj"); }; };
    const struct {
        const char* what;
        std::function<void()> run;
        const char* code;
        std::set<std::string> theirs;  // Latin words that are the user's or syntax
    } cases[] = {
        {"a comma before a brace", read("{\"a\": 1,}"), "case_damaged", {"p", "zunproj"}},
        {"a word that is no literal", read("{\"a\": tru}"), "case_damaged", {"p", "zunproj", "a", "tru"}},
        {"an open string", read("{\"a\": \"abc"), "case_damaged", {"p", "zunproj", "abc"}},
        {"a tab in a string", read("{\"a\": \"\t\"}"), "case_damaged", {"p", "zunproj", "U", "HT", "u", "t"}},
        {"a bad escape", read("{\"a\": \"\\q\"}"), "case_damaged", {"p", "zunproj", "q"}},
        {"a number with no digits", read("{\"a\": -}"), "case_damaged", {"p", "zunproj"}},
        {"the end too soon", read("[1, 2"), "case_damaged", {"p", "zunproj"}},
        {"a key twice", read("{\"a\": 1, \"a\": 2}"), "case_damaged", {"p", "zunproj", "a"}},
        {"too deep", read(std::string(100, '[')), "case_damaged", {"p", "zunproj"}},
        {"a NUL byte", read(std::string("{\"a\"\0}", 6)), "case_damaged", {"p", "zunproj", "NUL"}},
        {"a number too large", read("{\"a\": 1e999}"), "case_damaged", {"p", "zunproj", "e"}},
        {"a range of no shape",
         [] { ReadSweepRange("current:1", false); },
         "sweep_invalid",
         {"current", "ENTRY", "FROM", "TO", "N"}},
        {"an entry that cannot vary",
         [] { ReadSweepRange("speed:1:2:3", false); },
         "sweep_invalid",
         {"speed", "current", "temperature", "time", "period"}},
        {"a range backwards",
         [] { ReadSweepRange("current:30:10:3", false); },
         "sweep_invalid",
         {"current", "FROM", "TO"}},
        {"too many values", [] { ReadSweepRange("current:10:30:100000", false); }, "sweep_invalid", {"current", "N"}},
        {"a map of one entry",
         [] { ReadMapRanges("current:1:2:3", "current:1:2:3", false); },
         "map_invalid",
         {"current"}},
        {"a map too large", [] { ReadMapRanges("current:1:2:3", "time:1:2:1001", false); }, "map_invalid", {"time"}},
        {"a report of nothing", [] { WriteSimpleReport("r.pdf", {}, {}); }, "report_refused", {}},
        {"a trace block that is no object",
         [] { TraceRecordOf(nlohmann::ordered_json(5)); },
         "trace_option_invalid",
         {"trace"}},
        {"a trace option that is no text",
         [] {
             TraceRecordOf({{"file", "t.csv"}, {"sha256", "0"}, {"options", {{"time-unit", 1}}}});
         },
         "trace_option_invalid",
         {"trace", "time", "unit"}},
    };
    static const std::regex chinese("[\\xE3-\\xE9][\\x80-\\xBF]{2}");
    static const std::regex word("[A-Za-z][A-Za-z_]*");
    const auto said = [](const std::function<void()>& run, Language language) -> std::optional<Error> {
        InLanguage in(language);
        try {
            run();
        } catch (const Error& e) {
            return e;
        }
        return std::nullopt;
    };
    for (const auto& c : cases) {
        const auto design = said(c.run, Language::Design);
        const auto english = said(c.run, Language::English);
        const auto chinese_ = said(c.run, Language::Chinese);
        ASSERT_TRUE(design && english && chinese_) << c.what << ": no error";
        EXPECT_EQ(english->text(), design->text()) << c.what;
        EXPECT_FALSE(std::regex_search(english->text(), chinese)) << c.what << ": " << english->text();
        for (const auto* e : {&*design, &*english, &*chinese_}) EXPECT_EQ(e->code(), c.code) << c.what;
        const std::string text = chinese_->text();
        EXPECT_TRUE(std::regex_search(text, chinese)) << c.what << ": " << text;
        for (auto w = std::sregex_iterator(text.begin(), text.end(), word); w != std::sregex_iterator(); ++w) {
            EXPECT_TRUE(c.theirs.count(w->str())) << c.what << ": " << w->str() << " in: " << text;
        }
    }
}

}  // namespace
}  // namespace zun
