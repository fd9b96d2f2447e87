// zun-size batch: reading the rows, of a CSV file or of a project's cases.
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>

#include "cli/batch.hpp"
#include "cli/csv_reader.hpp"
#include "cli/energy_output.hpp"
#include "cases/case_sizing.hpp"
#include "common/file_open.hpp"
#include "common/text.hpp"

namespace zun::cli {
namespace {

// A stream on a regular file, which can be read twice.
bool IsRegularStream(std::FILE* in) {
    struct stat st {};
    return ::fstat(::fileno(in), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int Batch::Run() {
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
               << Fill(ZUN_TR("zun-size",
                              "%1 has more than %2 rows, more than a project holds: --save-project needs a "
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

// Whether a CSV file holds at most `most` rows below its header; the
// file is read from its start again afterwards.
bool Batch::CountRowsWithin(std::FILE* in, std::size_t most) {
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
int Batch::RunCases() {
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
    const std::vector<CaseOutcome> outcomes = SizeProject(
        project, tables_, [this](const LoadedTable&) { return TableSha(); }, o_.headroom);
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
            elevator_
                ? (otherKind == 1 ? ZUN_TR("zun-size", "%1 case is not elevator cases: their rows end in an error")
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
std::vector<std::string> Batch::CaseCells(const SizingCase& sized, const std::vector<std::string>& header) const {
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
    cells.reserve(header.size());
    for (const std::string& column : header) cells.push_back(texts[column]);
    return cells;
}

}  // namespace zun::cli
