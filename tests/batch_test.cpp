// zun-size batch: each row as the single-case command would size it, CSV
// read as RFC 4180 has it, failures kept in their rows, and the exit codes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "cases/case_file.hpp"
#include "cli/report_names.hpp"
#include "support/worked_examples.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;

// Runs the command with these arguments; the tests below read the run's status, out and err.
test::CliRun ZunSize(std::vector<std::string> args) { return test::RunZunSize(std::move(args)); }

// Paths are built from ZUN_SOURCE_DIR, so the tests read the examples and the shipped table
// whatever the working directory.
const std::string kExamples = std::string(ZUN_SOURCE_DIR) + "/examples/";
const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

// The cells of a CSV text of plain cells and quoted ones (no line breaks).
std::vector<std::vector<std::string>> SimpleCsv(const std::string& text) {
    // Each getline gives one record, so a quoted cell holding a line break is split across rows
    // here; the tests parse only output whose cells have none.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A trailing CR is dropped so the batch's CRLF output parses like LF text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Starts with one empty cell, so an empty line gives one empty cell and "a," gives "a" and
        // "".
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const char c = line[k];
            // Inside quotes a doubled quote adds one quote, and a single quote opens or closes
            // quoting and is dropped. For example a,"b,""c""" gives the cells a and b,"c".
            if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
                cells.back() += '"';
                ++k;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(cells);
    }
    return rows;
}

// Each test gets a fresh temporary directory. Write puts a file in it, replacing one of the same
// name, and returns its path.
class Batch : public ::testing::Test {
protected:
    std::string Write(const char* name, const std::string& text) { return dir.Write(name, text).string(); }
    test::TempDir dir;
};

// Every example row, sized alone by the single-case command with the same
// texts, gives the JSON the batch gives it.
TEST_F(Batch, EachRowIsWhatTheSingleCaseCommandGives) {
    for (const std::string kind : {"simple", "elevator"}) {
        const std::string file = kExamples + (kind == "simple" ? "duties.csv" : "elevators.csv");
        // With --headroom each row has the headroom the single command gives.
        const auto batch = ZunSize({"batch", kind, file, "--format", "jsonl", "--table", kTable, "--headroom"});
        // Status 1 is a batch that ran but has failing rows, as distinct from 2, which the tests
        // below give for files that are not a batch at all.
        ASSERT_EQ(batch.status, 1) << batch.err;  // each example file has one row that fails
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto rows = SimpleCsv(text.str());
        std::istringstream lines(batch.out);
        std::string line;
        // Row 0 of the parsed CSV is the header, so data rows and the batch's "row" numbers both
        // start at 1.
        std::size_t row = 1;
        for (; std::getline(lines, line); ++row) {
            // Guards rows[row] before it is indexed: the batch must not print more lines than the
            // file has data rows.
            ASSERT_LT(row, rows.size());
            nlohmann::json got = nlohmann::json::parse(line);
            EXPECT_EQ(got["row"], row);
            // Rebuilds the single-case command from the header and the row. The name, site and
            // note columns are only compared as passed-through cells, and "continuous" becomes a
            // flag only for "yes". Any other non-empty cell becomes "--column cell", and empty
            // cells are not passed at all.
            std::vector<std::string> args{kind, "--json", "--table", kTable};
            for (std::size_t c = 0; c < rows[0].size(); ++c) {
                const std::string& column = rows[0][c];
                const std::string& cell = rows[row][c];
                if (column == "name" || column == "site" || column == "note") {
                    EXPECT_EQ(got["columns"][column], cell);
                } else if (column == "continuous") {
                    if (cell == "yes") args.push_back("--continuous");
                } else if (!cell.empty()) {
                    args.insert(args.end(), {"--" + column, cell});
                }
            }
            const auto single = ZunSize(args);
            // The error fields are kept before the batch-only keys are erased. What remains must
            // equal the single command's JSON.
            const nlohmann::json error = got["error"];
            const nlohmann::json errorColumn = got["error_column"];
            got.erase("row");
            got.erase("error");
            got.erase("error_column");
            got.erase("columns");
            // When the single command succeeds, the row must have no error and the same JSON.
            // Otherwise the command's stderr must be the row's error, with the option named when
            // the row names a column.
            if (single.status == 0) {
                EXPECT_TRUE(error.is_null()) << kind << " row " << row << ": " << error;
                EXPECT_EQ(got, nlohmann::json::parse(single.out)) << kind << " row " << row;
            } else {
                EXPECT_EQ(single.status, 1) << single.err;
                // The command names the option; the row keeps the window's text and names the column.
                const std::string option = errorColumn.is_null() ? "" : "--" + errorColumn.get<std::string>() + ": ";
                EXPECT_EQ("zun-size: " + option + error.get<std::string>() + "\n", single.err)
                    << kind << " row " << row;
            }
        }
        // Equality proves the batch wrote exactly one line per data row, none missing.
        EXPECT_EQ(row, rows.size()) << kind;
    }
}

TEST_F(Batch, QuotingByteOrderMarkAndLineEndsPassThroughUnchanged) {
    // The input begins with a byte-order mark, holds a quoted cell with a comma, doubled quotes
    // and a CRLF inside it, and holds a cell with blanks around it.
    const std::string file = Write("q.csv",
                                   "\xEF\xBB\xBFname,current,temperature,continuous,voltage,condition\r\n"
                                   "\"Line, \"\"A\"\"\r\nsecond line\",20,45,yes,380,dc\r\n"
                                   " spaced ,20,45,1,,\r\n");
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable});
    ASSERT_EQ(r.status, 0) << r.err;
    // The output header starts with "name", so the byte-order mark is not written out. The six
    // input columns are followed by the 22 result columns, and lines end in CRLF.
    EXPECT_EQ(r.out.substr(0, r.out.find("\r\n")),
              "name,current,temperature,continuous,voltage,condition,duty_text,time_index,permissible_current,"
              "temperature_factor,unit_current,selection_current,model,kwh_per_year,savings_per_year,payback_years,"
              "co2_kg_per_year,peak_power,average_power,max_resistance,braking_travel_energy,heat_kwh_per_year,"
              "heat_average_power,messages,notes,warnings,error,error_column");
    // The quoted cell comes back byte for byte, quoting and inner line break included.
    EXPECT_NE(r.out.find("\r\n\"Line, \"\"A\"\"\r\nsecond line\",20,45,yes,380,dc,"), std::string::npos) << r.out;
    // The blanks around " spaced " are kept, and "1" is taken for continuous. The empty voltage
    // and condition stay empty before the result columns begin.
    EXPECT_NE(r.out.find("\r\n spaced ,20,45,1,,,"), std::string::npos) << r.out;
    // The name column is not an input, so it is reported on stderr, yet the run still ends with
    // status 0.
    EXPECT_EQ(r.err, "zun-size: passing through the columns name (not inputs of zun-size simple)\n");
}

