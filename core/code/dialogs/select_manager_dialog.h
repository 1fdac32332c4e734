// SELECT_MANAGER_DIALOG ("Select Manager"): chooses which human manager of the world is the current one; a
// manager with a password gives it first. Opened from the upper bar's menu (Cancel only closes it) or on its
// own after a world with several managers was loaded (Cancel then frees the world unsaved).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog_base.h"

class HUMAN_MANAGER;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

class SELECT_MANAGER_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_SELECT = 1001,
        ID_CANCEL = 1002,
        ID_PASSWORD_OK = 1003,
        ID_PASSWORD_CANCEL = 1004,
        ID_CANCEL_MUST_CHOOSE = 1005,
        ID_HELP = 1006,
        ID_WRONG_PASSWORD_OK = -12,
    };
    static constexpr uint32_t DOUBLE_CLICK_MS = 600;

    explicit SELECT_MANAGER_DIALOG(bool must_choose);
    ~SELECT_MANAGER_DIALOG() override;
    int32_t monitor() override;

    bool setup();
    bool refresh();
    // Runs a code of a row, a button or the password boxes (entered: the typed password); 4 closes the box
    // that sent it.
    int32_t handle_code(int32_t code, const char* entered = nullptr);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    HUMAN_MANAGER* selected_manager() const;

    WM_GRID* grid = nullptr;
    WM_SCRIPT* caption = nullptr;
    WM_BUTTON* select_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_BUTTON* help_button = nullptr;
    std::vector<HUMAN_MANAGER*> managers;  // not owned, by name
    int32_t selected_row = -1;
    bool refresh_pending = false;
    bool must_choose = false;
    int32_t remembered_id = -1;
    uint32_t click_time = 0;
    int32_t last_clicked_row = -1;
    bool store_click_time = false;
    bool select_now = false;

private:
    // He becomes the current manager; the commissioner session follows the flag.
    void make_current(HUMAN_MANAGER& manager, bool commissioner_session);
};

// Opens the dialog over the upper bar on the loaded world; null without one.
SELECT_MANAGER_DIALOG* open_select_manager_dialog(bool must_choose);
// Makes the dialog the upper bar's "Select Human Manager..." and its choice after a load.
void install_select_manager_dialog();
// The loaded world's human managers that are not deleted.
int32_t count_active_human_managers();
// Whether the loaded world has its manager chosen at start: a world of several active managers.
bool world_chooses_manager_at_start();
// On a road into the loaded world: when it has its manager chosen at start, the upper bar opens "Select
// Manager" on its next frame. Its "Cancel" frees a world loaded for the choice unsaved; for a world that was
// open before (world_was_open) it only closes the choice.
void ask_for_manager_at_start(bool world_was_open);
