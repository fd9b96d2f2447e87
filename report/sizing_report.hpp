#pragma once
// The sizing report: an A4 PDF of a finished calculation that an engineer
// can attach to a quotation. It states the program and the table used, the
// inputs as typed and as read, every intermediate value with its meaning
// and unit, the result with its margin and the next smaller model, the
// messages, and pictures of where the duty sits on the unit's curve.
#include <filesystem>

#include "common/texts.hpp"
#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/elevator_calculation.hpp"
#include "cases/coverage_map.hpp"
#include "cases/project_sizing.hpp"
#include "energy/energy.hpp"
#include "report/report_content.hpp"
#include "report/report_document.hpp"

namespace zun {

inline constexpr const char* kSaveReportText = ZUN_TR_NOOP("Report", "Save sizing report…");
inline constexpr const char* kSaveReportCaption = ZUN_TR_NOOP("Report", "Save sizing report");
inline constexpr const char* kReportEntriesChangedText = ZUN_TR_NOOP(
    "Report",
    "The entries changed since the last calculation: calculate first, so that the sizing report shows the entries "
    "on the screen");
inline constexpr const char* kReportNeedsCalculationText = ZUN_TR_NOOP(
    "Report", "Calculate first: the sizing report is made of the last calculation on this tab that ran to its end");

// Writes the report of a simple selection (with the working-condition
// profile it came from, when there is one) or of an elevator calculation.
// The file is written beside the target under a temporary name and renamed
// when complete, so a report is never left half written. A calculation that
// ended in an error, or did not get as far as a table, raises an Error and
// writes nothing.
// With an energy block, the report has a section "Energy and the
// alternative". A case's name and notes, when it has them, head the report.
struct CaseHeading {
    std::string name;
    std::string notes;
};
// A coverage map to end the report with, and the case's point on it.
struct ReportMap {
    CoverageMap map;
    std::optional<std::pair<double, double>> casePoint;
};
void WriteSimpleReport(const std::filesystem::path& file, const SimpleSelectionInputs& inputs,
                       const SimpleSelectionResult& result, const WorkingConditionProfile* profile = nullptr,
                       const EnergyResult* energy = nullptr, const CaseHeading& heading = {},
                       const ReportMap* map = nullptr, const TraceFacts* trace = nullptr,
                       const MachineDuty* machine = nullptr);
void WriteElevatorReport(const std::filesystem::path& file, const ElevatorTexts& texts, const ElevatorResult& result,
                         const EnergyResult* energy = nullptr, const CaseHeading& heading = {},
                         const ReportMap* map = nullptr);

// The bus report: the current selection of the shared bus's duty (or the
// braking sum's, when the shared bus never brakes), then the bus's section.
void WriteBusReport(const std::filesystem::path& file, const BusFile& bus, const BusResult& result);

// The project report: a summary page (every case with its model, its share
// of the limit and its status, the table's path and SHA-256), then the
// report of each case whose calculation ran to its end.
void WriteProjectReport(const std::filesystem::path& file, const std::string& projectName,
                        const std::vector<CaseOutcome>& outcomes, const std::vector<SizedBus>& buses = {});

}  // namespace zun
