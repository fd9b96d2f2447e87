// The case format against fixed texts, not only against itself: files as
// earlier versions and the page saved them are read to the entries they
// hold; the writer writes the exact text; a project's unknown keys keep
// their places; the version, size and nesting bounds hold at their edges;
// every case of a project is sized by the one core function, case by case.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/json_reader.hpp"
#include "cases/project_sizing.hpp"
#include "error_of.hpp"
#include "support/pdf_tools.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;
// The derating table read by every sizing below, found by prefixing ZUN_SOURCE_DIR so the tests do
// not depend on the working directory.
const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// Parses the text with ReadJson and builds a case from the result, giving both calls the same file
// name "c.zun".
SizingCase CaseOf(const std::string& text) { return SizingCase::FromJson(ReadJson(text, "c.zun"), "c.zun"); }

// A case's simple entries as one comparable text.
std::string SimpleText(const SimpleSelectionInputs& in) {
    // An absent voltage prints as "-" and a present one as the number VoltageNumber gives, so the
    // fixed texts below read 380 or 440.
    auto voltage = in.voltage ? std::to_string(VoltageNumber(*in.voltage)) : std::string("-");
    // Only DcBus prints "dc"; any other present condition prints "ac", and an absent one prints
    // "-".
    auto condition = !in.condition ? std::string("-") : *in.condition == CurrentCondition::DcBus ? "dc" : "ac";
    // Texts are joined as they are, so empty entries leave double spaces: a case holding only
    // condition ac and current 20 gives "- ac 20 A  C /".
    return voltage + " " + condition + " " + in.currentText + " A " + in.temperatureText + " C " + in.workingTimeText +
           "/" + in.periodText + (in.continuous ? " continuous" : "");
}

