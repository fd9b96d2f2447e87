/*
 * Runs the elevator calculation from the entry texts to a selected model, storing each figure in
 * one ElevatorResult as soon as its step finishes. A thrown Error is caught into `failure`, so the
 * result keeps everything reached before it. CalculateElevator first refuses a missing suspension,
 * caps the weighting and loads the table, then runs the same steps as ComputeElevator.
 */
#include "common/texts.hpp"
#include "elevator/elevator_calculation.hpp"

#include "common/numerics.hpp"

namespace zun {

namespace {

// The steps of ComputeElevator; an error ends them where it happens.
void ElevatorSteps(const ElevatorTexts& texts, const DeratingTable& table, ElevatorResult& r, bool sampleCharts) {
    const ElevatorInputs in = ReadElevatorInputs(texts);
    r.inputs = in;
    for (Said& w : ImpossibleEntryWarnings(in)) r.warnings.push_back(std::move(w));
    ElevatorLoad& l = r.load;
    ComputeMassesAndLoadPowers(in, l);
    ComputeMotorSpeed(in, l);
    r.motorSpeedText = FormatNumber(RoundTo(l.motorSpeed, 1));
    ComputeInertiaPowers(in, l);
    for (int k = 0; k < kSegmentCount; ++k) {
        ComputeShaftPower(in, l, k);
        r.currents[static_cast<std::size_t>(k)] = ComputeSegmentCurrent(in, l.segments[static_cast<std::size_t>(k)]);
        // Counts the segments whose shaft power and current are stored, so after a throw in
        // segment k only the first segmentsDone entries of `currents` are valid.
        r.segmentsDone = k + 1;
    }
    ComputeTorques(in, l);
    r.torqueText = FormatNumber(RoundTo(l.demandTorque, 1));
    r.maxTorqueText = FormatNumber(RoundTo(l.maxTorque, 1));
    r.charts = PlotElevatorCycle(in.t1, in.t2, in.t3, in.t4, l.motorSpeed, r.currents, sampleCharts);
    r.requirement = ComputeElevatorRequirement(r.currents, in, table);
    r.requirementDone = true;
    if (r.requirement) r.notes = r.requirement->notes;
    // Without a requirement (no feedback), no model is selected: a message is recorded and the
    // steps end here.
    if (!r.requirement) {
        r.messages.push_back(Say(kSaidNoFeedback));
        return;
    }
    // With no voltage class chosen, the steps end without selecting a model.
    if (!in.voltage) return;
    r.model = SelectUnit(*in.voltage, r.requirement->selectionCurrent);
    if (!r.model) {
        r.overCurrent = true;
        r.messages.push_back(Say(*in.voltage == VoltageClass::V220 ? kSaidOverCurrent220 : kSaidOverCurrent));
    }
}

}  // namespace

ElevatorResult ComputeElevator(const ElevatorTexts& texts, const DeratingTable& table, bool sampleCharts) {
    ElevatorResult r;
    try {
        ElevatorSteps(texts, table, r, sampleCharts);
    } catch (const Error& e) {
        r.failure = e;
    }
    return r;
}

ElevatorResult CalculateElevator(const ElevatorTexts& texts, const TableSource& tables, bool sampleCharts) {
    ElevatorResult r;
    try {
        if (!texts.suspension) throw Error(Say(kSaidSuspensionMissing), "suspension");
        ElevatorTexts checked = texts;
        if (const auto replacement = CheckWeighting(checked.weighting)) {
            r.messages.push_back(Say(kSaidWeightingCapped));
            r.weightingText = replacement;
            checked.weighting = *replacement;
        }
        // The messages up to here come from the checks; the steps append theirs after these.
        r.checkMessages = r.messages.size();
        r.checksPassed = true;
        r.table = tables();
        // This replaces the warnings with the table's own; the steps then append theirs after
        // them.
        r.warnings = r.table->table.warnings;
        ElevatorSteps(checked, r.table->table, r, sampleCharts);
    } catch (const Error& e) {
        r.failure = e;
    }
    return r;
}

}  // namespace zun
