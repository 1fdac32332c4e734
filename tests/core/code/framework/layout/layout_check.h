// The whole-program layout check: it walks what the screen shows (every visible screen area with its page
// and every visible window) and names each widget that lies outside its parent or the screen, each two
// controls of a page or of one window whose click areas overlap (a click there would press both), a window
// that offers no visible enabled button to leave it by, and each line of text whose font's glyph box does
// not fit its widget's height, and each figure (a number, a score, a sum of money) wider than its widget,
// which would lose digits.
#pragma once

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace layout_check {

enum class FAULT_KIND { OUTSIDE, OVERLAP, NO_WAY_OUT, TEXT_TOO_TALL, COVERED, FIGURE_CUT, TEXT_CUT };

inline const char* kind_name(FAULT_KIND kind) {
    switch (kind) {
    case FAULT_KIND::OUTSIDE: return "outside";
    case FAULT_KIND::OVERLAP: return "overlap";
    case FAULT_KIND::NO_WAY_OUT: return "no way out";
    case FAULT_KIND::TEXT_TOO_TALL: return "text too tall";
    case FAULT_KIND::COVERED: return "covered";
    case FAULT_KIND::FIGURE_CUT: return "figure cut";
    case FAULT_KIND::TEXT_CUT: return "text cut";
    }
    return "?";
}

// Whether the object paints over what lies below it: labels only where they fill a ground or show a
// picture, containers never.
inline bool paints_over(const WM_SCREEN_OBJECT& object) {
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(&object))
        return (label->fill_background != 0 && wm_has_colour(label->background_colour)) ||
               label->skin_picture.has_centre();
    if (dynamic_cast<const WM_BUTTON*>(&object) != nullptr || dynamic_cast<const WM_GRID*>(&object) != nullptr ||
        dynamic_cast<const WM_IMAGE*>(&object) != nullptr || dynamic_cast<const WM_TEXT_EDIT*>(&object) != nullptr)
        return true;
    return false;
}

// The last object drawn at the point under the root that paints over what lies below, in drawing order
// (an object, then its children, a grid's cells after the grid); null where nothing does.
inline const WM_SCREEN_OBJECT* drawn_on_top(const WM_SCREEN_OBJECT& root, int32_t px, int32_t py) {
    const WM_SCREEN_OBJECT* top = nullptr;
    std::function<void(const WM_SCREEN_OBJECT&)> walk = [&](const WM_SCREEN_OBJECT& object) {
        if (object.visible == 0 || object.width <= 0 || object.height <= 0) return;
        const bool inside = px >= object.x && py >= object.y && px < object.x + object.width && py < object.y + object.height;
        if (inside && paints_over(object)) top = &object;
        // A grid draws its cells inside its borders only, then its own children over them.
        if (const auto* grid = dynamic_cast<const WM_GRID*>(&object)) {
            const WM_STYLE_SET& style = grid->cell_style;
            const bool in_cells = px >= object.x + style.border_left_gap && px < object.x + object.width - style.border_right_gap &&
                                  py >= object.y + style.border_top_gap && py < object.y + object.height - style.border_bottom_gap;
            for (int32_t row = grid->get_first_visible_row(); in_cells && row >= 0 && row <= grid->get_last_visible_row(); ++row) {
                const WM_GRID_ROW* cells = grid->get_row(row);
                if (cells == nullptr) continue;
                for (const WM_SCREEN_OBJECT* cell : cells->cells)
                    if (cell != nullptr) walk(*cell);
            }
        }
        for (const WM_SCREEN_OBJECT* child : object.get_children())
            if (!wm_is_top_level_object(child)) walk(*child);
    };
    walk(root);
    return top;
}

struct FAULT {
    FAULT_KIND kind;
    std::string text;
};

