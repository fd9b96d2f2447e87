/*
 * Reads, checks and writes sizing cases and projects kept as ordered JSON, and holds every file
 * and text to kMaxCaseFileBytes. A SizingCase wraps one JSON document. Its getters read typed
 * inputs back out of it, and its setters write them in, merging into existing blocks so that keys
 * this code does not know keep their places. Reading goes from bounded text through Guard, so
 * library type errors become case_invalid errors, then through FromJson validation, and ends by
 * setting each case's home folder. Writing first renames relative trace files for the target
 * folder with WrittenTo. Project text may be one case, a project object with a "cases" list, or
 * JSON Lines with one case per line.
 */
#include "cases/case_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "cases/choices.hpp"
#include "cases/json_reader.hpp"
#include "cases/result_json.hpp"
#include "common/error.hpp"
#include "common/file_open.hpp"
#include "common/file_write.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Indexed by the voltage enum value cast to int, so its order has to follow that enum. FromSimple
// and FromElevator store these texts under "choices".
constexpr const char* kVoltageTexts[] = {"220", "380", "440"};

Json Parse(const std::string& text, const std::string& where, std::size_t line = 0) {
    return ReadJson(text, where, line);
}

// Runs `read`; a JSON value of a type this reader did not expect is named
// as damage, never left as the library's own exception.
template <typename Read>
auto Guard(const std::string& where, Read&& read) {
    // Guard returns whatever `read` returns, so it wraps FromJson and ReadProject without changing
    // their result types.
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        std::string reason = e.what();
        // The library's what() text starts with a bracketed tag ending in "] ". Everything up to
        // that separator is dropped, so "[json.exception.type_error.302] type must be string"
        // becomes "type must be string". The excerpt is then cut to 120 characters.
        if (const auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
        throw Error::Coded("case_invalid", Fill(ZUN_TR("CaseFile", "%1 is not a valid case: %2"),
                                                {PrintableText(where), PrintableExcerpt(reason, 120)}));
    }
}

// Reads a whole file into one string, throwing file_too_large as soon as the bound is passed, so
// memory use stays near kMaxCaseFileBytes plus one chunk.
std::string ReadBounded(const fs::path& file) {
    InputFile in = OpenInputFile(file, "The file");
    auto tooLarge = [&file] {
        return Error::Coded("file_too_large",
                            Fill(ZUN_TR("CaseFile", "%1 is larger than %2 MiB: it is not a case file or project"),
                                 {FileNamed("The file", file), std::to_string(kMaxCaseFileBytes >> 20)}));
    };
    // A file's size refuses it before a byte is read; a pipe is read to the bound.
    struct stat st {};
    // The size check works only for regular files. Pipes and devices skip it and are caught by the
    // check inside the loop instead. If fstat fails, reading goes on and the loop still enforces
    // the bound.
    if (::fstat(::fileno(in.get()), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) > kMaxCaseFileBytes) {
        throw tooLarge();
    }
    std::string text;
    // Before each append the text holds at most kMaxCaseFileBytes, so it can grow past the bound
    // by less than one 64 KiB chunk before the check throws.
    char chunk[65536];
    // fread returns 0 both at end of file and on a read error. The loop stops either way, and
    // ferror below tells the two apart.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get())) {
        text.append(chunk, n);
        if (text.size() > kMaxCaseFileBytes) throw tooLarge();
    }
    // errno is read right after the failing fread. A read error throws file_unreadable instead of
    // returning partial text.
    if (std::ferror(in.get())) {
        throw Error::Coded("file_unreadable", Fill(ZUN_TR("Files", "%1 cannot be read: %2"),
                                                   {FileNamed("The file", file), SystemErrorText(errno)}));
    }
    return text;
}

// Uses the same bound and the same comparison as ReadBounded, so any text this writes passes the
// read-side size check.
void WriteText(const fs::path& file, const std::string& text, const char* what) {
    // Nothing is written that could not be read back.
    if (text.size() > kMaxCaseFileBytes) {
        throw Error::Coded("file_too_large",
                           Fill(ZUN_TR("CaseFile", "%1 would be larger than %2 MiB, more than ZUN_ST reads: split it"),
                                {FileNamed(what, file), std::to_string(kMaxCaseFileBytes >> 20)}));
    }
    // Commit runs only after Write returns, so an exception from Write leaves it uncalled.
    FileWrite out(file, what);
    out.Write(text.data(), text.size());
    out.Commit();
}

