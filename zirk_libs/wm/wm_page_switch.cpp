// Page switching: applying an area's pending page or history jump, the history operations and the
// transitions.
#include <algorithm>

#include "wm_system.h"
#include "zirk/main_window.h"
#include "zirk/mersenne_twister.h"
#include "zirk/platform_clock.h"

int32_t wm_last_slide_direction = 0;

namespace {

// Milliseconds since the start of a transition; a clock that went back restarts it.
struct TRANSITION_CLOCK {
    uint32_t start = get_tick_count();
    uint32_t elapsed() {
        const uint32_t now = get_tick_count();
        if (now < start) start = now;
        return now - start;
    }
};

// Makes the copy the screen's size once; later transitions reuse it.
void copy_screen(IMAGE& copy) {
    IMAGE& screen = wm_target();
    if (copy.get_width() != screen.get_width() || copy.get_height() != screen.get_height())
        copy.set_size(screen.get_width(), screen.get_height());
    copy.reset_clip_rect();
    copy.copy_rect_from(screen, 0, 0, 0, 0, screen.get_width(), screen.get_height(), IMAGE_COPY_REPLACE);
}

void present_whole_screen() {
    IMAGE& screen = wm_target();
    screen.add_dirty_rect(0, 0, screen.get_width() - 1, screen.get_height() - 1);
    present_screen(0);
}

int32_t alpha_level(uint32_t elapsed, int32_t duration) {
    if (duration <= 0) return 255;
    const int64_t level = static_cast<int64_t>(elapsed) * 255 / duration;
    return static_cast<int32_t>(std::clamp<int64_t>(level, 0, 255));
}

// Each step: the screen filled (or the old copy laid), the copy laid over it at the level.
void alpha_ramp(WM_SYSTEM& system, const IMAGE* under, IMAGE& over, bool rising) {
    IMAGE& screen = wm_target();
    TRANSITION_CLOCK clock;
    for (;;) {
        const int32_t level = alpha_level(clock.elapsed(), system.transition_time);
        screen.reset_clip_rect();
        if (under != nullptr) {
            screen.copy_rect_from(*under, 0, 0, 0, 0, under->get_width(), under->get_height(),
                                  IMAGE_COPY_REPLACE);
        } else {
            screen.clear(0xFF000000u);
        }
        over.reset_clip_rect();
        over.apply_alpha(static_cast<uint8_t>(rising ? level : 255 - level), false);
        screen.copy_rect_from(over, 0, 0, 0, 0, over.get_width(), over.get_height(), IMAGE_COPY_BLEND);
        present_whole_screen();
        if (level >= 255) break;
    }
}

// Each step computes every pixel between its grey and its colour.
void grey_ramp(WM_SYSTEM& system, const IMAGE& source, bool to_colour) {
    IMAGE& screen = wm_target();
    const int32_t duration = std::max(system.transition_time, 0);
    TRANSITION_CLOCK clock;
    for (;;) {
        const int64_t t = std::min<int64_t>(clock.elapsed(), duration);
        const int64_t weight = duration > 0 ? t * 256 / duration : 256;
        const int64_t towards = to_colour ? weight : 256 - weight;
        const int32_t width = std::min(source.get_width(), screen.get_width());
        const int32_t height = std::min(source.get_height(), screen.get_height());
        for (int32_t y = 0; y < height; ++y) {
            const uint32_t* in = source.row(y);
            uint32_t* out = screen.row(y);
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t pixel = in[x];
                const int64_t grey = colour_to_grey(pixel) & 0xFF;
                uint32_t result = pixel & 0xFF000000u;
                for (int32_t shift = 0; shift <= 16; shift += 8) {
                    const int64_t channel = (pixel >> shift) & 0xFF;
                    const int64_t value = grey + (channel - grey) * towards / 256;
                    result |= static_cast<uint32_t>(std::clamp<int64_t>(value, 0, 255)) << shift;
                }
                out[x] = result;
            }
        }
        present_whole_screen();
        if (t >= duration) break;
    }
}

