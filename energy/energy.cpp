#include "energy/energy.hpp"

#include <algorithm>
#include <cmath>

#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"

namespace zun {
namespace {

constexpr double kJoulesPerKwh = 3.6e6;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr double kDefaultDays = 365;
constexpr double kChopperVoltage220 = 380;  // V, for the 220 V class
constexpr double kChopperVoltage380 = 760;  // V, for the 380 V and 440 V classes
constexpr double kLowVoltageDrive = 250;    // V: a drive up to this is of the 220 V class

// An optional number entry: nothing when not given; else its value, which
// must lie within [min, max] (`what` names it in the message).
std::optional<double> Number(const std::string& text, const char* entry, const char* what, double min, double max) {
    // Blank or whitespace-only text is an entry not given, so only other text is parsed and
    // range-checked.
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    // ReadEntry runs the parse so that an error from it or from the range test is raised naming
    // `entry`, the option name that CaseEnergyKeepingWhatHolds matches to blank the field.
    return ReadEntry(entry, [&] {
        const double value = ParseDecimal(text);
        // Written as a negated range test so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(value >= min && value <= max)) {
            throw Error(
                Say(kSaidEnergyEntryOutside, {what, PrintableExcerpt(text, 40), FormatNumber(min), FormatNumber(max)}));
        }
        return value;
    });
}

std::optional<int> Category(const std::string& text) {
    const auto value =
        Number(text, "usage-category", ZUN_TR_NOOP("Energy", "The usage category"), 1, kUsageCategoryCount);
    if (!value) return std::nullopt;
    // The range check lets a value such as 2.5 through; this refuses any non-whole category, so
    // the cast below never truncates.
    if (*value != std::floor(*value)) {
        throw Error(Say(kSaidUsageCategory, {PrintableExcerpt(text, 40)}), "usage-category");
    }
    return static_cast<int>(*value);
}

// The entries every kind shares: days, the unit's efficiency, the money and
// CO₂ entries.
struct Common {
    double days = kDefaultDays;
    double efficiency = 1;
    std::optional<double> price, unitPrice, co2, chopper;
};

// Reads in a fixed order, so the first refused entry throws before the later ones are read. The
// values read are copied into `r` for display, and days and efficiency are copied even when they
// keep their defaults.
Common ReadCommon(const EnergyEntries& e, EnergyResult& r) {
    Common c;
    if (auto v = Number(e.daysPerYear, "days-per-year", ZUN_TR_NOOP("Energy", "The days per year"), 1, 366))
        c.days = *v;
    if (auto v = Number(e.unitEfficiency, "unit-efficiency", ZUN_TR_NOOP("Energy", "The unit's efficiency"), 0, 1))
        c.efficiency = *v;
    c.price = Number(e.energyPrice, "energy-price", ZUN_TR_NOOP("Energy", "The energy price"), 0, 1e9);
    c.unitPrice = Number(e.unitPrice, "unit-price", ZUN_TR_NOOP("Energy", "The unit's price"), 0, 1e12);
    c.co2 = Number(e.co2PerKwh, "co2-per-kwh", ZUN_TR_NOOP("Energy", "The CO2 factor"), 0, 1e5);
    c.chopper =
        Number(e.chopperVoltage, "chopper-voltage", ZUN_TR_NOOP("Energy", "The chopper's switch-on voltage"), 1, 1e5);
    r.daysPerYear = c.days;
    r.unitEfficiency = c.efficiency;
    r.currency = e.currency;
    r.energyPrice = c.price;
    r.unitPrice = c.unitPrice;
    r.co2PerKwh = c.co2;
    return c;
}

// The money and CO₂ of the yearly energy at the mains, and the resistor's
// resistance and heat.
void Worth(const Common& c, EnergyResult& r, std::optional<double> dcKwhPerYear, VoltageClass voltage) {
    // Without a yearly DC energy, every money, CO₂ and heat figure stays empty; only the chopper
    // voltage and the resistance are still set.
    if (dcKwhPerYear) {
        // Worked example: 1000 kWh at the DC bus with efficiency 0.9 gives 900 kWh at the mains.
        // At a price of 0.2 that saves 180 a year, and a unit price of 1800 pays back in 10 years.
        r.kwhPerYear = *dcKwhPerYear * c.efficiency;
        r.heatKwhPerYear = *dcKwhPerYear;
        // The heat takes the DC energy, not the mains energy, spread over the year's seconds: 1000
        // kWh over 365 days is 3.6e9 J ÷ 31,536,000 s, about 114 W.
        r.heatAverageWatts = *dcKwhPerYear * kJoulesPerKwh / (c.days * kSecondsPerDay);
        if (c.price) {
            r.savingsPerYear = *r.kwhPerYear * *c.price;
            if (c.unitPrice) {
                // A saving of zero or less, as with a price of 0, can never pay back, so the flag
                // is set instead of dividing.
                if (*r.savingsPerYear > 0) {
                    r.paybackYears = *c.unitPrice / *r.savingsPerYear;
                } else {
                    r.paybackNever = true;
                }
            }
        }
        // The factor is in g/kWh, hence the ÷ 1000 to get kg.
        if (c.co2) r.co2KgPerYear = *r.kwhPerYear * *c.co2 / 1000.0;
    }
    r.chopperSource = c.chopper ? EntrySource::Typed : EntrySource::Default;
    r.chopperVoltage = c.chopper ? *c.chopper : voltage == VoltageClass::V220 ? kChopperVoltage220 : kChopperVoltage380;
    // Reads r.peakPower, so callers must set it before calling Worth. A peak of 20,000 W at 760 V
    // gives R_max = 577,600 ÷ 20,000 = 28.88 Ω; a peak of zero leaves the resistance empty.
    if (r.peakPower > 0) r.maxResistance = r.chopperVoltage * r.chopperVoltage / r.peakPower;
}

// The durations of the six segments as the energy counts them: the ramps
// at half their time.
std::array<double, kSegmentCount> Durations(const ElevatorInputs& in) {
    // A 2 s ramp adds 1 s. Entries 0 to 2 are the up travel and 3 to 5 the down travel, an order
    // that TravelEnergies relies on.
    return {in.t1 / 2.0, in.t2, in.t3 / 2.0, in.t1 / 2.0, in.t2, in.t3 / 2.0};
}

// Builds a fresh ElevatorLoad for this car load and runs the load-model steps in turn, ending with
// each segment's current, so calls at different loads share no state.
std::array<SegmentCurrents, kSegmentCount> CurrentsAt(const ElevatorInputs& in, float carLoad) {
    ElevatorLoad l;
    ComputeMassesAndLoadPowersAt(in, carLoad, l);
    ComputeMotorSpeed(in, l);
    ComputeInertiaPowers(in, l);
    std::array<SegmentCurrents, kSegmentCount> c{};
    for (int k = 0; k < kSegmentCount; ++k) {
        ComputeShaftPower(in, l, k);
        c[static_cast<std::size_t>(k)] = ComputeSegmentCurrent(in, l.segments[static_cast<std::size_t>(k)]);
    }
    return c;
}

// Every figure finite: an overflow is raised, never shown as inf, naming
// the entry the figure grows with (`sizing`: the sizing's own entry, the
// current or the max. load; `usage`: the entry that gives the year).
void CheckFinite(EnergyResult& r, const char* sizing, const char* usage) {
    auto check = [](double& v, const char* entry) { v = ReadEntry(entry, [&] { return Checked(v); }); };
    for (auto& [percent, joules] : r.roundTripByLoad) check(joules, sizing);
    for (double& kwh : r.kwhPerCategory) check(kwh, sizing);
    // Each optional figure is paired with the entry its overflow is blamed on. The money, CO₂ and
    // resistance figures name their own entry rather than the sizing's.
    const std::pair<std::optional<double>*, const char*> figures[] = {
        {&r.roundTripEnergy, sizing},        {&r.returnPower, sizing},
        {&r.brakingTravelEnergy, sizing},    {&r.kwhPerYear, usage},
        {&r.heatKwhPerYear, usage},          {&r.heatAverageWatts, usage},
        {&r.savingsPerYear, "energy-price"}, {&r.paybackYears, "unit-price"},
        {&r.co2KgPerYear, "co2-per-kwh"},    {&r.maxResistance, "chopper-voltage"}};
    for (const auto& [v, entry] : figures) {
        if (*v) check(**v, entry);
    }
    check(r.peakPower, sizing);
    check(r.averagePower, sizing);
}

}  // namespace

