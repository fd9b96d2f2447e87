/*
 * Builds the report's content through the ReportDocument interface: each Draw function writes
 * headings, paragraphs, tables, charts and drawings in reading order for one kind of result,
 * namely a current selection, an elevator, a machine duty, a DC bus, a coverage map, energy, or a
 * whole project. DrawReportHeader opens the simple, elevator and project reports. DrawSimpleReport
 * and DrawElevatorReport each keep one ExactValues. It rounds value cells as their tables are
 * built and lists the full values in a closing section, so that section has to be drawn after
 * every table that feeds it. DrawBusReport and DrawProjectReport reuse the simple and elevator
 * reports and add their own sections.
 */
#include "report/report_content.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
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

// Column shares of the three-column tables: entry, as typed and as read for the inputs; quantity
// or entry, value, and meaning or source for the working tables. Each set adds up to the whole
// text width.
const std::vector<double> kInputColumns{0.34, 0.26, 0.40};
const std::vector<double> kWorkingColumns{0.29, 0.17, 0.54};

// Joins a value and its unit with one space, or gives the value alone for an empty unit:
// Single(6.2f, "s") is FormatSingle's text of 6.2 followed by " s".
std::string Single(float value, const char* unit) { return FormatSingle(value) + (*unit ? " " : "") + unit; }
// A typed entry is shown in quotes, so an empty entry still shows as "". The leading quote also
// keeps ExactCell from taking a typed cell for a value.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A value cell as the calculations wrote it: the single's shortest exact
// text, and a unit ("6.2341137 s"); nothing for any other text.
// The length of the decimal number that starts `cell` ("6.2341137" of
// "6.2341137 s"), or 0.
std::size_t NumberPrefix(const std::string& cell) {
    // digit(k) is false past the end, so the scans below stop at the cell's end without a separate
    // bound check.
    const auto digit = [&](std::size_t k) { return k < cell.size() && cell[k] >= '0' && cell[k] <= '9'; };
    // An optional leading minus, then integer digits. `digits` counts the digits before and after
    // the point together, so ".5" and "5." both count as numbers.
    std::size_t i = cell.starts_with('-') ? 1 : 0, digits = 0;
    for (; digit(i); ++i) ++digits;
    if (i < cell.size() && cell[i] == '.') {
        for (++i; digit(i); ++i) ++digits;
    }
    // A sign or point with no digit is no number: "-" and "." both give 0.
    if (digits == 0) return 0;
    // An exponent is taken only when at least one digit follows its optional sign. In "-1.5e-3 A"
    // the prefix runs to 7; in "2e x" it stops at 1 and leaves the "e" to the rest, which
    // ExactCell then refuses.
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

// Splits a cell into its number and the rest, the unit with its leading space, or gives nothing
// when the cell is not a plain value with unit.
std::optional<std::pair<float, std::string>> ExactCell(const std::string& cell) {
    const std::size_t n = NumberPrefix(cell);
    if (n == 0) return std::nullopt;
    // Only the numeric prefix is read, so the unit never reaches ReadFloat.
    const float value = number_text::ReadFloat(std::string_view(cell).substr(0, n));
    // A reading that overflows to infinity is not kept as an exact value, and the cell stays as
    // written.
    if (std::isinf(value)) return std::nullopt;
    const std::string rest = cell.substr(n);
    // The rest must be empty, or a space followed by one word with no further space, comma,
    // parenthesis or ASCII digit. "80 %" and "6.2341137 s" pass. "45 ℃, corrected: …" and "230 V
    // (whole)" fail at their second space and are left unrounded.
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
        // The header row is skipped, and so are cells past a short row's end and cells ExactCell
        // refuses. A kept cell is recorded in full, then replaced by ReadableNumber of its value
        // followed by the same unit text. The rows are taken by value and returned changed.
        for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r) {
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const std::size_t c = columns[k];
                if (c >= rows[r].size()) continue;
                const auto exact = ExactCell(rows[r][c]);
                if (!exact) continue;
                // nameColumns pairs with columns by index. When it is shorter, the later value
                // columns use its last entry. With the default {0}, every value is named by its
                // row's first cell.
                const std::size_t nameColumn = nameColumns[std::min(k, nameColumns.size() - 1)];
                std::string name = rows[r][nameColumn];
                // The column heading is added only with a header row and more value columns than
                // name columns. In the segments table, with five value columns and the default
                // name column, a value is named by its segment and then its column heading. A
                // one-column table such as Working names it by the row's quantity alone.
                if (header && columns.size() > nameColumns.size())
                    name = Fill(ZUN_TR("Report", "%1, %2"), {name, rows[0][c]});
                // The recorded text is the cell before rounding, unit included. Values are kept in
                // the order the tables are built, row by row and column by column.
                exact_.push_back({name, rows[r][c]});
                rows[r][c] = ReadableNumber(exact->first) + exact->second;
            }
        }
        return rows;
    }

    // "Exact values": every value above at full single precision.
    void Section(ReportDocument& doc) const {
        // Lists every value recorded so far, so it belongs after the last table that calls
        // Readable; a value recorded later would not appear.
        doc.Heading(ZUN_TR("Report", "Exact values"));
        doc.Paragraph(ZUN_TR("Report",
                             "The tables above round their values to five significant digits for reading. "
                             "These are the values the calculation holds, in single precision, to the last "
                             "digit."));
        Rows rows;
        for (const auto& [name, value] : exact_) rows.push_back({name, value});
        const char* quantity = ZUN_TR("Report", "Quantity");
        const char* exactValue = ZUN_TR("Report", "Exact value");
        Rows paired{{quantity, exactValue, quantity, exactValue}};
        // The list is split in half, with the first half down the left pair of columns. Five
        // values give three rows: values 1 and 4, then 2 and 5, then 3 alone with two cells. With
        // nothing recorded, the table has only its heading row.
        const std::size_t half = (rows.size() + 1) / 2;
        for (std::size_t k = 0; k < half; ++k) {
            std::vector<std::string> row = rows[k];
            if (k + half < rows.size()) row.insert(row.end(), rows[k + half].begin(), rows[k + half].end());
            paired.push_back(row);
        }
        doc.Table({0.30, 0.20, 0.30, 0.20}, paired, true);
    }

private:
    // The name and exact cell text of each rounded value, in the order Readable met them.
    std::vector<std::pair<std::string, std::string>> exact_;
};

// The six travel segments: power, currents and the unit current of each.
void SegmentsTable(ReportDocument& doc, const ElevatorResult& r, ExactValues& exact) {
    const ElevatorLoad& l = r.load;
    Rows segments{{ZUN_TR("Report", "Segment"), ZUN_TR("Report", "Mode"), ZUN_TR("Report", "Load power P (W)"),
                   ZUN_TR("Report", "Shaft power Pm (W)"), ZUN_TR("Report", "VFD current (A)"),
                   ZUN_TR("Report", "DC-bus power (W)"), ZUN_TR("Report", "Unit current (A)")}};
    // One row per segment, kSegmentCount in all, pairing the load's segment with the currents at
    // the same index. The mode cell is the only cell not written as a number.
    for (int k = 0; k < kSegmentCount; ++k) {
        const SegmentLoad& s = l.segments[static_cast<std::size_t>(k)];
        const SegmentCurrents& c = r.currents[static_cast<std::size_t>(k)];
        segments.push_back({Translate("Segments", kSegmentNames[k]),
                            s.mode == DriveMode::Motor ? ZUN_TR("Report", "motor") : ZUN_TR("Report", "generator"),
                            FormatSingle(s.loadPower), FormatSingle(s.shaftPower), FormatSingle(c.vfdCurrent),
                            FormatSingle(c.dcPower), FormatSingle(c.unitCurrent)});
    }
    // Columns 2 to 6, the five powers and currents, are rounded and recorded into `exact`. The
    // note stays on the page of the table's last row.
    doc.Table({0.17, 0.11, 0.15, 0.15, 0.14, 0.14, 0.14}, exact.Readable(segments, {2, 3, 4, 5, 6}, true), true,
              ZUN_TR("Report",
                     "A segment feeds back when its DC-bus power is below zero; the unit current is the AC "
                     "current the unit returns to the mains, 1.1 × DC-bus power ÷ (source voltage × 1.732)."));
}

