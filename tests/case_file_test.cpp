// Case files and projects: every field survives save → open → save byte
// for byte; files follow the shipped JSON Schema; damaged, truncated, huge
// and newer files get their messages; zun-size case sizes a case as the
// single-case command did, and says when the table now gives another model.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "error_of.hpp"
#include "support/pdf_tools.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;
// Path to the table in the source tree; every zun-size run here passes it with --table, except the
// run on a missing case file.
const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// The parts of JSON Schema the shipped schema uses: type, const, enum,
// oneOf, required, properties, additionalProperties, items, minItems, maxItems,
// minimum. Returns the first disagreement, or "".
std::string SchemaError(const nlohmann::json& schema, const nlohmann::ordered_json& value, const std::string& at) {
    // Maps a JSON Schema type name onto an nlohmann check. "integer" needs an integer-stored
    // number, so 3.0 passes "number" but fails "integer". A name not listed here never matches.
    auto typeOk = [&](const std::string& type) {
        return (type == "object" && value.is_object()) || (type == "array" && value.is_array()) ||
               (type == "string" && value.is_string()) || (type == "boolean" && value.is_boolean()) ||
               (type == "null" && value.is_null()) || (type == "number" && value.is_number()) ||
               (type == "integer" && value.is_number_integer());
    };
    if (schema.contains("type")) {
        bool ok = false;
        // A list of types passes if any entry matches; for example ["string","null"] accepts null.
        if (schema["type"].is_array()) {
            for (const auto& t : schema["type"]) ok = ok || typeOk(t.get<std::string>());
        } else {
            ok = typeOk(schema["type"].get<std::string>());
        }
        if (!ok) return at + ": not of type " + schema["type"].dump();
    }
    // Each branch is checked in full by recursion, and only the count of clean branches is kept.
    // Zero matches and two matches both fail, and the branches' own messages are dropped.
    if (schema.contains("oneOf")) {
        std::size_t matched = 0;
        for (const auto& branch : schema["oneOf"]) matched += SchemaError(branch, value, at).empty() ? 1 : 0;
        if (matched != 1) return at + ": matches " + std::to_string(matched) + " of its oneOf branches";
    }
    // The ordered value is converted to plain json so both sides of == have the same type as the
    // schema.
    if (schema.contains("const") && nlohmann::json(value) != schema["const"])
        return at + ": not " + schema["const"].dump();
    if (schema.contains("enum")) {
        bool found = false;
        for (const auto& e : schema["enum"]) found = found || nlohmann::json(value) == e;
        if (!found) return at + ": not one of " + schema["enum"].dump();
    }
    // Only numbers are held to a minimum, compared as doubles. The test is strict <, so a value
    // equal to the minimum passes.
    if (schema.contains("minimum") && value.is_number() && value.get<double>() < schema["minimum"].get<double>()) {
        return at + ": below the minimum";
    }
    if (value.is_object()) {
        // Without a "required" list, the empty default array makes nothing required.
        for (const auto& r : schema.value("required", nlohmann::json::array())) {
            if (!value.contains(r.get<std::string>())) return at + ": lacks " + r.get<std::string>();
        }
        // A key named in "properties" is checked against its own schema; otherwise it is checked
        // against "additionalProperties" only when that is an object. So an unlisted key passes
        // unchecked when additionalProperties is false or absent, which is why the round-trip test
        // checks keys against "properties" itself.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (schema.contains("properties") && schema["properties"].contains(it.key())) {
                if (auto e = SchemaError(schema["properties"][it.key()], it.value(), at + "." + it.key()); !e.empty())
                    return e;
            } else if (schema.contains("additionalProperties") && schema["additionalProperties"].is_object()) {
                if (auto e = SchemaError(schema["additionalProperties"], it.value(), at + "." + it.key()); !e.empty())
                    return e;
            }
        }
    }
    if (value.is_array()) {
        // Both bounds are inclusive: a list of exactly minItems or maxItems passes.
        if (schema.contains("minItems") && value.size() < schema["minItems"].get<std::size_t>())
            return at + ": too few items";
        if (schema.contains("maxItems") && value.size() > schema["maxItems"].get<std::size_t>())
            return at + ": too many items";
        // "items" is one schema applied to every element, and the path grows by index, for example
        // "case.profile[1]".
        if (schema.contains("items")) {
            for (std::size_t k = 0; k < value.size(); ++k) {
                if (auto e = SchemaError(schema["items"], value[k], at + "[" + std::to_string(k) + "]"); !e.empty())
                    return e;
            }
        }
    }
    // The empty string means no disagreement; callers test it with empty() or compare it with "".
    return {};
}

