/*
 * Runs the zun-size command line and holds the helpers that its subcommands share. Run calls
 * RunCommand, turns any error that escapes into a message, and counts a failed write of standard
 * output as an error. RunCommand chooses the language and sets it for the run through RunLanguage,
 * builds the CLI11 app with every subcommand, translates its help, refuses an empty inline option
 * value, and parses. UsageErrorText turns parse errors into usage messages that suggest the
 * nearest name or list every missing option. Each subcommand writes its exit code into a status
 * integer it receives by reference.
 */
#include "cli/cli_support.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "common/error.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "report/report_facts.hpp"

namespace zun::cli {

// The text must equal std::to_string of a class's number exactly, so a unit or spaces give
// nothing.
std::optional<VoltageClass> ParseVoltage(const std::string& text) {
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) {
        if (text == std::to_string(VoltageNumber(v))) return v;
    }
    return std::nullopt;
}

CLI::Validator VoltageOption() {
    // "380" or "380V", as the window's list writes it; the value becomes "380".
    return CLI::Validator(
        [](std::string& text) {
            const auto voltage = VoltageOfText(text);
            // Returning a message rejects the value; returning an empty string accepts it, after
            // the text has been rewritten to the bare number.
            if (!voltage) return Fill(ZUN_TR("zun-size", "'%1' is not 220, 380 or 440"), {text});
            text = std::to_string(VoltageNumber(*voltage));
            return std::string();
        },
        "220|380|440", "voltage class");
}

// Every error message passes through ErrorBoxText and PrintableText, and the result is always
// kExitError, so callers can return it directly.
int ReportError(std::ostream& err, const std::string& text) {
    err << PrintableText(ErrorBoxText(text)) << "\n";
    return kExitError;
}

// Builds "zun-size: lift: --speed: text" for the case "lift" and the entry "speed"; the case part
// is dropped when the name is absent or empty, and the option part when the failure names no
// entry.
int ReportFailure(std::ostream& err, const Error& failure, const std::optional<std::string>& caseName) {
    return ReportError(err, "zun-size: " + (caseName && !caseName->empty() ? *caseName + ": " : std::string()) +
                                (failure.entry().empty() ? std::string() : "--" + failure.entry() + ": ") +
                                failure.text());
}

std::optional<std::string> NearestName(const std::string& word, const std::vector<std::string>& candidates) {
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string a = lower(word);
    // An empty word has nothing to suggest, and a word longer than 64 characters is refused, which
    // bounds the table built for each candidate.
    if (a.empty() || a.size() > 64) return std::nullopt;
    std::optional<std::string> best;
    // Starting at 3 admits only distances of 0 to 2; the strict comparison keeps the earlier
    // candidate when two tie.
    std::size_t bestDistance = 3;
    for (const std::string& candidate : candidates) {
        const std::string b = lower(candidate);
        // Optimal string alignment distance.
        std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
        for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
        for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
                // Two swapped adjacent letters cost a single edit, so "--tabel" is one edit from
                // "--table".
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
                }
            }
        }
        const std::size_t distance = d[a.size()][b.size()];
        // Within two edits, and fewer than half the word's letters.
        if (distance < bestDistance && distance * 2 < std::max<std::size_t>(a.size(), 2)) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

namespace {

// An option written as "--name=" with nothing after the sign: CLI11 would
// take the next argument as its value.
std::optional<std::string> EmptyInlineValue(int argc, const char* const* argv) {
    // Starts at 1 to skip the program name, and stops at "--", after which arguments are not
    // options.
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--") break;
        // The argument must be longer than "--=" and hold exactly one '=', as its last character:
        // "--table=" gives "--table", while "--name=a=" and "--table=x" pass.
        if (arg.size() > 3 && arg.substr(0, 2) == "--" && arg.back() == '=' && arg.find('=') == arg.size() - 1) {
            return std::string(arg.substr(0, arg.size() - 1));
        }
    }
    return std::nullopt;
}

