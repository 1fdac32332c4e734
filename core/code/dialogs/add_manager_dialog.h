// ADD_MANAGER_DIALOG: lists the human managers of a world and lets the user add, edit and delete them. Its
// owner gives the confirm and cancel buttons, reads the selected manager and the two name texts when the
// confirm button is pressed, commits each new manager (commit_new_managers) and closes the dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"

class DATABASE;
class HUMAN_MANAGER;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class DATE_SELECTOR;
struct SKIN_HOLDER;

class ADD_MANAGER_DIALOG : public DIALOG_BASE {
public:
    // An 840 x 480 two-button dialog: the confirm button of the positive kind, "Cancel" of the negative kind,
    // both calling the owner's call-back with the owner value. In setup mode "Cancel" is disabled.
    ADD_MANAGER_DIALOG(SKIN_HOLDER& skin, bool setup_mode, DATABASE& database, const char* title,
                       const char* confirm_text, int32_t confirm_id, int32_t cancel_id, WM_CALLBACK callback,
                       intptr_t owner);
    ~ADD_MANAGER_DIALOG() override;
    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id);

    // For the owner, on the confirm button: the typed names become the selected manager's, and every new
    // manager takes his chosen team and his password as a salted hash (the typed texts are then emptied and
    // the new-manager mark cleared).
    void commit_new_managers();

    // The form and the list, rebuilt from the managers (create_objects builds both).
    bool create_objects();
    void create_manager_form();
    void update_manager_list();
    // The widget ids of the dialog.
    enum : int32_t {
        ID_FIRST_NAME = 1,
        ID_LAST_NAME = 2,
        ID_USE_PASSWORD = 3,
        ID_PASSWORD = 4,
        ID_CONFIRMATION = 5,
        ID_COMMISSIONER = 7,
        ID_ADD_ASKING = 8,
        ID_DELETE_ASKING = 9,
        ID_ADD_PASSWORD_OK = 10,
        ID_DELETE_PASSWORD_OK = 12,
        ID_CLOSE_BOX = 13,
        ID_ADD_PASSWORD_CANCEL = -14,
        ID_ADD = 14,
        ID_DELETE_AT_ONCE = 15,
        ID_DELETE_ASKS = 16,
        ID_DELETE_YES = 17,
        ID_CANNOT_BE_FIRED = 18,
        ID_EMAIL = 19,
        ID_UNEMPLOYED = 20,
        ID_FIRST_TEAM = 21,
        ID_LAST_TEAM = 10019,
        ID_FIRST_MANAGER = 20000,
        ID_LAST_MANAGER = 20999,
        ID_NATION = 40000,
    };
    // Handles one of the ids above (the widgets' call-back and the boxes' buttons end here).
    int32_t handle_id(WM_SCREEN_OBJECT* widget, int32_t id);
    // The world edited is the one being set up (not a loaded game).
    bool is_setup_world() const;
    // The owned managers that are not deleted, in list order.
    int32_t active_manager_count() const;

    HUMAN_MANAGER* selected_manager = nullptr;
    std::string first_name;
    std::string last_name;
    DATABASE* database = nullptr;
    SKIN_HOLDER* skin = nullptr;
    bool setup_mode = false;
    bool list_refresh = false;
    // Set by a call-back that changed what the form shows: it is built again on the next frame.
    bool form_refresh = false;

    // Widgets of the last build (null when absent).
    DATE_SELECTOR* birth_date_selector = nullptr;
    WM_MENU* team_menu = nullptr;
    WM_BUTTON* add_button = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_SCREEN_OBJECT* first_name_field = nullptr;
    WM_SCREEN_OBJECT* last_name_field = nullptr;
    std::vector<WM_SCREEN_OBJECT*> form_widgets;
    std::vector<WM_SCREEN_OBJECT*> list_widgets;
    std::vector<WM_BUTTON*> manager_buttons;
    std::vector<std::string> hint_lines;  // the form's lines without a selected manager
    std::vector<int32_t> offered_team_ids;  // the team menu's teams, league by league, in menu order
};

// The managers' teams chosen in the dialog but never taken over (no league yet) are let go again.
void release_untaken_manager_teams(DATABASE& database);
