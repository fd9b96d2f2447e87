#include "cli/energy_output.hpp"

#include <ostream>

#include "cases/result_json.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun::cli {
namespace {

std::string Kilo(double joules) { return ReadableNumber(joules / 1000.0) + " kJ"; }

std::string Money(const EnergyResult& r, double value) {
    return MoneyText(value, PrintableText(r.currency));
}

}  // namespace

void AddEnergyOptions(CLI::App* sub, EnergyEntries& e, bool elevator) {
    const char* group = "Energy and the alternative";
    if (elevator) {
        sub->add_option("--usage-category", e.usageCategory,
                        "Usage category 1 to 6 (ISO 25745-2): trips per day and average car load")
            ->group(group);
        sub->add_option("--trips-per-day", e.tripsPerDay, "Trips per day (a trip is one travel)")->group(group);
        sub->add_option("--car-load", e.carLoad, "Average car load, % of the maximum load")->group(group);
    } else {
        sub->add_option("--hours-per-year", e.hoursPerYear, "Operating hours per year")->group(group);
    }
    sub->add_option("--days-per-year", e.daysPerYear, "Days of use per year (default 365)")->group(group);
    sub->add_option("--unit-efficiency", e.unitEfficiency, "The unit's efficiency (default 1: at the DC bus)")
        ->group(group);
    sub->add_option("--energy-price", e.energyPrice, "Energy price per kWh")->group(group);
    sub->add_option("--currency", e.currency, "Currency of the prices (a text)")->group(group);
    sub->add_option("--unit-price", e.unitPrice, "The unit's price with its installation")->group(group);
    sub->add_option("--co2-per-kwh", e.co2PerKwh, "CO2 of the mains, g/kWh")->group(group);
    sub->add_option("--chopper-voltage", e.chopperVoltage,
                    "A braking resistor's switch-on voltage, V (default 380 for 220 V, 760 for 380 and 440 V)")
        ->group(group);
}

std::vector<std::pair<const char*, std::string EnergyEntries::*>> EnergyEntryColumns(bool elevator) {
    std::vector<std::pair<const char*, std::string EnergyEntries::*>> columns;
    for (const EnergyEntryField& f : kEnergyEntryFields) {
        if (elevator ? f.elevator : f.simple) columns.emplace_back(f.option, f.field);
    }
    return columns;
}

void PrintEnergy(std::ostream& out, const EnergyResult& r, bool elevator) {
    auto line = [&](const char* label, const std::string& value) { out << "  " << PadRight(label, 24) << value << "\n"; };
    out << "Energy and the alternative\n";
    if (elevator) {
        std::string byLoad;
        for (const auto& [percent, joules] : r.roundTripByLoad) {
            byLoad += (byLoad.empty() ? "" : ", ") + FormatNumber(percent) + " %: " + Kilo(joules);
        }
        line("Per round trip", byLoad + " (car load in % of L)");
        std::string usage;
        if (r.usageCategory) usage = "category " + std::to_string(*r.usageCategory) + "; ";
        if (r.tripsPerDay) {
            usage += ReadableNumber(*r.tripsPerDay) + " trips a day (" + EntrySourceText(r.tripsSource) + "); ";
        }
        if (r.carLoadPercent) {
            usage += "car load " + ReadableNumber(*r.carLoadPercent) + " % (" + EntrySourceText(r.carLoadSource) + "); ";
        }
        usage += ReadableNumber(r.daysPerYear) + " days a year";
        line("Usage", usage);
        if (r.roundTripEnergy) line("At that car load", Kilo(*r.roundTripEnergy) + " per round trip");
        std::string categories;
        for (std::size_t k = 0; k < r.kwhPerCategory.size(); ++k) {
            categories += (k ? ", " : "") + std::to_string(k + 1) + ": " + ReadableNumber(r.kwhPerCategory[k]);
        }
        line("By usage category", categories + " kWh a year");
    } else {
        line("Returned power", ReadableNumber(*r.returnPower) + " W for " + ReadableNumber(*r.dutyFraction * 100.0) +
                                   " % of the time");
        if (r.hoursPerYear) line("Usage", ReadableNumber(*r.hoursPerYear) + " operating hours a year");
    }
    if (r.kwhPerYear) {
        line("Energy per year", ReadableNumber(*r.kwhPerYear) + " kWh at the mains (unit efficiency " +
                                    ReadableNumber(r.unitEfficiency) + ")");
    }
    if (r.savingsPerYear) {
        std::string money = Money(r, *r.savingsPerYear) + " a year";
        if (r.paybackYears) money += "; pays back in " + YearsText(*r.paybackYears);
        if (r.paybackNever) money += "; never pays back (nothing is returned)";
        line("Savings", money);
    }
    if (r.co2KgPerYear) line("CO2 avoided", ReadableNumber(*r.co2KgPerYear) + " kg a year");
    line("Braking resistor", "peak " + ReadableNumber(r.peakPower) + " W, average " + ReadableNumber(r.averagePower) +
                                 " W; switch-on voltage " + ReadableNumber(r.chopperVoltage) + " V");
    if (r.maxResistance) line("", "at most " + ReadableNumber(*r.maxResistance) + " Ω to take the peak");
    if (r.brakingTravelEnergy) line("", "largest braking travel " + Kilo(*r.brakingTravelEnergy));
    if (r.heatKwhPerYear) {
        line("", "burns " + ReadableNumber(*r.heatKwhPerYear) + " kWh a year as heat, " +
                     ReadableNumber(*r.heatAverageWatts) + " W on average in the cabinet");
    }
    for (const std::string& note : r.notes) line("Note", note);
}

std::vector<std::string> EnergyResultColumns() {
    return {"kwh_per_year",    "savings_per_year", "payback_years",         "co2_kg_per_year",
            "peak_power",      "average_power",    "max_resistance",        "braking_travel_energy",
            "heat_kwh_per_year", "heat_average_power"};
}

void AppendEnergyResultCells(std::string& line, const EnergyResult& r) {
    // Numbers and "never": nothing that CSV quotes.
    auto number = [&line](const std::optional<double>& v) {
        line += ',';
        if (v) line += FormatNumber(*v);
    };
    number(r.kwhPerYear);
    number(r.savingsPerYear);
    if (r.paybackNever) {
        line += ",never";
    } else {
        number(r.paybackYears);
    }
    number(r.co2KgPerYear);
    number(r.peakPower);
    number(r.averagePower);
    number(r.maxResistance);
    number(r.brakingTravelEnergy);
    number(r.heatKwhPerYear);
    number(r.heatAverageWatts);
}

}  // namespace zun::cli