// The object's class as the source names it.
inline std::string class_name(const WM_SCREEN_OBJECT& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name != nullptr ? name.get() : mangled;
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

// The caption, label text or title an object shows, or "".
inline std::string shown_text(const WM_SCREEN_OBJECT& object) {
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(&object)) return button->get_text();
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(&object)) return label->get_text();
    if (const auto* word = dynamic_cast<const TEXT_BOX_WORD*>(&object)) return word->get_text();
    if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(&object)) return field->get_text();
    if (const auto* window = dynamic_cast<const WM_DIALOG*>(&object))
        return window->get_title_label() != nullptr ? window->get_title_label()->get_text() : "";
    return "";
}

// Whether the text is a figure: digits with the signs figures carry ("103", ".300", "4.50", "3-7",
// "$7,100,000", "65 / 100", "12%"), no letters.
inline bool is_figure(const std::string& text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (std::string(" .,:;%$+-/()#").find(c) == std::string::npos) {
            return false;
        }
    }
    return digit;
}

inline std::string describe(const WM_SCREEN_OBJECT& object) {
    std::string text = class_name(object);
    std::string caption = shown_text(object);
    if (caption.size() > 40) caption = caption.substr(0, 40) + "...";
    for (char& c : caption)
        if (c == '\n') c = ' ';
    if (!caption.empty()) text += " \"" + caption + "\"";
    return text + " (" + std::to_string(object.x) + "," + std::to_string(object.y) + " " +
           std::to_string(object.width) + "x" + std::to_string(object.height) + ")";
}

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;
};

inline RECT rect_of(const WM_SCREEN_OBJECT& object) {
    return {object.x, object.y, object.x + object.width - 1, object.y + object.height - 1};
}

inline bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool overlaps(const RECT& a, const RECT& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

inline bool is_ancestor(const WM_SCREEN_OBJECT* ancestor, const WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (object == ancestor) return true;
    return false;
}

// Markers the user places by dragging them over a picture (a drag call-back each, side by side under one
// parent, no grid's cells) stand where the user put them: they may cover one another, and each is taken by
// the part of it left to see.
inline bool placed_markers(const WM_SCREEN_OBJECT& a, const WM_SCREEN_OBJECT& b) {
    const auto* first = dynamic_cast<const WM_BUTTON*>(&a);
    const auto* second = dynamic_cast<const WM_BUTTON*>(&b);
    return first != nullptr && second != nullptr && first->drag_callback != nullptr &&
           second->drag_callback != nullptr && a.get_parent() == b.get_parent() && a.get_parent() != nullptr &&
           dynamic_cast<const WM_GRID*>(a.get_parent()) == nullptr;
}

// Whether the object answers a mouse click itself: an enabled button with a call-back of either mouse button
// (a menu opens its pop-up), a picture or an animation whose click fires its call-back, an enabled text
// field, a text box that takes the keyboard, a scrollbar. Each of them watches the mouse on its own, so where
// two of them take the click both act on it. A container (a label, a panel, a grid) passes the click to what
// it holds.
inline bool takes_clicks(WM_SCREEN_OBJECT& object) {
    if (auto* button = dynamic_cast<WM_BUTTON*>(&object))
        return button->enabled != 0 &&
               (button->callback != nullptr || button->right_click_callback != nullptr ||
                dynamic_cast<WM_MENU*>(button) != nullptr);
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(&object)) return field->enabled != 0;
    if (auto* animation = dynamic_cast<WM_ANIMATION*>(&object)) return animation->callback != nullptr;
    if (auto* picture = dynamic_cast<WM_IMAGE*>(&object))
        return picture->callback != nullptr && picture->click_mode != 0;
    if (auto* text = dynamic_cast<TEXT_BOX_BASE*>(&object)) return text->can_take_focus();
    return dynamic_cast<WM_SCROLLBAR*>(&object) != nullptr;
}

// A point where both controls take the click (each by its own test: a skinned button only on its picture's
// opaque pixels); false when their click areas do not meet.
inline bool click_areas_meet(WM_SCREEN_OBJECT& a, WM_SCREEN_OBJECT& b, int32_t& px, int32_t& py) {
    const RECT ra = rect_of(a), rb = rect_of(b);
    if (!overlaps(ra, rb)) return false;
    for (int32_t y = std::max(ra.top, rb.top); y <= std::min(ra.bottom, rb.bottom); ++y) {
        for (int32_t x = std::max(ra.left, rb.left); x <= std::min(ra.right, rb.right); ++x) {
            if (a.is_over(x, y) && b.is_over(x, y)) {
                px = x;
                py = y;
                return true;
            }
        }
    }
    return false;
}

