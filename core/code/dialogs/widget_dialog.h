// WIDGET_DIALOG ("Configure Widgets"): the size or display mode and the place of each of the live game
// screen's twelve widgets, and the field's alignment when it fills the screen. Every edit goes straight into
// the local user settings; "OK" rebuilds the screen areas, "Reset" restores the built-in layout and "Round
// Coordinates" snaps the places to multiples of 10.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_base.h"

class WM_BUTTON;
class WM_GRID;

class WIDGET_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_OK = 1,
        ID_RESET = 2,
        ID_ALIGNMENT = 3,
        ID_ROUND = 4,
        ID_X = 100,     // + widget number (1 to 12)
        ID_Y = 200,     // + widget number
        ID_MODE = 300,  // + widget number
    };
    static constexpr int32_t WIDGETS = 12;
    static constexpr int32_t MAX_POSITION = 9999;

    WIDGET_DIALOG();
    int32_t monitor() override;

    bool setup();
    // Runs a code of a button, a list (its value) or a position field (its text); 4 closes the dialog.
    int32_t handle_code(int32_t code, intptr_t value, const char* text);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // A position typed into a field: its leading digits (0 when there are none); the old value when they
    // make more than 9,999.
    static int16_t typed_position(const char* text, int16_t old_value);

    WM_GRID* grid = nullptr;
    WM_BUTTON* reset_button = nullptr;
    WM_BUTTON* round_button = nullptr;
    WM_BUTTON* ok_button = nullptr;
    bool rebuild_request = false;
};

// Opens the dialog over the upper bar (the live game screen's "Configure Screen").
WIDGET_DIALOG* open_widget_dialog();
