#include "report/report_content.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "cases/headroom.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/error.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::vector<double> kInputColumns{0.34, 0.26, 0.40};
const std::vector<double> kWorkingColumns{0.29, 0.17, 0.54};

std::string Single(float value, const char* unit) { return FormatSingle(value) + (*unit ? " " : "") + unit; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A value cell as the calculations wrote it: the single's shortest exact
// text, and a unit ("6.2341137 s"); nothing for any other text.
// The length of the decimal number that starts `cell` ("6.2341137" of
// "6.2341137 s"), or 0.
std::size_t NumberPrefix(const std::string& cell) {
    const auto digit = [&](std::size_t k) { return k < cell.size() && cell[k] >= '0' && cell[k] <= '9'; };
    std::size_t i = cell.starts_with('-') ? 1 : 0, digits = 0;
    for (; digit(i); ++i) ++digits;
    if (i < cell.size() && cell[i] == '.') {
        for (++i; digit(i); ++i) ++digits;
    }
    if (digits == 0) return 0;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < cell.size() && (cell[j] == '+' || cell[j] == '-')) ++j;
        if (digit(j)) {
            while (digit(j)) ++j;
            i = j;
        }
    }
    return i;
}

std::optional<std::pair<float, std::string>> ExactCell(const std::string& cell) {
    const std::size_t n = NumberPrefix(cell);
    if (n == 0) return std::nullopt;
    const float value = number_text::ReadFloat(std::string_view(cell).substr(0, n));
    if (std::isinf(value)) return std::nullopt;
    const std::string rest = cell.substr(n);
    if (!rest.empty() && (rest[0] != ' ' || rest.find_first_of(" ,(0123456789", 1) != std::string::npos)) {
        return std::nullopt;
    }
    return std::make_pair(value, rest);
}

// The report's tables show values rounded for reading; the exact values
// are kept, named, for the last section.
class ExactValues {
public:
    // The rows with the value cells of `columns` rounded for reading. With
    // a header row, a value is named by its row's first cell and its
    // column's heading where the table has more than one value column.
    Rows Readable(Rows rows, const std::vector<std::size_t>& columns, bool header,
                  const std::vector<std::size_t>& nameColumns = {0}) {
        for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r) {
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const std::size_t c = columns[k];
                if (c >= rows[r].size()) continue;
                const auto exact = ExactCell(rows[r][c]);
                if (!exact) continue;
                const std::size_t nameColumn = nameColumns[std::min(k, nameColumns.size() - 1)];
                std::string name = rows[r][nameColumn];
                if (header && columns.size() > nameColumns.size()) name += ", " + rows[0][c];
                exact_.push_back({name, rows[r][c]});
                rows[r][c] = ReadableNumber(exact->first) + exact->second;
            }
        }
        return rows;
    }

    // "Exact values": every value above at full single precision.
    void Section(ReportDocument& doc) const {
        doc.Heading("Exact values");
        doc.Paragraph("The tables above round their values to five significant digits for reading. These are the "
                      "values the calculation holds, in single precision, to the last digit.");
        Rows rows;
        for (const auto& [name, value] : exact_) rows.push_back({name, value});
        Rows paired{{"Quantity", "Exact value", "Quantity", "Exact value"}};
        const std::size_t half = (rows.size() + 1) / 2;
        for (std::size_t k = 0; k < half; ++k) {
            std::vector<std::string> row = rows[k];
            if (k + half < rows.size()) row.insert(row.end(), rows[k + half].begin(), rows[k + half].end());
            paired.push_back(row);
        }
        doc.Table({0.30, 0.20, 0.30, 0.20}, paired, true);
    }

private:
    std::vector<std::pair<std::string, std::string>> exact_;
};

// The six travel segments: power, currents and the unit current of each.
void SegmentsTable(ReportDocument& doc, const ElevatorResult& r, ExactValues& exact) {
    const ElevatorLoad& l = r.load;
    Rows segments{{ZUN_TR("Report", "Segment"), ZUN_TR("Report", "Mode"), ZUN_TR("Report", "Load power P (W)"),
                   ZUN_TR("Report", "Shaft power Pm (W)"), ZUN_TR("Report", "VFD current (A)"),
                   ZUN_TR("Report", "DC-bus power (W)"), ZUN_TR("Report", "Unit current (A)")}};
    for (int k = 0; k < kSegmentCount; ++k) {
        const SegmentLoad& s = l.segments[static_cast<std::size_t>(k)];
        const SegmentCurrents& c = r.currents[static_cast<std::size_t>(k)];
        segments.push_back({Translate("Segments", kSegmentNames[k]),
                            s.mode == DriveMode::Motor ? ZUN_TR("Report", "motor") : ZUN_TR("Report", "generator"),
                            FormatSingle(s.loadPower), FormatSingle(s.shaftPower), FormatSingle(c.vfdCurrent),
                            FormatSingle(c.dcPower), FormatSingle(c.unitCurrent)});
    }
    doc.Table({0.17, 0.11, 0.15, 0.15, 0.14, 0.14, 0.14}, exact.Readable(segments, {2, 3, 4, 5, 6}, true), true,
              ZUN_TR("Report", "A segment feeds back when its DC-bus power is below zero; the unit current is the AC "
                               "current the unit returns to the mains, 1.1 × DC-bus power ÷ (source voltage × 1.732)."));
}