TEST_F(Batch, RowsThatFailKeepTheirPlaceAndTheBatchGoesOn) {
    const std::string file = Write("f.csv",
                                   "current,temperature,time,period,voltage,condition\n"
                                   "20,45,10,40,380,dc\n"
                                   "20,45,10\n"                  // too few cells
                                   "20,45,10,40,380,dc,extra\n"  // too many
                                   "20,45,10,40,400,dc\n"        // no such voltage class
                                   "20,45,10,0,380,dc\n"         // the calculation fails
                                   "20,45,10,40,380,dc\n");
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable});
    EXPECT_EQ(r.status, 1);
    // Six data rows and four errors. The shape errors, the unknown voltage and the failed
    // calculation each count, and the first and last rows size.
    EXPECT_EQ(r.err, "zun-size: 4 of 6 rows ended in an error\n");
    const auto rows = SimpleCsv(r.out);
    ASSERT_EQ(rows.size(), 7u);
    // The error is the second last column and the column it names is the last.
    auto error = [&](std::size_t row) { return rows[row][rows[row].size() - 2]; };
    auto column = [&](std::size_t row) { return rows[row].back(); };
    EXPECT_EQ(error(1), "");
    // Index 12 is the model: six input columns, then duty_text at 6 through selection_current at
    // 11.
    EXPECT_EQ(rows[1][12], "ZUN-H02");
    EXPECT_EQ(error(2), "the row has 3 cells where the header has 6");
    // A row with too few cells is still written, with the cells it had.
    EXPECT_EQ(rows[2][0], "20");  // its cells as read
    EXPECT_EQ(error(3), "the row has 7 cells where the header has 6");
    EXPECT_EQ(error(4), "voltage '400' is not 220, 380, 440 or empty");
    EXPECT_EQ(column(4), "voltage");
    // Errors about the row's shape name no column.
    EXPECT_EQ(column(2), "");
    EXPECT_EQ(error(5), "Floating point division by zero.");
    EXPECT_EQ(error(6), "");
    // Every row, whether it had 3, 6 or 7 cells, comes out 28 cells wide: 6 inputs and 22 results.
    for (const auto& row : rows) EXPECT_EQ(row.size(), 28u);

    // With --headroom four columns more, filled for the rows that ran to
    // their end, empty for the others.
    const auto h = ZunSize({"batch", "simple", file, "--table", kTable, "--headroom"});
    const auto withHeadroom = SimpleCsv(h.out);
    ASSERT_EQ(withHeadroom.size(), 7u);
    // The four headroom columns sit at 23 to 26, after heat_average_power at 22, which takes the
    // width to 32.
    const std::vector<std::string> head(withHeadroom[0].begin() + 23, withHeadroom[0].begin() + 27);
    EXPECT_EQ(head, (std::vector<std::string>{"headroom_current", "headroom_current_beyond", "headroom_temperature",
                                              "headroom_temperature_beyond"}));
    // The single command with row 1's values gives the headroom texts the batch must repeat.
    const auto single = ZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature",
                                 "45", "--time", "10", "--period", "40", "--table", kTable, "--json"});
    const auto expected = nlohmann::json::parse(single.out)["headroom"];
    EXPECT_EQ(withHeadroom[1][23], expected["current"]["text"]);
    EXPECT_EQ(withHeadroom[1][24], expected["current"]["beyond"]);
    EXPECT_EQ(withHeadroom[1][25], expected["temperature"]["text"]);
    // Row 5 failed on a zero period, so its headroom cells stay empty.
    EXPECT_EQ(withHeadroom[5][23], "");
    for (const auto& row : withHeadroom) EXPECT_EQ(row.size(), 32u);
}

// A row's notes and warnings have columns of their own; the lightest duty
// is sized with its note, a negative current is refused naming its column.
TEST_F(Batch, NotesAndWarningsHaveTheirColumns) {
    // Row 1 is 1 s in a 120 s period: 1 / 120 × 100 gives 0.83 %ED. Row 2 has a negative current.
    const std::string file = Write("edges.csv",
                                   "current,temperature,time,period,voltage,condition\n"
                                   "20,45,1,120,380,dc\n"
                                   "-5,45,10,40,380,dc\n");
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable});
    EXPECT_EQ(r.status, 1);
    const auto rows = SimpleCsv(r.out);
    ASSERT_EQ(rows.size(), 3u);
    // The last four columns are notes, warnings, error and error_column.
    const std::size_t notes = rows[0].size() - 4;
    ASSERT_EQ(rows[0][notes], "notes");
    EXPECT_EQ(rows[1][notes],
              "The duty of 0.83 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side");
    EXPECT_EQ(rows[1][12], "ZUN-H02");
    EXPECT_EQ(rows[2][rows[2].size() - 2], "The current -5 A cannot be negative.");
    EXPECT_EQ(rows[2].back(), "current");
}

