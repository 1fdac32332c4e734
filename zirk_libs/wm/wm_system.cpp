// The window manager's state and the frame step.
#include "wm_system.h"

#include <algorithm>
#include <ctime>

#include "wm_settings.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/window_cursor.h"

namespace {

// Registered before the command line is read, so "--zirk-showdebug" finds it.
DEBUG_STREAM input_stream("WM Input");

// Null until wm_system_build and again after wm_system_destroy; wm_system() takes null as the cue
// to build.
WM_SYSTEM* system_state = nullptr;
// Counts wm_run_frame calls in progress. A callback may run a frame of its own, and retired
// objects are freed only when the outermost one ends.
int32_t frame_depth = 0;
int32_t last_serial = 0;
// The type last passed to set_mouse_cursor, kept so that repeated requests for the same type cost
// no further call.
int32_t applied_cursor_type = 0;
// The typed-key queue lives as long as the window manager; each frame drops
// what nobody read, as the queue of a frame-long user would.
KEY_QUEUE* frame_key_queue = nullptr;

constexpr int32_t ERROR_TWO_PAGE_MANAGERS = 106;

// Keys strictly increase even when the clock stands still or goes back: three calls at second 1000
// give 1000, 1001 and 1002, and a call at second 1001 then gives 1003.
int32_t next_serial_key() {
    const int32_t now = get_time_seconds();
    last_serial = now > last_serial ? now : last_serial + 1;
    return last_serial;
}

// The area a layer belongs to: L for an area or its objects, -2-L for a window.
int32_t owner_area_of(int32_t layer) { return layer >= -1 ? layer : -2 - layer; }

// Rebuilds the area's screen objects around the page already in the slot, which stays registered.
// The caller makes the area current first, because page callbacks act on the current area.
void recreate_area_page(WM_SYSTEM& system, WM_SCREEN_AREA& area, bool close_windows) {
    WM_PAGE_SLOT& slot = area.current();
    if (slot.update_link_callback != nullptr) slot.update_link_callback();
    area.delete_children(close_windows, true);
    if (slot.create_callback != nullptr) wm_create_slot_page(system, slot);
}

}  // namespace

// --- Slots and areas ---------------------------------------------------------------

WM_PAGE_SLOT::WM_PAGE_SLOT() { key = next_serial_key(); }

// Copying a slot is memberwise, so two copies hold the same page pointer. One of them has to drop
// it with clear(false), or both destructors would pass the page to the delete callback.
WM_PAGE_SLOT::~WM_PAGE_SLOT() { clear(true); }

void WM_PAGE_SLOT::clear(bool with_delete) {
    // The callback receives the address of the pointer, so this must run before the callbacks and
    // the page are nulled below.
    if (with_delete && delete_callback != nullptr && page != nullptr) delete_callback(&page);
    create_callback = nullptr;
    delete_callback = nullptr;
    monitor_callback = nullptr;
    compare_callback = nullptr;
    update_link_callback = nullptr;
    page = nullptr;
    keep_in_history = 0;
    key = next_serial_key();
}

WM_SCREEN_AREA::WM_SCREEN_AREA() { wm_reset_area(*this); }

WM_SCREEN_AREA::~WM_SCREEN_AREA() {
    // Pages are dropped before the remaining children and windows are deleted; the slots' own
    // destructors run after this body and find whatever the reset left.
    wm_reset_area(*this);
    delete_children(true, true);
    wm_free_retired_objects();
}

void WM_SYSTEM::set_current_area(int32_t index) {
    // A bad index or an empty entry leaves the previous area current, so the index and the pointer
    // change together or not at all.
    if (index < 0 || index >= area_count || areas[index] == nullptr) return;
    current_area_index = static_cast<int16_t>(index);
    current_area = areas[index];
}

// --- The state --------------------------------------------------------------------------

WM_SYSTEM* wm_system_build() {
    if (system_state != nullptr) fatal_engine_error(ERROR_TWO_PAGE_MANAGERS);
    // The state is published before the areas are constructed, so code reached from their
    // constructors that calls wm_system() gets this object instead of starting a second build.
    system_state = new WM_SYSTEM();
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i) {
        system_state->areas[i] = new WM_SCREEN_AREA();
        // The layer equals the area's index, which is what lets owner_area_of turn a layer back
        // into an area.
        system_state->areas[i]->set_layer(static_cast<int16_t>(i));
    }
    system_state->set_current_area(0);
    frame_key_queue = new KEY_QUEUE();
    exit_hook = wm_close_all_pages;
    return system_state;
}