// Indents by two spaces and leaves non-ASCII UTF-8 as is (ensure_ascii off). Invalid UTF-8 becomes
// U+FFFD instead of throwing. Every saved file ends with a newline.
std::string Dump(const Json& j) { return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"; }

// The one point where FromJson and ExpectTexts fail. `where` is made printable, while `what` is
// inserted as given.
void Expect(bool ok, const std::string& where, const std::string& what) {
    if (!ok) {
        throw Error::Coded("case_invalid",
                           Fill(ZUN_TR("CaseFile", "%1 is not a valid case: %2"), {PrintableText(where), what}));
    }
}

// Only the whole number 1 is version 1: a newer one asks for an update;
// anything else (a text, 1.0, none) is not a version.
void CheckVersion(const Json& doc, const std::string& where, const char* what) {
    const auto at = doc.find("version");
    // `what` only picks the wording, project or case. Any value other than "project" reads as a
    // case.
    const bool project = std::string_view(what) == "project";
    auto invalid = [&](const char* why) {
        return Error::Coded("case_invalid", Fill(project ? ZUN_TR("CaseFile", "%1 is not a valid project: %2")
                                                         : ZUN_TR("CaseFile", "%1 is not a valid case: %2"),
                                                 {PrintableText(where), Translate("CaseFile", why)}));
    };
    if (at == doc.end()) throw invalid(ZUN_TR_NOOP("CaseFile", "it has no \"version\""));
    if (!at->is_number_integer()) throw invalid(ZUN_TR_NOOP("CaseFile", "\"version\" is not a whole number"));
    // Unsigned and signed JSON integers are each compared in their own type. A huge unsigned value
    // such as 2^63 therefore cannot wrap to a negative int64 and pass as an old version.
    const bool newer =
        at->is_number_unsigned() ? at->get<std::uint64_t>() > kCaseVersion : at->get<std::int64_t>() > kCaseVersion;
    // A newer version gets its own code, case_newer, so callers can tell it apart from damage.
    // at->dump() shows the number as written in the file.
    if (newer) {
        throw Error::Coded("case_newer",
                           Fill(project ? ZUN_TR("CaseFile",
                                                 "%1 was saved by a newer ZUN_ST (project version %2); this "
                                                 "one reads version %3: update ZUN_ST to open it")
                                        : ZUN_TR("CaseFile",
                                                 "%1 was saved by a newer ZUN_ST (case version %2); this one "
                                                 "reads version %3: update ZUN_ST to open it"),
                                {PrintableText(where), at->dump(), std::to_string(kCaseVersion)}));
    }
    // Only integers not above kCaseVersion reach this line. Zero and negatives are refused, so the
    // accepted range is 1 to kCaseVersion.
    if (at->get<std::int64_t>() < 1) throw invalid(ZUN_TR_NOOP("CaseFile", "\"version\" is below 1"));
}

// Every value of an object is a text.
void ExpectTexts(const Json& j, const char* key, const std::string& where) {
    // An absent key passes. A present key must be an object whose every value is a string:
    // {"entries": {"current": 5}} fails, naming "entries" and "current".
    if (!j.contains(key)) return;
    Expect(j[key].is_object(), where, Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {key}));
    for (auto it = j[key].begin(); it != j[key].end(); ++it) {
        Expect(it.value().is_string(), where, Fill(ZUN_TR("CaseFile", "\"%1\" \"%2\" is not a text"), {key, it.key()}));
    }
}

// Lenient reader used on documents whose types FromJson has already checked. A missing block, a
// missing key or a non-string value all read as an empty string instead of throwing.
std::string TextAt(const Json& j, const char* object, const char* key) {
    if (!j.contains(object) || !j[object].contains(key) || !j[object][key].is_string()) return {};
    return j[object][key].get<std::string>();
}

// New cases start with format, version, kind, name and notes in this order. ordered_json keeps
// that order in the written file.
Json Header(const char* kind) {
    Json j;
    j["format"] = kCaseFormat;
    j["version"] = kCaseVersion;
    j["kind"] = kind;
    j["name"] = "";
    j["notes"] = "";
    return j;
}

}  // namespace

// Stores the raw texts as typed, not parsed numbers, so a case reopens exactly as entered. An
// unset voltage or condition is written as JSON null.
SizingCase SizingCase::FromSimple(const SimpleSelectionInputs& in, const WorkingConditionProfile* profile) {
    SizingCase c;
    c.doc_ = Header("simple");
    c.doc_["entries"] = Json::object();
    c.doc_["entries"]["current"] = in.currentText;
    c.doc_["entries"]["temperature"] = in.temperatureText;
    c.doc_["entries"]["time"] = in.workingTimeText;
    c.doc_["entries"]["period"] = in.periodText;
    Json choices = Json::object();
    // The enum value cast to int indexes kVoltageTexts. kConditionWords plays the same role for
    // the condition on the next line.
    choices["voltage"] = in.voltage ? Json(kVoltageTexts[static_cast<int>(*in.voltage)]) : Json(nullptr);
    choices["condition"] = in.condition ? Json(kConditionWords[static_cast<int>(*in.condition)]) : Json(nullptr);
    choices["continuous"] = in.continuous;
    c.doc_["choices"] = choices;
    // "profile" is written only when a profile is passed, so Profile() returns nullopt for cases
    // created without one.
    if (profile) {
        Json steps = Json::array();
        for (const ProfileStepTexts& step : *profile) steps.push_back({{"current", step.current}, {"time", step.time}});
        c.doc_["profile"] = steps;
    }
    return c;
}

