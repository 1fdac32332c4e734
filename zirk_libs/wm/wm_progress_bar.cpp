// Progress bars: construction, the update operations and drawing from colours or pictures.
#include "wm_progress_bar.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "wm_shading.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/debug_stream.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/text_draw.h"

namespace {

// The second of the last message pump of an immediate update (shared by every bar and progress window).
int32_t last_pump_second = 0;

// Adds up the middle row of pieces, where a missing piece counts as 0. A positive natural width in
// the cache entry is preferred to the width the picture reports. draw uses the sum as the least
// length of a skinned fill.
int32_t natural_width(const WM_IMAGE_SET& set) {
    int32_t width = 0;
    for (const IMAGE* piece : {set.mid_left, set.mid_mid, set.mid_right}) {
        if (piece == nullptr) continue;
        const IMAGE_CACHE_ENTRY* entry = piece->get_cache_entry();
        width += entry != nullptr && entry->natural_width > 0 ? entry->natural_width : piece->get_width();
    }
    return width;
}

// The vertical counterpart: the heights of the middle column, taken from the pictures themselves.
int32_t natural_height(const WM_IMAGE_SET& set) {
    int32_t height = 0;
    for (const IMAGE* piece : {set.top_mid, set.mid_mid, set.bottom_mid}) {
        if (piece != nullptr) height += piece->get_height();
    }
    return height;
}

}  // namespace

// Translates the style's flags into bar_flags, lets init set up every field, and then applies what
// the style overrides. The order matters, because init writes the colours again.
WM_PROGRESS_BAR::WM_PROGRESS_BAR(const WM_STYLE_SET& style, int32_t px, int32_t py, int32_t w, int32_t h,
                                 int32_t top_value)
    : WM_SCREEN_OBJECT(style.visible != 0, nullptr, 0, 0) {
    shading = style.shading_type;
    uint8_t flags = 0;
    // This flag is inverted: the style says when to draw a border, the bar says when not to. The
    // flags below carry over directly.
    if ((style.drawing_flags & SSF_DRAW_BORDER) == 0) flags |= WM_PROGRESS_NO_FRAME;
    if ((style.drawing_flags & SSF_DONT_RESIZE_IMAGE) != 0) flags |= WM_PROGRESS_KEEP_PICTURE_SIZE;
    if ((style.extended_flags & SSEF_PB_ONLY_DRAW_BAR) != 0) flags |= WM_PROGRESS_ONLY_BAR;
    if ((style.extended_flags & SSEF_PB_VERTICAL) != 0) flags |= WM_PROGRESS_VERTICAL;
    if ((style.extended_flags & SSEF_PB_NO_SHADING) != 0) flags |= WM_PROGRESS_NO_SHADING;
    if ((style.extended_flags & SSEF_PB_POSITION_TEXT_ON_BAR) != 0) flags |= WM_PROGRESS_TEXT_ON_BAR;
    if ((style.extended_flags & SSEF_PB_DRAW_ALT_PERCENTAGE) != 0) flags |= WM_PROGRESS_ALT_PERCENTAGE;
    init(px, py, w, h, top_value, style.bg_colour, style.fg_colour, style.highlight_colour, flags,
         style.font_id, style.font_x_sz, style.font_y_sz, style.border_left_gap, style.border_right_gap,
         style.border_top_gap, style.border_bottom_gap);
    // init has just given both texts the style's fg_colour; only the percentage changes here, so
    // alt_text_colour keeps that colour.
    text_colour = style.highlight_text_colour;
    if (style.get_image_filename() != nullptr)
        load_images(style, style.get_image_filename(), style.image_path);
    if (wm_has_colour(style.shading_colour)) colour = style.shading_colour;
}

WM_PROGRESS_BAR::~WM_PROGRESS_BAR() {
    background_images.release();
    empty_images.release();
    full_images.release();
    alt_images.release();
}

