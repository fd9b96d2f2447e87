#include "rating/headroom.hpp"

#include <algorithm>
#include <cmath>

#include "common/numerics.hpp"
#include "common/texts.hpp"

namespace zun {
namespace {

std::size_t ModelRank(VoltageClass voltage, const char* name) {
    const auto models = UnitCatalogue(voltage);
    for (std::size_t k = 0; k < models.size(); ++k) {
        if (std::string(models[k].name) == name) return k;
    }
    return models.size();
}

// The grid's values are k × step for whole k; the text of one is as a user
// would type it.
std::string GridText(long k, int decimals) {
    return decimals == 0 ? std::to_string(k) : FormatNumber(RoundTo(static_cast<double>(k) * 0.1, 1));
}

// From the entry upward on the grid: the last value that holds before the
// first that does not, up to `last`. Values are tried one by one where the
// distance is short; beyond `scanned` steps the search gallops (1, 2, 4, …
// steps) to the first failing value and halves the last stride, which finds
// the same value where the model does not go back to a smaller one on the
// way up (the tests hold it against the full scan).
HeadroomLimit Search(const char* entry, double value, const std::string& text, int decimals, long last,
                     const std::function<HeadroomTrial(const std::string&)>& trial, long scanned) {
    const double perUnit = decimals == 0 ? 1.0 : 10.0;
    HeadroomLimit limit{entry, value, text, std::nullopt, ""};
    long k = static_cast<long>(std::floor(value * perUnit + 1e-9)) + 1;  // the next grid value above the entry
    if (k > last) return limit;
    long held = k - 1;  // the entry itself
    std::optional<HeadroomTrial> failed;
    long failedAt = 0;
    for (long n = 0; k <= last && n < scanned; ++k, ++n) {
        const HeadroomTrial t = trial(GridText(k, decimals));
        if (!t.holds) {
            failed = t;
            failedAt = k;
            break;
        }
        held = k;
    }
    if (!failed && k <= last) {
        long stride = 1;
        while (true) {
            const long probe = std::min(held + stride, last);
            const HeadroomTrial t = trial(GridText(probe, decimals));
            if (!t.holds) {
                failed = t;
                failedAt = probe;
                break;
            }
            held = probe;
            if (probe == last) break;
            stride *= 2;
        }
        while (failed && failedAt - held > 1) {
            const long mid = held + (failedAt - held) / 2;
            const HeadroomTrial t = trial(GridText(mid, decimals));
            if (t.holds) {
                held = mid;
            } else {
                failed = t;
                failedAt = mid;
            }
        }
    }
    if (held >= static_cast<long>(std::floor(value * perUnit + 1e-9)) + 1) {
        limit.upTo = static_cast<double>(held) / perUnit;
        limit.text = GridText(held, decimals);
    }
    if (failed) {
        limit.beyond = failed->met;
        limit.beyondText = GridText(failedAt, decimals);
    }
    return limit;
}

constexpr long kSteps = 24;  // values tried one by one before the search gallops

}  // namespace

HeadroomTrial JudgeHeadroomTrial(VoltageClass voltage, const UnitModel& chosen, const std::optional<UnitModel>& model,
                                 const std::optional<Error>& failure) {
    if (failure) return {false, ErrorBoxText(failure->text())};
    if (!model) return {false, "none"};
    if (ModelRank(voltage, model->name) > ModelRank(voltage, chosen.name)) return {false, model->name};
    return {true, ""};
}

HeadroomLimit SearchHeadroom(const char* entry, double value, const std::string& text, int decimals, long last,
                             const std::function<HeadroomTrial(const std::string&)>& trial) {
    return Search(entry, value, text, decimals, last, trial, kSteps);
}

namespace {

const char* UnitOf(const std::string& entry) {
    return entry == "current" ? " A" : entry == "temperature" ? " ℃" : entry == "max-load" ? " kg" : " m/min";
}

}  // namespace

std::string HeadroomText(const Headroom& h) {
    std::string list;
    for (std::size_t k = 0; k < h.limits.size(); ++k) {
        if (k > 0) list += ZUN_TR("Headroom", ", ");
        list += h.limits[k].text + UnitOf(h.limits[k].entry);
    }
    return Fill(ZUN_TR("Headroom", "up to %1"), {list});
}

std::string HeadroomBeyondText(const Headroom& h) {
    std::string text;
    for (const HeadroomLimit& l : h.limits) {
        if (!text.empty()) text += ZUN_TR("Headroom", "; ");
        const std::string figure = l.text + UnitOf(l.entry);
        if (!l.beyond) {
            text += Fill(ZUN_TR("Headroom", "the model holds up to %1"), {figure});
        } else {
            const std::string beyond = *l.beyond == "none" ? std::string(ZUN_TR("Headroom", "no model")) : *l.beyond;
            text += Fill(ZUN_TR("Headroom", "%1 from %2"), {beyond, l.beyondText + UnitOf(l.entry)});
        }
    }
    return text;
}

}  // namespace zun
