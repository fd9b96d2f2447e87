// Turns the translation files in i18n/ (as lupdate writes them) into what the
// programs that do not read Qt's .qm files use:
//
//   ts_catalogue cpp FILE.cpp A.ts B.ts     the core's catalogue, as C++
//   ts_catalogue json FILE.json A.ts CONTEXT...
//                                           one language's texts of the named
//                                           contexts, as the page loads them:
//                                           {"context": {"source": "text"}}
//   ts_catalogue check A.ts ...             fails on an unfinished text, on
//                                           placeholders (%1, %s, %n) that
//                                           differ between text and source, or
//                                           on a key letter "(&V)" right after
//                                           a bracket (a unit read twice)
//   ts_catalogue glossary GLOSSARY.tsv EN.ts ZH.ts
//                                           fails where a Chinese text says a
//                                           glossary term another way, or
//                                           leaves out the term its English
//                                           text names
//
// Standard C++ only, so that every build (the browser edition's too) runs it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One message of a translation file. A text with a non-empty comment is left out of both generated
// catalogues, and a text whose translation element is missing or of type "unfinished" is marked
// unfinished.
struct Text {
    std::string context, source, comment, translation;
    bool unfinished = false;
};

// One parsed translation file. Its texts keep the file's order, including duplicates, and exclude
// vanished and obsolete messages.
struct TsFile {
    std::string path;
    std::string language;  // as the file names it: "en", "zh_TW"
    std::vector<Text> texts;
};

// Replaces the five named XML entities and numeric character references with their UTF-8 bytes.
// Any other entity, or an '&' with no later ';', throws. Example: "&#233;" gives cp 233, which is
// below 0x800, so two bytes: 0xC0|3 = 0xC3 and 0x80|41 = 0xA9.
std::string Decoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::size_t end = s.find(';', i);
        // The search runs to the end of the string, not the end of a word, so a stray '&' fails
        // only when no ';' follows anywhere.
        if (end == std::string::npos) throw std::runtime_error("an '&' without its ';'");
        const std::string name = s.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (!name.empty() && name[0] == '#') {
            // "#x" means hexadecimal, and any other "#" form is read as decimal. std::stoul throws
            // on a reference with no digits.
            unsigned long cp = name.size() > 1 && name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16)
                                                                 : std::stoul(name.substr(1), nullptr, 10);
            // Standard UTF-8 length classes: below 0x80 is one byte, below 0x800 two, below
            // 0x10000 three, and four otherwise.
            if (cp < 0x80)
                out += static_cast<char>(cp);
            else if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (cp >> 18));
                out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
        } else {
            throw std::runtime_error("an unknown entity &" + name + ";");
        }
        // The loop's ++i then steps past the ';'.
        i = end;
    }
    return out;
}

// The text between <tag ...> and </tag> from `from` on, within `limit`;
// npos when the tag is not there. `attributes` receives the opening tag's.
// Every search stays within [from, limit): a file is read in one pass.
std::size_t Element(const std::string& xml, const std::string& tag, std::size_t from, std::size_t limit,
                    std::string& body, std::string* attributes = nullptr) {
    // Truncating the view to `limit` keeps both the opening-tag search and the closing-tag search
    // inside one context or message.
    const std::string_view span = std::string_view(xml).substr(0, std::min(limit, xml.size()));
    std::size_t at = from;
    for (;;) {
        at = span.find("<" + tag, at);
        // A match needs at least one character after "<tag", because that character is tested
        // next.
        if (at == std::string::npos || at + 1 + tag.size() >= span.size()) return std::string::npos;
        const char next = span[at + 1 + tag.size()];
        // The character after the name must end it, so searching for "name" skips a longer tag
        // that merely begins with it.
        if (next == '>' || next == ' ' || next == '/') break;
        ++at;
    }
    const std::size_t open = span.find('>', at);
    if (open == std::string::npos) throw std::runtime_error("an unclosed <" + tag + ">");
    if (attributes) *attributes = xml.substr(at + 1 + tag.size(), open - at - 1 - tag.size());
    // A self-closing tag such as <translation type="unfinished"/> yields an empty body. Its
    // attributes are still returned.
    if (xml[open - 1] == '/') {
        body.clear();
        return open + 1;
    }
    const std::size_t close = span.find("</" + tag + ">", open);
    if (close == std::string::npos) throw std::runtime_error("<" + tag + "> is not closed");
    // Only the body is entity-decoded. The attributes stay raw.
    body = Decoded(xml.substr(open + 1, close - open - 1));
    // Points just past "</tag>". For "name", that is 4 + 3 characters after `close`.
    return close + tag.size() + 3;
}

