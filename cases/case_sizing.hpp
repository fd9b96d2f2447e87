#pragma once
// One case sized as zun-size sizes it: the calculation's whole sequence,
// then the energy block, with the notes said beside the result. zun-size
// (one case, a case file, a batch row) and the browser edition call these.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "cases/headroom.hpp"
#include "common/error.hpp"
#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"
#include "energy/energy.hpp"

namespace zun {

// The program's version, as the build sets it.
const char* ProgramVersion();

// Said beside a result that has no model because no voltage class was chosen,
// and beside energy entries that need one.
inline constexpr const char* kNoVoltageNote = kSaidNoVoltage.source;
inline constexpr const char* kEnergyNeedsVoltageNote = kSaidEnergyNeedsVoltageNote.source;

struct SimpleSizing {
    SimpleSelectionResult result;
    std::optional<EnergyResult> energy;  // with a voltage class
    std::optional<Error> failure;        // the calculation's, or the energy block's
    std::vector<Said> notes;             // kNoVoltageNote, kEnergyNeedsVoltageNote
    std::optional<Headroom> headroom;    // when asked for and a model was chosen
};

struct ElevatorSizing {
    ElevatorResult result;
    std::optional<EnergyResult> energy;
    std::optional<Error> failure;
    std::vector<Said> notes;
    std::optional<Headroom> headroom;
};

// How a sizing that ran to its end ended: "sized", "over current", "no
// voltage class", or (an elevator) "no feedback".
const char* SizingStatus(const SimpleSelectionResult& result);
const char* SizingStatus(const ElevatorResult& result);

// A case's whole sizing; with `headroom`, how far its main entries may rise
// too (it sizes the case again for each value it tries). An elevator's
// charts are counted but not sampled without `sampleCharts` (for sizing
// many cases, where nobody draws them).
// `traceShare`: a measured trace's duty (EnergyResult::traceShare).
SimpleSizing SizeSimpleCase(const SimpleSelectionInputs& inputs, const EnergyEntries& entries,
                            const TableSource& tables, bool headroom = false,
                            std::optional<double> traceShare = std::nullopt);
ElevatorSizing SizeElevatorCase(const ElevatorTexts& texts, const EnergyEntries& entries, const TableSource& tables,
                                bool headroom = false, bool sampleCharts = true);

// A trace's duty sized as SizeSimpleCase sizes it, with its energy from the
// whole trace (TraceEnergyShare); a working time beyond the table is said
// as the trace's, about its period.
SimpleSizing SizeTraceDuty(const TraceSummary& trace, const SimpleSelectionInputs& duty, const EnergyEntries& entries,
                           const TableSource& tables, bool headroom);

// The JSON zun-size --json writes for a sizing that ended without a
// failure; `name` is a project case's name.
nlohmann::json SizingJson(const SimpleSizing& sized, const std::optional<std::string>& name = std::nullopt);
nlohmann::json SizingJson(const ElevatorSizing& sized, const std::optional<std::string>& name = std::nullopt);

// What a calculation gave, as a case file keeps it: the model, the
// selection current (the single's shortest text as a double), the messages
// or the error, the SHA-256 of the table it read and this program's version.
// An error as a saved result keeps it: its code and arguments, and its text
// as the error box showed it.
Said SavedError(const Error& e);

SavedResult SavedResultOf(const std::optional<UnitModel>& model, const std::optional<float>& selectionCurrent,
                          const std::vector<Said>& messages, const std::optional<Error>& failure,
                          const std::string& tableSha256);
SavedResult SavedResultOf(const SimpleSelectionResult& result, const std::string& tableSha256);
SavedResult SavedResultOf(const ElevatorResult& result, const std::string& tableSha256);

}  // namespace zun
