// The sizing report: its text holds the inputs, the working and the model of
// both worked examples; its fonts are embedded; the same time gives the same
// bytes; an error writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "cases/coverage_map.hpp"
#include "common/numerics.hpp"
#include "energy/energy.hpp"
#include "error_of.hpp"
#include "common/file_write.hpp"
#include "report/pdf_document.hpp"
#include "report/report_content.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"
#include "support/pdf_tools.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

const std::filesystem::path kShippedTable = std::filesystem::path(ZUN_SOURCE_DIR) / "data" / "bked.txt";

class SizingReport : public ::testing::Test {
protected:
    // Made at a fixed time, read in Taiwan's time zone (a POSIX rule: no
    // zone files needed).
    SizingReport() {
        // SOURCE_DATE_EPOCH fixes the time the report prints, so the stamp expected in the simple
        // example holds on any day, and two writes can match byte for byte.
        setenv("SOURCE_DATE_EPOCH", "1765530000", 1);
        setenv("TZ", "CST-8", 1);
        // tzset makes the C library read the new TZ now, not the zone it cached before the fixture
        // ran.
        tzset();
    }
    // Both variables are removed and tzset is called again, so a test that runs later in the same
    // process reads neither the fixed time nor this zone.
    ~SizingReport() override {
        unsetenv("SOURCE_DATE_EPOCH");
        unsetenv("TZ");
        tzset();
    }

    // Every text, in order, is in the report's text.
    static void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
        // Each part is looked for from the end of the previous match, so {"Inputs", "20 A"} fails
        // if "20 A" appears only before "Inputs".
        std::size_t at = 0;
        for (const std::string& part : parts) {
            const std::size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << "'" << part << "' after position " << at << " in:\n" << text;
            // On a miss the position stays put, so the following parts are still checked and one
            // missing text does not make all the rest fail.
            if (found != std::string::npos) at = found + part.size();
        }
    }

    // Each test gets its own directory, which lets the failure test count every entry in it.
    test::TempDir dir;
};

TEST_F(SizingReport, SimpleWorkedExampleHoldsInputsWorkingAndModel) {
    const SimpleSelectionInputs in = examples::SimpleDuty();
    // The shipped table is used so the report can name it as the table shipped with the program.
    const SimpleSelectionResult r = CalculateSimpleSelection(in, FileTableSource(kShippedTable));
    ASSERT_FALSE(r.failure);
    const auto pdf = dir.path() / "simple.pdf";
    WriteSimpleReport(pdf, in, r);
    const std::string text = test::PdfText(pdf);
    // clang-format off
    ExpectInOrder(text, {"ZUN sizing report", "Current selection", ProgramVersion(), "2025-12-12 17:00 +08:00",
                         "bked.txt", "SHA-256", "the table shipped with ZUN_ST",
                         "Inputs", "380V", "VFD DCBUS", "\"20\"", "20 A", "\"45\"", "45 ℃", "\"10\"", "10 s",
                         "\"40\"", "40 s", "Working", "Duty d", "25 %ED", "Time index n", "100",
                         "Permissible current p", ReadableNumber(*r.permissibleCurrent) + " %", "Temperature factor",
                         "0.9", "Unit AC current I", ReadableNumber(*r.unitCurrent) + " A", "Equivalent current",
                         "Selection current x", ReadableNumber(*r.selectionCurrent) + " A", "Result", "ZUN-H02",
                         "25.5 A", "88.0 %", "Next smaller model", "ZUN-H01", "Headroom", "up to 22.6 A,", "50.3 ℃",
                         "H03 from 22.7 A", "Permissible current over working time",
                         "Exact values", "Unit AC current I", FormatSingle(*r.unitCurrent) + " A",
                         "Selection current x", FormatSingle(*r.selectionCurrent) + " A"});
    // clang-format on
    std::string packed = text;  // pdftotext writes "1 / 2" as "1/2"
    // Spaces are dropped from a copy only, so "1/2" and "2/2" confirm two numbered pages without
    // making the ordered check above depend on spacing.
    std::erase(packed, ' ');
    EXPECT_NE(packed.find("1/2"), std::string::npos);
    EXPECT_NE(packed.find("2/2"), std::string::npos);
    EXPECT_EQ(ReadableNumber(*r.unitCurrent), "18.759");  // 18.758965 for reading
}

