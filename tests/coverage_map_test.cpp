// Coverage maps and the what-if pictures: every cell is the single case with
// two entries' texts replaced; the ranges are read strictly; the pictures
// hold what the map and the sweep hold; zun-size map writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cases/coverage_map.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/error.hpp"
#include "error_of.hpp"
#include "rating/unit_catalogue.hpp"
#include "support/pdf_tools.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

std::optional<std::string> ModelName(const std::optional<UnitModel>& model) {
    return model ? std::optional<std::string>(model->name) : std::nullopt;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(CoverageMap, TheRangesAreReadStrictly) {
    const struct {
        const char* x;
        const char* y;
        bool elevator;
        const char* error;  // "" when read
        // clang-format off
    } cases[] = {
        {"speed:30:150:200", "max-load:300:3000:200", true, ""},
        {"time:1:40:2", "current:5:100:1000", false, ""},
        {"time:1:40:2", "current:5:100:1001", false, "A map has at most 1000 values along a side; current asks for 1001"},
        {"current:1:40:20", "current:5:100:20", false, "The map's two entries must differ; both are current"},
        {"speed:1:40:20", "current:5:100:20", false, "'speed' is not an entry that can vary"},
        {"time:40:1:20", "current:5:100:20", false, "FROM must lie below TO"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string error = test::ErrorOf([&] { ReadMapRanges(c.x, c.y, c.elevator); });
        if (*c.error == '\0') {
            EXPECT_EQ(error, "(no error)") << c.x << " " << c.y;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.x << " " << c.y << ": " << error;
        }
    }
}

TEST(CoverageMap, EveryCellIsTheSingleCase) {
    const TableSource tables = FileTableSource(kTable);
    // A duty over time and period: a period below the working time, and a
    // period of 0, fail; large currents need more than the largest model.
    const SimpleSelectionInputs duty = examples::SimpleDuty();
    const auto [tx, ty] = ReadMapRanges("time:0:40:9", "current:5:120:12", false);
    const CoverageMap simple = MapSimple(duty, tx, ty, tables);
    ASSERT_EQ(simple.cells.size(), 9u * 12u);
    bool over = false, failed = false;
    for (std::size_t j = 0; j < simple.yTexts.size(); ++j) {
        for (std::size_t i = 0; i < simple.xTexts.size(); ++i) {
            SimpleSelectionInputs single = duty;
            single.workingTimeText = simple.xTexts[i];
            single.currentText = simple.yTexts[j];
            const SimpleSizing s = SizeSimpleCase(single, {}, tables);
            const MapCell& c = simple.At(i, j);
            EXPECT_EQ(c.model, ModelName(s.result.model)) << i << "," << j;
            EXPECT_EQ(c.selectionCurrent, s.failure ? std::nullopt : s.result.selectionCurrent) << i << "," << j;
            EXPECT_EQ(c.failed, s.failure.has_value()) << i << "," << j;
            if (s.failure) {
                EXPECT_EQ(c.errorEntry, s.failure->entry());
            }
            over = over || c.status == "over current";
            failed = failed || c.failed;
        }
    }
    EXPECT_TRUE(over);
    EXPECT_TRUE(failed);

    const ElevatorTexts lift = examples::Elevator();
    const auto [sx, ly] = ReadMapRanges("speed:0:150:7", "max-load:0:3000:6", true);
    const CoverageMap elevator = MapElevator(lift, sx, ly, tables);
    ASSERT_EQ(elevator.cells.size(), 42u);
    for (std::size_t k = 0; k < elevator.cells.size(); ++k) {
        ElevatorTexts single = lift;
        single.speed = elevator.xTexts[k % 7];
        single.maxLoad = elevator.yTexts[k / 7];
        const ElevatorSizing s = SizeElevatorCase(single, {}, tables);
        const MapCell& c = elevator.cells[k];
        EXPECT_EQ(c.model, ModelName(s.result.model)) << single.speed << " " << single.maxLoad;
        EXPECT_EQ(c.failed, s.failure.has_value()) << single.speed << " " << single.maxLoad;
        EXPECT_EQ(c.status, s.failure ? ErrorBoxText(s.failure->text()) : SizingStatus(s.result));
    }
}

TEST(CoverageMap, StoppingKeepsTheRowsDone) {
    const TableSource tables = FileTableSource(kTable);
    const auto [x, y] = ReadMapRanges("speed:30:150:10", "max-load:300:3000:10", true);
    std::vector<std::size_t> told;
    const CoverageMap map = MapElevator(examples::Elevator(), x, y, tables, [&](std::size_t done, std::size_t total) {
        told.push_back(done);
        EXPECT_EQ(total, 100u);
        return done < 30;
    });
    EXPECT_EQ(told, (std::vector<std::size_t>{10, 20, 30}));
    EXPECT_EQ(map.cells.size(), 30u);
    EXPECT_FALSE(map.complete);
    EXPECT_NE(SvgText(CoveragePicture(map, std::nullopt)).find("Stopped: 3 of 10 rows"), std::string::npos);
}

TEST(WhatIfPictures, TheMapShowsItsModelsBoundariesAndTheCase) {
    const TableSource tables = FileTableSource(kTable);
    const ElevatorTexts lift = examples::Elevator();
    const auto [x, y] = ReadMapRanges("speed:30:150:40", "max-load:300:3000:40", true);
    const CoverageMap map = MapElevator(lift, x, y, tables);
    const std::string svg = SvgText(CoveragePicture(map, std::make_pair(60.0, 1000.0)));
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The legend names the models the map holds, and no other.
    std::set<std::string> models;
    for (const MapCell& c : map.cells) models.insert(c.model.value_or("none"));
    EXPECT_EQ(models,
              (std::set<std::string>{"ZUN-H01", "ZUN-H02", "ZUN-H03", "ZUN-H04", "ZUN-H05", "ZUN-H06", "ZUN-H07"}));
    for (const char* shown :
         {">ZUN-H01 (15.8 A)<", ">ZUN-H07 (73.5 A)<", ">Speed (m/min)<", ">Max. load (kg)<", ">the case<"}) {
        EXPECT_NE(svg.find(shown), std::string::npos) << shown;
    }
    EXPECT_EQ(svg.find("ZUN-H08"), std::string::npos);
    // Each row is drawn as runs of one model; a row crossing k boundaries is
    // k + 1 runs, and the boundaries are one path.
    EXPECT_LT(Count(svg, "<rect"), 40u * 8u);
    EXPECT_EQ(Count(svg, "<circle"), 2u);  // the case's point and its key
    // A case outside the map is not marked.
    EXPECT_EQ(Count(SvgText(CoveragePicture(map, std::make_pair(10.0, 1000.0))), "<circle"), 0u);
    // Numbers are written with the point, texts escaped.
    EXPECT_FALSE(std::regex_search(svg, std::regex("[0-9],[0-9]")));
    Picture p;
    p.title = "a < b & \"c\"";
    EXPECT_NE(SvgText(p).find("<title>a &lt; b &amp; &quot;c&quot;</title>"), std::string::npos);
}

TEST(WhatIfPictures, TheSweepShowsTheCurrentTheLimitsAndTheCase) {
    const TableSource tables = FileTableSource(kTable);
    const SimpleSelectionInputs duty = examples::SimpleDuty();
    const SweepRange range = ReadSweepRange("current:5:60:12", false);
    const auto points = SweepSimple(duty, {}, range, tables);
    const std::string svg = SvgText(SweepPicture(range, points, duty.voltage, 20.0));
    // One dot per value, the case's value a line with its label.
    EXPECT_EQ(Count(svg, "<circle"), 12u);
    EXPECT_NE(svg.find(">the case<"), std::string::npos);
    // Every model whose limit lies within the plot is a dashed line with its name.
    const double top = *points.back().limit;
    for (const UnitModel& m : UnitCatalogue(VoltageClass::V380)) {
        EXPECT_EQ(svg.find(std::string(">") + m.name + "<") != std::string::npos, m.limit <= top * 1.08) << m.name;
    }
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
}

TEST(CoverageMap, ZunSizeWritesTheMapAsCsvAndSvg) {
    const fs::path dir = fs::temp_directory_path() / "zun-map-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string csv = (dir / "map.csv").string(), svg = (dir / "map.svg").string();
    auto r = test::RunZunSize({"map",       "simple", "--x",         "time:0:40:5", "--y",           "current:10:30:3",
                               "--voltage", "380",    "--condition", "dc",          "--temperature", "45",
                               "--period",  "40",     "--table",     kTable,        "--csv",         csv,
                               "--svg",     svg});
    // The time of 0 is an error in every row of the map; the map goes on.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "zun-size: 3 of 15 cells ended in an error\n");
    EXPECT_NE(r.out.find("Models over time (0 to 40, 5 values) and current (10 to 30, 3 values)"), std::string::npos)
        << r.out;
    std::ifstream in(csv);
    std::stringstream text;
    text << in.rdbuf();
    const std::string rows = text.str();
    EXPECT_EQ(rows.substr(0, rows.find("\r\n")), "time,current,model,selection_current,status,error,error_column");
    EXPECT_EQ(Count(rows, "\r\n"), 16u);
    // (10 s, 20 A) is the worked example: what zun-size simple gives.
    EXPECT_NE(rows.find("\r\n10,20,ZUN-H02,22.444447,sized,,\r\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find("\r\n0,10,,,error,"), std::string::npos) << rows;
    EXPECT_TRUE(fs::exists(svg));

    // The other entries are needed; the map's two are not.
    r = test::RunZunSize({"map", "simple", "--x", "time:1:40:5", "--y", "current:10:30:3", "--voltage", "380",
                          "--condition", "dc", "--period", "40", "--table", kTable});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zun-size: map needs --temperature (all but the two entries of the map)\n");
    r = test::RunZunSize(
        {"map", "elevator", "--x", "speed:1:2:2", "--y", "speed:1:2:2", "--suspension", "1:1", "--table", kTable});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: --x/--y: The map's two entries must differ; both are speed.\n");
    // The report ends with the map when asked; the map needs the report.
    const std::string pdf = (dir / "report.pdf").string();
    r = test::RunZunSize({"simple",       "--voltage",       "380",  "--condition", "dc", "--current",
                          "20",           "--temperature",   "45",   "--time",      "10", "--period",
                          "40",           "--table",         kTable, "--report",    pdf,  "--map",
                          "time:1:40:10", "current:5:100:10"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(test::PdfText(pdf).find("Models over time and current, 380 V class"), std::string::npos);
    r = test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45",
                          "--time", "10", "--period", "40", "--table", kTable, "--map", "time:1:40:10",
                          "current:5:100:10"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--map requires --report"), std::string::npos) << r.err;
    r = test::RunZunSize({"simple",       "--voltage",     "380",  "--condition", "dc", "--current",
                          "20",           "--temperature", "45",   "--time",      "10", "--period",
                          "40",           "--table",       kTable, "--report",    pdf,  "--map",
                          "time:1:40:10", "speed:5:100:10"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("zun-size: --map: 'speed' is not an entry that can vary"), std::string::npos) << r.err;

    // A picture that cannot be written is an error, and no file is left.
    r = test::RunZunSize({"sweep", "simple", "--vary", "current:10:30:5", "--voltage", "380", "--condition", "dc",
                          "--temperature", "45", "--time", "10", "--period", "40", "--table", kTable, "--svg",
                          (dir / "missing" / "sweep.svg").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The picture"), std::string::npos) << r.err;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zun
