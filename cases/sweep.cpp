/*
 * Sizes one case again for each value in a run of one entry and gathers one row per value.
 * ReadSweepRange or DefaultSweepRange gives the entry and its range, and SweepValueTexts turns the
 * range into value texts. SweepSimple or SweepElevator resolves the entry to a member of the
 * case's texts, replaces that text in a copy of the inputs for each value, and sizes the copy from
 * a table read once through TableReadOnce. Fill condenses each sizing into a SweepPoint, and
 * WhatIfBaselineText sizes the unchanged case for the line shown with the rows.
 */
#include "cases/sweep.hpp"

#include <algorithm>
#include <cmath>

#include "common/error.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "elevator/elevator_model.hpp"

namespace zun {
namespace {

// Every separator starts a new part, so "a:b::" gives four parts, the last two empty, and "" gives
// one empty part. ReadSweepRange relies on this to refuse texts with too few or too many colons.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

template <typename Sizing>
void Fill(SweepPoint& p, const Sizing& s, const std::optional<UnitModel>& model, std::optional<float> x,
          std::optional<VoltageClass> voltage, const std::vector<float>& permissible) {
    // A failed sizing records only the error's text, entry, code and arguments. The model, current
    // and energy fields stay empty.
    if (s.failure) {
        p.status = ErrorBoxText(s.failure->text());
        p.failed = true;
        p.errorEntry = s.failure->entry();
        p.errorCode = s.failure->code();
        p.errorArgs = s.failure->said().args;
        return;
    }
    p.status = SizingStatus(s.result);
    p.selectionCurrent = x;
    // The selection current is kept even without a model. The model's name, its limit and the
    // share are filled only when a model, a voltage class and a current are all known.
    if (model && voltage && x) {
        p.model = model->name;
        p.limit = model->limit;
        p.sharePercent = MarginOfModel(*voltage, *x, *model, permissible).sharePercent;
    }
    if (s.energy) {
        p.kwhPerYear = s.energy->kwhPerYear;
        p.savingsPerYear = s.energy->savingsPerYear;
        p.peakPower = s.energy->peakPower;
    }
}

}  // namespace

// Only Error is caught. When the read fails, the original source is handed back, so every case
// calls it again and reports the read error as its own row.
TableSource TableReadOnce(const TableSource& tables) {
    std::shared_ptr<const LoadedTable> table;
    try {
        table = tables();
    } catch (const Error&) {
        return tables;  // each case then reports the table's error as its own
    }
    return SharedTableSource(table);
}

// Looks the name up linearly in kElevatorEntryFields and returns the matching member pointer. A
// name that is not found throws "sweep_invalid".
std::string ElevatorTexts::*ElevatorEntryField(const std::string& entry) {
    for (const auto& [name, member] : kElevatorEntryFields) {
        if (entry == name) return member;
    }
    throw Error::Coded("sweep_invalid",
                       Fill(ZUN_TR("Sweep", "'%1' is not an elevator entry"), {PrintableExcerpt(entry, 40)}));
}

std::string SimpleSelectionInputs::*SimpleEntryField(const std::string& entry) {
    if (entry == "current") return &SimpleSelectionInputs::currentText;
    if (entry == "temperature") return &SimpleSelectionInputs::temperatureText;
    if (entry == "time") return &SimpleSelectionInputs::workingTimeText;
    if (entry == "period") return &SimpleSelectionInputs::periodText;
    throw Error::Coded("sweep_invalid",
                       Fill(ZUN_TR("Sweep", "'%1' is not an entry of a simple duty"), {PrintableExcerpt(entry, 40)}));
}

// The labels are marked with ZUN_TR_NOOP and translated only at lookup. A name that is not in the
// table comes back unchanged as its own label.
std::string SweepEntryLabel(const std::string& entry) {
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"current", ZUN_TR_NOOP("Entries", "Current (A)")},
        {"temperature", ZUN_TR_NOOP("Entries", "Ambient temperature (℃)")},
        {"time", ZUN_TR_NOOP("Entries", "Working time t (s)")},
        {"period", ZUN_TR_NOOP("Entries", "Period T (s)")},
        {"max-load", ZUN_TR_NOOP("Entries", "Max. load (kg)")},
        {"car-weight", ZUN_TR_NOOP("Entries", "Elevator weight (kg)")},
        {"weighting", ZUN_TR_NOOP("Entries", "Weighting coefficient")},
        {"speed", ZUN_TR_NOOP("Entries", "Speed (m/min)")},
        {"cable-diameter", ZUN_TR_NOOP("Entries", "Cable diameter (m)")},
        {"me-efficiency", ZUN_TR_NOOP("Entries", "ME efficiency")},
        {"inertia", ZUN_TR_NOOP("Entries", "Motor inertia (kg-m²)")},
        {"reduction-ratio", ZUN_TR_NOOP("Entries", "Reduction ratio")},
        {"motor-efficiency", ZUN_TR_NOOP("Entries", "Motor efficiency")},
        {"vfd-voltage", ZUN_TR_NOOP("Entries", "VFD voltage (V)")},
        {"pf-motor", ZUN_TR_NOOP("Entries", "Power factor in motor mode")},
        {"pf-generator", ZUN_TR_NOOP("Entries", "Power factor in generator mode")},
        {"source-voltage", ZUN_TR_NOOP("Entries", "Source voltage (V)")},
        {"vfd-efficiency", ZUN_TR_NOOP("Entries", "VFD efficiency")},
        {"t1", ZUN_TR_NOOP("Entries", "Acceleration time T1 (s)")},
        {"t2", ZUN_TR_NOOP("Entries", "Run time T2 (s)")},
        {"t3", ZUN_TR_NOOP("Entries", "Deceleration time T3 (s)")},
        {"t4", ZUN_TR_NOOP("Entries", "Stop time T4 (s)")},
    };
    for (const auto& [name, label] : kLabels) {
        if (entry == name) return Translate("Entries", label);
    }
    return entry;
}