// The language of the run: --lang anywhere before "--" (taken out of the
// arguments CLI11 reads), else the environment's ZUN_LANG, else the texts
// as designed, which scripts and saved outputs rely on.
struct LanguageChoice {
    // Design unless --lang or ZUN_LANG names a language that ParseLanguage accepts.
    Language language = Language::Design;
    // The arguments without --lang and its value, kept as pointers into the given argv, so argv
    // must outlive their use.
    std::vector<const char*> arguments;
    std::string error;    // a language zun-size does not have, or --lang given twice: a usage error
    std::string warning;  // ZUN_LANG names no language: the texts as designed, said
};

// Removes every --lang in one pass over the arguments, and falls back to ZUN_LANG only when no
// --lang was given at all.
LanguageChoice ChooseLanguage(int argc, const char* const* argv) {
    LanguageChoice c;
    std::optional<std::string> tag;
    std::string from = "--lang";
    for (int k = 0; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // From "--" on, every argument passes through unchanged, so a --lang after it is left for
        // CLI11.
        if (k > 0 && arg == "--") {
            c.arguments.insert(c.arguments.end(), argv + k, argv + argc);
            break;
        }
        const bool spaced = arg == "--lang", joined = arg.rfind("--lang=", 0) == 0;
        if (k > 0 && (spaced || joined)) {
            if (tag) c.error = Fill(ZUN_TR("zun-size", "%1 is given more than once"), {"--lang"});
            // The spaced form takes the next argument as its value, or an empty value when --lang
            // comes last; a second --lang records the error, but its value still replaces the
            // first.
            tag = spaced ? (k + 1 < argc ? std::string(argv[++k]) : std::string()) : std::string(arg.substr(7));
            continue;
        }
        c.arguments.push_back(argv[k]);
    }
    if (!tag) {
        if (const char* env = std::getenv("ZUN_LANG"); env && *env) {
            tag = env;
            from = "ZUN_LANG";
        }
    }
    // Once a usage error is recorded, the tag is not parsed at all.
    if (tag && c.error.empty()) {
        if (const auto language = ParseLanguage(*tag)) {
            c.language = *language;
        } else {
            const std::string refused =
                Fill(ZUN_TR("zun-size", "%1: '%2' is not a language of zun-size (en, zh-TW or design)"),
                     {from, PrintableExcerpt(*tag, 40)});
            // The environment's choice is a wish: the run goes on as designed.
            (from == "--lang" ? c.error : c.warning) = refused;
        }
    }
    return c;
}

// Sets the language for one run and restores the one before.
class RunLanguage {
public:
    // Saves the language in force and sets the run's language; the destructor restores the saved
    // one, and copying is deleted so the restore happens only once.
    explicit RunLanguage(Language language) : before_(TextLanguage()) { SetTextLanguage(language); }
    ~RunLanguage() { SetTextLanguage(before_); }
    RunLanguage(const RunLanguage&) = delete;
    RunLanguage& operator=(const RunLanguage&) = delete;

private:
    Language before_;
};

// The subcommand the arguments chose, if any.
CLI::App* ChosenCommand(CLI::App& app) {
    // Returns the first subcommand that CLI11 marked as parsed, or null when there is none.
    for (CLI::App* sub : app.get_subcommands({})) {
        if (sub->parsed()) return sub;
    }
    return nullptr;
}