void wm_system_destroy() {
    if (system_state == nullptr) return;
    WM_SYSTEM* system = system_state;
    // All areas are emptied before the first one is deleted, so delete callbacks that look at
    // another area still find it.
    for (int32_t i = 0; i < system->area_count; ++i) {
        if (system->areas[i] == nullptr) continue;
        system->set_current_area(i);
        wm_reset_area(*system->areas[i]);
    }
    for (int32_t i = 0; i < system->area_count; ++i) {
        // Assigned directly, so that code run by the destructor sees the dying area as the current
        // one.
        system->current_area = system->areas[i];
        delete system->areas[i];
        system->areas[i] = nullptr;
    }
    wm_free_retired_objects();
    // Cleared before the delete, so wm_system_exists() already answers false while the state is
    // being torn down.
    system_state = nullptr;
    delete system;
    delete frame_key_queue;
    frame_key_queue = nullptr;
    // A hook that someone else installed in the meantime is left in place.
    if (exit_hook == wm_close_all_pages) exit_hook = nullptr;
    wm_reset_shared_state();
    applied_cursor_type = 0;
}

WM_SYSTEM& wm_system() {
    if (system_state == nullptr) wm_system_build();
    return *system_state;
}

bool wm_system_exists() { return system_state != nullptr; }

// Returns null for an index out of range, but builds the window manager if it does not exist yet.
WM_SCREEN_AREA* wm_area(int32_t index) {
    WM_SYSTEM& system = wm_system();
    if (index < 0 || index >= system.area_count) return nullptr;
    return system.areas[index];
}

// The edges are inclusive: an area at x 100 with width 200 gives left 100 and right 299. With no
// current area the bounds run from 0 to 32767, and no state is built for the question.
void wm_current_area_bounds(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
    if (system_state == nullptr || system_state->current_area == nullptr) {
        left = top = 0;
        right = bottom = 32767;
        return;
    }
    WM_SCREEN_AREA* area = system_state->current_area;
    left = area->x;
    top = area->y;
    right = area->x + area->get_width() - 1;
    bottom = area->y + area->get_height() - 1;
}

DEBUG_STREAM& wm_input_stream() { return input_stream; }

// --- Pages ----------------------------------------------------------------------------------

void wm_register_page(int32_t area_index, WM_PAGE_CREATE create, WM_PAGE_DELETE remove, void* page,
                      WM_PAGE_MONITOR monitor, bool keep_in_history, int32_t page_id,
                      WM_PAGE_UPDATE_LINK update_link) {
    WM_SYSTEM& system = wm_system();
    // A rejected call changes nothing, so the page still belongs to the caller.
    if (create == nullptr || area_index < 0 || area_index >= system.area_count) return;
    system.set_current_area(area_index);
    WM_SCREEN_AREA& area = *system.areas[area_index];
    // An area holds one waiting page. A later registration replaces an earlier one that was not
    // yet shown, and that page is deleted here.
    if (area.pending.create_callback != nullptr) area.pending.clear(true);
    area.pending.create_callback = create;
    area.pending.delete_callback = remove;
    area.pending.page = page;
    area.pending.monitor_callback = monitor;
    area.pending.keep_in_history = keep_in_history ? 1 : 0;
    area.pending.update_link_callback = update_link;
    // Written after the clear above, which would otherwise replace the caller's id with a serial
    // key.
    area.pending.key = page_id;
    area.goto_slot = -1;
}

// A negative index means the current area; an index past the last area gives null, as does a slot
// without a page.
void* get_area_current_page(int32_t area_index) {
    WM_SYSTEM& system = wm_system();
    WM_SCREEN_AREA* area = area_index < 0 ? system.current_area : wm_area(area_index);
    return area != nullptr ? area->current().page : nullptr;
}

int32_t get_area_current_page_id(int32_t area_index) {
    WM_SYSTEM& system = wm_system();
    WM_SCREEN_AREA* area = area_index < 0 ? system.current_area : wm_area(area_index);
    // A cleared slot carries a serial key, so a nonzero answer does not prove that a page is open;
    // 0 comes back when there is no such area.
    return area != nullptr ? area->current().key : 0;
}