// A font of 255 and a font size of -1 take the target's defaults, and a gap of -1 is derived from
// the font. The font sizes are therefore settled before the gaps.
void WM_PROGRESS_BAR::init(int32_t px, int32_t py, int32_t w, int32_t h, int32_t top_value,
                           uint32_t background, uint32_t text, uint32_t fill, uint8_t flags, int32_t font,
                           int32_t font_x, int32_t font_y, int32_t left, int32_t right, int32_t top,
                           int32_t bottom) {
    const IMAGE& target = wm_target();
    font_id = static_cast<uint8_t>(font == 255 ? target.get_default_font_id() : font);
    font_x_sz = static_cast<int16_t>(font_x == -1 ? target.get_default_font_width() : font_x);
    font_y_sz = static_cast<int16_t>(font_y == -1 ? target.get_default_font_height() : font_y);
    gap_left = static_cast<int16_t>(left == -1 ? font_x_sz / 2 : left);
    gap_right = static_cast<int16_t>(right == -1 ? font_x_sz / 2 : right);
    // Leaves room for one centred line of text: a height of 20 with a font height of 12 gives gaps
    // of 4 above and below. A font taller than the bar gives 0 instead of a negative gap.
    gap_top = static_cast<int16_t>(top == -1 ? std::max(0, (h - font_y_sz) / 2) : top);
    gap_bottom = static_cast<int16_t>(bottom == -1 ? std::max(0, (h - font_y_sz) / 2) : bottom);
    // A negative maximum becomes 0, which the drawing and the texts treat as a finished bar.
    maximum = std::max(0, top_value);
    position = 0;
    background_colour = background;
    fill_colour = fill;
    text_colour = alt_text_colour = text;
    bar_flags = flags;
    shading_type = 6;
    // A bar partly off the screen (a skin constant may size it so) is moved into it.
    const int32_t screen_w = target.get_width();
    const int32_t screen_h = target.get_height();
    int32_t nx = px, ny = py, nw = std::max(0, w), nh = std::max(0, h);
    // A target without a size skips the correction, since there is nothing to fit the bar into.
    if (screen_w > 0 && screen_h > 0 && (nx < 0 || ny < 0 || nx + nw > screen_w || ny + nh > screen_h)) {
        // The size is cut before the position is clamped, so that screen_w - nw cannot be
        // negative; std::clamp needs its lower limit not above the upper. On a screen 800 wide, a
        // bar at 700 with width 200 moves to 600, and one with width 1000 becomes 800 wide at 0.
        nw = std::min(nw, screen_w);
        nh = std::min(nh, screen_h);
        nx = std::clamp(nx, 0, screen_w - nw);
        ny = std::clamp(ny, 0, screen_h - nh);
        wm_skin_stream().print(
            "WM_PROGRESS_BAR::init - a bar at %d,%d of %d x %d lies off the screen; moved to %d,%d "
            "of %d x %d\n",
            px, py, w, h, nx, ny, nw, nh);
    }
    x = static_cast<int16_t>(nx);
    y = static_cast<int16_t>(ny);
    width = static_cast<int16_t>(nw);
    height = static_cast<int16_t>(nh);
    class_bits |= WM_CLASS_PROGRESS_BAR;
}

// Pictures the style has already loaded are shared and image_name is then ignored. Otherwise the
// name is a stem: "bar" loads "bar_bg", "bar_empty", "bar_full" and "bar_alt" from the folder. The
// answer is is_skinned, so it depends only on the empty and full sets having a centre piece; a
// missing background does not make it false.
bool WM_PROGRESS_BAR::load_images(const WM_STYLE_SET& style, const char* image_name, const char* folder) {
    if (style.images_loaded != 0) {
        if (style.get_skin_image(13) != nullptr) background_images.share_from(*style.get_skin_image(13));
        if (style.get_skin_image(14) != nullptr) empty_images.share_from(*style.get_skin_image(14));
        if (style.get_skin_image(15) != nullptr) full_images.share_from(*style.get_skin_image(15));
        if (style.get_skin_image(10) != nullptr) alt_images.share_from(*style.get_skin_image(10));
    } else if (image_name == nullptr) {
        background_images.release();
        empty_images.release();
        full_images.release();
        return false;
    } else {
        const std::string base = image_name;
        background_images.load((base + "_bg").c_str(), folder, 0);
        empty_images.load((base + "_empty").c_str(), folder, 0);
        full_images.load((base + "_full").c_str(), folder, 0);
        alt_images.load((base + "_alt").c_str(), folder, 0);
    }
    return is_skinned();
}

void WM_PROGRESS_BAR::update(bool immediate) {
    // The visible test is needed because show() would also reveal a hidden bar. The bar is only
    // marked here and is painted by a later redraw.
    if (!immediate) {
        if (visible != 0) show();
        return;
    }
    // Repaint, then present, then pump: the new state is on the screen before any message is
    // handled.
    wm_repaint_object_now(this);
    present_screen(static_cast<int16_t>(get_tile()));
    wm_pump_messages_each_second();
}

void wm_pump_messages_each_second() {
    const int32_t now = get_time_seconds();
    if (now == last_pump_second) return;
    // Recorded before pumping, so an immediate update made from within a message handler in the
    // same second returns at once instead of pumping again.
    last_pump_second = now;
    pump_messages();
}

// A position outside 0..maximum is ignored, not clamped: with maximum 10, asking for 11 keeps the
// old position. The update runs in either case.
void WM_PROGRESS_BAR::set_position(bool immediate, int32_t new_position) {
    if (new_position >= 0 && new_position <= maximum) position = new_position;
    update(immediate);
}

