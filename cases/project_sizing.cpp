/*
 * Sizes the cases of a project and adds them up. SizeProject loads the table once and passes it,
 * with its hash, to SizeCase for each case in order. SizeCase runs the elevator or simple sizing,
 * copies the model, share, status and saved result into a CaseOutcome, and turns any Error into a
 * failed outcome. TotalsOf sums the outcomes, and the Sized accessors rebuild a sizing record from
 * one outcome.
 */
#include "cases/project_sizing.hpp"

#include <algorithm>
#include <utility>

namespace zun {
namespace {

std::optional<double> Share(std::optional<VoltageClass> voltage, const std::optional<UnitModel>& model,
                            std::optional<float> x, const std::vector<float>& permissible) {
    // Without a voltage class, a chosen model or a selection current there is no share to give.
    if (!voltage || !model || !x) return std::nullopt;
    return MarginOfModel(*voltage, *x, *model, permissible).sharePercent;
}

}  // namespace

SimpleSizing CaseOutcome::SimpleSized() const {
    // An outcome of the other kind, or one that failed before sizing, gives an empty result here.
    return {.result = simple.value_or(SimpleSelectionResult{}),
            .energy = energy,
            .failure = failure,
            .notes = notes,
            .headroom = headroom};
}

ElevatorSizing CaseOutcome::ElevatorSized() const {
    return {.result = elevator.value_or(ElevatorResult{}),
            .energy = energy,
            .failure = failure,
            .notes = notes,
            .headroom = headroom};
}

CaseOutcome SizeCase(const SizingCase& sized, const TableSource& tables, const std::string& tableSha256,
                     bool headroom) {
    CaseOutcome o;
    o.name = sized.name();
    o.caseNotes = sized.notes();
    o.kind = sized.kind();
    try {
        // The energy entries are read first, inside the try, so a bad entry fails the case like
        // any sizing error.
        const EnergyEntries entries = sized.Energy();
        if (o.kind == SizingCase::Kind::Elevator) {
            o.elevatorTexts = sized.ElevatorInputs();
            ElevatorSizing s = SizeElevatorCase(o.elevatorTexts, entries, tables, headroom);
            o.headroom = std::move(s.headroom);
            // r refers into s.result, so model, share, status and saved are read from it before
            // s.result is moved into the outcome.
            const ElevatorResult& r = s.result;
            if (r.model) o.model = r.model->name;
            if (r.requirement && r.inputs) {
                o.sharePercent = Share(r.inputs->voltage, r.model, r.requirement->selectionCurrent,
                                       r.requirement->PermissibleCurrents());
            }
            o.status = SizingStatus(r);
            o.saved = SavedResultOf(r, tableSha256);
            o.energy = std::move(s.energy);
            o.failure = std::move(s.failure);
            o.notes = std::move(s.notes);
            o.elevator = std::move(s.result);
        } else {
            o.simpleInputs = sized.SimpleInputs();
            // A case with a machine is sized from the machine duty's inputs, which replace the
            // case's simple inputs.
            if (const auto machine = sized.Machine()) {
                o.machine = MachineDutyOf(*machine, o.simpleInputs.voltage, o.simpleInputs.temperatureText);
                o.simpleInputs = o.machine->inputs;
            }
            const std::optional<TraceRecord> trace = sized.Trace();
            SimpleSizing s = SizeSimpleCase(o.simpleInputs, entries, tables, headroom,
                                            trace ? TraceEnergyShare(trace->figures, o.simpleInputs) : std::nullopt);
            o.headroom = std::move(s.headroom);
            const SimpleSelectionResult& r = s.result;
            if (r.model) o.model = r.model->name;
            std::vector<float> permissible;
            // The simple result has at most one permissible current, so the list holds one value
            // or none.
            if (r.permissibleCurrent) permissible.push_back(*r.permissibleCurrent);
            o.sharePercent = Share(o.simpleInputs.voltage, r.model, r.selectionCurrent, permissible);
            o.status = SizingStatus(r);
            o.saved = SavedResultOf(r, tableSha256);
            o.energy = std::move(s.energy);
            o.failure = std::move(s.failure);
            o.notes = std::move(s.notes);
            o.simple = std::move(s.result);
        }
    } catch (const Error& e) {
        // A choice that is none of its words.
        o.failure = e;
        o.saved = SavedResultOf(std::nullopt, std::nullopt, {}, e, tableSha256);
    }
    // The status names the entry when the error has one: an error on entry speed reads "--speed: "
    // followed by its text. The saved error is set even when saved came from a result.
    if (o.failure) {
        o.failed = true;
        o.status =
            (o.failure->entry().empty() ? "" : "--" + o.failure->entry() + ": ") + ErrorBoxText(o.failure->text());
        // What the run reported, the energy block's failure included.
        o.saved.error = SavedError(*o.failure);
    }
    if (o.energy) o.kwhPerYear = o.energy->kwhPerYear;
    // A change is reported only for a case that already held a saved result.
    if (const auto before = sized.Saved()) o.changed = ChangedResultText(*before, o.saved);
    return o;
}

std::vector<CaseOutcome> SizeProject(const SizingProject& project, const TableSource& tables, const TableHash& hash,
                                     bool headroom) {
    std::vector<CaseOutcome> outcomes;
    outcomes.reserve(project.cases.size());
    std::shared_ptr<const LoadedTable> table;
    try {
        // The table is loaded once for the whole project. If loading throws, once stays the
        // original source, so each case loads again and reports that error itself.
        table = tables();
    } catch (const Error&) {
        // Each case then reports the table's error as its own.
    }
    const TableSource once = table ? SharedTableSource(table) : tables;
    // The hash is empty when no table loaded or no hash function was given.
    const std::string sha = table && hash ? hash(*table) : std::string();
    for (const SizingCase& sized : project.cases) outcomes.push_back(SizeCase(sized, once, sha, headroom));
    return outcomes;
}

ProjectTotals TotalsOf(const std::vector<CaseOutcome>& outcomes) {
    ProjectTotals t;
    t.cases = outcomes.size();
    for (const CaseOutcome& o : outcomes) {
        // A failed case counts only in cases; it adds nothing to sized, energy or savings.
        if (o.failed) continue;
        if (o.model) ++t.sized;
        if (o.kwhPerYear) {
            ++t.withEnergy;
            t.kwhPerYear += *o.kwhPerYear;
        }
        if (o.energy && o.energy->savingsPerYear) {
            // Savings are kept per currency in first-seen order: EUR 100, USD 50, EUR 20 give EUR
            // 120 and USD 50.
            auto same = std::find_if(t.savingsPerYear.begin(), t.savingsPerYear.end(),
                                     [&](const auto& s) { return s.first == o.energy->currency; });
            if (same == t.savingsPerYear.end()) {
                t.savingsPerYear.emplace_back(o.energy->currency, *o.energy->savingsPerYear);
            } else {
                same->second += *o.energy->savingsPerYear;
            }
        }
    }
    return t;
}

}  // namespace zun
