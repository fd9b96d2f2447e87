/*
 * Parses choices typed as text. Each reader trims spaces and tabs, returns nothing for an empty
 * text, and throws a coded Error naming its entry for any text it does not accept. Condition and
 * flag texts are compared in lower case. A voltage may end in V or v. Suspension is compared as
 * typed after trimming.
 */
#include "cases/choices.hpp"

#include <cctype>

#include "common/error.hpp"
#include "common/text.hpp"

namespace zun {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Once a first non-blank is found a last one exists, so " 380 " gives first 1, last 3, length
    // 3: "380".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
    // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
    // accept.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<VoltageClass> VoltageOfText(const std::string& text) {
    std::string t = Trimmed(text);
    // "380 v" loses its 'v', becoming "380 ", and the second trim gives "380". Texts such as
    // "0380" or "380.0" match no class.
    if (!t.empty() && (t.back() == 'V' || t.back() == 'v')) t.pop_back();
    t = Trimmed(t);
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) {
        if (t == std::to_string(VoltageNumber(v))) return v;
    }
    return std::nullopt;
}

std::optional<VoltageClass> VoltageChoice(const std::string& text) {
    // A blank text is checked first so that it is no choice rather than an invalid one.
    if (Trimmed(text).empty()) return std::nullopt;
    if (const auto voltage = VoltageOfText(text)) return voltage;
    throw Error::Coded("voltage_invalid",
                       Fill(ZUN_TR("Choices", "voltage '%1' is not 220, 380, 440 or empty"), {PrintableText(text)}),
                       "voltage");
}

std::optional<CurrentCondition> ConditionChoice(const std::string& text) {
    const std::string v = Lower(Trimmed(text));
    if (v.empty()) return std::nullopt;
    if (v == kConditionWords[0]) return CurrentCondition::DcBus;
    if (v == kConditionWords[1]) return CurrentCondition::UnitOutput;
    throw Error::Coded("condition_invalid",
                       Fill(ZUN_TR("Choices", "condition '%1' is not dc, ac or empty"), {PrintableText(text)}),
                       "condition");
}

std::optional<Suspension> SuspensionChoice(const std::string& text) {
    const std::string v = Trimmed(text);
    if (v.empty()) return std::nullopt;
    // No lower-casing is needed here; the suspension texts are compared exactly.
    if (v == kSuspensionTexts[0]) return Suspension::OneToOne;
    if (v == kSuspensionTexts[1]) return Suspension::TwoToOne;
    throw Error::Coded("suspension_invalid",
                       Fill(ZUN_TR("Choices", "suspension '%1' is not 1:1 or 2:1"), {PrintableText(text)}),
                       "suspension");
}

bool FlagChoice(const std::string& text, const char* entry) {
    const std::string v = Lower(Trimmed(text));
    if (v == "1" || v == "yes" || v == "true") return true;
    // A blank flag reads as false, so an empty cell is never an error.
    if (v.empty() || v == "0" || v == "no" || v == "false") return false;
    throw Error::Coded(
        "flag_invalid",
        Fill(ZUN_TR("Choices", "%1 '%2' is not 1, yes, true, 0, no, false or empty"), {entry, PrintableText(text)}),
        entry);
}

}  // namespace zun