// Returns the first name="value" in the raw attribute text, or "" if absent. It matches by
// substring, so a longer attribute name ending in `name` also matches.
std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::size_t at = attributes.find(name + "=\"");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 2;
    return attributes.substr(start, attributes.find('"', start) - start);
}

// Parses a .ts file with plain string searches rather than a full XML parser.
TsFile Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // A translation file is a few hundred KiB; anything past 64 MiB is not one.
    constexpr std::streamoff kLargest = 64LL << 20;
    // The size is checked before the read, so a huge file is refused without being loaded.
    in.seekg(0, std::ios::end);
    if (in.tellg() > kLargest) throw std::runtime_error(path + " runs on past 64 MiB");
    in.seekg(0);
    std::stringstream ss;
    ss << in.rdbuf();
    // End-of-file is the normal ending of rdbuf streaming. Only another failure counts as a read
    // error.
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + path);
    const std::string xml = ss.str();
    TsFile file{path, "", {}};
    std::string body, attributes;
    // This also decodes the whole body of <TS> once, so an unknown entity anywhere in the file
    // fails the read here.
    if (Element(xml, "TS", 0, xml.size(), body, &attributes) == std::string::npos)
        throw std::runtime_error(path + " is not a translation file");
    file.language = Attribute(attributes, "language");
    std::size_t at = 0;
    for (;;) {
        // Contexts are scanned in order. Each search starts at the previous context's closing tag.
        const std::size_t start = xml.find("<context>", at);
        if (start == std::string::npos) break;
        const std::size_t end = xml.find("</context>", start);
        if (end == std::string::npos) throw std::runtime_error("<context> is not closed");
        std::string context;
        // If a context has no <name>, `context` stays empty.
        Element(xml, "name", start, end, context);
        std::size_t m = start;
        for (;;) {
            const std::size_t ms = xml.find("<message", m);
            // A message counts only if it starts before its context closes. A later match belongs
            // to the next context.
            if (ms == std::string::npos || ms >= end) break;
            const std::size_t me = xml.find("</message>", ms);
            if (me == std::string::npos || me > end) throw std::runtime_error("<message> is not closed");
            Text t;
            t.context = context;
            Element(xml, "source", ms, me, t.source);
            Element(xml, "comment", ms, me, t.comment);
            std::string tr, trAttributes;
            if (Element(xml, "translation", ms, me, tr, &trAttributes) != std::string::npos) {
                const std::string type = Attribute(trAttributes, "type");
                // Vanished and obsolete texts are dropped entirely, so neither the catalogue nor
                // any check sees them.
                if (type == "vanished" || type == "obsolete") {
                    m = me;
                    continue;
                }
                t.unfinished = type == "unfinished";
                t.translation = tr;
            } else {
                // A message with no <translation> element at all counts as unfinished.
                t.unfinished = true;
            }
            file.texts.push_back(std::move(t));
            m = me;
        }
        at = end;
    }
    return file;
}

