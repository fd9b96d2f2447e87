// zun-size batch: sizes every row of a CSV file of duties or elevators (or
// every case of a project), one row at a time, with the same calculation as
// the single-case commands. This file holds the command, its options and the
// checks made before any row is read; the run itself is in the batch_*
// files (batch.hpp names them).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/batch.hpp"
#include "cli/energy_output.hpp"
#include "common/file_open.hpp"
#include "common/text.hpp"

namespace zun::cli {

namespace fs = std::filesystem;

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
    while ((c = std::fgetc(in.get())) == ' ' || c == '\t' || c == '\r' || c == '\n') {}
    return c == '{';
}

Batch::Batch(const BatchOptions& o, Streams s, std::shared_ptr<const LoadedTable> table)
    : o_(o),
      s_(s),
      elevator_(o.kind == "elevator"),
      table_(table),
      tables_(SharedTableSource(std::move(table))),
      output_(o.output, s.out),
      started_(std::chrono::steady_clock::now()),
      progress_(::isatty(STDERR_FILENO)),
      energyResultCount_(EnergyResultColumns().size()) {
    if (!o.saveProject.empty()) {
        project_.emplace();
        project_->name = fs::path(o.saveProject).stem().string();
    }
}

namespace {

int RunBatch(const BatchOptions& o, Streams s) {
    // A project saved over the project it reads is meant (read whole, then
    // written whole); any other output over an input is not.
    const std::pair<std::string, std::string> file{ZUN_TR("zun-size", "the batch file it reads"), o.file};
    auto same =
        OutputClashText({{"--output", o.output}, {"--save-project", o.saveProject}, {"--report-dir", o.reportDir}},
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
    CLI::App* sub =
        app.add_subcommand("batch", ZUN_TR_NOOP("zun-size", "Sizes every row of a CSV file of duties or elevators"));
    sub->add_option("kind", o->kind, ZUN_TR_NOOP("zun-size", "simple or elevator"))
        ->required()
        ->check(CLI::IsMember({"simple", "elevator"}));
    sub->add_option(
           "file", o->file,
           ZUN_TR_NOOP("zun-size",
                       "The CSV file with a header row (- reads standard input), or a project (.zunproj) or JSON Lines "
                       "of cases"))
        ->required();
    sub->add_option("--table", o->table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    sub->add_option("--output", o->output,
                    ZUN_TR_NOOP("zun-size", "Write the results to this file (default: standard output)"))
        ->check(NonEmptyPath());
    sub->add_option("--format", o->format, ZUN_TR_NOOP("zun-size", "csv (default) or jsonl"))
        ->check(CLI::IsMember({"csv", "jsonl"}));
    sub->add_option("--report-dir", o->reportDir,
                    ZUN_TR_NOOP("zun-size", "Also write each finished row's sizing report into this folder"))
        ->check(NonEmptyPath());
    sub->add_option("--save-project", o->saveProject,
                    ZUN_TR_NOOP("zun-size", "Also save the rows as a project of cases (.zunproj)"))
        ->check(NonEmptyPath());
    sub->add_flag(
        "--headroom", o->headroom,
        ZUN_TR_NOOP("zun-size",
                    "Also give each row's headroom: how far its current and temperature (or max. load and speed) may "
                    "rise before the model no longer suffices"));
    sub->callback([o, streams, &status]() { status = RunBatch(*o, streams); });
}

}  // namespace zun::cli