// kElevatorEntryFields pairs each JSON option name with a pointer to a member of ElevatorTexts, so
// one loop copies every text field. ElevatorInputs reads them back through the same table.
SizingCase SizingCase::FromElevator(const ElevatorTexts& t) {
    SizingCase c;
    c.doc_ = Header("elevator");
    c.doc_["entries"] = Json::object();
    for (const auto& [option, field] : kElevatorEntryFields) c.doc_["entries"][option] = t.*field;
    Json choices = Json::object();
    choices["suspension"] = t.suspension ? Json(kSuspensionTexts[static_cast<int>(*t.suspension)]) : Json(nullptr);
    choices["voltage"] = t.voltage ? Json(kVoltageTexts[static_cast<int>(*t.voltage)]) : Json(nullptr);
    c.doc_["choices"] = choices;
    return c;
}

SizingCase::Kind SizingCase::kind() const {
    // Any kind other than "elevator", including a missing one, reads as Simple. For cases read
    // from files, FromJson has already limited kind to the two known values.
    return doc_.value("kind", "") == "elevator" ? Kind::Elevator : Kind::Simple;
}
std::string SizingCase::name() const { return doc_.value("name", ""); }
void SizingCase::SetName(const std::string& name) { doc_["name"] = name; }
std::string SizingCase::notes() const { return doc_.value("notes", ""); }
void SizingCase::SetNotes(const std::string& notes) { doc_["notes"] = notes; }

// Reverses FromSimple. Missing texts come back empty, and the stored choice texts are turned back
// into choices by VoltageChoice and ConditionChoice.
SimpleSelectionInputs SizingCase::SimpleInputs() const {
    SimpleSelectionInputs in;
    in.currentText = TextAt(doc_, "entries", "current");
    in.temperatureText = TextAt(doc_, "entries", "temperature");
    in.workingTimeText = TextAt(doc_, "entries", "time");
    in.periodText = TextAt(doc_, "entries", "period");
    in.voltage = VoltageChoice(TextAt(doc_, "choices", "voltage"));
    in.condition = ConditionChoice(TextAt(doc_, "choices", "condition"));
    // value() is called only after checking that "choices" exists. FromJson has checked that it is
    // an object and that "continuous" is a boolean. A missing flag reads as false.
    in.continuous = doc_.contains("choices") && doc_["choices"].value("continuous", false);
    return in;
}

ElevatorTexts SizingCase::ElevatorInputs() const {
    ElevatorTexts t;
    // Only keys present in "entries" overwrite a field, so an absent option keeps ElevatorTexts'
    // default instead of becoming empty.
    for (const auto& [option, field] : kElevatorEntryFields) {
        if (doc_.contains("entries") && doc_["entries"].contains(option)) t.*field = TextAt(doc_, "entries", option);
    }
    t.suspension = SuspensionChoice(TextAt(doc_, "choices", "suspension"));
    t.voltage = VoltageChoice(TextAt(doc_, "choices", "voltage"));
    return t;
}

// Steps are copied in file order. For read cases, FromJson has already checked the step count and
// that both fields are strings.
std::optional<WorkingConditionProfile> SizingCase::Profile() const {
    if (!doc_.contains("profile")) return std::nullopt;
    WorkingConditionProfile steps;
    for (const Json& step : doc_["profile"]) {
        steps.push_back({step.value("current", ""), step.value("time", "")});
    }
    return steps;
}

// TraceRecordOf converts the stored block on every call. FromJson has already run it once on read
// cases to reject a damaged block.
std::optional<TraceRecord> SizingCase::Trace() const {
    if (!doc_.contains("trace")) return std::nullopt;
    return TraceRecordOf(doc_["trace"]);
}

// Passing nullopt removes the key, after which Trace() returns nullopt.
void SizingCase::SetTrace(const std::optional<TraceRecord>& trace) {
    if (trace) {
        doc_["trace"] = TraceRecordJson(*trace);
    } else {
        doc_.erase("trace");
    }
}

std::optional<MachineTexts> SizingCase::Machine() const {
    if (!doc_.contains("machine")) return std::nullopt;
    const Json& j = doc_["machine"];
    MachineTexts t;
    // A kind text ParseMachineKind does not recognise falls back to Hoist.
    t.kind = ParseMachineKind(j.value("kind", "")).value_or(MachineKind::Hoist);
    if (j.contains("entries")) {
        for (const auto& [key, value] : j["entries"].items()) {
            // Keys for which MachineEntryText returns null are skipped. get<std::string> would
            // throw on a non-string value; FromJson's ExpectTexts check on the machine's "entries"
            // rules that out for read cases.
            if (std::string* text = MachineEntryText(t, key)) *text = value.get<std::string>();
        }
    }
    // Steps are read for any kind, although SetMachine writes them only for Bench.
    if (j.contains("steps")) {
        for (const Json& step : j["steps"]) {
            t.bench.push_back({step.value("time", ""), step.value("speed", ""), step.value("torque", "")});
        }
    }
    return t;
}

