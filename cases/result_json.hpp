#pragma once
// The JSON of a sized case, as zun-size writes it for one case (--json),
// for each row of a batch (--format jsonl), and as the browser edition
// reads it: one writer for all of them.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cases/headroom.hpp"

#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"
#include "energy/energy.hpp"
#include "machines/machine_duty.hpp"

namespace zun {

// "typed", "category" or "default".
const char* EntrySourceText(EntrySource source);

// A single-precision value as a JSON number that reads back to the same float.
nlohmann::json SingleJson(float value);

nlohmann::json SimpleResultJson(const SimpleSelectionResult& result);

// The elevator's figures, segments, requirement, energy per round trip (J),
// model, messages and chart ranges.
nlohmann::json ElevatorResultJson(const ElevatorResult& result);

// "energy": energies per round trip and per braking travel in J, yearly
// energies in kWh, powers in W, car loads in % of L, CO2 in kg; "resistor":
// powers in W, R_max in ohm, energy per braking travel in J, heat in kWh per
// year and average W, U_on in V. A figure whose entries are not given is
// left out.
nlohmann::json EnergyJson(const EnergyResult& result, bool elevator);
nlohmann::json ResistorJson(const EnergyResult& result);

// One case's JSON: the result's JSON with the energy and resistor objects
// (when there is a block) and the case's name (when given).
nlohmann::json CaseJson(nlohmann::json result, const std::optional<EnergyResult>& energy, bool elevator,
                        const std::optional<std::string>& name);

// The headroom: an object per entry ("current", "temperature" or
// "max_load", "speed") with "up_to" (the number), "text" and "beyond" (the
// model, "none" or the error met one grid step beyond; null where the
// search reached its bound).
nlohmann::json HeadroomJson(const Headroom& headroom);

// A machine's cycle as zun-size --json writes it beside the duty's result:
// its kind, the entries as read (and a bench's steps), each segment's name,
// time and DC-bus power and current at its start and end (braking positive),
// the cycle's figures and the texts handed over.
nlohmann::json MachineJson(const MachineTexts& texts, const MachineCycle& cycle);

// A message, note or warning: {"code", "text"}, and "args" (the template's
// arguments as designed) when it has any.
nlohmann::json SaidJson(const Said& said);
nlohmann::json SaidJson(const std::vector<Said>& said);
// An error's "error" (the text given: the error's own, or as the error box
// shows it), "error_code" and, when its template has arguments,
// "error_args", put into an object.
void PutErrorJson(nlohmann::json& j, const Error& e, const std::string& text);
// The JSON of a calculation that ended in an error: what it said before
// ("messages", and "warnings" when there are any), "error" as the error box
// shows it, "error_code", "error_args" when there are any, and
// "error_column" (the entry it is about, or null).
nlohmann::json FailureJson(const Error& e, const std::vector<Said>& messages, const std::vector<Said>& warnings);

// Reads SaidJson back; a plain string (as older files hold) is a text
// without a code. Anything else is left out.
std::vector<Said> SaidFromJson(const nlohmann::json& j);

// The text of a JSON line: compact, stray bytes replaced by U+FFFD.
std::string JsonLine(const nlohmann::json& j);

}  // namespace zun
