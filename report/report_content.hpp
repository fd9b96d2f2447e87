#pragma once
// The sizing report's content: its sections, rows and charts, drawn into
// any ReportDocument. Each case's report states the program and the table,
// the inputs as typed and as read, every intermediate value with its
// meaning and unit, the result with its margin and the next smaller model,
// the messages, the energy block, charts of where the duty sits on the
// unit's curve, and the exact values.
#include <string>
#include <vector>

#include "bus/bus_duty.hpp"
#include "cases/coverage_map.hpp"
#include "cases/project_sizing.hpp"

#include "duty/measured_trace.hpp"
#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/elevator_calculation.hpp"
#include "energy/energy.hpp"
#include "machines/machine_duty.hpp"
#include "rating/derating_table.hpp"
#include "report/report_document.hpp"

namespace zun {

// The title and the table's facts, for a report of `kind` ("Current
// selection", "Elevator application", "Project …").
void DrawReportHeader(ReportDocument& doc, const ReportFacts& facts, const std::string& kind);

void DrawSimpleReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table,
                      const SimpleSelectionInputs& inputs, const SimpleSelectionResult& result,
                      const WorkingConditionProfile* profile, const EnergyResult* energy);
void DrawElevatorReport(ReportDocument& doc, const ReportFacts& facts, const LoadedTable& table,
                        const ElevatorTexts& texts, const ElevatorResult& result, const EnergyResult* energy);

// The result's sections that the page shows too: the six travel segments
// (values rounded for reading), and the energy block with the braking
// resistor beside the unit and its chart by usage category; its notes are
// rows of its table, or left to the caller to show as notes.
void DrawSegmentsTable(ReportDocument& doc, const ElevatorResult& result);
void DrawEnergySection(ReportDocument& doc, const EnergyResult& energy, bool elevator, bool notesInTable = true);

// A coverage map of the case: which model each pair of values of two of its
// entries needs, the case's own point marked.
void DrawCoverageSection(ReportDocument& doc, const CoverageMap& map,
                         std::optional<std::pair<double, double>> casePoint);

// A measured trace's section: the file and its SHA-256, what was read, the
// worst window and the duty it gave, the gaps, and the trace's chart with
// the window marked.
struct TraceFacts {
    std::string file;
    std::string sha256;
    TraceSummary summary;
    std::vector<ChartPoint> envelope;  // TraceEnvelope's points
};
void DrawTraceSection(ReportDocument& doc, const TraceFacts& trace);

// A machine's section: the method, the entries as typed (and the defaults
// taken), each segment's power and current at the DC bus, the energy and
// charge per cycle, the duty handed over and the cycle's chart.
void DrawMachineSection(ReportDocument& doc, const MachineDuty& machine);

// A bus's section: the method, the bus's entries and figures, its drives
// with their entries, both sums with their worst windows and duties, and
// the chart of both sums with the shared bus's worst window shaded.
// `selected` names the sum whose duty the current selection before it sized.
void DrawBusSection(ReportDocument& doc, const BusFile& bus, const BusResult& result, const BusSum& selected);
// The bus report: the current selection of the duty the bus hands over,
// then its section; raises an Error (code "report_refused") when that
// duty's sizing ended in an error or read no table.
void DrawBusReport(ReportDocument& doc, const ReportFacts& facts, const BusFile& bus, const BusResult& result);

// The project report: a summary of every case (model, share of the limit,
// yearly energy, status), then each case that ran to its end with its own
// report, named by its case; then each DC bus the project holds, with the
// current selection of its duty and its section (a bus that could not be
// sized named with its error).
void DrawProjectReport(ReportDocument& doc, const ReportFacts& facts, const std::string& projectName,
                       const std::vector<CaseOutcome>& outcomes, const std::vector<SizedBus>& buses = {});

}  // namespace zun