// The text quoted, '"' and '\\' escaped, a control character written with
// `control` (a printf format of its code).
std::string Quoted(const std::string& s, const char* control) {
    // Bytes of 0x80 and above pass through unchanged, so UTF-8 text stays as it is.
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            // A control byte is formatted with `control`, and the 8-byte buffer holds any escape
            // the formats used here produce.
            std::snprintf(buf, sizeof buf, control, c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The octal escape always has exactly three digits. C++ reads at most three octal digits, so a
// digit that follows in the text is not absorbed into the escape.
std::string CString(const std::string& s) { return Quoted(s, "\\%03o"); }

// The text's placeholders, sorted: %1…%99, %n, and printf's %s, %d.
std::vector<std::string> Placeholders(const std::string& s) {
    // Sorting lets a translation reorder its placeholders. A different count or kind still makes
    // the two lists differ.
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '%') continue;
        std::size_t j = i + 1;
        // "%%" is a literal percent sign and is skipped as a pair.
        if (s[j] == '%') {
            i = j;
            continue;
        }
        // Qt's "%L1" is kept with its L. For example, "%L1 of %2" yields {"%2", "%L1"}.
        if (s[j] == 'L' && j + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[j + 1]))) ++j;
        if (std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            // All the digits are taken, so "%12" is a single placeholder, not "%1" followed by
            // "2".
            found.push_back(s.substr(i, j - i));
        } else if (s[j] == 'n' || s[j] == 's' || s[j] == 'd') {
            found.push_back(s.substr(i, 2));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Writes the file whole or not at all: beside it under a temporary name,
// every write checked, synced, then renamed over it; created with the
// umask's mode.
void WriteWhole(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".part";
    // O_TRUNC discards any .part file left over from an earlier run.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(errno));
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        // An interrupted write is retried. A write that returns 0 ends the loop as a failure, so
        // the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // fsync's errno is saved before close, which could overwrite it.
    const int error = errno;
    // close is called even after a failed write, so the descriptor is never leaked.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // If everything up to close succeeded, the failure is the rename's errno. Otherwise it is
        // the saved write or fsync errno.
        const int why = ok ? errno : error;
        // The partly written file is removed, and the previous `path` is left untouched.
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(why));
    }
}

// Maps a file's language attribute to the enumerator name used in the generated code. Any other
// code throws, so the generated catalogue can name only these two languages.
const char* LanguageEnum(const std::string& language) {
    if (language == "en") return "English";
    if (language == "zh_TW") return "Chinese";
    throw std::runtime_error("no such language in the program: " + language);
}

// Emits one array per file and one switch case per language. The output is written only after
// every file has been converted.
int Cpp(const std::string& out, const std::vector<TsFile>& files) {
    std::string cpp =
        "// Generated from i18n/*.ts by ts_catalogue: edit those, not this.\n"
        "#include \"common/texts.hpp\"\n\nnamespace zun {\nnamespace {\n";
    std::string cases;
    for (const TsFile& f : files) {
        const std::string name = std::string("k") + LanguageEnum(f.language) + "Texts";
        cpp += "const CatalogueText " + name + "[] = {\n";
        std::size_t count = 0;
        for (const Text& t : f.texts) {
            // Unfinished texts and texts with a comment are left out. The count reflects only what
            // was written.
            if (t.unfinished || !t.comment.empty()) continue;
            cpp += "    {" + CString(t.context) + ", " + CString(t.source) + ", " + CString(t.translation) + "},\n";
            ++count;
        }
        // C++ forbids an empty array, so one blank row is written. The count returned for the
        // language stays 0.
        if (count == 0) cpp += "    {\"\", \"\", \"\"},\n";
        cpp += "};\n";
        cases += "    case Language::" + std::string(LanguageEnum(f.language)) + ": return {" + name + ", " +
                 std::to_string(count) + "};\n";
    }
    // A language with no array, including the design texts, falls to the default case and gets an
    // empty catalogue.
    cpp += "}  // namespace\n\nCatalogue CatalogueOf(Language language) {\n    switch (language) {\n" + cases +
           "    default: return {nullptr, 0};\n    }\n}\n\n}  // namespace zun\n";
    WriteWhole(out, cpp);
    return 0;
}

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else as it is.
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Contexts appear in the order given on the command line. A named context with no usable texts
// becomes an empty object. The file's language is not checked.
int Json(const std::string& out, const TsFile& file, const std::vector<std::string>& contexts) {
    std::string json = "{";
    for (std::size_t k = 0; k < contexts.size(); ++k) {
        // The first context is preceded by a newline and each later one by a comma, so the output
        // never has a trailing comma.
        json += (k ? ",\n" : "\n") + JsonString(contexts[k]) + ": {";
        bool first = true;
        for (const Text& t : file.texts) {
            // These are the same filters as the C++ catalogue, so both outputs list the same
            // texts.
            if (t.context != contexts[k] || t.unfinished || !t.comment.empty()) continue;
            json += (first ? "\n  " : ",\n  ") + JsonString(t.source) + ": " + JsonString(t.translation);
            first = false;
        }
        json += "}";
    }
    WriteWhole(out, json + "\n}\n");
    return 0;
}

