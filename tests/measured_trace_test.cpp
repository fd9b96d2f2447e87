// A measured trace: each reading rule, each refusal naming its line and
// column, the gaps, the worst window against a brute-force search, and the
// duty it hands over sized as zun-size simple sizes the same texts.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/trace_sizing.hpp"
#include "common/error.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "duty/measured_trace.hpp"
#include "error_of.hpp"
#include "report/report_facts.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

const std::string kTable = std::string(ZUN_SOURCE_DIR) + "/data/bked.txt";

TraceOptions With(void (*set)(TraceOptions&)) {
    TraceOptions o;
    set(o);
    return o;
}

TEST(MeasuredTrace, EachReadingRule) {
    const struct {
        const char* name;
        const char* text;
        TraceOptions options;
        std::vector<TraceSample> samples;
        // clang-format off
    } cases[] = {
        {"a header, commas, seconds", "time,current\n0,5\n1,10\n2,0\n", {}, {{0, 5}, {1, 10}, {2, 0}}},
        {"no header: columns by position", "0,5\n1,10\n2,0\n", {}, {{0, 5}, {1, 10}, {2, 0}}},
        {"semicolons and decimal commas, two information lines skipped",
         "Logger XY-3000\nChannel 2\nZeit [ms];Strom\n0;1,5\n500;2,25\n1000;0\n",
         With([](TraceOptions& o) { o.skipLines = 2; }),
         {{0, 1.5}, {0.5, 2.25}, {1, 0}}},
        {"tabs, microseconds from the header", "t (us)\tI\n0\t1\n250\t2\n", {}, {{0, 1}, {0.00025, 2}}},
        {"µs in the header", "t [µs],I\n0,1\n4,2\n", {}, {{0, 1}, {0.000004, 2}}},
        {"--time-unit over the header", "t [ms],I\n0,1\n4,2\n",
         With([](TraceOptions& o) { o.timeUnit = TimeUnit::Seconds; }), {{0, 1}, {4, 2}}},
        {"comments, blank lines, CRLF and a byte-order mark", "\xEF\xBB\xBF# trace\r\ntime,current\r\n\r\n0,1\r\n# pause\r\n1,2",
         {}, {{0, 1}, {1, 2}}},
        {"columns by name in any case, in another order", "I,junk,Time\n3,x,0\n4,y,2\n",
         With([](TraceOptions& o) { o.timeColumn = "time"; o.currentColumn = "i"; }), {{0, 3}, {2, 4}}},
        {"quoted cells", "\"time\",\"current, A\"\n\"0\",\"1\"\n\"1\",\"2\"\n",
         With([](TraceOptions& o) { o.currentColumn = "current, A"; }),
         {{0, 1}, {1, 2}}},
        {"the braking sign negative: positive values are motoring", "0,-4\n1,3\n2,-2\n",
         With([](TraceOptions& o) { o.brakingNegative = true; }),
         {{0, 4}, {1, 0}, {2, 2}}},
        {"signs and exponents as loggers write them", "0,+5\n1,+2.5E+1\n2,-1e0\n", {}, {{0, 5}, {1, 25}, {2, 0}}},
        {"power in kW over the bus voltage", "t,P [kW]\n0,6.4\n1,-1\n",
         With([](TraceOptions& o) { o.powerColumn = "P [kW]"; o.busVoltage = 640; }), {{0, 10}, {1, 0}}},
        {"power in kW written (kW), time in (ms)", "time (ms),P (kW)\n0,6.4\n500,-1\n",
         With([](TraceOptions& o) { o.powerColumn = "2"; o.busVoltage = 640; }), {{0, 10}, {0.5, 0}}},
        {"no header, lines ending in a separator: the first line is a sample", "0,20,\n1,5,\n2,0,\n", {},
         {{0, 20}, {1, 5}, {2, 0}}},
        {"a header ending in a separator", "time,current,\n0,3,\n1,4,\n", {}, {{0, 3}, {1, 4}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const MeasuredTrace t = ReadTraceText(c.text, c.options);
        ASSERT_EQ(t.samples.size(), c.samples.size()) << c.name;
        for (std::size_t k = 0; k < c.samples.size(); ++k) {
            EXPECT_DOUBLE_EQ(t.samples[k].time, c.samples[k].time) << c.name << " sample " << k;
            EXPECT_DOUBLE_EQ(t.samples[k].braking, c.samples[k].braking) << c.name << " sample " << k;
        }
    }
    EXPECT_EQ(ReadTraceText("a;b\n0;1\n1;1\n", {}).layout.separator, ';');
    EXPECT_FALSE(ReadTraceText("0,1\n1,1\n", {}).layout.header);
}

TEST(MeasuredTrace, RefusalsNameTheLineAndTheColumn) {
    const struct {
        const char* text;
        TraceOptions options;
        const char* error;
        const char* entry;
        // clang-format off
    } cases[] = {
        {"time,current\n0,1\n2,1\n2,3\n", {}, "Line 4, column 'time': the time 2 s does not rise above the one before (2 s)",
         "time-column"},
        {"time,current\n0,1\n1,abc\n", {}, "Line 3, column 'current': 'abc' is not a number", "current-column"},
        {"time,current\n0,1\n1,\n", {}, "Line 3, column 'current': '' is not a number", "current-column"},
        {"time,current\n0,1\n1\n", {}, "Line 3 has 1 cell where the header has 2", ""},
        // A line of more or fewer cells than the header, or the first line, is refused whole.
        {"time,current\n0,1\n1,2,3\n", {}, "Line 3 has 3 cells where the header has 2", ""},
        {"0,1\n1,2,3\n", {}, "Line 2 has 3 cells where the first line has 2", ""},
        {"time;current\n0;1\n1;2;3\n", {}, "Line 3 has 3 cells where the header has 2", ""},
        {"time [ms],current [A]\n0,5\n1000,15,9\n2000,0\n", {},
         "Line 3 has 3 cells where the header has 2: its ',' look like decimal commas, which a file separated by commas "
         "cannot hold; separate its columns with ';' or tabs",
         ""},
        {"time,current,x\n0,1,\"a\"\n1,2,\"b,c\",d\n", {}, "Line 3 has 4 cells where the header has 3", ""},
        {"time,current\n0,1\n", {}, "The trace holds 1 sample: it needs at least two", ""},
        {"time,current\n", {}, "The trace holds 0 samples: it needs at least two", ""},
        {"time,current\n0,1\n1,1\n", With([](TraceOptions& o) { o.currentColumn = "amps"; }),
         "--current-column 'amps' is not a column of the trace (line 1 has time, current)", "current-column"},
        {"time,current\n0,1\n1,1\n", With([](TraceOptions& o) { o.currentColumn = "3"; }),
         "--current-column '3' is not a column of the trace", "current-column"},
        {"t,P\n0,1\n1,1\n", With([](TraceOptions& o) { o.powerColumn = "P"; }),
         "A power column needs the DC-bus voltage", "bus-voltage"},
        {"0,0\n1,-5\n2,0\n", {}, "The trace holds no braking current", ""},
        // The last sample holds for no time: braking there alone is none.
        {"0,0\n1,0\n2,50\n", {}, "The trace holds no braking current", ""},
        {"0,1\n1,1\n", With([](TraceOptions& o) { o.period = 2; }),
         "The period 2 s must lie above 0 and within the trace's 1 s", "period"},
        {"0,1\n1,1\n", With([](TraceOptions& o) { o.period = 0; }), "The period 0 s must lie above 0", "period"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Error error("");
        try {
            ReadTraceText(c.text, c.options);
            ADD_FAILURE() << c.text << ": read";
            continue;
        } catch (const Error& e) {
            error = e;
        }
        EXPECT_EQ(error.text().substr(0, std::string(c.error).size()), c.error) << c.text;
        EXPECT_EQ(error.entry(), c.entry) << c.text;
    }
}

TEST(MeasuredTrace, GapsAreSaidWithTheirLineAndHeld) {
    std::string text = "# a logger that paused\ntime,current\n";
    for (int k = 0; k <= 100; ++k) text += std::to_string(k) + ",1\n";
    text += "130,1\n131,0\n";  // a 29 s step after 100 s, on line 103
    const MeasuredTrace t = ReadTraceText(text, {});
    ASSERT_EQ(t.summary.gapCount, 1u);
    EXPECT_EQ(t.summary.gaps[0].line, 103u);
    EXPECT_EQ(t.summary.gaps[0].start, 100);
    EXPECT_EQ(t.summary.gaps[0].length, 30);
    EXPECT_EQ(t.summary.warnings[0],
              "A gap at line 103: 30 s from 100 s, more than ten times the median step of 1 s; its current is held "
              "throughout");
    // Held like any other step: the whole trace's charge counts it.
    EXPECT_DOUBLE_EQ(t.summary.ampereSeconds, 131);
    // Ten are listed, the rest counted.
    std::string many = "0,1\n";
    double time = 0;
    for (int k = 0; k < 200; ++k) many += std::to_string(time += (k % 10 == 9 ? 50 : 1)) + ",1\n";
    const MeasuredTrace m = ReadTraceText(many, {});
    EXPECT_EQ(m.summary.gapCount, 20u);
    EXPECT_EQ(m.summary.gaps.size(), kMaxListedGaps);
    EXPECT_EQ(m.summary.warnings.back(), "10 more gaps are not listed");
}

// A gap names its own line however the lines between samples run: a
// comment after every sample, blank lines now and then, both at random.
TEST(MeasuredTrace, GapsNameTheirLineWhateverLinesAreSkipped) {
    std::mt19937_64 random(17);
    for (int pattern = 0; pattern < 4; ++pattern) {
        std::string text = "time,current\n";
        double time = 0;
        for (int k = 0; k < 3000; ++k) {
            time += k % 500 == 250 ? 100 : 1;  // six gaps of 100 s
            text += std::to_string(time) + ",1\n";
            const int skipped = pattern == 0   ? 0
                                : pattern == 1 ? 1
                                : pattern == 2 ? static_cast<int>(random() % 3)
                                               : (k % 7 == 0 ? 2 : 1);
            for (int s = 0; s < skipped; ++s) text += s % 2 ? "\n" : "# pause\n";
        }
        // Each sample's line, counted here.
        std::vector<std::size_t> sampleLines;
        std::istringstream lines(text);
        std::size_t at = 1;
        for (std::string l; std::getline(lines, l); ++at) {
            if (at > 1 && !l.empty() && l[0] != '#') sampleLines.push_back(at);
        }
        const MeasuredTrace t = ReadTraceText(text, {});
        ASSERT_EQ(t.summary.gapCount, 6u) << pattern;
        for (std::size_t g = 0; g < t.summary.gaps.size(); ++g) {
            // A gap is named by the sample that starts it, the one before the step.
            EXPECT_EQ(t.summary.gaps[g].line, sampleLines[249 + 500 * g]) << "pattern " << pattern << " gap " << g;
        }
    }
}

// The charge of [a, b] summed step by step.
double ChargeOf(const TraceSamples& s, double a, double b) {
    double charge = 0;
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
        const double from = std::max(a, s[k].time), to = std::min(b, s[k + 1].time);
        if (to > from) charge += s[k].braking * (to - from);
    }
    return charge;
}

TEST(MeasuredTrace, TheWorstWindowIsTheBruteForceMaximum) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 2 + static_cast<int>(random() % 40);
        TraceSamples s;
        double time = 0;
        for (int k = 0; k < n; ++k) {
            s.push_back({time, random() % 3 == 0 ? 0.0 : static_cast<double>(random() % 1000) / 10});
            time += 0.01 + static_cast<double>(random() % 500) / 100;
        }
        s[static_cast<std::size_t>(random() % static_cast<unsigned>(n - 1))].braking = 50;  // some braking
        const double duration = s.back().time - s.front().time;
        const double period = trial % 4 == 0 ? duration : duration * (0.05 + static_cast<double>(random() % 95) / 100);
        const TraceSummary r = CondenseTrace(s, period, nullptr);
        // Every window that starts or ends at a sample, and a fine grid.
        double best = 0;
        for (const TraceSample& x : s) {
            if (x.time + period <= s.back().time) best = std::max(best, ChargeOf(s, x.time, x.time + period));
            if (x.time - period >= s.front().time) best = std::max(best, ChargeOf(s, x.time - period, x.time));
        }
        for (int g = 0; g <= 2000; ++g) {
            const double a = s.front().time + (duration - period) * g / 2000;
            EXPECT_LE(ChargeOf(s, a, a + period), best * (1 + 1e-12) + 1e-9) << trial;
        }
        EXPECT_NEAR(r.ampereSeconds, best, 1e-9 * std::max(1.0, best)) << "trial " << trial;
        EXPECT_NEAR(ChargeOf(s, r.windowStart, r.windowEnd), best, 1e-9 * std::max(1.0, best)) << "trial " << trial;
        EXPECT_NEAR(r.windowEnd - r.windowStart, period, 1e-9 * std::max(1.0, period));
    }
}