void slide(WM_SYSTEM& system, int32_t direction, int32_t mode, int32_t start_area) {
    IMAGE& screen = wm_target();
    copy_screen(system.transition_old);
    system.transition_old.apply_alpha(255, false);
    wm_switch_pages(system, start_area);
    copy_screen(system.transition_new);
    const IMAGE_RECT clip = screen.get_clip_rect();
    screen.reset_clip_rect();
    if (direction == 0) direction = 1 + random_below(4);
    wm_last_slide_direction = direction;
    const int64_t w = screen.get_width();
    const int64_t h = screen.get_height();
    const int64_t duration = std::max(system.transition_time, 1);
    TRANSITION_CLOCK clock;
    for (;;) {
        const int64_t e = std::min<int64_t>(clock.elapsed(), duration);
        int64_t ax = 0, ay = 0, bx = 0, by = 0;
        switch (direction) {
            case 1:
                ax = -w * e / duration, bx = w - w * e / duration;
                break;
            case 2:
                ax = w * e / duration, bx = w * e / duration - w;
                break;
            case 3:
                ay = -h * e / duration, by = h - h * e / duration;
                break;
            default:
                ay = h * e / duration, by = h * e / duration - h;
                break;
        }
        const IMAGE& a = system.transition_old;
        const IMAGE& b = system.transition_new;
        if (mode == 0) {
            screen.copy_rect_from(a, 0, 0, 0, 0, a.get_width(), a.get_height(), IMAGE_COPY_REPLACE);
            screen.copy_rect_from(b, static_cast<int32_t>(bx), static_cast<int32_t>(by), 0, 0, b.get_width(),
                                  b.get_height(), IMAGE_COPY_REPLACE);
        } else if (mode == 1) {
            screen.copy_rect_from(b, 0, 0, 0, 0, b.get_width(), b.get_height(), IMAGE_COPY_REPLACE);
            screen.copy_rect_from(a, static_cast<int32_t>(ax), static_cast<int32_t>(ay), 0, 0, a.get_width(),
                                  a.get_height(), IMAGE_COPY_REPLACE);
        } else {
            screen.copy_rect_from(a, static_cast<int32_t>(ax), static_cast<int32_t>(ay), 0, 0, a.get_width(),
                                  a.get_height(), IMAGE_COPY_REPLACE);
            screen.copy_rect_from(b, static_cast<int32_t>(bx), static_cast<int32_t>(by), 0, 0, b.get_width(),
                                  b.get_height(), IMAGE_COPY_REPLACE);
        }
        present_whole_screen();
        if (e >= duration) break;
    }
    screen.restore_clip_rect(clip);
}

void fade_in(WM_SYSTEM& system, int32_t start_area) {
    wm_switch_pages(system, start_area);
    copy_screen(system.transition_new);
    alpha_ramp(system, nullptr, system.transition_new, true);
}

void fade_out(WM_SYSTEM& system) {
    copy_screen(system.transition_old);
    alpha_ramp(system, nullptr, system.transition_old, false);
}

void to_grey(WM_SYSTEM& system) {
    copy_screen(system.transition_old);
    grey_ramp(system, system.transition_old, false);
}

void from_grey(WM_SYSTEM& system, int32_t start_area) {
    wm_switch_pages(system, start_area);
    copy_screen(system.transition_new);
    grey_ramp(system, system.transition_new, true);
}

void move_slot(WM_SCREEN_AREA& area, int32_t from, int32_t to) {
    area.slots[to] = area.slots[from];
    area.slots[from].clear(false);
}

}  // namespace

// --- Slots ------------------------------------------------------------------------------------

bool wm_slots_same_page(const WM_PAGE_SLOT& a, const WM_PAGE_SLOT& b) {
    if (a.create_callback != b.create_callback || a.delete_callback != b.delete_callback ||
        a.monitor_callback != b.monitor_callback || a.compare_callback != b.compare_callback ||
        a.update_link_callback != b.update_link_callback || a.key != b.key)
        return false;
    if (a.compare_callback != nullptr) return a.compare_callback(a.page, b.page);
    return a.page == b.page;
}

