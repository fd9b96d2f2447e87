// The energy block: hand-checked cases of the energy per round trip by car
// load, the usage categories, a year of use, the money, CO₂ and the braking
// resistor; the entries' errors.
#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "energy/energy.hpp"
#include "error_of.hpp"
#include "support/worked_examples.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

// Every test sizes against the derating table bked.txt in the source tree's data folder, so the
// figures checked below come from sizing with that table.
const std::filesystem::path kTable = std::filesystem::path(ZUN_SOURCE_DIR) / "data" / "bked.txt";

// The worked elevator must size without error, since the result's inputs are dereferenced here
// without a check.
ElevatorInputs WorkedElevator() {
    const ElevatorResult r = CalculateElevator(examples::Elevator(), FileTableSource(kTable));
    return *r.inputs;
}

TEST(Energy, RoundTripByCarLoadOfTheWorkedExample) {
    const ElevatorInputs in = WorkedElevator();
    // Sized a second time only for its currents, which ReturnedEnergy needs to give the sizing's
    // own round-trip figure.
    const ElevatorResult full = CalculateElevator(examples::Elevator(), FileTableSource(kTable));
    // At the maximum load, the sizing's own figure.
    EXPECT_DOUBLE_EQ(RoundTripEnergyAt(in, in.maxLoad), ReturnedEnergy(full.currents, in));
    EXPECT_NEAR(RoundTripEnergyAt(in, in.maxLoad), 23036.4, 0.05);
    // Balanced at half load (1700 kg a side): only the inertia brakes,
    // 2 × (1700 W × 0.9 + 562.5 W) × 0.8 × 0.9 × 1 s.
    EXPECT_NEAR(RoundTripEnergyAt(in, 500), 2 * (1700 * 0.9 + 562.5) * 0.8 * 0.9 * 1.0, 0.01);
    // The empty car is as far from balance as the full one (±500 kg).
    EXPECT_NEAR(RoundTripEnergyAt(in, 0), RoundTripEnergyAt(in, 1000), 0.01);
    // Empty entries still fill the round trip by car load; only the yearly figures need entries.
    const EnergyResult r = ElevatorEnergy(in, {});
    ASSERT_EQ(r.roundTripByLoad.size(), 5u);
    // The first member is a percent of the 1000 kg maximum load: 50 % is 500 kg, the balanced
    // case, 2 × (1530 + 562.5) × 0.72 = 3013.2.
    EXPECT_EQ(r.roundTripByLoad[2].first, 50);
    EXPECT_NEAR(r.roundTripByLoad[2].second, 3013.2, 0.01);
}

TEST(Energy, ABalancedCarGivesAnEnergyNotAnError) {
    ElevatorInputs in = WorkedElevator();
    // With the car balanced at load 0 there is no weight imbalance, yet the call must return the
    // inertia's positive energy rather than throw.
    in.weighting = 0.0f;  // counterweight = car: balanced when empty
    EXPECT_NO_THROW(RoundTripEnergyAt(in, 0));
    EXPECT_GT(RoundTripEnergyAt(in, 0), 0);
}

TEST(Energy, UsageCategoriesTheirTripsAndCarLoads) {
    // Each tuple is category, maximum load in kg, expected percent; 2000 and 2001 kg of category 4
    // straddle a boundary (3.5 against 2.2). EXPECT_EQ on doubles means the function must return
    // these exact values.
    const std::tuple<int, double, double> carLoads[] = {{1, 630, 7.5}, {3, 1000, 4.5}, {2, 1600, 3.0}, {3, 2500, 2.0},
                                                        {4, 800, 9.0}, {4, 1275, 6.0}, {4, 2000, 3.5}, {4, 2001, 2.2},
                                                        {5, 630, 16},  {6, 1000, 11},  {5, 1500, 7},   {6, 3000, 4.5}};
    for (const auto& [category, load, percent] : carLoads) {
        EXPECT_EQ(CategoryCarLoadPercent(category, load), percent) << category << " at " << load << " kg";
    }
    const ElevatorInputs in = WorkedElevator();  // L = 1000 kg
    for (int category = 1; category <= 6; ++category) {
        EnergyEntries e;
        // The category is given as text, as a user would type it.
        e.usageCategory = std::to_string(category);
        const EnergyResult r = ElevatorEnergy(in, e);
        // kCategoryTripsPerDay is indexed from 0, so category 1 is entry 0.
        const double trips = kCategoryTripsPerDay[static_cast<std::size_t>(category - 1)];
        EXPECT_EQ(*r.tripsPerDay, trips);
        EXPECT_EQ(r.tripsSource, EntrySource::Category);
        EXPECT_EQ(*r.carLoadPercent, CategoryCarLoadPercent(category, 1000));
        // The car load in kg is 1000 × percent / 100, e.g. category 3 at 4.5 % gives 45 kg.
        const double perTrip = RoundTripEnergyAt(in, Store(1000 * *r.carLoadPercent / 100));
        // Two trips make one round trip, 365 days is used when no days per year are typed, and
        // 3.6e6 J make one kWh; no unit efficiency is applied without that entry.
        EXPECT_DOUBLE_EQ(*r.kwhPerYear, perTrip * trips / 2 * 365 / 3.6e6) << category;
        EXPECT_DOUBLE_EQ(r.kwhPerCategory[static_cast<std::size_t>(category - 1)], *r.kwhPerYear) << category;
    }
}