// Cases as saved by earlier versions, the page and by hand, and what they hold.
TEST(CaseFormat, FixedTextsReadToTheirEntries) {
    // One fixed file text and the SimpleText its entries must give; name labels a failing row in
    // the message.
    struct Case {
        const char* name;
        std::string text;
        std::string simple;  // SimpleText of the entries
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"saved by 0.2.0",
         R"({"format":"zun-case","version":1,"kind":"simple","name":"Kran","notes":"",)"
         R"("entries":{"current":"20","temperature":"45","time":"10","period":"40"},)"
         R"("choices":{"voltage":"380","condition":"dc","continuous":false},)"
         R"("saved":{"model":"ZUN-H02","selection_current":22.444447,"messages":[],"error":null,)"
         R"("table_sha256":"ab","program":"0.2.0"}})",
         "380 dc 20 A 45 C 10/40"},
        {"unit output current", R"({"format":"zun-case","version":1,"kind":"simple","entries":{"current":"20"},"choices":{"condition":"ac"}})",
         "- ac 20 A  C /"},
        {"continuous, 440 V", R"({"format":"zun-case","version":1,"kind":"simple","choices":{"voltage":"440","continuous":true}})",
         "440 -  A  C / continuous"},
        {"choices as a person types them",
         R"({"format":"zun-case","version":1,"kind":"simple","choices":{"voltage":" 380V","condition":"DC\t"}})",
         "380 dc  A  C /"},
        {"no choices at all", R"({"format":"zun-case","version":1,"kind":"simple"})", "- -  A  C /"},
        {"null choices", R"({"format":"zun-case","version":1,"kind":"simple","choices":{"voltage":null,"condition":null}})",
         "- -  A  C /"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(SimpleText(CaseOf(c.text).SimpleInputs()), c.simple) << c.name;

    // The first fixed text also carries a name and a saved result, which SimpleText does not
    // cover, so they are checked here.
    const SizingCase saved = CaseOf(cases[0].text);
    EXPECT_EQ(saved.name(), "Kran");
    EXPECT_EQ(saved.Saved()->model, "ZUN-H02");
    // Compared exactly: the double read from "22.444447" must equal the one the literal gives.
    EXPECT_EQ(saved.Saved()->selectionCurrent, 22.444447);

    // An elevator case whose entries, choices, energy and a two-step profile are all read from one
    // text.
    const SizingCase lift = CaseOf(
        R"({"format":"zun-case","version":1,"kind":"elevator","entries":{"max-load":"1000","t4":"10","weighting":"0.62"},)"
        R"("choices":{"suspension":"2:1","voltage":"220"},"energy":{"usage-category":"3","currency":"EUR"},)"
        R"("profile":[{"current":"30","time":"10"},{"current":"10","time":"20"}]})");
    EXPECT_EQ(lift.kind(), SizingCase::Kind::Elevator);
    const ElevatorTexts t = lift.ElevatorInputs();
    EXPECT_EQ(t.suspension, Suspension::TwoToOne);
    EXPECT_EQ(t.voltage, VoltageClass::V220);
    EXPECT_EQ(t.maxLoad, "1000");
    EXPECT_EQ(t.t4, "10");
    EXPECT_EQ(t.weighting, "0.62");
    EXPECT_EQ(t.carWeight, ElevatorTexts{}.carWeight);  // absent: the window's initial text
    EXPECT_EQ(lift.Energy().usageCategory, "3");
    EXPECT_EQ(lift.Energy().currency, "EUR");
    // at(1) reads the second step, so the profile must keep the array's order; Profile() is
    // dereferenced, so a profile must be present.
    EXPECT_EQ(lift.Profile()->at(1).current, "10");
}

// A choice that is none of its words is the case's error, naming the key;
// the other cases of the project are sized.
TEST(CaseFormat, AnInvalidChoiceIsTheCasesErrorNamingIt) {
    // Each row gives a choices object to splice into a case of the given kind, the failure text it
    // must give, and the key that failure must name.
    struct Case {
        const char* choices;
        const char* kind;
        std::string error;
        std::string entry;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {R"({"voltage":"400"})", "simple", "voltage '400' is not 220, 380, 440 or empty", "voltage"},
        {R"({"condition":"xx"})", "simple", "condition 'xx' is not dc, ac or empty", "condition"},
        {R"({"suspension":"3:1"})", "elevator", "suspension '3:1' is not 1:1 or 2:1", "suspension"},
        {R"({"suspension":"1:1","voltage":"380 volts"})", "elevator", "voltage '380 volts' is not 220, 380, 440 or empty",
         "voltage"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Reading this text must not throw: the bad choice is only reported when the case is
        // sized.
        const SizingCase sized = CaseOf(std::string(R"({"format":"zun-case","version":1,"kind":")") + c.kind +
                                        R"(","choices":)" + c.choices + "}");
        SizingProject project;
        // A valid case follows the bad one, so the test shows that one case's failure does not
        // stop the next from being sized.
        project.cases = {sized, SizingCase::FromSimple(examples::SimpleDuty())};
        // Outcomes are indexed in the order of project.cases: outcome 0 is the bad case and
        // outcome 1 is the valid one.
        const auto outcomes = SizeProject(project, FileTableSource(kTable));
        ASSERT_TRUE(outcomes[0].failure) << c.choices;
        EXPECT_EQ(outcomes[0].failure->text(), c.error);
        EXPECT_EQ(outcomes[0].failure->entry(), c.entry);
        // The saved error is the failure text with a full stop added, e.g. "condition 'xx' is not
        // dc, ac or empty.".
        EXPECT_EQ(outcomes[0].saved.error, c.error + ".");
        EXPECT_EQ(outcomes[1].model, "ZUN-H02");
    }
}

TEST(CaseFormat, TheWriterWritesTheFixedText) {
    // The example duty with a fixed saved result, so every byte of the written text is known in
    // advance.
    SizingCase simple = SizingCase::FromSimple(examples::SimpleDuty());
    simple.SetSaved({.model = "ZUN-H02",
                     .selectionCurrent = 22.444447,
                     .messages = {},
                     .error = std::nullopt,
                     .tableSha256 = "ab",
                     .program = "0.2.0",
                     .language = "design"});
    // Two-space indentation, keys in a fixed order, an empty name and notes written although never
    // set, and a closing newline.
    EXPECT_EQ(simple.Text(), R"({
  "format": "zun-case",
  "version": 1,
  "kind": "simple",
  "name": "",
  "notes": "",
  "entries": {
    "current": "20",
    "temperature": "45",
    "time": "10",
    "period": "40"
  },
  "choices": {
    "voltage": "380",
    "condition": "dc",
    "continuous": false
  },
  "saved": {
    "model": "ZUN-H02",
    "selection_current": 22.444447,
    "messages": [],
    "error": null,
    "table_sha256": "ab",
    "program": "0.2.0",
    "language": "design"
  }
}
)");
    // Every choice is moved away from the example's value, so each word written for a choice is
    // checked.
    SimpleSelectionInputs ac = examples::SimpleDuty();
    ac.condition = CurrentCondition::UnitOutput;
    ac.voltage = VoltageClass::V440;
    ac.continuous = true;
    // ordered_json keeps the written key order, so comparing dump() checks order as well as
    // values.
    const auto choices = nlohmann::ordered_json::parse(SizingCase::FromSimple(ac).Text())["choices"];
    // UnitOutput is written as "ac", V440 as "440", and continuous as a JSON boolean, not a text.
    EXPECT_EQ(choices.dump(), R"({"voltage":"440","condition":"ac","continuous":true})");

    ElevatorTexts lift = examples::Elevator();
    lift.suspension = Suspension::TwoToOne;
    lift.voltage = VoltageClass::V220;
    // For an elevator, the choices are suspension then voltage, with no condition or continuous
    // key.
    const auto doc = nlohmann::ordered_json::parse(SizingCase::FromElevator(lift).Text());
    EXPECT_EQ(doc["kind"], "elevator");
    EXPECT_EQ(doc["choices"].dump(), R"({"suspension":"2:1","voltage":"220"})");
    EXPECT_EQ(doc["entries"]["max-load"], "1000");
    // cable-diameter was not set here, so its "0.4" comes unchanged from examples::Elevator().
    EXPECT_EQ(doc["entries"]["cable-diameter"], "0.4");
    EXPECT_EQ(doc["entries"]["t4"], "10");
}