TEST_F(Batch, ExitCodesForFilesThatAreNotABatch) {
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::string err;
    };
    // Status 2 marks a file that is not a batch. A header with no rows is an empty batch and ends
    // with 0. Each message is matched as a substring of stderr.
    const std::vector<Case> cases = {
        {"empty", "", 2, "is empty: it needs a header row"},
        {"header only", "current,temperature,continuous\n", 0, ""},
        {"missing column", "current,continuous\n1,yes\n", 2, "has no column 'temperature'"},
        {"no duty columns", "current,temperature,time\n1,2,3\n", 2, "needs the columns 'time' and 'period'"},
        {"stray quote", "current,temperature,continuous\n1,2,yes\n1,2\"x,yes\n", 2, "is not CSV: line 3:"},
        {"open quote", "current,temperature,continuous\n1,2,yes\n\"1,2,yes\n", 2, "ends inside a quoted cell"},
    };
    for (const Case& c : cases) {
        // Each case rewrites the same c.csv.
        const auto r = ZunSize({"batch", "simple", Write("c.csv", c.text), "--table", kTable});
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err;
    }
    // A file that does not exist also gives status 2.
    EXPECT_EQ(ZunSize({"batch", "simple", (dir.path() / "none.csv").string()}).status, 2);
    // A sparse terabyte with no line end: refused within bounded memory.
    const auto huge = dir.Write("huge.csv", "current,temperature,continuous\n");
    // The file grows to 2^40 bytes after its header line, with no line end, so record 2 runs past
    // the 4 MiB record bound.
    std::filesystem::resize_file(huge, 1ull << 40);
    const auto r = ZunSize({"batch", "simple", huge.string(), "--table", kTable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zun-size: " + huge.string() + " is not CSV: record 2 runs on for more than 4 MiB\n");
    // A kind other than simple or elevator gives status 2.
    EXPECT_EQ(ZunSize({"batch", "lifts", Write("c.csv", "")}).status, 2);
}

TEST_F(Batch, OutputFileAndReportsNamedAfterTheRows) {
    // Two rows share the name "Crane/1", one has no name, and one has a current that is not a
    // number.
    const std::string file = Write("r.csv",
                                   "name,current,temperature,continuous,voltage,condition\n"
                                   "Crane/1,20,45,yes,380,dc\n"
                                   "Crane/1,20,45,yes,380,dc\n"
                                   ",20,45,yes,380,dc\n"
                                   "Broken,abc,45,yes,380,dc\n");
    const auto output = dir.path() / "out.csv";
    const auto reports = dir.path() / "reports";
    const auto r = ZunSize(
        {"batch", "simple", file, "--table", kTable, "--output", output.string(), "--report-dir", reports.string()});
    // With --output the CSV goes to the file and nothing to stdout.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The header and all four rows, the failing one included, reach the output file.
    EXPECT_EQ(SimpleCsv(test::FileBytes(output)).size(), 5u);
    // The slash becomes an underscore, the second equal name gets "-2", and a row without a name
    // is named by its row number.
    for (const char* name : {"Crane_1.pdf", "Crane_1-2.pdf", "row-3.pdf"}) {
        EXPECT_EQ(test::FileBytes(reports / name).substr(0, 5), "%PDF-") << name;
    }
    int files = 0;
    // Counts every file in the folder, so no extra report can pass unseen.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(reports)) ++files;
    EXPECT_EQ(files, 3);  // the broken row has none
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// A duty row matching kDutyHeader: current 20, temperature 45, continuous, voltage 380, condition
// dc.
const std::string kDuty = "20,45,yes,380,dc";
const std::string kDutyHeader = "current,temperature,continuous,voltage,condition";

// A cell or column name that is not UTF-8 neither ends the batch nor loses
// a row, in either format: its bad bytes become U+FFFD and the row says so.
TEST_F(Batch, BytesThatAreNotUtf8AreReplacedAndNoted) {
    // The header has a column name with a byte that is not UTF-8, and the second data row has a
    // cell with an incomplete sequence.
    const std::string file = Write("u.csv", "note,n\xFFte," + kDutyHeader + "\nfine,ok," + kDuty + "\nbad\xC3(,x," +
                                                kDuty + "\nlast,ok," + kDuty + "\n");
    const auto jsonl = ZunSize({"batch", "simple", file, "--table", kTable, "--format", "jsonl"});
    // The replacement is noted, not an error, so the run ends with 0.
    ASSERT_EQ(jsonl.status, 0) << jsonl.err;
    std::vector<nlohmann::json> rows;
    std::istringstream lines(jsonl.out);
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    // Invalid bytes become U+FFFD in both the cell and the column name that keys it.
    EXPECT_EQ(rows[1]["columns"]["note"], "bad\uFFFD(");
    EXPECT_EQ(rows[1]["columns"]["n\uFFFDte"], "x");
    // The row is still sized and gets the same model as the clean rows.
    EXPECT_EQ(rows[1]["model"], "ZUN-H04");
    EXPECT_EQ(rows[1]["messages"].back(),
              R"({"code":"cell_not_utf8","args":["note"],
                  "text":"The cell of column 'note' is not UTF-8: its invalid bytes are written as U+FFFD"})"_json);
    // The last row gets no note, so the note stays with the row it belongs to.
    EXPECT_EQ(rows[2]["messages"], nlohmann::json::array());

    const auto csv = ZunSize({"batch", "simple", file, "--table", kTable});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto table = SimpleCsv(csv.out);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0][1], "n\uFFFDte");
    EXPECT_EQ(table[2][0], "bad\uFFFD(");
    // In CSV the messages column is fifth from the end, before notes, warnings, error and
    // error_column.
    EXPECT_NE(table[2][table[2].size() - 5].find("is not UTF-8"), std::string::npos);
}