void wm_create_slot_page(WM_SYSTEM& system, WM_PAGE_SLOT& slot) {
    if (slot.create_callback != nullptr) slot.create_callback(&system);
    if (wm_focus_object == nullptr) wm_focus_next();
}

void wm_reset_area(WM_SCREEN_AREA& area) {
    WM_PAGE_SLOT& slot = area.current();
    if (slot.update_link_callback != nullptr) slot.update_link_callback();
    area.delete_children(false, true);
    const uint8_t was_visible = area.visible;
    area.invalidate();
    area.visible = was_visible;
    for (WM_PAGE_SLOT& each : area.slots) each.clear(true);
    area.pending.clear(false);
    area.recreate_requested = 0;
    area.refresh_requested = 0;
    area.current_slot = 0;
    area.slot_count = 1;
    area.goto_slot = -1;
}

// --- Switching --------------------------------------------------------------------------------

void wm_switch_pages(WM_SYSTEM& system, int32_t start_area) {
    for (int32_t i = 0; i < system.area_count; ++i) {
        wm_apply_area_page(system,
                           ((start_area + i) % system.area_count + system.area_count) % system.area_count);
    }
    wm_redraw_dirty(system);
}

void wm_apply_area_page(WM_SYSTEM& system, int32_t area_index) {
    if (area_index < 0 || area_index >= system.area_count) return;
    WM_SCREEN_AREA& area = *system.areas[area_index];
    const uint8_t was_visible = area.visible;
    system.set_current_area(area_index);

    if (area.pending.create_callback == nullptr && area.goto_slot == -1) {
        if (area.recreate_requested != 0 && area.visible != 0) {
            area.recreate_requested = 0;
            WM_PAGE_SLOT& slot = area.current();
            if (slot.update_link_callback != nullptr) slot.update_link_callback();
            area.delete_children(false, true);
            area.invalidate();
            area.visible = was_visible;
            wm_create_slot_page(system, slot);
            wm_redraw_dirty(system);
        }
        return;
    }

    area.hide(false, true);
    if (area.current().update_link_callback != nullptr) area.current().update_link_callback();
    area.delete_children(false, true);

    if (area.goto_slot != -1) {
        if (area.current().keep_in_history == 0) {
            area.current().clear(true);
            --area.slot_count;
        }
        area.current_slot = std::clamp(area.goto_slot, 0, WM_HISTORY_SLOTS - 1);
    } else {
        if (wm_slots_same_page(area.pending, area.current())) area.current().keep_in_history = 0;
        if (area.current().keep_in_history == 0) {
            area.current().clear(true);
        } else {
            ++area.current_slot;
            if (area.current_slot >= WM_HISTORY_SLOTS) {
                area.slots[0].clear(true);
                for (int32_t i = 1; i < WM_HISTORY_SLOTS; ++i) move_slot(area, i, i - 1);
                area.current_slot = WM_HISTORY_SLOTS - 1;
                area.slot_count = WM_HISTORY_SLOTS;
            }
        }
        // The forward history goes, the slot the new page takes included (its
        // old page would otherwise be overwritten without being deleted).
        for (int32_t i = area.current_slot; i < area.slot_count && i < WM_HISTORY_SLOTS; ++i) {
            if (area.slots[i].create_callback != nullptr || area.slots[i].page != nullptr)
                area.slots[i].clear(true);
        }
        area.slot_count = area.current_slot + 1;
        area.slots[area.current_slot] = area.pending;
    }
    area.pending.clear(false);
    area.goto_slot = -1;

    wm_create_slot_page(system, area.current());
    area.invalidate();
    area.visible = was_visible;
    // The page was built while its area was hidden: the focus goes to its first object now.
    if (wm_focus_object == nullptr) wm_focus_next();
    area.recreate_requested = 0;
    area.refresh_requested = 0;
}