TEST(MeasuredTrace, TheDutyHandedOverAndItsRounding) {
    // 10 A for 2 s, 30 A for 1 s, then 20 A for 2 s after a pause.
    const char* text = "time [ms],current\n0,0\n1000,10\n3000,30\n4000,0\n10000,20\n12000,0\n20000,0\n";
    const struct {
        std::optional<double> period;
        double charge, start, working;
        const char* timeText;
    } cases[] = {
        {std::nullopt, 90, 0, 3, "3"},  // the whole trace: 90 A·s ÷ 30 A
        {5, 50, 0, 1.7, "1.7"},         // 50 ÷ 30 = 1.67
        {1, 30, 3, 1, "1"},             // the peak's own second; t at most T
        {0.5, 15, 3, 0.5, "0.5"},
    };
    for (const auto& c : cases) {
        TraceOptions options;
        options.period = c.period;
        const TraceSummary s = ReadTraceText(text, options).summary;
        EXPECT_DOUBLE_EQ(s.ampereSeconds, c.charge);
        EXPECT_DOUBLE_EQ(s.windowStart, c.start);
        EXPECT_DOUBLE_EQ(s.workingTime, c.working);
        EXPECT_EQ(s.timeText, c.timeText);
        EXPECT_EQ(s.currentText, "30");
        EXPECT_EQ(s.samples, 7u);
        EXPECT_DOUBLE_EQ(s.duration, 20);
    }
    // The whole trace as the window, though first + D rounds beyond the
    // last sample and last − D before the first (found by the fuzzer).
    const TraceSummary whole = ReadTraceText("t [ms],I\n30,10\n300,30\n", {}).summary;
    EXPECT_DOUBLE_EQ(whole.ampereSeconds, 2.7);
    EXPECT_EQ(whole.windowStart, 0.03);
    EXPECT_EQ(whole.windowEnd, 0.3);
    // Times so large that the period is below their precision: nothing is
    // read beyond the samples (found by the fuzzer).
    TraceOptions tiny;
    tiny.period = 3.5;
    EXPECT_EQ(ReadTraceText("1e20,0\n2e20,5\n3e20,0\n", tiny).summary.peakCurrent, 5.0f);
    // The peak in single precision, handed over as its shortest text:
    // 12.3456789 A is 12.345679 A.
    EXPECT_EQ(ReadTraceText("0,12.3456789\n1,0\n", {}).summary.currentText, "12.345679");
    // The peak is the largest current that holds for a time: the last
    // sample, which holds for none, is not it.
    const TraceSummary last = ReadTraceText("0,5\n10,0\n20,100\n", {}).summary;
    EXPECT_EQ(last.currentText, "5");
    EXPECT_DOUBLE_EQ(last.ampereSeconds, 50);
    // A pulse shorter than 0.05 s keeps its figure to the millisecond, so
    // that the duty sizes it by the short-pulse rule rather than at 0 s.
    const struct {
        const char* text;
        const char* timeText;
        bool shortPulse;
    } pulses[] = {
        {"0,0\n1,40\n1.032,0\n60,0\n", "0.032", true},
        {"0,0\n1,40\n1.0004,0\n60,0\n", "0.001", true},  // at least 1 ms
        {"0,0\n1,40\n1.05,0\n60,0\n", "0.1", false},     // 0.05 rounds to 0.1 (ties to even: 0.0 or 0.1)
        {"0,0\n1,40\n1.06,0\n60,0\n", "0.1", false},
    };
    for (const auto& p : pulses) {
        const TraceSummary pulse = ReadTraceText(p.text, {}).summary;
        EXPECT_EQ(pulse.timeText, p.timeText) << p.text;
        EXPECT_EQ(pulse.shortPulse, p.shortPulse) << p.text;
    }
    // A period typed as the duration reads is the duration, however its
    // last digit rounds (0.1 + 0.2 is 0.30000000000000004).
    TraceOptions typed;
    typed.period = 0.3;
    const TraceSummary rounded = ReadTraceText("0.1,1\n0.2,1\n0.4,1\n", typed).summary;
    EXPECT_DOUBLE_EQ(rounded.period, 0.30000000000000004);
    typed.period = 0.3000001;
    EXPECT_EQ(test::ErrorOf([&] { ReadTraceText("0.1,1\n0.2,1\n0.4,1\n", typed); }),
              "The period 0.3 s must lie above 0 and within the trace's 0.3 s");
}

