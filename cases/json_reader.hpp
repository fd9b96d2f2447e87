#pragma once
// JSON read with limits of its own: nesting deeper than kMaxJsonDepth is
// refused before it is parsed (no stack grows with the file), every
// object is built in time linear in its keys (keys keep their order), a
// key given twice in one object is refused by name, and so is a NUL byte.
// Errors name the place: `where` is damaged at line L, column C: reason.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zun {

inline constexpr std::size_t kMaxJsonDepth = 64;

// Parses one JSON text. `line`, when not 0, is the line of a JSON Lines
// file the text came from, used in place of the text's own line.
nlohmann::ordered_json ReadJson(std::string_view text, const std::string& where, std::size_t line = 0);

// "line 3, column 7" of a byte offset in a text (columns in characters), in
// the language of the moment; `lineOfFile`, when not 0, stands for the line.
std::string JsonPlace(std::string_view text, std::size_t byte, std::size_t lineOfFile = 0);

// Appends a key known to be new to an object, in constant time.
void AppendKey(nlohmann::ordered_json& object, const std::string& key, nlohmann::ordered_json value);

}  // namespace zun