// The permissible current over working time at a duty, from the table in
// use, with the operating point marked.
ChartSeries PermissibleCurve(const DeratingTable& table, float duty, unsigned colour) {
    ChartSeries s{"at " + ReadableNumber(duty) + " %ED", {}, colour};
    for (int n = 1; n <= kTimeSteps; ++n) {
        try {
            s.points.push_back({n * 0.1, PermissibleCurrent(table, duty, n)});
        } catch (const Error&) {
            // A table value that overflows in the interpolation: left out.
        }
    }
    return s;
}

// The model line, its share of the limit, and the next smaller model.
void ResultRows(Rows& rows, VoltageClass voltage, float x, const std::optional<UnitModel>& model,
                const std::vector<float>& permissible) {
    const auto models = UnitCatalogue(voltage);
    if (!model) {
        rows.push_back({"Model", "none",
                        "The selection current " + ReadableNumber(x) + " A" + " exceeds the largest " + VoltageText(voltage) +
                            " model, " + models.back().name + ", whose limit is " + FormatNumber(models.back().limit) +
                            " A"});
        return;
    }
    rows.push_back({"Model", model->name, "The smallest " + std::string(VoltageText(voltage)) +
                                              " model whose current limit is not below the selection current"});
    rows.push_back({"Current limit", FormatNumber(model->limit) + " A", ""});
    const ModelMargin m = MarginOfModel(voltage, x, *model, permissible);
    rows.push_back({"Share of the limit used", m.sharePercent ? FixedText(*m.sharePercent, 1) + " %" : "does not apply",
                    m.sharePercent ? "Selection current over the model's limit; the rest is headroom"
                                   : "A selection current or permissible current that is not positive has no share"});
    if (m.nextSmaller) {
        rows.push_back({"Next smaller model", m.nextSmaller->name,
                        "Does not fit: its limit of " + FormatNumber(m.nextSmaller->limit) +
                            " A is below the selection current of " + ReadableNumber(x) + " A"});
    } else {
        rows.push_back({"Next smaller model", "none", "The model is the smallest of its class"});
    }
}

// How far the main entries may rise, each alone, before the model no
// longer suffices.
void HeadroomRow(Rows& rows, const Headroom& headroom) {
    rows.push_back({"Headroom", HeadroomText(headroom), "Each entry alone, the others as entered; beyond: " +
                                                            HeadroomBeyondText(headroom)});
}

void Messages(ReportDocument& doc, const std::vector<Said>& messages) {
    if (messages.empty()) {
        doc.Paragraph("Messages: none; the calculation ran to its end without a message.");
        return;
    }
    doc.Heading("Messages");
    for (const Said& m : messages) doc.Paragraph("• " + m.text);
}

// What was done at the table's edge, and entries that look wrong.
void NotesAndWarnings(ReportDocument& doc, const std::vector<Said>& notes, const std::vector<Said>& warnings) {
    if (!notes.empty()) {
        doc.Heading("Notes on the sizing");
        for (const Said& n : notes) doc.Paragraph("• " + ErrorBoxText(n.text));
    }
    if (!warnings.empty()) {
        doc.Heading("Warnings");
        for (const Said& w : warnings) doc.Paragraph("• " + ErrorBoxText(w.text));
    }
}

// Rows of three cells set two to a row under `header`, first half on the
// left, so that a long list takes half the height.
Rows Paired(const Rows& rows, const std::vector<std::string>& header) {
    Rows paired{header};
    const std::size_t half = (rows.size() + 1) / 2;
    for (std::size_t k = 0; k < half; ++k) {
        std::vector<std::string> row = rows[k];
        if (k + half < rows.size()) row.insert(row.end(), rows[k + half].begin(), rows[k + half].end());
        paired.push_back(row);
    }
    return paired;
}

}  // namespace

// "Energy and the alternative": the entries and where they came from, the
// yearly energy by usage category, the money, and the unit against a
// braking resistor.
void DrawTraceSection(ReportDocument& doc, const TraceFacts& t) {
    const TraceSummary& s = t.summary;
    doc.Heading("Measured trace");
    std::vector<std::vector<std::string>> rows = {
        {"File", t.file},
        {"SHA-256", t.sha256},
        {"Samples", std::to_string(s.samples) + " over " + ReadableNumber(s.duration) + " s (median step " +
                        ReadableNumber(s.medianStep) + " s)"},
        {"Worst window", ReadableNumber(s.windowStart) + " s to " + ReadableNumber(s.windowEnd) + " s"},
        {"Charge in it, S", ReadableNumber(s.ampereSeconds) + " A·s"},
        {"Peak braking current, P", s.currentText + " A"},
        {"Working time t = S ÷ P", s.timeText + " s (to 0.1 s, at most T)"},
        {"Period T", s.periodText + " s"},
        {"Gaps", s.gapCount == 0 ? std::string("none") : std::to_string(s.gapCount)},
    };
    doc.Table({0.3, 0.7}, rows, false,
              "The braking current holds from each sample to the next; the worst window is the period's window "
              "with the most charge. t, T and P are the duty sized above.");
    if (!s.warnings.empty()) NotesAndWarnings(doc, {}, s.warnings);
    // The picture the windows and the page show.
    doc.Drawing(TracePicture(t.envelope, s));
}