namespace {

// CLI11's own words in its usage errors, said in the language of the run
// (CLI11 keeps only the text, so the text is read by its shape: the template
// itself, each %N standing for one part). A shape not listed is left as
// CLI11 wrote it. The text holds what the user typed, of any length, so it
// is read in one pass, left to right, with no backtracking.
struct CliErrorShape {
    const char* text;
    const char* parts;  // for each %N in order: 'a' any text, 'e' any or none, 'n' digits, 'w' a word, 'T' a type word
};

// Shapes are tried in this order and the first that reads the whole text wins, so the open "%1 is
// required" stands last.
constexpr CliErrorShape kCliErrorShapes[] = {
    {ZUN_TR_NOOP("zun-size", "A subcommand is required"), ""},
    {ZUN_TR_NOOP("zun-size", "%1: At Most %2 required but received %3"), "ann"},
    {ZUN_TR_NOOP("zun-size", "%1: At least %2 required but received %3"), "ann"},
    {ZUN_TR_NOOP("zun-size", "%1: %2 required %3 missing"), "anT"},
    {ZUN_TR_NOOP("zun-size", "%1: %2 not in {%3}"), "aee"},
    {ZUN_TR_NOOP("zun-size", "%1 requires %2"), "ww"},
    {ZUN_TR_NOOP("zun-size", "%1 excludes %2"), "ww"},
    {ZUN_TR_NOOP("zun-size", "The following arguments were not expected: %1"), "a"},
    {ZUN_TR_NOOP("zun-size", "The following argument was not expected: %1"), "a"},
    {ZUN_TR_NOOP("zun-size", "Could not convert: %1 = %2"), "ae"},
    {ZUN_TR_NOOP("zun-size", "%1: too many inputs for a flag"), "a"},
    {ZUN_TR_NOOP("zun-size", "%1: Should be true/false or a number"), "a"},
    {ZUN_TR_NOOP("zun-size", "Expected exactly %1 arguments to %2, got %3"), "nan"},
    {ZUN_TR_NOOP("zun-size", "%1 is required"), "w"},
};

// The parts of `what` read by `shape`, or nothing when it has another shape.
// Each part ends at the first place its following words stand (the last
// words at the end).
std::optional<std::array<std::string, 3>> ReadShape(std::string_view what, const CliErrorShape& shape) {
    // Walks the template from left to right: each literal run must appear in the error text at the
    // current place, and each hole takes the text up to where the words after it are found.
    const std::string_view text = shape.text;
    std::array<std::string, 3> parts;
    std::size_t at = 0, k = 0, part = 0;
    while (k < text.size()) {
        const bool hole = text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '3';
        if (!hole) {
            const std::size_t end = std::min(text.find('%', k + 1), text.size());
            const std::string_view words = text.substr(k, end - k);
            if (what.substr(at, words.size()) != words) return std::nullopt;
            at += words.size();
            k = end;
            continue;
        }
        const char kind = shape.parts[part];
        const std::size_t next = std::min(text.find('%', k + 2), text.size());
        const std::string_view after = text.substr(k + 2, next - k - 2);
        // A hole with no words after it takes the rest of the text.
        std::size_t end = what.size();
        // When closing words follow the hole, they must end the error text and the value runs up
        // to them: "%1 is required" read against "--file is required" gives "--file".
        if (next == text.size() && !after.empty()) {
            // The last words close the text.
            if (what.size() < at + after.size() || what.substr(what.size() - after.size()) != after)
                return std::nullopt;
            end = what.size() - after.size();
        } else if (!after.empty()) {
            // Otherwise the value ends at the first later occurrence of the next words; for every
            // kind but 'e' the search starts one character past the value's start, so only an 'e'
            // value can be empty.
            end = what.find(after, kind == 'e' ? at : at + 1);
            if (end == std::string_view::npos) return std::nullopt;
        }
        const std::string_view value = what.substr(at, end - at);
        const auto all = [&](auto ok) { return std::all_of(value.begin(), value.end(), ok); };
        const bool fits =
            kind == 'e' ||
            (!value.empty() && (kind == 'a' || (kind == 'n' && all([](char c) { return c >= '0' && c <= '9'; })) ||
                                (kind == 'w' && all([](char c) { return c != ' '; })) ||
                                (kind == 'T' && all([](char c) { return c >= 'A' && c <= 'Z'; }))));
        if (!fits) return std::nullopt;
        // A type word ("TEXT") is one of CLI11's words, said in the language.
        parts[static_cast<std::size_t>(text[k + 1] - '1')] =
            kind == 'T' ? std::string(Translate("zun-size", std::string(value).c_str())) : std::string(value);
        ++part;
        at = end;
        k += 2;
    }
    // Text left over after the last words means another shape, so the read fails.
    if (at != what.size()) return std::nullopt;
    return parts;
}

std::string CliErrorText(const std::string& what) {
    // In the designed language the text stays as CLI11 wrote it; otherwise the translated template
    // of the first shape that reads the text is filled with the three parts.
    if (TextLanguage() == Language::Design) return what;
    for (const CliErrorShape& shape : kCliErrorShapes) {
        if (const auto parts = ReadShape(what, shape)) {
            return Fill(Translate("zun-size", shape.text), {(*parts)[0], (*parts)[1], (*parts)[2]});
        }
    }
    return what;
}

}  // namespace

