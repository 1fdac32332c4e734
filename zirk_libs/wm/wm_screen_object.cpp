// Screen objects: the tree, the per-frame walks, invalidation and the dirty-rectangle list.
#include "wm_screen_object.h"

#include <algorithm>

#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"

// Keeps a tree of screen objects, where a parent deletes its children unless they are marked keep,
// and one global list of top-level objects with the newest last. monitor hands input down the tree
// and animate hands down time; a nonzero answer ends a walk, and 4 from a top-level object takes
// it off the list. Changes do not paint: they add to a list of dirty rectangles, and redraw later
// paints what meets the one chosen by wm_redraw_index. Destroying an object detaches it at once
// but frees it later, so a walk still using it stays valid. Nothing here locks this shared state.
std::vector<WM_SCREEN_OBJECT*> wm_top_level_list;
// Does not own the object. It is cleared by wm_release_object and by the destructor, so that it
// never outlives what it points to.
WM_SCREEN_OBJECT* wm_focus_object = nullptr;
// The object that caught the current button press. While it is set, no other object can start a
// right click.
WM_SCREEN_OBJECT* wm_pressed_object = nullptr;
uint8_t wm_focus_seen = 0;
// Bit k flips once every BLINK_PERIODS[k] ticks, so objects that use the same bit blink in step.
uint8_t wm_blink_phase = 0;
uint32_t wm_frame_ticks = 0;
WM_DIRTY_RECT wm_dirty_rectangles[WM_MAX_DIRTY_RECTANGLES];
int16_t wm_dirty_count = 0;
// -1 means no redraw is in progress. Any other value also makes wm_add_dirty_rectangle ignore
// requests.
int16_t wm_redraw_index = -1;

namespace {

// While set, monitor does not divert to the newest top-level window. Without it, the window's own
// monitor would find itself as the newest and recurse without end.
bool top_level_monitor_running = false;

// A copy of the top-level list for a walk during which objects may leave it;
// held on the stack, so a frame with open windows allocates nothing.
struct TOP_LEVEL_SNAPSHOT {
    static constexpr size_t ROOM = 64;
    WM_SCREEN_OBJECT* objects[ROOM] = {};
    size_t count = 0;
    TOP_LEVEL_SNAPSHOT() {
        // The limit keeps the copy inside the array; entries after the first 64 take no part in
        // that walk.
        count = std::min(wm_top_level_list.size(), ROOM);
        std::copy_n(wm_top_level_list.begin(), count, objects);
    }
};
// Marks nested animate calls, so only the outermost one reads the clock.
bool animate_running = false;
// Set by the outermost redraw, which alone narrows the clip to the dirty rectangle and puts it
// back.
bool redraw_owns_clip = false;
IMAGE_RECT saved_redraw_clip;

constexpr uint32_t BLINK_PERIODS[8] = {50, 125, 250, 500, 1000, 2000, 4000, 8000};

bool enter_down() { return is_key_down(VK_RETURN); }

// The answer tells callers whether the object was still listed, which lets them skip the release
// steps if it has already left. One match is enough because the adding methods keep entries
// unique.
bool remove_from(std::vector<WM_SCREEN_OBJECT*>& list, const WM_SCREEN_OBJECT* object) {
    auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A child of a screen area that lies wholly outside the current area gets no input or time.
bool outside_current_area(const WM_SCREEN_OBJECT* child) {
    // Negative layers belong to top-level objects and what they contain; the current area does not
    // limit those.
    if (child->layer < 0) return false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    wm_current_area_bounds(left, top, right, bottom);
    return child->x > right || child->y > bottom || child->x + child->width - 1 < left ||
           child->y + child->height - 1 < top;
}

// Gives a top-level object whose owner lets it go the plain layer it had before.
int16_t released_layer(int16_t owner_layer) {
    // Undoes the -2 - layer coding of top-level objects: layer 3 is coded as -5, and -2 - (-5)
    // gives 3 again. A layer of -1 or above gives 0.
    return owner_layer < -1 ? static_cast<int16_t>(-2 - owner_layer) : 0;
}

}  // namespace

// --- Construction and deletion ------------------------------------------------

WM_SCREEN_OBJECT::WM_SCREEN_OBJECT(bool visible_flag, WM_CALLBACK callback_function, intptr_t user,
                                   intptr_t value_argument)
    : visible(visible_flag ? 1 : 0),
      needs_redraw(visible_flag ? 1 : 0),
      callback(callback_function),
      user_data(user),
      value(value_argument) {}

// Clears every global pointer to this object first, since the walks use those pointers without
// checking them.
WM_SCREEN_OBJECT::~WM_SCREEN_OBJECT() {
    if (wm_pressed_object == this) wm_pressed_object = nullptr;
    // An object that went through wm_destroy_object ran its focus call-back
    // while it was whole; one deleted directly only gives the focus up.
    if (wm_focus_object == this) wm_focus_object = nullptr;
    remove_from(wm_top_level_list, this);
    if (parent != nullptr) parent->unlink_child(this);
    // The owner frees its subtree now: this runs outside the frame's walks.
    std::vector<WM_SCREEN_OBJECT*> owned;
    // The children are moved out and their parent links cut, so a child's destructor cannot come
    // back through unlink_child and change the vector being walked.
    owned.swap(children);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        WM_SCREEN_OBJECT* child = *it;
        child->parent = nullptr;
        remove_from(wm_top_level_list, child);
        if (child->keep != 0) {
            // A kept child outlives its parent and is only hidden.
            child->hide(false, false);
        } else if (!child->retired_) {
            // A retired child is already queued for deletion; deleting it here as well would free
            // it twice.
            delete child;
        }
    }
}

