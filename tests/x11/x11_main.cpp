// Runs the window tests that need a real X server and a window manager
// (tests/x11/run_under_x11.sh starts both): keys as X11 delivers them to
// a focused box, frames and title bars as the window manager places them.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "common/ui/look.hpp"

int main(int argc, char** argv) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "zun_x11_tests: run under tests/x11/run_under_x11.sh (an X server and a window manager)\n");
        return 1;
    }
    char settings[] = "/tmp/zun-settings-XXXXXX";
    if (::mkdtemp(settings)) setenv("XDG_CONFIG_HOME", settings, 1);
    QApplication app(argc, argv);
    zun::ui::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
    return status;
}
