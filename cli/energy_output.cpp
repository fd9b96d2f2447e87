/*
 * Connects the energy entries and the energy result to the command line. AddEnergyOptions binds a
 * subcommand's options into an `EnergyEntries`, choosing the elevator or the non-elevator usage
 * entries. EnergyEntryColumns lists the same entries, taken from `kEnergyEntryFields`, as batch
 * columns with member pointers. PrintEnergy turns an `EnergyResult` into labelled readable lines.
 * EnergyResultColumns and AppendEnergyResultCells write the result as CSV headings and cells, and
 * the two must keep the same order.
 */
#include "cli/energy_output.hpp"

#include <ostream>

#include "cases/result_json.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun::cli {
namespace {

// Takes joules and divides by 1000 before formatting. For example, 12500 J becomes
// ReadableNumber(12.5) followed by " kJ".
std::string Kilo(double joules) { return ReadableNumber(joules / 1000.0) + " kJ"; }

// Names the variant of the elevator entry options that `zun-size elevator` alone uses: the shared
// entries plus the outputs. The callback keeps one instance and passes RunElevator a copy of it.
std::string Money(const EnergyResult& r, double value) { return MoneyText(value, PrintableText(r.currency)); }

}  // namespace

// The `elevator` flag chooses the usage entries: usage category, trips and car load, or else hours
// per year. The remaining options are shared, and all are placed in one help group.
void AddEnergyOptions(CLI::App* sub, EnergyEntries& e, bool elevator) {
    const char* group = ZUN_TR_NOOP("zun-size", "Energy and the alternative");
    if (elevator) {
        sub->add_option(
               "--usage-category", e.usageCategory,
               ZUN_TR_NOOP("zun-size", "Usage category 1 to 6 (ISO 25745-2): trips per day and average car load"))
            ->group(group);
        sub->add_option("--trips-per-day", e.tripsPerDay,
                        ZUN_TR_NOOP("zun-size", "Trips per day (a trip is one travel)"))
            ->group(group);
        sub->add_option("--car-load", e.carLoad, ZUN_TR_NOOP("zun-size", "Average car load, % of the maximum load"))
            ->group(group);
    } else {
        sub->add_option("--hours-per-year", e.hoursPerYear, ZUN_TR_NOOP("zun-size", "Operating hours per year"))
            ->group(group);
    }
    sub->add_option("--days-per-year", e.daysPerYear, ZUN_TR_NOOP("zun-size", "Days of use per year (default 365)"))
        ->group(group);
    sub->add_option("--unit-efficiency", e.unitEfficiency,
                    ZUN_TR_NOOP("zun-size", "The unit's efficiency (default 1: at the DC bus)"))
        ->group(group);
    sub->add_option("--energy-price", e.energyPrice, ZUN_TR_NOOP("zun-size", "Energy price per kWh"))->group(group);
    sub->add_option("--currency", e.currency, ZUN_TR_NOOP("zun-size", "Currency of the prices (a text)"))->group(group);
    sub->add_option("--unit-price", e.unitPrice, ZUN_TR_NOOP("zun-size", "The unit's price with its installation"))
        ->group(group);
    sub->add_option("--co2-per-kwh", e.co2PerKwh, ZUN_TR_NOOP("zun-size", "CO2 of the mains, g/kWh"))->group(group);
    sub->add_option(
           "--chopper-voltage", e.chopperVoltage,
           ZUN_TR_NOOP("zun-size",
                       "A braking resistor's switch-on voltage, V (default 380 for 220 V, 760 for 380 and 440 V)"))
        ->group(group);
}

// Builds pairs of an option name and a member pointer, in `kEnergyEntryFields` order. Each field
// is kept when its `elevator` or `simple` flag matches, so a field with both flags appears in both
// lists.
std::vector<std::pair<const char*, std::string EnergyEntries::*>> EnergyEntryColumns(bool elevator) {
    std::vector<std::pair<const char*, std::string EnergyEntries::*>> columns;
    for (const EnergyEntryField& f : kEnergyEntryFields) {
        if (elevator ? f.elevator : f.simple) columns.emplace_back(f.option, f.field);
    }
    return columns;
}