TEST(MeasuredTrace, ZunSizeSizesTheDutyAsSimpleSizesItsTexts) {
    const test::TempDir dir;
    const std::string file = (dir.path() / "drive.csv").string();
    test::WriteFile(
        file, "Logger XY\nsite 4\nZeit [ms];Strom [A]\n0;0\n1000;10\n3000;30\n4000;0\n10000;20\n12000;0\n20000;0\n");
    auto r = test::RunZunSize({"trace", file, "--skip-lines", "2", "--voltage", "380", "--condition", "dc",
                               "--temperature", "45", "--period", "5", "--table", kTable, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["trace"]["time_text"], "1.7");
    EXPECT_EQ(j["trace"]["period_text"], "5");
    EXPECT_EQ(j["trace"]["current_text"], "30");
    EXPECT_EQ(j["trace"]["samples"], 7);
    const auto simple =
        test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "30", "--temperature", "45",
                          "--time", "1.7", "--period", "5", "--table", kTable, "--json"});
    ASSERT_EQ(simple.status, 0) << simple.err;
    nlohmann::json expected = nlohmann::json::parse(simple.out);
    nlohmann::json shown = j;
    shown.erase("trace");
    // The year's energy and the resistor's average come from the whole
    // trace: 90 A·s over 20 s is 4.5 A on average, 15 % of P = 30 A.
    EXPECT_DOUBLE_EQ(shown["energy"]["trace_share"].get<double>(), 0.15);
    EXPECT_DOUBLE_EQ(shown["resistor"]["average_power"].get<double>(),
                     expected["energy"]["return_power"].get<double>() * 0.15);
    EXPECT_DOUBLE_EQ(j["trace"]["whole_ampere_seconds"].get<double>(), 90);
    EXPECT_DOUBLE_EQ(j["trace"]["average_current"].get<double>(), 4.5);
    shown["energy"].erase("trace_share");
    shown["resistor"].erase("average_power");
    expected["resistor"].erase("average_power");
    EXPECT_EQ(shown, expected);
    // Readable: the trace's figures, then the duty's.
    r = test::RunZunSize({"trace", file, "--skip-lines", "2", "--voltage", "380", "--condition", "dc", "--temperature",
                          "45", "--table", kTable});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  Worst window          0 s to 20 s, 90 A·s\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  Model                 ZUN-H04"), std::string::npos) << r.out;
    // The report ends with the trace's section.
    const std::string pdf = (dir.path() / "trace.pdf").string();
    r = test::RunZunSize({"trace", file, "--skip-lines", "2", "--voltage", "380", "--condition", "dc", "--temperature",
                          "45", "--period", "5", "--table", kTable, "--report", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = test::PdfText(pdf);
    for (const char* part : {"Measured trace", "drive.csv", "7 over 20 s (median step 2 s)", "0 s to 5 s", "50 A·s",
                             "1.7 s (to 0.1 s, at most T)", "Braking current over the trace"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    // A refusal names its line and column, and its option.
    std::ofstream(file) << "time,current\n0,1\n0,2\n";
    r = test::RunZunSize({"trace", file, "--temperature", "45", "--table", kTable});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "zun-size: --time-column: Line 3, column 'time': the time 0 s does not rise above the one before "
              "(0 s)\n");
}

// The median step is the lower median of the steps, whether the trace has
// a few different steps (counted) or many (found bit by bit).
TEST(MeasuredTrace, TheMedianStepIsTheLowerMedian) {
    std::mt19937_64 random(5);
    for (const int kinds : {1, 2, 7, 32, 33, 1000}) {
        for (const int n : {2, 3, 10, 101, 5000}) {
            TraceSamples s;
            std::vector<double> steps;
            double time = 0;
            s.push_back({time, 1});
            for (int k = 1; k < n; ++k) {
                const double next = time + 0.001 * static_cast<double>(1 + random() % static_cast<unsigned>(kinds));
                steps.push_back(next - time);
                time = next;
                s.push_back({time, 1});
            }
            std::sort(steps.begin(), steps.end());
            const TraceSummary r = CondenseTrace(s, std::nullopt, nullptr);
            EXPECT_EQ(r.medianStep, steps[(steps.size() - 1) / 2]) << kinds << " kinds, " << n << " samples";
        }
    }
}

// Most cells are read from their digits and power of ten without the
// number reader; every one must be the very double the reader gives, with
// a point or a decimal comma, short or long, plain or with an exponent.
TEST(MeasuredTrace, CellsReadAsTheNumberReaderReadsThem) {
    std::mt19937_64 random(2026);
    // clang-format off
    std::vector<std::string> texts = {"0",      "-0",        "+7",        "0.1",        "0.30000000000000004",
                                      ".5",     "5.",        "1e22",      "1e23",       "9007199254740993",
                                      "1e-22",  "1.5e-23",   "123456789012345678901", "0000000000000000000012.5",
                                      "4.9e-324", "3.4e38", "2.2250738585072014e-308",
                                      "12345678901234567.89", "-12.5e+3"};
    // clang-format on
    char buffer[64];
    for (int k = 0; k < 20000; ++k) {
        const double v = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 70);
        const int digits = static_cast<int>(random() % 19);
        const char* formats[] = {"%.*f", "%.*e", "%.*g"};
        std::snprintf(buffer, sizeof buffer, formats[k % 3], digits, k % 7 == 0 ? -v : v);
        texts.emplace_back(buffer);
    }
    for (const char separator : {',', ';'}) {
        std::string trace = std::string("t") + separator + "v\n";
        for (std::size_t k = 0; k < texts.size(); ++k) {
            std::string cell = texts[k];
            if (separator == ';') std::replace(cell.begin(), cell.end(), '.', ',');
            trace += std::to_string(k) + separator + cell + "\n";
        }
        for (const bool negative : {false, true}) {
            TraceOptions o;
            o.brakingNegative = negative;
            TraceParser parser(o);
            parser.Feed(trace);
            parser.Finish();
            const TraceSamples& s = parser.samples();
            ASSERT_EQ(s.size(), texts.size());
            // Beyond what a single holds, a current is refused where it is read.
            EXPECT_EQ(
                test::ErrorOf([&] { parser.Feed(std::string("99999") + separator + "1.7976931348623157e308\n"); }),
                "Line 20021, column 'v': the current 1.7977e+308 A is beyond what ZUN_ST holds (3.4e38 A)");
            for (std::size_t k = 0; k < texts.size(); ++k) {
                std::string dot = texts[k];
                std::replace(dot.begin(), dot.end(), ',', '.');
                const double read = number_text::ReadDouble(dot.front() == '+' ? dot.substr(1) : dot);
                const double braking = negative ? (read < 0 ? -read : 0.0) : (read > 0 ? read : 0.0);
                ASSERT_EQ(s[k].braking, braking) << texts[k] << " with '" << separator << "'";
            }
        }
    }
}

// Millions of samples draw as their envelope: per column of time the least
// and the largest current, nothing else.
TEST(MeasuredTrace, TheEnvelopeKeepsEachColumnsLeastAndLargest) {
    TraceSamples s;
    for (int k = 0; k < 1000; ++k) s.push_back({k * 0.01, static_cast<double>(k % 7 == 0 ? 9 : k % 5)});
    const std::vector<ChartPoint> e = TraceEnvelope(s, 10);
    ASSERT_LE(e.size(), 21u);
    double low = 1e9, high = -1e9;
    for (std::size_t k = 0; k < e.size(); ++k) {
        low = std::min(low, e[k].y);
        high = std::max(high, e[k].y);
        if (k > 0) {
            EXPECT_GE(e[k].x, e[k - 1].x);
        }
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 9);
    EXPECT_EQ(e.front().x, 0);
    EXPECT_DOUBLE_EQ(e.back().x, 9.99);
}

// A file over 1 GiB is refused by its size before a byte is read; a line
// that runs on without end is refused within bounded memory.
TEST(MeasuredTrace, FilesBeyondTheBoundsAreRefused) {
    const test::TempDir dir;
    const std::filesystem::path huge = dir.path() / "huge.csv";
    std::ofstream(huge) << "time,current\n0,1\n1,2\n";
    std::filesystem::resize_file(huge, kMaxTraceFileBytes + 1);
    EXPECT_EQ(test::ErrorOf([&] { ReadTraceFile(huge, {}); }),
              "The trace \"" + huge.string() +
                  "\" is 1073741825 bytes, more than the 1073741824 bytes (1 GiB) ZUN_ST "
                  "reads: cut it");
    const std::filesystem::path endless = dir.path() / "endless.csv";
    std::ofstream(endless) << "time,current\n0," << std::string(2 << 20, '1');
    EXPECT_EQ(test::ErrorOf([&] { ReadTraceFile(endless, {}); }),
              "Line 2 runs on for more than 1 MiB: this is not a trace");
}

// The bounds where they bite: 20,000,000 samples are read and condensed,
// one more is refused; a line of 1 MiB is read and one byte more refused,
// however the pieces it comes in are cut.
TEST(MeasuredTrace, TheBoundsHoldAtTheirEdge) {
    TraceParser parser({});
    std::string piece;
    std::size_t fed = 0;
    auto feed = [&](std::size_t upTo) {
        for (; fed < upTo; ++fed) {
            char number[24];
            piece.append(number, std::to_chars(number, number + sizeof number, fed).ptr);
            piece += fed % 7 == 0 ? ",3\n" : ",1\n";
            if (piece.size() > (1 << 20)) {
                parser.Feed(piece);
                piece.clear();
            }
        }
        parser.Feed(piece);
        piece.clear();
    };
    feed(kMaxTraceSamples);
    parser.Finish();
    const TraceSummary at = CondenseTrace(parser.samples(), std::nullopt, nullptr);
    EXPECT_EQ(at.samples, 20'000'000u);
    EXPECT_EQ(at.currentText, "3");
    EXPECT_EQ(test::ErrorOf([&] { feed(kMaxTraceSamples + 1); }),
              "The trace holds more than 20000000 samples, more than ZUN_ST reads: cut it or sample it more coarsely");

    for (const std::size_t cut : {std::size_t{1}, std::size_t{4096}, kMaxTraceLineBytes, kMaxTraceLineBytes + 2}) {
        for (const std::size_t extra : {0, 1}) {
            const std::string line = "0,1" + std::string(kMaxTraceLineBytes - 3 + extra, ' ');
            const std::string text = "time,current\n" + line + "\n1,2\n";
            TraceParser pieces({});
            const std::string got = test::ErrorOf([&] {
                for (std::size_t k = 0; k < text.size(); k += cut) pieces.Feed(std::string_view(text).substr(k, cut));
                FinishTrace(pieces, {});
            });
            EXPECT_EQ(got, extra == 0 ? "(no error)" : "Line 2 runs on for more than 1 MiB: this is not a trace")
                << "pieces of " << cut;
        }
    }
}

// The two example traces, one lift's log written two ways, give the same
// figures and the same model.
TEST(MeasuredTrace, BothExampleTracesSizeAlike) {
    const std::string dir = std::string(ZUN_SOURCE_DIR) + "/examples/";
    const auto plain =
        test::RunZunSize({"trace", dir + "lift-dc-bus.csv", "--braking-sign", "negative", "--voltage", "380",
                          "--condition", "dc", "--temperature", "45", "--period", "60", "--table", kTable, "--json"});
    const auto european = test::RunZunSize({"trace", dir + "lift-dc-bus-eu.csv", "--skip-lines", "2", "--braking-sign",
                                            "negative", "--voltage", "380", "--condition", "dc", "--temperature", "45",
                                            "--period", "60", "--table", kTable, "--json"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(european.status, 0) << european.err;
    const auto a = nlohmann::json::parse(plain.out), b = nlohmann::json::parse(european.out);
    EXPECT_EQ(a["trace"]["samples"], 60000);
    for (const char* key : {"current_text", "time_text", "period_text", "gap_count"}) {
        EXPECT_EQ(a["trace"][key], b["trace"][key]) << key;
    }
    for (const char* key : {"ampere_seconds", "duration", "window_start"}) {
        EXPECT_NEAR(a["trace"][key].get<double>(), b["trace"][key].get<double>(), 1e-6) << key;
    }
    EXPECT_EQ(a["model"], b["model"]);
    EXPECT_EQ(a["selection_current"], b["selection_current"]);
}

// The options as typed in the trace window, on the page and in a case file:
// an empty entry is the default, and an entry that cannot be read is named.
TEST(MeasuredTrace, OptionTextsReadOrAreRefusedByTheirEntry) {
    TraceOptionTexts t;
    const TraceOptions plain = ReadTraceOptions(t);
    EXPECT_EQ(plain.skipLines, 0u);
    EXPECT_FALSE(plain.timeUnit || plain.powerColumn || plain.busVoltage || plain.period);
    EXPECT_FALSE(plain.brakingNegative);
    t = {" 2 ", "Zeit", "ms", "", "P [kW]", "560.5", "negative", " 60 "};
    const TraceOptions all = ReadTraceOptions(t);
    EXPECT_EQ(all.skipLines, 2u);
    EXPECT_EQ(all.timeColumn, "Zeit");
    EXPECT_EQ(all.timeUnit, TimeUnit::Milliseconds);
    EXPECT_EQ(all.powerColumn, "P [kW]");
    EXPECT_EQ(all.busVoltage, 560.5);
    EXPECT_TRUE(all.brakingNegative);
    EXPECT_EQ(all.period, 60.0);
    const struct {
        std::string TraceOptionTexts::*field;
        const char* text;
        const char* error;
    } refused[] = {
        {&TraceOptionTexts::skipLines, "-1", "skip-lines: The lines to skip '-1' are not a whole number"},
        {&TraceOptionTexts::skipLines, "1.5", "skip-lines: The lines to skip '1.5' are not a whole number"},
        {&TraceOptionTexts::timeUnit, "min", "time-unit: The time unit 'min' is not s, ms or us"},
        {&TraceOptionTexts::busVoltage, "5,60", "bus-voltage: The bus voltage '5,60' is not a number"},
        {&TraceOptionTexts::brakingSign, "up", "braking-sign: The braking sign 'up' is not positive or negative"},
        {&TraceOptionTexts::period, "1e999", "period: The period '1e999' is not a number"},
        {&TraceOptionTexts::period, "60 s", "period: The period '60 s' is not a number"},
    };
    // One column is braking: a current column named beside a power column is refused.
    t.currentColumn = "I";
    EXPECT_EQ(test::ErrorOf([&] { ReadTraceOptions(t); }),
              "A current column and a power column are both named: name one");
    for (const auto& c : refused) {
        TraceOptionTexts bad;
        bad.*c.field = c.text;
        try {
            ReadTraceOptions(bad);
            ADD_FAILURE() << c.text << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.entry() + ": " + e.text(), c.error);
        }
    }
}

// A case saved from a trace keeps the energy entries given, and sized
// again it gives the trace run's energy, resistor and model.
TEST(MeasuredTrace, ACaseSavedFromATraceGivesItsEnergyAgain) {
    const test::TempDir dir;
    const std::string casePath = (dir.path() / "lift.zun").string();
    // clang-format off
    const auto run = test::RunZunSize({"trace", std::string(ZUN_SOURCE_DIR) + "/examples/lift-dc-bus.csv",
                                       "--braking-sign", "negative", "--voltage", "380", "--condition", "dc",
                                       "--temperature", "45", "--period", "60", "--hours-per-year", "3000",
                                       "--energy-price", "0.2", "--currency", "EUR", "--co2-per-kwh", "450",
                                       "--unit-price", "2000", "--table", kTable, "--json", "--save-case", casePath});
    // clang-format on
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadCaseFile(casePath).json()["energy"], (nlohmann::ordered_json{{"hours-per-year", "3000"},
                                                                               {"energy-price", "0.2"},
                                                                               {"currency", "EUR"},
                                                                               {"unit-price", "2000"},
                                                                               {"co2-per-kwh", "450"}}));
    const auto again = test::RunZunSize({"case", casePath, "--table", kTable, "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    const auto traced = nlohmann::json::parse(run.out), sized = nlohmann::json::parse(again.out);
    ASSERT_TRUE(traced.contains("energy"));
    EXPECT_EQ(sized["energy"], traced["energy"]);
    EXPECT_EQ(sized["resistor"], traced["resistor"]);
    EXPECT_EQ(sized["model"], traced["model"]);
}

// A case sized from a trace keeps the trace's name, SHA-256, options and
// figures (not its samples); opened again, it says whether the file is
// still there with the same bytes, looked for beside the case first.
TEST(MeasuredTrace, ACaseKeepsItsTraceAndSaysWhenItIsGoneOrChanged) {
    const test::TempDir dir;
    const std::filesystem::path trace = dir.path() / "logs" / "drive.csv";
    std::filesystem::create_directories(trace.parent_path());
    std::ofstream(trace) << "time,current\n0,0\n1,10\n3,0\n";
    const std::filesystem::path casePath = dir.path() / "case.zun";
    auto r = test::RunZunSize({"trace", trace.string(), "--voltage", "380", "--condition", "dc", "--temperature", "45",
                               "--period", "2", "--table", kTable, "--save-case", casePath.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const SizingCase kept = ReadCaseFile(casePath);
    const std::optional<TraceRecord> record = kept.Trace();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->file, "logs/drive.csv");
    EXPECT_EQ(record->sha256.size(), 64u);
    EXPECT_EQ(record->options.period, "2");
    EXPECT_EQ(record->figures["time_text"], "2");
    EXPECT_EQ(record->figures["current_text"], "10");
    EXPECT_EQ(kept.SimpleInputs().currentText, "10");
    EXPECT_EQ(kept.SimpleInputs().workingTimeText, "2");
    // Saving again keeps the block as it was read.
    EXPECT_EQ(SizingCase::FromJson(kept.json(), "again").Text(), kept.Text());

    const auto sha = [&](const std::filesystem::path&) { return record->sha256; };
    const auto other = [](const std::filesystem::path&) { return std::string(64, '0'); };
    EXPECT_EQ(TraceFileChange(*record, dir.path(), sha), std::nullopt);
    EXPECT_EQ(
        TraceFileChange(*record, dir.path(), other),
        "The trace \"logs/drive.csv\" this case was sized from has changed since (its SHA-256 differs); the saved "
        "figures are kept");
    EXPECT_EQ(TraceFileChange(*record, dir.path() / "elsewhere", sha),
              "The trace \"logs/drive.csv\" this case was sized from is gone; the saved figures are kept");
    // zun-size case says so, and sizes the saved figures.
    std::ofstream(trace, std::ios::app) << "4,0\n";
    r = test::RunZunSize({"case", casePath.string(), "--table", kTable});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("has changed since"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("ZUN-H"), std::string::npos);
    // A trace outside the case's folder is named in full.
    EXPECT_EQ(TraceFileName(trace, dir.path() / "sub" / "c.zun"), trace.lexically_normal().generic_string());
    // A trace larger than a derating table may be is named all the same.
    {
        std::ofstream big(trace);
        for (int k = 0; k < 17; ++k) big << "# " << std::string(1'000'000, 'x') << "\n";
        big << "time,current\n0,0\n1,10\n3,0\n";
    }
    r = test::RunZunSize({"trace", trace.string(), "--voltage", "380", "--condition", "dc", "--temperature", "45",
                          "--period", "2", "--table", kTable, "--save-case", casePath.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadCaseFile(casePath).Trace()->sha256.size(), 64u);
    r = test::RunZunSize({"case", casePath.string(), "--table", kTable});
    EXPECT_EQ(r.err, "");
    // A block read with keys this version does not know writes them again,
    // in their places, with the name changed.
    {
        nlohmann::ordered_json block = kept.json()["trace"];
        block["logger"] = "ZX-8";
        block["options"]["channel"] = "3";
        TraceRecord again = TraceRecordOf(block);
        again.file = "elsewhere/drive.csv";
        nlohmann::ordered_json expected = block;
        expected["file"] = "elsewhere/drive.csv";
        EXPECT_EQ(TraceRecordJson(again).dump(), expected.dump());
    }
    // A block that is not one is refused by name.
    nlohmann::ordered_json doc = kept.json();
    doc["trace"]["options"]["period"] = 2;
    EXPECT_EQ(test::ErrorOf([&] { SizingCase::FromJson(doc, "c.zun"); }),
              "c.zun is not a valid case: \"trace\" option \"period\" is not a text");
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// A case's trace is named from the case's own folder: a project saved to
// another folder names it again from there, a relative name is never
// looked for in the working folder, and only a file a user could have
// chosen is read (devices, folders and the system's files are said).
TEST(MeasuredTrace, TraceNamesFollowTheCaseAndNameOnlyTraceFiles) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    fs::create_directories(dir.path() / "site" / "logs");
    fs::create_directories(dir.path() / "elsewhere" / "deep");
    test::WriteFile(dir.path() / "site" / "logs" / "t.csv", "time,current\n0,5\n1,10\n2,0\n");
    const fs::path first = dir.path() / "site" / "c.zun";
    ASSERT_EQ(
        test::RunZunSize({"trace", (dir.path() / "site" / "logs" / "t.csv").string(), "--voltage", "380", "--condition",
                          "dc", "--temperature", "45", "--table", kTable, "--save-case", first.string()})
            .status,
        0);
    EXPECT_EQ(ReadCaseFile(first).Trace()->file, "logs/t.csv");
    // Saved as a project in another folder: named from there (in full, as
    // it lies outside that folder), and found.
    const fs::path moved = dir.path() / "elsewhere" / "deep" / "p.zunproj";
    ASSERT_EQ(test::RunZunSize({"batch", "simple", first.string(), "--table", kTable, "--save-project", moved.string(),
                                "--output", (dir.path() / "out.csv").string()})
                  .status,
              0);
    const std::string whole = (dir.path() / "site" / "logs" / "t.csv").lexically_normal().generic_string();
    EXPECT_EQ(ReadProjectFile(moved).cases.at(0).Trace()->file, whole);
    auto r = test::RunZunSize({"case", moved.string(), "--table", kTable});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "") << r.err;
    // Written again where it was read, a name stays as it was.
    WriteProjectFile(moved, ReadProjectFile(moved));
    EXPECT_EQ(ReadProjectFile(moved).cases.at(0).Trace()->file, whole);
    // A name read whole stays whole, wherever the project goes.
    WriteProjectFile(dir.path() / "site" / "back.zunproj", ReadProjectFile(moved));
    EXPECT_EQ(ReadProjectFile(dir.path() / "site" / "back.zunproj").cases.at(0).Trace()->file, whole);

    // Beside the working folder's file of that name, a case elsewhere does
    // not find its trace there.
    SizingCase lost = ReadCaseFile(first);
    WriteCaseFile(dir.path() / "elsewhere" / "lost.zun", SizingCase::FromJson(lost.json(), "lost"));
    const SizingCase away = ReadCaseFile(dir.path() / "elsewhere" / "lost.zun");
    const auto sha = [](const fs::path& p) { return TraceFileSha256(p); };
    const fs::path working = fs::current_path();
    fs::current_path(dir.path() / "site");
    const auto change = TraceFileChange(*away.Trace(), away.home(), sha);
    fs::current_path(working);
    EXPECT_EQ(change, "The trace \"logs/t.csv\" this case was sized from is gone; the saved figures are kept");

    for (const char* named : {"/etc/passwd", "/dev/null", "/tmp"}) {
        TraceRecord odd = *away.Trace();
        odd.file = named;
        EXPECT_EQ(TraceFileChange(odd, away.home(),
                                  [](const fs::path&) -> std::string {
                                      ADD_FAILURE() << "hashed";
                                      return "";
                                  }),
                  "\"" + std::string(named) +
                      "\", the trace this case names, is not a trace file (a device, a folder "
                      "or a file of the system's own): it is not read; the saved figures are kept");
    }
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// A trace read from a FIFO is read once: its case and report name the
// SHA-256 of the bytes that came down it, and nothing waits for a second
// read.
TEST(MeasuredTrace, AFifoIsReadOnceAndHashedAsRead) {
    const test::TempDir dir;
    const std::string text = "time,current\n0,5\n1,10\n2,0\n";
    const std::string fifo = (dir.path() / "live.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The bytes wait in the pipe: a reader of our own holds it open while
    // they are written, so that nothing here waits on anything.
    const int holder = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(writer);
    const std::string casePath = (dir.path() / "c.zun").string(), pdf = (dir.path() / "r.pdf").string();
    const auto r = test::RunZunSize({"trace", fifo, "--voltage", "380", "--condition", "dc", "--temperature", "45",
                                     "--table", kTable, "--save-case", casePath, "--report", pdf});
    ::close(holder);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string plain = dir.Write("plain.csv", text).string();
    const std::string sha = TraceFileSha256(plain);
    EXPECT_EQ(ReadCaseFile(casePath).Trace()->sha256, sha);
    EXPECT_NE(sha, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");  // the hash of nothing
    EXPECT_NE(test::PdfText(pdf).find(sha.substr(0, 40)), std::string::npos);
}

}  // namespace
}  // namespace zun
