// Runs the window tests that need a real X server and a window manager
// (tests/x11/run_under_x11.sh starts both): keys as X11 delivers them to
// a focused box, frames and title bars as the window manager places them.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "common/ui/look.hpp"
#include "../ui/test_settings.hpp"

int main(int argc, char** argv) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr,
                     "zun_x11_tests: run under tests/x11/run_under_x11.sh (an X server and a window manager)\n");
        return 1;
    }
    const zun::ui::test::RunSettingsFolder settings;
    QApplication app(argc, argv);
    zun::ui::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
