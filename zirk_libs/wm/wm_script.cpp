// Labels, clickable pictures and animations.
#include "wm_script.h"

#include <algorithm>

#include "wm_shading.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/text_draw.h"
#include "zirk/window_cursor.h"

// Builds, draws and polls three kinds of screen object: text labels with optional skin pictures
// and icons, pictures that answer clicks, and animations cut from a strip of frames. A label takes
// its look from a style or from plain arguments, set_up_look replaces the default markers with
// real sizes, and draw works from the resulting fields. The text, colour and icon setters pair
// their change with a call to show when the label is visible, and animate does the same when the
// blink phase or the frame changes. The monitor methods compare input_state with the stored
// pressed state to decide when a callback fires. The strip pointer here has to be set before an
// animation is constructed, because the constructor reads it once.
IMAGE* wm_animation_strip = nullptr;

namespace {

// Translates style bits into label bits one by one through a table. The two border looks are
// handled apart because each needs two style bits: an indent or outstanding bit without
// SSF_DRAW_BORDER yields no border flag. WM_LABEL_WHOLE_RECT_HITS has no style bit, so a label
// built from a style starts without it.
uint32_t label_flags_from_style(uint32_t drawing) {
    uint32_t flags = 0;
    if ((drawing & SSF_DRAW_BORDER) != 0 && (drawing & SSF_INDENT_BORDER) != 0) flags |= WM_LABEL_SUNKEN;
    if ((drawing & SSF_DRAW_BORDER) != 0 && (drawing & SSF_OUTSTANDING_BORDER) != 0) flags |= WM_LABEL_RAISED;
    const std::pair<uint32_t, uint32_t> map[] = {{SSF_LEFT_JUSTIFY_TEXT, WM_LABEL_LEFT},
                                                 {SSF_RIGHT_JUSTIFY_TEXT, WM_LABEL_RIGHT},
                                                 {SSF_TOP_ALIGN_TEXT, WM_LABEL_TOP},
                                                 {SSF_BOTTOM_ALIGN_TEXT, WM_LABEL_BOTTOM},
                                                 {SSF_DARKENED_BACKGROUND, WM_LABEL_DARKENED},
                                                 {SSF_HFADING, WM_LABEL_HFADING},
                                                 {SSF_VFADING, WM_LABEL_VFADING},
                                                 {SSF_USE_TEXT_COLOUR_FOR_OUTLINE, WM_LABEL_TEXT_OUTLINE},
                                                 {SSF_SHADOW_TEXT, WM_LABEL_SHADOW},
                                                 {SSF_INSET_TEXT, WM_LABEL_INSET},
                                                 {SSF_CHISELED_TEXT, WM_LABEL_CHISELED},
                                                 {SSF_ICON_LEFT, WM_LABEL_ICON_LEFT},
                                                 {SSF_ICON_RIGHT, WM_LABEL_ICON_RIGHT},
                                                 {SSF_ICON_TOP, WM_LABEL_ICON_TOP},
                                                 {SSF_ICON_BOTTOM, WM_LABEL_ICON_BOTTOM},
                                                 {SSF_ICON_ATTACH_TO_TEXT, WM_LABEL_ICON_ATTACHED},
                                                 {SSF_WRAP_TEXT, WM_LABEL_WRAP},
                                                 {SSF_DONT_RESIZE_IMAGE, WM_LABEL_KEEP_PICTURE_SIZE}};
    for (const auto& [style_bit, label_bit] : map) {
        if ((drawing & style_bit) != 0) flags |= label_bit;
    }
    return flags;
}

// Gives 0 for a null or empty text, so callers can pass an alternate text that was never set
// without testing it first.
int32_t text_width(const IMAGE& image, int32_t font, int32_t fx, int32_t fy, const char* text) {
    if (text == nullptr || text[0] == '\0') return 0;
    return get_text_width(image, false, font, fx, fy, text);
}

bool enter_key_down() { return is_key_down(VK_RETURN); }

// The request is passed on to the window manager only when set_mouse_cursor reports success.
void request_cursor(int32_t type) {
    if (set_mouse_cursor(static_cast<int8_t>(type))) wm_request_cursor(type);
}

}  // namespace

// --- Labels --------------------------------------------------------------------------