// Takes capture and focus away from a whole subtree, children first. It must run while the objects
// are still complete, because it calls their focus call-backs.
void wm_release_object(WM_SCREEN_OBJECT* object) {
    if (wm_pressed_object == object) wm_pressed_object = nullptr;
    for (WM_SCREEN_OBJECT* child : object->children) wm_release_object(child);
    if (wm_focus_object == object) {
        // Cleared before the call-back, so the call-back already sees that the object no longer
        // has the focus.
        wm_focus_object = nullptr;
        if (object->focus_callback != nullptr) object->focus_callback(object, object->focus_data);
    }
}

void wm_destroy_object(WM_SCREEN_OBJECT* object) {
    // Makes repeated destruction harmless, which matters because call-backs can ask for it again.
    if (object == nullptr || object->retired_) return;
    // Set before any call-back runs, so a nested call for the same object returns at once.
    object->retired_ = true;
    // Focus and capture leave the whole subtree while every part of it is whole.
    wm_release_object(object);
    object->hide(false, false);
    remove_from(wm_top_level_list, object);
    // A child can also stand in the top-level list, where a later walk would still reach it.
    for (WM_SCREEN_OBJECT* child : object->children) remove_from(wm_top_level_list, child);
    if (object->parent != nullptr) object->parent->unlink_child(object);
    // The caller may be a monitor or animate call of this same object further up the stack, so the
    // memory is not freed here but by the later sweep.
    defer_deletion(object, true);
}

// Call this only outside the walks, when no object's method is still running.
void wm_free_retired_objects() { sweep_deferred_deletions(); }

void WM_SCREEN_OBJECT::unlink_child(WM_SCREEN_OBJECT* object) {
    remove_from(children, object);
    // The parent is cleared only if it is this object, so a link to another parent survives.
    if (object->parent == this) object->parent = nullptr;
}

void WM_SCREEN_OBJECT::discard(WM_SCREEN_OBJECT* object) {
    if (object->keep != 0) {
        object->hide(false, false);
    } else {
        wm_destroy_object(object);
    }
}

// --- Visibility ------------------------------------------------------------------

void WM_SCREEN_OBJECT::show() {
    // Makes a hidden object visible as well; callers that only want a repaint test visible first.
    visible = 1;
    needs_redraw = 1;
    invalidate();
}

