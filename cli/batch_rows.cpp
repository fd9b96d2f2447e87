/*
 * Turns a batch row's cells into a simple or elevator case's inputs, and appends a case's results
 * to a CSV line. Each choice cell is read through Cell, which rethrows the reader's Error as a
 * RowError with the same text, entry, code and arguments, so a bad choice fails only its row.
 * Optional columns come from RowCells::Find, which gives null when the column is absent; current,
 * temperature and suspension are dereferenced unchecked, so the header must hold them. The
 * appenders start every cell with a comma and leave a missing value empty, so each line gets
 * exactly one cell per result column.
 */
#include "cli/batch_rows.hpp"

#include "cli/batch_output.hpp"
#include "cli/cli_support.hpp"
#include "cli/csv_reader.hpp"
#include "cases/choices.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun::cli {

namespace {

// Runs a choice reader on a cell; its error is the row's, about its column.
template <typename Read>
auto Cell(Read&& read) {
    // Only Error is converted; any other exception leaves the row as it is.
    try {
        return read();
    } catch (const Error& e) {
        throw RowError{e.text(), e.entry(), e.code(), e.said().args};
    }
}

}  // namespace

bool FlagCell(const std::string& cell, const char* column) {
    return Cell([&] { return FlagChoice(cell, column); });
}

std::optional<VoltageClass> VoltageCell(const std::string& cell) {
    return Cell([&] { return VoltageChoice(cell); });
}

SimpleSelectionInputs SimpleInputs(const RowCells& row) {
    SimpleSelectionInputs in;
    // An absent voltage or condition column leaves the input at its default.
    if (const auto* v = row.Find("voltage")) in.voltage = VoltageCell(*v);
    if (const auto* c = row.Find("condition")) in.condition = Cell([&] { return ConditionChoice(*c); });
    in.currentText = *row.Find("current");
    in.temperatureText = *row.Find("temperature");
    if (const auto* c = row.Find("continuous")) in.continuous = FlagCell(*c, "continuous");
    const auto* time = row.Find("time");
    const auto* period = row.Find("period");
    // Time and period are needed only for a duty that is not continuous; with no continuous column
    // the default of in.continuous decides.
    if (!in.continuous) {
        if (!time || !period) throw RowError::Of(Say(kSaidRowTimeMissing));
        in.workingTimeText = *time;
        in.periodText = *period;
    }
    return in;
}

ElevatorTexts ElevatorInputTexts(const RowCells& row, const ElevatorCells& cells) {
    ElevatorTexts t;  // empty optional cells keep the window's initial texts
    for (std::size_t k = 0; k < kElevatorColumns.size(); ++k) {
        const auto& [column, field] = kElevatorColumns[k];
        const std::string* cell = cells[k];
        // Suspension and voltage have no text field and are read as choices below; a column absent
        // from the header has a null cell.
        if (!cell || !field) continue;
        // A required cell is copied even when blank, so the calculation sees it empty; a blank
        // optional cell keeps its initial text.
        if (column.required || !Trimmed(*cell).empty()) t.*field = *cell;
    }
    const std::string& suspension = *row.Find("suspension");
    t.suspension = Cell([&] { return SuspensionChoice(suspension); });
    // A suspension text that names no known choice fails the row, with the suspension column as
    // its error column.
    if (!t.suspension) {
        throw RowError::Of(Say(kSaidRowSuspension, {PrintableText(suspension)}), "suspension");
    }
    if (const auto* v = row.Find("voltage")) t.voltage = VoltageCell(*v);
    return t;
}

void AppendSimpleResultCells(std::string& line, const SimpleSelectionResult& r) {
    auto single = [&line](const std::optional<float>& v) {
        line += ',';
        if (v) line += FormatSingle(*v);
    };
    // Seven cells, in the order of kSimpleResultColumns.
    line += ',';
    AppendCell(line, r.dutyText.value_or(""));
    line += ',';
    if (r.timeIndex) line += std::to_string(*r.timeIndex);
    single(r.permissibleCurrent);
    single(r.temperatureFactor);
    single(r.unitCurrent);
    single(r.selectionCurrent);
    line += ',';
    if (r.model) line += r.model->name;
}

void AppendElevatorResultCells(std::string& line, const ElevatorResult& r) {
    const auto& q = r.requirement;
    // Eight cells, in the order of kElevatorResultColumns; without a requirement, the pattern,
    // time index and selection current stay empty.
    for (const auto& text : {r.motorSpeedText, r.torqueText, r.maxTorqueText}) {
        line += ',';
        AppendCell(line, text.value_or(""));
    }
    line += ',';
    if (q && q->pattern) AppendCell(line, PatternText(*q->pattern));
    line += ',';
    if (q) line += std::to_string(q->timeIndex);
    line += ',';
    if (q) line += FormatSingle(q->selectionCurrent);
    line += ',';
    if (r.model) line += r.model->name;
    line += ',';
    // Energy per round trip is computed only when both inputs and charts are present.
    if (r.inputs && r.charts) line += FormatNumber(ReturnedEnergy(r.currents, *r.inputs));
}

}  // namespace zun::cli
