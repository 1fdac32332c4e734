// The page selector of list tables.
#include "framework/page_selector.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"

// Shows a row of buttons, labels and a number field for paging through a table, and tells its
// owner when the user picks a page. The controls share one callback, which works out the wanted
// page, stores it through set_current_page and then fires the selector's own callback. The row is
// rebuilt whenever the page count is set, and it is placed relative to an invisible-sized anchor
// child. Page numbers count from 1, and the current page is kept between 1 and the page count.
PAGE_SELECTOR::PAGE_SELECTOR(int32_t right, int32_t current, int32_t count, WM_CALLBACK call, intptr_t owner)
    : WM_SCREEN_OBJECT(true, call, owner, 0) {
    class_bits |= WM_CLASS_PANEL;
    skin = &skin_holder();
    right_offset = static_cast<int16_t>(right);
    // At least one page is assumed even for an empty table, since the clamp in the next statement
    // needs an upper bound not below 1.
    num_pages = static_cast<int16_t>(std::max(1, count));
    current_page = static_cast<int16_t>(std::clamp<int32_t>(current, 1, num_pages));
    row = new WM_SCRIPT(get_style_set(nullptr, "BLANK", *skin), 0, 0, 0, 0, "");
    anchor = new WM_SCRIPT(get_style_set(nullptr, "BLANK", *skin), 0, 0, 0, 0, "");
    add_child(row, true);
    add_child(anchor, true);
    // Building needs the row, the anchor and both page numbers in place, and the buttons must
    // exist before they can be enabled or disabled.
    build_row();
    update_buttons();
}

void PAGE_SELECTOR::build_row() {
    const char* prefix = style_prefix.c_str();
    row->delete_children(false, true);
    // The old controls are gone with the row's children, so no pointer to them may remain.
    first_button = back_button = next_button = last_button = nullptr;
    page_label = pages_label = nullptr;
    page_field = nullptr;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const auto button = [&](const char* style) {
        // The selector's own address travels with the button, which is how the static on_control
        // finds its object again.
        return new WM_BUTTON(get_style_set(prefix, style, *skin), self, on_control, 0, 0, -1, -1, "", nullptr, 0,
                             WM_BUTTON_CLICK);
    };
    first_button = button("PAGE_SELECTOR_FIRST_PAGE_BUTTON");
    back_button = button("PAGE_SELECTOR_PAGE_BACK_BUTTON");
    page_label = new WM_SCRIPT(get_style_set(prefix, "PAGE_SELECTOR_CURRENT_PAGE_LABEL", *skin), 0, 0, -1, -1, "Page");
    const std::string count_text = std::to_string(num_pages);
    int32_t field_width = 0, field_height = 0;
    {
        // A temporary label measures the page count in its style, so the field is sized for the
        // widest number it must hold.
        WM_SCRIPT measuring(get_style_set(prefix, "PAGE_SELECTOR_NUM_PAGES_LABEL", *skin), 0, 0, -1, -1,
                            count_text.c_str());
        field_width = measuring.width;
        field_height = measuring.height;
    }
    const std::string field_prefix = style_prefix + "_PAGE_SELECTOR_PAGE";
    // The field takes digits only, and no more of them than the page count has: 120 pages allow 3.
    page_field = new TEXT_BOX_BASE(*skin, 0, 0, field_width + 3, field_height - 1,
                                   std::to_string(current_page).c_str(), static_cast<int32_t>(count_text.size()),
                                   "0123456789", 0x8E, field_prefix.c_str(), on_control, self, 0);
    const std::string of_text = "of " + count_text;
    pages_label = new WM_SCRIPT(get_style_set(prefix, "PAGE_SELECTOR_NUM_PAGES_LABEL", *skin), 0, 0, -1, -1,
                                of_text.c_str());
    next_button = button("PAGE_SELECTOR_PAGE_NEXT_BUTTON");
    last_button = button("PAGE_SELECTOR_LAST_PAGE_BUTTON");
    WM_SCREEN_OBJECT* controls[] = {first_button, back_button, page_label, page_field,
                                    pages_label,  next_button, last_button};
    int32_t total = 0, tallest = 0;
    for (WM_SCREEN_OBJECT* control : controls) {
        control->move_to(total, 0);
        total += control->width;
        tallest = std::max<int32_t>(tallest, control->height);
    }
    row->move_to(0, 0);
    row->resize(total, tallest, false);
    for (WM_SCREEN_OBJECT* control : controls) row->add_child(control, true);
    // Aligns the row by its right edge. With the anchor at 100, an offset of 299 and a width of
    // 120 the row starts at 280, and its last pixel is 399 = 100 + 299.
    row->move_to(anchor->x + right_offset - row->width + 1, anchor->y + top_offset);
    x = row->x;
    y = row->y;
    width = row->width;
    height = row->height;
}

// With a single page both conditions hold and all four buttons are disabled.
void PAGE_SELECTOR::update_buttons() {
    const bool first = current_page <= 1;
    const bool last = current_page >= num_pages;
    if (first_button != nullptr) first_button->set_enabled(!first);
    if (back_button != nullptr) back_button->set_enabled(!first);
    if (next_button != nullptr) next_button->set_enabled(!last);
    if (last_button != nullptr) last_button->set_enabled(!last);
}

// The clamped number is written back into the field, so a typed 9 turns into 5 when there are 5
// pages. The owner's callback is not fired here.
void PAGE_SELECTOR::set_current_page(int32_t page) {
    current_page = static_cast<int16_t>(std::clamp<int32_t>(page, 1, num_pages));
    if (page_field != nullptr) page_field->set_text(std::to_string(current_page).c_str());
    update_buttons();
}

void PAGE_SELECTOR::set_num_pages(int32_t count) {
    num_pages = static_cast<int16_t>(std::clamp<int32_t>(count, 1, INT16_MAX));
    // Lowered before the rebuild, because the new field takes its text from current_page.
    if (current_page > num_pages) current_page = num_pages;
    build_row();
    update_buttons();
}

int32_t PAGE_SELECTOR::on_control(WM_SCREEN_OBJECT* object, intptr_t selector, intptr_t) {
    auto* self = reinterpret_cast<PAGE_SELECTOR*>(selector);
    if (self == nullptr) return 0;
    const std::string typed = self->page_field != nullptr ? self->page_field->get_text() : "";
    const int32_t field_page = static_cast<int16_t>(std::atoi(typed.c_str()));
    // Steps start from the number in the field, not from current_page: on page 3 with 7 typed,
    // next leads to 8. An event from the field itself takes the typed number, and an empty field
    // counts as 0, which becomes page 1.
    int32_t page = field_page;
    if (object == self->first_button) {
        page = 1;
    } else if (object == self->back_button) {
        page = field_page - 1;
    } else if (object == self->next_button) {
        page = field_page + 1;
    } else if (object == self->last_button) {
        page = self->num_pages;
    }
    // The page must be stored before the owner is called, so that the owner finds the new one in
    // current_page.
    self->set_current_page(page);
    return self->fire_callback();
}