// Stops at maximum, so extra steps are harmless, though each one still updates the bar.
void WM_PROGRESS_BAR::step(bool immediate) {
    if (position < maximum) ++position;
    update(immediate);
}

void WM_PROGRESS_BAR::set_range(bool immediate, int32_t new_maximum) {
    if (new_maximum < 0) return;
    maximum = new_maximum;
    // Keeps position within the new range: position 8 with a new maximum of 5 becomes 5.
    if (position > maximum) position = maximum;
    update(immediate);
}

// Both buffers must hold size bytes. Each percentage is rounded down on its own, so the two need
// not add up to 100: position 1 of 3 gives "33%" and "66%". A maximum of 0 reads as finished and
// also avoids the division by zero.
void WM_PROGRESS_BAR::get_texts(char* percentage, char* remaining, int32_t size) const {
    if (maximum == 0) {
        std::snprintf(percentage, static_cast<size_t>(size), "100%%");
        std::snprintf(remaining, static_cast<size_t>(size), "0%%");
        return;
    }
    // Widened before multiplying, because position * 100 overflows 32 bits from about 21.5 million
    // on.
    std::snprintf(percentage, static_cast<size_t>(size), "%" PRId64 "%%",
                  static_cast<int64_t>(position) * 100 / maximum);
    std::snprintf(remaining, static_cast<size_t>(size), "%" PRId64 "%%",
                  static_cast<int64_t>(maximum - position) * 100 / maximum);
}