// A usage error as a new user needs it: an unknown word with the nearest
// command or option, every missing option at once.
std::string UsageErrorText(CLI::App& app, const CLI::ParseError& e) {
    CLI::App* sub = ChosenCommand(app);
    // The leftover words are read in order, and the first one that can be named wins: at the top
    // level, a word without a leading '-' is an unknown command; a word starting with "--" is an
    // unknown option, matched against the chosen subcommand's long names, or else the program's.
    // Other words are passed over.
    if (dynamic_cast<const CLI::ExtrasError*>(&e) || dynamic_cast<const CLI::RequiredError*>(&e)) {
        // An unknown word first: it may be the missing option misspelt.
        const std::vector<std::string> extras = sub ? sub->remaining() : app.remaining();
        for (const std::string& word : extras) {
            if (!sub && word.rfind('-', 0) != 0) {
                std::vector<std::string> commands;
                for (const CLI::App* c : app.get_subcommands({})) commands.push_back(c->get_name());
                const auto near = NearestName(word, commands);
                const std::string unknown = Fill(ZUN_TR("zun-size", "unknown command '%1'"), {word});
                return near ? Fill(ZUN_TR("zun-size", "%1; did you mean '%2'?"), {unknown, *near}) : unknown;
            }
            if (word.rfind("--", 0) == 0) {
                // Anything from '=' on is cut off, so "--tabel=x" is matched as "--tabel".
                const std::string name = word.substr(0, word.find('='));
                std::vector<std::string> options;
                for (const CLI::Option* o : (sub ? sub : &app)->get_options()) {
                    for (const std::string& l : o->get_lnames()) options.push_back("--" + l);
                }
                const auto near = NearestName(name, options);
                const std::string unknown =
                    sub ? Fill(ZUN_TR("zun-size", "unknown option '%1' for %2"), {name, sub->get_name()})
                        : Fill(ZUN_TR("zun-size", "unknown option '%1'"), {name});
                return near ? Fill(ZUN_TR("zun-size", "%1; did you mean %2?"), {unknown, *near}) : unknown;
            }
        }
    }
    // Lists every required option of the chosen subcommand that was given no value, by its first
    // long name, or by its own name when it has no long name.
    if (dynamic_cast<const CLI::RequiredError*>(&e) && sub) {
        std::vector<std::string> missing;
        for (const CLI::Option* o : sub->get_options()) {
            if (o->get_required() && o->count() == 0) {
                missing.push_back(o->get_lnames().empty() ? o->get_name() : "--" + o->get_lnames().front());
            }
        }
        if (!missing.empty()) {
            // One name stands alone, two read "a and b", and three read "a, b and c".
            std::string list = missing.back();
            if (missing.size() > 1) {
                std::string most = missing.front();
                for (std::size_t k = 1; k + 1 < missing.size(); ++k) {
                    most = Fill(ZUN_TR("zun-size", "%1, %2"), {most, missing[k]});
                }
                list = Fill(ZUN_TR("zun-size", "%1 and %2"), {most, missing.back()});
            }
            return Fill(ZUN_TR("zun-size", "%1 needs %2"), {sub->get_name(), list});
        }
    }
    // Any other parse error, or one the branches above could not name, becomes CliErrorText's
    // reading of CLI11's own words.
    return CliErrorText(e.what());
}