WM_SCRIPT::WM_SCRIPT(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const char* label)
    : WM_SCREEN_OBJECT(style.visible != 0, nullptr, 0, 0), text(label) {
    // The shading type has to be stored before set_up_look runs, because its border width becomes
    // the size of each gap the style leaves at -1.
    shading = style.shading_type;
    label_flags = label_flags_from_style(style.drawing_flags);
    const bool sunken =
        (style.drawing_flags & SSF_DRAW_BORDER) != 0 && (style.drawing_flags & SSF_INDENT_BORDER) != 0;
    font_id = style.font_id;
    font_x_sz = style.font_x_sz;
    font_y_sz = style.font_y_sz;
    text_colour = style.fg_colour;
    background_colour = style.bg_colour;
    gap_left = style.border_left_gap;
    gap_right = style.border_right_gap;
    gap_top = style.border_top_gap;
    gap_bottom = style.border_bottom_gap;
    icon_gap_x = style.x_spacing;
    icon_gap_y = style.y_spacing;
    // This call resets the shading flags and the effect, fading and alternate colours to defaults,
    // so the style's own values for them must be applied after it. Moved above it, they would be
    // lost.
    set_up_look(x1, y1, x2, y2);
    // Bit 15 marks a sunken border and is derived from the drawing flags, not taken from the
    // style's shading flags. With 0x80FF in the style, a label that isn't sunken gets 0x00FF and a
    // sunken one gets 0x80FF.
    shading_flags = static_cast<uint16_t>((style.shading_flags & 0x7FFF) | (sunken ? 0x8000 : 0));
    // A colour the style leaves unset keeps the default from set_up_look; the same holds for the
    // optional colours below.
    if (wm_has_colour(style.fading_colour)) fading_colour = style.fading_colour;
    if (style.get_image_filename() != nullptr)
        set_skin_pictures(&style, style.get_image_filename(), style.image_path);
    if (wm_has_colour(style.shading_colour)) colour = style.shading_colour;
    if (wm_has_colour(style.flashing_text_colour)) alternate_text_colour = style.flashing_text_colour;
    if (wm_has_colour(style.underline_colour)) effect_colour = style.underline_colour;
}

WM_SCRIPT::WM_SCRIPT(const char* label, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t font,
                     int32_t fx, int32_t fy, uint32_t text_col, uint32_t background, bool shown,
                     uint32_t flags)
    : WM_SCREEN_OBJECT(shown, nullptr, 0, 0), text(label) {
    // The narrowing turns a font of -1 into 255, which set_up_look reads as the target's default
    // font. The gaps keep their -1 from the class, so this constructor gets them from the border
    // width.
    font_id = static_cast<uint8_t>(font);
    font_x_sz = static_cast<int16_t>(fx);
    font_y_sz = static_cast<int16_t>(fy);
    text_colour = text_col;
    background_colour = background;
    label_flags = flags;
    set_up_look(x1, y1, x2, y2);
}

// Resolves each "use the default" marker (255 for the font, -1 for sizes and gaps) and sets the
// position and size. The order matters: font and gaps come first because an automatic size is
// measured from them, and the icon gaps fall back to gaps that are already resolved. The markers
// are looked at just here, so writing -1 into a field later doesn't bring its default back.
void WM_SCRIPT::set_up_look(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const IMAGE& target = wm_target();
    if (font_id == 255) font_id = static_cast<uint8_t>(target.get_default_font_id());
    if (font_x_sz == -1) font_x_sz = target.get_default_font_width();
    if (font_y_sz == -1) font_y_sz = target.get_default_font_height();
    const int16_t border = static_cast<int16_t>(get_shading_border_width(shading));
    if (gap_left == -1) gap_left = border;
    if (gap_right == -1) gap_right = border;
    if (gap_top == -1) gap_top = border;
    if (gap_bottom == -1) gap_bottom = border;
    if (icon_gap_x == -1) icon_gap_x = gap_left;
    if (icon_gap_y == -1) icon_gap_y = gap_top;
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    int32_t w = x2 - x1 + 1;
    // An empty or inverted range asks for a size that fits the text. With x1 = 0 and x2 = -1, w is
    // 0, so gaps of 3 and a text 40 pixels wide give a width of 46. The height below follows the
    // same rule with one line of text.
    if (w <= 0) w = gap_left + gap_right + text_width(target, font_id, font_x_sz, font_y_sz, text.get_text());
    int32_t h = y2 - y1 + 1;
    if (h <= 0) h = get_text_line_height(target, font_id, font_x_sz, font_y_sz) + gap_top + gap_bottom;
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    shading_flags = 0xF;
    effect_colour = WM_NO_COLOUR;
    fading_colour = 0xFF000000u;
    alternate = 0;
    alternate_background_colour = WM_NO_COLOUR;
    alternate_text_colour = WM_NO_COLOUR;
    fill_background = 1;
    enabled = 1;
    blink_mask = 0x20;
    attached = nullptr;
    class_bits |= WM_CLASS_SCRIPT;
}

