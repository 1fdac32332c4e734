// ADD_MANAGER_DIALOG: lists the human managers of a world and lets the user add, edit and delete them. Its
// owner gives the confirm and cancel buttons, reads the selected manager and the two name texts when the
// confirm button is pressed, commits each new manager (commit_new_managers) and closes the dialog.
#pragma once

#include <cstdint>
#include <string>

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
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id);

    // For the owner, on the confirm button: the typed names become the selected manager's, and every new
    // manager takes his chosen team and his password as a salted hash (the typed texts are then emptied and
    // the new-manager mark cleared).
    void commit_new_managers();

    HUMAN_MANAGER* selected_manager = nullptr;
    std::string first_name;
    std::string last_name;
    DATABASE* database = nullptr;
    SKIN_HOLDER* skin = nullptr;
    bool setup_mode = false;
    bool list_refresh = false;
};
