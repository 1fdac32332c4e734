// The window manager: five screen areas with their page histories, the frame step, page switching and
// transitions.
//
// Each frame (wm_run_frame) moves the keyboard focus on Tab, re-creates the
// pages that asked for it, animates, gives input to the newest open window
// or else to the pages (last area first), acts on the frame result, redraws
// the dirty rectangles and presents them. A page registers itself with an
// area (wm_register_page); the next page switch shows it, optionally with an
// animated transition (frame results 11 to 32).
//
// Frame results: -1 quit, 0 nothing, 1 input consumed, 3 close all dialogs,
// 4 close the enclosing window, 5/7 re-create the result's area page (7 also
// deletes the windows), 6/8 the same for every visible area, 9 delete all
// windows, 10 switch pages, 11-32 switch with a transition.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"
#include "zirk/image.h"

class DEBUG_STREAM;
struct WM_SYSTEM;

constexpr int32_t WM_AREA_COUNT = 5;
constexpr int32_t WM_HISTORY_SLOTS = 20;
constexpr int32_t WM_TILE_COUNT = 64;

enum WM_AREA : int32_t {
    WM_AREA_UPPER = 0,
    WM_AREA_LOWER = 1,
    WM_AREA_MAIN = 2,
    WM_AREA_GAME = 3,
    WM_AREA_ENTRY = 4,
};

enum WM_FRAME_RESULT : int32_t {
    WM_RESULT_QUIT = -1,
    WM_RESULT_NONE = 0,
    WM_RESULT_CONSUMED = 1,
    WM_RESULT_CLOSE_DIALOGS = 3,
    WM_RESULT_CLOSE_WINDOW = 4,
    WM_RESULT_RECREATE_AREA = 5,
    WM_RESULT_RECREATE_ALL = 6,
    WM_RESULT_RECREATE_AREA_CLOSE = 7,
    WM_RESULT_RECREATE_ALL_CLOSE = 8,
    WM_RESULT_DELETE_WINDOWS = 9,
    WM_RESULT_SWITCH = 10,
    WM_RESULT_CROSSFADE = 11,
    WM_RESULT_FADE_IN = 12,
    WM_RESULT_FROM_GREY = 13,
    WM_RESULT_DIP_BLACK = 14,
    WM_RESULT_DIP_GREY = 15,
    WM_RESULT_FADE_OUT = 16,
    WM_RESULT_TO_GREY = 17,
    WM_RESULT_SLIDE_FIRST = 18,
    WM_RESULT_SLIDE_LAST = 32,
};

// The page protocol: call-backs that act on the page of the current slot of
// the current area.
using WM_PAGE_CREATE = void (*)(WM_SYSTEM* system);
using WM_PAGE_DELETE = void (*)(void** page);
using WM_PAGE_MONITOR = int32_t (*)();
using WM_PAGE_COMPARE = bool (*)(void* page, void* other);
using WM_PAGE_UPDATE_LINK = void (*)();

struct WM_PAGE_SLOT {
    WM_PAGE_CREATE create_callback = nullptr;
    WM_PAGE_DELETE delete_callback = nullptr;
    WM_PAGE_MONITOR monitor_callback = nullptr;
    WM_PAGE_COMPARE compare_callback = nullptr;
    WM_PAGE_UPDATE_LINK update_link_callback = nullptr;
    void* page = nullptr;
    uint8_t keep_in_history = 0;
    int32_t key = 0;

    WM_PAGE_SLOT();
    ~WM_PAGE_SLOT();
    WM_PAGE_SLOT(const WM_PAGE_SLOT&) = default;
    WM_PAGE_SLOT& operator=(const WM_PAGE_SLOT&) = default;
    // With delete the page is deleted first; then every field is cleared and
    // the slot gets a fresh serial key.
    void clear(bool with_delete);
};

class WM_SCREEN_AREA : public WM_MANAGER {
public:
    WM_SCREEN_AREA();
    ~WM_SCREEN_AREA() override;

    WM_PAGE_SLOT slots[WM_HISTORY_SLOTS];
    WM_PAGE_SLOT pending;
    int32_t current_slot = 0;
    int32_t slot_count = 1;
    int32_t goto_slot = -1;
    uint8_t recreate_requested = 0;
    uint8_t refresh_requested = 0;

    WM_PAGE_SLOT& current() { return slots[current_slot]; }
};

struct WM_SYSTEM {
    WM_SCREEN_AREA* current_area = nullptr;
    IMAGE background_images[WM_TILE_COUNT];
    WM_SCREEN_AREA* areas[WM_AREA_COUNT] = {};
    int16_t area_count = WM_AREA_COUNT;
    int16_t current_area_index = 0;
    uint8_t fade_in_first_page = 0;
    int32_t transition_time = 700;
    uint8_t cursor_request = 0;

    // The two full-screen copies of the transitions, kept between them.
    IMAGE transition_old;
    IMAGE transition_new;

    void set_current_area(int32_t index);
};

// --- The state ---------------------------------------------------------------
// Builds the state once (a second build is fatal engine error 106) and
// installs wm_close_all_pages as the engine's exit hook.
WM_SYSTEM* wm_system_build();
// Empties and destroys the state (tests build a fresh one after it).
void wm_system_destroy();
// The state (built on first use).
WM_SYSTEM& wm_system();
bool wm_system_exists();

// --- The frame step ------------------------------------------------------------
int32_t wm_run_frame();
void wm_redraw_dirty(WM_SYSTEM& system);
void wm_close_all_pages();
void wm_refresh_all_areas();
void wm_close_all_dialogs();
WM_SCREEN_OBJECT* wm_object_at(int32_t x, int32_t y);

// --- Pages ----------------------------------------------------------------------
void wm_register_page(int32_t area_index, WM_PAGE_CREATE create, WM_PAGE_DELETE remove, void* page,
                      WM_PAGE_MONITOR monitor, bool keep_in_history, int32_t page_id,
                      WM_PAGE_UPDATE_LINK update_link);
void* get_area_current_page(int32_t area_index);
int32_t get_area_current_page_id(int32_t area_index);
WM_SCREEN_AREA* wm_area(int32_t index);

// --- Page switching (wm_page_switch.cpp) -----------------------------------------
void wm_switch_pages(WM_SYSTEM& system, int32_t start_area);
void wm_apply_area_page(WM_SYSTEM& system, int32_t area_index);
void wm_create_slot_page(WM_SYSTEM& system, WM_PAGE_SLOT& slot);
bool wm_slots_same_page(const WM_PAGE_SLOT& a, const WM_PAGE_SLOT& b);
void wm_reset_area(WM_SCREEN_AREA& area);
void wm_goto_history_slot(int32_t index);
void wm_forget_history();
void wm_remove_history_slot(int32_t index);
// The direction the last slide took (1 from the right, 2 from the left, 3 from the bottom, 4 from the top).
extern int32_t wm_last_slide_direction;
// Runs the page switch of a frame result 10 to 32 (with its transition).
void wm_switch_with_transition(WM_SYSTEM& system, int32_t result, int32_t start_area);

// --- Focus (wm_focus.cpp) -----------------------------------------------------------
bool wm_focus_next();
bool wm_focus_previous();
bool wm_focus_area_forward();
bool wm_focus_area_backward();

// --- Cursor ------------------------------------------------------------------------
// Sets the frame's cursor request (types 0 to 6).
void wm_request_cursor(int32_t type);
void wm_apply_cursor_type(int32_t type);

// The stream that input-related diagnostics and the stand-in page's clicks go to.
DEBUG_STREAM& wm_input_stream();
