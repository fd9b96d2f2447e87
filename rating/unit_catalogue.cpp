/*
 * Holds the ZUN model list of each voltage class, ordered by rising current limit, and answers
 * questions against it. SelectUnit walks a class's list for the first limit that carries a
 * current. MarginOfModel tells how much of the chosen model's limit is used and which model sits
 * just below it. VoltageText and VoltageNumber name a class. Both searches depend on each list
 * being ordered smallest first.
 */
#include "rating/unit_catalogue.hpp"

#include <array>
#include <string_view>

namespace zun {
namespace {

// Limits rise down each list; SelectUnit's first match is the smallest fitting model only while
// that holds.
constexpr std::array<UnitModel, 7> kModels220{{
    {"ZUN-L01", 30},
    {"ZUN-L02", 48},
    {"ZUN-L03", 57},
    {"ZUN-L04", 73.5},
    {"ZUN-L05", 90},
    {"ZUN-L06", 120},
    {"ZUN-L07", 150},
}};

constexpr std::array<UnitModel, 9> kModels380{{
    {"ZUN-H01", 15.8},
    {"ZUN-H02", 25.5},
    {"ZUN-H03", 30},
    {"ZUN-H04", 37.5},
    {"ZUN-H05", 48},
    {"ZUN-H06", 64.5},
    {"ZUN-H07", 73.5},
    {"ZUN-H08", 90},
    {"ZUN-H09", 112.5},
}};

}  // namespace

std::span<const UnitModel> UnitCatalogue(VoltageClass voltage) {
    if (voltage == VoltageClass::V220) return kModels220;
    // V380 and V440 both get the 380 V list.
    return kModels380;
}

// For example, 20 A at 380 V passes H01 (15.8) and stops at H02 (25.5); anything above 112.5 A
// gets nothing.
std::optional<UnitModel> SelectUnit(VoltageClass voltage, float x) {
    for (const UnitModel& model : UnitCatalogue(voltage)) {
        // The current is widened to double: 15.8f is 15.800000190734863 and
        // therefore lies above the 15.8 limit.
        if (static_cast<double>(x) <= model.limit) return model;
    }
    return std::nullopt;
}

ModelMargin MarginOfModel(VoltageClass voltage, float selectionCurrent, const UnitModel& model,
                          std::span<const float> permissibleCurrents) {
    ModelMargin m{model, std::nullopt, std::nullopt};
    // The share is computed only when the selection current, the limit and every permissible
    // current are positive. For example, 12 A on H01 gives 12 ÷ 15.8 × 100 ≈ 75.9 %.
    bool share = selectionCurrent > 0.0f && model.limit > 0.0;
    for (float p : permissibleCurrents) share = share && p > 0.0f;
    if (share) m.sharePercent = static_cast<double>(selectionCurrent) / model.limit * 100.0;
    const auto models = UnitCatalogue(voltage);
    // Names are compared as text. The first model of a list, or a name not in it, leaves
    // nextSmaller empty.
    for (std::size_t k = 1; k < models.size(); ++k) {
        if (std::string_view(models[k].name) == model.name) m.nextSmaller = models[k - 1];
    }
    return m;
}

const char* VoltageText(VoltageClass voltage) {
    switch (voltage) {
        case VoltageClass::V220:
            return "220V";
        case VoltageClass::V380:
            return "380V";
        case VoltageClass::V440:
            return "440V";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

int VoltageNumber(VoltageClass voltage) {
    switch (voltage) {
        case VoltageClass::V220:
            return 220;
        case VoltageClass::V380:
            return 380;
        case VoltageClass::V440:
            return 440;
    }
    return 0;
}

}  // namespace zun
