#pragma once
// The energy block in zun-size: its options, its readable lines and its
// batch columns (its JSON is the core's, cases/result_json.hpp).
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

// The "Energy and the alternative" block of the readable output.
void PrintEnergy(std::ostream& out, const EnergyResult& result, bool elevator);

// The batch's result columns of the block and a row's cells.
std::vector<std::string> EnergyResultColumns();
// The energy columns' cells, each appended to a CSV line after a comma.
void AppendEnergyResultCells(std::string& line, const EnergyResult& result);

}  // namespace zun::cli
