#pragma once
// zun-size batch's run, shared by its files: the command and its options
// (batch_command), reading a CSV file or a project (batch_read), the header
// (batch_header), sizing one row (batch_row), writing what the rows gave
// (batch_write) and the rows kept as a project (batch_project).
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch_output.hpp"
#include "cli/batch_rows.hpp"
#include "cli/cli_support.hpp"
#include "cli/report_names.hpp"
#include "cases/project_sizing.hpp"
#include "energy/energy.hpp"

namespace zun::cli {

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
bool IsCaseFile(const std::string& file);

// What one row gave: its results or its error, and what it says.
struct RowOutcome {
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
};

class Batch {
public:
    Batch(const BatchOptions& o, Streams s, std::shared_ptr<const LoadedTable> table);

    // Sizes every row (or case) and writes what they gave; the exit status.
    int Run();

private:
    // Reading.
    bool CountRowsWithin(std::FILE* in, std::size_t most);
    int RunCases();
    std::vector<std::string> CaseCells(const SizingCase& sized, const std::vector<std::string>& header) const;

    // The header.
    std::vector<std::string> InputNames() const;
    bool IsInput(const std::string& name) const;
    void Header(std::vector<std::string>& cells, std::size_t given);

    // A row.
    void Row(std::vector<std::string>& cells, std::size_t given);
    RowOutcome SizeRow(const std::vector<std::string>& cells, std::size_t given);

    // Writing.
    void WriteHeaderLine();
    void OpenReportFolder();
    void WriteCsvRow(const std::vector<std::string>& cells, const RowOutcome& r);
    void WriteJsonRow(const std::vector<std::string>& cells, const RowOutcome& r);
    void WriteRowReport(const std::vector<std::string>& cells, const RowOutcome& r);
    void ShowProgress();
    void EndProgress();
    int Finish();

    // The rows kept as a project.
    void KeepCase(const std::vector<std::string>& cells, const RowOutcome& r);
    SizingCase CaseOfCells(const std::vector<std::string>& cells) const;
    const std::string& TableSha();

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
    ColumnIndex columns_;                                           // input column → cell index
    std::vector<std::pair<std::string, std::size_t>> passThrough_;  // passed-through column → cell index
    std::optional<std::size_t> nameColumn_;
    std::vector<std::optional<std::size_t>> elevatorIndex_;  // cell of each elevator input column
    std::vector<std::pair<std::size_t, std::string EnergyEntries::*>> energyIndex_;  // cell of each energy entry given
    const std::size_t energyResultCount_;
    std::optional<ReportNames> reportNames_;
    std::optional<SizingProject> project_;  // the rows kept for --save-project
    bool keepRows_ = true;                  // rows become cases (CSV); a project read is kept as it was
    const CaseOutcome* given_ = nullptr;    // the row's case, already sized
    std::string readNote_;                  // what reading the row's case did to it
    long long rows_ = 0;
    long long failed_ = 0;
};

}  // namespace zun::cli