// The permissible current over working time at a duty, from the table in
// use, with the operating point marked.
ChartSeries PermissibleCurve(const DeratingTable& table, float duty, unsigned colour) {
    // The series is named after its duty.
    ChartSeries s{Fill(ZUN_TR("Report", "at %1 %ED"), {ReadableNumber(duty)}), {}, colour};
    // One point per time step n from 1 to kTimeSteps, placed at n × 0.1 s: n = 62 plots at 6.2 s.
    for (int n = 1; n <= kTimeSteps; ++n) {
        // A step whose lookup raises an Error is dropped and the rest of the curve is kept, so the
        // series can hold fewer than kTimeSteps points.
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
    // With no model, a single row names the last model of the class's catalogue and its limit,
    // which the text calls the largest. The limit, share and next-smaller rows are then left out.
    const auto models = UnitCatalogue(voltage);
    if (!model) {
        rows.push_back(
            {ZUN_TR("Report", "Model"), ZUN_TR("Report", "none"),
             Fill(ZUN_TR("Report",
                         "The selection current %1 A exceeds the largest %2 model, %3, whose "
                         "limit is %4 A"),
                  {ReadableNumber(x), VoltageText(voltage), models.back().name, FormatNumber(models.back().limit)})});
        return;
    }
    rows.push_back(
        {ZUN_TR("Report", "Model"), model->name,
         Fill(ZUN_TR("Report", "The smallest %1 model whose current limit is not below the selection current"),
              {VoltageText(voltage)})});
    rows.push_back({ZUN_TR("Report", "Current limit"), FormatNumber(model->limit) + " A", ""});
    // MarginOfModel gives both the share of the limit used and the next smaller model. A share it
    // cannot give is shown as not applying, with its reason.
    const ModelMargin m = MarginOfModel(voltage, x, *model, permissible);
    // The share is shown to one decimal with a percent sign, such as "87.5 %".
    rows.push_back({ZUN_TR("Report", "Share of the limit used"),
                    m.sharePercent ? FixedText(*m.sharePercent, 1) + " %" : ZUN_TR("Report", "does not apply"),
                    m.sharePercent ? ZUN_TR("Report", "Selection current over the model's limit; the rest is headroom")
                                   : ZUN_TR("Report",
                                            "A selection current or permissible current that is not positive "
                                            "has no share")});
    // The next smaller model is named with its limit set against the selection current. Without
    // one, the chosen model is reported as the smallest of its class.
    if (m.nextSmaller) {
        rows.push_back({ZUN_TR("Report", "Next smaller model"), m.nextSmaller->name,
                        Fill(ZUN_TR("Report", "Does not fit: its limit of %1 A is below the selection current of %2 A"),
                             {FormatNumber(m.nextSmaller->limit), ReadableNumber(x)})});
    } else {
        rows.push_back({ZUN_TR("Report", "Next smaller model"), ZUN_TR("Report", "none"),
                        ZUN_TR("Report", "The model is the smallest of its class")});
    }
}

// How far the main entries may rise, each alone, before the model no
// longer suffices.
void HeadroomRow(Rows& rows, const Headroom& headroom) {
    // A single row whose value and meaning come from HeadroomText and HeadroomBeyondText. Callers
    // add it only when a headroom was computed.
    rows.push_back({ZUN_TR("Report", "Headroom"), HeadroomText(headroom),
                    Fill(ZUN_TR("Report", "Each entry alone, the others as entered; beyond: %1"),
                         {HeadroomBeyondText(headroom)})});
}

void Messages(ReportDocument& doc, const std::vector<Said>& messages) {
    // With no messages, only a paragraph is written and no heading. Messages are bulleted as
    // given, while notes and warnings below pass through ErrorBoxText first.
    if (messages.empty()) {
        doc.Paragraph(ZUN_TR("Report", "Messages: none; the calculation ran to its end without a message."));
        return;
    }
    doc.Heading(ZUN_TR("Report", "Messages"));
    for (const Said& m : messages) doc.Paragraph("• " + m.text);
}

// What was done at the table's edge, and entries that look wrong.
void NotesAndWarnings(ReportDocument& doc, const std::vector<Said>& notes, const std::vector<Said>& warnings) {
    // Each list gets its heading only when it has entries, so empty lists leave nothing in the
    // document.
    if (!notes.empty()) {
        doc.Heading(ZUN_TR("Report", "Notes on the sizing"));
        for (const Said& n : notes) doc.Paragraph("• " + ErrorBoxText(n.text));
    }
    if (!warnings.empty()) {
        doc.Heading(ZUN_TR("Report", "Warnings"));
        for (const Said& w : warnings) doc.Paragraph("• " + ErrorBoxText(w.text));
    }
}

// Rows of three cells set two to a row under `header`, first half on the
// left, so that a long list takes half the height.
Rows Paired(const Rows& rows, const std::vector<std::string>& header) {
    // The header is placed as given, and row widths are not checked. Seven rows give four: 1 with
    // 5, 2 with 6, 3 with 7, then 4 alone with three cells. The elevator inputs' twenty rows give
    // ten full rows, suspension ratio to motor efficiency on the left and voltage class to T4 on
    // the right.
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
    // Draws the measured trace: a table without a heading row and a note, then the trace's
    // warnings if there are any, then its picture. The table gives the file, its SHA-256, the
    // sample count and span, the worst window, its charge S, the peak braking current P, the
    // working time t, the period T and the gap count. The current, time and period cells use the
    // summary's own texts; the other numbers go through ReadableNumber.
    const TraceSummary& s = t.summary;
    doc.Heading(ZUN_TR("Report", "Measured trace"));
    // clang-format off
    std::vector<std::vector<std::string>> rows = {
        {ZUN_TR("Report", "File"), t.file},
        {"SHA-256", t.sha256},
        {ZUN_TR("Report", "Samples"),
         Fill(ZUN_TR("Report", "%1 over %2 s (median step %3 s)"),
              {std::to_string(s.samples), ReadableNumber(s.duration), ReadableNumber(s.medianStep)})},
        {ZUN_TR("Report", "Worst window"),
         Fill(ZUN_TR("Report", "%1 s to %2 s"), {ReadableNumber(s.windowStart), ReadableNumber(s.windowEnd)})},
        {ZUN_TR("Report", "Charge in it, S"), ReadableNumber(s.ampereSeconds) + " A·s"},
        {ZUN_TR("Report", "Peak braking current, P"), s.currentText + " A"},
        {ZUN_TR("Report", "Working time t = S ÷ P"), Fill(ZUN_TR("Report", "%1 s (to 0.1 s, at most T)"), {s.timeText})},
        {ZUN_TR("Report", "Period T"), s.periodText + " s"},
        {ZUN_TR("Report", "Gaps"), s.gapCount == 0 ? std::string(ZUN_TR("Report", "none")) : std::to_string(s.gapCount)},
    };
    // clang-format on
    doc.Table({0.3, 0.7}, rows, false,
              ZUN_TR("Report",
                     "The braking current holds from each sample to the next; the worst window is the "
                     "period's window with the most charge. t, T and P are the duty sized above."));
    // Only warnings are passed, with an empty note list, so a trace without warnings adds no
    // heading here.
    if (!s.warnings.empty()) NotesAndWarnings(doc, {}, s.warnings);
    // The picture the windows and the page show.
    doc.Drawing(TracePicture(t.envelope, s));
}

// Draws a machine duty in this order: heading, method paragraph, the entries with their source,
// the cycle's segments, the figures, and the cycle picture.
void DrawMachineSection(ReportDocument& doc, const MachineDuty& m) {
    const MachineCycle& c = m.cycle;
    doc.Heading(Fill(ZUN_TR("Report", "Machine duty: %1"), {Translate("Machine", MachineKindName(m.texts.kind))}));
    doc.Paragraph(ZUN_TR("Report",
                         "The machine's cycle is cut into segments in which the speed changes linearly or holds, so "
                         "that every power in a segment is linear in time. Shaft power P_sh = P_L × η_mech (P_L ÷ "
                         "η_mech while the motor drives the load) + J × ω × α; at the DC bus P_sh × η_mot × η_vfd "
                         "while it brakes, P_sh ÷ (η_mot × η_vfd) while it motors; the current is the power ÷ the "
                         "bus voltage. The cycle repeats, so its worst window is the whole cycle: S the charge of one "
                         "cycle, P the largest braking current, t = S ÷ P (to 0.1 s, at most T). Everything after is "
                         "the current selection above."));
    Rows entries{{ZUN_TR("Report", "Entry"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Source")}};
    for (const MachineEntry& e : MachineEntriesOf(m.texts.kind)) {
        const std::string& text = *MachineEntryText(m.texts, e.option);
        // An entry left empty shows its default and is marked as such. An entry with neither typed
        // text nor a default is left out of the table.
        if (text.empty() && !*e.fallback) continue;
        entries.push_back({Translate("Machine", e.label), text.empty() ? std::string(e.fallback) : text,
                           text.empty() ? ZUN_TR("Report", "default") : ZUN_TR("Report", "typed")});
    }
    // Bench steps are numbered from 1 and always marked typed. Each joins its time, speed and
    // torque texts with their units.
    for (std::size_t k = 0; k < m.texts.bench.size(); ++k) {
        const BenchStepTexts& s = m.texts.bench[k];
        entries.push_back({Fill(ZUN_TR("Machine", "Step %1"), {std::to_string(k + 1)}),
                           s.time + " s, " + s.speed + " rpm, " + s.torque + " N·m", ZUN_TR("Report", "typed")});
    }
    doc.Table(kWorkingColumns, entries, true);
    Rows segments{MachineSegmentHeaders()};
    for (const MachineSegment& s : c.segments) {
        // For a continuous cycle, the time cell reads continuous instead of the segment's time.
        // Powers and currents are given at the segment's start and end.
        segments.push_back({s.name, c.continuous ? ZUN_TR("Report", "continuous") : ReadableNumber(s.time),
                            ReadableNumber(s.startPower), ReadableNumber(s.endPower), ReadableNumber(s.startCurrent),
                            ReadableNumber(s.endCurrent)});
    }
    doc.Table({0.25, 0.13, 0.155, 0.155, 0.155, 0.155}, segments, true,
              ZUN_TR("Report", "Powers and currents at the DC bus: braking positive, motoring negative."));
    Rows figures;
    // The figures come as label and value pairs and form a two-column table without a heading row.
    for (auto& [label, value] : MachineFigureRows(c)) figures.push_back({label, value});
    doc.Table({0.3, 0.7}, figures, false);
    doc.Drawing(MachinePicture(c));
}

// Draws the DC-bus section: the bus named or marked unnamed, the method, which sum the selection
// came from, the bus entries, the figures, one row per drive, each drive's typed entries, the two
// sums side by side, and the bus picture.
void DrawBusSection(ReportDocument& doc, const BusFile& bus, const BusResult& r, const BusSum& selected) {
    doc.Heading(Fill(ZUN_TR("Report", "Several drives on one DC bus: %1"),
                     {PrintableExcerpt(bus.name.empty() ? ZUN_TR("Report", "(unnamed)") : bus.name, 80)}));
    doc.Paragraph(ZUN_TR("Report",
                         "Each drive's DC-bus power over its own cycle (braking positive, motoring negative) is "
                         "repeated from its offset, multiplied by its count and added on one time base over the "
                         "horizon, then divided by the bus voltage. The braking sum adds each drive's braking alone, "
                         "as if each had its own bus; the shared bus adds the signed powers, so that drives that "
                         "motor take braking power first, and brakes where the sum is positive. Each sum's worst "
                         "window of length T is found exactly; S is the charge in it, P the sum's largest current, "
                         "t = S ÷ P (to 0.1 s, at most T)."));
    // The handed sum is compared by address with r.sharedBus. The paragraph names the shared bus
    // when they are the same object and the braking sum otherwise.
    doc.Paragraph(
        &selected == &r.sharedBus
            ? ZUN_TR("Report", "The current selection above is the shared bus's duty.")
            : ZUN_TR("Report", "The current selection above is the braking sum's duty: the shared bus never brakes."));
    Rows entries{{ZUN_TR("Report", "Entry"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Source")}};
    // An entry left empty shows its fallback and is marked default; typed text is cut to 40
    // characters. Voltage class and temperature have an empty fallback, so leaving them empty
    // leaves their value cell blank.
    auto entry = [&](const char* label, const std::string& text, const std::string& fallback) {
        entries.push_back({label, text.empty() ? fallback : PrintableExcerpt(text, 40),
                           text.empty() ? ZUN_TR("Report", "default") : ZUN_TR("Report", "typed")});
    };
    entry(ZUN_TR("Report", "Voltage class"), bus.voltage, "");
    entry(ZUN_TR("Report", "Temperature"), bus.temperature, "");
    entry(ZUN_TR("Report", "Window T"), bus.window, ZUN_TR("Report", "the longest cycle"));
    entry(ZUN_TR("Report", "Horizon"), bus.horizon, ZUN_TR("Report", "the cycles' common period, at most 24 h"));
    doc.Table(kWorkingColumns, entries, true);
    Rows figures;
    for (auto& [label, value] : BusFigureRows(r)) figures.push_back({label, value});
    doc.Table({0.3, 0.7}, figures, false);
    // The drive rows are kept apart so that the typed-entry table below can take each drive's name
    // from the first cell of its row, row k for drive k.
    const Rows driveRows = BusDriveRows(bus, r);
    Rows drives{BusDriveHeaders()};
    drives.insert(drives.end(), driveRows.begin(), driveRows.end());
    doc.Table({0.13, 0.17, 0.1, 0.07, 0.12, 0.09, 0.13, 0.19}, drives, true,
              ZUN_TR("Report",
                     "Peak braking: the drive's own largest braking current at the bus voltage, times "
                     "its count."));
    Rows typed{{ZUN_TR("Report", "Drive"), ZUN_TR("Report", "Entry"), ZUN_TR("Report", "Value")}};
    // A drive's name is written on its first entry only, and later entries leave it blank. A drive
    // with no entries still gets one row saying so.
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        const std::string& name = driveRows[k][0];
        bool first = true;
        for (auto& [label, value] : BusDriveEntries(bus.drives[k].duty)) {
            typed.push_back({first ? name : "", label, value});
            first = false;
        }
        if (first) typed.push_back({name, ZUN_TR("Report", "(no entries)"), ""});
    }
    doc.Table({0.25, 0.45, 0.30}, typed, true,
              ZUN_TR("Report", "Each drive's entries as typed; an entry left empty takes its default."));
    // The first heading labels the figures; the other two name the braking sum and the shared bus,
    // one column each.
    Rows sums{{ZUN_TR("Report", "Figure"), Translate("Bus", kBrakingSumTitle), Translate("Bus", kSharedBusTitle)}};
    for (auto& row : BusSumsSideBySide(r)) sums.push_back(std::move(row));
    doc.Table({0.24, 0.38, 0.38}, sums, true);
    doc.Drawing(BusPictureOf(bus, r));
}

void DrawBusReport(ReportDocument& doc, const ReportFacts& facts, const BusFile& bus, const BusResult& r) {
    // The report is refused with a coded report_refused Error when the handed sum failed or read
    // no table. This happens before anything is drawn, so a refusal adds nothing to the document.
    const BusSum& selected = HandedSum(r);
    if (selected.sized.failure) {
        throw Error::Coded("report_refused",
                           Fill(ZUN_TR("Report", "No report is written for a calculation that ended in an error: %1"),
                                {selected.sized.failure->text()}));
    }
    if (!selected.sized.result.table)
        throw Error::Coded("report_refused",
                           ZUN_TR("Report", "No report is written for a calculation that did not read a table"));
    // The bus is reported as a current selection of the handed sum's inputs, with no
    // working-condition profile and with its energy when one was computed. The bus section then
    // follows in the same flow.
    DrawSimpleReport(doc, facts, *selected.sized.result.table, selected.inputs, selected.sized.result, nullptr,
                     selected.sized.energy ? &*selected.sized.energy : nullptr);
    DrawBusSection(doc, bus, r, selected);
}

void DrawCoverageSection(ReportDocument& doc, const CoverageMap& map,
                         std::optional<std::pair<double, double>> casePoint) {
    // The grid is described by both axes' entry, range and number of values. casePoint, when
    // given, places the ring that marks the case itself.
    doc.Heading(ZUN_TR("Report", "Coverage map"));
    doc.Paragraph(Fill(ZUN_TR("Report",
                              "The model each pair of values of %1 (%2 to %3, %4 values) and %5 (%6 to %7, "
                              "%8 values) needs, the other entries as this report gives them. Every cell is "
                              "this case sized again with those two entries replaced; the ring is the case "
                              "itself."),
                       {map.x.entry, FormatNumber(map.x.from), FormatNumber(map.x.to), std::to_string(map.x.count),
                        map.y.entry, FormatNumber(map.y.from), FormatNumber(map.y.to), std::to_string(map.y.count)}));
    doc.Drawing(CoveragePicture(map, casePoint));
}

// `elevator` chooses the method text, the entries, and the extra round-trip table and category
// chart. `notesInTable` adds the energy notes as rows of the money table. The feedback unit is
// then set against a braking resistor.
void DrawEnergySection(ReportDocument& doc, const EnergyResult& e, bool elevator, bool notesInTable) {
    // Maps where an entry came from to its Source cell; any value other than Typed and Category
    // reads default.
    auto source = [](EntrySource s) {
        return s == EntrySource::Typed      ? ZUN_TR("Report", "typed")
               : s == EntrySource::Category ? ZUN_TR("Report", "from the usage category")
                                            : ZUN_TR("Report", "default");
    };
    auto money = [&](double v) { return MoneyText(v, e.currency); };
    const char* typed = ZUN_TR("Report", "typed");
    const char* fromSelection = ZUN_TR("Report", "from the selection");
    doc.Heading(ZUN_TR("Report", "Energy and the alternative"));
    // clang-format off
    doc.Paragraph(elevator ? ZUN_TR("Report", "The energy per round trip at a car load Q runs the load model with the car at Q plus its "
                             "weight and the counterweight as built, and sums the DC-bus power of every segment that "
                             "feeds back over its time (ramps at half). A year is that energy at the average car "
                             "load × trips per day ÷ 2 × days; usage categories after ISO 25745-2 give trips and car "
                             "load. The braking resistor is taken at the design load, the fully loaded car.")
                           : ZUN_TR("Report", "While the unit works it returns P = 1.732 × V × I (the voltage and unit AC current of "
                             "the selection, power factor 1) for t of every T; a year is P × t ÷ T × operating hours. "
                             "The braking resistor is taken at the same duty."));
    // clang-format on
    Rows entries{{ZUN_TR("Report", "Entry"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Source")}};
    // Each elevator entry is optional and is shown only when set.
    if (elevator) {
        if (e.usageCategory)
            entries.push_back({ZUN_TR("Report", "Usage category"), std::to_string(*e.usageCategory), typed});
        if (e.tripsPerDay) {
            entries.push_back(
                {ZUN_TR("Report", "Trips per day"), ReadableNumber(*e.tripsPerDay), source(e.tripsSource)});
        }
        if (e.carLoadPercent) {
            entries.push_back({ZUN_TR("Report", "Average car load"),
                               Fill(ZUN_TR("Report", "%1 % of L"), {ReadableNumber(*e.carLoadPercent)}),
                               source(e.carLoadSource)});
        }
    } else {
        // For a current selection, the returned power and the time share are read without a check.
        // The trace share and operating hours are shown only when present.
        entries.push_back({ZUN_TR("Report", "Returned power P"), ReadableNumber(*e.returnPower) + " W", fromSelection});
        entries.push_back({ZUN_TR("Report", "Share of time t ÷ T"), ReadableNumber(*e.dutyFraction), fromSelection});
        if (e.traceShare) {
            entries.push_back({ZUN_TR("Report", "Average share over the whole trace"), ReadableNumber(*e.traceShare),
                               ZUN_TR("Report",
                                      "its average braking current ÷ P: the year, the average power and the "
                                      "heat take it; t ÷ T, the worst window's, sizes the unit")});
        }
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
    // The currency row appears only for a non-empty currency; the prices are formatted with it
    // through MoneyText.
    if (!e.currency.empty()) entries.push_back({ZUN_TR("Report", "Currency"), e.currency, typed});
    if (e.unitPrice) entries.push_back({ZUN_TR("Report", "Unit price with installation"), money(*e.unitPrice), typed});
    if (e.co2PerKwh) {
        entries.push_back({ZUN_TR("Report", "CO₂ of the mains"), ReadableNumber(*e.co2PerKwh) + " g/kWh", typed});
    }
    doc.Table(kWorkingColumns, entries, true);

    if (elevator) {
        Rows byLoad{{ZUN_TR("Report", "Car load (% of L)"), ZUN_TR("Report", "Energy per round trip")}};
        // Round-trip energies are held in joules and shown in kJ: 72000 J shows as 72 kJ.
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
        // Category k is plotted at x = k + 1, so the bars run from category 1.
        for (std::size_t k = 0; k < e.kwhPerCategory.size(); ++k) {
            all.points.push_back({static_cast<double>(k + 1), e.kwhPerCategory[k]});
        }
        bars.series.push_back(all);
        if (e.usageCategory) {
            // The chosen category counts from 1, so category 3 reads kwhPerCategory[2]. Its bar is
            // drawn again as a one-point series of its own and marked with its kWh.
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
        worth.push_back(
            {ZUN_TR("Report", "Savings per year"), money(*e.savingsPerYear), ZUN_TR("Report", "At the energy price")});
    }
    if (e.paybackYears) {
        worth.push_back(
            {ZUN_TR("Report", "Simple payback"), YearsText(*e.paybackYears), ZUN_TR("Report", "Unit price ÷ savings")});
    }
    // The two payback flags each add their own row when set.
    if (e.paybackNever) {
        worth.push_back(
            {ZUN_TR("Report", "Simple payback"), ZUN_TR("Report", "never"), ZUN_TR("Report", "Nothing is returned")});
    }
    if (e.co2KgPerYear) {
        worth.push_back({ZUN_TR("Report", "CO₂ avoided per year"), ReadableNumber(*e.co2KgPerYear) + " kg",
                         ZUN_TR("Report", "At the CO₂ factor")});
    }
    if (notesInTable) {
        for (const Said& note : e.notes) worth.push_back({ZUN_TR("Report", "Note"), "", note.text});
    }
    // The table is drawn only when at least one figure was added under its heading row.
    if (worth.size() > 1) doc.Table(kWorkingColumns, worth, true);

    // The first column has an empty heading. Each row compares the unit and a resistor on the same
    // figure.
    Rows versus{{"", ZUN_TR("Report", "Feedback unit"), ZUN_TR("Report", "Braking resistor")}};
    const std::string peak = ReadableNumber(e.peakPower);
    // The resistor cell adds the largest resistance at the chopper voltage only when one was
    // computed.
    versus.push_back({ZUN_TR("Report", "Peak braking power"), Fill(ZUN_TR("Report", "%1 W, returned"), {peak}),
                      e.maxResistance ? Fill(ZUN_TR("Report", "%1 W, burnt; at most %2 Ω at %3 V"),
                                             {peak, ReadableNumber(*e.maxResistance), ReadableNumber(e.chopperVoltage)})
                                      : Fill(ZUN_TR("Report", "%1 W, burnt"), {peak})});
    // The average power is the same for both columns; only the peak and yearly rows differ in what
    // happens to the energy.
    versus.push_back({ZUN_TR("Report", "Average over the cycle"), ReadableNumber(e.averagePower) + " W",
                      ReadableNumber(e.averagePower) + " W"});
    if (e.brakingTravelEnergy) {
        const std::string kj = ReadableNumber(*e.brakingTravelEnergy / 1000.0);
        versus.push_back({ZUN_TR("Report", "Largest single braking travel"), kj + " kJ",
                          Fill(ZUN_TR("Report", "%1 kJ to absorb"), {kj})});
    }
    // The yearly row needs both the returned and the heat energy. With the heat energy set, its
    // average wattage is read as well.
    if (e.kwhPerYear && e.heatKwhPerYear) {
        const std::string kwh = ReadableNumber(*e.kwhPerYear);
        versus.push_back({ZUN_TR("Report", "A year"),
                          e.savingsPerYear
                              ? Fill(ZUN_TR("Report", "%1 kWh returned, worth %2"), {kwh, money(*e.savingsPerYear)})
                              : Fill(ZUN_TR("Report", "%1 kWh returned"), {kwh}),
                          Fill(ZUN_TR("Report", "%1 kWh as heat, %2 W on average in the cabinet"),
                               {ReadableNumber(*e.heatKwhPerYear), ReadableNumber(*e.heatAverageWatts)})});
    }
    doc.Table({0.28, 0.30, 0.42}, versus, true);
}

// Draws the segments table alone. The values it records are dropped with the local ExactValues,
// since no exact-values section follows.
void DrawSegmentsTable(ReportDocument& doc, const ElevatorResult& r) {
    ExactValues exact;
    SegmentsTable(doc, r, exact);
}

std::string UtcText(std::time_t time, const char* format) {
    // Formats `time` as UTC with strftime into a 64-byte buffer, so the format's output has to fit
    // in 63 characters.
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

std::string ReportTimeText(std::time_t time) {
    std::tm local{};
    // When localtime_r cannot give the local time, the UTC text with the word UTC is returned
    // instead of a time with an offset.
    if (!localtime_r(&time, &local)) return UtcText(time, "%Y-%m-%d %H:%M UTC");
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    // tm_gmtoff holds seconds east of UTC. Its size in minutes is taken modulo 6000 so that the
    // hours stay below 100 and fit two digits. 19800 s gives 330 minutes and " +05:30"; -18000 s
    // gives " -05:00"; 0 gives " +00:00".
    const long offset = local.tm_gmtoff;
    const int minutes = static_cast<int>((offset < 0 ? -offset : offset) / 60 % (std::time_t{100} * 60));
    // Writes 0 to 99 as two digits with a leading zero: 5 gives "05".
    const auto two = [](int v) {
        return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
    };
    return std::string(text) + (offset < 0 ? " -" : " +") + two(minutes / 60) + ":" + two(minutes % 60);
}

// The title joins the report's kind, the case name cut to 80 characters when there is one, the
// program version and the time the report was made. The table and the notes follow.
void DrawReportHeader(ReportDocument& doc, const ReportFacts& facts, const std::string& kind) {
    // The case's name heads its report ("Current selection · Crane hoist · …").
    const std::string named = facts.caseName.empty() ? kind : kind + " · " + PrintableExcerpt(facts.caseName, 80);
    doc.Title(Translate("Report", kReportTitle),
              named + " · ZUN_ST " + facts.version + " · " + ReportTimeText(facts.madeAt));
    // Only the derating table file's name is shown, not its folder. The origin row warns when the
    // table is not the shipped one.
    doc.Table({0.22, 0.78},
              {{ZUN_TR("Report", "Derating table"),
                PrintableText(std::filesystem::path(facts.tablePath).filename().string())},
               {ZUN_TR("Report", "Size"), Fill(ZUN_TR("Report", "%1 bytes"), {std::to_string(facts.tableBytes)})},
               {"SHA-256", facts.tableSha256},
               {ZUN_TR("Report", "Origin"),
                facts.shippedTable ? ZUN_TR("Report", "the table shipped with ZUN_ST")
                                   : ZUN_TR("Report",
                                            "not the shipped table: a table of its own (check it is the one "
                                            "intended)")}},
              false);
    if (!facts.caseNotes.empty()) {
        // The notes line by line, each shown as text, bounded.
        constexpr std::size_t kNoteLines = 30;
        constexpr std::size_t kNoteLineCharacters = 300;
        std::string notes;
        std::size_t lines = 0;
        std::size_t start = 0;
        // Up to 30 lines are taken, each stripped of a trailing carriage return and cut to 300
        // characters. The <= lets a last line without a newline be read: "a\nb" gives a and b, and
        // "a\n" gives a and an empty line.
        while (start <= facts.caseNotes.size() && lines < kNoteLines) {
            std::size_t end = facts.caseNotes.find('\n', start);
            if (end == std::string::npos) end = facts.caseNotes.size();
            std::string_view line(facts.caseNotes.data() + start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (lines) notes += '\n';
            notes += PrintableExcerpt(line, kNoteLineCharacters);
            ++lines;
            // start moves past the newline; after the last line it is one past the end, which ends
            // the loop.
            start = end + 1;
        }
        // An ellipsis line marks text left after the 30th line. Notes of exactly 30 lines get
        // none, whether or not they end with a newline.
        if (start < facts.caseNotes.size()) notes += "\n…";
        doc.Heading(ZUN_TR("Report", "Notes"));
        doc.Paragraph(notes);
    }
}

// Draws a current-selection report: header, inputs, an optional working-condition profile, the
// working, the result and headroom, messages, notes and warnings, the permissible-current chart,
// the optional energy section, and the exact values. The one ExactValues collects the rounded
// cells of the inputs and working tables.
void DrawSimpleReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table,
                      const SimpleSelectionInputs& in, const SimpleSelectionResult& r,
                      const WorkingConditionProfile* profile, const EnergyResult* energy) {
    ExactValues exact;
    DrawReportHeader(doc, facts, ZUN_TR("Report", "Current selection"));

    const char* noneChosen = ZUN_TR("Report", "(none chosen)");
    doc.Heading(ZUN_TR("Report", "Inputs"));
    Rows inputs{{ZUN_TR("Report", "Entry"), ZUN_TR("Report", "As typed"), ZUN_TR("Report", "As read")}};
    inputs.push_back(
        {ZUN_TR("Report", "Voltage class"), in.voltage ? VoltageText(*in.voltage) : noneChosen,
         in.voltage ? std::to_string(VoltageNumber(*in.voltage)) + " V" : ZUN_TR("Report", "no model is selected")});
    inputs.push_back(
        {ZUN_TR("Report", "Condition"),
         in.condition ? Translate("Selection", kConditionTexts[static_cast<int>(*in.condition)]) : noneChosen,
         !in.condition                              ? ""
         : *in.condition == CurrentCondition::DcBus ? ZUN_TR("Report", "the drive's DC-bus current")
                                                    : ZUN_TR("Report", "the unit's AC output current")});
    // r.current is read without a check, so a result passed here must hold the read current.
    inputs.push_back({ZUN_TR("Report", "Current"), Quoted(in.currentText), Single(*r.current, "A")});
    inputs.push_back({ZUN_TR("Report", "Temperature"), Quoted(in.temperatureText),
                      r.temperatureText ? Fill(ZUN_TR("Report", "%1 ℃, corrected: %2"),
                                               {*r.temperatureText, Translate("Selection", kTemperatureRangeText)})
                                        : in.temperatureText + " ℃"});
    // A continuous duty has no working-time or period rows. Otherwise both are read from the
    // result without a check.
    if (in.continuous) {
        inputs.push_back({ZUN_TR("Report", "Continuous"), ZUN_TR("Report", "ticked"),
                          ZUN_TR("Report", "the current flows without pause")});
    } else {
        inputs.push_back({ZUN_TR("Report", "Working time t"), Quoted(in.workingTimeText), Single(*r.workingTime, "s")});
        inputs.push_back({ZUN_TR("Report", "Period T"), Quoted(in.periodText), Single(*r.period, "s")});
    }
    // Only the As read column is rounded; typed cells are quoted and never taken for values.
    doc.Table(kInputColumns, exact.Readable(inputs, {2}, true), true);

    if (profile) {
        doc.Heading(ZUN_TR("Report", "Working-condition profile"));
        Rows steps{{ZUN_TR("Report", "Step"), ZUN_TR("Report", "Current (A)"), ZUN_TR("Report", "Time (s)")}};
        for (std::size_t k = 0; k < profile->size(); ++k) {
            steps.push_back({std::to_string(k + 1), (*profile)[k].current, (*profile)[k].time});
        }
        doc.Table({0.2, 0.4, 0.4}, steps, true);
        doc.Paragraph(ZUN_TR("Report",
                             "The profile is condensed into the working time, period and current above: the "
                             "peak current in whole amperes, carried for the time that gives the profile's "
                             "ampere-seconds."));
    }

    doc.Heading(ZUN_TR("Report", "Working"));
    Rows w{{ZUN_TR("Report", "Quantity"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Meaning")}};
    // Duty, time index and permissible current are shown only for a duty with pauses, so a
    // continuous report leaves them out.
    if (!in.continuous) {
        w.push_back({ZUN_TR("Report", "Duty d"), Single(*r.duty, "%ED"),
                     Fill(ZUN_TR("Report", "t ÷ T × 100; shown as %1 %ED"), {*r.dutyText})});
        // The time index picks the table column at index × 0.1 s: an index of 62 is the 6.2 s
        // column.
        w.push_back({ZUN_TR("Report", "Time index n"), std::to_string(*r.timeIndex),
                     Fill(ZUN_TR("Report", "10 × t, the fraction cut off: the table's column of %1 s"),
                          {FormatNumber(*r.timeIndex * 0.1)})});
        w.push_back({ZUN_TR("Report", "Permissible current p"), Single(*r.permissibleCurrent, "%"),
                     ZUN_TR("Report", "Permissible output current at d and n, per cent of rating")});
    }
    w.push_back({ZUN_TR("Report", "Temperature factor"), FormatSingle(*r.temperatureFactor),
                 ZUN_TR("Report", "1 up to 40 ℃, then 2 % less a degree up to 60 ℃")});
    // The three current rows appear only when a unit current was computed, and all three are then
    // read together.
    if (r.unitCurrent) {
        w.push_back({ZUN_TR("Report", "Unit AC current I"), Single(*r.unitCurrent, "A"),
                     in.condition == CurrentCondition::DcBus
                         ? Fill(ZUN_TR("Report", "The DC-bus current as the unit's AC current at %1 V"),
                                {std::to_string(*r.voltage)})
                         : std::string(ZUN_TR("Report", "The current as given"))});
        w.push_back({ZUN_TR("Report", "Equivalent current"), Single(*r.equivalentCurrent, "A"),
                     in.continuous ? ZUN_TR("Report", "I × 150 % ÷ 80 %, to one decimal: continuous duty takes 80 %")
                                   : ZUN_TR("Report", "I ÷ p × 150, to one decimal")});
        w.push_back({ZUN_TR("Report", "Selection current x"), Single(*r.selectionCurrent, "A"),
                     ZUN_TR("Report", "The equivalent current over the temperature factor")});
    }
    doc.Table(kWorkingColumns, exact.Readable(w, {1}, true), true);

    doc.Heading(ZUN_TR("Report", "Result"));
    Rows result{{"", "", ""}};
    result.clear();
    // A model is looked up only with a voltage class and a selection current. The permissible list
    // holds p when it was read and is empty otherwise.
    if (in.voltage && r.selectionCurrent) {
        std::vector<float> permissible;
        if (r.permissibleCurrent) permissible.push_back(*r.permissibleCurrent);
        ResultRows(result, *in.voltage, *r.selectionCurrent, r.model, permissible);
        // The headroom row is added only when SimpleHeadroom yields one for this case and table.
        if (const auto headroom = SimpleHeadroom(in, r, table.table)) HeadroomRow(result, *headroom);
    } else {
        result.push_back({ZUN_TR("Report", "Model"), ZUN_TR("Report", "none selected"),
                          ZUN_TR("Report", "No voltage class was chosen")});
    }
    // The result table has no heading row: each row is already a label, a value and its reason.
    doc.Table(kWorkingColumns, result, false);
    Messages(doc, r.messages);
    NotesAndWarnings(doc, r.notes, r.warnings);

    ChartSpec curve{.title = ZUN_TR("Report", "Permissible current over working time"),
                    .xTitle = ZUN_TR("Report", "Working time (s), logarithmic"),
                    .yTitle = ZUN_TR("Report", "Permissible current (%)"),
                    .logarithmicX = true,
                    .height = 150};
    // A continuous duty still shows the table's curve at 100 %ED, with no operating point, then
    // explains that it takes 80 %.
    if (in.continuous) {
        curve.series.push_back(PermissibleCurve(table.table, 100.0f, 0xC62828));
        doc.Chart(curve);
        doc.Paragraph(ZUN_TR("Report",
                             "A continuous duty does not read the table: its permissible current is taken "
                             "as 80 %."));
    } else {
        curve.series.push_back(PermissibleCurve(table.table, *r.duty, 0xC62828));
        // The mark sits at the column time and the read permissible current: index 62 and 85 %
        // mark 6.2 s at 85 %.
        curve.marks.push_back(
            {{*r.timeIndex * 0.1, *r.permissibleCurrent},
             "t = " + FormatNumber(*r.timeIndex * 0.1) + " s, p = " + ReadableNumber(*r.permissibleCurrent) + " %"});
        doc.Chart(curve);
    }
    // Drawn as a non-elevator energy section, after the chart.
    if (energy) DrawEnergySection(doc, *energy, false);
    // Drawn last, after every table that rounds values, so that the list is complete.
    exact.Section(doc);
}

void DrawElevatorReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table, const ElevatorTexts& t,
                        const ElevatorResult& r, const EnergyResult* energy) {
    // r.inputs and r.charts are dereferenced without a check, so the result must hold both; the
    // project report checks them before calling.
    const ElevatorInputs& in = *r.inputs;
    const ElevatorLoad& l = r.load;
    ExactValues exact;
    DrawReportHeader(doc, facts, ZUN_TR("Report", "Elevator application"));

    doc.Heading(ZUN_TR("Report", "Inputs"));
    Rows inputs;
    auto entry = [&](const char* name, const std::string& typed, const std::string& read) {
        inputs.push_back({name, Quoted(typed), read});
    };
    const char* noneChosen = ZUN_TR("Report", "(none chosen)");
    // The suspension row is built directly, since its value is not a rounded number. Its meaning
    // tells how the rope speed follows the car speed.
    inputs.push_back({ZUN_TR("Report", "Suspension ratio"), kSuspensionTexts[static_cast<int>(in.suspension)],
                      in.suspension == Suspension::OneToOne ? ZUN_TR("Report", "rope = car speed")
                                                            : ZUN_TR("Report", "rope = 2 × car speed")});
    entry(ZUN_TR("Report", "Max. load"), t.maxLoad, Single(in.maxLoad, "kg"));
    entry(ZUN_TR("Report", "Elevator weight"), t.carWeight, Single(in.carWeight, "kg"));
    entry(ZUN_TR("Report", "Weighting coefficient"), t.weighting,
          r.weightingText ? Fill(ZUN_TR("Report", "%1, corrected: %2"),
                                 {FormatSingle(in.weighting), Translate("Messages", kWeightingLimitText)})
                          : FormatSingle(in.weighting));
    entry(ZUN_TR("Report", "Speed"), t.speed, Single(in.speed, "m/min"));
    entry(ZUN_TR("Report", "Cable diameter"), t.cableDiameter, Single(in.cableDiameter, "m"));
    entry(ZUN_TR("Report", "ME efficiency"), t.meEfficiency, FormatSingle(in.meEfficiency));
    entry(ZUN_TR("Report", "Inertia"), t.inertia, Single(in.inertia, "kg·m²"));
    entry(ZUN_TR("Report", "Reduction ratio"), t.reductionRatio, FormatSingle(in.reductionRatio));
    entry(ZUN_TR("Report", "Motor efficiency"), t.motorEfficiency, FormatSingle(in.motorEfficiency));
    inputs.push_back(
        {ZUN_TR("Report", "ZUN voltage class"), in.voltage ? VoltageText(*in.voltage) : noneChosen,
         in.voltage ? std::to_string(VoltageNumber(*in.voltage)) + " V" : ZUN_TR("Report", "no model is selected")});
    // Both voltages are whole numbers and are shown with this text, which ExactCell leaves
    // unrounded.
    const char* whole = ZUN_TR("Report", "%1 V (whole)");
    entry(ZUN_TR("Report", "VFD voltage"), t.vfdVoltage, Fill(whole, {std::to_string(in.vfdVoltage)}));
    entry(ZUN_TR("Report", "Power factor (motor)"), t.pfMotor, FormatSingle(in.pfMotor));
    entry(ZUN_TR("Report", "Power factor (generator)"), t.pfGenerator, FormatSingle(in.pfGenerator));
    entry(ZUN_TR("Report", "Source voltage"), t.sourceVoltage, Fill(whole, {std::to_string(in.sourceVoltage)}));
    entry(ZUN_TR("Report", "VFD efficiency"), t.vfdEfficiency, FormatSingle(in.vfdEfficiency));
    entry(ZUN_TR("Report", "T1 accelerate"), t.t1, Single(in.t1, "s"));
    entry(ZUN_TR("Report", "T2 run"), t.t2, Single(in.t2, "s"));
    entry(ZUN_TR("Report", "T3 decelerate"), t.t3, Single(in.t3, "s"));
    entry(ZUN_TR("Report", "T4 stand"), t.t4, Single(in.t4, "s"));
    const std::string entryWord = ZUN_TR("Report", "Entry"), typedWord = ZUN_TR("Report", "As typed"),
                      readWord = ZUN_TR("Report", "As read");
    // The inputs are rounded before pairing and without a header row, so each exact value is named
    // by its entry alone.
    doc.Table(
        {0.20, 0.09, 0.21, 0.20, 0.09, 0.21},
        Paired(exact.Readable(inputs, {2}, false), {entryWord, typedWord, readWord, entryWord, typedWord, readWord}),
        true);

    const char* shownAs = ZUN_TR("Report", "Shown as %1 %2");
    doc.Heading(ZUN_TR("Report", "Working: load and motor"));
    // Only the value column is rounded. The meaning column gives the formula, or for the speed and
    // torques the text the calculation showed.
    doc.Table(
        kWorkingColumns,
        exact.Readable(
            {{ZUN_TR("Report", "Quantity"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Meaning")},
             {ZUN_TR("Report", "Car mass"), Single(l.carMass, "kg"), ZUN_TR("Report", "Max. load + elevator weight")},
             {ZUN_TR("Report", "Counterweight mass"), Single(l.counterMass, "kg"),
              ZUN_TR("Report", "Weighting × max. load + elevator weight")},
             {ZUN_TR("Report", "Mass sum"), Single(l.massSum, "kg"), ZUN_TR("Report", "Moved in every segment")},
             {ZUN_TR("Report", "Mass difference"), Single(l.massDifference, "kg"),
              ZUN_TR("Report", "Car side less counterweight side")},
             {ZUN_TR("Report", "Car speed"), Single(l.carSpeed, "m/s"), ZUN_TR("Report", "Speed ÷ 60")},
             {ZUN_TR("Report", "Rope speed"), Single(l.ropeSpeed, "m/s"),
              ZUN_TR("Report", "Car speed × suspension ratio")},
             {ZUN_TR("Report", "Motor demand speed"), Single(l.motorSpeed, "rpm"),
              Fill(shownAs, {*r.motorSpeedText, "rpm"})},
             {ZUN_TR("Report", "Angular speed"), Single(l.angularSpeed, "rad/s"),
              ZUN_TR("Report", "Motor speed × 2π ÷ 60")},
             {ZUN_TR("Report", "Inertia power, accelerating"), Single(l.inertiaPowerAcc, "W"), "J × ω² ÷ T1"},
             {ZUN_TR("Report", "Inertia power, decelerating"), Single(l.inertiaPowerDec, "W"), "J × ω² ÷ T3"},
             {ZUN_TR("Report", "Motor demand torque"), Single(l.demandTorque, "kg-m"),
              Fill(shownAs, {*r.torqueText, "kg-m"})},
             {ZUN_TR("Report", "Max. motor torque"), Single(l.maxTorque, "kg-m"),
              Fill(shownAs, {*r.maxTorqueText, "kg-m"})}},
            {1}, true),
        true);

    doc.Heading(ZUN_TR("Report", "Working: the six travel segments"));
    // Shares `exact`, so the segment values join this report's exact-values section.
    SegmentsTable(doc, r, exact);

    doc.Heading(ZUN_TR("Report", "Working: the unit's requirement"));
    Rows q{{ZUN_TR("Report", "Quantity"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Meaning")}};
    // The second rows, for the up deceleration, appear only when upComputed. With no requirement,
    // one row says that the down travel returns no braking energy.
    if (const auto& req = r.requirement) {
        const char* rounded = ZUN_TR("Report", "%1, rounded");
        const char* fromTable = ZUN_TR("Report", "From the table at %1 and %2");
        const char* toOneDecimal = ZUN_TR("Report", "%1, to one decimal");
        q.push_back({ZUN_TR("Report", "Feedback pattern"),
                     req->pattern ? PatternText(*req->pattern) : ZUN_TR("Report", "general rule"),
                     ZUN_TR("Report", "Which of the segments 3 to 6 feed back")});
        q.push_back({ZUN_TR("Report", "Working time t1"), Single(req->workingTime, "s"),
                     ZUN_TR("Report", "The down travel's charge carried at the down deceleration's current")});
        q.push_back({ZUN_TR("Report", "Duty d1"), Single(req->duty, "%ED"), "t1 × 100 ÷ (T1 + T2 + T3 + T4)"});
        q.push_back({ZUN_TR("Report", "Time index idx1"), std::to_string(req->timeIndex), Fill(rounded, {"10 × t1"})});
        q.push_back({ZUN_TR("Report", "Permissible current p1"), Single(req->permissibleCurrent, "%"),
                     Fill(fromTable, {"d1", "idx1"})});
        q.push_back({ZUN_TR("Report", "Equivalent current x1"), Single(req->equivalentCurrent, "A"),
                     Fill(toOneDecimal, {"|I_u6| ÷ p1 × 150"})});
        if (req->upComputed) {
            q.push_back({ZUN_TR("Report", "Duty d2"), Single(req->upDuty, "%ED"), "T3 × 100 ÷ (T1 + T2 + T3 + T4)"});
            q.push_back(
                {ZUN_TR("Report", "Time index idx2"), std::to_string(req->upTimeIndex), Fill(rounded, {"10 × T3"})});
            q.push_back({ZUN_TR("Report", "Permissible current p2"), Single(req->upPermissibleCurrent, "%"),
                         Fill(fromTable, {"d2", "idx2"})});
            q.push_back({ZUN_TR("Report", "Equivalent current x2"), Single(req->upEquivalentCurrent, "A"),
                         Fill(toOneDecimal, {"|I_u3| ÷ p2 × 150"})});
        }
        q.push_back({ZUN_TR("Report", "Equivalent current x"), Single(req->selectionCurrent, "A"),
                     ZUN_TR("Report", "The larger of x1 and x2")});
    } else {
        q.push_back({ZUN_TR("Report", "Requirement"), ZUN_TR("Report", "none"),
                     ZUN_TR("Report", "The down travel returns no braking energy")});
    }
    // ReturnedEnergy is in joules: 72000 J shows as 72 kJ and 20.00 Wh (72000 ÷ 3600). The three
    // energy rows are added whether or not there is a requirement.
    const double returned = ReturnedEnergy(r.currents, in);
    q.push_back({ZUN_TR("Report", "Energy returned"), Single(static_cast<float>(returned / 1000.0), "kJ"),
                 Fill(ZUN_TR("Report", "Per round trip (%1 Wh), at the DC bus"), {FixedText(returned / 3600.0, 2)})});
    q.push_back({ZUN_TR("Report", "Average regenerative power"),
                 Single(static_cast<float>(AverageRegenerativePower(r.currents, in)), "W"),
                 ZUN_TR("Report", "The energy per round trip over its time, both travels and both stops")});
    q.push_back({ZUN_TR("Report", "Peak regenerative power"),
                 Single(static_cast<float>(PeakRegenerativePower(r.currents)), "W"),
                 ZUN_TR("Report", "The largest DC-bus power returned by a segment")});
    doc.Table(kWorkingColumns, exact.Readable(q, {1}, true), true);

    doc.Heading(ZUN_TR("Report", "Result"));
    Rows result;
    // There are three outcomes: a requirement with a voltage class sizes a model, no requirement
    // needs none, and a requirement without a voltage class selects none.
    if (r.requirement && in.voltage) {
        ResultRows(result, *in.voltage, r.requirement->selectionCurrent, r.model, r.requirement->PermissibleCurrents());
        if (const auto headroom = ElevatorHeadroom(t, r, table.table)) HeadroomRow(result, *headroom);
    } else if (!r.requirement) {
        result.push_back({ZUN_TR("Report", "Model"), ZUN_TR("Report", "none needed"),
                          ZUN_TR("Report", "The cycle returns no braking energy to the mains")});
    } else {
        result.push_back({ZUN_TR("Report", "Model"), ZUN_TR("Report", "none selected"),
                          ZUN_TR("Report", "No voltage class was chosen")});
    }
    doc.Table(kWorkingColumns, result, false);
    Messages(doc, r.messages);
    NotesAndWarnings(doc, r.notes, r.warnings);

    const CyclePoints& ch = *r.charts;
    // Motor speed is drawn beside the VFD and unit currents, both charts 150 high.
    doc.ChartPair({.title = ZUN_TR("Report", "Motor speed over one cycle"),
                   .xTitle = ZUN_TR("Report", "Time (s)"),
                   .yTitle = ZUN_TR("Report", "Motor speed (rpm)"),
                   .series = {{ZUN_TR("Report", "Motor speed"), ch.motorSpeed, 0xC62828}},
                   .height = 150},
                  {.title = ZUN_TR("Report", "VFD and unit current over one cycle"),
                   .xTitle = ZUN_TR("Report", "Time (s)"),
                   .yTitle = ZUN_TR("Report", "Current (A)"),
                   .series = {{ZUN_TR("Report", "VFD current"), ch.vfdCurrent, 0xC62828},
                              {ZUN_TR("Report", "ZUN current"), ch.unitCurrent, 0x2E7D32}},
                   .height = 150});
    // The curve shows the down travel's duty and its mark. When the up deceleration was computed,
    // a second curve at its duty is marked at T3.
    if (const auto& req = r.requirement) {
        ChartSpec curve{.title = ZUN_TR("Report", "Permissible current over working time"),
                        .xTitle = ZUN_TR("Report", "Working time (s), logarithmic"),
                        .yTitle = ZUN_TR("Report", "Permissible current (%)"),
                        .logarithmicX = true,
                        .height = 170};
        curve.series.push_back(PermissibleCurve(table.table, req->duty, 0xC62828));
        curve.marks.push_back({{req->timeIndex * 0.1, req->permissibleCurrent},
                               Fill(ZUN_TR("Report", "down travel: t1 = %1 s, p1 = %2 %"),
                                    {ReadableNumber(req->workingTime), ReadableNumber(req->permissibleCurrent)})});
        if (req->upComputed) {
            curve.series.push_back(PermissibleCurve(table.table, req->upDuty, 0x1565C0));
            curve.marks.push_back({{req->upTimeIndex * 0.1, req->upPermissibleCurrent},
                                   Fill(ZUN_TR("Report", "up deceleration: T3 = %1 s, p2 = %2 %"),
                                        {ReadableNumber(in.t3), ReadableNumber(req->upPermissibleCurrent)})});
        }
        doc.Chart(curve);
    }
    if (energy) DrawEnergySection(doc, *energy, true);
    // Drawn last, so the input, load, segment and requirement values above are all listed.
    exact.Section(doc);
}

// Draws a project: a header, the table of cases, the totals, then each case's own report and each
// bus's report or the reason it was not sized.
void DrawProjectReport(ReportDocument& doc, const ReportFacts& facts, const std::string& projectName,
                       const std::vector<CaseOutcome>& outcomes, const std::vector<SizedBus>& buses) {
    DrawReportHeader(doc, facts, Fill(ZUN_TR("Report", "Project %1"), {projectName}));
    doc.Heading(ZUN_TR("Report", "Cases"));
    Rows rows{{ZUN_TR("Report", "Case"), ZUN_TR("Report", "Kind"), ZUN_TR("Report", "Model"),
               ZUN_TR("Report", "Share of limit"), ZUN_TR("Report", "Energy a year"), ZUN_TR("Report", "Status")}};
    // k counts every case, failed ones too, so a case's shown name is the same in the table and on
    // its own pages.
    std::size_t k = 0;
    for (const CaseOutcome& o : outcomes) {
        ++k;
        rows.push_back(
            {CaseShownName(o.name, k),
             o.kind == SizingCase::Kind::Elevator ? ZUN_TR("Report", "elevator")
             : o.machine                          ? Translate("Machine", MachineKindName(o.machine->texts.kind))
                                                  : ZUN_TR("Report", "current selection"),
             o.model ? *o.model : ZUN_TR("Report", "none"), o.sharePercent ? FixedText(*o.sharePercent, 1) + " %" : "",
             o.kwhPerYear ? ReadableNumber(*o.kwhPerYear) + " kWh" : "", Translate("Status", o.status.c_str())});
    }
    doc.Table({0.22, 0.14, 0.11, 0.11, 0.12, 0.30}, rows, true);
    const ProjectTotals totals = TotalsOf(outcomes);
    Rows sums{{ZUN_TR("Report", "Total"), ZUN_TR("Report", "Value"), ZUN_TR("Report", "Over")}};
    sums.push_back({ZUN_TR("Report", "Cases sized"),
                    Fill(ZUN_TR("Report", "%1 of %2"), {std::to_string(totals.sized), std::to_string(totals.cases)}),
                    ZUN_TR("Report", "Cases with a model chosen")});
    if (totals.withEnergy > 0) {
        sums.push_back({ZUN_TR("Report", "Energy returned per year"), ReadableNumber(totals.kwhPerYear) + " kWh",
                        Fill(totals.withEnergy == 1 ? ZUN_TR("Report", "%1 case with a yearly energy")
                                                    : ZUN_TR("Report", "%1 cases with a yearly energy"),
                             {std::to_string(totals.withEnergy)})});
    }
    // One savings row per currency, since the totals keep savings apart by currency.
    for (const auto& [currency, savings] : totals.savingsPerYear) {
        sums.push_back({ZUN_TR("Report", "Savings per year"), MoneyText(savings, currency),
                        ZUN_TR("Report", "Cases with an energy price")});
    }
    doc.Table(kWorkingColumns, sums, true);
    doc.Paragraph(ZUN_TR("Report",
                         "Each case that ran to its end follows with its own report, computed with the "
                         "table above."));
    k = 0;
    for (const CaseOutcome& o : outcomes) {
        ++k;
        // A failed case appears in the table but gets no report of its own.
        if (o.failed) continue;
        const EnergyResult* energy = o.energy ? &*o.energy : nullptr;
        // Each case's pages name their case.
        ReportFacts named = facts;
        // The copy carries this case's name and notes into its header, and the project's facts
        // stay as they are for the next case.
        named.caseName = CaseShownName(o.name, k);
        named.caseNotes = o.caseNotes;
        // A simple case needs its table. An elevator case needs its table, inputs and charts,
        // which its report reads without checks. A case meeting neither gets no pages.
        if (o.simple && o.simple->table) {
            // Each case starts on a fresh page; NewPage leaves a page with nothing on it as it is.
            doc.NewPage();
            DrawSimpleReport(doc, named, *o.simple->table, o.simpleInputs, *o.simple, nullptr, energy);
            // A machine case is a simple selection followed by the machine section.
            if (o.machine) DrawMachineSection(doc, *o.machine);
        } else if (o.elevator && o.elevator->table && o.elevator->inputs && o.elevator->charts) {
            doc.NewPage();
            DrawElevatorReport(doc, named, *o.elevator->table, o.elevatorTexts, *o.elevator, energy);
        }
    }
    // The buses: each its duty's current selection and its section, or
    // why it was not sized.
    k = 0;
    for (const SizedBus& b : buses) {
        ++k;
        // An unnamed bus is called by its place in the list, counting from 1: the second bus is
        // Bus 2.
        const std::string name =
            b.bus.name.empty() ? Fill(ZUN_TR("Report", "Bus %1"), {std::to_string(k)}) : b.bus.name;
        const BusSum* handed = b.result ? &HandedSum(*b.result) : nullptr;
        // A bus that failed, has no result, or whose handed sum failed or read no table gets a
        // heading and a reason on the current page instead of a report. DrawBusReport would refuse
        // such a bus.
        if (!handed || handed->sized.failure || !handed->sized.result.table) {
            doc.Heading(Fill(ZUN_TR("Report", "Several drives on one DC bus: %1"), {PrintableExcerpt(name, 80)}));
            // The reason prefers the bus's own failure, then the handed sum's failure, then the
            // missing table.
            const std::string why = b.failure                         ? b.failure->text()
                                    : handed && handed->sized.failure ? handed->sized.failure->text()
                                                                      : ZUN_TR("Report", "it did not read a table");
            doc.Paragraph(Fill(ZUN_TR("Report", "Not sized: %1"), {why}));
            continue;
        }
        ReportFacts named = facts;
        named.caseName = name;
        // The project's notes are cleared, so the bus's header does not repeat them.
        named.caseNotes.clear();
        doc.NewPage();
        DrawBusReport(doc, named, b.bus, *b.result);
    }
}

}  // namespace zun
