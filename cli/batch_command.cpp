// zun-size batch: sizes every row of a CSV file of duties or elevators (or
// every case of a project), one row at a time, with the same calculation as
// the single-case commands. Reading CSV (csv_reader), the rows' columns
// (batch_rows) and writing results (batch_output) are units of their own.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>

#include "cli/batch_output.hpp"
#include "cli/batch_rows.hpp"
#include "cli/cli_support.hpp"
#include "cli/csv_reader.hpp"
#include "cli/energy_output.hpp"
#include "cli/report_names.hpp"
#include "cases/case_sizing.hpp"
#include "cases/project_sizing.hpp"
#include "cases/result_json.hpp"
#include "common/file_open.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"

namespace zun::cli {
namespace {

namespace fs = std::filesystem;

struct BatchOptions {
    std::string kind;
    std::string file;
    std::string table;
    std::string output;
    std::string format = "csv";
    std::string reportDir;
    std::string saveProject;
    bool headroom = false;
};

// A file of cases rather than CSV: named so, or starting with a brace.
bool IsCaseFile(const std::string& file) {
    const std::string ext = fs::path(file).extension().string();
    if (ext == ".zunproj" || ext == ".jsonl" || ext == ".zun") return true;
    // Only a regular file is looked into: a pipe (/dev/stdin) would lose
    // the bytes read here.
    std::error_code ec;
    if (file == "-" || !fs::is_regular_file(file, ec)) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    int c;
    while ((c = std::fgetc(in.get())) == ' ' || c == '\t' || c == '\r' || c == '\n') {
    }
    return c == '{';
}

// A stream on a regular file, which can be read twice.
bool IsRegularStream(std::FILE* in) {
    struct stat st{};
    return ::fstat(::fileno(in), &st) == 0 && S_ISREG(st.st_mode);
}

class Batch {
public:
    Batch(const BatchOptions& o, Streams s, std::shared_ptr<const LoadedTable> table)
        : o_(o), s_(s), elevator_(o.kind == "elevator"), table_(table), tables_(SharedTableSource(std::move(table))),
          output_(o.output, s.out), started_(std::chrono::steady_clock::now()), progress_(::isatty(STDERR_FILENO)) {
        if (!o.saveProject.empty()) {
            project_.emplace();
            project_->name = fs::path(o.saveProject).stem().string();
        }
    }

    int Run() {
        if (IsCaseFile(o_.file)) return RunCases();
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
        std::FILE* in = stdin;
        if (o_.file != "-") {
            try {
                file = OpenInputFile(o_.file, "The batch file");
            } catch (const Error& e) {
                s_.err << "zun-size: " << e.text() << "\n";
                return kExitUsage;
            }
            in = file.get();
        }
        if (project_ && IsRegularStream(in) && !CountRowsWithin(in, kMaxProjectCases)) {
            s_.err << "zun-size: "
                   << Fill(ZUN_TR("zun-size", "%1 has more than %2 rows, more than a project holds: --save-project needs a "
                                              "smaller batch"),
                           {PrintableText(o_.file), std::to_string(kMaxProjectCases)})
                   << "\n";
            return kExitUsage;
        }
        CsvReader reader([this](std::vector<std::string>& cells, std::size_t given) { Row(cells, given); });
        try {
            reader.Read(in, o_.file == "-" ? std::string(ZUN_TR("zun-size", "standard input")) : o_.file);
            if (!headerSeen_) {
                throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "%1 is empty: it needs a header row"),
                                                          {PrintableText(o_.file)})};
            }
        } catch (const BatchUsageError& e) {
            EndProgress();
            s_.err << e.text << "\n";
            return kExitUsage;
        }
        return Finish();
    }

    int Finish() {
        output_.Finish();
        if (project_) WriteProjectFile(o_.saveProject, *project_);
        EndProgress();
        if (reportNames_ && reportNames_->avoided() > 0) {
            const std::size_t n = reportNames_->avoided();
            s_.err << "zun-size: "
                   << Fill(n == 1 ? ZUN_TR("zun-size", "%1 report was given a numbered name: the report folder already "
                                                       "held a file of its name, which is kept")
                                  : ZUN_TR("zun-size", "%1 reports were given a numbered name: the report folder already "
                                                       "held a file of its name, which is kept"),
                           {std::to_string(n)})
                   << "\n";
        }
        if (failed_ > 0) {
            s_.err << "zun-size: "
                   << Fill(ZUN_TR("zun-size", "%1 of %2 rows ended in an error"), {std::to_string(failed_), std::to_string(rows_)})
                   << "\n";
            return kExitError;
        }
        return kExitOk;
    }