// Input never overwrites a result, and no column is named twice.
TEST_F(Batch, HeadersThatWouldHideAResultOrAnInputAreRefused) {
    // Result-column names are refused whatever their case, as "Messages" shows. So is a column
    // named twice, and an input named twice in different case. Only the last header is accepted.
    struct Case {
        std::string header;
        const char* format;
        std::string err;  // empty: accepted
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"model," + kDutyHeader, "csv", "zun-size: the column 'model' has the name of a result column; rename it\n"},
        {"Messages," + kDutyHeader, "csv", "zun-size: the column 'Messages' has the name of a result column; rename it\n"},
        {"error," + kDutyHeader, "csv", "zun-size: the column 'error' has the name of a result column; rename it\n"},
        {"note,note," + kDutyHeader, "jsonl", "zun-size: the header names the column 'note' more than once\n"},
        {kDutyHeader + ",Current", "jsonl", "zun-size: the header names the input 'current' more than once\n"},
        {",," + kDutyHeader, "csv", "zun-size: the header names the column '' more than once\n"},
        {"model,row,messages,selection_current," + kDutyHeader, "jsonl", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The data row is one cell of x's, one x per comma beyond the duty's four, then the five
        // duty cells. For the accepted header that is 8 − 4 = 4 x's: 6 cells against 9 columns, so
        // that row fails and the run ends with 1.
        const std::string file =
            Write("h.csv", c.header + "\n" + std::string(std::count(c.header.begin(), c.header.end(), ',') - 4, 'x') +
                               "," + kDuty + "\n");
        const auto r = ZunSize({"batch", "simple", file, "--table", kTable, "--format", c.format});
        if (c.err.empty()) {
            EXPECT_EQ(r.status, 1) << c.header << ": " << r.err;  // the first cell does not line up: see below
            continue;
        }
        // A refused header ends the run with status 2 before any row is written.
        EXPECT_EQ(r.status, 2) << c.header;
        EXPECT_EQ(r.err, c.err) << c.header;
        EXPECT_EQ(r.out, "") << c.header;
    }
    // In JSON Lines the passed-through cells have a room of their own.
    const auto r = ZunSize(
        {"batch", "simple",
         Write("j.csv", "model,row,messages,selection_current," + kDutyHeader + "\nMY-MODEL,r,m,s," + kDuty + "\n"),
         "--table", kTable, "--format", "jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["model"], "ZUN-H04");
    EXPECT_EQ(j["row"], 1);
    EXPECT_EQ(j["columns"],
              (nlohmann::json{{"model", "MY-MODEL"}, {"row", "r"}, {"messages", "m"}, {"selection_current", "s"}}));
}

// A header that misspells an input is refused, not passed through; an
// error about one cell names its column.
TEST_F(Batch, AMisspeltInputIsRefusedAndAnErrorNamesItsColumn) {
    // A header name close to an input is refused with a suggestion rather than passed through as
    // an extra column.
    for (const auto& [header, near] : {std::pair{"curent,temperature,continuous,voltage,condition", "current"},
                                       {"current,temperature,continuous,voltge,condition", "voltage"}}) {
        const auto r =
            ZunSize({"batch", "simple", Write("m.csv", std::string(header) + "\n" + kDuty + "\n"), "--table", kTable});
        EXPECT_EQ(r.status, 2) << header;
        EXPECT_NE(r.err.find(std::string("did you mean '") + near + "'?"), std::string::npos) << r.err;
    }
    // The first two rows fail on a cell that is not a number. The third has "380 V" and "Ac" and
    // sizes.
    const auto r =
        ZunSize({"batch", "simple",
                 Write("e.csv", kDutyHeader + "\n20,hot,yes,380V,DC\nabc,45,yes,380,dc\n20,45,yes,380 V,Ac\n"),
                 "--table", kTable, "--format", "jsonl"});
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["error"], "'hot' is not a valid floating point value.");
    EXPECT_EQ(rows[0]["error_column"], "temperature");
    EXPECT_EQ(rows[1]["error_column"], "current");
    // A row that sized has a null error_column.
    EXPECT_TRUE(rows[2]["error_column"].is_null());
    EXPECT_EQ(rows[2]["model"], "ZUN-H05");  // "380 V" and "Ac" read as 380 and ac
}

TEST_F(Batch, AHeaderOfTooManyColumnsIsRefusedAtOnce) {
    // One million commas make 1,000,001 empty column names, over the 4096 limit. At 1,000,001
    // bytes the line is still under the 4 MiB record bound.
    const std::string file = Write("wide.csv", std::string(1'000'000, ',') + "\n");
    auto r = ZunSize({"batch", "simple", file, "--table", kTable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zun-size: the header has 1000001 columns; at most 4096 are read\n");
    // Wider than a record may be, it is refused for its length.
    r = ZunSize({"batch", "simple", Write("wider.csv", std::string(4'200'000, ',') + "\n"), "--table", kTable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "zun-size: " + dir.path().string() + "/wider.csv is not CSV: record 1 runs on for more than 4 MiB\n");
    // A data row as wide is that row's error.
    const auto row = ZunSize({"batch", "simple",
                              Write("row.csv", kDutyHeader + "\n" + std::string(100'000, ',') + "\n" + kDuty + "\n"),
                              "--table", kTable});
    EXPECT_EQ(row.status, 1);
    const auto rows = SimpleCsv(row.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][rows[1].size() - 2], "the row has 100001 cells where the header has 5");
    // With five inputs the model is at 5 + 6 = 11.
    EXPECT_EQ(rows[2][11], "ZUN-H04");  // five inputs, then duty_text … model
}

TEST_F(Batch, CarriageReturnsAloneEndLinesInErrors) {
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        const std::string text = kDutyHeader + end + kDuty + end + kDuty + end + "1,2\"x,yes,380,dc" + end;
        const auto r = ZunSize({"batch", "simple", Write("cr.csv", text), "--table", kTable});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("is not CSV: line 4:"), std::string::npos) << r.err;
    }
}

TEST_F(Batch, ReportNamesAreSafeShortEnoughAndGivenOnce) {
    const std::string longName(300, 'L');
    // Two rows share a 300-character name, one name holds control and formatting characters, and
    // the names "a", "a" and "a-2" collide.
    const std::string file =
        Write("n.csv", "name," + kDutyHeader + "\n" + longName + "," + kDuty + "\n" + longName + "," + kDuty +
                           "\n"
                           "\xE2\x80\xAEgnp.exe\xC2\x85," +
                           kDuty +
                           "\n"
                           "a," +
                           kDuty + "\na," + kDuty + "\na-2," + kDuty + "\n");
    const auto reports = dir.path() / "reports";
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable, "--report-dir", reports.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(reports))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 6u);
    // Sorting by length, then by bytes, gives a fixed order to check against.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    EXPECT_EQ(names[0], "a.pdf");
    // The second "a" takes "a-2", so the row literally named "a-2" moves on to "a-2-2".
    EXPECT_EQ(names[1], "a-2.pdf");
    EXPECT_EQ(names[2], "a-2-2.pdf");
    EXPECT_EQ(names[3], "gnp.exe.pdf");  // without the right-to-left override and the C1 control
    // Both long names are shortened to at most 255 bytes, keep their first 200 characters, and
    // still differ from each other.
    for (std::size_t k : {4u, 5u}) {
        EXPECT_LE(names[k].size(), 255u);
        EXPECT_EQ(names[k].substr(0, 200), std::string(200, 'L'));
    }
    EXPECT_NE(names[4], names[5]);
}

TEST(ReportNames, ManyEqualNamesTakeLinearTime) {
    cli::ReportNames names(255);
    std::string last;
    // Twenty thousand requests for one name: the first gives lift.pdf and each later one the next
    // number, so the last is lift-20000.pdf.
    for (int k = 0; k < 20000; ++k) last = names.Next("lift");
    EXPECT_EQ(last, "lift-20000.pdf");
    // The leading dots and the character before "hidden" are dropped, and the slash and the
    // invalid byte each become an underscore.
    EXPECT_EQ(cli::SafeFileName("..\xE2\x80\x8Bhidden/\xFF.pdf"), "hidden__.pdf");
}

TEST_F(Batch, ATableCellOfTenThousandDigitsStaysOnItsPage) {
    // The temperature cell is a number of over ten thousand characters.
    const std::string digits = "1." + std::string(10'000, '0');
    const auto reports = dir.path() / "reports";
    const auto r =
        ZunSize({"batch", "simple", Write("d.csv", "name," + kDutyHeader + "\nlong,20," + digits + ",yes,380,dc\n"),
                 "--table", kTable, "--report-dir", reports.string()});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = test::PdfText(reports / "long.pdf");
    // The report states the cell's length in place of printing all of it, and still reaches the
    // model.
    EXPECT_NE(text.find("(10004 characters)"), std::string::npos) << text.substr(0, 3000);
    EXPECT_NE(text.find("ZUN-H04"), std::string::npos);
}

TEST(ZunSizeTable, TheReadableOutputNamesTheTableItRead) {
    // The same table file is labelled as the shipped table when read by its shipped path.
    const auto shipped = test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20",
                                           "--temperature", "45", "--continuous", "--table", kTable});
    EXPECT_NE(shipped.out.find("  Table                 " + kTable + " (the shipped table)\n"), std::string::npos)
        << shipped.out;
    test::TempDir dir;
    // A copy named bked.txt in another folder is labelled "not the shipped table", so the label
    // does not rest on the file name alone.
    const auto own = dir.Write("bked.txt", test::TableText(test::MakeTable()));
    auto args = examples::ElevatorOptions(examples::Elevator());
    args.insert(args.end(), {"--table", own.string()});
    const auto elevator = test::RunZunSize(args);
    EXPECT_NE(elevator.out.find("  Table                   " + own.string() +
                                " (not the shipped table: a table of its own)\n"),
              std::string::npos)
        << elevator.out;
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// Batch takes the energy entries as columns and writes the same figures as
// the single case.
TEST_F(Batch, EnergyColumnsGiveTheSingleCasesFigures) {
    // The second row has a negative energy price, so only that row fails.
    const std::string file =
        Write("e.csv", kDutyHeader + ",hours-per-year,energy-price\n" + kDuty + ",2000,0.3\n" + kDuty + ",2000,-1\n");
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable, "--format", "jsonl"});
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 2u);
    const auto single =
        ZunSize({"simple", "--current", "20", "--temperature", "45", "--continuous", "--voltage", "380", "--condition",
                 "dc", "--table", kTable, "--json", "--hours-per-year", "2000", "--energy-price", "0.3"});
    const auto j = nlohmann::json::parse(single.out);
    // A batch row's energy and resistor blocks equal the single command's for the same entries.
    EXPECT_EQ(rows[0]["energy"], j["energy"]);
    EXPECT_EQ(rows[0]["resistor"], j["resistor"]);
    EXPECT_EQ(rows[1]["error_column"], "energy-price");
    const auto csv = ZunSize({"batch", "simple", file, "--table", kTable});
    const auto table = SimpleCsv(csv.out);
    // The CSV column holds the same figure as the JSON, formatted by FormatNumber.
    const auto at = std::find(table[0].begin(), table[0].end(), "savings_per_year") - table[0].begin();
    EXPECT_EQ(table[1][static_cast<std::size_t>(at)], FormatNumber(j["energy"]["savings_per_year"].get<double>()));
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// A batch saved as a project and read back as one gives the same rows;
// JSON Lines of cases too; a case of the other kind is that row's error.
TEST_F(Batch, ProjectsInAndOut) {
    const std::string project = (dir.path() / "duties.zunproj").string();
    // The example batch is saved as a project while it runs.
    const auto fromCsv = ZunSize({"batch", "simple", kExamples + "duties.csv", "--table", kTable, "--format", "jsonl",
                                  "--save-project", project});
    EXPECT_EQ(fromCsv.status, 1);  // the example's broken row
    const SizingProject saved = ReadProjectFile(project);
    // All six rows become cases, the failing row included with its error.
    ASSERT_EQ(saved.cases.size(), 6u);
    EXPECT_EQ(saved.cases[0].name(), "Crane hoist");
    EXPECT_EQ(saved.cases[0].notes(), "the worked example");
    EXPECT_EQ(saved.cases[0].Saved()->model, "ZUN-H02");
    EXPECT_EQ(saved.cases[5].Saved()->error, "'abc' is not a valid floating point value.");

    // The saved project is read as the batch input in place of the CSV.
    const auto fromProject = ZunSize({"batch", "simple", project, "--table", kTable, "--format", "jsonl"});
    EXPECT_EQ(fromProject.status, 1);
    std::istringstream a(fromCsv.out), b(fromProject.out);
    std::string lineA, lineB;
    int rows = 0;
    // The loop stops at the shorter output; the count after it checks both gave six rows. Only the
    // name is compared among the passed-through columns.
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
        auto ja = nlohmann::json::parse(lineA), jb = nlohmann::json::parse(lineB);
        EXPECT_EQ(ja["columns"]["name"], jb["columns"]["name"]);
        ja.erase("columns");
        jb.erase("columns");
        EXPECT_EQ(ja, jb) << "row " << rows + 1;
        ++rows;
    }
    EXPECT_EQ(rows, 6);

    // JSON Lines of cases, one of them an elevator case.
    std::ofstream(dir.path() / "mixed.jsonl") << saved.cases[0].json().dump() << "\n"
                                              << SizingCase::FromElevator(examples::Elevator()).json().dump() << "\n";
    const auto mixed = ZunSize({"batch", "simple", (dir.path() / "mixed.jsonl").string(), "--table", kTable});
    EXPECT_EQ(mixed.status, 1);
    const auto table = SimpleCsv(mixed.out);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][table[1].size() - 2], "");
    // An elevator case in a simple batch fails in its own row, with its condition shown as "(an
    // elevator case)".
    EXPECT_EQ(table[2][table[2].size() - 2], "condition '(an elevator case)' is not dc, ac or empty");
}

