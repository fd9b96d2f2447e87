#pragma once
// The energy block in zun-size: its options, its readable lines, its JSON
// objects and its batch columns.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "energy/energy.hpp"

namespace zun::cli {

// --usage-category, --trips-per-day, --days-per-year, --car-load (elevator),
// --hours-per-year (simple), --unit-efficiency, --energy-price, --currency,
// --unit-price, --co2-per-kwh, --chopper-voltage.
void AddEnergyOptions(CLI::App* command, EnergyEntries& entries, bool elevator);

// The batch columns of the entries, by option name, and their fields.
std::vector<std::pair<const char*, std::string EnergyEntries::*>> EnergyEntryColumns(bool elevator);

// "energy": energies per round trip and per braking travel in J, yearly
// energies in kWh, powers in W, car loads in % of L, CO₂ in kg; "resistor":
// powers in W, R_max in Ω, energy per braking travel in J, heat in kWh per
// year and average W, U_on in V. A figure whose entries are not given is
// left out.
nlohmann::json EnergyJson(const EnergyResult& result, bool elevator);
nlohmann::json ResistorJson(const EnergyResult& result);

// Writes one case's JSON line: the result's JSON with the energy and
// resistor objects (when there is a block) and the case's name (when given).
void WriteCaseJson(std::ostream& out, nlohmann::json j, const std::optional<EnergyResult>& energy, bool elevator,
                   const std::optional<std::string>& name);

// The "Energy and the alternative" block of the readable output.
void PrintEnergy(std::ostream& out, const EnergyResult& result, bool elevator);

// The batch's result columns of the block and a row's cells.
std::vector<std::string> EnergyResultColumns();
std::vector<std::string> EnergyResultCells(const EnergyResult& result);

}  // namespace zun::cli