void WM_SCREEN_OBJECT::hide(bool top_level, bool hide_children) {
    needs_redraw = 0;
    drawn = 0;
    // Windows and children are hidden only when this object was visible; an already hidden one
    // does not pass the call on.
    if (visible != 0) {
        if (top_level) {
            // The walk uses a copy, so it stays valid if the list changes while objects are being
            // hidden.
            const std::vector<WM_SCREEN_OBJECT*> list = wm_top_level_list;
            for (WM_SCREEN_OBJECT* object : list) object->hide(false, false);
        }
        if (hide_children) {
            const std::vector<WM_SCREEN_OBJECT*> list = children;
            for (WM_SCREEN_OBJECT* child : list) child->hide(false, false);
        }
    }
    visible = 0;
    invalidate();
}

void WM_SCREEN_OBJECT::set_flashing(bool on) {
    // Repaints a visible object only, as show() would reveal a hidden one.
    if (visible != 0) show();
    flashing = on ? 1 : 0;
}

// --- Input -------------------------------------------------------------------------

int32_t WM_SCREEN_OBJECT::monitor() {
    if (wm_focus_object == this) wm_focus_seen = 1;

    // The newest visible window takes all input: every path in here returns, so this object's own
    // tree gets none while such a window is open.
    if (!top_level_monitor_running) {
        WM_SCREEN_OBJECT* window = wm_newest_visible_top_level();
        if (window != nullptr) {
            // Codes the owner's layer as a top-level one: 0 becomes -2 and 3 becomes -5.
            if (window->layer >= 0) window->set_layer(static_cast<int16_t>(-2 - layer));
            top_level_monitor_running = true;
            const int32_t result = window->monitor();
            top_level_monitor_running = false;
            if (result != 4) return result;
            // The window may have left the list during its own monitor call; in that case its
            // release is already done.
            if (remove_from(wm_top_level_list, window)) {
                invalidate();
                if (window->keep != 0) {
                    window->set_layer(released_layer(layer));
                    window->hide(false, false);
                } else {
                    wm_destroy_object(window);
                }
            }
            return 0;
        }
    }
    // Tested after the window branch, so even a hidden object still passes input to an open
    // window.
    if (visible == 0) return 0;

    // By index: a call-back may add or remove children while the walk runs.
    for (size_t i = 0; i < children.size(); ++i) {
        WM_SCREEN_OBJECT* child = children[i];
        if (outside_current_area(child)) continue;
        const int32_t result = child->monitor();
        // The first nonzero answer ends the walk, so later children get no input in this pass.
        if (result != 0) return result;
    }

    if (right_click_callback != nullptr) {
        int32_t px = input_state.mouse_x;
        int32_t py = input_state.mouse_y;
        bool down = (input_state.mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
        const bool enter = enter_down();
        // Enter with the control key stands in for the right button on the focused object. The
        // change of state is tested, so holding the key counts once. The point is set to the
        // object's centre so that the is_over tests can pass.
        if (wm_focus_object == this && enter != (enter_was_down != 0) && control_key_down()) {
            px = x + width / 2;
            py = y + height / 2;
            down = enter;
        }
        // Updated on every pass, even without focus, so that gaining the focus with Enter held
        // does not look like a new press.
        enter_was_down = enter ? 1 : 0;
        if (down) {
            // Only a press that nobody else holds is taken. Mode 0 fires on the press, mode 1 on
            // the release and mode 2 on both.
            if (wm_pressed_object == nullptr && is_over(px, py)) {
                wm_pressed_object = this;
                take_focus();
                if (right_click_mode == 0 || right_click_mode == 2) return fire_right_click();
            }
        } else if (wm_pressed_object == this) {
            // The capture ends wherever the button comes up, but the release fires only if the
            // point is still over the object.
            wm_pressed_object = nullptr;
            if (is_over(px, py) && (right_click_mode == 1 || right_click_mode == 2))
                return fire_right_click();
        }
    }
    return 0;
}

int32_t WM_SCREEN_OBJECT::animate(bool top_level) {
    // The outermost call reads the clock once, so everything in the walk sees the same ticks and
    // phase.
    const bool outermost = !animate_running;
    if (outermost) {
        animate_running = true;
        wm_frame_ticks = get_tick_count();
        uint8_t phase = 0;
        for (int32_t k = 0; k < 8; ++k) {
            // At 300 ticks the quotients are 300/50 = 6, 300/125 = 2 and 300/250 = 1, and 0 for
            // the longer periods. Only the third is odd, so the phase is 4.
            if (((wm_frame_ticks / BLINK_PERIODS[k]) & 1u) != 0) phase |= static_cast<uint8_t>(1u << k);
        }
        wm_blink_phase = phase;
    }
    int32_t result = 0;
    if (top_level) {
        TOP_LEVEL_SNAPSHOT list;
        for (size_t i = 0; i < list.count; ++i) {
            WM_SCREEN_OBJECT* object = list.objects[i];
            // An earlier object's step may have removed this one, so the pointer is looked up in
            // the live list before it is used.
            if (std::find(wm_top_level_list.begin(), wm_top_level_list.end(), object) ==
                wm_top_level_list.end())
                continue;
            const int32_t step = object->animate(false);
            if (step == 4) {
                if (remove_from(wm_top_level_list, object)) {
                    invalidate();
                    if (object->keep != 0) {
                        object->set_layer(released_layer(layer));
                        object->hide(false, false);
                    } else {
                        wm_destroy_object(object);
                    }
                }
                // Closing a window is settled here and does not end the walk; any other nonzero
                // answer does.
                continue;
            }
            if (step != 0) {
                result = step;
                break;
            }
        }
    } else if (visible != 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            WM_SCREEN_OBJECT* child = children[i];
            if (outside_current_area(child)) continue;
            const int32_t step = child->animate(false);
            if (step != 0) {
                result = step;
                break;
            }
        }
    }
    // The walks above leave by break, not return, so that this reset is always reached.
    if (outermost) animate_running = false;
    return result;
}