// Each text reports at most one fault: the first rule it breaks, checked in this order.
int Check(const std::vector<TsFile>& files) {
    int faults = 0;
    for (const TsFile& f : files) {
        for (const Text& t : f.texts) {
            const std::string where = f.path + ": [" + t.context + "] \"" + t.source + "\"";
            // An empty translation also counts, even if the file does not mark it unfinished.
            if (t.unfinished || t.translation.empty()) {
                std::cerr << where << ": no finished translation\n";
                ++faults;
            } else if (Placeholders(t.source) != Placeholders(t.translation)) {
                std::cerr << where << ": the placeholders of \"" << t.translation << "\" differ\n";
                ++faults;
            } else if (t.translation.find(")(&") != std::string::npos ||
                       t.translation.find("\xEF\xBC\x89(&") != std::string::npos) {
                // "電壓(V)(&V)" shows as 電壓(V)(V): the unit said twice.
                std::cerr << where << ": \"" << t.translation
                          << "\" puts its key letter in brackets after a bracket: it reads as a unit said twice\n";
                ++faults;
            }
        }
    }
    if (faults) std::cerr << faults << " text(s) to mend\n";
    // Returns 1 for faults, while main returns 2 for an error, so a caller can tell a bad text
    // from a failed run.
    return faults ? 1 : 0;
}

// One line of the glossary: an English term; its one Chinese term, then the
// words a text may say instead where the term is part of a longer phrase
// ("電動" in 電動模式 for "motor mode"); and the other ways of saying it
// that no text may use.
struct Term {
    // Matched case-insensitively as a whole word in English text.
    std::string english;
    // The first entry is the term named in messages. Every entry counts as saying the term.
    std::vector<std::string> chinese;
    // Plain substrings. Any occurrence in a Chinese text is a fault.
    std::vector<std::string> others;
    // The glossary line the term came from, counting blank and comment lines too.
    int line = 0;
};

// Empty fields are kept: "a\t\tb" gives {"a", "", "b"}, and a trailing separator adds a final "".
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = line.find(separator, at);
        // When `end` is npos, substr takes the rest of the line.
        fields.push_back(line.substr(at, end - at));
        if (end == std::string::npos) return fields;
        at = end + 1;
    }
}

std::vector<Term> ReadGlossary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // A glossary is a few KiB; anything past 1 MiB is not one.
    in.seekg(0, std::ios::end);
    if (in.tellg() > (1 << 20)) throw std::runtime_error(path + " runs on past 1 MiB");
    in.seekg(0);
    std::vector<Term> terms;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Blank lines and lines starting with '#' are skipped. `n` still counts them, so error
        // messages give the line's place in the file.
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = Fields(line, '\t');
        // Exactly two or three tab-separated fields are required. The English term and the Chinese
        // field must not be empty.
        if (f.size() < 2 || f.size() > 3 || f[0].empty() || f[1].empty())
            throw std::runtime_error(path + ":" + std::to_string(n) +
                                     ": a term is: English, TAB, Chinese (then the words allowed within a phrase), "
                                     "and optionally TAB, the other ways; words separated by spaces");
        Term t{f[0], {}, {}, n};
        // Runs of spaces produce empty words, which are dropped.
        for (const std::string& c : Fields(f[1], ' '))
            if (!c.empty()) t.chinese.push_back(c);
        if (f.size() == 3)
            for (const std::string& o : Fields(f[2], ' '))
                if (!o.empty()) t.others.push_back(o);
        terms.push_back(std::move(t));
    }
    // Reaching end-of-file also sets failbit, so only badbit signals a real read error.
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return terms;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether `text` names `term` as a word (any case, a plural "s" or "es" too).
bool Names(const std::string& text, const std::string& term) {
    // Case folding uses the C locale's tolower, so only ASCII letters change case.
    std::string lower = text, word = term;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        // A match that continues a longer word, such as "overload" for "load", is skipped and the
        // search resumes one character later.
        if (at > 0 && IsWordCharacter(lower[at - 1])) continue;
        std::size_t end = at + word.size();
        // For example, term "box" in "boxes": end is 3, "es" follows and ends the text, so the
        // term is named.
        if (lower.compare(end, 2, "es") == 0 && (end + 2 == lower.size() || !IsWordCharacter(lower[end + 2])))
            return true;
        // For term "brake" in "brakes off", the 's' is taken and the space after it ends the word.
        // "braked" fails because 'd' is a word character.
        if (end < lower.size() && lower[end] == 's') ++end;
        if (end == lower.size() || !IsWordCharacter(lower[end])) return true;
    }
    return false;
}