// Reads the shipped schema afresh on each call from the source tree.
nlohmann::json Schema() {
    std::ifstream in(std::string(ZUN_SOURCE_DIR) + "/data/zun-case.schema.json");
    return nlohmann::json::parse(in);
}

// Each test gets its own TempDir, and Path joins a file name onto it, so tests do not share files.
class CaseFiles : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path Path(const char* name) { return dir.path() / name; }
};

// Every field of both kinds, texts that are not numbers, a comma inside a
// text, non-ASCII names, the profile steps and the energy entries survive
// save → open → save byte for byte, and follow the schema.
TEST_F(CaseFiles, EveryFieldSurvivesARoundTripByteForByte) {
    // Texts that do not parse as numbers, padding and a decimal comma must be stored exactly as
    // entered, not as parsed values.
    SimpleSelectionInputs odd = examples::SimpleDuty();
    odd.currentText = "abc";
    odd.temperatureText = " 45 ";
    odd.periodText = "4,0";
    // No condition and, for the continuous duty below, no voltage check that absent optionals stay
    // absent after a reopen.
    odd.condition.reset();
    SimpleSelectionInputs continuous = examples::SimpleDuty();
    continuous.continuous = true;
    continuous.voltage.reset();
    // Profile steps are texts too; "x","y" shows that nothing is parsed on saving.
    const WorkingConditionProfile steps = {{"30", "10"}, {"10.5", "20"}, {"x", "y"}};
    ElevatorTexts lift = examples::Elevator();
    lift.weighting = "0.62";
    lift.suspension.reset();

    // Indices matter below: 1 carries the name and notes, 3 the profile, and 4 the energy entries
    // and a saved result.
    std::vector<SizingCase> cases = {SizingCase::FromSimple(examples::SimpleDuty()),
                                     SizingCase::FromSimple(odd),
                                     SizingCase::FromSimple(continuous),
                                     SizingCase::FromSimple(examples::SimpleDuty(), &steps),
                                     SizingCase::FromElevator(examples::Elevator()),
                                     SizingCase::FromElevator(lift)};
    cases[1].SetName("Kran, Halle 3 — 起重機");
    // Quotes and a line end inside the notes exercise escaping in the written JSON.
    cases[1].SetNotes("a comma, \"quotes\" and\na line end");
    EnergyEntries energy;
    energy.usageCategory = "3";
    energy.currency = "€";
    energy.energyPrice = "0,3";
    cases[4].SetEnergy(energy);
    cases[4].SetSaved({.model = "ZUN-H01",
                       .selectionCurrent = 9.0,
                       .messages = {Say(kSaidWeightingCapped)},
                       .error = std::nullopt,
                       .tableSha256 = "abc",
                       .program = "0.2.0",
                       .language = "design"});
    // A duty condensed from a trace keeps its trace block.
    const fs::path trace = dir.Write("t.csv", "time,current\n0,5\n1,10\n2,0\n");
    // The trace block comes only from zun-size itself, so the case is made by running it. ASSERT
    // stops here so that ReadCaseFile is never given a file that was not written.
    ASSERT_EQ(test::RunZunSize({"trace", trace.string(), "--temperature", "45", "--voltage", "380", "--condition", "dc",
                                "--table", kTable, "--save-case", Path("traced.zun").string()})
                  .status,
              0);
    cases.push_back(ReadCaseFile(Path("traced.zun")));
    // A duty a machine handed over keeps its machine block (a bench's steps too).
    MachineTexts bench;
    bench.kind = MachineKind::Bench;
    // Bench steps hold three texts each; the negative entry checks that a sign survives.
    bench.bench = {{"10", "1500", "100"}, {"5", "1500", "-40"}};
    cases.push_back(SizingCase::FromSimple(examples::SimpleDuty()));
    cases.back().SetMachine(bench);
    const nlohmann::json schema = Schema();
    // Each case is written, read, and written again to the same file; equal bytes show that
    // reading keeps everything the writer emits.
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const fs::path file = Path("c.zun");
        WriteCaseFile(file, cases[k]);
        const std::string first = test::FileBytes(file);
        const SizingCase opened = ReadCaseFile(file);
        WriteCaseFile(file, opened);
        // This compares two writes, not the written file with the case in memory; that is why
        // simple inputs are compared field by field below.
        EXPECT_EQ(test::FileBytes(file), first) << "case " << k;
        EXPECT_EQ(SchemaError(schema, opened.json(), "case"), "") << "case " << k;
        // The schema describes every block a case is written with, and every
        // figure of a trace.
        for (const auto& [key, value] : opened.json().items()) {
            EXPECT_TRUE(schema["properties"].contains(key)) << "case " << k << ": " << key;
        }
        if (opened.json().contains("trace")) {
            for (const auto& [key, value] : opened.json()["trace"]["figures"].items()) {
                EXPECT_TRUE(schema["properties"]["trace"]["properties"]["figures"]["properties"].contains(key)) << key;
            }
        }
        // Only simple cases are compared by field; elevator and other blocks rely on the byte
        // comparison and the schema check.
        if (opened.kind() == SizingCase::Kind::Simple) {
            const SimpleSelectionInputs a = cases[k].SimpleInputs(), b = opened.SimpleInputs();
            EXPECT_EQ(std::tie(a.currentText, a.temperatureText, a.workingTimeText, a.periodText, a.continuous),
                      std::tie(b.currentText, b.temperatureText, b.workingTimeText, b.periodText, b.continuous));
            EXPECT_EQ(a.voltage, b.voltage);
            EXPECT_EQ(a.condition, b.condition);
        }
    }
    // The comma operator writes the file first, then hands its path to ReadCaseFile.
    const SizingCase named = ReadCaseFile((WriteCaseFile(Path("n.zun"), cases[1]), Path("n.zun")));
    EXPECT_EQ(named.name(), "Kran, Halle 3 — 起重機");
    EXPECT_EQ(named.SimpleInputs().currentText, "abc");
    // The second step of cases[3]'s profile, kept as the text "10.5".
    EXPECT_EQ(ReadCaseFile((WriteCaseFile(Path("p.zun"), cases[3]), Path("p.zun"))).Profile()->at(1).current, "10.5");
    const SizingCase withEnergy = ReadCaseFile((WriteCaseFile(Path("e.zun"), cases[4]), Path("e.zun")));
    EXPECT_EQ(withEnergy.Energy().energyPrice, "0,3");
    EXPECT_EQ(withEnergy.Saved()->messages.at(0), "最大配重係數0.6");
    EXPECT_EQ(withEnergy.ElevatorInputs().maxLoad, "1000");
}

