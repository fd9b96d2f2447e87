#include "cases/headroom.hpp"

#include <cmath>
#include <functional>

#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun {
namespace {

// What one grid value gives: holds (this model or a smaller one), or what
// is met instead.
struct Trial {
    bool holds = false;
    std::string met;
};

std::size_t ModelRank(VoltageClass voltage, const char* name) {
    const auto models = UnitCatalogue(voltage);
    for (std::size_t k = 0; k < models.size(); ++k) {
        if (std::string(models[k].name) == name) return k;
    }
    return models.size();
}

Trial Judge(VoltageClass voltage, std::size_t rank, const std::optional<UnitModel>& model,
            const std::optional<Error>& failure) {
    if (failure) return {false, ErrorBoxText(failure->text())};
    if (!model) return {false, "none"};
    if (ModelRank(voltage, model->name) > rank) return {false, model->name};
    return {true, ""};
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
                     const std::function<Trial(const std::string&)>& trial, long scanned) {
    const double perUnit = decimals == 0 ? 1.0 : 10.0;
    HeadroomLimit limit{entry, value, text, std::nullopt, ""};
    long k = static_cast<long>(std::floor(value * perUnit + 1e-9)) + 1;  // the next grid value above the entry
    if (k > last) return limit;
    long held = k - 1;  // the entry itself
    std::optional<Trial> failed;
    long failedAt = 0;
    for (long n = 0; k <= last && n < scanned; ++k, ++n) {
        const Trial t = trial(GridText(k, decimals));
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
            const Trial t = trial(GridText(probe, decimals));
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
            const Trial t = trial(GridText(mid, decimals));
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

std::optional<Headroom> SimpleHeadroom(const SimpleSelectionInputs& in, const SimpleSelectionResult& r,
                                       const DeratingTable& table) {
    if (r.failure || !r.model || !in.voltage || !r.current) return std::nullopt;
    // The temperature as used: one above 60 ℃ was taken as 60 ℃.
    const std::string temperatureText = r.temperatureText.value_or(in.temperatureText);
    const double temperature = ParseDecimal(temperatureText);
    const VoltageClass voltage = *in.voltage;
    const std::size_t rank = ModelRank(voltage, r.model->name);
    auto run = [&](std::string SimpleSelectionInputs::* field) {
        return [&, field](const std::string& text) {
            SimpleSelectionInputs changed = in;
            changed.*field = text;
            const SimpleSelectionResult t = ComputeSimpleSelection(changed, table);
            return Judge(voltage, rank, t.model, t.failure);
        };
    };
    Headroom h;
    h.limits.push_back(Search("current", *r.current, in.currentText, 1, 10'000'000, run(&SimpleSelectionInputs::currentText), kSteps));
    h.limits.push_back(Search("temperature", temperature, temperatureText, 1, 600,
                              run(&SimpleSelectionInputs::temperatureText), kSteps));
    return h;
}

std::optional<Headroom> ElevatorHeadroom(const ElevatorTexts& t, const ElevatorResult& r, const DeratingTable& table) {
    if (r.failure || !r.model || !r.inputs || !r.inputs->voltage) return std::nullopt;
    const VoltageClass voltage = *r.inputs->voltage;
    const std::size_t rank = ModelRank(voltage, r.model->name);
    auto run = [&](std::string ElevatorTexts::* field) {
        return [&, field](const std::string& text) {
            ElevatorTexts changed = t;
            changed.*field = text;
            const ElevatorResult e = ComputeElevator(changed, table);
            return Judge(voltage, rank, e.model, e.failure);
        };
    };
    Headroom h;
    h.limits.push_back(Search("max-load", r.inputs->maxLoad, t.maxLoad, 0, 100'000, run(&ElevatorTexts::maxLoad), kSteps));
    h.limits.push_back(Search("speed", r.inputs->speed, t.speed, 1, 10'000, run(&ElevatorTexts::speed), kSteps));
    return h;
}

namespace {

const char* UnitOf(const std::string& entry) {
    return entry == "current" ? " A" : entry == "temperature" ? " ℃" : entry == "max-load" ? " kg" : " m/min";
}

}  // namespace

std::string HeadroomText(const Headroom& h) {
    std::string text = "up to ";
    for (std::size_t k = 0; k < h.limits.size(); ++k) {
        if (k > 0) text += ", ";
        text += h.limits[k].text + UnitOf(h.limits[k].entry);
    }
    return text;
}

std::string HeadroomBeyondText(const Headroom& h) {
    std::string text;
    for (const HeadroomLimit& l : h.limits) {
        if (!text.empty()) text += "; ";
        if (!l.beyond) {
            text += "the model holds up to " + l.text + UnitOf(l.entry);
        } else {
            text += (*l.beyond == "none" ? std::string("no model") : *l.beyond) + " from " + l.beyondText + UnitOf(l.entry);
        }
    }
    return text;
}

}  // namespace zun
