#pragma once
// What the core says to the user (a message, note, warning or error) as a
// stable code beside its text: scripts and saved cases read the code, which
// no language changes, and a text said in one language can be said again in
// another from its code and arguments.
#include <array>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts.hpp"

namespace zun {

// One text the core can say: its code ("over_current"), its template as
// designed (marked for the catalogue), and the context each argument is
// translated in (nullptr for a figure or a name, which stays as it is).
struct TextCode {
    const char* code;
    const char* context;
    const char* source;
    std::array<const char*, 4> argContexts{};
};

struct Said {
    std::string code;                // "" for a text this program did not say with a code
    std::string text;                // in the language it was said in
    std::vector<std::string> args;   // as designed: figures, and words before translation
    const TextCode* from = nullptr;  // its template, when said in this run
};

inline bool operator==(const Said& said, std::string_view text) { return said.text == text; }
inline std::ostream& operator<<(std::ostream& out, const Said& said) { return out << said.text; }

// The text of a code, filled with its arguments, in the language of the moment.
Said Say(const TextCode& code, std::vector<std::string> args = {});

// The same text in the language of the moment: from its template, or from its
// code when it was read from a file; as it was said when neither is known
// (an older file, a code of a newer program) or the arguments do not fit.
std::string SayAgain(const Said& said);

// Every text code, in the order of the list below.
std::span<const TextCode* const> AllTextCodes();

// The texts only.
std::vector<std::string> TextsOf(const std::vector<Said>& said);

// ---- The codes ----------------------------------------------------------
// Messages (the informational boxes of a calculation).
inline constexpr TextCode kSaidTemperatureRange{"temperature_range", "Selection",
                                                ZUN_TR_NOOP("Selection", "Temperature range is -10~60℃")};
inline constexpr TextCode kSaidOverCurrent{"over_current", "Selection",
                                           ZUN_TR_NOOP("Selection", "電流過大，無符合機種")};
inline constexpr TextCode kSaidOverCurrent220{"over_current", "Selection",
                                              ZUN_TR_NOOP("Selection", "Over current, no result")};
inline constexpr TextCode kSaidWeightingCapped{"weighting_capped", "Messages",
                                               ZUN_TR_NOOP("Messages", "最大配重係數0.6")};
inline constexpr TextCode kSaidNoFeedback{
    "no_feedback", "Messages",
    ZUN_TR_NOOP("Messages",
                "The down travel returns no braking energy to the mains (its deceleration does not feed "
                "back): this cycle needs no feedback unit")};

// Notes (what was done at the table's edge).
inline constexpr TextCode kSaidDutyBelowTable{
    "duty_below_table",
    "Messages",
    ZUN_TR_NOOP("Messages",
                "The %1 of %2 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the "
                "safe side"),
    {"Nouns"}};
inline constexpr TextCode kSaidTimeBelowTable{
    "time_below_table",
    "Messages",
    ZUN_TR_NOOP("Messages",
                "The %1 of %2 s lies below the table's 0.1 s; it is sized at 0.1 s, which is on the "
                "safe side"),
    {"Nouns"}};
inline constexpr TextCode kSaidEnergyNeedsTrips{
    "energy_needs_trips", "Energy",
    ZUN_TR_NOOP("Energy", "A yearly energy needs the trips per day or a usage category")};
inline constexpr TextCode kSaidEnergyNeedsCarLoad{
    "energy_needs_car_load", "Energy",
    ZUN_TR_NOOP("Energy", "A yearly energy needs the average car load or a usage category")};
inline constexpr TextCode kSaidEnergyNeedsHours{
    "energy_needs_hours", "Energy", ZUN_TR_NOOP("Energy", "A yearly energy needs the operating hours per year")};
inline constexpr TextCode kSaidEnergyEntryLeftOut{"energy_entry_left_out", "Energy",
                                                  ZUN_TR_NOOP("Energy", "%1; the figures that need it are left out")};

inline constexpr TextCode kSaidNoVoltage{
    "no_voltage", "Sizing",
    ZUN_TR_NOOP("Sizing", "no voltage class was given (--voltage 220, 380 or 440): no model is selected")};
inline constexpr TextCode kSaidEnergyNeedsVoltageNote{"energy_needs_voltage", "Sizing",
                                                      ZUN_TR_NOOP("Sizing", "the energy needs a voltage class")};

// Warnings (what looks wrong though it changes no figure).
inline constexpr TextCode kSaidImplausibleEntry{"implausible_entry",
                                                "Messages",
                                                ZUN_TR_NOOP("Messages", "%1 %2: %3; check the entry"),
                                                {"Nouns", nullptr, "Messages"}};
inline constexpr TextCode kSaidNegativeStepTime{
    "negative_step_time", "Steps",
    ZUN_TR_NOOP("Steps", "Step %1: time %2 s: no step lasts a negative time; check the entry")};
inline constexpr TextCode kSaidTableExtraNumber{
    "table_extra_numbers", "Table",
    ZUN_TR_NOOP("Table",
                "The derating table %1 holds %2 more number after its 24000: only the first 24000 are used; "
                "check that it is the table intended")};
inline constexpr TextCode kSaidTableExtraNumbers{
    "table_extra_numbers", "Table",
    ZUN_TR_NOOP("Table",
                "The derating table %1 holds %2 more numbers after its 24000: only the first 24000 are "
                "used; check that it is the table intended")};
inline constexpr TextCode kSaidTraceGap{
    "trace_gap", "Trace",
    ZUN_TR_NOOP("Trace",
                "A gap at line %1: %2 from %3, more than ten times the median step of %4; its current is "
                "held throughout")};
inline constexpr TextCode kSaidTraceMoreGaps{"trace_more_gaps", "Trace",
                                             ZUN_TR_NOOP("Trace", "%1 more gaps are not listed")};

// Errors that end a calculation.
inline constexpr TextCode kSaidNotANumber{"not_a_number", "Messages",
                                          ZUN_TR_NOOP("Messages", "'%1' is not a valid floating point value")};
inline constexpr TextCode kSaidNotAWholeNumber{"not_a_whole_number", "Messages",
                                               ZUN_TR_NOOP("Messages", "'%1' is not a valid integer value")};
inline constexpr TextCode kSaidNegativeEntry{
    "negative_entry", "Messages", ZUN_TR_NOOP("Messages", "The %1 %2 %3 cannot be negative"), {"Nouns"}};
inline constexpr TextCode kSaidDutyOutsideTable{
    "duty_outside_table", "Messages",
    ZUN_TR_NOOP("Messages",
                "The duty %1 %ED lies outside the derating table: the working time ÷ period × 100 must "
                "lie above 0 and at most 100 %ED")};
inline constexpr TextCode kSaidSegmentDutyOutsideTable{
    "duty_outside_table",
    "Messages",
    ZUN_TR_NOOP("Messages",
                "The %1 of %2 %ED lies outside the derating table: it must lie above 0 and at most "
                "100 %ED"),
    {"Nouns"}};
inline constexpr TextCode kSaidTimeOutsideTable{
    "time_outside_table", "Messages",
    ZUN_TR_NOOP("Messages",
                "The working time %1 s lies outside the derating table: it must lie between 0.1 and 400 "
                "s; a longer run is a continuous duty: use --continuous, or tick the window's "
                "\"Continuous\" box")};
inline constexpr TextCode kSaidSegmentTimeOutsideTable{
    "time_outside_table",
    "Messages",
    ZUN_TR_NOOP("Messages", "The %1 of %2 s lies outside the derating table: it must lie between 0 and 400.05 s"),
    {"Nouns"}};
inline constexpr TextCode kSaidConditionMissing{
    "condition_missing", "Messages",
    ZUN_TR_NOOP("Messages",
                "Choose a condition (\"VFD DCBUS current(Adc)\" or \"ZUN output current(Aac)\") before "
                "calculating")};
inline constexpr TextCode kSaidSuspensionMissing{
    "suspension_missing", "Messages",
    ZUN_TR_NOOP("Messages", "Choose a suspension ratio (1:1 or 2:1) before calculating")};
inline constexpr TextCode kSaidDivisionByZero{"division_by_zero", "Messages",
                                              ZUN_TR_NOOP("Messages", "Floating point division by zero")};
inline constexpr TextCode kSaidInvalidOperation{"invalid_operation", "Messages",
                                                ZUN_TR_NOOP("Messages", "Invalid floating point operation")};
inline constexpr TextCode kSaidOverflow{"overflow", "Messages", ZUN_TR_NOOP("Messages", "Floating point overflow")};
inline constexpr TextCode kSaidEnergyEntryOutside{
    "energy_entry_outside", "Energy", ZUN_TR_NOOP("Energy", "%1 '%2' lies outside %3 to %4"), {"Energy"}};
inline constexpr TextCode kSaidUsageCategory{"usage_category_invalid", "Energy",
                                             ZUN_TR_NOOP("Energy", "The usage category '%1' is not one of 1 to 6")};
inline constexpr TextCode kSaidEnergyNeedsVoltage{
    "energy_needs_voltage", "Energy",
    ZUN_TR_NOOP("Energy", "The energy needs a selection with a voltage class: choose one and calculate again")};
inline constexpr TextCode kSaidNoProfileSteps{
    "no_profile_steps", "Steps",
    ZUN_TR_NOOP("Steps", "The working-condition profile has no steps: it needs at least one")};
inline constexpr TextCode kSaidNoBraking{"no_braking", "Trace",
                                         ZUN_TR_NOOP("Trace", "The trace holds no braking current")};

// A batch row's own errors and notes (zun-size batch), kept with the cases
// of a project saved from it.
inline constexpr TextCode kSaidRowCells{"row_cells", "zun-size",
                                        ZUN_TR_NOOP("zun-size", "the row has %1 cells where the header has %2")};
inline constexpr TextCode kSaidRowTimeMissing{"time_period_missing", "zun-size",
                                              ZUN_TR_NOOP("zun-size", "give time and period, or continuous")};
inline constexpr TextCode kSaidRowSuspension{"suspension_missing", "zun-size",
                                             ZUN_TR_NOOP("zun-size", "suspension '%1' is not 1:1 or 2:1")};
inline constexpr TextCode kSaidCellNotUtf8{
    "cell_not_utf8", "zun-size",
    ZUN_TR_NOOP("zun-size", "The cell of column '%1' is not UTF-8: its invalid bytes are written as U+FFFD")};

}  // namespace zun