void SizingCase::SetMachine(const std::optional<MachineTexts>& machine) {
    if (!machine) {
        doc_.erase("machine");
        return;
    }
    // Keys this version does not know stay, in the block and its entries,
    // while the kind is the same.
    Json j = doc_.contains("machine") && doc_["machine"].is_object() &&
                     doc_["machine"].value("kind", "") == MachineKindTag(machine->kind)
                 ? doc_["machine"]
                 : Json::object();
    // The kept block is reused only when its kind already matches, so this write changes it only
    // for a new block.
    j["kind"] = MachineKindTag(machine->kind);
    // An existing entries object is kept and only this kind's options are overwritten, so an entry
    // of an unknown name stays as it was.
    Json entries = j.contains("entries") && j["entries"].is_object() ? j["entries"] : Json::object();
    // The pointer from MachineEntryText is dereferenced unchecked. This relies on every option
    // MachineEntriesOf lists for a kind mapping to a field of MachineTexts.
    for (const MachineEntry& e : MachineEntriesOf(machine->kind))
        entries[e.option] = *MachineEntryText(*machine, e.option);
    j["entries"] = entries;
    // Only Bench carries steps. For any other kind, a "steps" array left in the kept block is
    // removed.
    if (machine->kind == MachineKind::Bench) {
        Json steps = Json::array();
        for (const BenchStepTexts& s : machine->bench)
            steps.push_back({{"time", s.time}, {"speed", s.speed}, {"torque", s.torque}});
        j["steps"] = steps;
    } else {
        j.erase("steps");
    }
    doc_["machine"] = j;
}

EnergyEntries SizingCase::Energy() const {
    EnergyEntries e;
    // Reads every known energy option as text, empty when absent, whatever the case's kind.
    for (const EnergyEntryField& f : kEnergyEntryFields) e.*(f.field) = TextAt(doc_, "energy", f.option);
    return e;
}

void SizingCase::SetEnergy(const EnergyEntries& e) {
    // The entries this version does not know stay, in their places.
    Json energy = doc_.contains("energy") && doc_["energy"].is_object() ? doc_["energy"] : Json::object();
    // Each kEnergyEntryFields row says whether its option applies to simple cases, elevator cases
    // or both. The kind read here picks the column.
    const bool elevator = kind() == Kind::Elevator;
    for (const EnergyEntryField& f : kEnergyEntryFields) {
        // An option that does not apply to this kind, or whose text is empty, is erased. For
        // example, an elevator case with an empty field has that key removed even if an older
        // value was stored.
        if ((elevator ? f.elevator : f.simple) && !(e.*(f.field)).empty()) {
            energy[f.option] = e.*(f.field);
        } else {
            energy.erase(f.option);
        }
    }
    // A block left with no keys at all, known or unknown, is removed, so a case without energy
    // input keeps no "energy" key.
    if (energy.empty()) {
        doc_.erase("energy");
    } else {
        doc_["energy"] = energy;
    }
}

std::optional<SavedResult> SizingCase::Saved() const {
    // Each field is taken only when it has the expected type. Anything else leaves the SavedResult
    // default, so a damaged block reads partly instead of failing.
    if (!doc_.contains("saved") || !doc_["saved"].is_object()) return std::nullopt;
    const Json& j = doc_["saved"];
    SavedResult s;
    if (j.contains("model") && j["model"].is_string()) s.model = j["model"].get<std::string>();
    if (j.contains("selection_current") && j["selection_current"].is_number()) {
        s.selectionCurrent = j["selection_current"].get<double>();
    }
    if (j.contains("messages")) s.messages = SaidFromJson(j["messages"]);
    if (j.contains("error") && j["error"].is_string()) {
        // The error's text, code and args are stored as flat keys. They are gathered into one
        // message object so SaidFromJson, which reads a list of messages, can rebuild it. If that
        // yields nothing, the error stays unset.
        Json error = {{"text", j["error"]}};
        if (j.contains("error_code")) error["code"] = j["error_code"];
        if (j.contains("error_args")) error["args"] = j["error_args"];
        if (const auto read = SaidFromJson(Json::array({error})); !read.empty()) s.error = read.front();
    }
    if (j.contains("language") && j["language"].is_string()) s.language = j["language"].get<std::string>();
    if (j.contains("table_sha256") && j["table_sha256"].is_string())
        s.tableSha256 = j["table_sha256"].get<std::string>();
    if (j.contains("program") && j["program"].is_string()) s.program = j["program"].get<std::string>();
    return s;
}

void SizingCase::SetSaved(const SavedResult& s) {
    Json j = Json::object();
    // model, selection_current, messages and error are always written, as null when unset.
    // error_code, error_args and language are written only when non-empty.
    j["model"] = s.model ? Json(*s.model) : Json(nullptr);
    j["selection_current"] = s.selectionCurrent ? Json(*s.selectionCurrent) : Json(nullptr);
    j["messages"] = SaidJson(s.messages);
    j["error"] = s.error ? Json(s.error->text) : Json(nullptr);
    if (s.error && !s.error->code.empty()) j["error_code"] = s.error->code;
    if (s.error && !s.error->args.empty()) j["error_args"] = s.error->args;
    j["table_sha256"] = s.tableSha256;
    j["program"] = s.program;
    if (!s.language.empty()) j["language"] = s.language;
    // Keys this version does not know stay in their place among the new
    // result's; the known keys the new result leaves out go.
    static const std::array<std::string_view, 9> kKnown{"model",        "selection_current", "messages",
                                                        "error",        "error_code",        "error_args",
                                                        "table_sha256", "program",           "language"};
    // kKnown has to name every key this function writes. A key missing from it would be carried
    // over from the old block as if it were unknown.
    const auto known = [](const std::string& key) {
        return std::find(kKnown.begin(), kKnown.end(), key) != kKnown.end();
    };
    const auto old = doc_.find("saved");
    // The merge runs only when the old block holds at least one unknown key. Otherwise the new
    // object replaces the old one whole.
    if (old != doc_.end() && old->is_object() &&
        std::any_of(old->items().begin(), old->items().end(), [&](const auto& item) { return !known(item.key()); })) {
        Json merged = Json::object();
        // Walks the old keys in order. Unknown keys keep their value and place, and known keys
        // take the new value in the old place. A known key the new result lacks is dropped, such
        // as an old error_code after a success.
        for (const auto& [key, value] : old->items()) {
            if (!known(key)) {
                merged[key] = value;
            } else if (j.contains(key)) {
                merged[key] = j[key];
            }
        }
        // Known keys that the old block did not hold are appended after, in the order they were
        // written above.
        for (const auto& [key, value] : j.items()) {
            if (!merged.contains(key)) merged[key] = value;
        }
        j = std::move(merged);
    }
    doc_["saved"] = j;
}

