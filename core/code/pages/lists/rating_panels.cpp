// The rating bar and star panels of grid cells.
#include "pages/lists/rating_panels.h"

#include <algorithm>
#include <cstdio>

#include "framework/local_user.h"
#include "framework/wexo_style_sets.h"
#include "mytools/number_helpers.h"
#include "mytools/rating_bars.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/image.h"

namespace {

// Height over width of a full bar picture (102 by 20).
constexpr double BAR_RATIO = 0.19607843137254902;
// Valid picture indices run from 0 to 20. The hint list in bar_picture and the clamp in
// RATING_PANEL::create_objects spell that range out again, so a change of this count has to reach
// both.
constexpr int32_t BAR_PICTURES = 21;

// The index must lie within 0..20, because nothing here checks it and it addresses both static
// arrays. Each name is formatted on first use and then kept; "RATING_BAR_20" needs 14 bytes with
// its terminator, which fits the 16.
const IMAGE& bar_picture(int32_t index) {
    static int32_t hints[BAR_PICTURES] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static char names[BAR_PICTURES][16] = {};
    if (names[index][0] == 0) std::snprintf(names[index], sizeof names[index], "RATING_BAR_%d", index);
    return get_skin_image(names[index], &hints[index]);
}

// The index adds 2 for gold and 1 for half, so a gold half star gives 3, "STAR_HALF_GOLD". The
// order of NAMES must follow that sum.
const IMAGE& star_picture(bool gold, bool half) {
    static int32_t hints[4] = {-1, -1, -1, -1};
    static const char* const NAMES[4] = {"STAR_SILVER", "STAR_HALF_SILVER", "STAR_GOLD", "STAR_HALF_GOLD"};
    const int32_t index = (gold ? 2 : 0) + (half ? 1 : 0);
    return get_skin_image(NAMES[index], &hints[index]);
}

// A label with the text, justified left or right whatever its style says.
WM_SCRIPT* make_number_label(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             const char* text, uint32_t justify) {
    auto* label = new WM_SCRIPT(style, x1, y1, x2, y2, text);
    // Both side flags are cleared before the wanted one is set, so a justify of 0 leaves the label
    // with neither. The numbers beside a bar are made that way.
    label->label_flags = (label->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | justify;
    return label;
}

}  // namespace

// --- RATING_PANEL ---------------------------------------------------------------------------

RATING_PANEL::RATING_PANEL(int32_t rating_value, int32_t scale_code, uint8_t number, uint8_t on_right)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      rating(rating_value),
      scale(scale_code),
      show_number(number),
      bar_on_right(on_right),
      background_style(&ss_grid_entry) {
    // The content rectangle is still 0,0,0,0 at this point, so with rating bars switched on this
    // first build stops before any bar is made. The real content comes with the first resize.
    if (!create_objects()) error_msgbox("RATING_PANEL::RATING_PANEL - unable to create objects");
}

// The content edges are inclusive, hence the + 1 in the comparison and the - 1 below. An unchanged
// size returns before anything is rebuilt, which also means that a changed rating does not show
// through a resize to the same size.
void RATING_PANEL::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == content_right - content_left + 1 && nh == content_bottom - content_top + 1) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children);
    content_right = static_cast<int16_t>(content_left + nw - 1);
    content_bottom = static_cast<int16_t>(content_top + nh - 1);
    create_objects();
}

const WM_STYLE_SET& RATING_PANEL::get_value_style() const {
    static const char* const NAMES[6] = {"GRID_ENTRY", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
                                         "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                         "GRID_ENTRY_VERY_HIGH_VALUE"};
    static int32_t hints[6] = {-1, -1, -1, -1, -1, -1};
    // A rating of 0 keeps grade 1, the very low style, without a lookup. Other ratings are first
    // converted to the display scale, and a grade outside 1..5 falls back to entry 0, the plain
    // style.
    int32_t grade = 1;
    if (rating != 0) {
        const int16_t value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), scale);
        grade = UTILITY_FUNCTIONS::get_rating_grade(value, scale);
        if (grade < 1 || grade > 5) grade = 0;
    }
    return get_style_set(NAMES[grade], &hints[grade]);
}