// A project saved again by a batch keeps everything it was given: its name,
// its and its cases' unknown keys, notes, profiles, failing cases with
// their error, and the other kind's cases untouched; the file may be the
// one read.
TEST_F(Batch, AProjectSavedAgainKeepsEveryCaseAndKey) {
    const std::string file =
        Write("mixed.zunproj", R"({"format":"zun-project","version":1,"name":"Tower","site":"Taichung",
  "cases":[
    {"format":"zun-case","version":1,"kind":"simple","name":"hoist","notes":"n","mine":1,
     "entries":{"current":"20","temperature":"45","time":"10","period":"40","x":"y"},
     "choices":{"voltage":"380","condition":"dc","continuous":false},
     "profile":[{"current":"30","time":"10"},{"current":"10","time":"30"}]},
    {"format":"zun-case","version":1,"kind":"simple","name":"bad voltage",
     "entries":{"current":"20","temperature":"45","time":"10","period":"40"},"choices":{"voltage":"400"}},
    {"format":"zun-case","version":1,"kind":"elevator","name":"lift","entries":{"max-load":"1000"},"choices":{"suspension":"1:1"}}
  ]})");
    const std::string before = test::FileBytes(file);
    // The project is saved over the very file it was read from.
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable, "--save-project", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find(
            "1 case is not simple cases: their rows end in an error, and the project saved keeps them as they were"),
        std::string::npos)
        << r.err;
    const auto saved = nlohmann::ordered_json::parse(test::FileBytes(file));
    const auto was = nlohmann::ordered_json::parse(before);
    EXPECT_EQ(saved["name"], "Tower");
    EXPECT_EQ(saved["site"], "Taichung");
    ASSERT_EQ(saved["cases"].size(), 3u);
    // Each case is compared without its "saved" key, so saving added that key and changed nothing
    // else.
    auto withoutSaved = [](nlohmann::ordered_json c) {
        c.erase("saved");
        return c;
    };
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(withoutSaved(saved["cases"][k]), was["cases"][k]) << k;
    EXPECT_EQ(saved["cases"][0]["saved"]["model"], "ZUN-H02");
    EXPECT_EQ(saved["cases"][1]["saved"]["error"], "voltage '400' is not 220, 380, 440 or empty.");
    EXPECT_FALSE(saved["cases"][2].contains("saved"));  // the elevator case as it was

    // Two outputs into one file are refused before anything is written.
    const auto same = ZunSize({"batch", "simple", file, "--table", kTable, "--output", Write("o.csv", "x"),
                               "--save-project", (dir.path() / "o.csv").string()});
    EXPECT_EQ(same.status, 2);
    EXPECT_NE(same.err.find("--output and --save-project name the same file"), std::string::npos) << same.err;
    EXPECT_EQ(test::FileBytes(dir.path() / "o.csv"), "x");
}