// The maximum load picks the column and the category picks the row: 1000 kg in category 4 falls in
// the second column and gives 6.0 %. Exactly 800 kg still falls in the first column. There is no
// range check here, so a category below 1 reads as light and any above 4 as heavy.
double CategoryCarLoadPercent(int category, double maxLoad) {
    static constexpr double kLight[] = {7.5, 4.5, 3.0, 2.0};   // categories 1 to 3
    static constexpr double kMedium[] = {9.0, 6.0, 3.5, 2.2};  // category 4
    static constexpr double kHeavy[] = {16, 11, 7, 4.5};       // categories 5 and 6
    const int column = maxLoad <= 800 ? 0 : maxLoad <= 1275 ? 1 : maxLoad <= 2000 ? 2 : 3;
    const double* row = category <= 3 ? kLight : category == 4 ? kMedium : kHeavy;
    return row[column];
}

double RoundTripEnergyAt(const ElevatorInputs& in, float carLoad) {
    return ReturnedEnergy(CurrentsAt(in, carLoad), in);
}

std::pair<double, double> TravelEnergies(const ElevatorInputs& in) {
    // Uses full load only. A segment counts when its DC power is negative, that is, fed back; it
    // adds that power's magnitude times its counted duration to the up or the down travel.
    const auto c = CurrentsAt(in, in.maxLoad);
    const auto d = Durations(in);
    double up = 0, down = 0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k].dcPower < 0.0f) (k < 3 ? up : down) += -static_cast<double>(c[k].dcPower) * d[k];
    }
    return {up, down};
}

