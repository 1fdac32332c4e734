// The settings the toolkit reads, as plain globals that the application sets from its own settings.
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;

// Drop-down menus: 1 open on click, 2 open as soon as the pointer comes over them.
extern int32_t wm_menu_mode;
// Windows grey (greyscale) or darken the screen behind them while they are open.
extern uint8_t wm_grey_behind_dialogs;
extern uint8_t wm_darken_behind_dialogs;
// The opening and closing animation of new windows (0 none; see wm_dialog.h).
extern int32_t wm_default_dialog_animation;
// Laid where the screen has no background picture (tile 0's image).
extern uint32_t wm_background_colour;
// Called by load_skin between the steps of a long skin build, with its
// argument; the start-up lets its logo animate there. Null: nothing.
extern void (*wm_skin_load_progress)(WM_SCREEN_OBJECT* object);
extern WM_SCREEN_OBJECT* wm_skin_load_progress_object;
// Closes a window with its closing animation (installed by the dialog
// windows; without them the window is removed from the top-level list).
extern void (*wm_dialog_close_hook)(WM_SCREEN_OBJECT* window);
void wm_close_dialog_object(WM_SCREEN_OBJECT* window);
