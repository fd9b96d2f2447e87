// zun-size batch --save-project: each row kept as a case of a project, with
// what it gave; a row whose cells could not be read is kept as typed.
#include "cli/batch.hpp"
#include "cli/energy_output.hpp"
#include "cases/case_file.hpp"
#include "common/text.hpp"
#include "report/report_facts.hpp"

namespace zun::cli {

// The row as a case of the project to save, with what it gave.
void Batch::KeepCase(const std::vector<std::string>& cells, const RowOutcome& row) {
    const std::optional<SimpleRow>& simple = row.simple;
    const std::optional<ElevatorRow>& elevator = row.elevator;
    const Said error{row.errorCode, row.error, row.errorArgs, nullptr};
    if (project_->cases.size() >= kMaxProjectCases) {
        throw Error(Fill(ZUN_TR("zun-size", "The project holds at most %1 cases"), {std::to_string(kMaxProjectCases)}));
    }
    SizingCase sized;
    SavedResult saved;
    if (elevator) {
        sized = SizingCase::FromElevator(elevator->texts);
        const auto& r = elevator->result;
        saved =
            SavedResultOf(r.model, r.requirement ? std::optional<float>(r.requirement->selectionCurrent) : std::nullopt,
                          r.messages, r.failure, TableSha());
    } else if (simple) {
        sized = SizingCase::FromSimple(simple->inputs);
        const auto& r = simple->result;
        saved = SavedResultOf(r.model, r.selectionCurrent, r.messages, r.failure, TableSha());
    } else {
        // A row whose cells could not be read is kept as typed, with its error.
        sized = CaseOfCells(cells);
        saved = SavedResultOf(std::nullopt, std::nullopt, {}, std::nullopt, TableSha());
    }
    if (!error.text.empty() && !saved.error) saved.error = error;
    EnergyEntries entries;
    for (const auto& [column, field] : EnergyEntryColumns(elevator_)) {
        const auto at = columns_.find(column);
        if (at != columns_.end() && at->second < cells.size()) entries.*field = cells[at->second];
    }
    sized.SetEnergy(entries);
    if (nameColumn_) sized.SetName(ValidUtf8(cells[*nameColumn_]));
    for (const auto& [column, index] : passThrough_) {
        const std::string key = Lower(Trimmed(column));
        if ((key == "note" || key == "notes") && index < cells.size()) sized.SetNotes(ValidUtf8(cells[index]));
    }
    sized.SetSaved(saved);
    project_->cases.push_back(std::move(sized));
}

// The row's texts as a case, choices as typed.
SizingCase Batch::CaseOfCells(const std::vector<std::string>& cells) const {
    auto cell = [&](const std::string& column) -> std::optional<std::string> {
        const auto at = columns_.find(column);
        if (at == columns_.end() || at->second >= cells.size()) return std::nullopt;
        return ValidUtf8(cells[at->second]);
    };
    auto choice = [&](const char* column) {
        const auto text = cell(column);
        return text && !Trimmed(*text).empty() ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    };
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["format"] = kCaseFormat;
    doc["version"] = kCaseVersion;
    doc["kind"] = elevator_ ? "elevator" : "simple";
    doc["name"] = "";
    doc["notes"] = "";
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    if (elevator_) {
        for (const auto& [option, field] : kElevatorEntryFields) {
            if (const auto text = cell(option)) entries[option] = *text;
        }
        choices["suspension"] = choice("suspension");
        choices["voltage"] = choice("voltage");
    } else {
        for (const char* option : {"current", "temperature", "time", "period"}) {
            if (const auto text = cell(option)) entries[option] = *text;
        }
        choices["voltage"] = choice("voltage");
        choices["condition"] = choice("condition");
        bool continuous = false;
        try {
            continuous = FlagChoice(cell("continuous").value_or(""), "continuous");
        } catch (const Error&) {
            // The row's error says what the cell holds.
        }
        choices["continuous"] = continuous;
    }
    doc["entries"] = std::move(entries);
    doc["choices"] = std::move(choices);
    return SizingCase::FromJson(std::move(doc), Fill(ZUN_TR("zun-size", "row %1"), {std::to_string(rows_)}));
}

// The table's SHA-256, hashed once for the whole batch.
const std::string& Batch::TableSha() {
    if (!tableSha_) tableSha_ = table_ ? TableSha256Of(*table_) : std::string();
    return *tableSha_;
}

}  // namespace zun::cli
