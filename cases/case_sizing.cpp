/*
 * Sizes one case from start to end: the calculation first, then the optional headroom search, then
 * the energy block. Failures are kept in the sizing rather than thrown. SizeSimpleCase and
 * SizeElevatorCase return at a calculation failure without running energy. An energy Error is
 * caught and stored beside a result that is otherwise finished. SizeTraceDuty wraps SizeSimpleCase
 * and rewrites its failure so that it speaks of the trace. SavedResultOf turns a result into what
 * a case file keeps, stamped with the current language, the table's hash and the program version.
 */
#include "cases/case_sizing.hpp"

#include "cases/result_json.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/texts.hpp"
#include "rating/derating_table.hpp"

namespace zun {

const char* ProgramVersion() { return ZUN_VERSION; }

// The statuses are codes in JSON; the windows show them translated (context "Status").
constexpr const char* kSized = ZUN_TR_NOOP("Status", "sized");
constexpr const char* kOverCurrent = ZUN_TR_NOOP("Status", "over current");
constexpr const char* kNoVoltageClass = ZUN_TR_NOOP("Status", "no voltage class");
constexpr const char* kNoFeedback = ZUN_TR_NOOP("Status", "no feedback");

// A model means "sized" whatever else is set; without one, overCurrent decides between the two
// other codes.
const char* SizingStatus(const SimpleSelectionResult& r) {
    return r.model ? kSized : r.overCurrent ? kOverCurrent : kNoVoltageClass;
}

const char* SizingStatus(const ElevatorResult& r) {
    // A missing requirement is checked before overCurrent, so an elevator with neither a model nor
    // a requirement reads "no feedback".
    return r.model ? kSized : !r.requirement ? kNoFeedback : r.overCurrent ? kOverCurrent : kNoVoltageClass;
}

SimpleSizing SizeSimpleCase(const SimpleSelectionInputs& in, const EnergyEntries& entries, const TableSource& tables,
                            bool headroom, std::optional<double> traceShare) {
    SimpleSizing s;
    s.result = CalculateSimpleSelection(in, tables);
    if (s.result.failure) {
        s.failure = s.result.failure;
        return s;
    }
    // The table is checked as well because the headroom search needs the table this calculation
    // read.
    if (headroom && s.result.table) s.headroom = SimpleHeadroom(in, s.result, s.result.table->table);
    // Without a voltage the energy block is skipped. The no-voltage note is always said, and the
    // energy note only when an energy entry was given.
    if (!in.voltage) {
        s.notes.push_back(Say(kSaidNoVoltage));
        if (AnyEnergyEntry(entries)) s.notes.push_back(Say(kSaidEnergyNeedsVoltageNote));
        return s;
    }
    // The energy block needs the power the selection used: a voltage class.
    try {
        s.energy = SimpleEnergy(in, s.result, entries, traceShare);
    } catch (const Error& e) {
        s.failure = e;
    }
    return s;
}

ElevatorSizing SizeElevatorCase(const ElevatorTexts& t, const EnergyEntries& entries, const TableSource& tables,
                                bool headroom, bool sampleCharts) {
    ElevatorSizing s;
    s.result = CalculateElevator(t, tables, sampleCharts);
    if (s.result.failure) {
        s.failure = s.result.failure;
        return s;
    }
    if (headroom && s.result.table) s.headroom = ElevatorHeadroom(t, s.result, s.result.table->table);
    // Unlike the simple case, the energy block still runs without a voltage, from the inputs the
    // calculation derived.
    if (!t.voltage && s.result.requirement) s.notes.push_back(Say(kSaidNoVoltage));
    try {
        s.energy = ElevatorEnergy(*s.result.inputs, entries);
    } catch (const Error& e) {
        s.failure = e;
    }
    return s;
}

nlohmann::json SizingJson(const SimpleSizing& s, const std::optional<std::string>& name) {
    nlohmann::json j = CaseJson(SimpleResultJson(s.result), s.energy, false, name);
    if (s.headroom) j["headroom"] = HeadroomJson(*s.headroom);
    return j;
}

nlohmann::json SizingJson(const ElevatorSizing& s, const std::optional<std::string>& name) {
    nlohmann::json j = CaseJson(ElevatorResultJson(s.result), s.energy, true, name);
    if (s.headroom) j["headroom"] = HeadroomJson(*s.headroom);
    return j;
}

Said SavedError(const Error& e) {
    Said said = e.said();
    // Code and text are set from the Error after copying said(), so its arguments stay while the
    // text matches the error box.
    said.code = e.code();
    said.text = ErrorBoxText(e.text());
    return said;
}

SavedResult SavedResultOf(const std::optional<UnitModel>& model, const std::optional<float>& x,
                          const std::vector<Said>& messages, const std::optional<Error>& failure,
                          const std::string& tableSha256) {
    SavedResult saved;
    if (model) saved.model = model->name;
    // Stored as the float's shortest text read back, so 12.3f saves as 12.3 rather than its
    // widened double.
    if (x) saved.selectionCurrent = number_text::ReadDouble(FormatSingle(*x));
    saved.messages = messages;
    if (failure) saved.error = SavedError(*failure);
    // The language is recorded so that SavedText can later tell whether the saved texts are in the
    // current language.
    saved.language = LanguageTag(TextLanguage());
    saved.tableSha256 = tableSha256;
    saved.program = ProgramVersion();
    return saved;
}

SavedResult SavedResultOf(const SimpleSelectionResult& r, const std::string& tableSha256) {
    return SavedResultOf(r.model, r.selectionCurrent, r.messages, r.failure, tableSha256);
}

SavedResult SavedResultOf(const ElevatorResult& r, const std::string& tableSha256) {
    // An elevator without a requirement saves no selection current.
    return SavedResultOf(r.model, r.requirement ? std::optional<float>(r.requirement->selectionCurrent) : std::nullopt,
                         r.messages, r.failure, tableSha256);
}

SimpleSizing SizeTraceDuty(const TraceSummary& trace, const SimpleSelectionInputs& duty, const EnergyEntries& entries,
                           const TableSource& tables, bool headroom) {
    SimpleSizing s = SizeSimpleCase(duty, entries, tables, headroom, TraceEnergyShare(TraceJson(trace), duty));
    // Rewritten only when the trace's own working time exceeds the table; the new error names
    // "period", the entry that can shorten it.
    if (s.failure && s.failure->code() == "time_outside_table" && trace.workingTime > kMaxTableSeconds) {
        s.failure = Error::Coded("trace_time_beyond_table",
                                 Fill(ZUN_TR("Trace",
                                             "The worst window's working time t = S ÷ P = %1 s lies beyond the "
                                             "derating table's %2 s: choose a period T of at most %2 s"),
                                      {ReadableNumber(trace.workingTime), ReadableNumber(kMaxTableSeconds)}),
                                 "period");
        // result.failure is kept equal to s.failure so that both report the same error.
        s.result.failure = s.failure;
    }
    // The current and the working time are the trace's figures, not entries
    // of its own: an error about them names none.
    if (s.failure && (s.failure->entry() == "current" || s.failure->entry() == "time")) {
        // This runs after the period rewrite, whose entry is "period" and so is left alone;
        // NamedAfter("") drops the entry so that no entry is blamed.
        s.failure = s.failure->NamedAfter("");
        s.result.failure = s.failure;
    }
    return s;
}

}  // namespace zun
