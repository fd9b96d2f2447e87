/*
 * Parses case and project JSON through nlohmann's SAX interface. ReadJson first scans the raw text
 * for NUL bytes and nesting depth, then drives Builder, which builds an ordered_json tree by
 * appending keys and checks each finished object for a repeated key. When the parse stops, the
 * repeated key or library error that the builder recorded becomes a coded case_damaged error.
 * Reason rewrites the library's English message piece by piece into translated words, and
 * JsonPlace turns a byte offset into a line and column.
 */
#include "cases/json_reader.hpp"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "common/error.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as nlohmann's own DOM parser does, but appends each
// key without searching the object (a set per open object finds a key
// given twice).
class Builder {
public:
    explicit Builder(Json& root) : root_(root) {}

    // Each scalar handler stores its value where it belongs through Put; a handler that returns
    // false stops the whole parse.
    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Put(v) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Put(v) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v) != nullptr; }
    bool string(Json::string_t& v) { return Put(std::move(v)) != nullptr; }
    bool binary(Json::binary_t& v) { return Put(std::move(v)) != nullptr; }

    // The new object is placed first and its address pushed, so the keys and values that follow go
    // into it. The pointers on the stack stay valid because a container only grows again after the
    // child opened in it has been closed.
    bool start_object(std::size_t) {
        stack_.push_back(Put(Json::object()));
        return true;
    }
    // Appends the key with a null placeholder and no search, so building an object is linear in
    // its keys. pending_ marks the slot the next value fills; repeated keys are caught in
    // end_object.
    bool key(Json::string_t& key) {
        Json::object_t& object = stack_.back()->get_ref<Json::object_t&>();
        object.emplace_back(std::move(key), nullptr);
        pending_ = &object.back().second;
        return true;
    }
    bool end_object() {
        // A key given twice, once the object is whole (its keys no longer move).
        const Json::object_t& object = stack_.back()->get_ref<const Json::object_t&>();
        // Sorting views of the keys puts equal keys side by side, and adjacent_find reports the
        // first such pair in sorted order: keys b, a, b give "b". Returning false ends the whole
        // parse, not just this object.
        if (object.size() > 1) {
            views_.clear();
            for (const auto& [key, value] : object) views_.emplace_back(key);
            std::sort(views_.begin(), views_.end());
            const auto twice = std::adjacent_find(views_.begin(), views_.end());
            if (twice != views_.end()) {
                duplicate_ = std::string(*twice);
                return false;
            }
        }
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        stack_.push_back(Put(Json::array()));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    // Keeps the library's message, its exception id and, for a parse_error, the byte where reading
    // stopped. Other exception kinds leave the byte at 0. Returning false stops the parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        errorId_ = e.id;
        if (const auto* p = dynamic_cast<const nlohmann::detail::parse_error*>(&e)) errorByte_ = p->byte;
        return false;
    }

    const std::string& duplicate() const { return duplicate_; }
    const std::string& error() const { return error_; }
    int errorId() const { return errorId_; }
    std::size_t errorByte() const { return errorByte_; }

private:
    template <typename Value>
    Json* Put(Value&& value) {
        if (stack_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            top.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
            return &top.get_ref<Json::array_t&>().back();
        }
        *pending_ = Json(std::forward<Value>(value));
        return pending_;
    }

    Json& root_;
    std::vector<Json*> stack_;
    std::vector<std::string_view> views_;
    Json* pending_ = nullptr;
    std::string duplicate_;
    std::string error_;
    int errorId_ = 0;
    std::size_t errorByte_ = 0;
};