// Paints back to front: background, track, filled part, then the texts. The geometry uses
// inclusive edges throughout.
void WM_PROGRESS_BAR::draw() {
    IMAGE& target = wm_target();
    const bool skinned = is_skinned();
    const bool only_bar = (bar_flags & WM_PROGRESS_ONLY_BAR) != 0;
    const bool vertical = (bar_flags & WM_PROGRESS_VERTICAL) != 0;
    const bool stretch = (bar_flags & WM_PROGRESS_KEEP_PICTURE_SIZE) == 0;
    // bw keeps the fill inside the track's shaded border; with pictures or a bare bar there is no
    // such border to avoid.
    const int32_t bw = skinned || only_bar ? 0 : get_shading_border_width(shading_type);
    const int32_t L = x + gap_left;
    const int32_t T = y + gap_top;
    // IW and IH are distances to the last pixel, not sizes: width 104 with gaps of 2 gives IW 99,
    // so the inner area runs from L to L + 99, which is 100 columns.
    const int32_t IW = width - gap_left - gap_right - 1;
    const int32_t IH = height - gap_top - gap_bottom - 1;
    if (!only_bar) {
        if (skinned) {
            background_images.draw(x, y, x + width - 1, y + height - 1, stretch, &target, IMAGE_COPY_BLEND);
            empty_images.draw(L, T, L + IW, T + IH, stretch, &target, IMAGE_COPY_BLEND);
        } else {
            if (wm_has_colour(background_colour))
                target.fill_rect(x, y, x + width - 1, y + height - 1, background_colour, true);
            if ((bar_flags & WM_PROGRESS_NO_FRAME) == 0)
                wm_draw_shading(this, x, y, x + width - 1, y + height - 1, 0xF, background_colour,
                                shading_type, -1);
            wm_draw_shading(this, L, T, L + IW, T + IH, 0x800F, background_colour, shading_type, -1);
        }
    }
    char percentage[32];
    char remaining[32];
    get_texts(percentage, remaining, sizeof percentage);
    int64_t fill = 0;
    int64_t empty_height = -1;
    if (!vertical) {
        // The fill is an offset from L: with IW 99, position 50 of 100 gives 49 + 1 = 50. The
        // lower limit of 2 * bw + 1 (5 for a border of 2) keeps a coloured bar from collapsing at
        // position 0.
        fill = maximum != 0 ? std::max<int64_t>(static_cast<int64_t>(IW) * position / maximum + 1, 2 * bw + 1)
                            : IW + 1;
    } else {
        const int64_t filled =
            maximum != 0 ? std::max<int64_t>(static_cast<int64_t>(IH) * position / maximum + 1, 2 * bw + 1)
                         : IH + 1;
        // A vertical bar grows upwards, so the height of the empty part above it is what gets
        // tracked: with IH 99, position 25 of 100 fills 25 and leaves 74, and the fill starts at T
        // + 74.
        empty_height = IH - filled;
    }
    if (!vertical) {
        if (skinned) {
            // A skinned fill is at least as long as its pieces' natural width, but at position 0
            // the full picture is not drawn at all.
            fill = std::max<int64_t>(fill, natural_width(full_images));
            if (position != 0)
                full_images.draw(L + bw, T + bw, static_cast<int32_t>(L + fill), T + IH - bw, stretch,
                                 &target, IMAGE_COPY_BLEND);
            // The alternative set is optional. It covers the part still to go and is left out once
            // position reaches maximum.
            if (alt_images.has_centre()) {
                fill = std::max<int64_t>(fill, natural_width(alt_images));
                if (position != maximum)
                    alt_images.draw(static_cast<int32_t>(L + fill), T + bw, L + IW - bw, T + IH - bw, stretch,
                                    &target, IMAGE_COPY_BLEND);
            }
        } else {
            const int32_t right = static_cast<int32_t>(L + fill);
            if (wm_has_colour(fill_colour))
                target.fill_rect(L + bw, T + bw, right, T + IH - bw, fill_colour, true);
            if ((bar_flags & WM_PROGRESS_NO_SHADING) == 0)
                wm_draw_shading(this, L + bw, T + bw, right, T + IH - bw, 0xF, fill_colour, shading_type, -1);
        }
    } else {
        if (skinned) {
            empty_height = std::max<int64_t>(empty_height, natural_height(full_images));
            if (position != 0)
                full_images.draw(L + bw, static_cast<int32_t>(T + empty_height), L + IW - bw, T + IH - bw,
                                 stretch, &target, IMAGE_COPY_BLEND);
            if (alt_images.has_centre()) {
                empty_height = std::max<int64_t>(empty_height, natural_height(alt_images));
                if (position != maximum)
                    alt_images.draw(L + bw, T + bw, L + IW - bw, static_cast<int32_t>(T + empty_height),
                                    stretch, &target, IMAGE_COPY_BLEND);
            }
        } else {
            const int32_t top = static_cast<int32_t>(T + empty_height);
            if (wm_has_colour(fill_colour))
                target.fill_rect(L + bw, top, L + IW - bw, T + IH - bw, fill_colour, true);
            if ((bar_flags & WM_PROGRESS_NO_SHADING) == 0)
                wm_draw_shading(this, L + bw, top, L + IW - bw, T + IH - bw, 0xF, fill_colour, shading_type,
                                -1);
        }
    }
    // Adds one row to the text box when IH is odd: IH 15 gives 1, IH 16 gives 0.
    const int32_t o = (IH & 1) != 0 ? 1 : 0;
    auto text = [&](const char* label, uint32_t ink, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (!wm_has_colour(ink)) return;
        draw_text(target, x1, y1, x2, y2, ink, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id, font_x_sz,
                  font_y_sz, label, 0);
    };
    auto width_of = [&](const char* label) {
        return get_text_width(target, false, font_id, font_x_sz, font_y_sz, label);
    };
    // Without TEXT_ON_BAR there is a single percentage across the whole inner area, wherever the
    // fill ends.
    if ((bar_flags & WM_PROGRESS_TEXT_ON_BAR) == 0) {
        text(percentage, text_colour, L + bw, T + bw, L + IW - bw, T + IH - bw + o);
    } else if (!vertical) {
        const int32_t filled_right = static_cast<int32_t>(L + fill);
        if ((bar_flags & WM_PROGRESS_ALT_PERCENTAGE) != 0) {
            // When the part still to go is no wider than its label, the box is sized to the label
            // and anchored at the right edge, overlapping the fill. With the right edge at 200,
            // the fill ending at 190 and a label 24 wide, x1 is 200 - 24 - 1 = 175.
            const int32_t x1 = (L + IW - bw) - filled_right <= width_of(remaining)
                                   ? L + IW - bw - width_of(remaining) - 1
                                   : filled_right;
            text(remaining, alt_text_colour, x1, T + bw, L + IW - bw, T + IH - bw + o);
        }
        // The same rule from the left: a fill from 10 to 15 with a label 20 wide gives a box
        // ending at 31.
        const int32_t x2 = filled_right - (L + bw) <= width_of(percentage) ? L + bw + width_of(percentage) + 1
                                                                           : filled_right;
        text(percentage, text_colour, L + bw, T + bw, x2, T + IH - bw + o);
    } else {
        // On a vertical bar the labels stack, so the font height takes the place of the label
        // width in the same two tests.
        const int32_t h = font_y_sz;
        const int32_t e = static_cast<int32_t>(empty_height);
        if ((bar_flags & WM_PROGRESS_ALT_PERCENTAGE) != 0) {
            const int32_t y2 = e - bw <= h ? T + bw + h + 1 : T + e;
            text(remaining, alt_text_colour, L + bw, T + bw, L + IW - bw, y2);
        }
        // With the inner bottom at 100, the fill starting at 95 and a font height of 12, the box
        // starts at 87 so that the percentage still fits.
        const int32_t y1 = (T + IH - bw) - (T + e) <= h ? T + IH - bw - h - 1 : T + e;
        text(percentage, text_colour, L + bw, y1, L + IW - bw, T + IH - bw);
    }
}