// Merges the case shown to the user into this stored case. When the kinds differ, the shown case
// replaces it whole.
SizingCase SizingCase::Updated(const SizingCase& shown) const {
    if (kind() != shown.kind()) return shown;
    SizingCase c = *this;
    for (const char* block : {"entries", "choices"}) {
        if (!shown.doc_.contains(block)) continue;
        if (!c.doc_.contains(block) || !c.doc_[block].is_object()) c.doc_[block] = Json::object();
        // entries and choices are merged key by key. Keys only in the stored case survive, and the
        // shown values win where both have a key.
        for (const auto& [key, value] : shown.doc_[block].items()) c.doc_[block][key] = value;
    }
    // The machine goes through SetMachine so that unknown keys of a same-kind stored block
    // survive. A shown case without a machine removes it.
    if (const auto machine = shown.Machine()) {
        c.SetMachine(machine);
    } else {
        c.doc_.erase("machine");
    }
    // profile and trace are replaced or removed whole, following the shown case.
    for (const char* block : {"profile", "trace"}) {
        if (shown.doc_.contains(block)) {
            c.doc_[block] = shown.doc_[block];
        } else {
            c.doc_.erase(block);
        }
    }
    // SetEnergy reads c's kind, which equals the shown kind once the check at the top has passed.
    c.SetEnergy(shown.Energy());
    // An empty name or notes leaves a case without the key as it was.
    if (!shown.name().empty() || c.doc_.contains("name")) c.SetName(shown.name());
    if (!shown.notes().empty() || c.doc_.contains("notes")) c.SetNotes(shown.notes());
    return c;
}

// Checks the shape of every known key before taking the document, and lets unknown keys through
// untouched. The first failed check throws, so no partly checked case is returned.
SizingCase SizingCase::FromJson(Json doc, const std::string& where) {
    Expect(doc.is_object(), where, ZUN_TR("CaseFile", "it is not a JSON object"));
    // A missing or wrong format gets its own code, case_format, and is checked before the version.
    if (!doc.contains("format") || doc["format"] != kCaseFormat) {
        throw Error::Coded("case_format", Fill(ZUN_TR("CaseFile", "%1 is not a ZUN case: its \"format\" is not \"%2\""),
                                               {PrintableText(where), kCaseFormat}));
    }
    CheckVersion(doc, where, "case");
    Expect(doc.contains("kind") && doc["kind"].is_string() && (doc["kind"] == "simple" || doc["kind"] == "elevator"),
           where, ZUN_TR("CaseFile", "\"kind\" is not \"simple\" or \"elevator\""));
    for (const char* key : {"name", "notes"}) {
        Expect(!doc.contains(key) || doc[key].is_string(), where,
               Fill(ZUN_TR("CaseFile", "\"%1\" is not a text"), {key}));
    }
    ExpectTexts(doc, "entries", where);
    ExpectTexts(doc, "energy", where);
    if (doc.contains("choices")) {
        const Json& c = doc["choices"];
        Expect(c.is_object(), where, Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {"choices"}));
        for (const char* key : {"voltage", "condition", "suspension"}) {
            Expect(!c.contains(key) || c[key].is_string() || c[key].is_null(), where,
                   Fill(ZUN_TR("CaseFile", "choice \"%1\" is not a text"), {key}));
        }
        Expect(!c.contains("continuous") || c["continuous"].is_boolean(), where,
               ZUN_TR("CaseFile", "\"continuous\" is not true or false"));
    }
    if (doc.contains("profile")) {
        const Json& p = doc["profile"];
        // Both bounds are inclusive.
        Expect(p.is_array() && p.size() >= static_cast<std::size_t>(kMinProfileSteps) &&
                   p.size() <= static_cast<std::size_t>(kMaxProfileSteps),
               where, ZUN_TR("CaseFile", "\"profile\" is not a list of 2 to 15 steps"));
        for (const Json& step : p) {
            // value(key, Json()) gives null for a missing key, which then fails is_string, so
            // missing and non-string fields fail alike. is_object is checked first because value()
            // on a non-object throws.
            Expect(
                step.is_object() && step.value("current", Json()).is_string() && step.value("time", Json()).is_string(),
                where, ZUN_TR("CaseFile", "a profile step is not {\"current\": text, \"time\": text}"));
        }
    }
    if (doc.contains("trace")) {
        try {
            // The result is discarded: the conversion only validates the block. Its Error is
            // rethrown as case_invalid with this case's place.
            TraceRecordOf(doc["trace"]);
        } catch (const Error& e) {
            Expect(false, where, e.what());
        }
    }
    if (doc.contains("machine")) {
        const Json& m = doc["machine"];
        Expect(m.is_object(), where, Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {"machine"}));
        Expect(m.contains("kind") && m["kind"].is_string() && ParseMachineKind(m["kind"].get<std::string>()), where,
               ZUN_TR("CaseFile", "the machine's \"kind\" is not \"hoist\", \"stop\", \"conveyor\" or \"bench\""));
        // A machine block is accepted only in a case of kind "simple".
        Expect(doc.value("kind", "") == "simple", where,
               ZUN_TR("CaseFile", "a machine's duty is a case of kind \"simple\""));
        ExpectTexts(m, "entries", where);
        if (m.contains("steps")) {
            const Json& steps = m["steps"];
            // Steps are limited to kBenchSteps whatever the machine's kind, and an empty list
            // passes.
            Expect(steps.is_array() && steps.size() <= kBenchSteps, where,
                   Fill(ZUN_TR("CaseFile", "the machine's \"steps\" is not a list of at most %1 steps"),
                        {std::to_string(kBenchSteps)}));
            for (const Json& step : steps) {
                Expect(
                    step.is_object() && step.value("time", Json()).is_string() &&
                        step.value("speed", Json()).is_string() && step.value("torque", Json()).is_string(),
                    where,
                    ZUN_TR("CaseFile", "a machine's step is not {\"time\": text, \"speed\": text, \"torque\": text}"));
            }
        }
    }
    Expect(!doc.contains("saved") || doc["saved"].is_object(), where,
           Fill(ZUN_TR("CaseFile", "\"%1\" is not an object"), {"saved"}));
    SizingCase c;
    c.doc_ = std::move(doc);
    return c;
}