// --- Hit tests ---------------------------------------------------------------------

bool WM_SCREEN_OBJECT::is_over(int32_t px, int32_t py) {
    // A child may reach beyond its parent's rectangle, and a point on that part still counts as
    // over the parent.
    if (visible == 0) return false;
    return contains_point(px, py) || is_over_child(px, py);
}

bool WM_SCREEN_OBJECT::contains_point(int32_t px, int32_t py) {
    // The right and bottom edges are exclusive: x 10 with width 5 covers 10 to 14.
    return visible != 0 && x <= px && px < x + width && y <= py && py < y + height;
}

bool WM_SCREEN_OBJECT::is_over_child(int32_t px, int32_t py) {
    for (WM_SCREEN_OBJECT* child : children) {
        if (child->visible != 0 && child->is_over(px, py)) return true;
    }
    return false;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::object_at(int32_t px, int32_t py) {
    if (visible == 0 || !is_over(px, py)) return nullptr;
    // Searched backwards because later children are drawn over earlier ones, so the topmost hit is
    // found first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->visible == 0) continue;
        WM_SCREEN_OBJECT* found = (*it)->object_at(px, py);
        if (found != nullptr) return found;
    }
    return this;
}

// --- Geometry ----------------------------------------------------------------------

void WM_SCREEN_OBJECT::move_to(int32_t nx, int32_t ny) {
    if (nx == x && ny == y) return;
    const int32_t dx = nx - x;
    const int32_t dy = ny - y;
    // Positions are screen coordinates, not offsets from the parent, so the whole subtree has to
    // shift by the same distance.
    for (WM_SCREEN_OBJECT* child : children) child->move_to(child->x + dx, child->y + dy);
    // Marks the old place; the second call after the move marks the new one. Without the first,
    // the old picture would stay on the screen.
    if (visible != 0) invalidate();
    x = static_cast<int16_t>(nx);
    y = static_cast<int16_t>(ny);
    if (visible != 0) invalidate();
}

void WM_SCREEN_OBJECT::resize(int32_t nw, int32_t nh, bool resize_children) {
    if (nw == width && nh == height) return;
    if (visible != 0) invalidate();
    if (resize_children) {
        // Children change by the same number of pixels, not in proportion: widening from 100 to
        // 120 adds 20 to every child. A size that would go below 0 is stored as 0.
        const int32_t dw = nw - width;
        const int32_t dh = nh - height;
        for (WM_SCREEN_OBJECT* child : children) child->resize(child->width + dw, child->height + dh, true);
    }
    width = static_cast<int16_t>(std::max(0, nw));
    height = static_cast<int16_t>(std::max(0, nh));
    if (visible != 0) invalidate();
}

