#include "cases/project_sizing.hpp"

namespace zun {
namespace {

std::optional<double> Share(const std::optional<UnitModel>& model, std::optional<float> x) {
    if (!model || !x || !(*x > 0.0f) || !(model->limit > 0)) return std::nullopt;
    return static_cast<double>(*x) / model->limit * 100.0;
}

}  // namespace

CaseOutcome SizeCase(const SizingCase& sized, const TableSource& tables) {
    CaseOutcome o;
    o.name = sized.name();
    o.kind = sized.kind();
    const EnergyEntries entries = sized.Energy();
    std::optional<Error> failure;
    if (o.kind == SizingCase::Kind::Elevator) {
        o.elevatorTexts = sized.ElevatorInputs();
        o.elevator = CalculateElevator(o.elevatorTexts, tables);
        const ElevatorResult& r = *o.elevator;
        failure = r.failure;
        if (r.model) o.model = r.model->name;
        o.sharePercent =
            Share(r.model, r.requirement ? std::optional<float>(r.requirement->selectionCurrent) : std::nullopt);
        if (!failure) {
            o.status = r.model ? "sized" : !r.requirement ? "no feedback" : r.overCurrent ? "over current" : "no voltage class";
            try {
                o.energy = ElevatorEnergy(*r.inputs, entries);
            } catch (const Error& e) {
                failure = e;
            }
        }
    } else {
        o.simpleInputs = sized.SimpleInputs();
        o.simple = CalculateSimpleSelection(o.simpleInputs, tables);
        const SimpleSelectionResult& r = *o.simple;
        failure = r.failure;
        if (r.model) o.model = r.model->name;
        o.sharePercent = Share(r.model, r.selectionCurrent);
        if (!failure) {
            o.status = r.model ? "sized" : r.overCurrent ? "over current" : "no voltage class";
            try {
                if (o.simpleInputs.voltage) o.energy = SimpleEnergy(o.simpleInputs, r, entries);
            } catch (const Error& e) {
                failure = e;
            }
        }
    }
    if (failure) {
        o.failed = true;
        o.status = (failure->entry().empty() ? "" : "--" + failure->entry() + ": ") + ErrorBoxText(failure->text());
    }
    if (o.energy) o.kwhPerYear = o.energy->kwhPerYear;
    return o;
}

std::vector<CaseOutcome> SizeProject(const SizingProject& project, const TableSource& tables) {
    std::vector<CaseOutcome> outcomes;
    std::shared_ptr<const LoadedTable> table;
    std::optional<Error> tableFailure;
    try {
        table = tables();
    } catch (const Error& e) {
        tableFailure = e;
    }
    const TableSource once = table ? SharedTableSource(table) : tables;
    for (const SizingCase& sized : project.cases) outcomes.push_back(SizeCase(sized, once));
    return outcomes;
}

}  // namespace zun