std::string SizingCase::Text() const { return Dump(doc_); }

// Rebuilds the project object in the key order it was read. keyOrder holds known keys by name and
// an empty string for each unknown key, whose name and value come in turn from extra.
std::string SizingProject::Text() const {
    Json list = Json::array();
    for (const SizingCase& c : cases) list.push_back(c.json());
    Json j = Json::object();
    std::vector<std::string> order = keyOrder;
    // Known keys missing from keyOrder, as in a project never read from text, are appended in this
    // fixed order.
    for (const char* key : {"format", "version", "name", "cases"}) {
        if (std::find(order.begin(), order.end(), key) == order.end()) order.emplace_back(key);
    }
    auto nextExtra = extra.begin();
    bool casesWritten = false;  // a key read twice is written once
    for (const std::string& key : order) {
        if (key == "format") {
            AppendKey(j, key, kProjectFormat);
        } else if (key == "version") {
            AppendKey(j, key, kCaseVersion);
        } else if (key == "name") {
            AppendKey(j, key, name);
        } else if (key == "cases") {
            // std::exchange moves the list out the first time only. A second "cases" entry in
            // keyOrder writes nothing.
            if (!casesWritten) AppendKey(j, key, std::exchange(list, Json::array()));
            casesWritten = true;
        } else if (nextExtra != extra.end()) {
            // An unknown key in its place (extra holds them in this order).
            AppendKey(j, nextExtra.key(), nextExtra.value());
            ++nextExtra;
        }
    }
    // Extras left over once keyOrder is used up are appended at the end.
    for (; nextExtra != extra.end(); ++nextExtra) AppendKey(j, nextExtra.key(), nextExtra.value());
    return Dump(j);
}

namespace {

// The folder a file lies in, whole: where its relative names start.
fs::path FolderOf(const fs::path& file) {
    // If absolute() fails, the given path is used as is. lexically_normal drops "." and ".."
    // segments without touching the disk, so "a/./b/case.json" gives "a/b".
    std::error_code ec;
    const fs::path whole = fs::absolute(file, ec);
    return (ec ? file : whole).lexically_normal().parent_path();
}

// A case as it is written to `file`: a trace named relative to the folder
// it was read from is named again from the folder it is written to.
SizingCase WrittenTo(const SizingCase& sized, const fs::path& file) {
    // Only simple cases with a "trace" key are considered. Every other case is returned unchanged.
    auto trace =
        sized.kind() == SizingCase::Kind::Simple && sized.json().contains("trace") ? sized.Trace() : std::nullopt;
    if (!trace) return sized;
    const fs::path named(trace->file);
    SizingCase moved = sized;
    // A case read from a folder and written to a different one has its relative trace name
    // resolved against the old home and renamed for the new file. With home /d1, trace "t.csv" and
    // target /d2/c.json, TraceFileName receives /d1/t.csv and /d2/c.json.
    if (named.is_relative() && !sized.home().empty() && FolderOf(file) != sized.home()) {
        trace->file = TraceFileName(sized.home() / named, file);
    } else if (named.is_absolute() && sized.home().empty()) {
        // A trace the program named itself: beside the case when it lies within its folder.
        trace->file = TraceFileName(named, file);
    } else {
        // A relative name written back to its own folder, or an absolute name in a case read from
        // disk, stays as it is.
        return sized;
    }
    moved.SetTrace(trace);
    return moved;
}

}  // namespace