private:
    // Whether a CSV file holds at most `most` rows below its header; the
    // file is read from its start again afterwards.
    bool CountRowsWithin(std::FILE* in, std::size_t most) {
        std::size_t records = 0;
        CsvReader counter([&](std::vector<std::string>&, std::size_t) { ++records; });
        try {
            counter.Read(in, o_.file);
        } catch (const BatchUsageError&) {
            // The real reading reports it.
        }
        std::rewind(in);
        return records <= most + 1;
    }

    // The cases of a project or JSON Lines file, each a row as its CSV would
    // hold it: the kind's inputs, the energy entries and the name.
    int RunCases() {
        SizingProject project;
        try {
            project = ReadProjectFile(o_.file);
        } catch (const Error& e) {
            s_.err << "zun-size: " << PrintableText(e.text()) << "\n";
            return kExitUsage;
        }
        std::vector<std::string> header{"name"};
        if (elevator_) {
            for (const auto& [column, field] : kElevatorColumns) header.emplace_back(column.name);
        } else {
            for (const auto& column : kSimpleColumns) header.emplace_back(column.name);
        }
        for (const auto& [column, field] : EnergyEntryColumns(elevator_)) header.emplace_back(column);
        // Sized as zun-size case and the project window size them, the
        // table read and hashed once.
        const std::vector<CaseOutcome> outcomes =
            SizeProject(project, tables_, [this](const LoadedTable&) { return TableSha(); }, o_.headroom);
        std::size_t otherKind = 0;
        if (project_) {
            // Saved again: every case and key as read, each case of this
            // kind with what it gave now.
            project_ = project;
            keepRows_ = false;
        }
        const auto kind = elevator_ ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
        try {
            std::vector<std::string> head = header;
            Row(head, head.size());
            for (std::size_t k = 0; k < project.cases.size(); ++k) {
                const SizingCase& sized = project.cases[k];
                std::vector<std::string> cells = CaseCells(sized, header);
                const bool sameKind = sized.kind() == kind;
                if (!sameKind) ++otherKind;
                given_ = sameKind ? &outcomes[k] : nullptr;
                readNote_.clear();
                for (const auto& [index, note] : project.readNotes) {
                    if (index == k) readNote_ = note;
                }
                Row(cells, cells.size());
                given_ = nullptr;
                if (project_ && sameKind) project_->cases[k].SetSaved(outcomes[k].saved);
            }
        } catch (const BatchUsageError& e) {
            s_.err << e.text << "\n";
            return kExitUsage;
        }
        if (otherKind > 0) {
            const char* text =
                elevator_ ? (otherKind == 1 ? ZUN_TR("zun-size", "%1 case is not elevator cases: their rows end in an error")
                                            : ZUN_TR("zun-size", "%1 cases are not elevator cases: their rows end in an error"))
                          : (otherKind == 1 ? ZUN_TR("zun-size", "%1 case is not simple cases: their rows end in an error")
                                            : ZUN_TR("zun-size", "%1 cases are not simple cases: their rows end in an error"));
            s_.err << "zun-size: " << Fill(text, {std::to_string(otherKind)})
                   << (project_ ? ZUN_TR("zun-size", ", and the project saved keeps them as they were") : "") << "\n";
        }
        return Finish();
    }

    // A case's texts in the order of `header`; a case of the other kind
    // gives a row whose suspension or condition says so.
    std::vector<std::string> CaseCells(const SizingCase& sized, const std::vector<std::string>& header) const {
        std::map<std::string, std::string> texts{{"name", sized.name()}};
        const EnergyEntries energy = sized.Energy();
        for (const auto& [column, field] : EnergyEntryColumns(elevator_)) texts[column] = energy.*field;
        // The texts as the case holds them: a choice that is none of its
        // words reaches the row as typed, and the row names it.
        const auto& doc = sized.json();
        auto text = [&](const char* object, const char* key) -> std::string {
            const auto at = doc.find(object);
            if (at == doc.end() || !at->is_object()) return {};
            const auto value = at->find(key);
            return value != at->end() && value->is_string() ? value->get<std::string>() : std::string();
        };
        if (elevator_ && sized.kind() == SizingCase::Kind::Elevator) {
            const ElevatorTexts initial;
            for (const auto& [option, field] : kElevatorEntryFields) {
                const auto entries = doc.find("entries");
                const bool given = entries != doc.end() && entries->is_object() && entries->contains(option);
                texts[option] = given ? text("entries", option) : initial.*field;
            }
            texts["suspension"] = text("choices", "suspension");
            texts["voltage"] = text("choices", "voltage");
        } else if (!elevator_ && sized.kind() == SizingCase::Kind::Simple) {
            for (const char* option : {"current", "temperature", "time", "period"}) texts[option] = text("entries", option);
            const auto choices = doc.find("choices");
            const bool continuous = choices != doc.end() && choices->is_object() && choices->value("continuous", false);
            texts["continuous"] = continuous ? "yes" : "";
            texts["voltage"] = text("choices", "voltage");
            texts["condition"] = text("choices", "condition");
        } else {
            texts[elevator_ ? "suspension" : "condition"] =
                sized.kind() == SizingCase::Kind::Elevator ? "(an elevator case)" : "(a simple case)";
        }
        std::vector<std::string> cells;
        for (const std::string& column : header) cells.push_back(texts[column]);
        return cells;
    }

    std::vector<std::string> InputNames() const {
        std::vector<std::string> names;
        if (elevator_) {
            for (const auto& [column, field] : kElevatorColumns) names.emplace_back(column.name);
        } else {
            for (const auto& column : kSimpleColumns) names.emplace_back(column.name);
        }
        for (const auto& [column, field] : EnergyEntryColumns(elevator_)) names.emplace_back(column);
        return names;
    }

    bool IsInput(const std::string& name) const {
        for (const auto& [column, field] : EnergyEntryColumns(elevator_)) {
            if (name == column) return true;
        }
        if (elevator_) {
            return std::any_of(kElevatorColumns.begin(), kElevatorColumns.end(),
                               [&](const auto& c) { return name == c.first.name; });
        }
        return std::any_of(kSimpleColumns.begin(), kSimpleColumns.end(), [&](const auto& c) { return name == c.name; });
    }

    void Header(std::vector<std::string>& cells, std::size_t given) {
        if (given > CsvReader::kMaxColumns) {
            throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the header has %1 columns; at most %2 are read"),
                                                      {std::to_string(given), std::to_string(CsvReader::kMaxColumns)})};
        }
        const auto& results = elevator_ ? kElevatorResultColumns : kSimpleResultColumns;
        std::set<std::string> seen;
        std::vector<std::string> passed;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string name = Lower(Trimmed(cells[k]));
            const bool input = IsInput(name);
            if (!seen.insert(name).second) {
                throw BatchUsageError{
                    "zun-size: " + Fill(input ? ZUN_TR("zun-size", "the header names the input '%1' more than once")
                                              : ZUN_TR("zun-size", "the header names the column '%1' more than once"),
                                        {PrintableText(name)})};
            }
            if (input) {
                columns_.emplace(name, k);
                continue;
            }
            // A misspelt input would let every row run without it.
            if (const auto near = NearestName(name, InputNames())) {
                throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the column '%1' is not an input of zun-size "
                                                                          "%2; did you mean '%3'? (A column to pass through "
                                                                          "needs a name further from the inputs.)"),
                                                          {PrintableText(cells[k]), o_.kind, *near})};
            }
            // In CSV a passed-through column stands beside the results.
            const auto energyResults = EnergyResultColumns();
            if (o_.format == "csv" && (std::find(results.begin(), results.end(), name) != results.end() ||
                                       std::find(energyResults.begin(), energyResults.end(), name) != energyResults.end() ||
                                       name == "messages" || name == "notes" || name == "warnings" || name == "error" ||
                                       name == "error_column")) {
                throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the column '%1' has the name of a result "
                                                                          "column; rename it"),
                                                          {PrintableText(cells[k])})};
            }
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
            if (name == "name") nameColumn_ = k;
        }
        header_ = cells;
        for (const auto& [column, field] : EnergyEntryColumns(elevator_)) {
            if (const auto at = columns_.find(column); at != columns_.end()) energyIndex_.emplace_back(at->second, field);
        }
        for (const auto& [column, field] : kElevatorColumns) {
            const auto at = columns_.find(column.name);
            elevatorIndex_.push_back(at == columns_.end() ? std::nullopt : std::optional<std::size_t>(at->second));
        }
        auto require = [&](const char* name) {
            if (!columns_.count(name)) {
                throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the batch file has no column '%1', which "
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
            if (!columns_.count("continuous") && (!columns_.count("time") || !columns_.count("period"))) {
                throw BatchUsageError{std::string("zun-size: ") +
                                      ZUN_TR("zun-size", "the batch file needs the columns 'time' and 'period', or "
                                                         "'continuous'")};
            }
        }
        if (!passed.empty()) {
            s_.err << "zun-size: "
                   << Fill(ZUN_TR("zun-size", "passing through the columns %1 (not inputs of zun-size %2)"),
                           {Joined(passed, ZUN_TR("zun-size", ", ")), o_.kind})
                   << "\n";
        }
        if (o_.format == "csv") {
            std::vector<std::string> head;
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
        if (!o_.reportDir.empty()) {
            std::error_code ec;
            fs::create_directories(o_.reportDir, ec);
            if (ec) {
                throw BatchUsageError{"zun-size: " + Fill(ZUN_TR("zun-size", "the report folder %1 cannot be made: %2"),
                                                          {PrintableText(o_.reportDir), SystemErrorText(ec.value())})};
            }
            std::set<std::string> existing;
            for (fs::directory_iterator it(o_.reportDir, ec), end; !ec && it != end; it.increment(ec)) {
                existing.insert(it->path().filename().string());
            }
            reportNames_.emplace(MaxFileNameBytes(o_.reportDir), std::move(existing));
        }
    }

    void Row(std::vector<std::string>& cells, std::size_t given) {
        if (!headerSeen_) {
            headerSeen_ = true;
            Header(cells, given);
            return;
        }
        ++rows_;
        std::string error;
        std::string errorColumn;  // the input column the error is about
        std::string errorCode;
        std::vector<std::string> errorArgs;
        std::vector<Said> messages;
        std::vector<Said> notes;
        std::vector<Said> warnings;
        std::optional<SimpleRow> simple;
        std::optional<ElevatorRow> elevator;
        std::optional<EnergyResult> energy;
        std::optional<Headroom> headroom;
        cells.resize(header_.size());
        try {
            if (given != header_.size()) {
                throw RowError::Of(Say(kSaidRowCells, {std::to_string(given), std::to_string(header_.size())}));
            }
            const RowCells row(cells, columns_);
            // The energy block's entries, from the row's energy columns.
            EnergyEntries entries;
            for (const auto& [index, field] : energyIndex_) entries.*field = cells[index];
            std::optional<Error> failure;
            if (elevator_) {
                ElevatorCells elevatorCells(kElevatorColumns.size(), nullptr);
                for (std::size_t k = 0; k < kElevatorColumns.size(); ++k) {
                    if (elevatorIndex_[k]) elevatorCells[k] = &cells[*elevatorIndex_[k]];
                }
                ElevatorTexts texts = ElevatorInputTexts(row, elevatorCells);
                ElevatorSizing sized =
                    given_ ? given_->ElevatorSized()
                           : SizeElevatorCase(texts, entries, tables_, o_.headroom, !o_.reportDir.empty());
                headroom = std::move(sized.headroom);
                elevator = ElevatorRow{texts, std::move(sized.result)};
                messages = elevator->result.messages;
                notes = elevator->result.notes;
                warnings = elevator->result.warnings;
                energy = std::move(sized.energy);
                failure = std::move(sized.failure);
            } else {
                SimpleSelectionInputs in = SimpleInputs(row);
                SimpleSizing sized = given_ ? given_->SimpleSized() : SizeSimpleCase(in, entries, tables_, o_.headroom);
                headroom = std::move(sized.headroom);
                simple = SimpleRow{in, std::move(sized.result)};
                messages = simple->result.messages;
                notes = simple->result.notes;
                warnings = simple->result.warnings;
                energy = std::move(sized.energy);
                failure = std::move(sized.failure);
            }
            if (failure) {
                error = ErrorBoxText(failure->text());
                errorColumn = failure->entry();
                errorCode = failure->code();
                errorArgs = failure->said().args;
            }
            if (error.empty() && !o_.reportDir.empty()) WriteRowReport(cells, simple, elevator, energy);
        } catch (const RowError& e) {
            error = e.text;
            errorColumn = e.column;
            errorCode = e.code;
            errorArgs = e.args;
        } catch (const Error& e) {
            error = ErrorBoxText(e.text());
            errorCode = e.code();
            errorArgs = e.said().args;
        }
        if (!error.empty()) ++failed_;
        if (project_ && keepRows_) KeepCase(cells, simple, elevator, energy, {errorCode, error, errorArgs, nullptr});

        if (!readNote_.empty()) messages.push_back({"case_read_note", readNote_, {}, nullptr});
        // Cells go out as valid UTF-8, whatever they held; the row says so.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const bool ascii = std::all_of(cells[k].begin(), cells[k].end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x80u; });
            if (ascii) continue;
            bool replaced = false;
            cells[k] = ValidUtf8(cells[k], &replaced);
            if (replaced) {
                messages.push_back(Say(kSaidCellNotUtf8, {PrintableText(header_[k])}));
            }
        }

        if (o_.format == "csv") {
            // Straight into the output: the row's cells, then its results.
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
            if (error.empty()) {
                if (simple) {
                    AppendSimpleResultCells(line, simple->result);
                } else {
                    AppendElevatorResultCells(line, elevator->result);
                }
            } else {
                line.append(resultCount, ',');
            }
            if (error.empty() && energy) {
                AppendEnergyResultCells(line, *energy);
            } else {
                line.append(energyResultCount_, ',');
            }
            if (o_.headroom) {
                for (const char* entry : HeadroomEntries(elevator_)) {
                    const HeadroomLimit* limit = nullptr;
                    if (headroom) {
                        for (const HeadroomLimit& l : headroom->limits) {
                            if (l.entry == entry) limit = &l;
                        }
                    }
                    put(error.empty() && limit ? limit->text : "");
                    put(error.empty() && limit ? limit->beyond.value_or("") : "");
                }
            }
            put(messages.empty() ? std::string() : Joined(TextsOf(messages), " | "));
            put(notes.empty() ? std::string() : Joined(TextsOf(notes), " | "));
            put(warnings.empty() ? std::string() : Joined(TextsOf(warnings), " | "));
            put(error);
            put(errorColumn);
            line += "\r\n";
        } else {
            nlohmann::json j;
            if (error.empty()) {
                j = CaseJson(simple ? SimpleResultJson(simple->result) : ElevatorResultJson(elevator->result), energy,
                             elevator_, std::nullopt);
                if (headroom) j["headroom"] = HeadroomJson(*headroom);
            }
            j["messages"] = SaidJson(messages);
            // A failed row keeps its warnings: they may explain the error.
            if (!error.empty() && !warnings.empty()) j["warnings"] = SaidJson(warnings);
            j["row"] = rows_;
            if (!passThrough_.empty()) {
                nlohmann::json passed = nlohmann::json::object();
                for (const auto& [name, index] : passThrough_) passed[name] = cells[index];
                j["columns"] = std::move(passed);
            }
            j["error"] = error.empty() ? nlohmann::json(nullptr) : nlohmann::json(error);
            if (!error.empty()) j["error_code"] = errorCode;
            if (!errorArgs.empty()) j["error_args"] = errorArgs;
            j["error_column"] = errorColumn.empty() ? nlohmann::json(nullptr) : nlohmann::json(errorColumn);
            // Every text is valid UTF-8 by now; a replacement keeps any slip
            // from ending the batch.
            output_.Buffer() += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            output_.Buffer() += '\n';
        }
        output_.Flush();
        if (progress_ && rows_ % 4096 == 0) ShowProgress();
    }

    // The row as a case of the project to save, with what it gave.
    void KeepCase(const std::vector<std::string>& cells, const std::optional<SimpleRow>& simple,
                  const std::optional<ElevatorRow>& elevator, const std::optional<EnergyResult>&,
                  const Said& error) {
        if (project_->cases.size() >= kMaxProjectCases) {
            throw Error(Fill(ZUN_TR("zun-size", "The project holds at most %1 cases"), {std::to_string(kMaxProjectCases)}));
        }
        SizingCase sized;
        SavedResult saved;
        if (elevator) {
            sized = SizingCase::FromElevator(elevator->texts);
            const auto& r = elevator->result;
            saved = SavedResultOf(r.model, r.requirement ? std::optional<float>(r.requirement->selectionCurrent) : std::nullopt,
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
    SizingCase CaseOfCells(const std::vector<std::string>& cells) const {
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
    const std::string& TableSha() {
        if (!tableSha_) tableSha_ = table_ ? TableSha256Of(*table_) : std::string();
        return *tableSha_;
    }

    void WriteRowReport(const std::vector<std::string>& cells, const std::optional<SimpleRow>& simple,
                        const std::optional<ElevatorRow>& elevator, const std::optional<EnergyResult>& energy) {
        std::string base = nameColumn_ ? SafeFileName(Trimmed(cells[*nameColumn_])) : std::string();
        if (base.empty()) base = "row-" + std::to_string(rows_);
        const fs::path file = fs::path(o_.reportDir) / reportNames_->Next(base);
        const EnergyResult* block = energy ? &*energy : nullptr;
        if (simple) WriteSimpleReport(file, simple->inputs, simple->result, nullptr, block);
        if (elevator) WriteElevatorReport(file, elevator->texts, elevator->result, block);
    }

    // One line on a terminal, rewritten in place; never into a pipe or file.
    void ShowProgress() {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (seconds < 1.0) return;
        s_.err << "\rzun-size: "
               << Fill(ZUN_TR("zun-size", "%1 rows, %2 rows/s, %3 errors"),
                       {std::to_string(rows_), std::to_string(static_cast<long long>(rows_ / seconds)), std::to_string(failed_)})
               << std::flush;
        shown_ = true;
    }
    void EndProgress() {
        if (!shown_) return;
        ShowProgress();  // the final count
        s_.err << "\n";
        shown_ = false;
    }

    const BatchOptions& o_;
    Streams s_;
    bool elevator_;
    std::shared_ptr<const LoadedTable> table_;
    std::optional<std::string> tableSha_;
    TableSource tables_;
    Output output_;
    std::chrono::steady_clock::time_point started_;
    bool progress_;
    bool shown_ = false;
    bool headerSeen_ = false;
    std::vector<std::string> header_;
    ColumnIndex columns_;                                         // input column → cell index
    std::vector<std::pair<std::string, std::size_t>> passThrough_;  // passed-through column → cell index
    std::optional<std::size_t> nameColumn_;
    std::vector<std::optional<std::size_t>> elevatorIndex_;          // cell of each elevator input column
    std::vector<std::pair<std::size_t, std::string EnergyEntries::*>> energyIndex_;  // cell of each energy entry given
    const std::size_t energyResultCount_ = EnergyResultColumns().size();
    std::optional<ReportNames> reportNames_;
    std::optional<SizingProject> project_;  // the rows kept for --save-project
    bool keepRows_ = true;                  // rows become cases (CSV); a project read is kept as it was
    const CaseOutcome* given_ = nullptr;    // the row's case, already sized
    std::string readNote_;                  // what reading the row's case did to it
    long long rows_ = 0;
    long long failed_ = 0;
};

int RunBatch(const BatchOptions& o, Streams s) {
    // A project saved over the project it reads is meant (read whole, then
    // written whole); any other output over an input is not.
    const std::pair<std::string, std::string> file{ZUN_TR("zun-size", "the batch file it reads"), o.file};
    auto same = OutputClashText({{"--output", o.output}, {"--save-project", o.saveProject}, {"--report-dir", o.reportDir}},
                                {TableInput(o.table)});
    if (!same) same = OutputClashText({{"--output", o.output}, {"--report-dir", o.reportDir}}, {file});
    if (!same && !IsCaseFile(o.file)) same = OutputClashText({{"--save-project", o.saveProject}}, {file});
    if (same) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    const TableSource load = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
    std::shared_ptr<const LoadedTable> table;
    try {
        table = load();  // once for the whole batch
    } catch (const Error& e) {
        return ReportError(s.err, e.text());
    }
    Batch batch(o, s, std::move(table));
    return batch.Run();
}

}  // namespace

void AddBatchCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<BatchOptions>();
    CLI::App* sub = app.add_subcommand("batch", ZUN_TR_NOOP("zun-size", "Sizes every row of a CSV file of duties or elevators"));
    sub->add_option("kind", o->kind, ZUN_TR_NOOP("zun-size", "simple or elevator"))->required()->check(CLI::IsMember({"simple", "elevator"}));
    sub->add_option("file", o->file,
                    ZUN_TR_NOOP("zun-size", "The CSV file with a header row (- reads standard input), or a project (.zunproj) or JSON Lines "
                    "of cases"))
        ->required();
    sub->add_option("--table", o->table, ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    sub->add_option("--output", o->output, ZUN_TR_NOOP("zun-size", "Write the results to this file (default: standard output)"))
        ->check(NonEmptyPath());
    sub->add_option("--format", o->format, ZUN_TR_NOOP("zun-size", "csv (default) or jsonl"))->check(CLI::IsMember({"csv", "jsonl"}));
    sub->add_option("--report-dir", o->reportDir, ZUN_TR_NOOP("zun-size", "Also write each finished row's sizing report into this folder"))
        ->check(NonEmptyPath());
    sub->add_option("--save-project", o->saveProject, ZUN_TR_NOOP("zun-size", "Also save the rows as a project of cases (.zunproj)"))
        ->check(NonEmptyPath());
    sub->add_flag("--headroom", o->headroom,
                  ZUN_TR_NOOP("zun-size", "Also give each row's headroom: how far its current and temperature (or max. load and speed) may "
                  "rise before the model no longer suffices"));
    sub->callback([o, streams, &status]() { status = RunBatch(*o, streams); });
}

}  // namespace zun::cli