// Widening can only enlarge the label. The text is measured in the target's default font plus one
// pixel, and resize is called when that reaches the present width: a label 50 wide is left alone
// by a wanted width of 49 and becomes 61 wide for 61. The call is virtual, so a label of fixed
// size ignores it.
void WM_SCRIPT::set_text(const char* new_text, bool widen) {
    if (visible != 0) show();
    text.set_from_text(new_text);
    if (widen) {
        const IMAGE& target = wm_target();
        const int32_t wanted =
            text_width(target, target.get_default_font_id(), target.get_default_font_width(),
                       target.get_default_font_height(), text.get_text()) +
            1;
        if (wanted >= width) resize(wanted, height);
    }
}

// A text that isn't empty is what makes animate start switching this label between its two looks.
void WM_SCRIPT::set_alternate_text(const char* alternate_label) {
    alternate_text.set_from_text(alternate_label);
    if (visible != 0) show();
}

void WM_SCRIPT::set_text_colour(uint32_t new_colour) {
    // Setting the colour already in use returns early and so costs no redraw; callers may set it
    // on every pass.
    if (new_colour == text_colour) return;
    text_colour = new_colour;
    if (visible != 0) show();
}

void WM_SCRIPT::set_background_colour(uint32_t new_colour) {
    if (new_colour == background_colour) return;
    background_colour = new_colour;
    if (visible != 0) show();
}

void WM_SCRIPT::set_image(const IMAGE& image) {
    icon.copy_from(image);
    if (visible != 0) show();
}

void WM_SCRIPT::clear_image() {
    // A width of 0 is how draw recognises a label without an icon, both for placing the picture
    // and for deciding whether a long line may be shortened.
    icon.set_size(0, 0);
    if (visible != 0) show();
}

// Fills the normal and the flashing picture and tells whether a normal one is usable. A style
// whose images are already loaded shares them, with slot 1 standing in when slot 0 gives no centre
// piece. Otherwise the files are loaded by name, trying the plain name before the one with "_up".
// A null name without loaded style images drops both pictures, and the label falls back to its
// drawn look.
bool WM_SCRIPT::set_skin_pictures(const WM_STYLE_SET* style, const char* base_name, const char* folder) {
    if (style != nullptr && style->images_loaded != 0) {
        if (style->skin_images[0] != nullptr) skin_picture.share_from(*style->skin_images[0]);
        if (style->skin_images[11] != nullptr) flashing_picture.share_from(*style->skin_images[11]);
        if (!skin_picture.has_centre() && style->skin_images[1] != nullptr)
            skin_picture.share_from(*style->skin_images[1]);
        return skin_picture.has_centre();
    }
    if (base_name == nullptr) {
        skin_picture.release();
        flashing_picture.release();
        return false;
    }
    if (!skin_picture.load(base_name, folder))
        skin_picture.load((std::string(base_name) + "_up").c_str(), folder);
    flashing_picture.load((std::string(base_name) + "_flashing").c_str(), folder);
    return skin_picture.has_centre();
}

int32_t WM_SCRIPT::monitor() {
    // The attached object is polled first, and a result other than 0 from it ends the pass before
    // the label's own monitoring runs.
    if (attached != nullptr) {
        const int32_t result = attached->monitor();
        if (result != 0) return result;
    }
    return WM_SCREEN_OBJECT::monitor();
}

int32_t WM_SCRIPT::animate(bool top_level) {
    const char* other = alternate_text.get_text();
    if (other != nullptr && other[0] != '\0' && visible != 0) {
        // The mask picks one bit of the shared blink phase, so labels with the same mask switch
        // together. With 0x20, phases 0 to 31 show the normal look, 32 to 63 the alternate one,
        // and 64 the normal one again. The label is redrawn just when that bit differs from the
        // stored state, not on each pass.
        const uint8_t wanted = (wm_blink_phase & blink_mask) != 0 ? 1 : 0;
        if (wanted != alternate) {
            alternate = wanted;
            show();
        }
    }
    return WM_SCREEN_OBJECT::animate(top_level);
}

