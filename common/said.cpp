/*
 * Turns a TextCode and its arguments into a Said, and renders a Said again in the current
 * language. Say keeps a pointer to the template. A Said read from a file has no such pointer, so
 * SayAgain searches kAll for the code and its placeholder count, and falls back to the stored
 * text. Render, used by both, translates each argument that has a context, then the template, and
 * fills them in.
 */
#include "common/said.hpp"

#include <algorithm>

namespace zun {

namespace {

// clang-format off
constexpr const TextCode* kAll[] = {
    &kSaidTemperatureRange, &kSaidOverCurrent, &kSaidOverCurrent220, &kSaidWeightingCapped, &kSaidNoFeedback,
    &kSaidDutyBelowTable, &kSaidTimeBelowTable, &kSaidEnergyNeedsTrips, &kSaidEnergyNeedsCarLoad,
    &kSaidEnergyNeedsHours, &kSaidEnergyEntryLeftOut, &kSaidNoVoltage, &kSaidEnergyNeedsVoltageNote, &kSaidImplausibleEntry, &kSaidNegativeStepTime,
    &kSaidTableExtraNumber, &kSaidTableExtraNumbers, &kSaidTraceGap, &kSaidTraceMoreGaps, &kSaidNotANumber,
    &kSaidNotAWholeNumber, &kSaidNegativeEntry, &kSaidDutyOutsideTable, &kSaidSegmentDutyOutsideTable,
    &kSaidTimeOutsideTable, &kSaidSegmentTimeOutsideTable, &kSaidConditionMissing, &kSaidSuspensionMissing,
    &kSaidDivisionByZero, &kSaidInvalidOperation, &kSaidOverflow, &kSaidEnergyEntryOutside, &kSaidUsageCategory,
    &kSaidEnergyNeedsVoltage, &kSaidNoProfileSteps, &kSaidNoBraking, &kSaidRowCells, &kSaidRowTimeMissing,
    &kSaidRowSuspension, &kSaidCellNotUtf8,
};
// clang-format on

// The highest %N of a template.
std::size_t PlaceCount(std::string_view text) {
    // Returns the highest digit, not the number of placeholders: "The %1 of %2 %ED" gives 2,
    // because "%E" is not a placeholder, and "%%" is skipped as a literal percent.
    std::size_t most = 0;
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != '%') continue;
        const char next = text[k + 1];
        if (next == '%') {
            ++k;
        } else if (next >= '1' && next <= '9') {
            most = std::max(most, static_cast<std::size_t>(next - '0'));
        }
    }
    return most;
}

std::string Render(const TextCode& code, const std::vector<std::string>& args) {
    // The nine slots match Fill's %1 to %9. Arguments past the ninth are dropped, and a
    // placeholder with no argument is filled with an empty string.
    std::array<std::string, 9> words;
    for (std::size_t k = 0; k < args.size() && k < words.size(); ++k) {
        // Only the first four arguments can have a context. For kSaidImplausibleEntry the first is
        // translated in "Nouns", the second stays as it is, and the third goes through "Messages".
        const char* context = k < code.argContexts.size() ? code.argContexts[k] : nullptr;
        words[k] = context ? Translate(context, args[k].c_str()) : args[k];
    }
    return Fill(Translate(code.context, code.source),
                {words[0], words[1], words[2], words[3], words[4], words[5], words[6], words[7], words[8]});
}

}  // namespace

Said Say(const TextCode& code, std::vector<std::string> args) {
    Said s;
    s.code = code.code;
    // Rendered before args is moved into the result, because the move leaves args empty.
    s.text = Render(code, args);
    s.args = std::move(args);
    s.from = &code;
    return s;
}

std::string SayAgain(const Said& said) {
    if (said.from) return Render(*said.from, said.args);
    // Read from a file: the first template of the code that takes as many
    // arguments (a code said in two forms tells them apart by that).
    for (const TextCode* c : kAll) {
        // The first match in kAll wins. Both over_current entries take no arguments, so the
        // earlier one is used; duty_outside_table tells its two forms apart by one argument
        // against two.
        if (said.code == c->code && said.args.size() == PlaceCount(c->source)) return Render(*c, said.args);
    }
    return said.text;
}

std::span<const TextCode* const> AllTextCodes() { return kAll; }

std::vector<std::string> TextsOf(const std::vector<Said>& said) {
    std::vector<std::string> texts;
    texts.reserve(said.size());
    for (const Said& s : said) texts.push_back(s.text);
    return texts;
}

}  // namespace zun
