#pragma once
// The elevator model: one up-and-down trip of the fully loaded car, its load
// and shaft powers, the motor figures, the drive and unit currents of each
// travel segment and the feedback unit's requirement.
#include <array>
#include <optional>
#include <utility>
#include <string>

#include "common/texts.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun {

inline constexpr int kSegmentCount = 6;
// The travel segments, in order.
inline constexpr const char* kSegmentNames[kSegmentCount] = {
    ZUN_TR_NOOP("Segments", "up accelerate"), ZUN_TR_NOOP("Segments", "up run"),
    ZUN_TR_NOOP("Segments", "up decelerate"), ZUN_TR_NOOP("Segments", "down accelerate"),
    ZUN_TR_NOOP("Segments", "down run"),      ZUN_TR_NOOP("Segments", "down decelerate")};
inline constexpr double kGravity = 9.8;
inline constexpr double kPi = 3.14;  // the model's value of pi
inline constexpr double kUnitCurrentFactor = 1.1;
inline constexpr double kMaxWeighting = 0.61;
inline constexpr const char* kWeightingLimitText = kSaidWeightingCapped.source;
inline constexpr const char* kWeightingReplacement = "0.6";
inline constexpr const char* kSuspensionMissingText = kSaidSuspensionMissing.source;

enum class Suspension { OneToOne = 0, TwoToOne = 1 };
// The suspension list's texts, in item order.
inline constexpr const char* kSuspensionTexts[] = {"1:1", "2:1"};

// The entry texts of both elevator pages, in the order they are read.
struct ElevatorTexts {
    std::string pfMotor = "0.8";           // Edit9
    std::string pfGenerator = "0.8";       // Edit21
    std::string t1, t2, t3, t4;            // Edit16 to Edit19
    std::string sourceVoltage;             // Edit15
    std::string vfdVoltage;                // Edit14
    std::string maxLoad;                   // Edit4
    std::string carWeight;                 // Edit5
    std::string weighting = "0.5";         // Edit6
    std::string speed;                     // Edit8, m/min
    std::string cableDiameter;             // Edit7
    std::string meEfficiency = "0.9";      // Edit10
    std::string motorEfficiency = "0.8";   // Edit13
    std::string vfdEfficiency = "0.9";     // Edit20
    std::string inertia;                   // Edit11
    std::string reductionRatio;            // Edit12
    std::optional<Suspension> suspension;  // ComboBox3
    std::optional<VoltageClass> voltage;   // ComboBox2
};

// The entry texts by zun-size's option names (also the batch columns and
// the case files' keys), in the order of the window's pages.
inline constexpr std::pair<const char*, std::string ElevatorTexts::*> kElevatorEntryFields[] = {
    {"max-load", &ElevatorTexts::maxLoad},
    {"car-weight", &ElevatorTexts::carWeight},
    {"weighting", &ElevatorTexts::weighting},
    {"speed", &ElevatorTexts::speed},
    {"cable-diameter", &ElevatorTexts::cableDiameter},
    {"me-efficiency", &ElevatorTexts::meEfficiency},
    {"inertia", &ElevatorTexts::inertia},
    {"reduction-ratio", &ElevatorTexts::reductionRatio},
    {"motor-efficiency", &ElevatorTexts::motorEfficiency},
    {"vfd-voltage", &ElevatorTexts::vfdVoltage},
    {"pf-motor", &ElevatorTexts::pfMotor},
    {"pf-generator", &ElevatorTexts::pfGenerator},
    {"source-voltage", &ElevatorTexts::sourceVoltage},
    {"vfd-efficiency", &ElevatorTexts::vfdEfficiency},
    {"t1", &ElevatorTexts::t1},
    {"t2", &ElevatorTexts::t2},
    {"t3", &ElevatorTexts::t3},
    {"t4", &ElevatorTexts::t4},
};

struct ElevatorInputs {
    float pfMotor = 0, pfGenerator = 0;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    int sourceVoltage = 0, vfdVoltage = 0;
    float maxLoad = 0, carWeight = 0, weighting = 0, speed = 0, cableDiameter = 0;
    float meEfficiency = 0, motorEfficiency = 0, vfdEfficiency = 0, inertia = 0, reductionRatio = 0;
    Suspension suspension = Suspension::OneToOne;
    std::optional<VoltageClass> voltage;
};

// The weighting-coefficient check: the replacement text "0.6" when the
// value exceeds 0.61, else nothing. A text that is not a number fails.
std::optional<std::string> CheckWeighting(const std::string& weightingText);

// Converts the texts in reading order; the first bad text is reported. The
// two voltages keep their integer part. A missing suspension is refused
// before any text is read.
ElevatorInputs ReadElevatorInputs(const ElevatorTexts& texts);

enum class DriveMode { Motor, Generator };

