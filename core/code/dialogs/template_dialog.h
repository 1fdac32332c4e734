// LOAD_TEMPLATE_DIALOG ("Load a World Template"): the world templates of "world_templates", and the merge of
// the chosen one into the loaded world or into the world a new game is building.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class WM_BUTTON;
class WM_GRID;

// Raised when a template was loaded; the league creation wizard clears it and watches it.
extern uint8_t world_template_loaded;

class LOAD_TEMPLATE_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_LOAD = -1,
        ID_CANCEL = -2,
        ID_CLOSE_BOX = -5,
    };

    // to_current: the template goes into the loaded world, else into the world a new game is building.
    explicit LOAD_TEMPLATE_DIALOG(bool to_current);
    ~LOAD_TEMPLATE_DIALOG() override;
    int32_t monitor() override;

    void find_templates();
    bool setup();
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    FOLDER folder;
    std::vector<std::string> templates;
    int32_t selected_index = -1;
    uint8_t to_current = 1;
    bool rebuild_request = false;
    WM_GRID* grid = nullptr;
    WM_BUTTON* load_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

// Opens the dialog in that screen area.
LOAD_TEMPLATE_DIALOG* open_load_template_dialog(int32_t area, bool to_current);