// Without a voltage class the resistor's voltage follows the drive's class
// (up to 250 V the 220 V class), not the mains the unit feeds.
TEST(Energy, TheResistorFollowsTheDriveNotTheMains) {
    struct Case {
        const char* vfd;
        const char* source;
        double chopper;
    };
    for (const Case& c :
         {Case{"220", "380", 380}, Case{"380", "220", 760}, Case{"250", "440", 380}, Case{"251", "220", 760}}) {
        ElevatorTexts t = examples::Elevator();
        // Without the voltage class, the resistor's voltage has to come from the drive.
        t.voltage.reset();
        t.vfdVoltage = c.vfd;
        t.sourceVoltage = c.source;
        const ElevatorResult r = CalculateElevator(t, FileTableSource(kTable));
        // ASSERT, not EXPECT, because the inputs are dereferenced on the next line.
        ASSERT_TRUE(r.inputs) << c.vfd;
        EXPECT_EQ(ElevatorEnergy(*r.inputs, EnergyEntries{}).chopperVoltage, c.chopper)
            << c.vfd << " V drive on " << c.source;
    }
}

TEST(Energy, AYearItsMoneyCo2AndTheResistor) {
    const ElevatorInputs in = WorkedElevator();
    EnergyEntries e;
    e.usageCategory = "3";  // 300 trips, 4.5 % of 1000 kg
    e.daysPerYear = "300";
    e.unitEfficiency = "0.9";
    e.energyPrice = "0.3";
    e.currency = "EUR";
    e.unitPrice = "1500";
    e.co2PerKwh = "400";
    const EnergyResult r = ElevatorEnergy(in, e);
    // 45 kg is 4.5 % of the 1000 kg load, the category 3 figure.
    const double perTrip = RoundTripEnergyAt(in, 45);
    // 300 trips a day are 150 round trips, over 300 days, converted from J to kWh.
    const double dcKwh = perTrip * 300 / 2 * 300 / 3.6e6;
    EXPECT_DOUBLE_EQ(*r.kwhPerYear, dcKwh * 0.9);
    EXPECT_DOUBLE_EQ(*r.savingsPerYear, dcKwh * 0.9 * 0.3);
    // Payback is the unit price divided by the yearly savings.
    EXPECT_DOUBLE_EQ(*r.paybackYears, 1500 / (dcKwh * 0.9 * 0.3));
    // The CO₂ entry is in grams per kWh; dividing by 1000 gives kg.
    EXPECT_DOUBLE_EQ(*r.co2KgPerYear, dcKwh * 0.9 * 400 / 1000);
    EXPECT_EQ(r.currency, "EUR");
    // The resistor at the design load: the full car's peak, 760 V for 380 V.
    EXPECT_NEAR(r.peakPower, 4843.8, 0.05);
    EXPECT_EQ(r.chopperVoltage, 760);
    // R = V² / P: 760² / 4843.8 W is about 119.2 Ω.
    EXPECT_DOUBLE_EQ(*r.maxResistance, 760.0 * 760.0 / r.peakPower);
    EXPECT_NEAR(r.averagePower, 23036.4 / 38, 0.01);
    EXPECT_NEAR(*r.brakingTravelEnergy, 23036.4, 0.05);  // the down travel; the up travel returns less
    // The heat is the DC-side energy without the unit efficiency of 0.9 applied.
    EXPECT_DOUBLE_EQ(*r.heatKwhPerYear, dcKwh);
    // The yearly heat spread over the 300 days' seconds gives the mean heating power.
    EXPECT_DOUBLE_EQ(*r.heatAverageWatts, dcKwh * 3.6e6 / (300 * 86400.0));
    // Typed figures win over the category's.
    e.tripsPerDay = "100";
    e.carLoad = "50";
    e.chopperVoltage = "700";
    const EnergyResult typed = ElevatorEnergy(in, e);
    EXPECT_EQ(typed.tripsSource, EntrySource::Typed);
    // A typed 50 % gives 500 kg, the balanced figure of 3013.2 seen above.
    EXPECT_NEAR(*typed.roundTripEnergy, 3013.2, 0.01);
    // The typed 700 V replaces the 760 V of the drive's class.
    EXPECT_DOUBLE_EQ(*typed.maxResistance, 700.0 * 700.0 / typed.peakPower);
}