// Children are asked before the label's own rectangle, so a child that sticks out of it still
// counts. The right and bottom edges are exclusive: x = 10 with a width of 5 covers 10 to 14.
bool WM_SCRIPT::is_over(int32_t px, int32_t py) {
    if (visible == 0) return false;
    if (is_over_child(px, py)) return true;
    if (px < x || py < y || px >= x + width || py >= y + height) return false;
    // With a skin picture the hit follows its shape, and transparent pixels let the point through.
    // The size is passed along because the picture may be stretched to the label.
    if (skin_picture.has_centre() && (label_flags & WM_LABEL_WHOLE_RECT_HITS) == 0)
        return skin_picture.is_opaque_at(px - x, py - y, width, height);
    return true;
}

// Paints in layers: background or skin picture, border, icon, then text. The label is first added
// to the clip rectangle, later steps narrow the clip further, and the rectangle saved at the start
// is put back at the end so that the next object isn't cut off.
void WM_SCRIPT::draw() {
    IMAGE& target = wm_target();
    // The corner radius is a sixth of the shorter side, at most 20. A label of 120 by 30 gives
    // min(40, 10) / 2 = 5, and one of 300 by 300 gives 50, which is cut to 20.
    const int32_t r = std::min(std::min(width / 3, height / 3) / 2, 20);
    const IMAGE_RECT saved = target.get_clip_rect();
    target.intersect_clip_rect(x, y, x + width - 1, y + height - 1);
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    const uint32_t bg = alternate != 0 && wm_has_colour(alternate_background_colour)
                            ? alternate_background_colour
                            : background_colour;

    // A skin picture replaces the fill and the border altogether; the icon and the text are still
    // drawn over it.
    const bool picture = skin_picture.has_centre();
    if (picture) {
        WM_IMAGE_SET& shown =
            alternate != 0 && flashing_picture.has_centre() ? flashing_picture : skin_picture;
        shown.draw(x, y, x2, y2, (label_flags & WM_LABEL_KEEP_PICTURE_SIZE) == 0, &target, IMAGE_COPY_BLEND);
    } else {
        if (fill_background != 0) {
            // Bits 4 to 7 of the shading flags select the rounded corners: 0xF yields 0 and 0xFF
            // yields 0xF.
            const int32_t corners = (shading_flags >> 4) & 0xF;
            // Darkening tints what already lies under the label. It gives way to a real fill while
            // an alternate background colour is showing, since that colour would otherwise not be
            // seen.
            if ((label_flags & WM_LABEL_DARKENED) != 0 &&
                !(alternate != 0 && wm_has_colour(alternate_background_colour))) {
                wm_fill_area(target, x, y, x2, y2, WM_FILL_DARKEN, 0, 0, 50, corners, r);
            } else {
                const int32_t kind = (label_flags & WM_LABEL_HFADING) != 0   ? WM_FILL_HORIZONTAL
                                     : (label_flags & WM_LABEL_VFADING) != 0 ? WM_FILL_VERTICAL
                                                                             : WM_FILL_SOLID;
                wm_fill_area(target, x, y, x2, y2, kind, bg, fading_colour, 0, corners, r);
            }
        }
        // The outline colour is a global that other objects draw with too, so it is borrowed for
        // this border and put back straight after.
        const uint32_t saved_outline = wm_outline_colour;
        if ((label_flags & WM_LABEL_TEXT_OUTLINE) != 0) wm_outline_colour = text_colour;
        if ((label_flags & WM_LABEL_SUNKEN) != 0) {
            wm_draw_shading(this, x, y, x2, y2, shading_flags | 0x8000u, bg, 1, r);
        } else if ((label_flags & WM_LABEL_RAISED) != 0) {
            wm_draw_shading(this, x, y, x2, y2, shading_flags & 0x7FFFu, bg, 1, r);
        }
        wm_outline_colour = saved_outline;
    }

    const char* shown_text = alternate != 0 ? alternate_text.get_text() : text.get_text();
    // A line wider than the room between the side gaps is drawn over them where the label's whole width
    // holds it, so that a figure keeps all its digits; a wider one is shortened with "..." (a right-aligned
    // one keeps its end in view and is not shortened).
    std::string shortened;
    bool over_gaps = false;
    if (shown_text != nullptr && (label_flags & WM_LABEL_WRAP) == 0 && icon.get_width() == 0) {
        // With a width of 40 and gaps of 5 the room is 30. A text of 28 is placed normally, one of
        // 36 is drawn over the gaps because it still fits into 40, and one of 50 is shortened to
        // 30. Labels with an icon or wrapped text skip this step.
        const int32_t room = width - gap_left - gap_right;
        const int32_t needed = text_width(target, font_id, font_x_sz, font_y_sz, shown_text);
        if (room > 0 && needed > room) {
            if (needed <= width) {
                over_gaps = true;
            } else if ((label_flags & WM_LABEL_RIGHT) == 0) {
                // The pointer now refers to this string's buffer, which is why the string is
                // declared outside the block: it has to live until the text is drawn.
                shortened = text_shortened_to(target, font_id, font_x_sz, font_y_sz, shown_text, room);
                shown_text = shortened.c_str();
            }
        }
    }
    const int32_t tw = text_width(target, font_id, font_x_sz, font_y_sz, shown_text);
    const int32_t th = font_y_sz;
    int32_t tx = 0, ty = 0;
    if (over_gaps) {
        // As near to the side it is aligned to as the width lets it.
        if ((label_flags & WM_LABEL_LEFT) != 0) {
            // In a label 40 wide with gaps of 5, a text of 36 starts at min(5, 4) = 4 here, at
            // max(0, -2) = 0 when aligned right, and at 2 when centred.
            tx = x + std::min<int32_t>(gap_left, width - tw);
        } else if ((label_flags & WM_LABEL_RIGHT) != 0) {
            tx = x + std::max<int32_t>(0, width - gap_right - tw - 1);
        } else {
            tx = x + (width - tw) / 2;
        }
    } else if ((label_flags & WM_LABEL_LEFT) != 0) {
        tx = x + gap_left;
    } else if ((label_flags & WM_LABEL_RIGHT) != 0) {
        tx = x + width - gap_right - tw - 1;
    } else {
        // Centres the text between the gaps, not in the whole label. A width of 100, gaps of 4 and
        // a text of 40 give 4 + 52 / 2 = 30.
        tx = x + gap_left + (width - gap_right - gap_left - tw) / 2;
    }
    ty = line_y();

    if (icon.get_width() > 0) {
        const int32_t iw = icon.get_width();
        const int32_t ih = icon.get_height();
        // These four values describe the box the icon is centred in. It starts as the whole label,
        // and the icon flags narrow it on one or both axes.
        int32_t left = x, right = x + width - 1, top = y, bottom = y + height - 1;
        const bool horizontal = (label_flags & (WM_LABEL_ICON_LEFT | WM_LABEL_ICON_RIGHT)) != 0;
        const bool vertical = (label_flags & (WM_LABEL_ICON_TOP | WM_LABEL_ICON_BOTTOM)) != 0;
        // An attached icon sits right beside the text, and the text moves to make room for it.
        // Text aligned to the icon's side moves by the full gap plus icon, centred text by half of
        // that, and text aligned to the far side stays. With tx = 30, a text of 40, a gap of 4 and
        // an icon of 16, tx becomes 40 and the icon starts at 20, so the pair spans 20 to 80 and
        // stays centred in a label of 100.
        if ((label_flags & WM_LABEL_ICON_ATTACHED) != 0) {
            if ((label_flags & WM_LABEL_ICON_LEFT) != 0) {
                if ((label_flags & WM_LABEL_LEFT) != 0) {
                    tx += icon_gap_x + iw;
                } else if ((label_flags & WM_LABEL_RIGHT) == 0) {
                    tx += (icon_gap_x + iw) / 2;
                }
                left = tx - icon_gap_x - iw;
                right = tx - icon_gap_x;
            } else if ((label_flags & WM_LABEL_ICON_RIGHT) != 0) {
                if ((label_flags & WM_LABEL_RIGHT) != 0) {
                    tx -= icon_gap_x + iw;
                } else if ((label_flags & WM_LABEL_LEFT) == 0) {
                    tx -= (icon_gap_x + iw) / 2;
                }
                left = tx + tw + icon_gap_x - 1;
                right = tx + tw + icon_gap_x + iw - 1;
            } else {
                // With no side flag the icon is centred over the width of the text, for an icon
                // above or below it.
                left = tx;
                right = tx + tw - 1;
            }
            if ((label_flags & WM_LABEL_ICON_TOP) != 0) {
                if ((label_flags & WM_LABEL_TOP) != 0) {
                    ty += icon_gap_y + ih;
                } else if ((label_flags & WM_LABEL_BOTTOM) == 0) {
                    ty += (icon_gap_y + ih) / 2;
                }
                top = ty - icon_gap_y - ih;
                bottom = ty - icon_gap_y;
            } else if ((label_flags & WM_LABEL_ICON_BOTTOM) != 0) {
                if ((label_flags & WM_LABEL_BOTTOM) != 0) {
                    ty -= icon_gap_y + ih;
                } else if ((label_flags & WM_LABEL_TOP) == 0) {
                    ty -= (icon_gap_y + ih) / 2;
                }
                top = ty + th + icon_gap_y - 1;
                bottom = ty + th + icon_gap_y + ih - 1;
            } else {
                top = ty;
                bottom = ty + th - 1;
            }
        } else {
            // An icon that isn't attached is centred within the gap on its side, and clipped to
            // it, so that gap has to be wide enough for the picture. The text stays where it was.
            if ((label_flags & WM_LABEL_ICON_LEFT) != 0) {
                right = x + gap_left;
            } else if ((label_flags & WM_LABEL_ICON_RIGHT) != 0) {
                left = x + width - gap_right - 1;
            }
            if ((label_flags & WM_LABEL_ICON_TOP) != 0) {
                bottom = y + gap_top;
            } else if ((label_flags & WM_LABEL_ICON_BOTTOM) != 0) {
                top = y + height - gap_bottom - 1;
            }
        }
        const IMAGE_RECT before_icon = target.get_clip_rect();
        // The icon is clipped to its box just on the axes where a side was chosen. On the other
        // axis the label's edge is the limit, so an icon wider than the text below it isn't cut.
        target.intersect_clip_rect(horizontal ? left : x, vertical ? top : y, horizontal ? right : x2,
                                   vertical ? bottom : y2);
        target.copy_rect_from(icon, left + (right - iw - left) / 2, top + (bottom - ih - top) / 2, 0, 0, iw,
                              ih, IMAGE_COPY_BLEND);
        // The icon's clip must be undone before the text is drawn, or the text would be limited to
        // the icon's box.
        target.restore_clip_rect(before_icon);
    }

    if (shown_text != nullptr && shown_text[0] != '\0') {
        // A line's glyph box may reach into the gaps above and below, never beyond the label.
        const bool wrapped = (label_flags & WM_LABEL_WRAP) != 0;
        target.intersect_clip_rect(over_gaps ? x : x + gap_left, wrapped ? y + gap_top : y,
                                   over_gaps ? x + width - 1 : x + width - gap_right - 1,
                                   wrapped ? y + height - gap_bottom - 1 : y + height - 1);
        // The alternate colour is optional. Without one, a flashing label changes its text and
        // keeps its normal colour.
        const uint32_t colour_used =
            alternate != 0 && wm_has_colour(alternate_text_colour) ? alternate_text_colour : text_colour;
        // The alignment flags matter for wrapped text, which draw_text lays out inside the gaps. A
        // single line is already placed by tx and ty and receives just the style flags.
        int32_t flags = 0;
        if ((label_flags & WM_LABEL_LEFT) != 0) flags |= TEXT_ALIGN_LEFT;
        if ((label_flags & WM_LABEL_RIGHT) != 0) flags |= TEXT_ALIGN_RIGHT;
        if ((label_flags & WM_LABEL_TOP) != 0) flags |= TEXT_ALIGN_TOP;
        if ((label_flags & WM_LABEL_BOTTOM) != 0) flags |= TEXT_ALIGN_BOTTOM;
        int32_t style_flags = 0;
        if (enabled != 0) {
            if ((label_flags & WM_LABEL_SHADOW) != 0) style_flags |= TEXT_STYLE_SHADOW;
            if ((label_flags & WM_LABEL_INSET) != 0) style_flags |= TEXT_STYLE_CONTRAST_EDGE;
            if ((label_flags & WM_LABEL_CHISELED) != 0) style_flags |= TEXT_STYLE_ENGRAVED;
        } else {
            // A disabled label is drawn engraved, in place of whatever text style its flags ask
            // for.
            style_flags = TEXT_STYLE_ENGRAVED;
        }
        if (wm_has_colour(colour_used)) {
            if ((label_flags & WM_LABEL_WRAP) != 0) {
                draw_text(target, x + gap_left, y + gap_top, x + width - gap_right - 1,
                          y + height - gap_bottom - 1, colour_used, COLOUR_INVISIBLE, effect_colour, font_id,
                          font_x_sz, font_y_sz, shown_text, flags | style_flags);
            } else {
                draw_styled_text(target, tx, ty, colour_used, COLOUR_INVISIBLE, effect_colour, font_id,
                                 font_x_sz, shown_text, style_flags, -1, false, font_y_sz);
            }
        }
    }
    target.restore_clip_rect(saved);
}