// The library's words after its own prefix and place.
std::string LibraryWords(std::string what) {
    // Drops everything up to "column N: " in the library's message, or else the bracketed prefix
    // ending in "] ", leaving only the words. A message with neither is kept whole.
    if (const auto column = what.find("column "); column != std::string::npos) {
        if (const auto colon = what.find(": ", column); colon != std::string::npos) return what.substr(colon + 2);
    }
    if (const auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
    return what;
}

// The parser's words, said in the language of the moment piece by piece:
// "syntax error while parsing CONTEXT - WHAT[; expected TOKEN]", where WHAT
// is "unexpected TOKEN" or "LEXER MESSAGE; last read: 'TEXT'". Words the
// parser does not say today are kept as they are.
// clang-format off
const char* const kParserWords[] = {
    // What was being read.
    ZUN_TR_NOOP("Json", "value"), ZUN_TR_NOOP("Json", "object key"), ZUN_TR_NOOP("Json", "object separator"),
    ZUN_TR_NOOP("Json", "object"), ZUN_TR_NOOP("Json", "array"),
    // The parser's tokens.
    ZUN_TR_NOOP("Json", "<uninitialized>"), ZUN_TR_NOOP("Json", "true literal"), ZUN_TR_NOOP("Json", "false literal"),
    ZUN_TR_NOOP("Json", "null literal"), ZUN_TR_NOOP("Json", "string literal"), ZUN_TR_NOOP("Json", "number literal"),
    ZUN_TR_NOOP("Json", "'['"), ZUN_TR_NOOP("Json", "'{'"), ZUN_TR_NOOP("Json", "']'"), ZUN_TR_NOOP("Json", "'}'"),
    ZUN_TR_NOOP("Json", "':'"), ZUN_TR_NOOP("Json", "','"), ZUN_TR_NOOP("Json", "<parse error>"),
    ZUN_TR_NOOP("Json", "end of input"), ZUN_TR_NOOP("Json", "'[', '{', or a literal"), ZUN_TR_NOOP("Json", "unknown token"),
    // The reader's complaints.
    ZUN_TR_NOOP("Json", "invalid BOM; must be 0xEF 0xBB 0xBF if given"),
    ZUN_TR_NOOP("Json", "invalid comment; expecting '/' or '*' after '/'"),
    ZUN_TR_NOOP("Json", "invalid comment; missing closing '*/'"), ZUN_TR_NOOP("Json", "invalid literal"),
    ZUN_TR_NOOP("Json", "invalid number; expected digit after '-'"),
    ZUN_TR_NOOP("Json", "invalid number; expected digit after '.'"),
    ZUN_TR_NOOP("Json", "invalid number; expected digit after exponent sign"),
    ZUN_TR_NOOP("Json", "invalid number; expected '+', '-', or digit after exponent"),
    ZUN_TR_NOOP("Json", "invalid string: '\\u' must be followed by 4 hex digits"),
    ZUN_TR_NOOP("Json", "invalid string: forbidden character after backslash"),
    ZUN_TR_NOOP("Json", "invalid string: ill-formed UTF-8 byte"), ZUN_TR_NOOP("Json", "invalid string: missing closing quote"),
    ZUN_TR_NOOP("Json", "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"),
    ZUN_TR_NOOP("Json", "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF"),
};
// clang-format on

const char* KnownWord(std::string_view words) {
    // Exact match only. It returns the table's own pointer, so Translate receives the string
    // registered for translation, and it returns nullptr for words not in the list.
    for (const char* w : kParserWords) {
        if (words == w) return w;
    }
    return nullptr;
}

std::string ParserWord(std::string_view words) {
    const char* known = KnownWord(words);
    // Words not in the list pass through untranslated.
    return known ? Translate("Json", known) : std::string(words);
}

// A lexer message: one of the list, or a control character in a string.
std::string LexerWords(std::string_view words) {
    // The control-character message carries its character and one or two escapes, so it cannot be
    // a fixed entry of the list. "control character X must be escaped to A or B" is split into X,
    // A and B and refilled into the translated pattern.
    constexpr std::string_view kControl = "invalid string: control character ";
    constexpr std::string_view kEscaped = " must be escaped to ";
    if (words.substr(0, kControl.size()) == kControl) {
        const auto escaped = words.find(kEscaped);
        if (escaped != std::string_view::npos) {
            const std::string character(words.substr(kControl.size(), escaped - kControl.size()));
            const std::string_view to = words.substr(escaped + kEscaped.size());
            // Splits at the first " or " after the escapes; without one, the single-escape pattern
            // is used.
            if (const auto orAt = to.find(" or "); orAt != std::string_view::npos) {
                return Fill(ZUN_TR("Json", "invalid string: control character %1 must be escaped to %2 or %3"),
                            {character, std::string(to.substr(0, orAt)), std::string(to.substr(orAt + 4))});
            }
            return Fill(ZUN_TR("Json", "invalid string: control character %1 must be escaped to %2"),
                        {character, std::string(to)});
        }
    }
    return ParserWord(words);
}

// Rewrites a syntax error part by part: the context before " - ", then a trailing "; expected
// TOKEN" only when TOKEN is a known word, then either "unexpected TOKEN" or "MESSAGE; last read:
// 'TEXT'". Anything not in these shapes is returned as the library said it, minus its prefix.
std::string Reason(const std::string& what) {
    std::string words = LibraryWords(what);
    std::string_view rest = words;
    constexpr std::string_view kSyntax = "syntax error while parsing ";
    if (rest.substr(0, kSyntax.size()) == kSyntax) {
        rest.remove_prefix(kSyntax.size());
        const auto dash = rest.find(" - ");
        // Without the dash the shape is unknown, so the words stay untranslated.
        if (dash == std::string_view::npos) return words;
        const std::string context = ParserWord(rest.substr(0, dash));
        rest.remove_prefix(dash + 3);
        std::string expected;
        constexpr std::string_view kExpected = "; expected ";
        // Lexer messages such as "invalid number; expected digit after '-'" hold "; expected "
        // themselves. rfind takes the last occurrence, and the KnownWord check keeps such a
        // message from being split, because what follows it is no known token.
        if (const auto at = rest.rfind(kExpected);
            at != std::string_view::npos && KnownWord(rest.substr(at + kExpected.size()))) {
            expected = ParserWord(rest.substr(at + kExpected.size()));
            rest = rest.substr(0, at);
        }
        std::string said;
        constexpr std::string_view kUnexpected = "unexpected ";
        constexpr std::string_view kLastRead = "; last read: '";
        if (rest.substr(0, kUnexpected.size()) == kUnexpected) {
            said = Fill(ZUN_TR("Json", "unexpected %1"), {ParserWord(rest.substr(kUnexpected.size()))});
        } else if (const auto read = rest.rfind(kLastRead);
                   read != std::string_view::npos && !rest.empty() && rest.back() == '\'') {
            const std::string_view token =
                rest.substr(read + kLastRead.size(), rest.size() - read - kLastRead.size() - 1);
            said = Fill(ZUN_TR("Json", "%1; last read: '%2'"), {LexerWords(rest.substr(0, read)), std::string(token)});
        } else {
            said = std::string(rest);
        }
        if (!expected.empty()) said = Fill(ZUN_TR("Json", "%1; expected %2"), {said, expected});
        return Fill(ZUN_TR("Json", "syntax error while parsing %1 - %2"), {context, said});
    }
    constexpr std::string_view kOverflow = "number overflow parsing '";
    // The overflowing number's text between the quotes is kept as it was read.
    if (rest.substr(0, kOverflow.size()) == kOverflow && !rest.empty() && rest.back() == '\'') {
        return Fill(ZUN_TR("Json", "number overflow parsing '%1'"),
                    {std::string(rest.substr(kOverflow.size(), rest.size() - kOverflow.size() - 1))});
    }
    return words;
}

std::string Damaged(const std::string& where, std::string_view text, std::size_t byte, std::size_t line,
                    const std::string& reason) {
    // The place is computed from the whole text, so a JSON Lines caller's line number replaces
    // only the line, not the column.
    const std::string place = JsonPlace(text, byte, line);
    return Fill(ZUN_TR("Json", "%1 is damaged at %2: %3"),
                {PrintableText(where), place, PrintableExcerpt(reason, 120)});
}

}  // namespace

