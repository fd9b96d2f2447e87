// ZUN_ST: start-up creates the four windows and runs the message loop with
// the main window; closing it ends the program with exit code 0. A case
// file named on the command line (ZUN_ST case.zun) is opened. The language
// is the one last chosen (on a first start the system's where it is
// Traditional Chinese), or for this run the one given by --lang
// (en, zh-TW or design). --help prints the usage and ends.
#include <QApplication>
#include <QTextStream>

#include "app/ui/forms.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"

namespace {

QString Usage() {
    return QCoreApplication::translate(
        "ZUN_ST",
        "Usage: ZUN_ST [--lang en|zh-TW|design] [FILE]\n"
        "Sizes a ZUN regenerative feedback unit.\n"
        "\n"
        "  FILE          a case (.zun) or a project (.zunproj, JSON Lines of cases) to open;\n"
        "                a measured trace is offered to the trace window\n"
        "  --lang LANG   the language of this run: en, zh-TW or design (the texts as designed)\n"
        "  -h, --help    print this help and end\n"
        "\n"
        "zun-size does the same from the command line: zun-size --help.\n");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zun::ui::MessageBoxSink messages;
    int status = 0;
    zun::ui::Guarded(messages, [&] {
        zun::ui::InstallFontSubstitutions();
        QString wrongLanguage;
        const auto given = zun::ui::CommandLineLanguage(QApplication::arguments(), &wrongLanguage);
        zun::ui::ApplyLanguage(given.value_or(zun::ui::StartLanguage()));
        const QStringList args = zun::ui::WithoutLanguageOption(QApplication::arguments());
        // Options are for the terminal: the usage, or what is not one.
        for (qsizetype k = 1; k < args.size(); ++k) {
            if (args[k] == QLatin1String("--help") || args[k] == QLatin1String("-h")) {
                QTextStream(stdout) << Usage();
                return;
            }
            if (args[k].startsWith(QLatin1Char('-'))) {
                QTextStream(stderr)
                    << QCoreApplication::translate("ZUN_ST", "ZUN_ST: unknown option '%1'\n").arg(args[k]) << Usage();
                status = 2;
                return;
            }
        }
        zun::ui::ZunProgram program(messages);
        program.ShowMainWindow();
        if (!wrongLanguage.isEmpty()) messages.Error(wrongLanguage);
        if (args.size() > 1) program.OpenFromCommandLine(args.at(1));
        QApplication::exec();
    });
    return status;
}