class CHECK {
public:
    std::vector<FAULT> faults;

    // Every visible area with its page, then every visible window.
    void check_screen() {
        const IMAGE& screen = wm_target();
        const RECT whole{0, 0, screen.get_width() - 1, screen.get_height() - 1};
        WM_SYSTEM& system = wm_system();
        for (int32_t i = 0; i < system.area_count; ++i) {
            WM_SCREEN_AREA* area = system.areas[i];
            if (area == nullptr || area->visible == 0) continue;
            RECT bounds = rect_of(*area);
            if (area->width <= 0 || area->height <= 0) bounds = whole;
            walk(*area, bounds);
        }
        // A page's buttons drawn over by another widget of the screen (the windows aside).
        std::vector<WM_BUTTON*> buttons, cell_buttons;
        for (int32_t i = 0; i < system.area_count; ++i)
            if (system.areas[i] != nullptr && system.areas[i]->visible != 0)
                collect_buttons(*system.areas[i], buttons, cell_buttons);
        buttons.insert(buttons.end(), cell_buttons.begin(), cell_buttons.end());
        std::vector<WM_SCREEN_OBJECT*> controls;
        for (int32_t i = 0; i < system.area_count; ++i)
            if (system.areas[i] != nullptr && system.areas[i]->visible != 0)
                collect_controls(*system.areas[i], controls);
        check_click_areas(controls, "the screen");
        for (WM_BUTTON* button : buttons) {
            if (button->enabled == 0) continue;
            const int32_t cx = button->x + button->width / 2, cy = button->y + button->height / 2;
            const WM_SCREEN_OBJECT* top = nullptr;
            for (int32_t i = 0; i < system.area_count; ++i) {
                WM_SCREEN_AREA* area = system.areas[i];
                if (area == nullptr || area->visible == 0) continue;
                if (const WM_SCREEN_OBJECT* found = drawn_on_top(*area, cx, cy)) top = found;
            }
            if (top != nullptr && !is_ancestor(button, top) && !placed_markers(*button, *top))
                add(FAULT_KIND::COVERED, describe(*button) + " is drawn over by " + describe(*top));
        }
        for (WM_SCREEN_OBJECT* window : wm_top_level_list)
            if (window->visible != 0 && dynamic_cast<WM_FLOATING_MENU*>(window) == nullptr) check_window(*window);
    }

    // A window: inside the screen, its tree, its buttons apart and a button to leave it by.
    void check_window(WM_SCREEN_OBJECT& window) {
        const IMAGE& screen = wm_target();
        const RECT whole{0, 0, screen.get_width() - 1, screen.get_height() - 1};
        if (!contains(whole, rect_of(window)))
            add(FAULT_KIND::OUTSIDE, describe(window) + " lies outside the screen");
        walk(window, rect_of(window));
        std::vector<WM_BUTTON*> buttons, cell_buttons;
        collect_buttons(window, buttons, cell_buttons);
        std::vector<WM_SCREEN_OBJECT*> controls;
        collect_controls(window, controls);
        check_click_areas(controls, describe(window));
        bool way_out = false;
        buttons.insert(buttons.end(), cell_buttons.begin(), cell_buttons.end());
        for (WM_BUTTON* button : buttons) {
            if (button->enabled == 0) continue;
            const int32_t cx = button->x + button->width / 2, cy = button->y + button->height / 2;
            const WM_SCREEN_OBJECT* top = drawn_on_top(window, cx, cy);
            const bool seen = top == nullptr || is_ancestor(button, top);
            if (!seen) add(FAULT_KIND::COVERED, describe(*button) + " is drawn over by " + describe(*top));
            if (dynamic_cast<WM_MENU*>(button) != nullptr) continue;
            if (!contains(rect_of(window), rect_of(*button)) || !contains(whole, rect_of(*button))) continue;
            // Nothing drawn over it, and nothing takes its click.
            const WM_SCREEN_OBJECT* hit = window.object_at(cx, cy);
            if (seen && hit != nullptr && is_ancestor(button, hit)) way_out = true;
        }
        if (!way_out) add(FAULT_KIND::NO_WAY_OUT, describe(window) + " has no visible enabled button to leave it by");
    }