// The whole subtree shares one layer, which lets outside_current_area judge a child by its own
// field.
void WM_SCREEN_OBJECT::set_layer(int16_t new_layer) {
    layer = new_layer;
    for (WM_SCREEN_OBJECT* child : children) child->set_layer(new_layer);
}

void WM_SCREEN_OBJECT::add_child(WM_SCREEN_OBJECT* object, bool relative) {
    if (object == nullptr) return;
    // An object has one parent at a time, so it leaves the former one before joining this one.
    if (object->parent != nullptr && object->parent != this) object->parent->unlink_child(object);
    // Turns parent offsets into screen coordinates: a child at 5,5 in a parent at 100,50 goes to
    // 105,55.
    if (relative) object->move_to(object->x + x, object->y + y);
    object->set_layer(layer);
    // Adding a child again does not list it twice and keeps its place in the drawing order.
    if (std::find(children.begin(), children.end(), object) == children.end()) children.push_back(object);
    object->parent = this;
    // If this object has not been drawn yet, its own first redraw will reach the child.
    if (object->visible != 0 && drawn != 0) object->invalidate();
}

void WM_SCREEN_OBJECT::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    if (object == nullptr || std::find(children.begin(), children.end(), object) == children.end()) return;
    unlink_child(object);
    object->hide(false, false);
    if (destroy && object->keep == 0) {
        wm_destroy_object(object);
        return;
    }
    object->set_layer(layer < -1 ? static_cast<int16_t>(-2 - layer) : 0);
    // The reverse of the relative add: 105,55 in a parent at 100,50 goes back to 5,5.
    if (relative) object->move_to(object->x - x, object->y - y);
}

void WM_SCREEN_OBJECT::delete_children(bool top_level, bool delete_own_children) {
    if (top_level) {
        const std::vector<WM_SCREEN_OBJECT*> list = wm_top_level_list;
        // The live list is emptied before anything is discarded, so call-backs run during the loop
        // do not find objects waiting their turn. Both loops go from newest to oldest.
        wm_top_level_list.clear();
        for (auto it = list.rbegin(); it != list.rend(); ++it) discard(*it);
    }
    if (delete_own_children) {
        const std::vector<WM_SCREEN_OBJECT*> list = children;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            WM_SCREEN_OBJECT* child = *it;
            if (!top_level) remove_from(wm_top_level_list, child);
            // Unlinked here because discard only hides a kept child, which would otherwise still
            // point to this parent.
            unlink_child(child);
            discard(child);
        }
        children.clear();
    }
    if (visible != 0) invalidate();
}

void WM_SCREEN_OBJECT::add_top_level_object(WM_SCREEN_OBJECT* object, bool relative) {
    if (object == nullptr) return;
    if (relative) object->move_to(object->x + x, object->y + y);
    object->set_layer(layer >= 0 ? static_cast<int16_t>(-2 - layer) : layer);
    // Removing and appending makes the object the newest, so adding a listed window again raises
    // it to the front.
    remove_from(wm_top_level_list, object);
    wm_top_level_list.push_back(object);
    if (object->visible != 0 && drawn != 0) object->invalidate();
}

void WM_SCREEN_OBJECT::remove_top_level_object(WM_SCREEN_OBJECT* object, bool destroy) {
    if (object == nullptr || !remove_from(wm_top_level_list, object)) return;
    invalidate();
    if (destroy && object->keep == 0) {
        wm_destroy_object(object);
        return;
    }
    // Unlike remove_child, this does not hide an object that is not destroyed; it only goes back
    // to the plain layer.
    object->set_layer(released_layer(layer));
}

// --- Focus and call-backs ------------------------------------------------------------

bool WM_SCREEN_OBJECT::can_take_focus() { return accepts_focus != 0; }

void WM_SCREEN_OBJECT::take_focus() {
    if (!can_take_focus() || wm_focus_object == this || visible == 0) return;
    WM_SCREEN_OBJECT* previous = wm_focus_object;
    // The focus moves before either call-back runs, so both see the new holder.
    wm_focus_object = this;
    if (previous != nullptr) {
        // Repaints the former holder, as its look may depend on having the focus.
        if (previous->visible != 0) previous->show();
        if (previous->focus_callback != nullptr) previous->focus_callback(previous, previous->focus_data);
    }
    if (visible != 0) show();
    if (focus_callback != nullptr) focus_callback(this, focus_data);
    wm_focus_seen = 1;
}