// Only raises flags. The rebuild happens in the next frame's area loop, and a hidden area keeps
// its flag until it is visible.
void wm_refresh_all_areas() {
    WM_SYSTEM& system = wm_system();
    for (int32_t i = 0; i < system.area_count; ++i) system.areas[i]->refresh_requested = 1;
}

void wm_close_all_dialogs() {
    // Walks a copy from the newest entry back, so that closing a dialog can change
    // wm_top_level_list without upsetting the iteration.
    const std::vector<WM_SCREEN_OBJECT*> list = wm_top_level_list;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (((*it)->class_bits & WM_CLASS_DIALOG) != 0) wm_close_dialog_object(*it);
    }
}

WM_SCREEN_OBJECT* wm_object_at(int32_t x, int32_t y) {
    WM_SYSTEM& system = wm_system();
    WM_SCREEN_OBJECT* first_area = nullptr;
    for (int32_t i = system.area_count - 1; i >= 0; --i) {
        WM_SCREEN_AREA* area = system.areas[i];
        WM_SCREEN_OBJECT* found = area->object_at(x, y);
        if (found == nullptr) continue;
        // A real object wins at once, while an area that merely contains the point is remembered.
        // If area 4 has only bare ground there and area 1 has an object, the object of area 1 is
        // returned; without it, area 4 is.
        if (found != area) return found;
        if (first_area == nullptr) first_area = area;
    }
    return first_area;
}

// Also serves as the exit hook, so it returns quietly when no state exists instead of building
// one.
void wm_close_all_pages() {
    if (system_state == nullptr) return;
    WM_SYSTEM& system = *system_state;
    IMAGE& screen = wm_target();
    // A clip left over from a partial redraw would confine the background copy below.
    screen.reset_clip_rect();
    if (system.background_images[0].has_pixels())
        screen.copy_rect_from(system.background_images[0], 0, 0, 0, 0,
                              system.background_images[0].get_width(),
                              system.background_images[0].get_height(), IMAGE_COPY_REPLACE);
    for (int32_t i = 0; i < system.area_count; ++i) {
        system.set_current_area(i);
        WM_SCREEN_AREA& area = *system.areas[i];
        area.hide(false, true);
        WM_PAGE_SLOT& slot = area.current();
        if (slot.update_link_callback != nullptr) slot.update_link_callback();
        // The screen objects go before the page, so none of them outlives page data it may refer
        // to. Only the current slot is cleared; history and pending slots stay.
        area.delete_children(false, true);
        slot.clear(true);
    }
    // The windows were spared by the loop and are deleted together here, once no page is left.
    system.areas[0]->delete_children(true, false);
    wm_free_retired_objects();
}

// --- Cursor ---------------------------------------------------------------------------------

void wm_request_cursor(int32_t type) {
    if (system_state == nullptr || type < 0 || type > 6) return;
    // The last request in a frame wins. wm_run_frame resets this to 0 at its start, so a different
    // cursor has to be requested again in every frame.
    system_state->cursor_request = static_cast<uint8_t>(type);
}

void wm_apply_cursor_type(int32_t type) {
    if (type < -1 || type > 6 || type == applied_cursor_type) return;
    // Checked before the type is recorded, so a request made without a window is not mistaken for
    // one already applied.
    if (!main_window_exists()) return;
    applied_cursor_type = type;
    set_mouse_cursor(static_cast<int8_t>(type));
}

// --- The frame step ---------------------------------------------------------------------------

void wm_redraw_dirty(WM_SYSTEM& system) {
    IMAGE& target = wm_target();
    wm_redraw_index = 0;
    for (int32_t i = 0; i < wm_dirty_count; ++i) {
        // Taken by value, since the redraw calls below may alter the shared array.
        const WM_DIRTY_RECT r = wm_dirty_rectangles[i];
        // An edge of -1 marks an entry that is to be skipped.
        if (r.left == -1 || r.top == -1 || r.right == -1 || r.bottom == -1) continue;
        // Tells the redraw methods which dirty rectangle is being painted; -1 after the loop means
        // none is.
        wm_redraw_index = static_cast<int16_t>(i);
        target.set_clip_rect(r.left, r.top, r.right, r.bottom);
        const IMAGE& background = system.background_images[0];
        if (target.get_width() > 0) {
            if (background.has_pixels()) {
                // Edges are inclusive, hence the + 1: left 10 and right 19 copy 10 columns.
                target.copy_rect_from(background, r.left, r.top, r.left, r.top, r.right - r.left + 1,
                                      r.bottom - r.top + 1, IMAGE_COPY_REPLACE);
            } else {
                target.fill_rect(r.left, r.top, r.right, r.bottom, wm_background_colour, false);
            }
        }
        for (int32_t a = 0; a < system.area_count; ++a) system.areas[a]->redraw();
        // Windows are painted after all the areas so that they end up on top.
        system.areas[0]->redraw_top_level();
        target.reset_clip_rect();
    }
    wm_redraw_index = -1;
    wm_dirty_count = 0;
}