// The band's last row is inclusive: y = 10, a height of 30 and gaps of 3 give rows 13 to 36. draw
// takes its ty from here, so code that needs to line up with the text can call this and get the
// same row.
int32_t WM_SCRIPT::line_y() const {
    return text_y_in_band(wm_target(), font_id, font_x_sz, font_y_sz, y + gap_top, y + height - gap_bottom - 1,
                          ((label_flags & WM_LABEL_TOP) != 0 ? TEXT_ALIGN_TOP : 0) |
                              ((label_flags & WM_LABEL_BOTTOM) != 0 ? TEXT_ALIGN_BOTTOM : 0));
}

// The corners 0 and -1 give an empty range on both axes, so set_up_look measures the text for the
// size. It writes width and height directly, which is why the empty resize of this class doesn't
// get in the way.
FIXED_SIZE_WM_SCRIPT::FIXED_SIZE_WM_SCRIPT(const WM_STYLE_SET& style, const char* label)
    : WM_SCRIPT(style, 0, 0, -1, -1, label) {}

// --- Clickable pictures --------------------------------------------------------------

WM_IMAGE::WM_IMAGE(intptr_t user, WM_CALLBACK call, int32_t h, int32_t px, int32_t py, int32_t w,
                   intptr_t val, int32_t mode)
    : WM_SCREEN_OBJECT(true, call, user, val), click_mode(static_cast<uint8_t>(mode)) {
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    width = static_cast<int16_t>(std::max(0, w));
    height = static_cast<int16_t>(std::max(0, h));
    if (width > 0 && height > 0) image.set_size(width, height);
    class_bits |= WM_CLASS_IMAGE;
}