// A missing call-back answers 0, which the walks read as carry on.
int32_t WM_SCREEN_OBJECT::fire_callback() {
    return callback != nullptr ? callback(this, user_data, value) : 0;
}

int32_t WM_SCREEN_OBJECT::fire_right_click() {
    return right_click_callback != nullptr
               ? right_click_callback(this, right_click_user_data, right_click_value)
               : 0;
}

// --- Invalidation and the dirty list -------------------------------------------------

int32_t WM_SCREEN_OBJECT::get_tile() const {
    // Only the top left corner decides the tile, numbered eight to a column: second column, first
    // row is 8. A negative corner counts as tile 0.
    if (x < 0 || y < 0) return 0;
    return (x / WM_TILE_SIZE) * 8 + (y / WM_TILE_SIZE);
}

void WM_SCREEN_OBJECT::invalidate() {
    // Uses the getters, not the fields, because a manager of size 0 takes the target's size
    // through them. An object that is still empty gives right < left and adds nothing.
    wm_invalidate_rect(this, x, y, x + get_width() - 1, y + get_height() - 1);
}

void wm_invalidate_rect(const WM_SCREEN_OBJECT* object, int32_t left, int32_t top, int32_t right,
                        int32_t bottom) {
    if (right < left || bottom < top) return;
    const IMAGE& screen = wm_target();
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, screen.get_width() - 1);
    bottom = std::min(bottom, screen.get_height() - 1);
    // An object outside tile 0 gets an empty rectangle here, which the next test drops.
    if (object != nullptr && object->get_tile() != 0) right = -1;
    if (right < left || bottom < top) return;
    wm_add_dirty_rectangle(left, top, right, bottom);
}

void wm_invalidate_screen(const WM_SCREEN_OBJECT* object) {
    if (object != nullptr && object->get_tile() != 0) return;
    const IMAGE& screen = wm_target();
    if (screen.get_width() <= 0 || screen.get_height() <= 0) return;
    wm_add_dirty_rectangle(0, 0, screen.get_width() - 1, screen.get_height() - 1);
}

// Takes an inclusive rectangle already clipped to the screen and merges it with its neighbours, so
// nearby changes are painted together.
void wm_add_dirty_rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // During a redraw the list must stay as it is, because wm_redraw_index refers to one of its
    // entries; requests made then are dropped.
    if (wm_redraw_index != -1) return;
    // Repeats because a merged rectangle is larger and may now reach entries it missed before.
    // Each merge shortens the list by one, so the loop ends.
    for (;;) {
        bool merged = false;
        for (int32_t i = 0; i < wm_dirty_count; ++i) {
            WM_DIRTY_RECT& r = wm_dirty_rectangles[i];
            if (r.left <= left && r.top <= top && r.right >= right && r.bottom >= bottom) return;
        }
        for (int32_t i = 0; i < wm_dirty_count; ++i) {
            // A copy, not a reference: the slot is overwritten by the last entry before r is used
            // for the union.
            const WM_DIRTY_RECT r = wm_dirty_rectangles[i];
            if (left < r.right + WM_DIRTY_MERGE_DISTANCE && right > r.left - WM_DIRTY_MERGE_DISTANCE &&
                top < r.bottom + WM_DIRTY_MERGE_DISTANCE && bottom > r.top - WM_DIRTY_MERGE_DISTANCE) {
                wm_dirty_rectangles[i] = wm_dirty_rectangles[wm_dirty_count - 1];
                --wm_dirty_count;
                left = std::min<int32_t>(left, r.left);
                top = std::min<int32_t>(top, r.top);
                right = std::max<int32_t>(right, r.right);
                bottom = std::max<int32_t>(bottom, r.bottom);
                merged = true;
                break;
            }
        }
        if (!merged) break;
    }
    if (wm_dirty_count < WM_MAX_DIRTY_RECTANGLES) {
        WM_DIRTY_RECT& r = wm_dirty_rectangles[wm_dirty_count++];
        r.left = static_cast<int16_t>(left);
        r.top = static_cast<int16_t>(top);
        r.right = static_cast<int16_t>(right);
        r.bottom = static_cast<int16_t>(bottom);
        return;
    }
    // With the list full, the first entry grows to enclose the new rectangle, so nothing is lost
    // at the price of painting more. An edge of -1 counts as unset and is taken over as it stands.
    WM_DIRTY_RECT& first = wm_dirty_rectangles[0];
    first.left = static_cast<int16_t>(first.left == -1 ? left : std::min<int32_t>(first.left, left));
    first.top = static_cast<int16_t>(first.top == -1 ? top : std::min<int32_t>(first.top, top));
    first.right = static_cast<int16_t>(first.right == -1 ? right : std::max<int32_t>(first.right, right));
    first.bottom =
        static_cast<int16_t>(first.bottom == -1 ? bottom : std::max<int32_t>(first.bottom, bottom));
}

