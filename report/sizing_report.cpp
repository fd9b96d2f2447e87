/*
 * Writes PDF sizing reports for simple selections, elevator calculations, shared buses and whole
 * projects. Each public writer first gets the table the calculation read through TableOf, or
 * refuses with "report_refused". It then gathers the report facts from that table, adds the case
 * heading and hands a drawing lambda to WriteReport. WriteReport runs the lambda twice: once into
 * a document with no output, to count the pages, and once into the file with that count set. The
 * creation date is formatted once from facts.madeAt, so both passes and every section carry the
 * same date.
 */
#include "report/sizing_report.hpp"

#include <ctime>
#include <functional>

#include "common/error.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "report/pdf_document.hpp"
#include "report/report_content.hpp"
#include "report/report_facts.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// Returns the table a calculation read, or throws. The failure is checked first, so a calculation
// that failed after reading a table is still refused with its own error text quoted. The reference
// stays valid only while the caller's shared_ptr holds the table.
const LoadedTable& TableOf(const std::shared_ptr<const LoadedTable>& table, const std::optional<Error>& failure) {
    if (failure) {
        throw Error::Coded("report_refused",
                           Fill(ZUN_TR("Report", "No report is written for a calculation that ended in an error: %1"),
                                {failure->text()}));
    }
    if (!table)
        throw Error::Coded("report_refused",
                           ZUN_TR("Report", "No report is written for a calculation that did not read a table"));
    return *table;
}

// Lays the report out once to count its pages, then writes it through a
// temporary file beside the target, renamed into place only when the
// whole report is on disk.
void WriteReport(const fs::path& file, const std::string& creationDate, const std::function<void(PdfDocument&)>& draw) {
    // An empty path is refused before any layout work is done.
    if (file.empty()) throw Error::Coded("report_refused", ZUN_TR("Report", "No file name was given for the report"));
    // The first pass has a null output and only lays the report out. Its page count feeds the
    // second pass, so `draw` must draw the same content both times or the count set on the real
    // document would not match what it holds.
    PdfDocument count(nullptr, Translate("Report", kReportTitle), creationDate);
    draw(count);
    count.Finish();
    // Commit is the last step, reached only when both passes and both Finish calls returned
    // without throwing.
    FileWrite out(file, "The report");
    PdfDocument doc(&out, Translate("Report", kReportTitle), creationDate);
    doc.SetPageCount(count.Pages());
    draw(doc);
    doc.Finish();
    out.Commit();
}

// Formats the time as UTC text, for example a time of 0 gives "1970-01-01T00:00:00Z".
std::string CreationDate(std::time_t time) { return UtcText(time, "%Y-%m-%dT%H:%M:%SZ"); }

}  // namespace

void WriteSimpleReport(const fs::path& file, const SimpleSelectionInputs& in, const SimpleSelectionResult& r,
                       const WorkingConditionProfile* profile, const EnergyResult* energy, const CaseHeading& heading,
                       const ReportMap* map, const TraceFacts* trace, const MachineDuty* machine) {
    // The refusal comes before GatherReportFacts, so a refused calculation never re-reads or
    // hashes the table file.
    const LoadedTable& table = TableOf(r.table, r.failure);
    ReportFacts facts = GatherReportFacts(table);
    facts.caseName = heading.name;
    facts.caseNotes = heading.notes;
    // The lambda captures by reference. That holds because WriteReport runs it at once. Optional
    // sections follow the main report in the order trace, machine duty, coverage map, and a null
    // pointer skips its section.
    WriteReport(file, CreationDate(facts.madeAt), [&](PdfDocument& doc) {
        DrawSimpleReport(doc, facts, table, in, r, profile, energy);
        if (trace) DrawTraceSection(doc, *trace);
        if (machine) DrawMachineSection(doc, *machine);
        if (map) DrawCoverageSection(doc, map->map, map->casePoint);
    });
}

void WriteElevatorReport(const fs::path& file, const ElevatorTexts& t, const ElevatorResult& r,
                         const EnergyResult* energy, const CaseHeading& heading, const ReportMap* map) {
    const LoadedTable& table = TableOf(r.table, r.failure);
    // An elevator report also needs the inputs and charts. This check comes after TableOf, so an
    // error or a missing table is reported in preference to an unfinished run.
    if (!r.inputs || !r.charts) {
        throw Error::Coded("report_refused",
                           ZUN_TR("Report", "No report is written for a calculation that did not reach its end"));
    }
    ReportFacts facts = GatherReportFacts(table);
    facts.caseName = heading.name;
    facts.caseNotes = heading.notes;
    WriteReport(file, CreationDate(facts.madeAt), [&](PdfDocument& doc) {
        DrawElevatorReport(doc, facts, table, t, r, energy);
        if (map) DrawCoverageSection(doc, map->map, map->casePoint);
    });
}

void WriteBusReport(const fs::path& file, const BusFile& bus, const BusResult& r) {
    // The sum HandedSum picks decides both the table and whether its failure refuses the report.
    const BusSum& handed = HandedSum(r);
    const LoadedTable& table = TableOf(handed.sized.result.table, handed.sized.failure);
    ReportFacts facts = GatherReportFacts(table);
    facts.caseName = bus.name;
    // Only the bus name heads this report; no notes are set.
    WriteReport(file, CreationDate(facts.madeAt), [&](PdfDocument& doc) { DrawBusReport(doc, facts, bus, r); });
}

void WriteProjectReport(const fs::path& file, const std::string& projectName, const std::vector<CaseOutcome>& outcomes,
                        const std::vector<SizedBus>& buses) {
    // The table of the first case that read one: every case read the same.
    std::shared_ptr<const LoadedTable> table;
    // Takes the first outcome that has a table, looking at its simple result before its elevator
    // result. Outcomes with neither are passed over.
    for (const CaseOutcome& o : outcomes) {
        if (o.simple && o.simple->table) table = o.simple->table;
        if (o.elevator && o.elevator->table) table = o.elevator->table;
        if (table) break;
    }
    if (!table)
        throw Error::Coded("report_refused",
                           ZUN_TR("Report", "No project report is written: no case read a derating table"));
    // One set of facts serves the summary and every case section, and no case name or notes are
    // set here.
    const ReportFacts facts = GatherReportFacts(*table);
    WriteReport(file, CreationDate(facts.madeAt),
                [&](PdfDocument& doc) { DrawProjectReport(doc, facts, projectName, outcomes, buses); });
}

}  // namespace zun