// Unknown keys at the top level and inside "entries" must be written back unchanged after an edit.
TEST_F(CaseFiles, UnknownKeysAreKeptInTheirPlace) {
    const std::string text = R"({"format":"zun-case","future":{"a":1},"version":1,"kind":"simple",)"
                             R"("entries":{"current":"20","temperature":"45","colour":"red"},"later":[1,2]})";
    std::ofstream(Path("u.zun")) << text;
    SizingCase c = ReadCaseFile(Path("u.zun"));
    c.SetName("renamed");
    WriteCaseFile(Path("u2.zun"), c);
    const auto again = nlohmann::ordered_json::parse(test::FileBytes(Path("u2.zun")));
    EXPECT_EQ(again["future"]["a"], 1);
    EXPECT_EQ(again["entries"]["colour"], "red");
    EXPECT_EQ(again["later"], nlohmann::json::array({1, 2}));
    // "future" sits second, as in the source text, so unknown keys keep their place rather than
    // moving to the end.
    EXPECT_EQ(again.begin().key(), "format");
    EXPECT_EQ(std::next(again.begin()).key(), "future");
}

TEST_F(CaseFiles, DamagedTruncatedHugeAndNewerFilesAreNamed) {
    const std::string good = SizingCase::FromSimple(examples::SimpleDuty()).Text();
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // a part of the message
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "is damaged at line 9, column 16: syntax error"},
        {"damaged", "{\n  \"format\": \"zun-case\",\n  \"version\": 1,,\n}", "is damaged at line 3, column 16"},
        {"newer", R"({"format":"zun-case","version":2,"kind":"simple"})",
         "was saved by a newer ZUN_ST (case version 2); this one reads version 1"},
        {"other", R"({"format":"something","version":1})", "is not a ZUN case"},
        {"kind", R"({"format":"zun-case","version":1,"kind":"crane"})", "\"kind\" is not \"simple\" or \"elevator\""},
        {"entry", R"({"format":"zun-case","version":1,"kind":"simple","entries":{"current":20}})",
         "\"entries\" \"current\" is not a text"},
        {"profile", R"({"format":"zun-case","version":1,"kind":"simple","profile":[{"current":"1","time":"1"}]})",
         "\"profile\" is not a list of 2 to 15 steps"},
        {"empty", "", "is damaged at line 1, column 1"},
        {"huge number", R"({"format":"zun-case","version":1,"kind":"simple","saved":{"selection_current":1e6584}})",
         "is damaged: number overflow parsing '1e6584'"},
        {"version text", R"({"format":"zun-case","version":"1","kind":"simple"})", "\"version\" is not a whole number"},
    };
    for (const Case& c : cases) {
        std::ofstream(Path("bad.zun")) << c.text;
        // ErrorOf returns the thrown message, or "(no error)" when nothing is thrown.
        const std::string error = test::ErrorOf([&] { ReadCaseFile(Path("bad.zun")); });
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // A sparse gigabyte is refused without reading it all.
    std::ofstream(Path("huge.zun")) << "{";
    fs::resize_file(Path("huge.zun"), std::uintmax_t{1} << 30);
    EXPECT_NE(test::ErrorOf([&] { ReadCaseFile(Path("huge.zun")); }).find("is larger than 64 MiB"), std::string::npos);
    // Opening a directory surfaces the system's message.
    EXPECT_NE(test::ErrorOf([&] { ReadCaseFile(dir.path()); }).find("Is a directory"), std::string::npos);
}

