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

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Put(v) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Put(v) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v) != nullptr; }
    bool string(Json::string_t& v) { return Put(std::move(v)) != nullptr; }
    bool binary(Json::binary_t& v) { return Put(std::move(v)) != nullptr; }

    bool start_object(std::size_t) {
        stack_.push_back(Put(Json::object()));
        return true;
    }
    bool key(Json::string_t& key) {
        Json::object_t& object = stack_.back()->get_ref<Json::object_t&>();
        object.emplace_back(std::move(key), nullptr);
        pending_ = &object.back().second;
        return true;
    }
    bool end_object() {
        // A key given twice, once the object is whole (its keys no longer move).
        const Json::object_t& object = stack_.back()->get_ref<const Json::object_t&>();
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

std::string Damaged(const std::string& where, std::string_view text, std::size_t byte, std::size_t line,
                    const std::string& reason) {
    std::string place = JsonPlace(text, byte);
    if (line > 0) place = "line " + std::to_string(line) + place.substr(place.find(','));
    return PrintableText(where) + " is damaged at " + place + ": " + PrintableExcerpt(reason, 120);
}

// The library's words after its own prefix and place.
std::string Reason(std::string what) {
    if (const auto column = what.find("column "); column != std::string::npos) {
        if (const auto colon = what.find(": ", column); colon != std::string::npos) return what.substr(colon + 2);
    }
    if (const auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
    return what;
}

}  // namespace

std::string JsonPlace(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < byte && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0u) != 0x80u) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void AppendKey(Json& object, const std::string& key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

Json ReadJson(std::string_view text, const std::string& where, std::size_t line) {
    // Nesting and NUL bytes first, in one pass: nothing below grows with
    // the depth of the text.
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\0') throw Error::Coded("case_damaged", Damaged(where, text, k, line, "a NUL byte, which no case or project holds"));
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
                throw Error::Coded("case_damaged", Damaged(where, text, k, line,
                                    "nesting deeper than " + std::to_string(kMaxJsonDepth) +
                                        " levels, which no case or project has"));
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    Json root;
    Builder builder(root);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
    if (!builder.duplicate().empty()) {
        throw Error::Coded("case_damaged", PrintableText(where) + " is damaged: the key \"" + PrintableExcerpt(builder.duplicate(), 80) +
                    "\" is given twice in one object");
    }
    if (builder.errorId() >= 100 && builder.errorId() < 200) {
        // A parse error: the byte where it went wrong, counted from 1.
        const std::size_t byte = builder.errorByte() > 0 ? builder.errorByte() - 1 : 0;
        throw Error::Coded("case_damaged", Damaged(where, text, byte, line, Reason(builder.error())));
    }
    // A number beyond double precision, and the like.
    throw Error::Coded("case_damaged", PrintableText(where) + " is damaged: " + PrintableExcerpt(Reason(builder.error()), 120));
}

}  // namespace zun