bool RATING_PANEL::create_objects() {
    // Reset before the early returns below, so that an empty cell or a number alone reports -1.
    shown_bar = -1;
    delete_children(false, true);
    background = new WM_SCRIPT(*background_style, content_left, content_top, content_right, content_bottom, "");
    add_child(background, true);
    if (scale == 0) return true;
    const int32_t w_total = background->width;
    const int32_t h_total = background->height;
    const int16_t value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), scale);
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    // In this mode the number takes the whole cell, at the side away from where the bar would
    // stand.
    if (local_user().rating_bars == 0) {
        background->add_child(make_number_label(get_value_style(), 0, 0, w_total - 4, h_total - 1, number,
                                                bar_on_right != 0 ? WM_LABEL_LEFT : WM_LABEL_RIGHT),
                              true);
        return true;
    }
    int32_t w = content_right - content_left;
    const int32_t h = content_bottom - content_top;
    // Twenty pixels of the width are kept free for the number.
    if (show_number != 0) w -= 20;
    if (w <= 0 || h <= 0) return true;
    // The bar is capped at the picture's full size, then the side that is too long for the
    // picture's shape is shortened. A space of 80 by 18 has a ratio of 0.225, so the height
    // becomes 16; a space of 102 by 10 has 0.098, so the width becomes 51.
    int32_t bar_width = w < 102 ? w : 102;
    int32_t bar_height = h < 20 ? h : 20;
    const double ratio = static_cast<double>(bar_height) / bar_width;
    if (ratio > BAR_RATIO) bar_height = round_to_int(bar_width * BAR_RATIO);
    else if (ratio < BAR_RATIO) bar_width = round_to_int(bar_height / BAR_RATIO);
    // Centred, then moved up one pixel: a height of 30 with a bar of 20 gives 4 - 1 = 3. A bar
    // that nearly fills the cell would come out at -1 and is held at 0.
    int32_t top = (h_total - bar_height - 1) / 2 - 1;
    if (top < 0) top = 0;
    const int32_t left = bar_on_right != 0 ? w_total - bar_width - 2 : 0;
    auto* bar = new WM_IMAGE(0, nullptr, bar_height, left, top, bar_width, 0, 0);
    int32_t index = rating == 0 ? 0 : rating_to_bar_index(scale, value);
    // The clamp keeps the index inside the arrays of bar_picture whatever the conversion returns.
    if (index < 0) index = 0;
    if (index > 20) index = 20;
    shown_bar = index;
    const IMAGE& picture = bar_picture(index);
    if (picture.has_pixels()) {
        // Scaling and mirroring are done on the widget's own image, because the skin's picture is
        // const and shared with other panels.
        bar->image.copy_from(picture);
        if (picture.get_width() != bar_width || picture.get_height() != bar_height)
            bar->image.scale(bar_width, bar_height, true);
        if (bar_on_right != 0) bar->image.mirror();
    }
    background->add_child(bar, true);
    if (show_number == 0) return true;
    if (bar_on_right != 0) {
        background->add_child(make_number_label(get_value_style(), 0, 0, w_total - bar_width - 2, h_total - 1,
                                                number, 0),
                              true);
    } else {
        background->add_child(make_number_label(get_value_style(), bar_width, 0, w_total - 1, h_total - 1, number, 0),
                              true);
    }
    return true;
}

// --- STAR_PANEL -----------------------------------------------------------------------------

STAR_PANEL::STAR_PANEL(uint8_t is_gold, const WM_STYLE_SET& style, uint8_t from_right, double star_count)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      stars(star_count),
      gold(is_gold),
      right_aligned(from_right),
      background_style(&style) {
    // Only the address of the style is kept and each rebuild reads through it, so the style must
    // outlive the panel. The content rectangle is still a single pixel here, so this build makes
    // the background and no stars.
    if (!create_objects()) error_msgbox("STAR_PANEL::STAR_PANEL - unable to create objects");
}

void STAR_PANEL::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == content_right - content_left + 1 && nh == content_bottom - content_top + 1) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children);
    content_right = static_cast<int16_t>(content_left + nw - 1);
    content_bottom = static_cast<int16_t>(content_top + nh - 1);
    create_objects();
}

bool STAR_PANEL::create_objects() {
    delete_children(false, true);
    background = new WM_SCRIPT(*background_style, content_left, content_top, content_right, content_bottom, "");
    add_child(background, true);
    const int32_t w = content_right - content_left;
    const int32_t h = content_bottom - content_top;
    if (w <= 0 || h <= 0) return true;
    // Five stars must fit side by side, so a star is a fifth of the width unless the height is
    // smaller. With w = 100 and h = 30 the size is 20 and top is 5; with h = 12 the size is 12 and
    // top is 0.
    int32_t size = w / 5;
    int32_t top = (h - size) / 2;
    if (h < w / 5) {
        size = h;
        top = 0;
    }
    // Positions are taken from a centred block of five stars, however many are shown, so rows with
    // different counts start at the same edge. For w = 100 and size 20 the stars start at 0, 20,
    // 40 and so on, or from the right at 79, 59, 39.
    const int32_t half = round_to_int(2.5 * size);
    const int32_t centre = w / 2;
    // Adding 0.5 makes room for a half star: 3.5 gives four stars, and the fourth is a half
    // because 4 > 3.5. A value of 3.2 gives three whole stars.
    const int32_t count = stars > 0 ? static_cast<int32_t>(stars + 0.5) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const bool half_star = i + 1 > stars;
        // Never left of the cell (five stars fill it to its last pixel).
        const int32_t left =
            std::max(0, right_aligned != 0 ? centre + half - size - 1 - i * size : centre - half + i * size);
        auto* star = new WM_IMAGE(0, nullptr, size, left, top, size, 0, 0);
        const IMAGE& picture = star_picture(gold != 0, half_star);
        if (picture.has_pixels() && size > 0) {
            star->image.copy_from(picture);
            if (picture.get_width() != size || picture.get_height() != size) star->image.scale(size, size, true);
            // From the right the row grows leftwards, so the half star is turned to keep its
            // filled side next to the whole ones.
            if (half_star && right_aligned != 0) star->image.mirror();
        }
        background->add_child(star, true);
    }
    return true;
}