TEST_F(CaseFiles, ProjectsAndJsonLinesOfCases) {
    SizingProject project;
    project.name = "Tower";
    for (const char* name : {"Lift 1", "Lift 2"}) {
        SizingCase c = SizingCase::FromElevator(examples::Elevator());
        c.SetName(name);
        project.cases.push_back(c);
    }
    // Two named elevator cases in one project: writing and rewriting the opened project must give
    // identical bytes.
    WriteProjectFile(Path("t.zunproj"), project);
    const SizingProject opened = ReadProjectFile(Path("t.zunproj"));
    EXPECT_EQ(opened.name, "Tower");
    ASSERT_EQ(opened.cases.size(), 2u);
    EXPECT_EQ(opened.cases[1].name(), "Lift 2");
    WriteProjectFile(Path("t2.zunproj"), opened);
    EXPECT_EQ(test::FileBytes(Path("t2.zunproj")), test::FileBytes(Path("t.zunproj")));

    // A JSON Lines file of cases; the blank line between them is skipped, so two cases come back.
    test::WriteFile(Path("l.jsonl"), project.cases[0].json().dump() + "\n\n" + project.cases[1].json().dump() + "\n");
    EXPECT_EQ(ReadProjectFile(Path("l.jsonl")).cases.size(), 2u);
    // The second record is an unterminated object; the line number counts across the whole file,
    // not within the record.
    test::WriteFile(Path("bad.jsonl"), project.cases[0].json().dump() + "\n{\"format\":\"zun-case\"\n");
    EXPECT_NE(test::ErrorOf([&] { ReadProjectFile(Path("bad.jsonl")); }).find("is damaged at line 2"),
              std::string::npos);

    // The text of a file the browser was handed reads as the file does.
    for (const char* name : {"t.zunproj", "l.jsonl", "bad.jsonl"}) {
        const std::string text = test::FileBytes(Path(name));
        const std::string fromFile = test::ErrorOf([&] { ReadProjectFile(Path(name)); });
        const std::string fromText = test::ErrorOf([&] { ReadProjectText(text, Path(name).string()); });
        EXPECT_EQ(fromText, fromFile) << name;
        if (fromFile == "(no error)") {
            EXPECT_EQ(ReadProjectText(text, Path(name).string()).Text(), ReadProjectFile(Path(name)).Text()) << name;
        }
    }
    // The size limit also holds for text handed over directly: one byte over kMaxCaseFileBytes is
    // refused.
    EXPECT_NE(test::ErrorOf([&] {
                  ReadProjectText(std::string(kMaxCaseFileBytes + 1, ' '), "huge.zun");
              }).find("is larger than 64 MiB"),
              std::string::npos);
}