int32_t wm_run_frame() {
    WM_SYSTEM& system = wm_system();
    ++frame_depth;
    int32_t result = 0;
    bool handled = false;
    system.cursor_request = 0;
    wm_focus_seen = 0;

    // 2. Tab moves the keyboard focus.
    if (input_state.last_key == VK_TAB) {
        // Taken out of the input state so that the monitors later in the frame do not see the same
        // Tab.
        input_state.last_key = -1;
        const bool shift = shift_key_down();
        const bool control = control_key_down();
        if (shift && control) {
            wm_focus_area_backward();
        } else if (shift) {
            wm_focus_previous();
        } else if (control) {
            wm_focus_area_forward();
        } else {
            wm_focus_next();
        }
    }

    // 3. New pages, refreshes and the areas' animation, last area first.
    int32_t result_area = system.current_area_index;
    for (int32_t i = system.area_count - 1; i >= 0; --i) {
        system.set_current_area(i);
        WM_SCREEN_AREA& area = *system.areas[i];
        // An area with no page yet opens its pending one without being asked. The loop runs
        // downwards, so if areas 4 and 2 both do this in one frame, result_area ends as 2.
        if (area.current().create_callback == nullptr && area.pending.create_callback != nullptr) {
            handled = true;
            result = system.fade_in_first_page != 0 ? WM_RESULT_FADE_IN : WM_RESULT_SWITCH;
            result_area = i;
            area.show();
        }
        if (area.refresh_requested != 0 && area.visible != 0) {
            // Lowered before the callbacks run, so a refresh they request is kept for the next
            // frame.
            area.refresh_requested = 0;
            WM_PAGE_SLOT& slot = area.current();
            if (slot.update_link_callback != nullptr) slot.update_link_callback();
            area.delete_children(false, true);
            if (slot.create_callback != nullptr) wm_create_slot_page(system, slot);
            handled = true;
        }
        // Once a result exists, the areas still to come are not animated in this frame. A step of
        // 1 counts as nothing and lets the loop go on.
        if (result == 0) {
            const int32_t step = area.animate(false);
            wm_redraw_dirty(system);
            if (step != 0 && step != 1) {
                result = step;
                result_area = i;
                handled = true;
            }
        }
    }

    // 4. The windows' animation.
    if (result == 0) {
        result = system.areas[0]->animate(true);
        if (result != 0) result_area = system.current_area_index;
    }

    // 5. Input: the newest open window, else the pages.
    if (!handled) {
        // While a window is open it takes the input alone: only its owner area is monitored. A
        // layer of -4 gives area 2; a layer of -1 gives no area, so no monitor is called.
        WM_SCREEN_OBJECT* window = wm_newest_visible_top_level();
        if (window != nullptr) {
            handled = true;
            const int32_t owner = owner_area_of(window->layer);
            if (owner >= 0 && owner < system.area_count) {
                system.set_current_area(owner);
                WM_SCREEN_AREA& area = *system.areas[owner];
                if (area.current().monitor_callback != nullptr) result = area.current().monitor_callback();
                if (result == 0) result = area.monitor();
                result_area = owner;
            }
        } else {
            // The first area to answer with a nonzero result ends the loop, and the areas below it
            // get no input in this frame.
            for (int32_t i = system.area_count - 1; i >= 0 && result == 0; --i) {
                system.set_current_area(i);
                WM_SCREEN_AREA& area = *system.areas[i];
                if (area.visible != 0 && area.current().monitor_callback != nullptr)
                    result = area.current().monitor_callback();
                if (result == 0) result = area.monitor();
                result_area = i;
            }
        }
    }
    // 6. The area that produced the result stays current.
    system.set_current_area(result_area);

    // 7. Action on the result.
    switch (result) {
        case WM_RESULT_CLOSE_DIALOGS:
            wm_close_all_dialogs();
            break;
        case WM_RESULT_RECREATE_AREA:
        case WM_RESULT_RECREATE_AREA_CLOSE:
            wm_apply_cursor_type(6);
            recreate_area_page(system, *system.areas[result_area], result != WM_RESULT_RECREATE_AREA);
            // The request is used up here, so the caller sees an ordinary frame.
            result = 0;
            break;
        case WM_RESULT_RECREATE_ALL:
        case WM_RESULT_RECREATE_ALL_CLOSE:
            wm_apply_cursor_type(6);
            for (int32_t i = 0; i < system.area_count; ++i) {
                // Starts at the area that asked and wraps round: from area 3 of 5 the order is 3,
                // 4, 0, 1, 2. Windows can be closed only on the first step, so that those created
                // by later pages survive.
                const int32_t index = (result_area + i) % system.area_count;
                system.set_current_area(index);
                WM_SCREEN_AREA& area = *system.areas[index];
                if (area.visible == 0) continue;
                recreate_area_page(system, area, result == WM_RESULT_RECREATE_ALL_CLOSE && i == 0);
            }
            result = 0;
            break;
        case WM_RESULT_DELETE_WINDOWS:
            system.areas[0]->delete_children(true, false);
            result = 0;
            break;
        default:
            if (result >= WM_RESULT_SWITCH && result <= WM_RESULT_SLIDE_LAST) {
                wm_apply_cursor_type(6);
                // Keeps the focus repair below from running in the frame of a page switch.
                wm_focus_seen = 1;
                wm_switch_with_transition(system, result, result_area);
            }
            break;
    }

    // 8. Focus repair.
    if (wm_focus_seen == 0 && result != WM_RESULT_CONSUMED) {
        if (!wm_focus_next() && wm_focus_object != nullptr) {
            WM_SCREEN_OBJECT* lost = wm_focus_object;
            if (lost->visible != 0) lost->show();
            // Cleared before the callback, so that the callback already sees no focused object.
            wm_focus_object = nullptr;
            if (lost->focus_callback != nullptr) lost->focus_callback(lost, lost->focus_data);
        }
    }

    // 9 - 11. Redraw, presentation and the cursor.
    wm_redraw_dirty(system);
    present_screen(0);
    if (system.cursor_request != 0xFF) wm_apply_cursor_type(system.cursor_request);

    KEY_QUEUE::clear();
    --frame_depth;
    // A nested frame must not free objects that the outer frame may still be using.
    if (frame_depth == 0) wm_free_retired_objects();
    return result;
}

