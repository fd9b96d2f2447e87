#pragma once
// Settings (the folder last used, recent files) go to a folder of the test
// run's own, not the user's, and start empty; the folder goes at the end.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace zun::ui::test {

class RunSettingsFolder {
public:
    RunSettingsFolder() {
        if (::mkdtemp(folder_)) setenv("XDG_CONFIG_HOME", folder_, 1);
    }
    ~RunSettingsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RunSettingsFolder(const RunSettingsFolder&) = delete;
    RunSettingsFolder& operator=(const RunSettingsFolder&) = delete;

private:
    char folder_[32] = "/tmp/zun-settings-XXXXXX";
};

}  // namespace zun::ui::test
