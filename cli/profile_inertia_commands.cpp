// zun-size profile and zun-size inertia: the working-condition window and the
// motor inertia window from the command line.
#include <ostream>

#include "cases/result_json.hpp"
#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "duty/working_condition_profile.hpp"
#include "inertia/inertia_catalogue.hpp"

namespace zun::cli {
namespace {

// Each step is split at its first colon: "40:10" gives the current "40" and the time "10". The
// parser's validator has already required a colon in every step. Anything after the first colon,
// including further colons, becomes the time text.
int RunProfile(const std::vector<std::string>& steps, bool json, Streams s) {
    WorkingConditionProfile profile;
    for (const std::string& step : steps) {
        const auto colon = step.find(':');
        profile.push_back({step.substr(0, colon), step.substr(colon + 1)});
    }
    const ProfileSummary r = EvaluateProfile(profile);
    // On failure, the warnings are printed first and then the failure's text.
    if (r.failure) {
        for (const Said& w : r.warnings) s.err << "zun-size: " << ZUN_TR("zun-size", "warning: ") << w.text << "\n";
        return ReportError(s.err, r.failure->text());
    }
    if (json) {
        nlohmann::json j = {
            {"working_time_text", r.workingTimeText},
            {"period_text", r.periodText},
            {"current_text", r.currentText},
            {"axis_max", *r.axisMax},
            {"points", r.pointCount},
        };
        if (!r.warnings.empty()) j["warnings"] = SaidJson(r.warnings);
        s.out << j.dump() << "\n";
    } else {
        const auto line = [&](const char* label, const std::string& value) {
            s.out << "  " << PadColumns(label, 22) << value << "\n";
        };
        // The heading counts the steps as given on the command line.
        s.out << Fill(ZUN_TR("Readable", "Working-condition profile (%1 steps)"), {std::to_string(steps.size())})
              << "\n";
        line(ZUN_TR("Readable", "Working time-t(sec)"), r.workingTimeText);
        line(ZUN_TR("Readable", "Period-T(sec)"), r.periodText);
        line(ZUN_TR("Readable", "Current(A)"), r.currentText);
        line(ZUN_TR("Readable", "Chart"), Fill(ZUN_TR("Readable", "%1 points over two periods, current axis 0 to %2"),
                                               {std::to_string(r.pointCount), FormatNumber(*r.axisMax)}));
        for (const Said& w : r.warnings) line(ZUN_TR("Readable", "Warning"), w.text);
    }
    return kExitOk;
}

// Prints each catalogue entry's text for one voltage. These are the exact texts --motor accepts.
// "220" selects the 220 V column and any other value the 380 V one, while the option's check
// admits only those two.
int ListMotors(const std::string& voltage, Streams s) {
    for (const InertiaEntry& e : InertiaCatalogue()) s.out << (voltage == "220" ? e.item220 : e.item380) << "\n";
    return kExitOk;
}

int RunInertia(const std::string& voltage, const std::string& motor, bool json, Streams s) {
    // 0 stands for 220 V and 1 for 380 V, for both FindInertiaItem and LookUpInertia.
    const int choice = voltage == "220" ? 0 : 1;
    const auto index = FindInertiaItem(choice, motor);
    if (!index) {
        s.err << "zun-size: "
              << Fill(ZUN_TR("zun-size",
                             "no %1 V motor reads '%2'; run 'zun-size inertia --list %1' to see the valid texts"),
                      {voltage, PrintableText(motor)})
              << "\n";
        return kExitUsage;
    }
    // The found index goes in the slot for its voltage, and the other slot is left empty.
    const float inertia =
        *LookUpInertia(choice, choice == 0 ? index : std::nullopt, choice == 1 ? index : std::nullopt);
    if (json) {
        s.out << nlohmann::json{{"inertia", SingleJson(inertia)}, {"inertia_text", InertiaText(inertia)}}.dump()
              << "\n";
    } else {
        s.out << InertiaText(inertia) << "\n";
    }
    return kExitOk;
}

}  // namespace

// steps and json live in shared_ptrs so that the callback owns them after this function returns.
// expected() bounds the number of steps, and the validator rejects any step without a colon,
// before RunProfile is called.
void AddProfileCommand(CLI::App& app, Streams streams, int& status) {
    auto steps = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    CLI::App* sub =
        app.add_subcommand("profile", ZUN_TR_NOOP("zun-size", "Working-condition profile of 2 to 15 load steps"));
    sub->add_option("steps", *steps, ZUN_TR_NOOP("zun-size", "Load steps as CURRENT:TIME (time in whole seconds)"))
        ->required()
        ->expected(kMinProfileSteps, kMaxProfileSteps)
        ->check(CLI::Validator(
            [](std::string& step) {
                return step.find(':') == std::string::npos
                           ? std::string(ZUN_TR("zun-size", "a step reads CURRENT:TIME"))
                           : std::string();
            },
            "CURRENT:TIME"));
    sub->add_flag("--json", *json, ZUN_TR_NOOP("zun-size", "Write one JSON object"));
    sub->callback([steps, json, streams, &status]() { status = RunProfile(*steps, *json, streams); });
}

// --list excludes --voltage and --motor, and --voltage and --motor each need the other. The
// callback chooses listing, lookup or an error, depending on which option was counted.
void AddInertiaCommand(CLI::App& app, Streams streams, int& status) {
    struct Options {
        std::string voltage, motor, list;
        bool json = false;
    };
    auto o = std::make_shared<Options>();
    CLI::App* sub = app.add_subcommand("inertia", ZUN_TR_NOOP("zun-size", "Rotor inertia of a standard motor"));
    auto* voltage = sub->add_option("--voltage", o->voltage, ZUN_TR_NOOP("zun-size", "Motor voltage"))
                        ->check(CLI::IsMember({"220", "380"}));
    auto* motor = sub->add_option("--motor", o->motor,
                                  ZUN_TR_NOOP("zun-size", "Motor as the list shows it, e.g. \"75HP 885RPM\""));
    auto* list = sub->add_option("--list", o->list, ZUN_TR_NOOP("zun-size", "List the motors of a voltage"))
                     ->check(CLI::IsMember({"220", "380"}));
    list->excludes(voltage)->excludes(motor);
    voltage->needs(motor);
    motor->needs(voltage);
    sub->add_flag("--json", o->json, ZUN_TR_NOOP("zun-size", "Write one JSON object"));
    sub->callback([o, streams, &status, list, voltage]() {
        if (list->count()) {
            status = ListMotors(o->list, streams);
        } else if (voltage->count()) {
            status = RunInertia(o->voltage, o->motor, o->json, streams);
        } else {
            // Reached when no option is given at all. The error is thrown as CLI11's
            // ValidationError, so it is reported in the same way as the parser's own errors.
            throw CLI::ValidationError("inertia", ZUN_TR("zun-size", "give --voltage and --motor, or --list"));
        }
    });
}

}  // namespace zun::cli