// Unknown keys of a project and of its cases keep their places on saving,
// before, between and after the known ones.
TEST(CaseFormat, AProjectsUnknownKeysSurviveASaveInTheirPlaces) {
    // Unknown keys come first (site), between known keys (owner) and last (later), and also inside
    // a case and inside its entries.
    const std::string text =
        R"({"site":{"city":"Taichung"},"format":"zun-project","version":1,"name":"Tower","owner":"A",)"
        R"("cases":[{"format":"zun-case","version":1,"kind":"simple","colour":"red","entries":{"current":"20","x":"1"}}],)"
        R"("later":[1,2]})";
    test::TempDir dir;
    const fs::path file = dir.Write("p.zunproj", text);
    // The project is read, only its name is changed, and it is written back to the same path, so
    // every unknown key must pass through SizingProject.
    SizingProject project = ReadProjectFile(file);
    project.name = "Tower 2";
    WriteProjectFile(file, project);
    const auto again = nlohmann::ordered_json::parse(test::FileBytes(file));
    std::vector<std::string> keys;
    // Iterating an ordered_json follows the file's order, so keys records the order as written.
    for (auto it = again.begin(); it != again.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"site", "format", "version", "name", "owner", "cases", "later"}));
    EXPECT_EQ(again["site"]["city"], "Taichung");
    EXPECT_EQ(again["name"], "Tower 2");
    EXPECT_EQ(again["later"].dump(), "[1,2]");
    // Unknown keys of a case inside the project survive as well as the project's own.
    EXPECT_EQ(again["cases"][0]["colour"], "red");
    EXPECT_EQ(again["cases"][0]["entries"]["x"], "1");
}

