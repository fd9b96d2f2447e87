#pragma once
// The one reader of choices typed as text: a batch cell, a case file's
// "choices", an option. Blanks (spaces and tabs) around the text do not
// count, nor does the case of letters; an empty text is no choice. An
// invalid text raises an Error naming the entry ("voltage", "condition",
// "suspension", "continuous").
#include <optional>
#include <string>

#include "duty/simple_selection.hpp"
#include "elevator/elevator_model.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun {

// The text without blanks at either end.
std::string Trimmed(const std::string& text);
// The text with ASCII letters in lower case.
std::string Lower(std::string text);

// The condition words, in the condition list's order.
inline constexpr const char* kConditionWords[] = {"dc", "ac"};

// "380", "380V" or "380 v"; nothing for any other text.
std::optional<VoltageClass> VoltageOfText(const std::string& text);

std::optional<VoltageClass> VoltageChoice(const std::string& text);
std::optional<CurrentCondition> ConditionChoice(const std::string& text);
std::optional<Suspension> SuspensionChoice(const std::string& text);
// 1, yes, true; 0, no, false or empty.
bool FlagChoice(const std::string& text, const char* entry);

}  // namespace zun