struct SegmentLoad {
    float loadPower = 0;  // P, W
    DriveMode mode = DriveMode::Motor;
    float shaftPower = 0;  // Pm, W
};

struct ElevatorLoad {
    float carSpeed = 0;     // v, m/s
    float carMass = 0;      // M_car, kg
    float counterMass = 0;  // M_cw, kg
    float massSum = 0;
    float massDifference = 0;
    float ropeSpeed = 0;     // v_r, m/s
    float motorSpeed = 0;    // n, rpm
    float angularSpeed = 0;  // ω, rad/s
    float inertiaPowerAcc = 0;
    float inertiaPowerDec = 0;
    std::array<SegmentLoad, kSegmentCount> segments{};
    float demandTorque = 0;  // Td, kg-m
    float maxTorque = 0;     // Tmax, kg-m
};

// The steps of the load model, each usable alone so that the click handler
// can interleave them in its order.
void ComputeMassesAndLoadPowers(const ElevatorInputs& in, ElevatorLoad& load);
// The same with the car carrying `carLoad` kg instead of the maximum load;
// the counterweight stays as built (weighting × maximum load + car weight).
void ComputeMassesAndLoadPowersAt(const ElevatorInputs& in, float carLoad, ElevatorLoad& load);
void ComputeMotorSpeed(const ElevatorInputs& in, ElevatorLoad& load);
void ComputeInertiaPowers(const ElevatorInputs& in, ElevatorLoad& load);
void ComputeShaftPower(const ElevatorInputs& in, ElevatorLoad& load, int segment);  // segment 0 to 5
void ComputeTorques(const ElevatorInputs& in, ElevatorLoad& load);

// All of the load model at once.
ElevatorLoad ComputeElevatorLoad(const ElevatorInputs& in);

struct SegmentCurrents {
    float electricalPower = 0;  // Pe, W
    float vfdCurrent = 0;       // I_vfd, A
    float dcPower = 0;          // P_dc, W
    float unitCurrent = 0;      // I_u, A
};

SegmentCurrents ComputeSegmentCurrent(const ElevatorInputs& in, const SegmentLoad& segment);

enum class FeedbackPattern { A, B, AB };

struct ElevatorRequirement {
    std::optional<FeedbackPattern> pattern;  // none: the general rule was used
    float workingTime = 0;                   // t1, s
    float duty = 0;                          // d1, %ED
    int timeIndex = 0;                       // idx1
    float permissibleCurrent = 0;            // p1, %
    float equivalentCurrent = 0;             // x1, A
    bool upComputed = false;                 // d2 to x2 formed
    float upDuty = 0, upPermissibleCurrent = 0, upEquivalentCurrent = 0;
    int upTimeIndex = 0;
    float selectionCurrent = 0;  // x, A
    // A duty below 1 %ED or a time below 0.1 s sized at the table's edge.
    std::vector<Said> notes;

    // The permissible currents the selection current was formed from.
    std::vector<float> PermissibleCurrents() const {
        std::vector<float> p{permissibleCurrent};
        if (upComputed) p.push_back(upPermissibleCurrent);
        return p;
    }
};

// An entry no real lift has (a negative mass, speed, diameter, ratio,
// inertia or time; an efficiency or power factor above 1; a cable diameter
// below 0.05 m): "Car weight -5 kg: no real car weighs less than nothing;
// check the entry", in the order of the boxes. They change no figure.
std::vector<Said> ImpossibleEntryWarnings(const ElevatorInputs& in);

inline constexpr const char* kNoFeedbackText = kSaidNoFeedback.source;

// The unit's requirement from the segments that feed back. A matched
// pattern is computed as defined, even where its currents make that a
// floating-point fault; a cycle that matches no pattern follows the general
// rule, or gives nothing when its down deceleration (segment 6) returns no
// current. A duty or working time outside the table raises an Error naming
// the figure and its range.
std::optional<ElevatorRequirement> ComputeElevatorRequirement(
    const std::array<SegmentCurrents, kSegmentCount>& currents, const ElevatorInputs& in, const DeratingTable& table);

// The over-current text of the elevator for a voltage class.
const char* ElevatorOverCurrentText(VoltageClass voltage);

// Energy returned to the mains per round trip, J: the DC-bus power magnitude
// of every feeding segment times its duration, ramps at half their peak.
double ReturnedEnergy(const std::array<SegmentCurrents, kSegmentCount>& currents, const ElevatorInputs& in);

// The DC-bus power returned on average over one round trip (both travels
// and both stops, 2 × (T1 + T2 + T3 + T4)), W, and the largest returned at
// any moment, W.
double AverageRegenerativePower(const std::array<SegmentCurrents, kSegmentCount>& currents, const ElevatorInputs& in);
double PeakRegenerativePower(const std::array<SegmentCurrents, kSegmentCount>& currents);

const char* PatternText(FeedbackPattern pattern);

}  // namespace zun
