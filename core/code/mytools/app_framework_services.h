// What the game utilities need from the application framework: the start-up dialog, the browser settings, the caps and jerseys folders.
//
// The framework sits above the game model, so the model reaches it through
// the services installed here. Until the application installs its own (and
// in every run without a display) the window-less services answer: no
// start-up dialog is showing. The settings and folders below are filled by
// the framework at start-up from its settings files.
#pragma once

#include <cstdint>

#include "zirk/folder.h"

class APP_FRAMEWORK_SERVICES {
public:
    virtual ~APP_FRAMEWORK_SERVICES() = default;

    // True while the start-up dialog is showing.
    virtual bool startup_dialog_showing() = 0;
    // Draws the start-up dialog at once and presents the screen; its result.
    virtual int32_t display_dialog_now() = 0;
};

// The services of a run without a window.
class WINDOWLESS_APP_SERVICES : public APP_FRAMEWORK_SERVICES {
public:
    bool startup_dialog_showing() override { return false; }
    int32_t display_dialog_now() override { return 0; }
};

// Makes the given services current (null: back to the window-less ones). The
// caller keeps ownership and keeps them alive while installed.
void install_app_framework_services(APP_FRAMEWORK_SERVICES* services);
// The installed services; the window-less ones when none was installed.
APP_FRAMEWORK_SERVICES& app_framework_services();

// Size of the browser settings, terminator included.
constexpr int32_t BROWSER_SETTING_SIZE = 512;

// The user's settings that the game utilities read.
struct APP_FRAMEWORK_SETTINGS {
    // The browser program to show pages with; empty: the desktop's own.
    char my_browser_exe[BROWSER_SETTING_SIZE] = {};
    // Arguments placed before the page's address; may be empty.
    char my_browser_cmd[BROWSER_SETTING_SIZE] = {};
    // 0 switches off the player involvement caches that speed up the report runs (app.cfg's
    // "use_player_involvement_caches"); on by default.
    uint8_t use_player_involvement_caches = 1;
    // app.cfg's "enable_performance_tests": the report runs, the archives and the picture passes log their
    // timings (forced, under "Performance Test" or their own name); off by default.
    uint8_t enable_performance_tests = 0;
};

// The one settings record (empty until start-up fills it).
APP_FRAMEWORK_SETTINGS& app_framework_settings();

// The program's caps and jerseys folders, set at start-up ("$APP" until then).
FOLDER& program_caps_folder();
FOLDER& program_jerseys_folder();
