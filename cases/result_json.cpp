/*
 * Writes a sized case's pieces as nlohmann JSON objects and reads its messages back.
 * SimpleResultJson or ElevatorResultJson builds a result's object, CaseJson adds the energy and
 * resistor objects and the name, and FailureJson takes the place of a result when the calculation
 * ended in an error. Messages, notes and warnings all go through SaidJson, and SaidFromJson
 * reverses it. An optional figure that is absent is left out as a key, while "model" is written as
 * null. JsonLine gives the compact text of any of these objects.
 */
#include "cases/result_json.hpp"

#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/texts.hpp"

namespace zun {

// Returns the untranslated code, because ZUN_TR_NOOP only marks the text for translation. A value
// outside the three cases falls through the switch and gives "".
const char* EntrySourceText(EntrySource source) {
    switch (source) {
        // Codes in JSON; the readable outputs translate them (context "EntrySource").
        case EntrySource::Typed:
            return ZUN_TR_NOOP("EntrySource", "typed");
        case EntrySource::Category:
            return ZUN_TR_NOOP("EntrySource", "category");
        case EntrySource::Default:
            return ZUN_TR_NOOP("EntrySource", "default");
    }
    return "";
}

namespace {

// The load and the currents must describe the same segment: the mode and powers come from the
// load, and the currents and electrical powers come from `c`.
nlohmann::json SegmentJson(const SegmentLoad& load, const SegmentCurrents& c) {
    return {
        {"mode", load.mode == DriveMode::Motor ? "motor" : "generator"},
        {"load_power", SingleJson(load.loadPower)},
        {"shaft_power", SingleJson(load.shaftPower)},
        {"electrical_power", SingleJson(c.electricalPower)},
        {"vfd_current", SingleJson(c.vfdCurrent)},
        {"dc_power", SingleJson(c.dcPower)},
        {"unit_current", SingleJson(c.unitCurrent)},
    };
}

}  // namespace

// Casting the float straight to double would write 0.1f as 0.10000000149011612. Formatting the
// float's shortest text and reading that text as a double writes 0.1, which reads back to the same
// float.
nlohmann::json SingleJson(float value) {
    // The shortest text of the single, read back as a double.
    return number_text::ReadDouble(FormatSingle(value));
}

// A figure gets its key only when the result holds it. "model" is always present, as the model's
// name or null, and "messages" is always an array. "notes" and "warnings" appear only when they
// are not empty.
nlohmann::json SimpleResultJson(const SimpleSelectionResult& r) {
    nlohmann::json j;
    if (r.duty) j["duty"] = SingleJson(*r.duty);
    if (r.dutyText) j["duty_text"] = *r.dutyText;
    if (r.timeIndex) j["time_index"] = *r.timeIndex;
    if (r.permissibleCurrent) j["permissible_current"] = SingleJson(*r.permissibleCurrent);
    if (r.temperatureFactor) j["temperature_factor"] = SingleJson(*r.temperatureFactor);
    if (r.temperatureText) j["temperature_text"] = *r.temperatureText;
    if (r.unitCurrent) j["unit_current"] = SingleJson(*r.unitCurrent);
    if (r.selectionCurrent) j["selection_current"] = SingleJson(*r.selectionCurrent);
    j["model"] = r.model ? nlohmann::json(r.model->name) : nlohmann::json(nullptr);
    j["messages"] = SaidJson(r.messages);
    if (!r.notes.empty()) j["notes"] = SaidJson(r.notes);
    if (!r.warnings.empty()) j["warnings"] = SaidJson(r.warnings);
    return j;
}

nlohmann::json ElevatorResultJson(const ElevatorResult& r) {
    nlohmann::json j;
    if (r.weightingText) j["weighting_text"] = *r.weightingText;
    j["motor_speed"] = SingleJson(r.load.motorSpeed);
    j["motor_speed_text"] = *r.motorSpeedText;
    j["torque_text"] = *r.torqueText;
    j["max_torque_text"] = *r.maxTorqueText;
    j["segments"] = nlohmann::json::array();
    // The loop runs over the currents and takes the load segment of the same index, so each
    // segment's object pairs load k with currents k.
    for (std::size_t k = 0; k < r.currents.size(); ++k)
        j["segments"].push_back(SegmentJson(r.load.segments[k], r.currents[k]));
    // The requirement's keys appear only when there is a requirement. Within it, "pattern" is null
    // when no pattern was found, and the four "up_" figures appear only when upComputed is set.
    if (const auto& q = r.requirement) {
        j["pattern"] = q->pattern ? nlohmann::json(PatternText(*q->pattern)) : nlohmann::json(nullptr);
        j["working_time"] = SingleJson(q->workingTime);
        j["duty"] = SingleJson(q->duty);
        j["time_index"] = q->timeIndex;
        j["permissible_current"] = SingleJson(q->permissibleCurrent);
        j["equivalent_current"] = SingleJson(q->equivalentCurrent);
        if (q->upComputed) {
            j["up_duty"] = SingleJson(q->upDuty);
            j["up_time_index"] = q->upTimeIndex;
            j["up_permissible_current"] = SingleJson(q->upPermissibleCurrent);
            j["up_equivalent_current"] = SingleJson(q->upEquivalentCurrent);
        }
        j["selection_current"] = SingleJson(q->selectionCurrent);
    }
    // Derived from the segment currents together with the inputs; the header gives its unit as J.
    j["energy_per_round_trip"] = ReturnedEnergy(r.currents, *r.inputs);
    j["model"] = r.model ? nlohmann::json(r.model->name) : nlohmann::json(nullptr);
    j["messages"] = SaidJson(r.messages);
    if (!r.notes.empty()) j["notes"] = SaidJson(r.notes);
    if (!r.warnings.empty()) j["warnings"] = SaidJson(r.warnings);
    // Only the chart's ranges and its point count go out, not the points themselves. Each axis is
    // written as a two-element array [min, max].
    const CyclePoints& ch = *r.charts;
    j["chart"] = {
        {"current_axis", {ch.currentMin, ch.currentMax}},
        {"speed_axis", {ch.speedMin, ch.speedMax}},
        {"points_per_series", ch.pointsPerSeries},
    };
    return j;
}

// `j` is taken by value and returned with the additions. One energy block yields both "energy" and
// "resistor", and `elevator` chooses which of its figures EnergyJson writes. A "name" key already
// in `j` is replaced.
nlohmann::json CaseJson(nlohmann::json j, const std::optional<EnergyResult>& energy, bool elevator,
                        const std::optional<std::string>& name) {
    if (energy) {
        j["energy"] = EnergyJson(*energy, elevator);
        j["resistor"] = ResistorJson(*energy);
    }
    if (name) j["name"] = *name;
    return j;
}

nlohmann::json SaidJson(const Said& said) {
    // An empty code is written as "text". SaidFromJson turns "text" back into an empty code, so
    // the code survives the round trip.
    nlohmann::json j = {{"code", said.code.empty() ? std::string("text") : said.code}, {"text", said.text}};
    if (!said.args.empty()) j["args"] = said.args;
    return j;
}

nlohmann::json SaidJson(const std::vector<Said>& said) {
    nlohmann::json j = nlohmann::json::array();
    for (const Said& s : said) j.push_back(SaidJson(s));
    return j;
}

// "error_args" is added only when the error's template has arguments, so an error without them
// leaves no empty array.
void PutErrorJson(nlohmann::json& j, const Error& e, const std::string& text) {
    j["error"] = text;
    j["error_code"] = e.code();
    if (!e.said().args.empty()) j["error_args"] = e.said().args;
}

nlohmann::json FailureJson(const Error& e, const std::vector<Said>& messages, const std::vector<Said>& warnings) {
    nlohmann::json j = nlohmann::json::object();
    j["messages"] = SaidJson(messages);
    if (!warnings.empty()) j["warnings"] = SaidJson(warnings);
    PutErrorJson(j, e, ErrorBoxText(e.text()));
    // An error that is about no particular entry gets null here rather than "".
    j["error_column"] = e.entry().empty() ? nlohmann::json(nullptr) : nlohmann::json(e.entry());
    return j;
}

// Anything that is not an array reads as no messages. In an array, a string becomes a text without
// a code, and an object counts only with a string "text". Other elements are skipped. For example,
// {"text":"x","code":"c","args":["1",2]} becomes the text "x" with neither a code nor arguments.
std::vector<Said> SaidFromJson(const nlohmann::json& j) {
    std::vector<Said> said;
    if (!j.is_array()) return said;
    for (const nlohmann::json& m : j) {
        if (m.is_string()) {
            said.push_back({"", m.get<std::string>(), {}, nullptr});
        } else if (m.is_object() && m.contains("text") && m["text"].is_string()) {
            Said s;
            s.text = m["text"].get<std::string>();
            if (m.contains("code") && m["code"].is_string()) s.code = m["code"].get<std::string>();
            if (s.code == "text") s.code.clear();
            if (m.contains("args") && m["args"].is_array()) {
                for (const nlohmann::json& a : m["args"]) {
                    if (!a.is_string()) {
                        s.args.clear();
                        s.code.clear();  // not this program's arguments: kept as text only
                        break;
                    }
                    s.args.push_back(a.get<std::string>());
                }
            }
            said.push_back(std::move(s));
        }
    }
    return said;
}

std::string JsonLine(const nlohmann::json& j) {
    // -1 gives compact output with no indentation. The replace handler writes invalid UTF-8 as
    // U+FFFD, where nlohmann's default strict handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json EnergyJson(const EnergyResult& r, bool elevator) {
    nlohmann::json j = nlohmann::json::object();
    // An elevator's block carries round trips, trips per day and car load. Any other block carries
    // return power, duty fraction, trace share and hours.
    if (elevator) {
        j["round_trip_by_car_load"] = nlohmann::json::array();
        // Each pair of a car load in percent and its energy per round trip becomes one {car_load,
        // energy} object.
        for (const auto& [percent, joules] : r.roundTripByLoad) {
            j["round_trip_by_car_load"].push_back({{"car_load", percent}, {"energy", joules}});
        }
        if (r.usageCategory) j["usage_category"] = *r.usageCategory;
        if (r.tripsPerDay) {
            j["trips_per_day"] = *r.tripsPerDay;
            // A figure's source is written only beside the figure itself. It tells whether the
            // figure was typed, taken from the usage category, or defaulted.
            j["trips_source"] = EntrySourceText(r.tripsSource);
        }
        if (r.carLoadPercent) {
            j["car_load"] = *r.carLoadPercent;
            j["car_load_source"] = EntrySourceText(r.carLoadSource);
        }
        if (r.roundTripEnergy) j["round_trip_energy"] = *r.roundTripEnergy;
        if (r.hasCategories) {
            j["kwh_per_year_by_category"] = nlohmann::json::array();
            for (double kwh : r.kwhPerCategory) j["kwh_per_year_by_category"].push_back(kwh);
        }
    } else {
        if (r.returnPower) j["return_power"] = *r.returnPower;
        if (r.dutyFraction) j["duty_fraction"] = *r.dutyFraction;
        if (r.traceShare) j["trace_share"] = *r.traceShare;
        if (r.hoursPerYear) j["hours_per_year"] = *r.hoursPerYear;
    }
    j["days_per_year"] = r.daysPerYear;
    j["unit_efficiency"] = r.unitEfficiency;
    if (r.kwhPerYear) j["kwh_per_year"] = *r.kwhPerYear;
    if (r.savingsPerYear) j["savings_per_year"] = *r.savingsPerYear;
    if (!r.currency.empty()) j["currency"] = r.currency;
    if (r.paybackYears) j["payback_years"] = *r.paybackYears;
    // This comes after the numeric payback, so "never" replaces a number when both are set.
    if (r.paybackNever) j["payback_years"] = "never";
    if (r.co2KgPerYear) j["co2_kg_per_year"] = *r.co2KgPerYear;
    if (!r.notes.empty()) j["notes"] = SaidJson(r.notes);
    return j;
}

nlohmann::json ResistorJson(const EnergyResult& r) {
    // These four keys are always written. The figures below them appear only when the block holds
    // them.
    nlohmann::json j = {{"peak_power", r.peakPower},
                        {"average_power", r.averagePower},
                        {"chopper_voltage", r.chopperVoltage},
                        {"chopper_voltage_source", EntrySourceText(r.chopperSource)}};
    if (r.maxResistance) j["max_resistance"] = *r.maxResistance;
    if (r.brakingTravelEnergy) j["braking_travel_energy"] = *r.brakingTravelEnergy;
    if (r.heatKwhPerYear) j["heat_kwh_per_year"] = *r.heatKwhPerYear;
    if (r.heatAverageWatts) j["heat_average_power"] = *r.heatAverageWatts;
    return j;
}

nlohmann::json HeadroomJson(const Headroom& h) {
    nlohmann::json j = nlohmann::json::object();
    for (const HeadroomLimit& l : h.limits) {
        std::string key = l.entry;
        // Entry names use hyphens and the keys use underscores, so "max-load" becomes "max_load".
        for (char& c : key) c = c == '-' ? '_' : c;
        j[key] = {{"up_to", l.upTo},
                  {"text", l.text},
                  {"beyond", l.beyond ? nlohmann::json(*l.beyond) : nlohmann::json(nullptr)}};
    }
    return j;
}

nlohmann::json MachineJson(const MachineTexts& t, const MachineCycle& c) {
    nlohmann::json entries = nlohmann::json::object();
    // The keys are the option names the machine's kind lists, in that order, and each value is the
    // text held for that option.
    for (const MachineEntry& e : MachineEntriesOf(t.kind)) entries[e.option] = *MachineEntryText(t, e.option);
    nlohmann::json segments = nlohmann::json::array();
    for (const MachineSegment& s : c.segments) {
        segments.push_back({{"name", s.name},
                            {"time", s.time},
                            {"start_power", s.startPower},
                            {"end_power", s.endPower},
                            {"start_current", s.startCurrent},
                            {"end_current", s.endCurrent}});
    }
    nlohmann::json j = {{"kind", MachineKindTag(t.kind)}, {"entries", entries}};
    // Only a bench carries steps, one object per step with its time, speed and torque texts.
    if (t.kind == MachineKind::Bench) {
        nlohmann::json steps = nlohmann::json::array();
        for (const BenchStepTexts& s : t.bench)
            steps.push_back({{"time", s.time}, {"speed", s.speed}, {"torque", s.torque}});
        j["steps"] = steps;
    }
    // update merges the cycle's keys into the object after kind, entries and any steps. A key of
    // the same name would be overwritten.
    j.update({{"segments", segments},
              {"continuous", c.continuous},
              {"cycle", c.cycle},
              {"energy_per_cycle", c.energyPerCycle},
              {"peak_power", c.peakPower},
              {"peak_current", c.peakCurrent},
              {"charge", c.charge},
              {"bus_voltage", c.busVoltage},
              {"current_text", c.currentText},
              {"time_text", c.timeText},
              {"period_text", c.periodText}});
    return j;
}

}  // namespace zun
