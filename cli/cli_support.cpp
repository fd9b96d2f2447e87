#include "cli/cli_support.hpp"

#include <charconv>
#include <ostream>

#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "report/report_facts.hpp"

namespace zun::cli {

nlohmann::json SingleJson(float value) {
    // The shortest text of the single, read back as a double without the locale.
    const std::string text = FormatSingle(value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<VoltageClass> ParseVoltage(const std::string& text) {
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) {
        if (text == std::to_string(VoltageNumber(v))) return v;
    }
    return std::nullopt;
}

CLI::Validator VoltageOption() {
    return CLI::IsMember({std::to_string(VoltageNumber(VoltageClass::V220)),
                          std::to_string(VoltageNumber(VoltageClass::V380)),
                          std::to_string(VoltageNumber(VoltageClass::V440))});
}

int ReportError(std::ostream& err, const std::string& text) {
    err << PrintableText(ErrorBoxText(text)) << "\n";
    return kExitError;
}

namespace {

// An option written as "--name=" with nothing after the sign: CLI11 would
// take the next argument as its value.
std::optional<std::string> EmptyInlineValue(int argc, const char* const* argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--") break;
        if (arg.size() > 3 && arg.substr(0, 2) == "--" && arg.back() == '=' &&
            arg.find('=') == arg.size() - 1) {
            return std::string(arg.substr(0, arg.size() - 1));
        }
    }
    return std::nullopt;
}

int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"zun-size: sizes a ZUN regenerative feedback unit from the command line, with the "
                 "calculations of the ZUN_ST program"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("zun-size ") + ProgramVersion());
    app.set_help_all_flag("--help-all", "Print the help of every subcommand and exit");
    int status = kExitOk;
    Streams streams{out, err};
    AddSimpleCommand(app, streams, status);
    AddElevatorCommand(app, streams, status);
    AddProfileCommand(app, streams, status);
    AddInertiaCommand(app, streams, status);
    AddBatchCommand(app, streams, status);
    if (const auto option = EmptyInlineValue(argc, argv)) {
        err << "zun-size: " << PrintableText(*option) << " is given an empty value\n";
        err << "Run 'zun-size --help' for the usage.\n";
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
        err << "zun-size: " << PrintableText(e.what()) << "\n";
        err << "Run 'zun-size --help' for the usage.\n";
        return kExitUsage;
    }
    return status;
}

}  // namespace

std::string HeadroomText(float selectionCurrent, const std::vector<float>& permissibleCurrents, double limit) {
    if (!(selectionCurrent > 0.0f) || !(limit > 0.0)) return {};
    for (float p : permissibleCurrents) {
        if (!(p > 0.0f)) return {};
    }
    return "; the selection current uses " + FixedText(selectionCurrent / limit * 100.0, 1) + " % of it";
}

CLI::Validator NonEmptyPath() {
    return CLI::Validator(
        [](const std::string& text) { return text.empty() ? std::string("the path is empty") : std::string(); },
        "PATH", "non-empty path");
}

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
    if (!out) {
        err << "zun-size: writing the output failed\n";
        return kExitError;
    }
    return status;
}

}  // namespace zun::cli