// zun-size case --json writes one line for every case, its name and error
// included; a failing energy entry is saved as the run reported it; texts
// from files reach the terminal escaped.
TEST_F(Batch, ZunSizeCaseGivesALineForEveryCaseAndEscapesWhatItPrints) {
    const std::string file = Write("p.zunproj", R"({"format":"zun-project","version":1,"name":"p","cases":[
    {"format":"zun-case","version":1,"kind":"simple","name":"good","entries":{"current":"20","temperature":"45","time":"10","period":"40"},"choices":{"voltage":"380","condition":"dc"}},
    {"format":"zun-case","version":1,"kind":"simple","name":"bad \u202e name","entries":{"current":"abc","temperature":"45","time":"10","period":"40"},"choices":{"voltage":"380","condition":"dc"}},
    {"format":"zun-case","version":1,"kind":"simple","name":"priced","entries":{"current":"20","temperature":"45","time":"10","period":"40"},"choices":{"voltage":"380","condition":"dc"},
     "energy":{"hours-per-year":"1000","energy-price":"0.3","unit-price":"100","currency":"\u001b]0;x\u0007\u001b[2J\nModel ZUN-H99"}}]})");
    const auto r = ZunSize({"case", file, "--table", kTable, "--json"});
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u) << r.out;
    EXPECT_EQ(rows[0]["model"], "ZUN-H02");
    EXPECT_EQ(rows[1]["name"], "bad \u202e name");
    EXPECT_EQ(rows[1]["error"], "'abc' is not a valid floating point value.");
    EXPECT_EQ(rows[1]["error_column"], "current");
    EXPECT_EQ(r.err, "zun-size: bad \\u202e name: --current: 'abc' is not a valid floating point value.\n");

    const auto readable = ZunSize({"case", file, "--table", kTable});
    // The readable output has no ESC byte and no line that starts with the injected model text.
    // Each control byte appears as a \x escape.
    EXPECT_EQ(readable.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(readable.out.find("\nModel ZUN-H99"), std::string::npos);
    EXPECT_NE(readable.out.find("Case: bad \\u202e name"), std::string::npos);
    EXPECT_NE(readable.out.find("\\x1b]0;x\\x07\\x1b[2J\\x0aModel ZUN-H99"), std::string::npos) << readable.out;

    const std::string kept = (dir.path() / "g.zun").string();
    // A run whose energy entry fails still saves the case. Its saved error is the text the run
    // printed.
    const auto broken =
        ZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45", "--time",
                 "10", "--period", "40", "--table", kTable, "--energy-price", "-1", "--save-case", kept});
    EXPECT_EQ(broken.status, 1);
    ASSERT_TRUE(ReadCaseFile(kept).Saved()->error) << broken.err;
    EXPECT_EQ(broken.err, "zun-size: --energy-price: " + ReadCaseFile(kept).Saved()->error->text + "\n");
}

