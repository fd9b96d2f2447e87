// zun-size batch: the header row, which names the inputs, the columns
// passed through and the name; a misspelt or missing input ends the batch
// before any row.
#include <algorithm>
#include <set>

#include "cli/batch.hpp"
#include "cli/csv_reader.hpp"
#include "cli/energy_output.hpp"
#include "common/text.hpp"

namespace zun::cli {

// Reads the batch's header row: each cell, trimmed and lowercased, is either an input of the kind
// (its simple or elevator columns plus the energy entries), recorded in columns_ with its cell
// index, or a column passed through, kept in passThrough_. InputNames and IsInput give and test
// the same set of names that Header sorts cells by. Header then fills energyIndex_ and
// elevatorIndex_ from columns_ and checks the required columns. Only after every check has passed
// does it write the CSV header line and open the report folder, so a usage error is thrown before
// any of that happens.
std::vector<std::string> Batch::InputNames() const {
    std::vector<std::string> names;
    if (elevator_) {
        for (const auto& [column, field] : kElevatorColumns) names.emplace_back(column.name);
    } else {
        for (const auto& column : kSimpleColumns) names.emplace_back(column.name);
    }
    for (const auto& [column, field] : EnergyEntryColumns(elevator_)) names.emplace_back(column);
    return names;
}

// Energy entries are tested first, then only the current kind's own columns; kElevatorColumns
// holds pairs, so its names are reached through first.
bool Batch::IsInput(const std::string& name) const {
    for (const auto& [column, field] : EnergyEntryColumns(elevator_)) {
        if (name == column) return true;
    }
    if (elevator_) {
        return std::any_of(kElevatorColumns.begin(), kElevatorColumns.end(),
                           [&](const auto& c) { return name == c.first.name; });
    }
    return std::any_of(kSimpleColumns.begin(), kSimpleColumns.end(), [&](const auto& c) { return name == c.name; });
}

void Batch::Header(std::vector<std::string>& cells, std::size_t given) {
    // Too many columns ends the batch before any name is looked at.
    if (given > CsvReader::kMaxColumns) {
        throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the header has %1 columns; at most %2 are read"),
                                                  {std::to_string(given), std::to_string(CsvReader::kMaxColumns)})};
    }
    const auto& results = elevator_ ? kElevatorResultColumns : kSimpleResultColumns;
    std::set<std::string> seen;
    std::vector<std::string> passed;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Names compare trimmed and lowercased, so " Current" and "current" are the same column
        // and the duplicate check below catches them.
        const std::string name = Lower(Trimmed(cells[k]));
        const bool input = IsInput(name);
        // Duplicates are refused for inputs and passed-through columns alike; only the message
        // differs.
        if (!seen.insert(name).second) {
            throw BatchUsageError{"zun-size: " +
                                  Fill(input ? ZUN_TR("zun-size", "the header names the input '%1' more than once")
                                             : ZUN_TR("zun-size", "the header names the column '%1' more than once"),
                                       {PrintableText(name)})};
        }
        if (input) {
            columns_.emplace(name, k);
            continue;
        }
        // A misspelt input would let every row run without it.
        if (const auto near = NearestName(name, InputNames())) {
            throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size",
                                                             "the column '%1' is not an input of zun-size "
                                                             "%2; did you mean '%3'? (A column to pass through "
                                                             "needs a name further from the inputs.)"),
                                                      {PrintableText(cells[k]), o_.kind, *near})};
        }
        // In CSV a passed-through column stands beside the results.
        const auto energyResults = EnergyResultColumns();
        // This check runs only for CSV output, where passed-through columns share the row with the
        // result, energy and message columns.
        if (o_.format == "csv" &&
            (std::find(results.begin(), results.end(), name) != results.end() ||
             std::find(energyResults.begin(), energyResults.end(), name) != energyResults.end() || name == "messages" ||
             name == "notes" || name == "warnings" || name == "error" || name == "error_column")) {
            throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size",
                                                             "the column '%1' has the name of a result "
                                                             "column; rename it"),
                                                      {PrintableText(cells[k])})};
        }
        // The output shows the name after ValidUtf8; the message list passed keeps a printable
        // form of the raw cell.
        bool replaced = false;
        std::string shown = ValidUtf8(cells[k], &replaced);
        if (replaced) {
            s_.err << "zun-size: "
                   << Fill(ZUN_TR("zun-size", "the column name '%1' is not UTF-8; it is written as '%2'"),
                           {PrintableText(cells[k]), PrintableText(shown)})
                   << "\n";
        }
        passed.push_back(PrintableText(cells[k]));
        passThrough_.emplace_back(shown, k);
        // Because name is lowercased, a column headed "Name" or " NAME " is also taken as the
        // case's name, besides being passed through.
        if (name == "name") nameColumn_ = k;
    }
    // header_ keeps the cells exactly as typed, not the lowercased names.
    header_ = cells;
    // energyIndex_ holds only the energy entries the header actually names, each with its cell and
    // its EnergyEntries field.
    for (const auto& [column, field] : EnergyEntryColumns(elevator_)) {
        if (const auto at = columns_.find(column); at != columns_.end()) energyIndex_.emplace_back(at->second, field);
    }
    // elevatorIndex_ gets one slot for each kElevatorColumns entry, in that order and for either
    // kind, empty where the header lacks the column, so its positions line up with
    // kElevatorColumns.
    for (const auto& [column, field] : kElevatorColumns) {
        const auto at = columns_.find(column.name);
        elevatorIndex_.push_back(at == columns_.end() ? std::nullopt : std::optional<std::size_t>(at->second));
    }
    auto require = [&](const char* name) {
        if (!columns_.count(name)) {
            throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size",
                                                             "the batch file has no column '%1', which "
                                                             "every %2 row needs"),
                                                      {name, o_.kind})};
        }
    };
    if (elevator_) {
        for (const auto& [column, field] : kElevatorColumns) {
            if (column.required) require(column.name);
        }
    } else {
        for (const auto& column : kSimpleColumns) {
            if (column.required) require(column.name);
        }
        // A simple header with 'time' but neither 'period' nor 'continuous' fails here;
        // 'continuous' alone is enough.
        if (!columns_.count("continuous") && (!columns_.count("time") || !columns_.count("period"))) {
            throw BatchUsageError{std::string("zun-size: ") +
                                  ZUN_TR("zun-size",
                                         "the batch file needs the columns 'time' and 'period', or "
                                         "'continuous'")};
        }
    }
    if (!passed.empty()) {
        s_.err << "zun-size: "
               << Fill(ZUN_TR("zun-size", "passing through the columns %1 (not inputs of zun-size %2)"),
                       {Joined(passed, ZUN_TR("zun-size", ", ")), o_.kind})
               << "\n";
    }
    if (o_.format == "csv") WriteHeaderLine();
    if (!o_.reportDir.empty()) OpenReportFolder();
}

}  // namespace zun::cli