// Labels are padded to 24 columns, as in the elevator report, so this block lines up beneath it.
void PrintEnergy(std::ostream& out, const EnergyResult& r, bool elevator) {
    auto line = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 24) << value << "\n";
    };
    auto source = [](EntrySource s) { return std::string(Translate("EntrySource", EntrySourceText(s))); };
    const std::string list = ZUN_TR("Readable", ", ");
    out << ZUN_TR("Readable", "Energy and the alternative") << "\n";
    if (elevator) {
        std::string byLoad;
        // Each pair becomes "percent %: n kJ". The pairs are joined by the translated list
        // separator, which is placed only before the second and later pairs.
        for (const auto& [percent, joules] : r.roundTripByLoad) {
            byLoad += (byLoad.empty() ? "" : list) + FormatNumber(percent) + " %: " + Kilo(joules);
        }
        line(ZUN_TR("Readable", "Per round trip"), Fill(ZUN_TR("Readable", "%1 (car load in % of L)"), {byLoad}));
        std::string usage;
        // Each optional piece ends with "; ". The days per year are always appended last, so the
        // line never ends with a separator.
        if (r.usageCategory) usage = Fill(ZUN_TR("Readable", "category %1; "), {std::to_string(*r.usageCategory)});
        if (r.tripsPerDay) {
            usage += Fill(ZUN_TR("Readable", "%1 trips a day (%2); "),
                          {ReadableNumber(*r.tripsPerDay), source(r.tripsSource)});
        }
        if (r.carLoadPercent) {
            usage += Fill(ZUN_TR("Readable", "car load %1 % (%2); "),
                          {ReadableNumber(*r.carLoadPercent), source(r.carLoadSource)});
        }
        usage += Fill(ZUN_TR("Readable", "%1 days a year"), {ReadableNumber(r.daysPerYear)});
        line(ZUN_TR("Readable", "Usage"), usage);
        if (r.roundTripEnergy)
            line(ZUN_TR("Readable", "At that car load"),
                 Fill(ZUN_TR("Readable", "%1 per round trip"), {Kilo(*r.roundTripEnergy)}));
        std::string categories;
        // Usage categories are numbered from 1, so index 0 prints as "1: ".
        for (std::size_t k = 0; k < r.kwhPerCategory.size(); ++k) {
            categories += (k ? list : "") + std::to_string(k + 1) + ": " + ReadableNumber(r.kwhPerCategory[k]);
        }
        line(ZUN_TR("Readable", "By usage category"), Fill(ZUN_TR("Readable", "%1 kWh a year"), {categories}));
    } else {
        // This branch dereferences `returnPower` and `dutyFraction` without checking.
        // `dutyFraction` is a fraction, multiplied by 100 for the percent; for example, 0.25
        // prints as 25.
        line(ZUN_TR("Readable", "Returned power"),
             Fill(ZUN_TR("Readable", "%1 W for %2 % of the time"),
                  {ReadableNumber(*r.returnPower), ReadableNumber(*r.dutyFraction * 100.0)}));
        if (r.traceShare) {
            // `traceShare` is also a fraction. It is shown beside the duty fraction to tell the
            // whole trace's average share apart from the worst window's share.
            line(ZUN_TR("Readable", "Whole trace"),
                 Fill(ZUN_TR("Readable",
                             "%1 % of it on average: the year, the average and the heat take this; the "
                             "worst window's %2 % sizes the unit"),
                      {ReadableNumber(*r.traceShare * 100.0), ReadableNumber(*r.dutyFraction * 100.0)}));
        }
        if (r.hoursPerYear)
            line(ZUN_TR("Readable", "Usage"),
                 Fill(ZUN_TR("Readable", "%1 operating hours a year"), {ReadableNumber(*r.hoursPerYear)}));
    }
    if (r.kwhPerYear) {
        line(ZUN_TR("Readable", "Energy per year"),
             Fill(ZUN_TR("Readable", "%1 kWh at the mains (unit efficiency %2)"),
                  {ReadableNumber(*r.kwhPerYear), ReadableNumber(r.unitEfficiency)}));
    }
    // The payback years and the "never" remark are each added only when their own field is set.
    if (r.savingsPerYear) {
        std::string money = Fill(ZUN_TR("Readable", "%1 a year"), {Money(r, *r.savingsPerYear)});
        if (r.paybackYears) money += Fill(ZUN_TR("Readable", "; pays back in %1"), {YearsText(*r.paybackYears)});
        if (r.paybackNever) money += ZUN_TR("Readable", "; never pays back (nothing is returned)");
        line(ZUN_TR("Readable", "Savings"), money);
    }
    if (r.co2KgPerYear)
        line(ZUN_TR("Readable", "CO2 avoided"),
             Fill(ZUN_TR("Readable", "%1 kg a year"), {ReadableNumber(*r.co2KgPerYear)}));
    // The braking resistor line is always printed. The following lines with an empty label
    // continue it under the same column.
    line(ZUN_TR("Readable", "Braking resistor"),
         Fill(ZUN_TR("Readable", "peak %1 W, average %2 W; switch-on voltage %3 V"),
              {ReadableNumber(r.peakPower), ReadableNumber(r.averagePower), ReadableNumber(r.chopperVoltage)}));
    if (r.maxResistance)
        line("", Fill(ZUN_TR("Readable", "at most %1 Ω to take the peak"), {ReadableNumber(*r.maxResistance)}));
    if (r.brakingTravelEnergy)
        line("", Fill(ZUN_TR("Readable", "largest braking travel %1"), {Kilo(*r.brakingTravelEnergy)}));
    if (r.heatKwhPerYear) {
        line("", Fill(ZUN_TR("Readable", "burns %1 kWh a year as heat, %2 W on average in the cabinet"),
                      {ReadableNumber(*r.heatKwhPerYear), ReadableNumber(*r.heatAverageWatts)}));
    }
    for (const Said& note : r.notes) line(ZUN_TR("Readable", "Note"), note.text);
}

// There are ten headings, matched one for one and in order with the cells AppendEnergyResultCells
// writes. "heat_average_power" holds `heatAverageWatts`.
std::vector<std::string> EnergyResultColumns() {
    return {"kwh_per_year",  "savings_per_year", "payback_years",         "co2_kg_per_year",   "peak_power",
            "average_power", "max_resistance",   "braking_travel_energy", "heat_kwh_per_year", "heat_average_power"};
}

// Each value is prefixed with a comma, so `line` should already hold the row's earlier cells. An
// absent value leaves an empty cell. For example, a result with only kWh per year set adds that
// number followed by nine empty cells.
void AppendEnergyResultCells(std::string& line, const EnergyResult& r) {
    // Numbers and "never": nothing that CSV quotes.
    auto number = [&line](const std::optional<double>& v) {
        line += ',';
        if (v) line += FormatNumber(*v);
    };
    number(r.kwhPerYear);
    number(r.savingsPerYear);
    // `paybackNever` puts the word "never" in the payback cell in place of a number.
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
