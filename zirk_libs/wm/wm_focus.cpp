// Keyboard focus movement with Tab: the next or previous focusable object, or the first of another area.
#include "wm_grid_focus.h"
#include "wm_system.h"

namespace {

// Finds Tab neighbours in one depth-first walk that remembers the first and last focusable objects
// and those just before and after the focus. With A, B, C and the focus on C, next stays null and
// wm_focus_next wraps to A. A visible top-level window confines the walk to itself; otherwise all
// areas share one result, so Tab crosses from one to the next.
struct FOCUS_CANDIDATES {
    bool focus_seen = false;
    WM_SCREEN_OBJECT* first = nullptr;
    WM_SCREEN_OBJECT* last = nullptr;
    WM_SCREEN_OBJECT* previous = nullptr;
    WM_SCREEN_OBJECT* next = nullptr;
    bool done() const { return previous != nullptr && next != nullptr; }
};

void collect(WM_SCREEN_OBJECT* object, FOCUS_CANDIDATES& found) {
    if (object == nullptr) return;
    if (object->visible == 0) {
        if (object == wm_focus_object) found.focus_seen = true;
        return;
    }
    // Stopping early may leave last incomplete, which is harmless because last is used just when
    // previous is null.
    if (found.done()) return;
    const bool focusable = object->can_take_focus();
    if (focusable) {
        if (found.first == nullptr) found.first = object;
        found.last = object;
    }
    if (object == wm_focus_object) {
        found.focus_seen = true;
    } else if (focusable && found.next == nullptr) {
        // Before the focus is met, each focusable object replaces previous, so the nearest one
        // remains. With no focus at all, the first focusable object becomes next.
        if (!found.focus_seen && wm_focus_object != nullptr) {
            found.previous = object;
        } else {
            found.next = object;
        }
    }
    const std::vector<WM_SCREEN_OBJECT*>& children = object->get_children();
    for (size_t i = 0; i < children.size() && !found.done(); ++i) collect(children[i], found);
    // Grid cells are walked separately from the child list; the lambda skips the remaining cells
    // once both neighbours are known.
    if ((object->class_bits & WM_CLASS_GRID) != 0) {
        wm_for_each_visible_grid_cell(object, [&found](WM_SCREEN_OBJECT* cell) {
            if (!found.done()) collect(cell, found);
        });
    }
}

FOCUS_CANDIDATES collect_screen() {
    FOCUS_CANDIDATES found;
    WM_SCREEN_OBJECT* window = wm_newest_visible_top_level();
    if (window != nullptr) {
        collect(window, found);
        return found;
    }
    WM_SYSTEM& system = wm_system();
    for (int32_t i = 0; i < system.area_count; ++i) collect(system.areas[i], found);
    return found;
}

bool give_focus(WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return false;
    object->take_focus();
    // Taking the focus may fail, so success is read from the global.
    return wm_focus_object == object;
}

bool focus_area(bool forward) {
    if (wm_newest_visible_top_level() != nullptr) return false;
    WM_SYSTEM& system = wm_system();
    int32_t start = forward ? 0 : 1;
    if (wm_focus_object != nullptr) start = wm_focus_object->layer < 0 ? 0 : wm_focus_object->layer;
    for (int32_t step = 0; step < system.area_count; ++step) {
        const int32_t index =
            forward ? (start + step) % system.area_count
                    : ((start - step) % system.area_count + system.area_count) % system.area_count;
        // The remainder of a negative number is negative in C++, so backward adds the count: with
        // 3 areas, start 0 and step 1 give (-1 + 3) % 3 = 2.
        WM_SCREEN_AREA* area = system.areas[index];
        if (area->visible == 0) continue;
        FOCUS_CANDIDATES found;
        collect(area, found);
        return give_focus(found.first);
    }
    return false;
}

}  // namespace

bool wm_focus_next() {
    const FOCUS_CANDIDATES found = collect_screen();
    return give_focus(found.next != nullptr ? found.next : found.first);
}

bool wm_focus_previous() {
    const FOCUS_CANDIDATES found = collect_screen();
    return give_focus(found.previous != nullptr ? found.previous : found.last);
}

bool wm_focus_area_forward() { return focus_area(true); }

bool wm_focus_area_backward() { return focus_area(false); }
