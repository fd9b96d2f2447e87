// The three calculations on texts cut from arbitrary bytes: every value a
// result holds is finite, and every chart stays bounded.
#include <cstdint>
#include <string>
#include <vector>

#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/elevator_calculation.hpp"
#include "fuzz_support.hpp"

using namespace zun;

namespace {

// Loaded once, on the first call, into a function-local static, so every input after the first
// reuses the same table instead of reading the file again.
const DeratingTable& Table() {
    static const DeratingTable table = LoadDeratingTable(ZUN_SOURCE_DIR "/data/bked.txt");
    return table;
}

// Passes when there are at most bound points, each x and y is finite, and x never falls from one
// point to the next; equal neighbouring times pass, so a vertical step is allowed.
void CheckPoints(const std::vector<ChartPoint>& points, std::size_t bound, const std::string& what) {
    fuzz::Check(points.size() <= bound, what + ": " + std::to_string(points.size()) + " points");
    for (const ChartPoint& p : points) {
        fuzz::CheckFinite(p.x, what + " time");
        fuzz::CheckFinite(p.y, what + " value");
    }
    for (std::size_t k = 1; k < points.size(); ++k) fuzz::Check(points[k - 1].x <= points[k].x, what + " out of order");
}

// An empty optional passes; a present value is cast to double so float, int and double results
// share the one finiteness check.
template <typename T>
void CheckOptional(const std::optional<T>& value, const std::string& what) {
    if (value) fuzz::CheckFinite(static_cast<double>(*value), what);
}

// Bits of choice pick the inputs: the low two bits give the voltage, bits 2 and up taken modulo 3
// give the condition, and bit 4 gives continuous; a remainder of 3 for voltage or 2 for condition
// leaves that field at its default. For example, choice 23 gives 23%4=3 (voltage left unset),
// 5%3=2 (condition left unset) and continuous true. f[0] to f[3] exist because the caller pads to
// 30 fields.
void Simple(const std::vector<std::string>& f, std::uint8_t choice) {
    SimpleSelectionInputs in;
    if (choice % 4 < 3) in.voltage = static_cast<VoltageClass>(choice % 4);
    if ((choice >> 2) % 3 < 2) in.condition = static_cast<CurrentCondition>((choice >> 2) % 3);
    in.continuous = (choice >> 4) & 1;
    in.currentText = f[0];
    in.temperatureText = f[1];
    in.workingTimeText = f[2];
    in.periodText = f[3];
    const SimpleSelectionResult r = ComputeSimpleSelection(in, Table());
    // Each result value listed here must be finite whenever it is present.
    for (const auto& [value, name] : {std::pair{r.current, "current"},
                                      {r.workingTime, "working time"},
                                      {r.period, "period"},
                                      {r.duty, "duty"},
                                      {r.permissibleCurrent, "permissible"},
                                      {r.temperatureFactor, "temperature factor"},
                                      {r.unitCurrent, "unit current"},
                                      {r.equivalentCurrent, "equivalent"},
                                      {r.selectionCurrent, "selection"}}) {
        CheckOptional(value, name);
    }
    // A result that ran to its end read the table inside it, and a refused
    // entry was never negative by accident.
    if (r.timeIndex) fuzz::Check(*r.timeIndex >= 1 && *r.timeIndex <= kTimeSteps, "time index");
    // The sign is checked only when the result carries no failure.
    if (!r.failure && r.selectionCurrent) fuzz::Check(*r.selectionCurrent >= 0, "a negative selection current");
}

// Pairs consecutive fields into steps (0,1), (2,3) and so on, dropping an odd field left over at
// the end and stopping at kMaxProfileSteps.
void Profile(const std::vector<std::string>& f) {
    WorkingConditionProfile steps;
    for (std::size_t k = 0; k + 1 < f.size() && steps.size() < kMaxProfileSteps; k += 2)
        steps.push_back({f[k], f[k + 1]});
    const ProfileSummary s = EvaluateProfile(steps);
    // A thinned profile may hold at most four points per step; otherwise the cap is
    // kMaxProfilePoints.
    const std::size_t bound = s.thinned ? 4 * steps.size() : static_cast<std::size_t>(kMaxProfilePoints);
    CheckPoints(s.points, bound, "profile");
    CheckOptional(s.axisMax, "axis maximum");
    CheckOptional(s.workingTime, "working time");
    CheckOptional(s.chargeSum, "charge");
    CheckOptional(s.period, "period");
}

// Fields fill the eighteen texts in the order listed, and any fields after the eighteenth are
// ignored. Bit 0 of choice picks the suspension, and bits 1 and 2 pick the voltage, with 3 leaving
// it at its default. For example, choice 6 gives suspension 0 and (6>>1)%4=3, so the voltage is
// left unset.
void Elevator(const std::vector<std::string>& f, std::uint8_t choice) {
    ElevatorTexts t;
    std::string* texts[] = {&t.pfMotor,
                            &t.pfGenerator,
                            &t.t1,
                            &t.t2,
                            &t.t3,
                            &t.t4,
                            &t.sourceVoltage,
                            &t.vfdVoltage,
                            &t.maxLoad,
                            &t.carWeight,
                            &t.weighting,
                            &t.speed,
                            &t.cableDiameter,
                            &t.meEfficiency,
                            &t.motorEfficiency,
                            &t.vfdEfficiency,
                            &t.inertia,
                            &t.reductionRatio};
    for (std::size_t k = 0; k < std::size(texts) && k < f.size(); ++k) *texts[k] = f[k];
    t.suspension = static_cast<Suspension>(choice & 1);
    if ((choice >> 1) % 4 < 3) t.voltage = static_cast<VoltageClass>((choice >> 1) % 4);
    const ElevatorResult r = ComputeElevator(t, Table());
    if (r.charts) {
        // Each chart may exceed kMaxChartPoints by up to 16 points.
        const std::size_t bound = static_cast<std::size_t>(kMaxChartPoints) + 16;
        CheckPoints(r.charts->vfdCurrent, bound, "VFD current");
        CheckPoints(r.charts->unitCurrent, bound, "unit current");
        CheckPoints(r.charts->motorSpeed, bound, "motor speed");
        for (double v : {r.charts->currentMin, r.charts->currentMax, r.charts->speedMin, r.charts->speedMax}) {
            fuzz::CheckFinite(v, "an axis bound");
        }
    }
    // Only the first segmentsDone entries are read; later entries of currents are not checked.
    for (int k = 0; k < r.segmentsDone; ++k) {
        const SegmentCurrents& c = r.currents[static_cast<std::size_t>(k)];
        for (float v : {c.electricalPower, c.vfdCurrent, c.dcPower, c.unitCurrent}) fuzz::CheckFinite(v, "a segment");
    }
    if (r.requirement) {
        // Unlike the simple selection's 1…kTimeSteps, 0 is accepted here.
        for (int index : {r.requirement->timeIndex, r.requirement->upTimeIndex}) {
            fuzz::Check(index >= 0 && index <= kTimeSteps, "time index");
        }
        fuzz::CheckFinite(r.requirement->selectionCurrent, "the selection current");
        fuzz::CheckFinite(r.requirement->workingTime, "t1");
    }
}

}  // namespace

// Byte 0 modulo 3 picks the calculation, byte 1 gives the option bits, and the remaining bytes are
// split into texts. Padding to 30 fields keeps the fixed indices in Simple and Elevator in range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::vector<std::string> fields = fuzz::Fields(data + 2, size - 2);
    if (fields.size() < 30) fields.resize(30);
    switch (data[0] % 3) {
        case 0:
            Simple(fields, data[1]);
            break;
        case 1:
            Profile(fields);
            break;
        default:
            Elevator(fields, data[1]);
            break;
    }
    return 0;
}
