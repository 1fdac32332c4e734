// Three small setting dialogs: the start date of the general managers' e-mails ("Send e-mails to GMs"), the
// options of a settings profile ("Edit Profile '<name>'") and the welcome window ("Getting Started").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "reports/settings_profile.h"
#include "zirk/calendar_date.h"

class DATE_SELECTOR;
class HYPER_TEXT;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;

// Asks for a start date; the opener reads it with get_date when its OK code arrives.
class SELECT_DATE_DIALOG : public DIALOG_BASE {
public:
    static constexpr int32_t YEARS_AROUND = 10;

    SELECT_DATE_DIALOG(const CALENDAR_DATE& initial, const BUTTON_CHOICE& ok, const BUTTON_CHOICE& cancel,
                       WM_CALLBACK callback);
    ~SELECT_DATE_DIALOG() override;
    int32_t monitor() override;
    bool setup(const CALENDAR_DATE& initial);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // The date chosen in the open date dialog; false when none is open.
    static bool get_date(CALENDAR_DATE& date);

    DATE_SELECTOR* date_selector = nullptr;
    CALENDAR_DATE chosen;
    WM_GRID* grid = nullptr;
};

// Switches the options of a settings profile of the loaded world on and off; Save's opener calls
// action_changes.
class EDIT_PROFILE_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_DEACTIVATE_ALL = -1100,
        ID_ACTIVATE_ALL = -1101,
    };

    EDIT_PROFILE_DIALOG(const char* profile_name, WM_CALLBACK callback, const BUTTON_CHOICE& save,
                        const BUTTON_CHOICE& cancel);
    ~EDIT_PROFILE_DIALOG() override;
    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // Each option takes its check box's state, then the profile is written; false when it could not be.
    bool action_changes();

    std::vector<WM_CHECK_BOX*> check_boxes;
    WM_GRID* outer_grid = nullptr;
    WM_GRID* option_grid = nullptr;
    WM_GRID* left_grid = nullptr;
    std::string profile_name;
    SETTINGS_PROFILE profile;
};

// The welcome window: the manual, and whether it appears at start.
class START_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_CONTINUE = 20,
        ID_SHOW_AT_START = 21,
        ID_MANUAL = 22,
    };

    START_DIALOG();
    int32_t monitor() override;
    bool setup();
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);

    WM_BUTTON* continue_button = nullptr;
    WM_CHECK_BOX* show_box = nullptr;
    WM_BUTTON* manual_button = nullptr;
};

// Shows a dialog of this file in the screen area.
void show_setting_dialog(DIALOG_BASE* dialog, int32_t area);
// The editor of the world's settings profile "<name>.cfg" in the area, for the pages that run profile-driven
// jobs: "Save" writes the ticked options (Save -1102, Cancel -1103); "Cancel" and Escape discard them.
EDIT_PROFILE_DIALOG* open_profile_editor(const char* profile_name, int32_t area);
// The start screen's "Getting Started" in its area.
START_DIALOG* open_start_dialog(int32_t area);
