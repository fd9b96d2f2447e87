// Runs the window tests inside one application object on the offscreen
// platform; no box can block, since every window reports to a recorder.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "common/ui/look.hpp"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ZUN_TEST_LOCALE
    // The application object takes its locale from the environment.
    setenv("LOCPATH", ZUN_LOCALE_DIR, 1);
    setenv("LC_ALL", ZUN_TEST_LOCALE, 1);
#endif
    QApplication app(argc, argv);
    zun::ui::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