bool wm_intersects_redraw_rect(const WM_SCREEN_OBJECT* object) {
    if (wm_redraw_index < 0 || wm_redraw_index >= WM_MAX_DIRTY_RECTANGLES) return false;
    const WM_DIRTY_RECT& r = wm_dirty_rectangles[wm_redraw_index];
    // Edges are inclusive, so touching at a single pixel column or row counts as meeting.
    return object->x <= r.right && object->x + object->width - 1 >= r.left && object->y <= r.bottom &&
           object->y + object->height - 1 >= r.top;
}

// --- Redrawing ------------------------------------------------------------------------

void WM_SCREEN_OBJECT::redraw() {
    if (wm_redraw_index < 0 || wm_redraw_index >= WM_MAX_DIRTY_RECTANGLES) return;
    const WM_DIRTY_RECT& r = wm_dirty_rectangles[wm_redraw_index];
    // An edge of -1 marks an entry with nothing to paint.
    if (r.left == -1 || r.top == -1 || r.right == -1 || r.bottom == -1 || visible == 0) return;
    IMAGE& target = wm_target();
    // Nested calls for children find the flag set and keep the clip already narrowed by the
    // outermost one.
    const bool outermost = !redraw_owns_clip;
    if (outermost) {
        redraw_owns_clip = true;
        saved_redraw_clip = target.get_clip_rect();
        target.intersect_clip_rect(r.left, r.top, r.right, r.bottom);
    }
    if (wm_intersects_redraw_rect(this)) {
        // draw may narrow the clip for its own use; restoring it keeps that from cutting off the
        // children.
        const IMAGE_RECT clip = target.get_clip_rect();
        draw();
        target.restore_clip_rect(clip);
        drawn = 1;
        needs_redraw = 0;
    } else if (needs_redraw != 0) {
        // An object outside the rectangle has nothing to paint, but its request is settled all the
        // same.
        needs_redraw = 0;
        drawn = 1;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        WM_SCREEN_OBJECT* child = children[i];
        // A child that is also a top-level object is painted by redraw_top_level, above the tree,
        // and must not be painted here too.
        if (wm_is_top_level_object(child)) continue;
        child->redraw();
    }
    if (outermost) {
        target.restore_clip_rect(saved_redraw_clip);
        redraw_owns_clip = false;
    }
}

void WM_SCREEN_OBJECT::redraw_top_level() {
    if (wm_redraw_index < 0 || wm_redraw_index >= WM_MAX_DIRTY_RECTANGLES) return;
    const WM_DIRTY_RECT& r = wm_dirty_rectangles[wm_redraw_index];
    if (r.left == -1 || r.top == -1 || r.right == -1 || r.bottom == -1) return;
    TOP_LEVEL_SNAPSHOT list;
    // Oldest first, so the newest window ends up on top, matching the order in which monitor gives
    // out input.
    for (size_t i = 0; i < list.count; ++i) {
        WM_SCREEN_OBJECT* object = list.objects[i];
        if (object->layer >= 0) object->set_layer(static_cast<int16_t>(-2 - layer));
        object->redraw();
    }
}

// --- Queries -----------------------------------------------------------------------------

