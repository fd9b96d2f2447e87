#pragma once
// The messages behind the help buttons of the elevator pages.
#include "common/texts.hpp"

namespace zun {

inline constexpr const char* kWeightingHelp = ZUN_TR_NOOP("Help", "WC = (WC x Max. load) + EW");
inline constexpr const char* kEfficiencyHelp = ZUN_TR_NOOP("Help", "效率說明");
inline constexpr const char* kReductionRatioHelp =
    ZUN_TR_NOOP("Help", "Reduction ratio defined: motor 2 revolutions elevator pulley one turn");
inline constexpr const char* kVfdVoltageHelp =
    ZUN_TR_NOOP("Help", "When the motor speed to the highest, Max. operation of the inverter output voltage");
// The commas are full-width (U+FF0C); the second follows a space.
inline constexpr const char* kMotorPowerFactorHelp =
    ZUN_TR_NOOP("Help", "When Motor mode，Max speed ，Power Factor of VFD.");
inline constexpr const char* kGeneratorPowerFactorHelp =
    ZUN_TR_NOOP("Help", "When Generator mode，Max speed ，Power Factor of VFD.");

// How the energy window and the report's energy section get their figures.
inline constexpr const char* kEnergyMethodHelp = ZUN_TR_NOOP(
    "Help",
    "Elevator: the energy per round trip at a car load runs the load model with the car at that load and the "
    "counterweight as built, and sums the DC-bus power of every segment that feeds back over its time (ramps at "
    "half). A year is that energy at the average car load × trips per day ÷ 2 × days; ISO 25745-2 usage "
    "categories give trips and car load. Simple duty: P = 1.732 × V × I for t of every T, over the operating "
    "hours. Energy at the mains is that at the DC bus × the unit's efficiency. The braking resistor is taken at "
    "the design load: R_max = U_on² ÷ peak power; it burns the DC-bus energy as heat. Standby and the drive's own "
    "losses are not counted.");

}  // namespace zun