namespace {

// CLI11's own words in the help, and the names of the default groups.
constexpr const char* kHelpWords[] = {
    ZUN_TR_NOOP("zun-size", "Usage"),       ZUN_TR_NOOP("zun-size", "OPTIONS"),
    ZUN_TR_NOOP("zun-size", "SUBCOMMAND"),  ZUN_TR_NOOP("zun-size", "SUBCOMMANDS"),
    ZUN_TR_NOOP("zun-size", "Positionals"), ZUN_TR_NOOP("zun-size", "REQUIRED"),
    ZUN_TR_NOOP("zun-size", "Needs"),       ZUN_TR_NOOP("zun-size", "Excludes"),
    ZUN_TR_NOOP("zun-size", "TEXT"),        ZUN_TR_NOOP("zun-size", "FLOAT"),
    ZUN_TR_NOOP("zun-size", "INT"),         ZUN_TR_NOOP("zun-size", "UINT"),
    ZUN_TR_NOOP("zun-size", "LANG"),
};
[[maybe_unused]] constexpr const char* kHelpTexts[] = {
    ZUN_TR_NOOP("zun-size", "Options"),
    ZUN_TR_NOOP("zun-size", "Subcommands"),
    ZUN_TR_NOOP("zun-size", "Print this help message and exit"),
    ZUN_TR_NOOP("zun-size", "Display program version information and exit"),
};

// CLI11's layout with the options' column measured in terminal columns, not
// bytes, so that descriptions line up after Chinese words too.
class ColumnFormatter final : public CLI::Formatter {
public:
    // Pads the option's name to the column width in display columns; a name that reaches the width
    // puts its description on the next line, and each line break inside a description is followed
    // by the indent, so continuation lines align.
    std::string make_option(const CLI::Option* opt, bool positional) const override {
        const std::string name = "  " + make_option_name(opt, positional) + make_option_opts(opt);
        const std::string description = make_option_desc(opt);
        const std::size_t width = get_column_width();
        const std::string indent(width, ' ');
        std::string out = PadColumns(name, width);
        if (!description.empty()) {
            if (DisplayColumns(name) >= width) out += "\n" + indent;
            for (const char c : description) {
                out += c;
                if (c == '\n') out += indent;
            }
        }
        return out + "\n";
    }
};

// The help in the language of the run: every description and group the
// commands were given, and CLI11's own words. As designed, nothing changes.
void SayHelpInLanguage(CLI::App& app) {
    // One ColumnFormatter is set on every app; the recursive walk translates each app's
    // description and each option's and subcommand's description and group, and CLI11's own words
    // are relabelled on the formatter.
    if (TextLanguage() == Language::Design) return;
    const auto formatter = std::make_shared<ColumnFormatter>();
    const auto say = [](const std::string& text) { return std::string(Translate("zun-size", text.c_str())); };
    const std::function<void(CLI::App&)> walk = [&](CLI::App& a) {
        a.formatter(formatter);
        a.description(say(a.get_description()));
        for (CLI::Option* o : a.get_options()) {
            o->description(say(o->get_description()));
            o->group(say(o->get_group()));
        }
        for (CLI::App* sub : a.get_subcommands({})) {
            sub->group(say(sub->get_group()));
            walk(*sub);
        }
    };
    walk(app);
    for (const char* word : kHelpWords) formatter->label(word, say(word));
}

}  // namespace

