// ZUN_ST: start-up creates the four windows and runs the message loop with
// the main window; closing it ends the program with exit code 0. A case
// file named on the command line (ZUN_ST case.zun) is opened. The language
// is the one last chosen, or for this run the one given by --lang
// (en, zh-TW or design).
#include <QApplication>

#include "app/ui/forms.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zun::ui::MessageBoxSink messages;
    zun::ui::Guarded(messages, [&] {
        zun::ui::InstallFontSubstitutions();
        QString wrongLanguage;
        const auto given = zun::ui::CommandLineLanguage(QApplication::arguments(), &wrongLanguage);
        zun::ui::ApplyLanguage(given.value_or(zun::ui::SavedLanguage()));
        zun::ui::ZunProgram program(messages);
        program.ShowMainWindow();
        if (!wrongLanguage.isEmpty()) messages.Error(wrongLanguage);
        const QStringList args = zun::ui::WithoutLanguageOption(QApplication::arguments());
        if (args.size() > 1) program.OpenFromCommandLine(args.at(1));
        QApplication::exec();
    });
    return 0;
}