// Fires the callback when the pressed state changes over the picture, or on each pass while it is
// held if repeat is set. Bit 1 of click_mode allows presses and bit 2 allows releases, so 3
// reports both. The base class goes first, and a result from it ends the pass.
int32_t WM_IMAGE::monitor() {
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || visible == 0) return result;
    const int32_t mx = input_state.mouse_x;
    const int32_t my = input_state.mouse_y;
    bool over = is_over(mx, my);
    bool is_pressed = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    int32_t cx = mx, cy = my;
    const bool enter = enter_key_down();
    // On the pass where the Enter key changes state, a focused picture treats it as the mouse
    // button, with the point set to its centre. Hover is left alone on that pass because the mouse
    // itself may be elsewhere.
    if (wm_focus_object == this && enter != (enter_down != 0)) {
        is_pressed = enter;
        cx = x + width / 2;
        cy = y + height / 2;
        over = true;
    } else if ((hover != 0) != over) {
        hover = over ? 1 : 0;
        show();
    }
    if (over) {
        if (((repeat != 0 && is_pressed) || is_pressed != (pressed != 0)) &&
            (((click_mode & 0x1) != 0 && is_pressed) || ((click_mode & 0x2) != 0 && !is_pressed))) {
            click_x = static_cast<int16_t>(cx - x);
            click_y = static_cast<int16_t>(cy - y);
            // The new state is stored before the callback, so the callback can read from it
            // whether this is a press or a release. The click position is relative to the picture
            // and is valid just during the call.
            pressed = is_pressed ? 1 : 0;
            result = fire_callback();
            click_x = click_y = -1;
        }
        // Only a picture that answers a click shows the hand (a cursor change hands the window's events over
        // at once, so a picture merely shown under the mouse would take the click from a button over it).
        if (hand_cursor != 0 && callback != nullptr && click_mode != 0) request_cursor(is_pressed ? 2 : 1);
    }
    // The state is also kept up to date while the mouse is outside. Without that, dragging a held
    // button onto the picture would look like a new press.
    pressed = is_pressed ? 1 : 0;
    enter_down = enter ? 1 : 0;
    return result;
}