// The language is set before the app is built, so the ZUN_TR texts below are read in it, and
// RunLanguage restores the earlier language when the command returns.
int RunCommand(int givenCount, const char* const* given, std::ostream& out, std::ostream& err) {
    const LanguageChoice language = ChooseLanguage(givenCount, given);
    const RunLanguage run(language.language);
    if (!language.warning.empty()) {
        err << "zun-size: " << ZUN_TR("zun-size", "warning: ") << language.warning
            << ZUN_TR("zun-size", "; the texts as designed are used") << "\n";
    }
    // A --lang error stops the run before parsing, while the ZUN_LANG warning above only informs.
    if (!language.error.empty()) {
        err << "zun-size: " << language.error << "\n";
        err << ZUN_TR("zun-size", "Run 'zun-size --help' for the usage.") << "\n";
        return kExitUsage;
    }
    const int argc = static_cast<int>(language.arguments.size());
    const char* const* argv = language.arguments.data();
    CLI::App app{ZUN_TR("zun-size",
                        "zun-size: sizes a ZUN regenerative feedback unit from the command line, with "
                        "the calculations of the ZUN_ST program")};
    // Exactly one subcommand must be given; none, or more than one, is a usage error.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("zun-size ") + ProgramVersion());
    app.set_help_all_flag("--help-all", ZUN_TR_NOOP("zun-size", "Print the help of every subcommand and exit"));
    // Read before CLI11 reads the rest (ChooseLanguage): listed for the help.
    std::string listedLanguage;
    // Registered only so that the help lists it: listedLanguage is not read afterwards, because
    // ChooseLanguage has already removed --lang from the arguments.
    app.add_option("--lang", listedLanguage,
                   ZUN_TR("zun-size",
                          "The language of the texts: en, zh-TW, or design (the default: "
                          "the texts as designed); else the environment's ZUN_LANG"))
        ->type_name("LANG");
    // The chosen subcommand's callback stores its exit code here during parse, and RunCommand
    // returns that code after a successful parse.
    int status = kExitOk;
    Streams streams{out, err};
    AddSimpleCommand(app, streams, status);
    AddElevatorCommand(app, streams, status);
    AddProfileCommand(app, streams, status);
    AddInertiaCommand(app, streams, status);
    AddBatchCommand(app, streams, status);
    AddCaseCommand(app, streams, status);
    AddSweepCommand(app, streams, status);
    AddMapCommand(app, streams, status);
    AddTraceCommand(app, streams, status);
    AddMachineCommand(app, streams, status);
    AddBusCommand(app, streams, status);
    // Called after every subcommand is added, so their texts are translated as well.
    SayHelpInLanguage(app);
    if (const auto option = EmptyInlineValue(argc, argv)) {
        err << "zun-size: " << Fill(ZUN_TR("zun-size", "%1 is given an empty value"), {PrintableText(*option)}) << "\n";
        err << ZUN_TR("zun-size", "Run 'zun-size --help' for the usage.") << "\n";
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return kExitOk;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        err << "zun-size: " << PrintableText(UsageErrorText(app, e)) << "\n";
        err << ZUN_TR("zun-size", "Run 'zun-size --help' for the usage.") << "\n";
        return kExitUsage;
    }
    return status;
}

}  // namespace

std::string HeadroomText(VoltageClass voltage, float selectionCurrent, const std::vector<float>& permissibleCurrents,
                         const UnitModel& model) {
    const ModelMargin m = MarginOfModel(voltage, selectionCurrent, model, permissibleCurrents);
    // Empty when MarginOfModel gives no share; otherwise the share with one decimal.
    if (!m.sharePercent) return {};
    return Fill(ZUN_TR("Readable", "; the selection current uses %1 % of it"), {FixedText(*m.sharePercent, 1)});
}