// Home is set only after validation, from the file's folder, so WrittenTo can later rename
// relative trace files.
SizingCase ReadCaseFile(const fs::path& file) {
    const std::string text = ReadBounded(file);
    SizingCase sized =
        Guard(file.string(), [&] { return SizingCase::FromJson(Parse(text, file.string()), file.string()); });
    sized.SetHome(FolderOf(file));
    return sized;
}

namespace {
SizingProject ReadProject(const std::string& text, const std::string& where, const std::string& stem);
}  // namespace

SizingProject ReadProjectFile(const fs::path& file) {
    SizingProject project =
        Guard(file.string(), [&] { return ReadProject(ReadBounded(file), file.string(), file.stem().string()); });
    for (SizingCase& c : project.cases) c.SetHome(FolderOf(file));
    return project;
}

// An empty name gives a numbered label, so number 3 shows as "case 3"; any other name is returned
// unchanged.
std::string CaseShownName(const std::string& name, std::size_t number) {
    return name.empty() ? Fill(ZUN_TR("CaseFile", "case %1"), {std::to_string(number)}) : name;
}

// For text not read from a file: the same size bound applies and the project is named by the stem
// of `name`. No home is set, so WrittenTo leaves relative trace names as they are.
SizingProject ReadProjectText(const std::string& text, const std::string& name) {
    if (text.size() > kMaxCaseFileBytes) {
        throw Error::Coded("file_too_large",
                           Fill(ZUN_TR("CaseFile", "%1 is larger than %2 MiB: it is not a case file or project"),
                                {FileNamed("The file", name), std::to_string(kMaxCaseFileBytes >> 20)}));
    }
    const std::string stem = fs::path(name).stem().string();
    return Guard(name, [&] { return ReadProject(text, name, stem); });
}

namespace {

SizingProject ReadProject(const std::string& text, const std::string& where, const std::string& stem) {
    SizingProject project;
    const auto first = text.find_first_not_of(" \t\r\n");
    // JSON Lines: an object on each line; a project or case: one object.
    const auto lineEnd = text.find('\n', first == std::string::npos ? 0 : first);
    bool lines = false;
    // The text counts as JSON Lines only when non-blank text follows the first line and that first
    // line alone is valid JSON. A pretty-printed object fails, because its first line is just "{".
    if (first != std::string::npos && lineEnd != std::string::npos &&
        text.find_first_not_of(" \t\r\n", lineEnd) != std::string::npos) {
        // Bytes that are not UTF-8 are read as U+FFFD on the first line too.
        lines = Json::accept(ValidUtf8(text.substr(first, lineEnd - first)));
    }
    if (lines) {
        project.name = stem;
        std::size_t at = 0, line = 0;
        while (at < text.size()) {
            // For a last line without a newline, find returns npos and min clamps it to
            // text.size(). `at` then passes the size and the loop ends.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ++line;
            const std::string row = text.substr(at, end - at);
            at = end + 1;
            // Blank lines, including a lone "\r", are skipped but still counted, so reported line
            // numbers match the file.
            if (row.find_first_not_of(" \t\r") == std::string::npos) continue;
            // The count is checked before parsing the next line, so the first non-blank line past
            // kMaxProjectCases throws.
            if (project.cases.size() >= kMaxProjectCases) {
                throw Error::Coded("project_too_large", Fill(ZUN_TR("CaseFile", "%1 holds more than %2 cases"),
                                                             {PrintableText(where), std::to_string(kMaxProjectCases)}));
            }
            const std::string place = Fill(ZUN_TR("CaseFile", "%1, line %2"), {where, std::to_string(line)});
            // A line with bytes that are not UTF-8 is read with U+FFFD in
            // their place, as a CSV cell is, and says so; the others are
            // not touched by it.
            bool replaced = false;
            const std::string valid = ValidUtf8(row, &replaced);
            // Parse gets the line number for its own errors. FromJson gets the place "where, line
            // N", so both name the failing line.
            project.cases.push_back(SizingCase::FromJson(Parse(valid, where, line), place));
            if (replaced) {
                // Each note is paired with the index of the case it concerns.
                project.readNotes.emplace_back(project.cases.size() - 1,
                                               Fill(ZUN_TR("CaseFile",
                                                           "line %1 holds bytes that are not UTF-8: they "
                                                           "are read as U+FFFD"),
                                                    {std::to_string(line)}));
            }
        }
        return project;
    }
    // Not JSON Lines: the whole text is parsed as one document. A case object becomes a one-case
    // project named by the stem.
    Json doc = Parse(text, where);
    if (doc.is_object() && doc.contains("format") && doc["format"] == kCaseFormat) {
        project.name = stem;
        project.cases.push_back(SizingCase::FromJson(std::move(doc), where));
        return project;
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kProjectFormat) {
        throw Error::Coded("case_format", Fill(ZUN_TR("CaseFile",
                                                      "%1 is not a ZUN project or case: its \"format\" is "
                                                      "neither \"%2\" nor \"%3\""),
                                               {PrintableText(where), kProjectFormat, kCaseFormat}));
    }
    CheckVersion(doc, where, "project");
    if (!doc.contains("cases") || !doc["cases"].is_array()) {
        throw Error::Coded("case_invalid", Fill(ZUN_TR("CaseFile", "%1 is not a valid project: %2"),
                                                {PrintableText(where), ZUN_TR("CaseFile", "\"cases\" is not a list")}));
    }
    // The count is checked before any case is validated.
    if (doc["cases"].size() > kMaxProjectCases) {
        throw Error::Coded("project_too_large", Fill(ZUN_TR("CaseFile", "%1 holds more than %2 cases"),
                                                     {PrintableText(where), std::to_string(kMaxProjectCases)}));
    }
    // The project name falls back to the file stem when "name" is absent or not a string.
    project.name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : stem;
    std::size_t k = 0;
    for (Json& c : doc["cases"]) {
        ++k;
        // Each case is moved out of doc. Its place reads "where, case k", with k counted from 1.
        project.cases.push_back(SizingCase::FromJson(std::move(c), where + ", case " + std::to_string(k)));
    }
    // Records the key order for Text(). The case values were moved out above, but the keys remain.
    // Unknown keys go into extra in document order, matching the empty slots in keyOrder.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const bool known = it.key() == "format" || it.key() == "version" || it.key() == "name" || it.key() == "cases";
        project.keyOrder.push_back(known ? it.key() : std::string());
        if (!known) {
            AppendKey(project.extra, it.key(), std::move(it.value()));
        }
    }
    return project;
}

}  // namespace

