// The installed application services, the window-less ones, the settings record and the program's folders.
#include "mytools/app_framework_services.h"

namespace {

APP_FRAMEWORK_SERVICES* installed_services = nullptr;

}  // namespace

void install_app_framework_services(APP_FRAMEWORK_SERVICES* services) { installed_services = services; }

APP_FRAMEWORK_SERVICES& app_framework_services() {
    static WINDOWLESS_APP_SERVICES windowless;
    return installed_services ? *installed_services : windowless;
}

APP_FRAMEWORK_SETTINGS& app_framework_settings() {
    static APP_FRAMEWORK_SETTINGS settings;
    return settings;
}

// Built on first use, so no folder is resolved before the aliases exist.
FOLDER& program_caps_folder() {
    static FOLDER folder;
    return folder;
}

FOLDER& program_jerseys_folder() {
    static FOLDER folder;
    return folder;
}