void DrawCoverageSection(ReportDocument& doc, const CoverageMap& map,
                         std::optional<std::pair<double, double>> casePoint) {
    doc.Heading("Coverage map");
    doc.Paragraph("The model each pair of values of " + map.x.entry + " (" + FormatNumber(map.x.from) + " to " +
                  FormatNumber(map.x.to) + ", " + std::to_string(map.x.count) + " values) and " + map.y.entry + " (" +
                  FormatNumber(map.y.from) + " to " + FormatNumber(map.y.to) +
                  ", " + std::to_string(map.y.count) +
                  " values) needs, the other entries as this report gives them. Every cell is this case sized "
                  "again with those two entries replaced; the ring is the case itself.");
    doc.Drawing(CoveragePicture(map, casePoint));
}

void DrawEnergySection(ReportDocument& doc, const EnergyResult& e, bool elevator, bool notesInTable) {
    auto source = [](EntrySource s) {
        return s == EntrySource::Typed      ? ZUN_TR("Report", "typed")
               : s == EntrySource::Category ? ZUN_TR("Report", "from the usage category")
                                            : ZUN_TR("Report", "default");
    };
    auto money = [&](double v) { return MoneyText(v, e.currency); };
    const char* typed = ZUN_TR("Report", "typed");
    const char* fromSelection = ZUN_TR("Report", "from the selection");
    doc.Heading(ZUN_TR("Report", "Energy and the alternative"));
    doc.Paragraph(elevator ? ZUN_TR("Report", "The energy per round trip at a car load Q runs the load model with the car at Q plus its "
                             "weight and the counterweight as built, and sums the DC-bus power of every segment that "
                             "feeds back over its time (ramps at half). A year is that energy at the average car "
                             "load × trips per day ÷ 2 × days; usage categories after ISO 25745-2 give trips and car "
                             "load. The braking resistor is taken at the design load, the fully loaded car.")
                           : ZUN_TR("Report", "While the unit works it returns P = 1.732 × V × I (the voltage and unit AC current of "
                             "the selection, power factor 1) for t of every T; a year is P × t ÷ T × operating hours. "
                             "The braking resistor is taken at the same duty."));
    Rows entries{{ZUN_TR("Report", "Entry"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Source")}};
    if (elevator) {
        if (e.usageCategory) entries.push_back({ZUN_TR("Report", "Usage category"), std::to_string(*e.usageCategory), typed});
        if (e.tripsPerDay) {
            entries.push_back({ZUN_TR("Report", "Trips per day"), ReadableNumber(*e.tripsPerDay), source(e.tripsSource)});
        }
        if (e.carLoadPercent) {
            entries.push_back({ZUN_TR("Report", "Average car load"),
                               Fill(ZUN_TR("Report", "%1 % of L"), {ReadableNumber(*e.carLoadPercent)}),
                               source(e.carLoadSource)});
        }
    } else {
        entries.push_back({ZUN_TR("Report", "Returned power P"), ReadableNumber(*e.returnPower) + " W", fromSelection});
        entries.push_back({ZUN_TR("Report", "Share of time t ÷ T"), ReadableNumber(*e.dutyFraction), fromSelection});
        if (e.hoursPerYear) {
            entries.push_back({ZUN_TR("Report", "Operating hours per year"), ReadableNumber(*e.hoursPerYear), typed});
        }
    }
    entries.push_back({ZUN_TR("Report", "Days per year"), ReadableNumber(e.daysPerYear), ""});
    entries.push_back({ZUN_TR("Report", "Unit efficiency"), ReadableNumber(e.unitEfficiency),
                       ZUN_TR("Report", "1: figures at the DC bus")});
    entries.push_back({ZUN_TR("Report", "Chopper switch-on voltage"), ReadableNumber(e.chopperVoltage) + " V",
                       source(e.chopperSource)});
    // What the money and CO₂ figures use, so that a reader can check them.
    if (e.energyPrice) entries.push_back({ZUN_TR("Report", "Energy price"), money(*e.energyPrice) + "/kWh", typed});
    if (!e.currency.empty()) entries.push_back({ZUN_TR("Report", "Currency"), e.currency, typed});
    if (e.unitPrice) entries.push_back({ZUN_TR("Report", "Unit price with installation"), money(*e.unitPrice), typed});
    if (e.co2PerKwh) {
        entries.push_back({ZUN_TR("Report", "CO₂ of the mains"), ReadableNumber(*e.co2PerKwh) + " g/kWh", typed});
    }
    doc.Table(kWorkingColumns, entries, true);

    if (elevator) {
        Rows byLoad{{ZUN_TR("Report", "Car load (% of L)"), ZUN_TR("Report", "Energy per round trip")}};
        for (const auto& [percent, joules] : e.roundTripByLoad) {
            byLoad.push_back({ReadableNumber(percent), ReadableNumber(joules / 1000.0) + " kJ"});
        }
        doc.Table({0.3, 0.7}, byLoad, true);
        ChartSpec bars{.title = ZUN_TR("Report", "Energy returned per year by usage category"),
                       .xTitle = ZUN_TR("Report", "Usage category (ISO 25745-2)"),
                       .yTitle = ZUN_TR("Report", "kWh per year"),
                       .bars = true,
                       .height = 150};
        ChartSeries all{ZUN_TR("Report", "categories 1 to 6"), {}, 0x90A4AE};
        for (std::size_t k = 0; k < e.kwhPerCategory.size(); ++k) {
            all.points.push_back({static_cast<double>(k + 1), e.kwhPerCategory[k]});
        }
        bars.series.push_back(all);
        if (e.usageCategory) {
            const double kwh = e.kwhPerCategory[static_cast<std::size_t>(*e.usageCategory - 1)];
            bars.series.push_back(
                {ZUN_TR("Report", "the chosen category"), {{static_cast<double>(*e.usageCategory), kwh}}, 0x2E7D32});
            bars.marks.push_back({{static_cast<double>(*e.usageCategory), kwh}, ReadableNumber(kwh) + " kWh"});
        }
        doc.Chart(bars);
    }

    Rows worth{{ZUN_TR("Report", "Quantity"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Meaning")}};
    if (e.kwhPerYear) {
        worth.push_back({ZUN_TR("Report", "Energy per year"), ReadableNumber(*e.kwhPerYear) + " kWh",
                         ZUN_TR("Report", "Returned to the mains")});
    }
    if (e.savingsPerYear) {
        worth.push_back({ZUN_TR("Report", "Savings per year"), money(*e.savingsPerYear),
                         ZUN_TR("Report", "At the energy price")});
    }
    if (e.paybackYears) {
        worth.push_back({ZUN_TR("Report", "Simple payback"), YearsText(*e.paybackYears),
                         ZUN_TR("Report", "Unit price ÷ savings")});
    }
    if (e.paybackNever) {
        worth.push_back({ZUN_TR("Report", "Simple payback"), ZUN_TR("Report", "never"),
                         ZUN_TR("Report", "Nothing is returned")});
    }
    if (e.co2KgPerYear) {
        worth.push_back({ZUN_TR("Report", "CO₂ avoided per year"), ReadableNumber(*e.co2KgPerYear) + " kg",
                         ZUN_TR("Report", "At the CO₂ factor")});
    }
    if (notesInTable) {
        for (const Said& note : e.notes) worth.push_back({ZUN_TR("Report", "Note"), "", note.text});
    }
    if (worth.size() > 1) doc.Table(kWorkingColumns, worth, true);

    Rows versus{{"", ZUN_TR("Report", "Feedback unit"), ZUN_TR("Report", "Braking resistor")}};
    const std::string peak = ReadableNumber(e.peakPower);
    versus.push_back({ZUN_TR("Report", "Peak braking power"), Fill(ZUN_TR("Report", "%1 W, returned"), {peak}),
                      e.maxResistance ? Fill(ZUN_TR("Report", "%1 W, burnt; at most %2 Ω at %3 V"),
                                             {peak, ReadableNumber(*e.maxResistance), ReadableNumber(e.chopperVoltage)})
                                      : Fill(ZUN_TR("Report", "%1 W, burnt"), {peak})});
    versus.push_back({ZUN_TR("Report", "Average over the cycle"), ReadableNumber(e.averagePower) + " W",
                      ReadableNumber(e.averagePower) + " W"});
    if (e.brakingTravelEnergy) {
        const std::string kj = ReadableNumber(*e.brakingTravelEnergy / 1000.0);
        versus.push_back({ZUN_TR("Report", "Largest single braking travel"), kj + " kJ",
                          Fill(ZUN_TR("Report", "%1 kJ to absorb"), {kj})});
    }
    if (e.kwhPerYear && e.heatKwhPerYear) {
        const std::string kwh = ReadableNumber(*e.kwhPerYear);
        versus.push_back({ZUN_TR("Report", "A year"),
                          e.savingsPerYear ? Fill(ZUN_TR("Report", "%1 kWh returned, worth %2"), {kwh, money(*e.savingsPerYear)})
                                           : Fill(ZUN_TR("Report", "%1 kWh returned"), {kwh}),
                          Fill(ZUN_TR("Report", "%1 kWh as heat, %2 W on average in the cabinet"),
                               {ReadableNumber(*e.heatKwhPerYear), ReadableNumber(*e.heatAverageWatts)})});
    }
    doc.Table({0.28, 0.30, 0.42}, versus, true);
}

void DrawSegmentsTable(ReportDocument& doc, const ElevatorResult& r) {
    ExactValues exact;
    SegmentsTable(doc, r, exact);
}

std::string UtcText(std::time_t time, const char* format) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

std::string ReportTimeText(std::time_t time) { return UtcText(time, "%Y-%m-%d %H:%M UTC"); }

void DrawReportHeader(ReportDocument& doc, const ReportFacts& facts, const std::string& kind) {
    // The case's name heads its report ("Current selection · Crane hoist · …").
    const std::string named = facts.caseName.empty() ? kind : kind + " · " + PrintableExcerpt(facts.caseName, 80);
    doc.Title(kReportTitle, named + " · ZUN_ST " + facts.version + " · " + ReportTimeText(facts.madeAt));
    doc.Table({0.22, 0.78},
              {{"Derating table", PrintableText(facts.tablePath)},
               {"Size", std::to_string(facts.tableBytes) + " bytes"},
               {"SHA-256", facts.tableSha256},
               {"Origin", facts.shippedTable ? "the table shipped with ZUN_ST"
                                             : "not the shipped table: a table of its own (check it is the one intended)"}},
              false);
    if (!facts.caseNotes.empty()) {
        // The notes line by line, each shown as text, bounded.
        constexpr std::size_t kNoteLines = 30;
        constexpr std::size_t kNoteLineCharacters = 300;
        std::string notes;
        std::size_t lines = 0;
        std::size_t start = 0;
        while (start <= facts.caseNotes.size() && lines < kNoteLines) {
            std::size_t end = facts.caseNotes.find('\n', start);
            if (end == std::string::npos) end = facts.caseNotes.size();
            std::string_view line(facts.caseNotes.data() + start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (lines) notes += '\n';
            notes += PrintableExcerpt(line, kNoteLineCharacters);
            ++lines;
            start = end + 1;
        }
        if (start < facts.caseNotes.size()) notes += "\n…";
        doc.Heading("Notes");
        doc.Paragraph(notes);
    }
}

void DrawSimpleReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table,
                      const SimpleSelectionInputs& in, const SimpleSelectionResult& r,
                      const WorkingConditionProfile* profile, const EnergyResult* energy) {
    ExactValues exact;
    DrawReportHeader(doc, facts, "Current selection");

    doc.Heading("Inputs");
    Rows inputs{{"Entry", "As typed", "As read"}};
    inputs.push_back({"Voltage class", in.voltage ? VoltageText(*in.voltage) : "(none chosen)",
                      in.voltage ? std::to_string(VoltageNumber(*in.voltage)) + " V" : "no model is selected"});
    inputs.push_back({"Condition", in.condition ? kConditionTexts[static_cast<int>(*in.condition)] : "(none chosen)",
                      !in.condition                                  ? ""
                      : *in.condition == CurrentCondition::DcBus ? "the drive's DC-bus current"
                                                                 : "the unit's AC output current"});
    inputs.push_back({"Current", Quoted(in.currentText), Single(*r.current, "A")});
    inputs.push_back({"Temperature", Quoted(in.temperatureText),
                      r.temperatureText ? *r.temperatureText + " ℃, corrected: " + kTemperatureRangeText
                                        : in.temperatureText + " ℃"});
    if (in.continuous) {
        inputs.push_back({"Continuous", "ticked", "the current flows without pause"});
    } else {
        inputs.push_back({"Working time t", Quoted(in.workingTimeText), Single(*r.workingTime, "s")});
        inputs.push_back({"Period T", Quoted(in.periodText), Single(*r.period, "s")});
    }
    doc.Table(kInputColumns, exact.Readable(inputs, {2}, true), true);

    if (profile) {
        doc.Heading("Working-condition profile");
        Rows steps{{"Step", "Current (A)", "Time (s)"}};
        for (std::size_t k = 0; k < profile->size(); ++k) {
            steps.push_back({std::to_string(k + 1), (*profile)[k].current, (*profile)[k].time});
        }
        doc.Table({0.2, 0.4, 0.4}, steps, true);
        doc.Paragraph("The profile is condensed into the working time, period and current above: the peak "
                      "current in whole amperes, carried for the time that gives the profile's ampere-seconds.");
    }

    doc.Heading("Working");
    Rows w{{"Quantity", "Value", "Meaning"}};
    if (!in.continuous) {
        w.push_back({"Duty d", Single(*r.duty, "%ED"), "t ÷ T × 100; shown as " + *r.dutyText + " %ED"});
        w.push_back({"Time index n", std::to_string(*r.timeIndex),
                     "10 × t, the fraction cut off: the table's column of " + FormatNumber(*r.timeIndex * 0.1) +
                         " s"});
        w.push_back({"Permissible current p", Single(*r.permissibleCurrent, "%"),
                     "Permissible output current at d and n, per cent of rating"});
    }
    w.push_back({"Temperature factor", FormatSingle(*r.temperatureFactor),
                 "1 up to 40 ℃, then 2 % less a degree up to 60 ℃"});
    if (r.unitCurrent) {
        w.push_back({"Unit AC current I", Single(*r.unitCurrent, "A"),
                     in.condition == CurrentCondition::DcBus
                         ? "The DC-bus current as the unit's AC current at " +
                               std::to_string(*r.voltage) + " V"
                         : "The current as given"});
        w.push_back({"Equivalent current", Single(*r.equivalentCurrent, "A"),
                     in.continuous ? "I × 150 % ÷ 80 %, to one decimal: continuous duty takes 80 %"
                                   : "I ÷ p × 150, to one decimal"});
        w.push_back({"Selection current x", Single(*r.selectionCurrent, "A"),
                     "The equivalent current over the temperature factor"});
    }
    doc.Table(kWorkingColumns, exact.Readable(w, {1}, true), true);

    doc.Heading("Result");
    Rows result{{"", "", ""}};
    result.clear();
    if (in.voltage && r.selectionCurrent) {
        std::vector<float> permissible;
        if (r.permissibleCurrent) permissible.push_back(*r.permissibleCurrent);
        ResultRows(result, *in.voltage, *r.selectionCurrent, r.model, permissible);
        if (const auto headroom = SimpleHeadroom(in, r, table.table)) HeadroomRow(result, *headroom);
    } else {
        result.push_back({"Model", "none selected", "No voltage class was chosen"});
    }
    doc.Table(kWorkingColumns, result, false);
    Messages(doc, r.messages);
    NotesAndWarnings(doc, r.notes, r.warnings);

    ChartSpec curve{.title = "Permissible current over working time",
                    .xTitle = "Working time (s), logarithmic",
                    .yTitle = "Permissible current (%)",
                    .logarithmicX = true,
                    .height = 150};
    if (in.continuous) {
        curve.series.push_back(PermissibleCurve(table.table, 100.0f, 0xC62828));
        doc.Chart(curve);
        doc.Paragraph("A continuous duty does not read the table: its permissible current is taken as 80 %.");
    } else {
        curve.series.push_back(PermissibleCurve(table.table, *r.duty, 0xC62828));
        curve.marks.push_back({{*r.timeIndex * 0.1, *r.permissibleCurrent},
                               "t = " + FormatNumber(*r.timeIndex * 0.1) + " s, p = " +
                                   ReadableNumber(*r.permissibleCurrent) + " %"});
        doc.Chart(curve);
    }
    if (energy) DrawEnergySection(doc, *energy, false);
    exact.Section(doc);
}

void DrawElevatorReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table, const ElevatorTexts& t,
                        const ElevatorResult& r, const EnergyResult* energy) {
    const ElevatorInputs& in = *r.inputs;
    const ElevatorLoad& l = r.load;
    ExactValues exact;
    DrawReportHeader(doc, facts, "Elevator application");

    doc.Heading("Inputs");
    Rows inputs;
    auto entry = [&](const char* name, const std::string& typed, const std::string& read) {
        inputs.push_back({name, Quoted(typed), read});
    };
    inputs.push_back({"Suspension ratio", kSuspensionTexts[static_cast<int>(in.suspension)],
                      in.suspension == Suspension::OneToOne ? "rope = car speed" : "rope = 2 × car speed"});
    entry("Max. load", t.maxLoad, Single(in.maxLoad, "kg"));
    entry("Elevator weight", t.carWeight, Single(in.carWeight, "kg"));
    entry("Weighting coefficient", t.weighting,
          r.weightingText ? FormatSingle(in.weighting) + ", corrected: " + kWeightingLimitText
                          : FormatSingle(in.weighting));
    entry("Speed", t.speed, Single(in.speed, "m/min"));
    entry("Cable diameter", t.cableDiameter, Single(in.cableDiameter, "m"));
    entry("ME efficiency", t.meEfficiency, FormatSingle(in.meEfficiency));
    entry("Inertia", t.inertia, Single(in.inertia, "kg·m²"));
    entry("Reduction ratio", t.reductionRatio, FormatSingle(in.reductionRatio));
    entry("Motor efficiency", t.motorEfficiency, FormatSingle(in.motorEfficiency));
    inputs.push_back({"ZUN voltage class", in.voltage ? VoltageText(*in.voltage) : "(none chosen)",
                      in.voltage ? std::to_string(VoltageNumber(*in.voltage)) + " V" : "no model is selected"});
    entry("VFD voltage", t.vfdVoltage, std::to_string(in.vfdVoltage) + " V (whole)");
    entry("Power factor (motor)", t.pfMotor, FormatSingle(in.pfMotor));
    entry("Power factor (generator)", t.pfGenerator, FormatSingle(in.pfGenerator));
    entry("Source voltage", t.sourceVoltage, std::to_string(in.sourceVoltage) + " V (whole)");
    entry("VFD efficiency", t.vfdEfficiency, FormatSingle(in.vfdEfficiency));
    entry("T1 accelerate", t.t1, Single(in.t1, "s"));
    entry("T2 run", t.t2, Single(in.t2, "s"));
    entry("T3 decelerate", t.t3, Single(in.t3, "s"));
    entry("T4 stand", t.t4, Single(in.t4, "s"));
    doc.Table({0.20, 0.09, 0.21, 0.20, 0.09, 0.21},
              Paired(exact.Readable(inputs, {2}, false), {"Entry", "As typed", "As read", "Entry", "As typed", "As read"}),
              true);

    doc.Heading("Working: load and motor");
    doc.Table(kWorkingColumns,
              exact.Readable({{"Quantity", "Value", "Meaning"},
               {"Car mass", Single(l.carMass, "kg"), "Max. load + elevator weight"},
               {"Counterweight mass", Single(l.counterMass, "kg"), "Weighting × max. load + elevator weight"},
               {"Mass sum", Single(l.massSum, "kg"), "Moved in every segment"},
               {"Mass difference", Single(l.massDifference, "kg"), "Car side less counterweight side"},
               {"Car speed", Single(l.carSpeed, "m/s"), "Speed ÷ 60"},
               {"Rope speed", Single(l.ropeSpeed, "m/s"), "Car speed × suspension ratio"},
               {"Motor demand speed", Single(l.motorSpeed, "rpm"), "Shown as " + *r.motorSpeedText + " rpm"},
               {"Angular speed", Single(l.angularSpeed, "rad/s"), "Motor speed × 2π ÷ 60"},
               {"Inertia power, accelerating", Single(l.inertiaPowerAcc, "W"), "J × ω² ÷ T1"},
               {"Inertia power, decelerating", Single(l.inertiaPowerDec, "W"), "J × ω² ÷ T3"},
               {"Motor demand torque", Single(l.demandTorque, "kg-m"), "Shown as " + *r.torqueText + " kg-m"},
               {"Max. motor torque", Single(l.maxTorque, "kg-m"), "Shown as " + *r.maxTorqueText + " kg-m"}},
                             {1}, true),
              true);

    doc.Heading("Working: the six travel segments");
    SegmentsTable(doc, r, exact);

    doc.Heading("Working: the unit's requirement");
    Rows q{{"Quantity", "Value", "Meaning"}};
    if (const auto& req = r.requirement) {
        q.push_back({"Feedback pattern", req->pattern ? PatternText(*req->pattern) : "general rule",
                     "Which of the segments 3 to 6 feed back"});
        q.push_back({"Working time t1", Single(req->workingTime, "s"),
                     "The down travel's charge carried at the down deceleration's current"});
        q.push_back({"Duty d1", Single(req->duty, "%ED"), "t1 × 100 ÷ (T1 + T2 + T3 + T4)"});
        q.push_back({"Time index idx1", std::to_string(req->timeIndex), "10 × t1, rounded"});
        q.push_back({"Permissible current p1", Single(req->permissibleCurrent, "%"), "From the table at d1 and idx1"});
        q.push_back({"Equivalent current x1", Single(req->equivalentCurrent, "A"), "|I_u6| ÷ p1 × 150, to one decimal"});
        if (req->upComputed) {
            q.push_back({"Duty d2", Single(req->upDuty, "%ED"), "T3 × 100 ÷ (T1 + T2 + T3 + T4)"});
            q.push_back({"Time index idx2", std::to_string(req->upTimeIndex), "10 × T3, rounded"});
            q.push_back({"Permissible current p2", Single(req->upPermissibleCurrent, "%"),
                         "From the table at d2 and idx2"});
            q.push_back({"Equivalent current x2", Single(req->upEquivalentCurrent, "A"),
                         "|I_u3| ÷ p2 × 150, to one decimal"});
        }
        q.push_back({"Equivalent current x", Single(req->selectionCurrent, "A"), "The larger of x1 and x2"});
    } else {
        q.push_back({"Requirement", "none", "The down travel returns no braking energy"});
    }
    const double returned = ReturnedEnergy(r.currents, in);
    q.push_back({"Energy returned", FixedText(returned / 1000.0, 2) + " kJ",
                 "Per round trip (" + FixedText(returned / 3600.0, 2) + " Wh), at the DC bus"});
    q.push_back({"Average regenerative power", FixedText(AverageRegenerativePower(r.currents, in), 1) + " W",
                 "The energy per round trip over its time, both travels and both stops"});
    q.push_back({"Peak regenerative power", FixedText(PeakRegenerativePower(r.currents), 1) + " W",
                 "The largest DC-bus power returned by a segment"});
    doc.Table(kWorkingColumns, exact.Readable(q, {1}, true), true);

    doc.Heading("Result");
    Rows result;
    if (r.requirement && in.voltage) {
        ResultRows(result, *in.voltage, r.requirement->selectionCurrent, r.model, r.requirement->PermissibleCurrents());
        if (const auto headroom = ElevatorHeadroom(t, r, table.table)) HeadroomRow(result, *headroom);
    } else if (!r.requirement) {
        result.push_back({"Model", "none needed", "The cycle returns no braking energy to the mains"});
    } else {
        result.push_back({"Model", "none selected", "No voltage class was chosen"});
    }
    doc.Table(kWorkingColumns, result, false);
    Messages(doc, r.messages);
    NotesAndWarnings(doc, r.notes, r.warnings);

    const CyclePoints& ch = *r.charts;
    doc.ChartPair({.title = "Motor speed over one cycle",
                   .xTitle = "Time (s)",
                   .yTitle = "Motor speed (rpm)",
                   .series = {{"Motor speed", ch.motorSpeed, 0xC62828}},
                   .height = 150},
                  {.title = "VFD and unit current over one cycle",
                   .xTitle = "Time (s)",
                   .yTitle = "Current (A)",
                   .series = {{"VFD current", ch.vfdCurrent, 0xC62828},
                              {"ZUN current", ch.unitCurrent, 0x2E7D32}},
                   .height = 150});
    if (const auto& req = r.requirement) {
        ChartSpec curve{.title = "Permissible current over working time",
                        .xTitle = "Working time (s), logarithmic",
                        .yTitle = "Permissible current (%)",
                        .logarithmicX = true,
                        .height = 170};
        curve.series.push_back(PermissibleCurve(table.table, req->duty, 0xC62828));
        curve.marks.push_back({{req->timeIndex * 0.1, req->permissibleCurrent},
                               "down travel: t1 = " + ReadableNumber(req->workingTime) + " s, p1 = " +
                                   ReadableNumber(req->permissibleCurrent) + " %"});
        if (req->upComputed) {
            curve.series.push_back(PermissibleCurve(table.table, req->upDuty, 0x1565C0));
            curve.marks.push_back({{req->upTimeIndex * 0.1, req->upPermissibleCurrent},
                                   "up deceleration: T3 = " + ReadableNumber(in.t3) + " s, p2 = " +
                                       ReadableNumber(req->upPermissibleCurrent) + " %"});
        }
        doc.Chart(curve);
    }
    if (energy) DrawEnergySection(doc, *energy, true);
    exact.Section(doc);
}

void DrawProjectReport(ReportDocument& doc, const ReportFacts& facts, const std::string& projectName,
                       const std::vector<CaseOutcome>& outcomes) {
    DrawReportHeader(doc, facts, "Project " + projectName);
    doc.Heading("Cases");
    Rows rows{{"Case", "Kind", "Model", "Share of limit", "Energy a year", "Status"}};
    std::size_t k = 0;
    for (const CaseOutcome& o : outcomes) {
        ++k;
        rows.push_back({o.name.empty() ? "case " + std::to_string(k) : o.name,
                        o.kind == SizingCase::Kind::Elevator ? "elevator" : "current selection",
                        o.model ? *o.model : "none",
                        o.sharePercent ? FixedText(*o.sharePercent, 1) + " %" : "",
                        o.kwhPerYear ? ReadableNumber(*o.kwhPerYear) + " kWh" : "", o.status});
    }
    doc.Table({0.22, 0.14, 0.11, 0.11, 0.12, 0.30}, rows, true);
    const ProjectTotals totals = TotalsOf(outcomes);
    Rows sums{{"Total", "Value", "Over"}};
    sums.push_back({"Cases sized", std::to_string(totals.sized) + " of " + std::to_string(totals.cases),
                    "Cases with a model chosen"});
    if (totals.withEnergy > 0) {
        sums.push_back({"Energy returned per year", ReadableNumber(totals.kwhPerYear) + " kWh",
                        std::to_string(totals.withEnergy) + (totals.withEnergy == 1 ? " case" : " cases") +
                            " with a yearly energy"});
    }
    for (const auto& [currency, savings] : totals.savingsPerYear) {
        sums.push_back({"Savings per year", MoneyText(savings, currency), "Cases with an energy price"});
    }
    doc.Table(kWorkingColumns, sums, true);
    doc.Paragraph("Each case that ran to its end follows with its own report, computed with the table above.");
    k = 0;
    for (const CaseOutcome& o : outcomes) {
        ++k;
        if (o.failed) continue;
        const EnergyResult* energy = o.energy ? &*o.energy : nullptr;
        // Each case's pages name their case.
        ReportFacts named = facts;
        named.caseName = o.name.empty() ? "case " + std::to_string(k) : o.name;
        named.caseNotes = o.caseNotes;
        if (o.simple && o.simple->table) {
            doc.NewPage();
            DrawSimpleReport(doc, named, *o.simple->table, o.simpleInputs, *o.simple, nullptr, energy);
        } else if (o.elevator && o.elevator->table && o.elevator->inputs && o.elevator->charts) {
            doc.NewPage();
            DrawElevatorReport(doc, named, *o.elevator->table, o.elevatorTexts, *o.elevator, energy);
        }
    }
}

}  // namespace zun
