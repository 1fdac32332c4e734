// STORYLINES_LIST_DIALOG ("Available Storylines"): the enabled storylines of the world's storyline engine with
// the date each was last used, its running stories, its roles and articles; starts the chosen one at once.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog_base.h"

class STORYLINE;
class STORYLINE_ENGINE;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

class STORYLINES_LIST_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_START = 1001,
        ID_CLOSE = 1002,
        ID_HELP = 1006,
    };

    explicit STORYLINES_LIST_DIALOG(STORYLINE_ENGINE* engine);
    int32_t monitor() override;

    bool setup();
    bool refresh();
    // Runs a code of a row or a button; 4 closes the dialog.
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // The cells of a storyline's row: ID, last use, running stories, roles, articles.
    std::vector<std::string> row_texts(const STORYLINE& storyline) const;

    STORYLINE_ENGINE* engine = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* caption = nullptr;
    WM_BUTTON* start_button = nullptr;
    WM_BUTTON* close_button = nullptr;
    WM_BUTTON* help_button = nullptr;
    bool refresh_pending = false;
    std::vector<STORYLINE*> storylines;  // not owned, by ID
    int32_t selected_row = -1;
};

// Opens the dialog over the upper bar on the loaded world's engine; null when storylines are off.
STORYLINES_LIST_DIALOG* open_storylines_list_dialog();