TEST(Energy, FiguresAppearOnlyWithTheirEntries) {
    const EnergyResult r = ElevatorEnergy(WorkedElevator(), {});
    // With neither trips nor category, no yearly figure exists and one note says why.
    EXPECT_FALSE(r.kwhPerYear);
    EXPECT_FALSE(r.savingsPerYear);
    EXPECT_FALSE(r.co2KgPerYear);
    EXPECT_EQ(TextsOf(r.notes),
              std::vector<std::string>{"A yearly energy needs the trips per day or a usage category"});
    // Trips alone are not enough; the note then asks for the car load.
    EnergyEntries trips;
    trips.tripsPerDay = "200";
    EXPECT_EQ(TextsOf(ElevatorEnergy(WorkedElevator(), trips).notes),
              std::vector<std::string>{"A yearly energy needs the average car load or a usage category"});
}

TEST(Energy, SimpleDutyAYearAndNeverPaysBackWithoutReturn) {
    const SimpleSelectionInputs in = examples::SimpleDuty();
    const SimpleSelectionResult s = CalculateSimpleSelection(in, FileTableSource(kTable));
    EnergyEntries e;
    e.hoursPerYear = "2000";
    e.energyPrice = "0.2";
    e.unitPrice = "900";
    const EnergyResult r = SimpleEnergy(in, s, e);
    // 1.732 is √3: three-phase power √3 × 380 V × the unit current.
    const double power = 1.732 * 380 * static_cast<double>(*s.unitCurrent);
    EXPECT_DOUBLE_EQ(*r.returnPower, power);
    EXPECT_DOUBLE_EQ(*r.dutyFraction, 0.25);
    // Hours are turned into seconds, then J into kWh.
    EXPECT_DOUBLE_EQ(*r.kwhPerYear, power * 0.25 * 2000 * 3600 / 3.6e6);
    EXPECT_DOUBLE_EQ(r.averagePower, power * 0.25);
    // The braking energy of one travel is the return power over 10 s.
    EXPECT_DOUBLE_EQ(*r.brakingTravelEnergy, power * 10);
    EXPECT_DOUBLE_EQ(*r.paybackYears, 900 / (*r.kwhPerYear * 0.2));

    SimpleSelectionInputs none = in;
    // A zero current means no returned power, so there are no savings to pay back.
    none.currentText = "0";
    const EnergyResult zero = SimpleEnergy(none, CalculateSimpleSelection(none, FileTableSource(kTable)), e);
    EXPECT_TRUE(zero.paybackNever);
    EXPECT_FALSE(zero.paybackYears);
    EXPECT_FALSE(zero.maxResistance);  // nothing to brake
}

// An overflow in the energy block names the entry its figures grow with.
TEST(Energy, AnOverflowNamesItsEntry) {
    ElevatorInputs huge = WorkedElevator();
    // Both values lie just below the float maximum of about 3.4e38, so the energy's products
    // overflow.
    huge.maxLoad = 3e38f;
    huge.carWeight = 3e38f;
    EnergyEntries e;
    e.usageCategory = "3";
    // ErrorOf gives the text; the second call is needed because only a caught Error gives the
    // entry.
    const std::string error = test::ErrorOf([&] { ElevatorEnergy(huge, e); });
    EXPECT_EQ(error.rfind("Floating point overflow", 0), 0u) << error;
    try {
        ElevatorEnergy(huge, e);
    } catch (const Error& failure) {
        EXPECT_EQ(failure.entry(), "max-load");
    }
}

TEST(Energy, BadEntriesAreNamedAndRefused) {
    const ElevatorInputs in = WorkedElevator();
    struct Case {
        // A pointer to member lets one loop set a different entry field for each case.
        std::string EnergyEntries::*field;
        const char* text;
        const char* entry;
        const char* error;
    };
    const std::vector<Case> cases = {
        {&EnergyEntries::usageCategory, "7", "usage-category", "The usage category '7' lies outside 1 to 6"},
        {&EnergyEntries::usageCategory, "2.5", "usage-category", "The usage category '2.5' is not one of 1 to 6"},
        {&EnergyEntries::carLoad, "101", "car-load", "The car load '101' lies outside 0 to 100"},
        {&EnergyEntries::energyPrice, "-0.1", "energy-price", "The energy price '-0.1' lies outside 0 to 1000000000"},
        {&EnergyEntries::energyPrice, "abc", "energy-price", "'abc' is not a valid floating point value"},
        {&EnergyEntries::unitEfficiency, "1.2", "unit-efficiency", "The unit's efficiency '1.2' lies outside 0 to 1"},
        {&EnergyEntries::co2PerKwh, "nan", "co2-per-kwh", "'nan' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        EnergyEntries e;
        e.*(c.field) = c.text;
        try {
            ElevatorEnergy(in, e);
            // Reached only when ElevatorEnergy returns instead of throwing.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Error& error) {
            // Both the message and the named entry must match, so a form can point at the faulty
            // field.
            EXPECT_EQ(error.text(), c.error);
            EXPECT_EQ(error.entry(), c.entry);
        }
    }
}

}  // namespace
}  // namespace zun
