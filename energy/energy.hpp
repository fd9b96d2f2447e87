#pragma once
// Energy returned and what it is worth: the energy a feedback unit returns
// in a year of use, its money and CO₂, and the braking resistor it
// replaces, side by side. Computed from a finished sizing; the sizing
// itself does not change.
//
// Elevator: the energy per round trip at a car load Q (0 to the maximum
// load L) runs the load model with the car at Q + W and the counterweight
// as built (k_w × L + W), every other entry as read, and sums |P_dc| × the
// duration of every segment that feeds back (the ramps at half their time).
// A year: E(Q_avg) × trips per day ÷ 2 × days. Usage categories after
// ISO 25745-2 give the trips per day and the average car load.
//
// Simple duty: while the unit works it returns P = 1.732 × V × I_ac (the
// voltage and unit AC current the selection used, power factor 1) for t of
// every T (always when continuous); a year needs the operating hours.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/texts.hpp"

#include "duty/simple_selection.hpp"
#include "elevator/elevator_calculation.hpp"

namespace zun {

inline constexpr int kUsageCategoryCount = 6;
// Trips per day of the usage categories 1 to 6 (ISO 25745-2).
inline constexpr std::array<double, kUsageCategoryCount> kCategoryTripsPerDay = {50, 125, 300, 750, 1500, 2500};
// The car loads reported for each car in the energy by car load, % of L.
inline constexpr std::array<double, 5> kCarLoadSteps = {0, 25, 50, 75, 100};

// The average car load of a usage category, % of the maximum load L
// (ISO 25745-2 Table 3).
double CategoryCarLoadPercent(int category, double maxLoadKg);

// The entries as typed; an empty text is an entry not given.
struct EnergyEntries {
    std::string usageCategory;   // 1 to 6
    std::string tripsPerDay;     // a trip is one travel
    std::string daysPerYear;     // default 365
    std::string carLoad;         // average car load, % of L
    std::string hoursPerYear;    // simple duty: operating hours
    std::string unitEfficiency;  // default 1: figures at the DC bus
    std::string energyPrice;     // per kWh
    std::string currency;
    std::string unitPrice;       // the unit with its installation
    std::string co2PerKwh;       // g/kWh
    std::string chopperVoltage;  // the resistor's switch-on voltage, V
};

// The entries by zun-size's option names (also the batch columns and the
// case files' keys), and which kind takes each.
struct EnergyEntryField {
    const char* option;
    std::string EnergyEntries::*field;
    bool elevator;
    bool simple;
    const char* label;  // as the energy window and the report name it
};
// clang-format off
inline const std::vector<EnergyEntryField> kEnergyEntryFields = {
    {"usage-category", &EnergyEntries::usageCategory, true, false, ZUN_TR_NOOP("Energy", "Usage category")},
    {"trips-per-day", &EnergyEntries::tripsPerDay, true, false, ZUN_TR_NOOP("Energy", "Trips per day (a trip is one travel)")},
    {"car-load", &EnergyEntries::carLoad, true, false, ZUN_TR_NOOP("Energy", "Average car load (% of max. load)")},
    {"hours-per-year", &EnergyEntries::hoursPerYear, false, true, ZUN_TR_NOOP("Energy", "Operating hours per year")},
    {"days-per-year", &EnergyEntries::daysPerYear, true, true, ZUN_TR_NOOP("Energy", "Days per year (365)")},
    {"unit-efficiency", &EnergyEntries::unitEfficiency, true, true, ZUN_TR_NOOP("Energy", "Unit efficiency (1: at the DC bus)")},
    {"energy-price", &EnergyEntries::energyPrice, true, true, ZUN_TR_NOOP("Energy", "Energy price per kWh")},
    {"currency", &EnergyEntries::currency, true, true, ZUN_TR_NOOP("Energy", "Currency")},
    {"unit-price", &EnergyEntries::unitPrice, true, true, ZUN_TR_NOOP("Energy", "Unit price with installation")},
    {"co2-per-kwh", &EnergyEntries::co2PerKwh, true, true, ZUN_TR_NOOP("Energy", "CO₂ of the mains (g/kWh)")},
    {"chopper-voltage", &EnergyEntries::chopperVoltage, true, true, ZUN_TR_NOOP("Energy", "Chopper switch-on voltage (V)")},
};
// clang-format on

// Where an entry's value came from.
enum class EntrySource { Typed, Category, Default };

struct EnergyResult {
    // Elevator: the energy per round trip at 0, 25, 50, 75 and 100 % of L, J.
    std::vector<std::pair<double, double>> roundTripByLoad;  // (% of L, J)
    std::optional<int> usageCategory;
    std::optional<double> tripsPerDay;
    EntrySource tripsSource = EntrySource::Typed;
    double daysPerYear = 365;
    std::optional<double> carLoadPercent;
    EntrySource carLoadSource = EntrySource::Typed;
    std::optional<double> roundTripEnergy;                     // J, at the car load used
    std::array<double, kUsageCategoryCount> kwhPerCategory{};  // elevator: at the mains, per year
    bool hasCategories = false;
    // Simple duty.
    std::optional<double> returnPower;   // P, W
    std::optional<double> dutyFraction;  // t ÷ T (1 when continuous)
    // A measured trace's: its whole average braking current ÷ P, the share
    // of P returned on average; the year's energy, the resistor's average
    // and heat take it instead of t ÷ T (the worst window, which sizes).
    std::optional<double> traceShare;
    std::optional<double> hoursPerYear;
    // Both.
    double unitEfficiency = 1;
    std::optional<double> kwhPerYear;      // at the mains (× η_u)
    std::optional<double> savingsPerYear;  // in the currency
    std::string currency;
    std::optional<double> paybackYears;  // nothing with `paybackNever`
    bool paybackNever = false;
    std::optional<double> co2KgPerYear;
    // The entries the money and CO₂ figures use, as read.
    std::optional<double> energyPrice;  // per kWh, in the currency
    std::optional<double> unitPrice;    // in the currency
    std::optional<double> co2PerKwh;    // g/kWh
    // The braking resistor instead, at the design load.
    double peakPower = 0;       // W
    double averagePower = 0;    // W over the cycle
    double chopperVoltage = 0;  // U_on, V
    EntrySource chopperSource = EntrySource::Default;
    std::optional<double> maxResistance;        // R_max = U_on² ÷ P_peak, Ω (none when nothing is braked)
    std::optional<double> brakingTravelEnergy;  // J, the largest single braking travel
    std::optional<double> heatKwhPerYear;       // at the DC bus
    std::optional<double> heatAverageWatts;     // over the year
    std::vector<Said> notes;                    // what a missing entry leaves out
};

// The energy block of a finished elevator calculation (its inputs as read).
// Raises an Error naming the entry ("--usage-category", ...) for an entry
// that is not a number or lies outside its range.
EnergyResult ElevatorEnergy(const ElevatorInputs& inputs, const EnergyEntries& entries);

// The energy block of a finished simple selection with a voltage class.
EnergyResult SimpleEnergy(const SimpleSelectionInputs& inputs, const SimpleSelectionResult& result,
                          const EnergyEntries& entries, std::optional<double> traceShare = std::nullopt);

// The energy per round trip at a car load (kg), J: the load model with the
// car at carLoad + W and the counterweight as built.
double RoundTripEnergyAt(const ElevatorInputs& inputs, float carLoadKg);

// The energy returned by the up and the down travel of one round trip at
// full load, J.
std::pair<double, double> TravelEnergies(const ElevatorInputs& inputs);

// Money as money: two decimals, thousands grouped, and the currency
// ("1,095.98 EUR"); years to a tenth ("15.6 years").
std::string MoneyText(double value, const std::string& currency);
std::string YearsText(double years);

// True when any entry is given (an energy block is worth showing).
bool AnyEnergyEntry(const EnergyEntries& entries);

// A finished sizing an energy block is computed from: a simple selection
// with a voltage class, or an elevator calculation that reached its end.
struct EnergyCase {
    bool elevator = false;
    SimpleSelectionInputs simpleInputs{};
    SimpleSelectionResult simple{};
    ElevatorInputs elevatorInputs{};
    std::string model;                 // the model the sizing named, or "" for none
    std::optional<double> traceShare;  // a measured trace's duty: EnergyResult::traceShare
};

EnergyResult CaseEnergy(const EnergyCase& sized, const EnergyEntries& entries);

// The energy block with every figure that the readable entries give: an
// entry whose text is refused is left out, as if not typed, and said
// ("Energy price per kWh: 'abc' is not a valid floating point value"),
// so that the figures that do not need it stay (the resistor's, the
// yearly energy). `failure` is an error not about one entry.
struct EnergyBlock {
    std::optional<EnergyResult> result;
    std::vector<std::string> entryErrors;  // each named by its label, in the order met
    std::optional<Error> failure;
};
EnergyBlock CaseEnergyKeepingWhatHolds(const EnergyCase& sized, EnergyEntries entries);

}  // namespace zun