    // The tree under the object: each visible child inside the bounds, its text, its own children; a grid's
    // cells of the rows it shows whole.
    void walk(const WM_SCREEN_OBJECT& object, const RECT& bounds) {
        for (const WM_SCREEN_OBJECT* child : object.get_children()) visit(*child, object, bounds);
        if (const auto* grid = dynamic_cast<const WM_GRID*>(&object)) {
            for (int32_t row = 0; row < grid->get_row_count(); ++row) {
                if (!grid->is_row_fully_visible(row)) continue;
                for (const WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells)
                    if (cell != nullptr) visit(*cell, object, rect_of(object));
            }
        }
    }

    void check_text(const WM_SCREEN_OBJECT& object) {
        const IMAGE& target = wm_target();
        TEXT_ROWS rows;
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(&object)) {
            if (button->caption.empty() || (button->draw_flags & WM_BUTTON_WRAP) != 0) return;
            rows = button->caption_rows();
        } else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(&object)) {
            if (label->get_text()[0] == '\0' || !wm_has_colour(label->text_colour)) return;
            if ((label->label_flags & WM_LABEL_WRAP) != 0) {
                check_wrapped_text(*label);
                return;
            }
            rows = get_text_rows(target, label->font_id, label->font_x_sz, label->font_y_sz, label->line_y());
        } else if (const auto* word = dynamic_cast<const TEXT_BOX_WORD*>(&object)) {
            if (word->get_text().empty()) return;
            rows = get_text_rows(target, word->font_id, word->font_x_sz, word->font_y_sz, word->line_y());
        } else if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(&object)) {
            rows = get_text_rows(target, field->font_id, field->font_x_sz, field->font_y_sz, field->line_y());
        } else {
            return;
        }
        const RECT box = rect_of(object);
        check_figure(object);
        if (rows.top < box.top || rows.bottom > box.bottom)
            add(FAULT_KIND::TEXT_TOO_TALL, describe(object) + ": its text needs the rows " + std::to_string(rows.top) +
                                               " to " + std::to_string(rows.bottom));
    }

    // A label's text broken into the lines of its width needs more lines than its height holds (the drawing
    // then ends the last line it has room for with "..."). Without the fonts nothing is measured.
    void check_wrapped_text(const WM_SCRIPT& label) {
        const int32_t box_width = label.width - label.gap_left - label.gap_right;
        const int32_t box_height = label.height - label.gap_top - label.gap_bottom;
        if (box_width <= 0 || box_height <= 0 || label.font_y_sz <= 0) return;
        std::vector<TEXT_LINE> lines;
        const int32_t needed = layout_text_lines(lines, label.get_text(), label.font_id, label.font_x_sz, label.font_y_sz,
                                                 box_width, 256);
        const int32_t room = std::clamp(box_height / label.font_y_sz, 1, 256);
        if (needed > room)
            add(FAULT_KIND::TEXT_CUT, describe(label) + ": its text needs " + std::to_string(needed) +
                                          " lines, it has room for " + std::to_string(room));
    }

    // A one-line figure of a label or a button wider than the room it is drawn whole in.
    void check_figure(const WM_SCREEN_OBJECT& object) {
        const IMAGE& target = wm_target();
        int32_t needed = 0, room = 0;
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(&object)) {
            if ((button->draw_flags & WM_BUTTON_WRAP) != 0 || !is_figure(button->caption)) return;
            needed = button->caption_width();
            room = button->caption_room();
        } else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(&object)) {
            if ((label->label_flags & WM_LABEL_WRAP) != 0 || label->icon.get_width() > 0 || !is_figure(label->get_text()))
                return;
            needed = get_text_width(target, false, label->font_id, label->font_x_sz, label->font_y_sz, label->get_text());
            room = label->width;
        } else {
            return;
        }
        if (needed > room)
            add(FAULT_KIND::FIGURE_CUT, describe(object) + ": its figure needs " + std::to_string(needed) +
                                            " pixels of width, it has " + std::to_string(room));
    }

    // Each two of the controls whose click areas overlap, where neither holds the other (a control's own
    // parts, as a menu's arrow or a check box's tick, take its clicks by design).
    void check_click_areas(std::vector<WM_SCREEN_OBJECT*>& controls, const std::string& where) {
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                WM_SCREEN_OBJECT& a = *controls[i];
                WM_SCREEN_OBJECT& b = *controls[j];
                if (is_ancestor(&a, &b) || is_ancestor(&b, &a) || placed_markers(a, b)) continue;
                int32_t px = 0, py = 0;
                if (click_areas_meet(a, b, px, py))
                    add(FAULT_KIND::OVERLAP, describe(a) + " and " + describe(b) + " both take a click at (" +
                                                 std::to_string(px) + "," + std::to_string(py) + ") in " +
                                                 where);
            }
        }
    }