void wm_switch_with_transition(WM_SYSTEM& system, int32_t result, int32_t start_area) {
    const int32_t saved_time = system.transition_time;
    switch (result) {
        case WM_RESULT_SWITCH:
            wm_switch_pages(system, start_area);
            break;
        case WM_RESULT_CROSSFADE: {
            copy_screen(system.transition_old);
            system.transition_old.apply_alpha(255, false);
            wm_switch_pages(system, start_area);
            copy_screen(system.transition_new);
            alpha_ramp(system, &system.transition_old, system.transition_new, true);
            break;
        }
        case WM_RESULT_FADE_IN:
            fade_in(system, start_area);
            break;
        case WM_RESULT_FROM_GREY:
            from_grey(system, start_area);
            break;
        case WM_RESULT_DIP_BLACK:
        case WM_RESULT_DIP_GREY: {
            // The old screen stays in the first copy (the fade only lowers its alpha).
            IMAGE& screen = wm_target();
            system.transition_time = saved_time / 2;
            if (result == WM_RESULT_DIP_BLACK) {
                fade_out(system);
            } else {
                to_grey(system);
            }
            screen.reset_clip_rect();
            const IMAGE& old_screen = system.transition_old;
            screen.copy_rect_from(old_screen, 0, 0, 0, 0, old_screen.get_width(), old_screen.get_height(),
                                  IMAGE_COPY_REPLACE);
            screen.apply_alpha(255, false);
            if (result == WM_RESULT_DIP_BLACK) {
                fade_in(system, start_area);
            } else {
                from_grey(system, start_area);
            }
            system.transition_time = saved_time;
            break;
        }
        case WM_RESULT_FADE_OUT:
            fade_out(system);
            wm_switch_pages(system, start_area);
            break;
        case WM_RESULT_TO_GREY:
            to_grey(system);
            wm_switch_pages(system, start_area);
            break;
        default:
            if (result >= WM_RESULT_SLIDE_FIRST && result <= WM_RESULT_SLIDE_LAST) {
                const int32_t offset = result - WM_RESULT_SLIDE_FIRST;
                slide(system, offset % 5, offset / 5, start_area);
            }
            break;
    }
}

// --- History ----------------------------------------------------------------------------------

void wm_goto_history_slot(int32_t index) {
    WM_SYSTEM& system = wm_system();
    if (system.area_count < 3 || index < 0) return;
    WM_SCREEN_AREA& area = *system.areas[WM_AREA_MAIN];
    if (index >= area.slot_count) return;
    if (index == area.current_slot) {
        area.recreate_requested = 1;
        return;
    }
    system.set_current_area(WM_AREA_MAIN);
    area.pending.clear(false);
    area.goto_slot = index;
}

void wm_forget_history() {
    WM_SYSTEM& system = wm_system();
    WM_SCREEN_AREA& area = *system.current_area;
    for (int32_t i = 0; i < WM_HISTORY_SLOTS; ++i) {
        if (i != area.current_slot) area.slots[i].clear(true);
    }
    if (area.current_slot != 0) {
        move_slot(area, area.current_slot, 0);
        area.current_slot = 0;
    }
    area.slots[0].keep_in_history = 0;
    area.slot_count = 1;
}

void wm_remove_history_slot(int32_t index) {
    WM_SYSTEM& system = wm_system();
    if (system.area_count < 3) return;
    WM_SCREEN_AREA& area = *system.areas[WM_AREA_MAIN];
    // A slot outside the used ones, or the shown one, is left alone.
    if (index < 0 || index >= area.slot_count || index == area.current_slot) return;
    area.slots[index].clear(true);
    --area.slot_count;
    for (int32_t i = index + 1; i < WM_HISTORY_SLOTS; ++i) {
        move_slot(area, i, i - 1);
        if (i == area.current_slot) --area.current_slot;
    }
}