// Cells are read with blanks around them, tabs as spaces; a report folder
// keeps the files it held before the run.
TEST_F(Batch, BlanksAroundCellsAndAReportFolderThatHoldsFiles) {
    const std::string file = Write("t.csv",
                                   "name,current,temperature,continuous,voltage,condition\n"
                                   "a,20,45,yes\t,380\t,dc\t\n"
                                   "b,20,45,\t1 ,\t380 V, AC\n");
    fs::create_directory(dir.path() / "reports");
    // A file already in the report folder must survive the run.
    Write("reports/a.pdf", "the customer's own file");
    const auto r =
        ZunSize({"batch", "simple", file, "--table", kTable, "--report-dir", (dir.path() / "reports").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto rows = SimpleCsv(r.out);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t k = 1; k < 3; ++k) EXPECT_EQ(rows[k][rows[k].size() - 2], "") << k;
    // The old a.pdf is untouched, row a's report becomes a-2.pdf, and stderr says one report was
    // numbered.
    EXPECT_EQ(test::FileBytes(dir.path() / "reports" / "a.pdf"), "the customer's own file");
    EXPECT_TRUE(fs::exists(dir.path() / "reports" / "a-2.pdf"));
    EXPECT_TRUE(fs::exists(dir.path() / "reports" / "b.pdf"));
    EXPECT_NE(r.err.find("1 report was given a numbered name"), std::string::npos) << r.err;
}

// One JSON Lines case with a byte that is not UTF-8 fails or is noted
// alone; the other lines are sized.
TEST_F(Batch, ALineThatIsNotUtf8AffectsOnlyItsRow) {
    const std::string good = SizingCase::FromSimple(examples::SimpleDuty()).json().dump();
    std::string badLine = good;
    // The 14 characters replaced are "current" with quotes (9), the colon (1) and "20" with quotes
    // (4). The new value holds a byte that is not UTF-8.
    badLine.replace(badLine.find("\"current\":\"20\""), 14, "\"current\":\"2\xff\"");
    const std::string file = Write("l.jsonl", good + "\n" + badLine + "\n" + good + "\n");
    const auto r = ZunSize({"batch", "simple", file, "--table", kTable, "--format", "jsonl"});
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u) << r.out << r.err;
    EXPECT_EQ(rows[0]["model"], "ZUN-H02");
    // The bad byte is read as U+FFFD, and the value then fails as a number. The row's messages
    // note which line held the bytes.
    EXPECT_EQ(rows[1]["error"], "'2\xef\xbf\xbd' is not a valid floating point value.");
    EXPECT_EQ(rows[1]["error_code"], "not_a_number");
    EXPECT_EQ(
        rows[1]["messages"].back(),
        R"({"code":"case_read_note","text":"line 2 holds bytes that are not UTF-8: they are read as U+FFFD"})"_json);
    EXPECT_EQ(rows[2]["model"], "ZUN-H02");
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// One entry of a random batch: its column, whether the single-case command
// requires it, and the plausible range its random values come from.
struct RandomEntry {
    // Header name and single-command option of the entry, without its "--".
    const char* column;
    // A required entry is passed to the single command even when its text is empty.
    bool required;
    // Random values are drawn uniformly between from and to.
    double from, to;
    // Energy entries get values only in rows chosen for energy.
    bool energy = false;
};

// Texts at the edges of every entry: zero, signs, the float range, the
// table's edges, texts that are not numbers, blanks around a number.
const std::vector<std::string> kEdgeTexts = {"0",     "-1",   "-0.001", "1e308", "1e-300", "3.5e38", "abc",  "",
                                             " 12 ",  "0.05", "0.1",    "400",   "400.1",  "60",     "60.1", "-10",
                                             "-10.1", "100",  "1e5",    "7.",    ".5",     "+3",     "1,5",  "1e-45"};

// Quotes each argument, so a failing row's command shows its empty arguments.
std::string Joined(const std::vector<std::string>& args) {
    std::string all;
    for (const std::string& a : args) all += " '" + a + "'";
    return all;
}

std::string RandomText(std::mt19937_64& random, const RandomEntry& e) {
    std::uniform_real_distribution<double> unit(0, 1);
    // About 6% of the texts come from the edge list, which holds non-numbers, an empty text and
    // "1,5" with its comma.
    if (unit(random) < 0.06) return kEdgeTexts[random() % kEdgeTexts.size()];
    const double v = e.from + (e.to - e.from) * unit(random);
    char text[64];
    // Prints with 0 to 3 decimals, picked at random per value.
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 4), v);
    return text;
}