// Checks each Chinese text in two ways: against the forbidden variants, and against the terms its
// English text names.
int CheckGlossary(const std::vector<Term>& terms, const TsFile& english, const TsFile& chinese) {
    std::vector<const Text*> englishTexts;
    for (const Text& t : english.texts) englishTexts.push_back(&t);
    // The English wording is looked up by context, source and comment. If the English file has no
    // non-empty translation for it, the source text is used.
    const auto englishOf = [&](const Text& t) -> const std::string& {
        for (const Text* e : englishTexts)
            if (e->context == t.context && e->source == t.source && e->comment == t.comment && !e->translation.empty())
                return e->translation;
        return t.source;
    };
    int faults = 0;
    for (const Text& t : chinese.texts) {
        const std::string where =
            chinese.path + ": [" + t.context + "] \"" + t.source + "\" as \"" + t.translation + "\"";
        const std::string& said = englishOf(t);
        for (const Term& term : terms) {
            for (const std::string& other : term.others) {
                // Each variant found counts as its own fault, even within one text.
                if (t.translation.find(other) != std::string::npos) {
                    std::cerr << where << ": says " << other << " where the glossary says " << term.chinese[0] << " ("
                              << term.english << ")\n";
                    ++faults;
                }
            }
            // The English word itself is an option's, a column's or a key's name.
            const bool says =
                std::any_of(term.chinese.begin(), term.chinese.end(),
                            [&](const std::string& c) { return t.translation.find(c) != std::string::npos; }) ||
                Names(t.translation, term.english);
            // This is reported only when the English names the term and the Chinese contains none
            // of its allowed words and not the English term itself.
            if (Names(said, term.english) && !says) {
                std::cerr << where << ": its English names \"" << term.english << "\" but it does not say "
                          << term.chinese[0] << "\n";
                ++faults;
            }
        }
    }
    if (faults) std::cerr << faults << " glossary fault(s) to mend\n";
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // Exit codes: 0 on success, 1 for faults found by check or glossary, and 2 for any usage,
        // read or write error.
        if (args.empty()) throw std::runtime_error("usage: ts_catalogue cpp|json|check|glossary ...");
        const std::string& mode = args[0];
        if (mode == "json") {
            // At least one context must be named after the .ts file.
            if (args.size() < 4) throw std::runtime_error("usage: ts_catalogue json FILE.json A.ts CONTEXT...");
            return Json(args[1], Read(args[2]), std::vector<std::string>(args.begin() + 3, args.end()));
        }
        if (mode == "glossary") {
            if (args.size() != 4) throw std::runtime_error("usage: ts_catalogue glossary GLOSSARY.tsv EN.ts ZH.ts");
            return CheckGlossary(ReadGlossary(args[1]), Read(args[2]), Read(args[3]));
        }
        // In cpp mode args[1] is the output path and the .ts files start at args[2]. In any other
        // mode every argument after the mode is read as a .ts file.
        const std::size_t first = mode == "cpp" ? 2 : 1;
        // cpp with only an output path passes this check. It writes a catalogue whose switch has
        // only the default case.
        if (args.size() < first) throw std::runtime_error("too few arguments for " + mode);
        std::vector<TsFile> files;
        // Every file is read before the mode is known to be valid, so an unknown mode with an
        // unreadable argument reports the read error first.
        for (std::size_t i = first; i < args.size(); ++i) files.push_back(Read(args[i]));
        if (mode == "cpp") return Cpp(args[1], files);
        // check with no files finds no faults and returns 0.
        if (mode == "check") return Check(files);
        throw std::runtime_error("no such mode: " + mode);
    } catch (const std::exception& e) {
        // Both runtime_error messages from this file and standard-library exceptions, such as
        // those from std::stoul, end here.
        std::cerr << "ts_catalogue: " << e.what() << "\n";
        return 2;
    }
}