// Paints one object's rectangle straight away by borrowing dirty entry 0, then puts everything
// back, so it can be called while other rectangles are waiting. It does not present the screen.
void wm_repaint_object_now(WM_SCREEN_OBJECT* object) {
    if (object == nullptr || system_state == nullptr) return;
    WM_SYSTEM& system = *system_state;
    IMAGE& target = wm_target();
    const int16_t saved_index = wm_redraw_index;
    // A copy, because the reference below overwrites the same entry.
    const WM_DIRTY_RECT saved_first = wm_dirty_rectangles[0];
    WM_DIRTY_RECT& first = wm_dirty_rectangles[0];
    first.left = object->x;
    first.top = object->y;
    first.right = static_cast<int16_t>(object->x + object->width - 1);
    first.bottom = static_cast<int16_t>(object->y + object->height - 1);
    wm_redraw_index = 0;
    const IMAGE_RECT clip = target.get_clip_rect();
    target.set_clip_rect(first.left, first.top, first.right, first.bottom);
    // The tile picks the background image; clamping keeps a value outside 0 to 63 within the
    // array.
    const IMAGE& background = system.background_images[std::clamp(object->get_tile(), 0, WM_TILE_COUNT - 1)];
    if (background.has_pixels()) {
        target.copy_rect_from(background, first.left, first.top, first.left, first.top, object->width,
                              object->height, IMAGE_COPY_REPLACE);
    } else if (target.get_width() > 0 && object->width > 0 && object->height > 0) {
        target.fill_rect(first.left, first.top, first.right, first.bottom, wm_background_colour, false);
    }
    for (int32_t a = 0; a < system.area_count; ++a) system.areas[a]->redraw();
    system.areas[0]->redraw_top_level();
    // Layer -1 belongs to no area, so such an object is drawn by its own call, over the rest.
    if (object->layer == -1) object->redraw();
    target.restore_clip_rect(clip);
    wm_dirty_rectangles[0] = saved_first;
    wm_redraw_index = saved_index;
}