void PrintHeadroom(std::ostream& out, const Headroom& headroom, std::size_t width) {
    auto line = [&](const std::string& label, const std::string& value) {
        const std::size_t columns = DisplayColumns(label);
        // Each label is padded to width terminal columns, with at least one space when the label
        // is as wide as width or wider.
        out << "  " << label << std::string(width > columns ? width - columns : 1, ' ') << value << "\n";
    };
    line(ZUN_TR("Readable", "Headroom"), HeadroomText(headroom));
    line(ZUN_TR("Readable", "Beyond it"), HeadroomBeyondText(headroom));
}

void WriteWhole(const std::string& file, const std::string& text, const char* what, Streams s) {
    // "-" sends the text to standard output; any other name is written through FileWrite and then
    // committed.
    if (file == "-") {
        s.out << text;
        return;
    }
    FileWrite out(file, what);
    out.Write(text.data(), text.size());
    out.Commit();
}

namespace {

// True when both paths name one existing file, even by different routes; otherwise their weakly
// canonical forms are compared, which also covers outputs not yet created, and if that fails,
// their lexically normal forms.
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ea, eb;
    if (fs::equivalent(a, b, ea)) return true;
    const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
    return !ea && !eb ? pa == pb : fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace

std::optional<std::string> SameOutputText(const std::vector<std::pair<std::string, std::string>>& outputs) {
    return OutputClashText(outputs, {});
}

std::optional<std::string> OutputClashText(const std::vector<std::pair<std::string, std::string>>& outputs,
                                           const std::vector<std::pair<std::string, std::string>>& inputs) {
    // Empty paths and "-", which means standard output, never clash.
    auto file = [](const std::string& path) { return !path.empty() && path != "-"; };
    // Each output is checked first against every input, then against the outputs after it, and the
    // first clash found is returned: --svg and --report both naming a.svg give the second message.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (!file(outputs[i].second)) continue;
        for (const auto& [name, path] : inputs) {
            if (file(path) && SameFile(outputs[i].second, path)) {
                return Fill(ZUN_TR("zun-size", "%1 would write over %2, the file %3: give it a file of its own"),
                            {outputs[i].first, name, PrintableText(outputs[i].second)});
            }
        }
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (file(outputs[j].second) && SameFile(outputs[i].second, outputs[j].second)) {
                return Fill(ZUN_TR("zun-size", "%1 and %2 name the same file %3: give each its own"),
                            {outputs[i].first, outputs[j].first, PrintableText(outputs[j].second)});
            }
        }
    }
    return std::nullopt;
}

std::pair<std::string, std::string> TableInput(const std::string& table) {
    // Without --table, the file that FindDeratingFile finds is named as the input, so outputs are
    // kept off the default table too.
    if (!table.empty()) return {"--table", table};
    return {ZUN_TR("zun-size", "the derating table it reads"), FindDeratingFile().string()};
}

CLI::Validator NonEmptyPath() {
    return CLI::Validator(
        [](const std::string& text) {
            // An empty path is refused with this message; CLI11 accepts the value when the
            // returned string is empty.
            return text.empty() ? std::string(ZUN_TR("zun-size", "the path is empty")) : std::string();
        },
        "PATH", "non-empty path");
}

// Any Error or standard exception that escapes a command becomes a message and kExitError.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    int status = kExitError;
    try {
        status = RunCommand(argc, argv, out, err);
    } catch (const Error& e) {
        // Not a calculation's failure (those are reported by their command):
        // a report or output that cannot be written, and the like.
        status = ReportError(err, "zun-size: " + e.text());
    } catch (const std::exception& e) {
        status = ReportError(err, std::string("zun-size: ") + e.what());
    }
    // A result that did not reach its reader is no result.
    out.flush();
    // A failed write to standard output, found only after the flush, turns any status into
    // kExitError.
    if (!out) {
        err << "zun-size: " << ZUN_TR("zun-size", "writing the output failed") << "\n";
        return kExitError;
    }
    return status;
}

}  // namespace zun::cli