void WriteCaseFile(const fs::path& file, const SizingCase& sized) {
    // The trace rename happens on a copy, so the caller's case keeps its own trace name.
    WriteText(file, WrittenTo(sized, file).Text(), "The case file");
}

void WriteProjectFile(const fs::path& file, const SizingProject& project) {
    // Copies the project so the caller's cases keep their trace names. The rename uses the project
    // file's folder.
    SizingProject written = project;
    for (SizingCase& c : written.cases) c = WrittenTo(c, file);
    WriteText(file, written.Text(), "The project file");
}

std::string SavedText(const Said& said, const std::string& language) {
    const auto saidIn = ParseLanguage(language);
    // A message saved in the language now in use is returned as saved. Anything else, including a
    // language that does not parse, goes through SayAgain.
    if (saidIn && *saidIn == TextLanguage()) return said.text;
    return SayAgain(said);
}

std::optional<std::string> ChangedResultText(const SavedResult& saved, const SavedResult& now) {
    // Errors are the same error by their codes and arguments, whatever the
    // language each was said in; by their texts when either has no code.
    auto sameError = [](const Said& a, const Said& b) {
        // Two errors match by code and arguments when both have codes. A missing code, or a first
        // code of "error", falls back to comparing texts.
        return a.code.empty() || b.code.empty() || a.code == "error" ? a.text == b.text
                                                                     : a.code == b.code && a.args == b.args;
    };
    // Two errors compare as errors and two successes compare by model. An error on one side and a
    // success on the other always counts as changed.
    const bool sameOutcome = saved.error && now.error     ? sameError(*saved.error, *now.error)
                             : !saved.error && !now.error ? saved.model == now.model
                                                          : false;
    // Returns nullopt only when the outcome matches and the selection currents are equal as
    // optional doubles, so both unset also counts as equal.
    if (sameOutcome && saved.selectionCurrent == now.selectionCurrent) return std::nullopt;
    auto model = [](const SavedResult& r) {
        if (r.error)
            return Fill(ZUN_TR("CaseFile", "the error \"%1\""), {ErrorBoxText(SavedText(*r.error, r.language))});
        return r.model ? *r.model : std::string(ZUN_TR("CaseFile", "no model"));
    };
    const bool sameTable = saved.tableSha256 == now.tableSha256;
    const bool sameProgram = saved.program == now.program;
    const std::string was = model(saved), is = model(now);
    // The wording names the first difference found: the table hash, then the program, else
    // neither.
    const char* changed = !sameTable     ? ZUN_TR("CaseFile", "saved with %1; the table read now gives %2")
                          : !sameProgram ? ZUN_TR("CaseFile", "saved with %1; this ZUN_ST gives %2")
                                         : ZUN_TR("CaseFile", "saved with %1; it now gives %2");
    std::string text = Fill(changed, {was, is});
    // Equal descriptions mean only the selection current differs. The new current comes first in
    // the text and the saved one second, with "none" for an unset value.
    if (was == is) {
        const char* none = ZUN_TR("CaseFile", "none");
        text = Fill(ZUN_TR("CaseFile", "%1 with a selection current of %2 A instead of %3 A"),
                    {text, now.selectionCurrent ? FormatNumber(*now.selectionCurrent) : none,
                     saved.selectionCurrent ? FormatNumber(*saved.selectionCurrent) : none});
    }
    return text;
}

}  // namespace zun
