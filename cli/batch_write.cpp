// zun-size batch: writing what the rows gave: the CSV header, each row as a
// CSV line or a JSON line, each row's report, the progress on a terminal and
// the end of the batch.
#include <filesystem>
#include <ostream>
#include <set>

#include "cli/batch.hpp"
#include "cli/csv_reader.hpp"
#include "cli/energy_output.hpp"
#include "cases/result_json.hpp"
#include "common/file_write.hpp"
#include "common/text.hpp"
#include "report/sizing_report.hpp"

namespace zun::cli {

namespace fs = std::filesystem;

// The CSV header: the file's columns, then the results'.
void Batch::WriteHeaderLine() {
    // Must follow the same order as WriteCsvRow: input cells, result columns, energy columns, two
    // headroom columns per entry when asked for, then messages, notes, warnings, error and
    // error_column. For example, the entry "max-load" gives headroom_max_load and
    // headroom_max_load_beyond.
    const auto& results = elevator_ ? kElevatorResultColumns : kSimpleResultColumns;
    std::vector<std::string> head;
    // Header cells are made valid UTF-8, as Row does for data cells.
    for (const std::string& cell : header_) head.push_back(ValidUtf8(cell));
    head.insert(head.end(), results.begin(), results.end());
    const auto energy = EnergyResultColumns();
    head.insert(head.end(), energy.begin(), energy.end());
    if (o_.headroom) {
        for (const char* entry : HeadroomEntries(elevator_)) {
            std::string column = std::string("headroom_") + entry;
            for (char& c : column) c = c == '-' ? '_' : c;
            head.push_back(column);
            head.push_back(column + "_beyond");
        }
    }
    head.push_back("messages");
    head.push_back("notes");
    head.push_back("warnings");
    head.push_back("error");
    head.push_back("error_column");
    AppendRow(output_.Buffer(), head);
}

// The report folder, made if need be; the names it holds are kept.
void Batch::OpenReportFolder() {
    std::error_code ec;
    // An existing folder is no error for create_directories.
    fs::create_directories(o_.reportDir, ec);
    if (ec) {
        throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the report folder %1 cannot be made: %2"),
                                                  {PrintableText(o_.reportDir), SystemErrorText(ec.value())})};
    }
    // Names already in the folder are recorded so reportNames_ can steer around them; a listing
    // error ends the scan quietly, keeping the names found so far.
    std::set<std::string> existing;
    for (fs::directory_iterator it(o_.reportDir, ec), end; !ec && it != end; it.increment(ec)) {
        existing.insert(it->path().filename().string());
    }
    reportNames_.emplace(MaxFileNameBytes(o_.reportDir), std::move(existing));
}

// Straight into the output: the row's cells, then its results.
void Batch::WriteCsvRow(const std::vector<std::string>& cells, const RowOutcome& r) {
    // Appended straight into the output buffer, which Row flushes after each line.
    std::string& line = output_.Buffer();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) line += ',';
        AppendCell(line, cells[k]);
    }
    auto put = [&line](const std::string& cell) {
        line += ',';
        AppendCell(line, cell);
    };
    const std::size_t resultCount = (elevator_ ? kElevatorResultColumns : kSimpleResultColumns).size();
    if (r.error.empty()) {
        if (r.simple) {
            AppendSimpleResultCells(line, r.simple->result);
        } else {
            AppendElevatorResultCells(line, r.elevator->result);
        }
    } else {
        // A failed row gets one empty cell per result and energy column, so its later cells stay
        // under their headers.
        line.append(resultCount, ',');
    }
    if (r.error.empty() && r.energy) {
        AppendEnergyResultCells(line, *r.energy);
    } else {
        line.append(energyResultCount_, ',');
    }
    if (o_.headroom) {
        for (const char* entry : HeadroomEntries(elevator_)) {
            const HeadroomLimit* limit = nullptr;
            if (r.headroom) {
                // If several limits name the entry, the last one wins.
                for (const HeadroomLimit& l : r.headroom->limits) {
                    if (l.entry == entry) limit = &l;
                }
            }
            put(r.error.empty() && limit ? limit->text : "");
            put(r.error.empty() && limit ? limit->beyond.value_or("") : "");
        }
    }
    // Each message list is joined with " | " into one cell.
    put(r.messages.empty() ? std::string() : Joined(TextsOf(r.messages), " | "));
    put(r.notes.empty() ? std::string() : Joined(TextsOf(r.notes), " | "));
    put(r.warnings.empty() ? std::string() : Joined(TextsOf(r.warnings), " | "));
    put(r.error);
    put(r.errorColumn);
    // CSV lines end in CRLF.
    line += "\r\n";
}

