/*
 * Computes a simple duty's selection as a fixed chain of steps. First the current is read. Then
 * come either the duty from working time and period, with its permissible current from the
 * derating table, or the continuous duty's fixed factor. After that come the temperature factor,
 * the unit AC current, the equivalent and selection currents, and the model. Each step writes its
 * figures into the result as it reaches them. An Error from any step is caught in
 * ComputeSimpleSelection and kept in `failure`, so the figures set before it stand.
 * CalculateSimpleSelection loads the table first, then attaches the table and its warnings.
 */
#include "common/texts.hpp"
#include "duty/simple_selection.hpp"

#include <algorithm>

#include "common/numerics.hpp"
#include "common/parse.hpp"

namespace zun {
namespace {

constexpr double kHotLimit = 60.0;
constexpr double kColdLimit = -10.0;
constexpr double kDeratingStart = 40.0;
constexpr double kDeratingPerDegree = 0.02;
// A continuous duty's permissible current is taken as 80 %: 1 / 80 = 0.0125.
constexpr double kContinuousPermissibleFactor = 0.0125;
// The DC-bus current's conversion into the unit's AC current adds this many
// volts to the rectified supply: 40 V for the 220 V class, 80 V above.
constexpr double kDcBusMargin220 = 40.0;
constexpr double kDcBusMargin380 = 80.0;
// Continuous duty always converts at 440 V for the 380 V and 440 V classes,
// with a margin of 40 V for every class.
constexpr int kContinuousVoltage220 = 220;
constexpr int kContinuousVoltage = 440;
constexpr double kContinuousDcBusMargin = 40.0;

// Temperature factor, with the correction of a temperature outside -10 to 60 ℃.
void TemperatureStep(const SimpleSelectionInputs& in, SimpleSelectionResult& r) {
    double theta = ReadEntry("temperature", [&] { return ParseDecimal(in.temperatureText); });
    // Above 60 ℃ the box text becomes "60" and is read again, so the derating below uses exactly
    // 60: 1 − (60 − 40) × 0.02 = 0.6. Below −10 ℃ the factor is 1 with no derating.
    if (theta > kHotLimit) {
        r.messages.push_back(Say(kSaidTemperatureRange));
        r.temperatureText = "60";
        theta = ParseDecimal(*r.temperatureText);
    } else if (theta < kColdLimit) {
        r.messages.push_back(Say(kSaidTemperatureRange));
        r.temperatureText = "-10";
        r.temperatureFactor = 1.0f;
        return;
    }
    // Between 40 and 60 ℃ the factor falls by 0.02 a degree, e.g. 50 ℃ gives 0.8; at or below 40 ℃
    // it stays 1.
    if (theta > kDeratingStart && theta <= kHotLimit) {
        r.temperatureFactor = Store(1.0 - (theta - kDeratingStart) * kDeratingPerDegree);
    } else {
        r.temperatureFactor = 1.0f;
    }
}

void SelectionStep(VoltageClass voltage, SimpleSelectionResult& r) {
    r.model = SelectUnit(voltage, *r.selectionCurrent);
    // No model is not an error: it is marked as over-current and said, and the run ends normally.
    if (!r.model) {
        r.overCurrent = true;
        r.messages.push_back(Say(kSaidOverCurrent));
    }
}

// No duty has a negative current, working time or period: refused by name.
void RefuseNegative(float value, const char* entry, const char* what, const char* unit) {
    if (value < 0.0f) {
        throw Error::OfBox(Say(kSaidNegativeEntry, {what, MessageNumber(value), unit}), entry);
    }
}

void DutyMode(const SimpleSelectionInputs& in, const DeratingTable& table, SimpleSelectionResult& r) {
    const float t = ReadEntry("time", [&] { return ParseSingle(in.workingTimeText); });
    RefuseNegative(t, "time", ZUN_TR_NOOP("Nouns", "working time"), "s");
    r.workingTime = t;
    const float period = ReadEntry("period", [&] { return ParseSingle(in.periodText); });
    RefuseNegative(period, "period", ZUN_TR_NOOP("Nouns", "period"), "s");
    r.period = period;
    // The duty is t ÷ T × 100 in %ED, e.g. 2 s in 10 s gives 20; only the shown text is rounded to
    // one decimal.
    const float d = Store(DivOf(t, period, "period") * 100.0);
    r.duty = d;
    r.dutyText = FormatNumber(RoundTo(d, 1));

    // The negated test refuses 0, anything above 100 and a NaN duty.
    if (!(d > 0.0f && d <= 100.0f)) {
        throw Error(Say(kSaidDutyOutsideTable, {MessageNumber(d)}), "time");
    }
    // The lightest duties are sized at the table's edge, on the safe side.
    if (d < kLowestTableDuty) r.notes.push_back(LightDutyNote(ZUN_TR_NOOP("Nouns", "duty"), d));
    // The time is indexed in tenths of a second, truncated and at least 1: 2.37 s uses step 23,
    // and 0.05 s uses step 1 with a note.
    const double tenths = 10.0 * static_cast<double>(t);
    if (!(tenths < kTimeSteps + 1.0)) {
        throw Error(Say(kSaidTimeOutsideTable, {MessageNumber(t)}), "time");
    }
    if (tenths < 1.0) r.notes.push_back(ShortTimeNote(ZUN_TR_NOOP("Nouns", "working time"), t));
    const int n = std::max(1, TruncToInt(tenths));
    r.timeIndex = n;
    const float p = PermissibleCurrent(table, d, n);
    r.permissibleCurrent = p;

    TemperatureStep(in, r);
    // Without a voltage class the run stops after the temperature factor, so it has no unit
    // current and no model.
    if (!in.voltage) return;
    const int v = VoltageNumber(*in.voltage);
    r.voltage = v;
    // The condition can be dereferenced because ComputeSimpleSelection refuses a voltage class
    // without one.
    if (*in.condition == CurrentCondition::DcBus) {
        const double c = *in.voltage == VoltageClass::V220 ? kDcBusMargin220 : kDcBusMargin380;
        // I_ac = (√2·v + c)·I ÷ (√3·v); with v = 380 and c = 80 this is (537.4 + 80) ÷ 658.2 ≈
        // 0.938 of the DC current.
        r.unitCurrent = Store(Div((kSqrt2 * v + c) * static_cast<double>(*r.current), kSqrt3 * v));
    } else {
        r.unitCurrent = *r.current;
    }
    r.equivalentCurrent = Store(EquivalentCurrent(*r.unitCurrent, p));
    // Dividing by the temperature factor raises the current to select with: a factor of 0.8 turns
    // 100 A into 125 A.
    r.selectionCurrent = Store(Div(*r.equivalentCurrent, *r.temperatureFactor));
    SelectionStep(*in.voltage, r);
}

void ContinuousMode(const SimpleSelectionInputs& in, SimpleSelectionResult& r) {
    TemperatureStep(in, r);
    if (!in.voltage) return;
    // A continuous duty uses 220 V for the 220 V class and 440 V for every other class.
    const int v = *in.voltage == VoltageClass::V220 ? kContinuousVoltage220 : kContinuousVoltage;
    r.voltage = v;
    if (*in.condition == CurrentCondition::DcBus) {
        // At 440 V: (440 + 40) × √2 ÷ (√3 × 440) ≈ 0.891 of the DC current.
        r.unitCurrent = Store(Div((v + kContinuousDcBusMargin) * kSqrt2 * static_cast<double>(*r.current), kSqrt3 * v));
    } else {
        r.unitCurrent = *r.current;
    }
    r.equivalentCurrent =
        Store(RoundTo(kContinuousPermissibleFactor * static_cast<double>(*r.unitCurrent) * kRatedOverloadPercent, 1));
    r.selectionCurrent = Store(Div(*r.equivalentCurrent, *r.temperatureFactor));
    SelectionStep(*in.voltage, r);
}

}  // namespace

SimpleSelectionResult ComputeSimpleSelection(const SimpleSelectionInputs& in, const DeratingTable& table) {
    SimpleSelectionResult r;
    try {
        // This is checked before any text is read, so a missing condition is reported ahead of any
        // bad entry.
        if (in.voltage && !in.condition) throw Error(Say(kSaidConditionMissing), "condition");
        r.current = ReadEntry("current", [&] { return ParseSingle(in.currentText); });
        RefuseNegative(*r.current, "current", ZUN_TR_NOOP("Nouns", "current"), "A");
        if (in.continuous) {
            ContinuousMode(in, r);
        } else {
            DutyMode(in, table, r);
        }
    } catch (const Error& e) {
        r.failure = e;
    }
    return r;
}

SimpleSelectionResult CalculateSimpleSelection(const SimpleSelectionInputs& in, const TableSource& tables) {
    std::shared_ptr<const LoadedTable> table;
    try {
        // A table that cannot be loaded ends the run with only `failure` set. There are no table
        // warnings then.
        table = tables();
    } catch (const Error& e) {
        SimpleSelectionResult r;
        r.failure = e;
        return r;
    }
    SimpleSelectionResult r = ComputeSimpleSelection(in, table->table);
    r.warnings = table->table.warnings;
    r.table = std::move(table);
    return r;
}

}  // namespace zun