// A case updated from the boxes and sized again keeps what this version does
// not know: at the top, in its entries and choices, and in its saved result
// (in their places among the new result's keys); a saved result without
// unknown keys is written as before.
TEST(CaseFormat, ACaseSavedAgainKeepsItsUnknownKeysInTheirPlaces) {
    // Unknown keys sit between known ones at the top, in entries, in choices and in saved;
    // error_code, though present in saved here, is not among the keys expected after saving again.
    const auto opened = SizingCase::FromJson(
        nlohmann::ordered_json::parse(
            R"({"format":"zun-case","future_top":{"a":1},"version":1,"kind":"simple",)"
            R"("entries":{"current":"20","future_entry":"x","temperature":"45","time":"10","period":"40"},)"
            R"("choices":{"voltage":"380","future_choice":7,"condition":"dc"},)"
            R"("saved":{"model":"ZUN-H02","future_saved":[1,2],"selection_current":20,"messages":[],"error":null,"error_code":"x",)"
            R"("table_sha256":"","program":"old"}})"),
        "c.zun");
    // The entries as read, with only the current changed, as a person would change one box.
    SimpleSelectionInputs typed = opened.SimpleInputs();
    typed.currentText = "30";
    // Updated joins the new case into the opened one: the checks below show that the new values
    // win and the unknown keys stay where they were.
    SizingCase updated = opened.Updated(SizingCase::FromSimple(typed));
    SavedResult result;
    result.model = "ZUN-H03";
    result.selectionCurrent = 30;
    result.tableSha256 = "t";
    result.program = "new";
    // The new result replaces the old one, but future_saved must stay between model and
    // selection_current.
    updated.SetSaved(result);
    // Lists an object's keys in their order, for comparing positions.
    const auto keys = [](const nlohmann::ordered_json& j) {
        std::vector<std::string> k;
        for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
        return k;
    };
    const nlohmann::ordered_json& doc = updated.json();
    EXPECT_EQ(keys(doc),
              (std::vector<std::string>{"format", "future_top", "version", "kind", "entries", "choices", "saved"}));
    EXPECT_EQ(keys(doc["entries"]),
              (std::vector<std::string>{"current", "future_entry", "temperature", "time", "period"}));
    EXPECT_EQ(doc["entries"]["current"], "30");
    // continuous was absent from the file; it is added last because the new case carries it.
    EXPECT_EQ(keys(doc["choices"]), (std::vector<std::string>{"voltage", "future_choice", "condition", "continuous"}));
    // selection_current is written as 30.0 because it is a double, while the file being replaced
    // had written 20.
    EXPECT_EQ(doc["saved"].dump(),
              R"({"model":"ZUN-H03","future_saved":[1,2],"selection_current":30.0,"messages":[],"error":null,)"
              R"("table_sha256":"t","program":"new"})");
    // Without unknown keys, the saved result is the new one alone.
    SizingCase plain = SizingCase::FromSimple(typed);
    // SetSaved is called twice so that the test shows the first result's own keys are not kept as
    // unknown keys by the second call.
    plain.SetSaved(result);
    plain.SetSaved(result);
    EXPECT_EQ(
        plain.json()["saved"].dump(),
        R"({"model":"ZUN-H03","selection_current":30.0,"messages":[],"error":null,"table_sha256":"t","program":"new"})");
}