// An unchanged size returns early so that the pixels aren't scaled for nothing. A size of zero or
// below changes the object and leaves the pixels as they are.
void WM_IMAGE::resize(int32_t nw, int32_t nh, bool children_too) {
    if (nw == width && nh == height) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children_too);
    if (image.has_pixels() && nw > 0 && nh > 0) image.scale_to_size(nw, nh);
}

void WM_IMAGE::draw() {
    IMAGE& target = wm_target();
    // A side of 0 or -1 means "as large as the image", and the object takes over the image's size
    // on both axes. Otherwise the image is brought to the object's size.
    if (width != 0 && width != -1 && height != 0 && height != -1) {
        if (image.has_pixels()) {
            if (image.get_width() != width || image.get_height() != height)
                image.scale_to_size(width, height);
        } else {
            image.set_size(width, height);
        }
    } else {
        width = static_cast<int16_t>(image.get_width());
        height = static_cast<int16_t>(image.get_height());
    }
    const int32_t px = x + (width - image.get_width()) / 2;
    const int32_t py = y + (height - image.get_height()) / 2;
    target.copy_rect_from(image, px, py, 0, 0, image.get_width(), image.get_height(), IMAGE_COPY_BLEND);
    wm_draw_shading(this, px, py, px + width - 1, py + height - 1, shading_flags, WM_NO_COLOUR, 1, -1);
    // Keyboard focus shows the same overlay as the mouse, and without a hover colour neither is
    // visible.
    if ((wm_focus_object == this || hover != 0) && wm_has_colour(hover_colour))
        target.fill_rect(px, py, px + width - 1, py + height - 1, hover_colour, true);
}