int32_t wm_count_visible_top_level_objects() {
    int32_t count = 0;
    for (auto it = wm_top_level_list.rbegin(); it != wm_top_level_list.rend(); ++it) {
        if ((*it)->visible != 0) ++count;
    }
    return count;
}

WM_SCREEN_OBJECT* wm_newest_visible_top_level() {
    for (auto it = wm_top_level_list.rbegin(); it != wm_top_level_list.rend(); ++it) {
        if ((*it)->visible != 0) return *it;
    }
    return nullptr;
}

// -1 stands for no visible window; listed windows normally carry -2 or lower.
int32_t wm_top_level_layer() {
    const WM_SCREEN_OBJECT* newest = wm_newest_visible_top_level();
    return newest != nullptr ? newest->layer : -1;
}

bool wm_is_top_level_object(const WM_SCREEN_OBJECT* object) {
    return std::find(wm_top_level_list.begin(), wm_top_level_list.end(), object) != wm_top_level_list.end();
}

int32_t get_shading_border_width(int32_t type) {
    // Type 1 is measured as type 6, a border of 2 pixels. Types not listed below have no border.
    if (type == 1) type = 6;
    switch (type) {
        case 3:
        case 4:
            return 1;
        case 5:
        case 6:
            return 2;
        case 2:
        case 7:
        case 8:
            return 3;
        case 9:
            return 4;
        default:
            return 0;
    }
}

IMAGE& wm_target() { return wm_target_image != nullptr ? *wm_target_image : screen_image; }

// Remembers the earlier state instead of assuming false, so blocks can be nested. While one
// exists, monitor goes to the object it is called on and not to the newest window.
WM_TOP_LEVEL_MONITOR_BLOCK::WM_TOP_LEVEL_MONITOR_BLOCK() : was_blocked_(top_level_monitor_running) {
    top_level_monitor_running = true;
}

WM_TOP_LEVEL_MONITOR_BLOCK::~WM_TOP_LEVEL_MONITOR_BLOCK() { top_level_monitor_running = was_blocked_; }

// Only forgets the objects and deletes none. The rectangles themselves can stay, since a count of
// 0 makes them unreachable for the merging code.
void wm_reset_shared_state() {
    wm_top_level_list.clear();
    wm_focus_object = nullptr;
    wm_pressed_object = nullptr;
    wm_focus_seen = 0;
    wm_blink_phase = 0;
    wm_frame_ticks = 0;
    wm_dirty_count = 0;
    wm_redraw_index = -1;
    top_level_monitor_running = false;
    animate_running = false;
    redraw_owns_clip = false;
}

// --- The container -------------------------------------------------------------------------

WM_MANAGER::WM_MANAGER() : WM_SCREEN_OBJECT(true, nullptr, 0, 0) { class_bits |= WM_CLASS_MANAGER; }

// Unlike the base version, this leaves the children's sizes alone whatever the flag says, and
// repaints through show().
void WM_MANAGER::resize(int32_t nw, int32_t nh, bool) {
    if (nw == width && nh == height) return;
    width = static_cast<int16_t>(std::max(0, nw));
    height = static_cast<int16_t>(std::max(0, nh));
    if (visible != 0) show();
}

// A size of 0 means the whole target. It is filled in on first use and then kept, so a later
// change of the target's size is not followed.
void WM_MANAGER::fill_zero_size() {
    if (width == 0) width = static_cast<int16_t>(wm_target().get_width());
    if (height == 0) height = static_cast<int16_t>(wm_target().get_height());
}

int32_t WM_MANAGER::get_width() {
    fill_zero_size();
    return width;
}

int32_t WM_MANAGER::get_height() {
    fill_zero_size();
    return height;
}

void WM_MANAGER::redraw() {
    // The size must be known before the clip is built; a width of 0 would give an empty one.
    fill_zero_size();
    IMAGE& target = wm_target();
    const IMAGE_RECT clip = target.get_clip_rect();
    // Limits all children to the container's rectangle. The base redraw narrows this further to
    // the dirty rectangle and restores only its own part, so the original clip is put back at the
    // end.
    target.intersect_clip_rect(x, y, x + width - 1, y + height - 1);
    WM_SCREEN_OBJECT::redraw();
    target.restore_clip_rect(clip);
}