// Only the whole number 1 is version 1, for cases and projects alike.
TEST(CaseFormat, VersionsAtTheirEdges) {
    // The version text is spliced raw in as the JSON value, so strings, fractions and huge numbers
    // can all be tried.
    struct Case {
        const char* version;  // as written in the file; "" for none
        std::string error;    // a part of the message; "" when read
    };
    // Edges: 0 and -1 are below, 2 and the largest 64-bit unsigned value are newer, 1.0 and quoted
    // numbers are not whole numbers, and an empty text drops the key.
    const std::vector<Case> cases = {
        {"1", ""},
        {"0", "\"version\" is below 1"},
        {"-1", "\"version\" is below 1"},
        {"2", "was saved by a newer ZUN_ST"},
        {"18446744073709551615", "was saved by a newer ZUN_ST"},
        {"2.0", "\"version\" is not a whole number"},
        {"1.0", "\"version\" is not a whole number"},
        {"\"1\"", "\"version\" is not a whole number"},
        {"\"99\"", "\"version\" is not a whole number"},
        {"", "it has no \"version\""},
    };
    for (const Case& c : cases) {
        // An empty version omits the key altogether instead of writing an empty value.
        const std::string version = *c.version ? std::string(R"("version":)") + c.version + "," : std::string();
        const std::string caseText = R"({"format":"zun-case",)" + version + R"("kind":"simple"})";
        // Here the project's own version varies while its one case stays at version 1, so any
        // error comes from the project.
        const std::string projectText = R"({"format":"zun-project",)" + version +
                                        R"("name":"p","cases":[{"format":"zun-case","version":1,"kind":"simple"}]})";
        // Both texts go through ReadProjectText, so the project reader must also accept a single
        // case text.
        for (const std::string& text : {caseText, projectText}) {
            // ErrorOf gives "(no error)" when the call throws nothing, as the check below relies
            // on.
            const std::string error = test::ErrorOf([&] { ReadProjectText(text, "f.zunproj"); });
            if (c.error.empty()) {
                EXPECT_EQ(error, "(no error)") << text;
            } else {
                // Only a part of the message is checked: the expected text must appear somewhere
                // in it.
                EXPECT_NE(error.find(c.error), std::string::npos) << text << ": " << error;
            }
        }
    }
}

// A file of exactly the bound is read; one byte more is refused unread.
TEST(CaseFormat, TheSizeBoundAtItsEdge) {
    test::TempDir dir;
    // A valid case padded with spaces, which JSON allows, up to exactly kMaxCaseFileBytes, so the
    // content stays readable.
    const std::string good = SizingCase::FromSimple(examples::SimpleDuty()).Text();
    std::string text = good + std::string(kMaxCaseFileBytes - good.size(), ' ');
    ASSERT_EQ(text.size(), kMaxCaseFileBytes);
    const fs::path file = dir.Write("edge.zun", text);
    // The file exactly at the bound is read in full, through the file reader.
    EXPECT_EQ(ReadCaseFile(file).SimpleInputs().currentText, "20");
    // The same bound holds for text in memory read by the project reader.
    EXPECT_EQ(ReadProjectText(text, "edge.zun").cases.size(), 1u);
    // One byte over the bound; both readers must refuse it, and the message names the bound as 64
    // MiB.
    text += ' ';
    const fs::path over = dir.Write("over.zun", text);
    EXPECT_NE(test::ErrorOf([&] { ReadCaseFile(over); }).find("is larger than 64 MiB"), std::string::npos);
    EXPECT_NE(test::ErrorOf([&] { ReadProjectText(text, "over.zun"); }).find("is larger than 64 MiB"),
              std::string::npos);
}