std::string JsonPlace(std::string_view text, std::size_t byte, std::size_t lineOfFile) {
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < byte && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0u) != 0x80u) {
            ++column;
        }
    }
    if (lineOfFile > 0) line = lineOfFile;
    return Fill(ZUN_TR("Json", "line %1, column %2"), {std::to_string(line), std::to_string(column)});
}

// Nothing checks that the key is new; appending a key already present leaves it in the object
// twice.
void AppendKey(Json& object, const std::string& key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

Json ReadJson(std::string_view text, const std::string& where, std::size_t line) {
    // Nesting and NUL bytes first, in one pass: nothing below grows with
    // the depth of the text.
    std::size_t depth = 0;
    // The scan tracks whether it is inside a string and whether the last character was an unpaired
    // backslash, so quotes and brackets inside strings are not counted. A closing bracket at depth
    // 0 is left for the parser to refuse. With a limit of 64, the 65th unclosed '{' or '[' is
    // refused at its own byte.
    bool inString = false, escaped = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // A NUL anywhere, even inside a string, is refused at its byte.
        if (c == '\0')
            throw Error::Coded("case_damaged", Damaged(where, text, k, line,
                                                       ZUN_TR("Json", "a NUL byte, which no case or project holds")));
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) {
                throw Error::Coded(
                    "case_damaged",
                    Damaged(where, text, k, line,
                            Fill(ZUN_TR("Json", "nesting deeper than %1 levels, which no case or project has"),
                                 {std::to_string(kMaxJsonDepth)})));
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    Json root;
    Builder builder(root);
    // sax_parse returns true only when every handler returned true and the text ended well; root
    // then holds the whole tree.
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
    // The repeated key is checked first, because end_object stops the parse without any library
    // error being recorded.
    if (!builder.duplicate().empty()) {
        throw Error::Coded("case_damaged",
                           Fill(ZUN_TR("Json", "%1 is damaged: the key \"%2\" is given twice in one object"),
                                {PrintableText(where), PrintableExcerpt(builder.duplicate(), 80)}));
    }
    // Ids 100 to 199 are nlohmann's parse_error kinds, which carry a byte position. Other ids,
    // such as a number overflow, have none and are reported without a place.
    if (builder.errorId() >= 100 && builder.errorId() < 200) {
        // A parse error: the byte where it went wrong, counted from 1.
        const std::size_t byte = builder.errorByte() > 0 ? builder.errorByte() - 1 : 0;
        throw Error::Coded("case_damaged", Damaged(where, text, byte, line, Reason(builder.error())));
    }
    // A number beyond double precision, and the like.
    throw Error::Coded("case_damaged", Fill(ZUN_TR("Json", "%1 is damaged: %2"),
                                            {PrintableText(where), PrintableExcerpt(Reason(builder.error()), 120)}));
}

}  // namespace zun