// The energy section lists every entry its money and CO₂ figures use, and
// shows money as money and years to a tenth, so that a customer can check
// "Simple payback".
TEST_F(SizingReport, TheEnergySectionListsWhatItsMoneyUses) {
    const ElevatorTexts t = examples::Elevator();
    const ElevatorResult r = CalculateElevator(t, FileTableSource(kShippedTable));
    ASSERT_FALSE(r.failure);
    EnergyEntries e;
    e.usageCategory = "3";
    e.energyPrice = "0.3";
    e.currency = "EUR";
    e.unitPrice = "1500";
    e.co2PerKwh = "400";
    // The energy figures come from the inputs the elevator calculation parsed, and the entries
    // stay strings, as typed.
    const EnergyResult energy = ElevatorEnergy(*r.inputs, e);
    const auto pdf = dir.path() / "energy.pdf";
    WriteElevatorReport(pdf, t, r, &energy);
    const std::string text = test::PdfText(pdf);
    // The money and payback texts are built with MoneyText and YearsText themselves, so this test
    // checks that those figures appear and follow the entries, not which digits they hold.
    ExpectInOrder(text,
                  {"Energy and the alternative", "Energy price", "0.30 EUR/kWh", "Currency", "EUR",
                   "Unit price with installation", "1,500.00 EUR", "CO₂ of the mains", "400 g/kWh", "Savings per year",
                   MoneyText(*energy.savingsPerYear, "EUR"), "Simple payback", YearsText(*energy.paybackYears)});
}

// Hands every block on to a PDF and keeps each table cell's text.
class KeepingCells final : public ReportDocument {
public:
    explicit KeepingCells(PdfDocument& pdf) : pdf_(pdf) {}
    void Title(const std::string& text, const std::string& subtitle) override { pdf_.Title(text, subtitle); }
    void Heading(const std::string& text) override { pdf_.Heading(text); }
    void NewPage() override { pdf_.NewPage(); }
    void Paragraph(const std::string& text) override { pdf_.Paragraph(text); }
    void Table(const std::vector<double>& shares, const std::vector<std::vector<std::string>>& rows, bool header,
               const std::string& note) override {
        // Every row, the header row included, is flattened into cells in order before the table is
        // handed on, so the PDF is drawn exactly as it would be without this wrapper.
        for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
        pdf_.Table(shares, rows, header, note);
    }
    void Chart(const ChartSpec& chart) override { pdf_.Chart(chart); }
    void ChartPair(const ChartSpec& left, const ChartSpec& right) override { pdf_.ChartPair(left, right); }
    void Drawing(const Picture& picture) override { pdf_.Drawing(picture); }
    std::vector<std::string> cells;

private:
    PdfDocument& pdf_;
};

bool IsHanAt(const std::string& s, std::size_t k) {
    // U+3400..U+9FFF: three bytes, lead E3 (from 0x3400) to E9.
    const auto b = static_cast<unsigned char>(s[k]);
    // Only the lead byte and the second byte are read: U+3400 is E3 90 80 and passes, while U+33FF
    // is E3 8F BF and fails on its second byte. The k + 2 bound keeps both s[k + 1] and the third
    // byte inside the string.
    return k + 2 < s.size() && b >= 0xE3 && b <= 0xE9 && !(b == 0xE3 && static_cast<unsigned char>(s[k + 1]) < 0x90);
}