bool AnyEnergyEntry(const EnergyEntries& e) {
    for (const std::string* text :
         {&e.usageCategory, &e.tripsPerDay, &e.daysPerYear, &e.carLoad, &e.hoursPerYear, &e.unitEfficiency,
          &e.energyPrice, &e.currency, &e.unitPrice, &e.co2PerKwh, &e.chopperVoltage}) {
        // Any non-empty text counts, even spaces, which Number treats as not given.
        if (!text->empty()) return true;
    }
    return false;
}

namespace {
EnergyResult ElevatorEnergyOf(const ElevatorInputs& in, const EnergyEntries& e);
}  // namespace

EnergyResult ElevatorEnergy(const ElevatorInputs& in, const EnergyEntries& e) {
    // A fault in the figures by car load or at the design load grows with
    // the lift's own loads.
    return ReadEntry("max-load", [&] { return ElevatorEnergyOf(in, e); });
}

namespace {
EnergyResult ElevatorEnergyOf(const ElevatorInputs& in, const EnergyEntries& e) {
    EnergyResult r;
    // Category, trips and car load are read before the shared entries, so a refused one of these
    // is raised first.
    const std::optional<int> category = Category(e.usageCategory);
    const auto trips = Number(e.tripsPerDay, "trips-per-day", ZUN_TR_NOOP("Energy", "The trips per day"), 0, 1e6);
    const auto carLoad = Number(e.carLoad, "car-load", ZUN_TR_NOOP("Energy", "The car load"), 0, 100);
    const Common c = ReadCommon(e, r);
    r.usageCategory = category;

    const auto kgAt = [&](double percent) { return Store(static_cast<double>(in.maxLoad) * percent / 100.0); };
    // The round trip energy at each reported step of the maximum load, filled whether or not a car
    // load is given.
    for (double percent : kCarLoadSteps) r.roundTripByLoad.emplace_back(percent, RoundTripEnergyAt(in, kgAt(percent)));

    // Every category at its own trips and car load.
    for (int k = 1; k <= kUsageCategoryCount; ++k) {
        // Each category uses its own table car load and trips, and trips ÷ 2 gives round trips.
        // Example: 100 kJ per round trip in category 3 is 150 × 100 kJ × 365 days = 5.475 GJ,
        // about 1521 kWh at efficiency 1.
        const double energy = RoundTripEnergyAt(in, kgAt(CategoryCarLoadPercent(k, in.maxLoad)));
        r.kwhPerCategory[static_cast<std::size_t>(k - 1)] = energy *
                                                            kCategoryTripsPerDay[static_cast<std::size_t>(k - 1)] /
                                                            2.0 * c.days / kJoulesPerKwh * c.efficiency;
    }
    r.hasCategories = true;

    // A typed value wins over the category's. With neither, the figure stays empty and a note
    // below says what is missing.
    if (trips) {
        r.tripsPerDay = trips;
        r.tripsSource = EntrySource::Typed;
    } else if (category) {
        r.tripsPerDay = kCategoryTripsPerDay[static_cast<std::size_t>(*category - 1)];
        r.tripsSource = EntrySource::Category;
    }
    if (carLoad) {
        r.carLoadPercent = carLoad;
        r.carLoadSource = EntrySource::Typed;
    } else if (category) {
        r.carLoadPercent = CategoryCarLoadPercent(*category, in.maxLoad);
        r.carLoadSource = EntrySource::Category;
    }
    if (r.carLoadPercent) r.roundTripEnergy = RoundTripEnergyAt(in, kgAt(*r.carLoadPercent));

    std::optional<double> dcKwh;
    // Trips are checked first, so when both trips and car load are missing, only the note asking
    // for trips is added.
    if (r.tripsPerDay && r.roundTripEnergy) {
        dcKwh = *r.roundTripEnergy * *r.tripsPerDay / 2.0 * c.days / kJoulesPerKwh;
    } else if (!r.tripsPerDay) {
        r.notes.push_back(Say(kSaidEnergyNeedsTrips));
    } else {
        r.notes.push_back(Say(kSaidEnergyNeedsCarLoad));
    }

    // The resistor at the design load: the fully loaded car.
    const auto full = CurrentsAt(in, in.maxLoad);
    r.peakPower = PeakRegenerativePower(full);
    r.averagePower = AverageRegenerativePower(full, in);
    const auto [up, down] = TravelEnergies(in);
    r.brakingTravelEnergy = std::max(up, down);
    // An unset voltage class is taken from the drive voltage: a 400 V drive is above 250 V and so
    // counts as the 380 V class.
    const VoltageClass voltage = in.voltage                          ? *in.voltage
                                 : in.vfdVoltage <= kLowVoltageDrive ? VoltageClass::V220
                                                                     : VoltageClass::V380;
    Worth(c, r, dcKwh, voltage);
    // A yearly overflow names the usage category only when its text was given; otherwise it names
    // the trips per day.
    CheckFinite(r, "max-load", e.usageCategory.empty() ? "trips-per-day" : "usage-category");
    return r;
}
}  // namespace