void Batch::WriteJsonRow(const std::vector<std::string>& cells, const RowOutcome& r) {
    nlohmann::json j;
    if (r.error.empty()) {
        // A failed row carries no result fields, only its messages, warnings, row number,
        // pass-through columns and error.
        j = CaseJson(r.simple ? SimpleResultJson(r.simple->result) : ElevatorResultJson(r.elevator->result), r.energy,
                     elevator_, std::nullopt);
        if (r.headroom) j["headroom"] = HeadroomJson(*r.headroom);
    }
    j["messages"] = SaidJson(r.messages);
    // A failed row keeps its warnings: they may explain the error.
    if (!r.error.empty() && !r.warnings.empty()) j["warnings"] = SaidJson(r.warnings);
    j["row"] = rows_;
    // Pass-through columns are copied under "columns", keyed by their header names.
    if (!passThrough_.empty()) {
        nlohmann::json passed = nlohmann::json::object();
        for (const auto& [name, index] : passThrough_) passed[name] = cells[index];
        j["columns"] = std::move(passed);
    }
    j["error"] = r.error.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.error);
    if (!r.error.empty()) j["error_code"] = r.errorCode;
    if (!r.errorArgs.empty()) j["error_args"] = r.errorArgs;
    j["error_column"] = r.errorColumn.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.errorColumn);
    // Every text is valid UTF-8 by now; a replacement keeps any slip
    // from ending the batch.
    output_.Buffer() += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    output_.Buffer() += '\n';
}

void Batch::WriteRowReport(const std::vector<std::string>& cells, const RowOutcome& r) {
    std::string base = nameColumn_ ? SafeFileName(Trimmed(cells[*nameColumn_])) : std::string();
    // A row with no name column or a blank name is named after its row number, e.g. "row-12".
    if (base.empty()) base = "row-" + std::to_string(rows_);
    // Next gives a name not already in the folder; each avoided clash is counted for Finish.
    const fs::path file = fs::path(o_.reportDir) / reportNames_->Next(base);
    const EnergyResult* block = r.energy ? &*r.energy : nullptr;
    // At most one of simple and elevator is set.
    if (r.simple) WriteSimpleReport(file, r.simple->inputs, r.simple->result, nullptr, block);
    if (r.elevator) WriteElevatorReport(file, r.elevator->texts, r.elevator->result, block);
}

// One line on a terminal, rewritten in place; never into a pipe or file.
void Batch::ShowProgress() {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // Nothing is shown in the first second, which also keeps the rate from being divided by a tiny
    // duration.
    if (seconds < 1.0) return;
    s_.err << "\rzun-size: "
           << Fill(ZUN_TR("zun-size", "%1 rows, %2 rows/s, %3 errors"),
                   {std::to_string(rows_), std::to_string(static_cast<long long>(rows_ / seconds)),
                    std::to_string(failed_)})
           << std::flush;
    shown_ = true;
}

void Batch::EndProgress() {
    if (!shown_) return;
    // Rewrites the final count, then ends the line so later messages start on their own line.
    ShowProgress();  // the final count
    s_.err << "\n";
    shown_ = false;
}

int Batch::Finish() {
    // The output is completed before the project is saved and before the summaries are written to
    // the error stream.
    output_.Finish();
    if (project_) WriteProjectFile(o_.saveProject, *project_);
    EndProgress();
    if (reportNames_ && reportNames_->avoided() > 0) {
        const std::size_t n = reportNames_->avoided();
        s_.err << "zun-size: "
               << Fill(n == 1 ? ZUN_TR("zun-size",
                                       "%1 report was given a numbered name: the report folder already "
                                       "held a file of its name, which is kept")
                              : ZUN_TR("zun-size",
                                       "%1 reports were given a numbered name: the report folder already "
                                       "held a file of its name, which is kept"),
                       {std::to_string(n)})
               << "\n";
    }
    // The exit status is an error when any row failed, even though every row was written.
    if (failed_ > 0) {
        s_.err << "zun-size: "
               << Fill(ZUN_TR("zun-size", "%1 of %2 rows ended in an error"),
                       {std::to_string(failed_), std::to_string(rows_)})
               << "\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace zun::cli