// The words of a cell a line must not break: split at spaces and after the
// Chinese punctuation marks, a figure kept with the unit or currency after
// it and a short bracket with what it follows; a run of more than ten
// Chinese characters is prose and may break anywhere.
std::vector<std::string> WordsOf(const std::string& cell) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t k = 0; k < cell.size();) {
        // Each mark is three bytes in UTF-8 and stays on the end of the piece it closes.
        static const std::vector<std::string> kBreaksAfter = {"，", "、", "；", "：", "）", "。"};
        bool after = false;
        for (const std::string& mark : kBreaksAfter) {
            // compare clamps the length at the end of the string, so a mark cut short near the end
            // simply does not match.
            if (cell.compare(k, mark.size(), mark) == 0) {
                piece += mark;
                k += mark.size();
                after = true;
                break;
            }
        }
        // A full-width opening bracket closes the current piece and starts the next one, so it
        // stays with the text it opens.
        const bool opening = !after && cell.compare(k, 3, "（") == 0;  // begins the next piece
        if (after || opening || cell[k] == ' ') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
            // After a mark, k has already moved past it; after a space, ++k skips it. The space
            // itself is never kept in a piece.
            if (opening) {
                piece = "（";
                k += 3;
            } else if (!after) {
                ++k;
            }
            continue;
        }
        // Any other byte, including each byte of a multi-byte character, is appended as it comes.
        piece += cell[k++];
    }
    if (!piece.empty()) pieces.push_back(piece);
    std::vector<std::string> words;
    for (const std::string& p : pieces) {
        // Pieces are never empty, so p[0] is always readable. A piece joins the previous word when
        // that word ends in a digit or '%' and the piece does not start with a digit or '-'. For
        // example, "20 A" stays one word, while "20 45" stays two.
        const bool figure =
            !words.empty() && !words.back().empty() &&
            (std::isdigit(static_cast<unsigned char>(words.back().back())) || words.back().back() == '%');
        const bool unit = !std::isdigit(static_cast<unsigned char>(p[0])) && p[0] != '-';
        // An ASCII bracket piece of at most eight bytes joins whatever precedes it. "ZUN-H01 (15.8
        // A)" splits into "ZUN-H01", "(15.8" and "A)": the bracket rule joins "(15.8", and the
        // figure rule then joins "A)", because the word now ends in '8'.
        const bool bracket = p[0] == '(' && p.size() <= 8;
        if (!words.empty() && ((figure && unit) || bracket)) {
            words.back() += " " + p;
        } else {
            words.push_back(p);
        }
    }
    std::vector<std::string> kept;
    for (const std::string& w : words) {
        // Run counts consecutive Han characters. Continuation bytes leave it alone; any other lead
        // byte or ASCII byte resets it. Adding 2 to k, plus the loop's ++k, steps over one
        // three-byte character.
        std::size_t run = 0, longest = 0;
        for (std::size_t k = 0; k < w.size(); ++k) {
            if (IsHanAt(w, k)) {
                longest = std::max(longest, ++run);
                k += 2;
            } else if ((static_cast<unsigned char>(w[k]) & 0xC0) != 0x80) {
                run = 0;
            }
        }
        // Words with more than ten Han characters in a row are prose and are not checked; words
        // that are only spaces are dropped.
        if (longest <= 10 && w.find_first_not_of(" ") != std::string::npos) kept.push_back(w);
    }
    return kept;
}