EnergyResult SimpleEnergy(const SimpleSelectionInputs& in, const SimpleSelectionResult& s, const EnergyEntries& e,
                          std::optional<double> traceShare) {
    EnergyResult r;
    const auto hours =
        Number(e.hoursPerYear, "hours-per-year", ZUN_TR_NOOP("Energy", "The operating hours per year"), 0, 8784);
    const Common c = ReadCommon(e, r);
    // Checked after the hours and the shared entries are read, so a refused entry is raised before
    // this error.
    if (!in.voltage || !s.voltage || !s.unitCurrent) {
        throw Error(Say(kSaidEnergyNeedsVoltage));
    }
    // Example: 400 V and a unit current of −20 A give √3 × 400 × 20 ≈ 13,856 W; the sign of the
    // current is dropped.
    const double power = kSqrt3 * *s.voltage * std::fabs(static_cast<double>(*s.unitCurrent));
    r.returnPower = power;
    r.dutyFraction = in.continuous ? 1.0 : Div(*s.workingTime, *s.period);
    r.traceShare = traceShare;
    // What is returned on average: the whole trace's where there is one.
    const double fraction = traceShare.value_or(*r.dutyFraction);
    r.peakPower = power;
    r.averagePower = power * fraction;
    if (!in.continuous) r.brakingTravelEnergy = power * *s.workingTime;
    std::optional<double> dcKwh;
    if (hours) {
        r.hoursPerYear = hours;
        // The seconds cancel against J per kWh, leaving W × fraction × hours ÷ 1000: 13,856 W ×
        // 0.25 × 2000 h ≈ 6928 kWh.
        dcKwh = power * fraction * *hours * kSecondsPerHour / kJoulesPerKwh;
    } else {
        r.notes.push_back(Say(kSaidEnergyNeedsHours));
    }
    Worth(c, r, dcKwh, *in.voltage);
    CheckFinite(r, "current", "hours-per-year");
    return r;
}

