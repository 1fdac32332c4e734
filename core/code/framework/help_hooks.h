// The frame's way to the help and the in-program browser, which sit beside the framework: F1 and the help
// menu, the help buttons of the boxes, and the help set made at start-up and let go at shutdown. Installed
// with the page makers; each hook may be absent (tests without the help).
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;

struct HELP_HOOKS {
    bool (*serve_key)() = nullptr;                             // F1 or the help request on the pages; true: served
    void (*open_for)(WM_SCREEN_OBJECT* object, int32_t id) = nullptr;  // a box's help button (its help id)
    void (*open_index)() = nullptr;                            // the help menu's "Help Index"
    void (*open_named)(const char* name) = nullptr;            // a help page by its name ("backup_options")
    void (*open_named_outside)(const char* name) = nullptr;    // the same in the web browser (a modal box's Help)
    void (*open_manual)() = nullptr;                           // the help menu's "Manual"
    bool (*available)() = nullptr;                             // the help set is there
    void (*start)() = nullptr;                                 // at start-up
    bool (*start_history)() = nullptr;                         // at start-up: the browser's page history, empty
    void (*stop)() = nullptr;                                  // at shutdown: the help set
    void (*clear_histories)() = nullptr;                       // at shutdown: the browsers' page histories
    void (*clear_cache)() = nullptr;                           // at shutdown: the browser's cached style sheets
};
HELP_HOOKS& help_hooks();