// The report of two lifts in each language: no table cell breaks a word,
// a figure from its unit or a term of Chinese across lines (pdftotext's
// lines).
TEST_F(SizingReport, TableCellsBreakOnlyBetweenWordsInBothLanguages) {
    // The second lift uses different loads, speed and ratio, so the two lifts give tables with
    // different figures.
    ElevatorTexts second = examples::Elevator();
    second.maxLoad = "1600";
    second.carWeight = "1900";
    second.speed = "105";
    second.reductionRatio = "35";
    EnergyEntries e;
    e.usageCategory = "4";
    e.energyPrice = "4.5";
    // A Chinese currency name makes money cells carry non-Latin units in both languages.
    e.currency = "新台幣";
    e.unitPrice = "150000";
    e.co2PerKwh = "495";
    for (const Language language : {Language::Chinese, Language::English}) {
        // SetTextLanguage is process-wide, which is why the language is set back after the loop.
        SetTextLanguage(language);
        int lift = 0;
        for (const ElevatorTexts& t : {examples::Elevator(), second}) {
            const ElevatorResult r = CalculateElevator(t, FileTableSource(kShippedTable));
            ASSERT_FALSE(r.failure);
            const EnergyResult energy = ElevatorEnergy(*r.inputs, e);
            // The lift number and language tag give each of the four reports its own file.
            const auto pdf = dir.path() / ("lift-" + std::to_string(++lift) + LanguageTag(language) + ".pdf");
            std::vector<std::string> cells;
            {
                FileWrite out(pdf, "The report");
                PdfDocument doc(&out, "report", "2026-12-14T06:31:00Z");
                KeepingCells keeping(doc);
                // DrawElevatorReport is called with the wrapper instead of WriteElevatorReport, so
                // every table cell the report draws is captured.
                DrawElevatorReport(keeping, GatherReportFacts(*r.table), *r.table, t, r, &energy);
                doc.Finish();
                out.Commit();
                cells = keeping.cells;
            }
            // A no-break space reads as a space; a word joiner as nothing.
            std::string raw = std::regex_replace(test::PdfText(pdf), std::regex("\xC2\xA0"), " ");
            raw = std::regex_replace(raw, std::regex("\xE2\x81\xA0"), "");
            // pdftotext reads a narrow space as none and a wide one as
            // several: spaces do not count, lines do.
            std::string text = raw;
            // With spaces removed from both the text and each word, a word is found only if no
            // line break falls inside it.
            std::erase(text, ' ');
            std::size_t words = 0;
            for (const std::string& cell : cells) {
                for (std::string word : WordsOf(cell)) {
                    ++words;
                    std::erase(word, ' ');
                    EXPECT_NE(text.find(word), std::string::npos)
                        << LanguageTag(language) << ", lift " << lift << ": \"" << word << "\" of the cell \"" << cell
                        << "\" is broken across lines";
                }
            }
            // A floor on checked words, so a capture that collected few or no cells cannot pass
            // quietly.
            EXPECT_GT(words, 300u);
        }
    }
    // The language is put back to Design, so tests that run afterwards see neither Chinese nor
    // English texts left by this one.
    SetTextLanguage(Language::Design);
}