EnergyResult CaseEnergy(const EnergyCase& sized, const EnergyEntries& entries) {
    return sized.elevator ? ElevatorEnergy(sized.elevatorInputs, entries)
                          : SimpleEnergy(sized.simpleInputs, sized.simple, entries, sized.traceShare);
}

std::string MoneyText(double value, const std::string& currency) {
    // Thousands grouped with commas, whatever the language: 150,000.00.
    const std::string figure = FixedText(value, 2);
    std::string grouped;
    // Only a plain decimal is grouped; text with any other character, such as inf or nan, is kept
    // as it is.
    if (figure.find_first_not_of("0123456789.-") == std::string::npos) {
        const std::size_t sign = !figure.empty() && figure[0] == '-' ? 1 : 0;
        const std::size_t whole = std::min(figure.find('.'), figure.size());
        for (std::size_t k = 0; k < figure.size(); ++k) {
            // A comma goes before each digit that leaves a multiple of three digits up to the
            // point, but never before the first digit. For -1234567.50 the sign is 1 and the point
            // is at 8, so commas go before indices 2 and 5, giving -1,234,567.50.
            if (k > sign && k < whole && (whole - k) % 3 == 0) grouped += ',';
            grouped += figure[k];
        }
    } else {
        grouped = figure;  // inf, nan: as they are
    }
    return grouped + (currency.empty() ? std::string() : " " + currency);
}

std::string YearsText(double years) {
    const std::string figure = FixedText(years, 1);
    // Uses the singular only when the rounded text is 1.0, so 0.96 also reads "1.0 year".
    return Fill(figure == "1.0" ? ZUN_TR("Energy", "%1 year") : ZUN_TR("Energy", "%1 years"), {figure});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an entry that fails is emptied in this copy
EnergyBlock CaseEnergyKeepingWhatHolds(const EnergyCase& sized, EnergyEntries entries) {
    EnergyBlock block;
    // Each failed attempt blanks one distinct non-empty entry, so one more attempt than there are
    // fields is enough to reach a run with nothing left to blank.
    for (std::size_t attempt = 0; attempt <= kEnergyEntryFields.size(); ++attempt) {
        try {
            block.result = CaseEnergy(sized, entries);
            const std::size_t already = block.result->notes.size();
            for (const std::string& error : block.entryErrors) {
                block.result->notes.push_back(Say(kSaidEnergyEntryLeftOut, {error}));
            }
            // Moves the refused-entry notes ahead of the calculation's own: notes [A] plus errors
            // [E1, E2] become [E1, E2, A], so the first note is about a refused entry.
            std::rotate(block.result->notes.begin(), block.result->notes.begin() + static_cast<std::ptrdiff_t>(already),
                        block.result->notes.end());
            return block;
        } catch (const Error& e) {
            const auto field = std::find_if(kEnergyEntryFields.begin(), kEnergyEntryFields.end(),
                                            [&](const EnergyEntryField& f) { return e.entry() == f.option; });
            // An error tied to no known field, or to a field already blank, cannot be cured by
            // blanking; the block then carries the failure and no result.
            if (field == kEnergyEntryFields.end() || (entries.*(field->field)).empty()) {
                block.failure = e;
                return block;
            }
            block.entryErrors.push_back(std::string(field->label) + ": " + e.text());
            // The entry is blanked only in this copy, so the next attempt treats it as not given.
            entries.*(field->field) = std::string();
        }
    }
    return block;
}

}  // namespace zun