// These are the same four names SimpleEntryField accepts, and the elevator's names are listed in
// kElevatorEntryFields' order. Because ReadSweepRange checks against this list, a range it returns
// resolves without the field lookup throwing.
std::vector<std::string> SweepEntries(bool elevator) {
    if (!elevator) return {"current", "temperature", "time", "period"};
    std::vector<std::string> names;
    for (const auto& [name, field] : kElevatorEntryFields) names.emplace_back(name);
    return names;
}

SweepRange ReadSweepRange(const std::string& text, bool elevator) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 4) {
        throw Error::Coded("sweep_invalid",
                           Fill(ZUN_TR("Sweep", "'%1' is not ENTRY:FROM:TO:N (for example current:10:30:21)"),
                                {PrintableExcerpt(text, 80)}));
    }
    SweepRange r;
    r.entry = parts[0];
    const auto names = SweepEntries(elevator);
    if (std::find(names.begin(), names.end(), r.entry) == names.end()) {
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
        throw Error::Coded("sweep_invalid", Fill(ZUN_TR("Sweep", "'%1' is not an entry that can vary; one of %2"),
                                                 {PrintableExcerpt(r.entry, 40), list}));
    }
    r.from = ParseDecimal(parts[1]);
    r.to = ParseDecimal(parts[2]);
    // Written as a negation so that any pair that does not compare as below is refused, a NaN
    // included. FROM equal to TO is refused too.
    if (!(r.from < r.to)) {
        throw Error::Coded("sweep_invalid",
                           Fill(ZUN_TR("Sweep", "FROM must lie below TO in '%1'"), {PrintableExcerpt(text, 80)}));
    }
    const double n = ParseDecimal(parts[3]);
    // The last test refuses fractions such as 2.5. Together with the bounds, the value then fits
    // an int without loss.
    if (!(n >= 2 && n <= kMaxSweepValues && n == std::floor(n))) {
        throw Error::Coded("sweep_invalid", Fill(ZUN_TR("Sweep", "N must be a whole number from 2 to %1 in '%2'"),
                                                 {std::to_string(kMaxSweepValues), PrintableExcerpt(text, 80)}));
    }
    r.count = static_cast<int>(n);
    return r;
}

SweepRange DefaultSweepRange(const std::string& entry, std::optional<double> value, int count) {
    SweepRange r;
    r.entry = entry;
    r.count = count;
    r.to = 10;
    // An absent, infinite, NaN or zero value keeps the default range of 0 to 10, with `from` left
    // at 0. A negative value gives a below b, which min and max put back in order.
    if (value && std::isfinite(*value) && *value != 0) {
        auto round2 = [](double v) {
            // The scale is one power of ten below the value's leading digit, which keeps two
            // significant digits. For 300, a is 150 with a scale of 10 and b is 450, so the range
            // is 150 to 450.
            const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
            return std::nearbyint(v / scale) * scale;
        };
        const double a = round2(*value * 0.5), b = round2(*value * 1.5);
        r.from = std::min(a, b);
        r.to = std::max(a, b);
        // Held as the texts a user would type: 0.15, not 0.15000000000000002.
        r.from = ParseDecimal(number_text::General(r.from, 10));
        r.to = ParseDecimal(number_text::General(r.to, 10));
    }
    return r;
}