// Values for reading: five significant digits, no trailing zeros, never an
// exponent in the range a report meets.
TEST(ReadableNumbers, FiveSignificantDigitsTrailingZerosDropped) {
    // These cases show where the plain rule bends. Values of six integer digits keep all of them,
    // rounded, as 123456.7 gives "123457". Rounding can carry, as 9.999996 gives "10". Negative
    // zero loses its sign. At 1e-7, outside the report's range, an exponent appears.
    const std::pair<double, const char*> cases[] = {{23.000002, "23"},
                                                    {6.2341137, "6.2341"},
                                                    {1433.1213, "1433.1"},
                                                    {0.05, "0.05"},
                                                    {-4.8888629, "-4.8889"},
                                                    {11352.238, "11352"},
                                                    {123456.7, "123457"},
                                                    {0.00012345678, "0.00012346"},
                                                    {0, "0"},
                                                    {-0.0, "0"},
                                                    {134.54053, "134.54"},
                                                    {26.25, "26.25"},
                                                    {9.999996, "10"},
                                                    {1e-7, "1e-07"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ReadableNumber(value), text) << value;
}

TEST_F(SizingReport, ElevatorWorkedExampleHoldsEverySegmentAndTheRequirement) {
    ElevatorTexts t = examples::Elevator();
    t.weighting = "0.62";  // corrected, with its Chinese message
    const ElevatorResult r = CalculateElevator(t, FileTableSource(kShippedTable));
    // The streamed message is evaluated only when the assertion fails, so failure is dereferenced
    // only when it is set.
    ASSERT_FALSE(r.failure) << r.failure->text();
    const auto pdf = dir.path() / "elevator.pdf";
    WriteElevatorReport(pdf, t, r);
    const std::string text = test::PdfText(pdf);
    // clang-format off
    ExpectInOrder(text, {"ZUN sizing report", "Elevator application", "Inputs", "\"1000\"", "1000 kg",
                         "\"0.62\"", "corrected", "Car mass", "Counterweight mass",
                         "Motor demand speed", "Shown as 1433.1 rpm", "Shown as " + *r.torqueText + " kg-m",
                         "up accelerate", "down decelerate", "Feedback pattern", "Working time t1",
                         "Duty d1", "Time index idx1", "Permissible current p1", "Equivalent current x1",
                         "Equivalent current x", "Energy returned", "Average regenerative",
                         "Peak regenerative power", "Result", "Messages", "最大配重係數",
                         "Motor speed over one cycle", "VFD and unit current over one cycle",
                         "Permissible current over working time", "Exact values", "Working time t1",
               // clang-format on
               FormatSingle(r.requirement->workingTime) + " s"});
    // The model name is looked for only when a model was chosen; otherwise the report must say
    // "none".
    EXPECT_NE(text.find(r.model ? r.model->name : "none"), std::string::npos);
    // The segments' note stays under its table, never alone atop a page.
    const std::string note = "A segment feeds back when its DC-bus power is below zero";
    const std::size_t at = text.find(note);
    ASSERT_NE(at, std::string::npos);
    // pdftotext ends each page with a form feed. Equal results for the last form feed before the
    // note and before "down decelerate" put both on the same page, and two npos results mean both
    // are on the first page.
    EXPECT_EQ(text.rfind('\f', at), text.rfind('\f', text.find("down decelerate")));
    const std::string pages = test::CommandOutput("pdfinfo '" + pdf.string() + "' | grep Pages");
    // pdfinfo prints "Pages:" and a number; atoi skips the spaces after the colon.
    const int count = std::atoi(pages.substr(pages.find(':') + 1).c_str());
    std::string packed = text;  // pdftotext writes "1 / 2" as "1/2"
    std::erase(packed, ' ');
    // Every page from 1 to the count must carry its "k/count" footer, not just the first and last.
    for (int k = 1; k <= count; ++k) {
        EXPECT_NE(packed.find(std::to_string(k) + "/" + std::to_string(count)), std::string::npos) << k;
    }
}

TEST_F(SizingReport, ACoverageMapEndsTheReportWithTheCaseMarked) {
    const ElevatorTexts t = examples::Elevator();
    const TableSource tables = FileTableSource(kShippedTable);
    const ElevatorResult r = CalculateElevator(t, tables);
    // Each range reads "name:from:to:values", as the expected heading "speed (30 to 150, 40
    // values)" shows.
    const auto [x, y] = ReadMapRanges("speed:30:150:40", "max-load:300:3000:40", true);
    // The pair is the point the map marks as the case.
    const ReportMap map{MapElevator(t, x, y, tables), std::make_pair(60.0, 1000.0)};
    const auto pdf = dir.path() / "map.pdf";
    WriteElevatorReport(pdf, t, r, nullptr, {}, &map);
    const std::string text = test::PdfText(pdf);
    ExpectInOrder(text,
                  {"Exact values", "Coverage map", "speed (30 to 150, 40 values) and max-load (300 to 3000, 40 values)",
                   "Models over speed and max-load, 380 V class", "ZUN-H01 (15.8 A)", "ZUN-H07 (73.5 A)", "the case"});
    // On the last page, whole.
    EXPECT_EQ(text.find('\f', text.find("Coverage map")), text.rfind('\f'));
}

TEST_F(SizingReport, FontsAreEmbeddedAndTheSameTimeGivesTheSameBytes) {
    const ElevatorTexts t = examples::Elevator();
    const ElevatorResult r = CalculateElevator(t, FileTableSource(kShippedTable));
    const auto first = dir.path() / "first.pdf";
    const auto second = dir.path() / "second.pdf";
    WriteElevatorReport(first, t, r);
    WriteElevatorReport(second, t, r);
    // Equal bytes depend on the fixed time set in the fixture; without it, each write could stamp
    // a different time.
    EXPECT_EQ(test::FileBytes(first), test::FileBytes(second));
    const std::string fonts = test::PdfFonts(first);
    std::smatch m;
    int count = 0;
    std::string rest = fonts;
    // The regex matches one pdffonts row: the name, the type, one encoding token, then the
    // embedded column, which is captured third.
    const std::regex line(R"((\S+)\s+(TrueType|CID TrueType|Type 1|Type 3|CID Type 0C?)\s+\S+\s+(yes|no))");
    while (std::regex_search(rest, m, line)) {
        EXPECT_EQ(m[3], "yes") << m[1] << " is not embedded:\n" << fonts;
        ++count;
        // Searching resumes after each match, so every listed font is checked once.
        rest = m.suffix();
    }
    // At least two matches are required, so a change in pdffonts' layout that matches nothing
    // cannot pass.
    EXPECT_GE(count, 2) << fonts;
}

TEST_F(SizingReport, AFailedCalculationWritesNothingAndLeavesAFileAlone) {
    ElevatorTexts t = examples::Elevator();
    // A load that is not a number makes the calculation fail, and the message below quotes it.
    t.maxLoad = "abc";
    const ElevatorResult r = CalculateElevator(t, FileTableSource(kShippedTable));
    ASSERT_TRUE(r.failure);
    // A report already in place must survive the failed write untouched.
    const auto existing = dir.Write("kept.pdf", "the old report");
    EXPECT_EQ(test::ErrorOf([&] { WriteElevatorReport(existing, t, r); }),
              "No report is written for a calculation that ended in an error: 'abc' is not a valid floating point "
              "value");
    EXPECT_EQ(test::FileBytes(existing), "the old report");
    // Nothing is left behind beside it either.
    int files = 0;
    // Counting every entry catches a temporary file left beside the kept one.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
    // A folder that cannot take the file: an error, and no temporary file.
    const SimpleSelectionResult ok = CalculateSimpleSelection(examples::SimpleDuty(), FileTableSource(kShippedTable));
    // The parent directory does not exist, so the write must fail with the system's reason in its
    // message.
    EXPECT_NE(test::ErrorOf([&] {
                  WriteSimpleReport(dir.path() / "missing" / "r.pdf", examples::SimpleDuty(), ok);
              }).find("cannot be written: No such file or directory"),
              std::string::npos);
}

TEST_F(SizingReport, ATableOfItsOwnIsNamedAsSuch) {
    DeratingTable table = test::MakeTable();
    // Changing one entry makes the table differ from the shipped one, so the report must name it
    // as the user's own.
    test::Entry(table, 1, 100) = 130.0f;
    const auto own = dir.Write("own.txt", test::TableText(table));
    const SimpleSelectionResult r = CalculateSimpleSelection(examples::SimpleDuty(), FileTableSource(own));
    const auto pdf = dir.path() / "own.pdf";
    WriteSimpleReport(pdf, examples::SimpleDuty(), r);
    const std::string text = test::PdfText(pdf);
    EXPECT_NE(text.find("not the shipped table"), std::string::npos);
    // FileSha256 returns the hash and sets the byte count through its reference; both must appear
    // in the text.
    std::uintmax_t bytes = 0;
    EXPECT_NE(text.find(FileSha256(own, bytes)), std::string::npos);
    EXPECT_NE(text.find(std::to_string(bytes) + " bytes"), std::string::npos);
    // A table changed after the calculation is not reported as the one used.
    dir.Write("own.txt", test::TableText(test::MakeTable(90.0f)));
    EXPECT_NE(test::ErrorOf([&] { WriteSimpleReport(pdf, examples::SimpleDuty(), r); }).find("has changed"),
              std::string::npos);
}

}  // namespace
}  // namespace zun