private:
    void add(FAULT_KIND kind, const std::string& text) { faults.push_back({kind, text}); }

    // The visible controls under the object that take clicks (takes_clicks), a grid's only in the rows it
    // shows whole; windows of their own are left to their own check.
    static void collect_controls(WM_SCREEN_OBJECT& object, std::vector<WM_SCREEN_OBJECT*>& controls) {
        const auto take = [&](WM_SCREEN_OBJECT* child) {
            if (child == nullptr || child->visible == 0 || child->width <= 0 || child->height <= 0) return;
            if (wm_is_top_level_object(child)) return;
            if (takes_clicks(*child)) controls.push_back(child);
            collect_controls(*child, controls);
        };
        for (WM_SCREEN_OBJECT* child : object.get_children()) take(child);
        if (auto* grid = dynamic_cast<WM_GRID*>(&object)) {
            for (int32_t row = 0; row < grid->get_row_count(); ++row) {
                if (!grid->is_row_fully_visible(row)) continue;
                for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells) take(cell);
            }
        }
    }

    void visit(const WM_SCREEN_OBJECT& child, const WM_SCREEN_OBJECT& parent, const RECT& bounds) {
        if (child.visible == 0 || child.width <= 0 || child.height <= 0) return;
        if (wm_is_top_level_object(&child)) return;
        if (!contains(bounds, rect_of(child))) add(FAULT_KIND::OUTSIDE, describe(child) + " lies outside " + describe(parent));
        check_text(child);
        walk(child, rect_of(child));
    }

    // The window's visible buttons: those outside its grids, and those in the rows its grids show whole.
    static void collect_buttons(WM_SCREEN_OBJECT& object, std::vector<WM_BUTTON*>& buttons,
                                std::vector<WM_BUTTON*>& cell_buttons, bool in_grid = false) {
        const auto take = [&](WM_SCREEN_OBJECT* child, bool cell) {
            if (child == nullptr || child->visible == 0 || child->width <= 0 || child->height <= 0) return;
            if (auto* button = dynamic_cast<WM_BUTTON*>(child)) (cell ? cell_buttons : buttons).push_back(button);
            collect_buttons(*child, buttons, cell_buttons, cell);
        };
        for (WM_SCREEN_OBJECT* child : object.get_children()) take(child, in_grid);
        if (auto* grid = dynamic_cast<WM_GRID*>(&object)) {
            for (int32_t row = 0; row < grid->get_row_count(); ++row) {
                if (!grid->is_row_fully_visible(row)) continue;
                for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells) take(cell, true);
            }
        }
    }
};

// The faults as lines for a failure message, each led by where it was seen.
inline std::string report(const std::vector<FAULT>& faults, const std::string& where) {
    std::string text;
    for (const FAULT& fault : faults) text += where + ": " + kind_name(fault.kind) + ": " + fault.text + "\n";
    return text;
}

}  // namespace layout_check