// --- Animations ----------------------------------------------------------------------

WM_ANIMATION::WM_ANIMATION(int32_t px) : WM_SCREEN_OBJECT(true, nullptr, 0, 0) {
    strip.source = wm_animation_strip;
    if (strip.source != nullptr) {
        strip.frame_height = static_cast<int16_t>(strip.source->get_height());
        // The strip is cut into 30 equal frames, so a source 960 wide gives frames of 32. The
        // divisor must agree with the default frame_count of the strip. Without a source both
        // sizes stay 0.
        strip.frame_width = static_cast<int16_t>(strip.source->get_width() / 30);
    }
    x = static_cast<int16_t>(px);
    y = 20;
    width = strip.frame_width;
    height = strip.frame_height;
    class_bits |= WM_CLASS_ANIMATION;
}

int32_t WM_ANIMATION::monitor() {
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || visible == 0) return result;
    const bool over = is_over(input_state.mouse_x, input_state.mouse_y);
    const bool is_pressed = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    // Here click_mode is a choice and not a bit mask: 0 fires on a press, 1 on a release, 2 on
    // both. The pressed field is updated after the callback, so during the call it still holds the
    // earlier state.
    if (over && ((repeat != 0 && is_pressed) || is_pressed != (pressed != 0)) &&
        (click_mode == 2 || (click_mode == 0 && is_pressed) || (click_mode == 1 && !is_pressed))) {
        click_x = static_cast<int16_t>(input_state.mouse_x - x);
        click_y = static_cast<int16_t>(input_state.mouse_y - y);
        result = fire_callback();
        pressed = is_pressed ? 1 : 0;
        click_x = click_y = -1;
        return result;
    }
    pressed = is_pressed ? 1 : 0;
    return result;
}

int32_t WM_ANIMATION::animate(bool) {
    if (visible == 0 || running == 0) return 0;
    const uint32_t now = wm_frame_ticks;
    // A frame stays until more than frame_interval ticks have passed: after 1000 with an interval
    // of 50, 1050 still waits and 1051 advances. The first test covers a tick counter that has
    // started over; a time before the last one advances at once instead of waiting for the counter
    // to catch up.
    if (last_frame_time <= now && now <= last_frame_time + static_cast<uint32_t>(frame_interval)) return 0;
    last_frame_time = now;
    strip.frame = strip.frame >= strip.frame_count ? 1 : static_cast<int16_t>(strip.frame + 1);
    show();
    // A single run ends when the count wraps from the last frame to frame 1, which therefore stays
    // on show. The request is cleared too, so another single run needs both one_shot and running
    // set again.
    if (one_shot != 0 && strip.frame == 1) {
        one_shot = 0;
        running = 0;
    }
    return 1;
}

void WM_ANIMATION::draw() {
    const int32_t px = x + (width - strip.frame_width) / 2;
    const int32_t py = y + (height - strip.frame_height) / 2;
    // An animation without its strip draws nothing.
    if (strip.source == nullptr || !strip.source->has_pixels()) return;
    if (strip.frame >= 1 && strip.frame <= strip.frame_count) {
        strip.x = static_cast<int16_t>(px);
        strip.y = static_cast<int16_t>(py);
    }
    // Frames count from 1, so frame 3 of a strip with frames 32 wide starts at source column 64.
    wm_target().copy_rect_from(*strip.source, strip.x, strip.y, strip.frame_width * (strip.frame - 1), 0,
                               strip.frame_width, strip.frame_height, IMAGE_COPY_BLEND);
    wm_draw_shading(this, px, py, px + width - 1, py + height - 1, shading_flags, WM_NO_COLOUR, 1, -1);
}
