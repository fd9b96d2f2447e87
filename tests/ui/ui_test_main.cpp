// Runs the window tests inside one application object on the offscreen
// platform; no box can block, since every window reports to a recorder.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "common/ui/look.hpp"
#include "test_settings.hpp"

int main(int argc, char** argv) {
    // Offscreen, on a screen of 1920 × 1080 unless the test names another.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("configfile"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZUN_SOURCE_DIR "/tests/ui/screen-1920x1080.json");
    }
#ifdef ZUN_TEST_LOCALE
    // The application object takes its locale from the environment.
    setenv("LOCPATH", ZUN_LOCALE_DIR, 1);
    setenv("LC_ALL", ZUN_TEST_LOCALE, 1);
#endif
    const zun::ui::test::RunSettingsFolder settings;
    QApplication app(argc, argv);
    zun::ui::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