// A case saved by zun-size sizes to the same JSON with zun-size case; with
// another table, the message says what changed.
TEST_F(CaseFiles, ZunSizeSavesAndSizesCases) {
    const std::string saved = Path("s.zun").string();
    auto args = examples::ElevatorOptions(examples::Elevator());
    // --save-case writes the case alongside the normal JSON output.
    args.insert(args.end(), {"--table", kTable, "--json", "--usage-category", "2", "--save-case", saved});
    const auto first = test::RunZunSize(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto again = test::RunZunSize({"case", saved, "--table", kTable, "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    // Sizing the saved case must print the same JSON as the first run, with nothing on stderr.
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(ReadCaseFile(saved).Saved()->model, "ZUN-H01");

    // A table of its own, rated at half: another model.
    const auto half = dir.Write("half.txt", test::TableText(test::MakeTable(50.0f)));
    const auto changed = test::RunZunSize({"case", saved, "--table", half.string()});
    EXPECT_EQ(changed.status, 0);
    // Only the "ZUN-H0" prefix is checked, so the test does not fix which model the new table
    // gives.
    EXPECT_NE(changed.err.find("saved with ZUN-H01; the table read now gives ZUN-H0"), std::string::npos)
        << changed.err;

    // An error is kept in the case and ends zun-size case with 1.
    const auto broken = test::RunZunSize({"simple", "--current", "abc", "--temperature", "45", "--continuous",
                                          "--table", kTable, "--save-case", Path("b.zun").string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(ReadCaseFile(Path("b.zun")).Saved()->error, "'abc' is not a valid floating point value.");
    // Rerunning a case that holds an error also exits with 1.
    const auto rerun = test::RunZunSize({"case", Path("b.zun").string(), "--table", kTable});
    EXPECT_EQ(rerun.status, 1);
    // A missing case file exits with 1 too.
    EXPECT_EQ(test::RunZunSize({"case", Path("none.zun").string()}).status, 1);

    // A named case's report names it at its head.
    SizingCase named = SizingCase::FromSimple(examples::SimpleDuty());
    named.SetName("Crane hoist");
    WriteCaseFile(Path("named.zun"), named);
    const auto report = test::RunZunSize(
        {"case", Path("named.zun").string(), "--table", kTable, "--report", Path("named.pdf").string()});
    ASSERT_EQ(report.status, 0) << report.err;
    // The report heading joins the selection title, the case name and ZUN_ST with middle dots.
    EXPECT_NE(test::PdfText(Path("named.pdf")).find("Current selection · Crane hoist · ZUN_ST"), std::string::npos);
}

}  // namespace
}  // namespace zun