// Nesting is bounded while reading, wherever it is; keys given twice, NUL
// bytes and text after them are damage.
TEST(CaseFormat, NestingKeysGivenTwiceAndNulBytesAreNamed) {
    // Gives n opening brackets then n closing ones: n nested arrays.
    auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // Places the value under an extra key of a minimal case, one level below the case object.
    auto caseWith = [](const std::string& value) {
        return R"({"format":"zun-case","version":1,"kind":"simple","extra":)" + value + "}";
    };
    // 63 levels below the case's own object: 64 in all.
    EXPECT_EQ(CaseOf(caseWith(nested(kMaxJsonDepth - 1))).kind(), SizingCase::Kind::Simple);
    // Each row gives a text and a part of its error, or "" when the text must be read.
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"one level too deep", caseWith(nested(kMaxJsonDepth)), "is damaged at line 1, column 121: nesting deeper than 64"},
        {"150,000 levels in a project",
         R"({"format":"zun-project","version":1,"cases":[],"x":)" + nested(150000) + "}",
         "nesting deeper than 64 levels"},
        {"brackets inside a text do not count", caseWith("\"" + std::string(1000, '[') + "\""), ""},
        {"a key twice", R"({"format":"zun-case","version":1,"kind":"simple","kind":"elevator"})",
         "is damaged: the key \"kind\" is given twice in one object"},
        {"a key twice deeper down",
         R"({"format":"zun-case","version":1,"kind":"simple","entries":{"current":"1","current":"2"}})",
         "the key \"current\" is given twice"},
        {"a NUL byte", std::string(R"({"format":"zun-case","version":1,"kind":"simple"})") + '\0' + "{}",
         "is damaged at line 1, column 50: a NUL byte"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every text, case or project, is read through ReadProjectText.
        const std::string error = test::ErrorOf([&] { ReadProjectText(c.text, "f.zun"); });
        if (c.error.empty()) {
            EXPECT_EQ(error, "(no error)") << c.name;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

// One function sizes every case of a project for the window, zun-size, batch
// and the page: each status, each kind, what a case file keeps, and what
// changed since the case was saved.
TEST(ProjectSizing, EachCaseIsSizedByTheOneFunction) {
    // Eight cases, one for each outcome: a normal duty, 900 A over the range, no voltage class, a
    // period of 0, an elevator, an elevator with no voltage, a case saved with another model, and
    // a negative energy price.
    SimpleSelectionInputs over = examples::SimpleDuty();
    over.currentText = "900";
    SimpleSelectionInputs noVoltage = examples::SimpleDuty();
    noVoltage.voltage.reset();
    SimpleSelectionInputs broken = examples::SimpleDuty();
    broken.periodText = "0";
    ElevatorTexts lift = examples::Elevator();
    ElevatorTexts liftNoVoltage = examples::Elevator();
    liftNoVoltage.voltage.reset();
    SizingCase savedOther = SizingCase::FromSimple(examples::SimpleDuty());
    savedOther.SetSaved({.model = "ZUN-H01",
                         .selectionCurrent = 9.0,
                         .messages = {},
                         .error = std::nullopt,
                         .tableSha256 = "ab",
                         .program = "0.2.0",
                         .language = "design"});
    SizingCase energyBroken = SizingCase::FromSimple(examples::SimpleDuty());
    EnergyEntries price;
    price.energyPrice = "-1";
    energyBroken.SetEnergy(price);

    SizingProject project;
    // clang-format off
    project.cases = {SizingCase::FromSimple(examples::SimpleDuty()), SizingCase::FromSimple(over),
                     SizingCase::FromSimple(noVoltage), SizingCase::FromSimple(broken), SizingCase::FromElevator(lift),
                     SizingCase::FromElevator(liftNoVoltage), savedOther, energyBroken};
    // clang-format on
    int hashed = 0;
    // The hash callback is counted: one call means the table is hashed once for the whole project,
    // and every outcome carries its "cafe".
    const auto outcomes = SizeProject(project, FileTableSource(kTable), [&](const LoadedTable&) {
        ++hashed;
        return std::string("cafe");
    });
    EXPECT_EQ(hashed, 1);
    ASSERT_EQ(outcomes.size(), project.cases.size());
    struct Expected {
        const char* status;
        std::optional<std::string> model;
        bool failed;
    };
    // Statuses are compared by prefix only, so the energy-price message is checked just up to its
    // key.
    const std::vector<Expected> expected = {
        {"sized", "ZUN-H02", false},
        {"over current", std::nullopt, false},
        {"no voltage class", std::nullopt, false},
        {"--period: Floating point division by zero.", std::nullopt, true},
        {"sized", "ZUN-H01", false},
        {"no voltage class", std::nullopt, false},
        {"sized", "ZUN-H02", false},
        {"--energy-price: ", "ZUN-H02", true},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const CaseOutcome& o = outcomes[k];
        EXPECT_EQ(o.status.substr(0, std::string(expected[k].status).size()), expected[k].status)
            << k << ": " << o.status;
        EXPECT_EQ(o.model, expected[k].model) << k;
        EXPECT_EQ(o.failed, expected[k].failed) << k;
        EXPECT_EQ(o.saved.model, expected[k].model) << k;
        EXPECT_EQ(o.saved.tableSha256, "cafe") << k;
        // A saved error is present exactly when the case failed.
        EXPECT_EQ(o.saved.error.has_value(), expected[k].failed) << k;
    }
    EXPECT_EQ(outcomes[0].saved.selectionCurrent, 22.444447);
    EXPECT_EQ(outcomes[0].kind, SizingCase::Kind::Simple);
    EXPECT_EQ(outcomes[4].kind, SizingCase::Kind::Elevator);
    // The elevator case gives an energy result as well as a model.
    EXPECT_TRUE(outcomes[4].energy);
    EXPECT_EQ(TextsOf(outcomes[2].notes), std::vector<std::string>{kNoVoltageNote});
    EXPECT_EQ(TextsOf(outcomes[5].notes), std::vector<std::string>{kNoVoltageNote});
    EXPECT_FALSE(outcomes[0].changed);
    // The case saved with ZUN-H01 is sized again and now gives ZUN-H02, and changed says so; the
    // unchanged first case has no such text.
    EXPECT_EQ(outcomes[6].changed, "saved with ZUN-H01; the table read now gives ZUN-H02");
    // The single sizing gives the same as the project's.
    EXPECT_EQ(SizeCase(project.cases[0], FileTableSource(kTable), "cafe").saved.selectionCurrent,
              outcomes[0].saved.selectionCurrent);
}

// A project's totals: the yearly energy and the savings of the cases that
// ran to their end, savings by currency, a failed case left out.
TEST(ProjectSizing, TotalsAddTheCasesThatRanToTheirEnd) {
    // A simple example duty with hours, price and currency set, so each case gives its own energy
    // and savings.
    auto withEnergy = [](const char* hours, const char* price, const char* currency) {
        SizingCase c = SizingCase::FromSimple(examples::SimpleDuty());
        EnergyEntries e;
        e.hoursPerYear = hours;
        e.energyPrice = price;
        e.currency = currency;
        c.SetEnergy(e);
        return c;
    };
    SimpleSelectionInputs broken = examples::SimpleDuty();
    broken.periodText = "0";
    SizingProject project;
    // Two EUR cases, one TWD case, one case with no price or currency, one broken period and one
    // elevator.
    project.cases = {withEnergy("2000", "0.2", "EUR"), withEnergy("1000", "0.1", "EUR"),
                     withEnergy("1000", "3", "TWD"),   withEnergy("1000", "", ""),
                     SizingCase::FromSimple(broken),   SizingCase::FromElevator(examples::Elevator())};
    const auto outcomes = SizeProject(project, FileTableSource(kTable));
    const ProjectTotals t = TotalsOf(outcomes);
    // All six are counted, the broken one is not sized, and four have energy.
    EXPECT_EQ(t.cases, 6u);
    EXPECT_EQ(t.sized, 5u);
    EXPECT_EQ(t.withEnergy, 4u);  // the lift has no trips per day, so no yearly energy
    double kwh = 0;
    // The yearly energy adds all four energy cases, including the one with no price.
    for (std::size_t k = 0; k < 4; ++k) kwh += *outcomes[k].kwhPerYear;
    EXPECT_EQ(t.kwhPerYear, kwh);
    // Savings are kept apart by currency: two totals, EUR first, and the case with no currency
    // adds to neither.
    ASSERT_EQ(t.savingsPerYear.size(), 2u);
    EXPECT_EQ(t.savingsPerYear[0].first, "EUR");
    EXPECT_EQ(t.savingsPerYear[0].second, *outcomes[0].energy->savingsPerYear + *outcomes[1].energy->savingsPerYear);
    EXPECT_EQ(t.savingsPerYear[1].first, "TWD");
    EXPECT_EQ(t.savingsPerYear[1].second, *outcomes[2].energy->savingsPerYear);
}

}  // namespace
}  // namespace zun
