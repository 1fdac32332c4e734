// Screen objects: the root class of every widget, window and screen area, with the shared toolkit state.
//
// A screen object is a rectangle in the 16-bit screen plane with a tree of
// children that it owns, three call-backs and a layer that ties it to a
// screen area (0..4), to no area (-1) or to the top-level list of windows
// opened from area i (-2-i). Each frame the window manager runs monitor
// (input), animate (time) and, for each dirty rectangle, redraw (painting).
//
// Deletion. A call-back runs inside monitor and may delete the object being
// monitored, its window or its whole page. Objects are therefore taken off
// the screen at once (wm_destroy_object: focus and capture released, focus
// call-back run while the object is whole, hidden, unlinked from its parent
// and the top-level list) and freed by the engine's deferred deletion after
// the frame's walk has ended. Plain `delete` of an object that was never
// shown (a stack object, a test fixture) stays allowed.
#pragma once

#include <cstdint>
#include <vector>

#include "zirk/deferred_delete.h"

class IMAGE;
class WM_SCREEN_OBJECT;

// Call-backs take (object, user data, value) and return a frame result. The
// user data and value may carry owner pointers, so they are pointer-sized.
using WM_CALLBACK = int32_t (*)(WM_SCREEN_OBJECT* object, intptr_t user_data, intptr_t value);
using WM_FOCUS_CALLBACK = void (*)(WM_SCREEN_OBJECT* object, intptr_t focus_data);

// The toolkit's "no colour": a colour whose alpha byte is 0 counts as not set.
constexpr uint32_t WM_NO_COLOUR = 0;
inline bool wm_has_colour(uint32_t colour) { return (colour >> 24) != 0; }

// Class bits: each constructor adds its own, so an object carries its chain.
enum WM_CLASS_BIT : uint32_t {
    WM_CLASS_MANAGER = 0x1,
    WM_CLASS_BUTTON = 0x2,
    WM_CLASS_MENU = 0x4,
    WM_CLASS_IMAGE = 0x8,
    WM_CLASS_SCRIPT = 0x10,
    WM_CLASS_DIALOG = 0x20,
    WM_CLASS_SCROLLBAR = 0x80,
    WM_CLASS_SELECT_COLOUR = 0x400,
    WM_CLASS_GRID = 0x1000,
    WM_CLASS_LIST_BOX = 0x2000,
    WM_CLASS_TEXT_EDIT = 0x8000,
    WM_CLASS_PROGRESS_BAR = 0x20000,
    WM_CLASS_PROGRESS_BAR_DIALOG = 0x40000,
    WM_CLASS_ANIMATION = 0x80000,
    WM_CLASS_FLOATING_MENU = 0x400000,
    WM_CLASS_CHECK_BOX = 0x8000000,
    WM_CLASS_PANEL = 0x10000000,
};

// Size of a virtual tile of the coordinate plane; tile 0 is the screen.
constexpr int32_t WM_TILE_SIZE = 4096;
// Dirty rectangles held before further ones fold into the first.
constexpr int32_t WM_MAX_DIRTY_RECTANGLES = 128;
// Rectangles closer than this merge.
constexpr int32_t WM_DIRTY_MERGE_DISTANCE = 32;

class WM_SCREEN_OBJECT : public DEFERRED_DELETABLE {
public:
    WM_SCREEN_OBJECT(bool visible, WM_CALLBACK callback, intptr_t user_data, intptr_t value);
    ~WM_SCREEN_OBJECT() override;
    WM_SCREEN_OBJECT(const WM_SCREEN_OBJECT&) = delete;
    WM_SCREEN_OBJECT& operator=(const WM_SCREEN_OBJECT&) = delete;

    // --- The per-frame operations and geometry (virtual) -------------------
    virtual void show();
    virtual void hide(bool top_level = false, bool children = false);
    virtual int32_t monitor();
    virtual int32_t animate(bool top_level = false);
    virtual bool is_over(int32_t px, int32_t py);
    virtual bool contains_point(int32_t px, int32_t py);
    virtual bool is_over_child(int32_t px, int32_t py);
    virtual WM_SCREEN_OBJECT* object_at(int32_t px, int32_t py);
    virtual void move_to(int32_t nx, int32_t ny);
    virtual void resize(int32_t nw, int32_t nh, bool children = false);
    virtual void set_layer(int16_t new_layer);
    virtual void add_child(WM_SCREEN_OBJECT* object, bool relative = false);
    virtual void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false);
    virtual bool can_take_focus();
    virtual void take_focus();
    virtual void set_flashing(bool on);
    virtual int32_t get_x() { return x; }
    virtual int32_t get_y() { return y; }
    virtual int32_t get_width() { return width; }
    virtual int32_t get_height() { return height; }
    virtual void redraw();
    virtual void redraw_top_level();
    virtual void draw() {}

    // --- Children and the top-level list ----------------------------------
    void delete_children(bool top_level, bool children);
    void add_top_level_object(WM_SCREEN_OBJECT* object, bool relative = false);
    void remove_top_level_object(WM_SCREEN_OBJECT* object, bool destroy);
    const std::vector<WM_SCREEN_OBJECT*>& get_children() const { return children; }
    WM_SCREEN_OBJECT* get_parent() const { return parent; }
    // Whether the object, or the object it is part of, has been taken off the screen by wm_destroy_object and
    // waits for its deletion.
    bool is_retired() const {
        for (const WM_SCREEN_OBJECT* object = this; object != nullptr; object = object->parent)
            if (object->retired_) return true;
        return false;
    }

    // --- Call-backs --------------------------------------------------------
    int32_t fire_callback();
    int32_t fire_right_click();

    // The object's rectangle as a dirty rectangle (nothing off the screen).
    void invalidate();
    // Virtual tile of the object's position (0 = the screen).
    int32_t get_tile() const;

    // --- Fields -------------------------------------------------------------
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    uint8_t flashing = 0;
    uint8_t visible = 0;
    uint8_t needs_redraw = 0;
    uint8_t drawn = 0;
    uint8_t keep = 0;
    uint32_t colour = WM_NO_COLOUR;
    int16_t layer = -1;
    uint32_t class_bits = 0;
    int32_t shading = 1;
    WM_CALLBACK callback = nullptr;
    WM_CALLBACK right_click_callback = nullptr;
    int32_t right_click_mode = 2;
    intptr_t user_data = 0;
    intptr_t value = 0;
    intptr_t right_click_user_data = 0;
    intptr_t right_click_value = 0;
    uint8_t enter_was_down = 0;
    WM_FOCUS_CALLBACK focus_callback = nullptr;
    intptr_t focus_data = 0;
    uint8_t accepts_focus = 0;