std::vector<std::string> SweepValueTexts(const SweepRange& r) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(r.count));
    // A span beyond the doubles (from -1e308 to 1e308) is stepped in parts
    // of it, which stay within them.
    const double span = r.to - r.from;
    // The step is needed only when TO − FROM overflows. Dividing each end by N − 1 before
    // subtracting keeps the step finite.
    const double step = std::isfinite(span) ? 0 : r.to / (r.count - 1) - r.from / (r.count - 1);
    for (int k = 0; k < r.count; ++k) {
        // The last value is TO itself, so rounding in the step never misses the end. For 10:30:21
        // the values are 10, 11, … 30.
        const double v = k + 1 == r.count      ? r.to
                         : std::isfinite(span) ? r.from + span * k / (r.count - 1)
                                               : r.from + step * k;
        // Ten significant digits, the point whatever the locale.
        texts.push_back(FormatNumber(ParseDecimal(number_text::General(v, 10))));
    }
    return texts;
}

std::string WhatIfBaselineText(const SizingCase& sized, const TableSource& tables) {
    const bool elevator = sized.kind() == SizingCase::Kind::Elevator;
    std::optional<std::string> model;
    std::optional<float> x;
    std::optional<Error> failure;
    if (elevator) {
        // Sized with empty energy entries, because the baseline line reports only the model and
        // the selection current.
        const ElevatorSizing s = SizeElevatorCase(sized.ElevatorInputs(), {}, tables, false, false);
        if (s.result.model) model = s.result.model->name;
        if (s.result.requirement) x = s.result.requirement->selectionCurrent;
        failure = s.failure;
    } else {
        const SimpleSizing s = SizeSimpleCase(sized.SimpleInputs(), {}, tables);
        if (s.result.model) model = s.result.model->name;
        x = s.result.selectionCurrent;
        failure = s.failure;
    }
    const char* baseline =
        elevator ? ZUN_TR("WhatIf", "The elevator as it stands: %1") : ZUN_TR("WhatIf", "The duty as it stands: %1");
    // The three possible texts are: the error as the error box shows it, the model alone when
    // there is no selection current, or the model with its current. "no model" stands in when no
    // model was chosen.
    if (failure) return Fill(baseline, {ErrorBoxText(failure->text())});
    const std::string name = model ? *model : std::string(ZUN_TR("WhatIf", "no model"));
    if (!x) return Fill(baseline, {Fill(ZUN_TR("WhatIf", "%1."), {name})});
    return Fill(baseline, {Fill(ZUN_TR("WhatIf", "%1, selection current %2 A."), {name, ReadableNumber(*x)})});
}

std::vector<SweepPoint> SweepSimple(const SimpleSelectionInputs& in, const EnergyEntries& entries, const SweepRange& r,
                                    const TableSource& tables) {
    // The table is read and the field resolved before the loop. An unknown entry therefore throws
    // before any sizing, and the table is read only once for all the values.
    const TableSource once = TableReadOnce(tables);
    std::string SimpleSelectionInputs::*field = SimpleEntryField(r.entry);
    std::vector<SweepPoint> points;
    for (const std::string& text : SweepValueTexts(r)) {
        SimpleSelectionInputs changed = in;
        changed.*field = text;
        const SimpleSizing s = SizeSimpleCase(changed, entries, once);
        SweepPoint p;
        p.text = text;
        std::vector<float> permissible;
        // A simple duty gives at most one permissible current, so the list that MarginOfModel
        // receives holds one value or none.
        if (s.result.permissibleCurrent) permissible.push_back(*s.result.permissibleCurrent);
        // The voltage class comes from the unchanged inputs, because none of the swept entries is
        // the voltage.
        Fill(p, s, s.result.model, s.result.selectionCurrent, in.voltage, permissible);
        points.push_back(std::move(p));
    }
    return points;
}

std::vector<SweepPoint> SweepElevator(const ElevatorTexts& t, const EnergyEntries& entries, const SweepRange& r,
                                      const TableSource& tables) {
    const TableSource once = TableReadOnce(tables);
    std::string ElevatorTexts::*field = ElevatorEntryField(r.entry);
    std::vector<SweepPoint> points;
    for (const std::string& text : SweepValueTexts(r)) {
        ElevatorTexts changed = t;
        changed.*field = text;
        const ElevatorSizing s = SizeElevatorCase(changed, entries, once, false, false);
        SweepPoint p;
        p.text = text;
        const auto& q = s.result.requirement;
        // The selection current and the permissible currents come from the requirement. Without a
        // requirement, the point keeps no current and no share.
        Fill(p, s, s.result.model, q ? std::optional<float>(q->selectionCurrent) : std::nullopt, t.voltage,
             q ? q->PermissibleCurrents() : std::vector<float>{});
        points.push_back(std::move(p));
    }
    return points;
}

}  // namespace zun