// A seeded random batch of each kind, with every entry over a wide range
// and at its edges: every row, its charts, headroom, energy and failures
// included, is the whole JSON the single-case command gives for its texts.
TEST_F(Batch, RandomRowsAreWhatTheSingleCaseCommandGives) {
    // The energy entries are shared by both kinds and added to the end of each list.
    const std::vector<RandomEntry> energy = {
        {"days-per-year", false, 0, 366, true}, {"unit-efficiency", false, 0.5, 1.1, true},
        {"energy-price", false, 0, 0.5, true},  {"unit-price", false, 0, 50000, true},
        {"co2-per-kwh", false, 0, 900, true},   {"chopper-voltage", false, 300, 900, true}};
    std::vector<RandomEntry> simple = {{"current", true, 0, 600},
                                       {"temperature", true, -20, 75},
                                       {"time", false, 0, 420},
                                       {"period", false, 0, 900},
                                       {"hours-per-year", false, 0, 9000, true}};
    std::vector<RandomEntry> elevator = {{"max-load", true, 0, 5000},
                                         {"car-weight", true, 0, 5000},
                                         {"weighting", false, 0.3, 0.6},
                                         {"speed", true, 0, 360},
                                         {"cable-diameter", true, 0, 1},
                                         {"me-efficiency", false, 0.5, 1},
                                         {"inertia", true, 0, 0.5},
                                         {"reduction-ratio", true, 0, 60},
                                         {"motor-efficiency", false, 0.5, 1},
                                         {"vfd-voltage", true, 180, 480},
                                         {"pf-motor", false, 0.5, 1},
                                         {"pf-generator", false, 0.5, 1},
                                         {"source-voltage", true, 180, 480},
                                         {"vfd-efficiency", false, 0.8, 1},
                                         {"t1", true, 0, 8},
                                         {"t2", true, 0, 40},
                                         {"t3", true, 0, 8},
                                         {"t4", true, 0, 90},
                                         {"usage-category", false, 1, 6.4, true},
                                         {"trips-per-day", false, 0, 3000, true},
                                         {"car-load", false, 0, 100, true}};
    simple.insert(simple.end(), energy.begin(), energy.end());
    elevator.insert(elevator.end(), energy.begin(), energy.end());
    const std::vector<std::string> voltages = {"220", "380", "440", "380V", ""};
    // A fixed seed gives the same rows on every run, so a failing row can be repeated.
    std::mt19937_64 random(4343);
    for (const std::string kind : {"simple", "elevator"}) {
        const bool isElevator = kind == "elevator";
        const auto& entries = isElevator ? elevator : simple;
        std::string csv = isElevator ? "suspension,voltage" : "voltage,condition,continuous";
        for (const RandomEntry& e : entries) csv += std::string(",") + e.column;
        csv += '\n';
        std::vector<std::vector<std::string>> singles;
        for (int row = 0; row < 2000; ++row) {
            std::vector<std::string> args{kind, "--json", "--table", kTable};
            // Passes the option only for a non-empty cell, and returns the cell for the CSV either
            // way.
            auto choice = [&](const char* option, const std::string& cell) {
                if (!cell.empty()) args.insert(args.end(), {option, cell});
                return cell;
            };
            bool continuous = false;
            if (isElevator) {
                csv += choice("--suspension", random() % 2 ? "1:1" : "2:1") + ',';
                csv += choice("--voltage", voltages[random() % voltages.size()]);
            } else {
                csv += choice("--voltage", voltages[random() % voltages.size()]) + ',';
                csv += choice("--condition", std::vector<std::string>{"dc", "ac", "AC", ""}[random() % 4]) + ',';
                // One row in five is continuous.
                continuous = random() % 5 == 0;
                csv += continuous ? "yes" : "no";
                if (continuous) args.push_back("--continuous");
            }
            const bool withEnergy = random() % 3 == 0;  // energy entries in a third of the rows
            for (const RandomEntry& e : entries) {
                // Non-energy entries always get a text. Energy entries are empty unless the row
                // was chosen for energy.
                const std::string text = !e.energy || withEnergy ? RandomText(random, e) : "";
                // Texts holding a comma, such as "1,5", are quoted so the row keeps its column
                // count.
                csv += ',' + (text.find(',') == std::string::npos ? text : '"' + text + '"');
                const bool timing = std::string(e.column) == "time" || std::string(e.column) == "period";
                if (continuous && timing) continue;  // the batch reads neither when continuous
                // Required and timing entries are passed even when empty, so the single command
                // sees the same empty text. Other empty entries are left out.
                if (e.required || timing || !text.empty()) {
                    args.insert(args.end(), {std::string("--") + e.column, text});
                }
            }
            csv += '\n';
            singles.push_back(args);
        }
        const std::string file = Write((kind + "-random.csv").c_str(), csv);
        const auto batch = ZunSize({"batch", kind, file, "--format", "jsonl", "--table", kTable, "--headroom"});
        // Status 2 would mean the generated file was not read as a batch.
        ASSERT_NE(batch.status, 2) << batch.err;
        std::istringstream lines(batch.out);
        std::string line;
        std::size_t row = 0;
        int sized = 0;
        for (; std::getline(lines, line); ++row) {
            ASSERT_LT(row, singles.size());
            nlohmann::json got = nlohmann::json::parse(line);
            EXPECT_EQ(got["row"], row + 1);
            got.erase("row");
            // A failing row is compared with its error fields kept, so the single command's JSON
            // must carry the same error and error_column.
            if (got["error"].is_null()) {
                got.erase("error");
                got.erase("error_column");
                ++sized;
            }
            const auto single = ZunSize(singles[row]);
            ASSERT_NE(single.status, 2) << single.err;
            EXPECT_EQ(got, nlohmann::json::parse(single.out))
                << kind << " row " << row + 1 << ": " << Joined(singles[row]);
        }
        // Every generated row gave exactly one line.
        EXPECT_EQ(row, singles.size()) << kind;
        EXPECT_GT(sized, 700) << kind;  // most rows size, so that their charts and figures are compared
    }
}

}  // namespace
}  // namespace zun