protected:
    std::vector<WM_SCREEN_OBJECT*> children;
    WM_SCREEN_OBJECT* parent = nullptr;

private:
    friend void wm_destroy_object(WM_SCREEN_OBJECT* object);
    friend void wm_release_object(WM_SCREEN_OBJECT* object);
    // Takes the object out of its parent's list (no hide, no delete).
    void unlink_child(WM_SCREEN_OBJECT* object);
    // Frees or hides a child that its owner lets go (keep: hidden only).
    void discard(WM_SCREEN_OBJECT* object);
    // Set once wm_destroy_object has taken the object off the screen.
    bool retired_ = false;
};

// The container with no look of its own: screen areas and window client areas.
class WM_MANAGER : public WM_SCREEN_OBJECT {
public:
    WM_MANAGER();
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool can_take_focus() override { return false; }
    int32_t get_width() override;
    int32_t get_height() override;
    void redraw() override;

private:
    void fill_zero_size();
};

// --- Deletion -----------------------------------------------------------------
// Takes the object off the screen at once (see the top of this file) and
// queues it for deletion. Null is ignored; an object already retired is not
// queued twice.
void wm_destroy_object(WM_SCREEN_OBJECT* object);
// Frees every retired object now (the frame step does it when its outermost
// call ends; the message pump's sweep does the same).
void wm_free_retired_objects();

// --- Shared toolkit state ----------------------------------------------------
struct WM_DIRTY_RECT {
    int16_t top = -1;
    int16_t left = -1;
    int16_t right = -1;
    int16_t bottom = -1;
};

extern std::vector<WM_SCREEN_OBJECT*> wm_top_level_list;
extern WM_SCREEN_OBJECT* wm_focus_object;
extern WM_SCREEN_OBJECT* wm_pressed_object;
extern uint8_t wm_focus_seen;
extern uint8_t wm_blink_phase;
extern uint32_t wm_frame_ticks;
extern WM_DIRTY_RECT wm_dirty_rectangles[WM_MAX_DIRTY_RECTANGLES];
extern int16_t wm_dirty_count;
extern int16_t wm_redraw_index;

void wm_add_dirty_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
void wm_invalidate_rect(const WM_SCREEN_OBJECT* object, int32_t left, int32_t top, int32_t right,
                        int32_t bottom);
void wm_invalidate_screen(const WM_SCREEN_OBJECT* object);
bool wm_intersects_redraw_rect(const WM_SCREEN_OBJECT* object);
int32_t wm_count_visible_top_level_objects();
int32_t wm_top_level_layer();
bool wm_is_top_level_object(const WM_SCREEN_OBJECT* object);
// The newest visible top-level object, or null.
WM_SCREEN_OBJECT* wm_newest_visible_top_level();
// While one lives, monitor calls do not turn to the top-level windows: a modal loop monitors its own
// window, whose children then get the input, wherever the loop was started from.
class WM_TOP_LEVEL_MONITOR_BLOCK {
public:
    WM_TOP_LEVEL_MONITOR_BLOCK();
    ~WM_TOP_LEVEL_MONITOR_BLOCK();
    WM_TOP_LEVEL_MONITOR_BLOCK(const WM_TOP_LEVEL_MONITOR_BLOCK&) = delete;
    WM_TOP_LEVEL_MONITOR_BLOCK& operator=(const WM_TOP_LEVEL_MONITOR_BLOCK&) = delete;

private:
    bool was_blocked_;
};
void wm_repaint_object_now(WM_SCREEN_OBJECT* object);
// Border width of a shading type (type 1 counts as 6).
int32_t get_shading_border_width(int32_t type);
// The image that draw paints into (the screen image unless a caller sets another).
IMAGE& wm_target();
// The screen rectangle of the current screen area, for the monitor's skip rule.
void wm_current_area_bounds(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
// Forgets the focus, the capture, the dirty list and the top-level list (tests, shutdown).
void wm_reset_shared_state();
