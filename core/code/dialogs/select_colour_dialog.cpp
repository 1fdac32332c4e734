// The colour picker (see select_colour_dialog.h).
#include "dialogs/select_colour_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/colour.h"
#include "zirk/image.h"

namespace {

// Keeps one colour in two forms, four bytes for alpha, red, green and blue and three fractions for
// hue, saturation and level, and redraws the controls from them. Widget events reach handle_code
// through the static handle_callback; it changes one form and calls update_from_rgb or
// update_from_hsl to bring the other into line. Both end in show_colour, which derives the
// fractions from the bytes again before drawing, so the bytes decide what is shown.
constexpr int32_t FIELD_SIZE = 150;
constexpr int32_t BAR_WIDTH = 30;
constexpr int32_t PREVIEW_SIZE = 48;
constexpr uint32_t WHITE = 0xFFFFFFFFu;

// Shift 24 gives alpha, 16 red, 8 green and 0 blue: channel(0xFF808000, 8) is 0x80.
uint8_t channel(uint32_t colour, int32_t shift) { return static_cast<uint8_t>((colour >> shift) & 0xFFu); }

// A white cross, 11 pixels each way, centred at (x, y).
void draw_cross(IMAGE& image, int32_t x, int32_t y) {
    image.fill_rect(x - 5, y, x + 5, y, WHITE, false);
    image.fill_rect(x, y - 5, x, y + 5, WHITE, false);
}

// The number typed into a field: "%hd", an empty field read as (and set to) 0.
int32_t read_field(WM_TEXT_EDIT* edit) {
    if (edit == nullptr) return 0;
    if (edit->get_text()[0] == '\0') edit->set_text("0");
    // Starts at 0 because sscanf leaves it alone when the text holds no number.
    short value = 0;
    std::sscanf(edit->get_text(), "%hd", &value);
    return value;
}

}  // namespace

// The index is shared: setup draws entry i with code CODE_SWATCH + i, and handle_code turns the
// code back into i.
const uint32_t SELECT_COLOUR::SWATCHES[16] = {
    0xFF000000u, 0xFF808080u, 0xFF800000u, 0xFF808000u, 0xFF008000u, 0xFF008080u, 0xFF000080u, 0xFF800080u,
    0xFFC0C0C0u, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u, 0xFF00FFFFu, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu};

SELECT_COLOUR::SELECT_COLOUR(const BUTTON_CHOICE& help, const BUTTON_CHOICE& ok, const BUTTON_CHOICE& cancel,
                             WM_CALLBACK callback)
    : DIALOG_BASE(skin_holder(), 400, 370, "Select color...", help, ok, cancel, callback, callback, callback) {
    setup();
}

void SELECT_COLOUR::setup() {
    alpha = 255;
    red = green = blue = 0;
    // handle_callback casts this number back to SELECT_COLOUR*, so it must be the address of this
    // very type.
    const auto self = reinterpret_cast<intptr_t>(this);
    for (int32_t i = 0; i < 16; ++i) {
        // Four to a row: swatch 6 is in column 2 of row 1, at x = 90, y = 50.
        const int32_t x = 10 + 40 * (i % 4);
        const int32_t y = 10 + 40 * (i / 4);
        auto* swatch = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, handle_callback, x, y, x + 29, y + 29, "",
                                     nullptr, CODE_SWATCH + i, WM_BUTTON_CLICK);
        swatch->background_colour = SWATCHES[i];
        add_child(swatch, true);
    }
    field = new WM_IMAGE(self, handle_callback, FIELD_SIZE, 170, 10, FIELD_SIZE, CODE_FIELD, 0);
    add_child(field, true);
    // The field ends at 170 + 150 = 320, which leaves ten pixels before the bar.
    level_bar = new WM_IMAGE(self, handle_callback, FIELD_SIZE, 330, 10, BAR_WIDTH, CODE_LEVEL, 0);
    add_child(level_bar, true);
    const char* labels[6] = {"Red:", "Green:", "Blue:", "Hue:", "Saturation:", "Level:"};
    const int32_t codes[6] = {CODE_RED, CODE_GREEN, CODE_BLUE, CODE_HUE, CODE_SATURATION, CODE_LEVEL_TEXT};
    // This first value places nothing: rows 0 and 3 multiply it by 0, and it is replaced by the
    // real height of the edit before the label uses it. With edits 22 high the rows start at 170,
    // 202 and 234.
    int32_t row_height = 20;
    for (int32_t i = 0; i < 6; ++i) {
        const bool left = i < 3;
        const int32_t y = 170 + (i % 3) * (row_height + 10);
        auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, left ? 70 : 240, y,
                                      50, 3, "0", codes[i]);
        edit->notify_changes = 1;
        row_height = std::max<int32_t>(edit->height, 1);
        add_child(edit, true);
        // This order, red to level, is relied on by the values in show_colour and the indices in
        // handle_code.
        fields[i] = edit;
        add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), left ? 10 : 144, y + 2, left ? 68 : 238, y + 2 + row_height,
                                labels[i]),
                  true);
    }
    // Has no owner and no call-back, so clicks on it never reach handle_code.
    preview = new WM_IMAGE(0, nullptr, PREVIEW_SIZE, 312, 180, PREVIEW_SIZE, 0, 0);
    add_child(preview, true);
    update_from_rgb();
}

// Takes over alpha too. A swatch therefore makes the colour opaque, while edits of single numbers
// and clicks in the field or bar keep the alpha set here.
void SELECT_COLOUR::set_colour(uint32_t colour) {
    alpha = channel(colour, 24);
    red = channel(colour, 16);
    green = channel(colour, 8);
    blue = channel(colour, 0);
    update_from_rgb();
}

uint32_t SELECT_COLOUR::get_colour() const {
    // The casts come before the shifts because a uint8_t is promoted to a signed int, which 255 <<
    // 24 would overflow.
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) |
           (static_cast<uint32_t>(green) << 8) | blue;
}

// Converts an opaque copy of the colour and drops the returned alpha, so the alpha member is not
// touched.
void SELECT_COLOUR::update_from_rgb() {
    double a = 0.0;
    argb_to_hsl(0xFF000000u | (get_colour() & 0xFFFFFFu), hue, saturation, level, a);
    show_colour();
}

// Rounds the fractions to bytes and keeps alpha. show_colour then reads the fractions back from
// those bytes, so they can differ slightly from the ones set by the caller.
void SELECT_COLOUR::update_from_hsl() {
    const uint32_t colour = hsl_to_argb(1.0, hue, saturation, level);
    red = channel(colour, 16);
    green = channel(colour, 8);
    blue = channel(colour, 0);
    show_colour();
}

void SELECT_COLOUR::show_colour() {
    double a = 0.0;
    argb_to_hsl(get_colour(), hue, saturation, level, a);
    // A margin around the drawing: sizes lose 2 * b and positions gain b. At 0 the whole image is
    // filled.
    const int32_t b = 0;
    if (field != nullptr && field->image.has_pixels()) {
        IMAGE& image = field->image;
        const int32_t w = image.get_width() - 2 * b;
        const int32_t h = image.get_height() - 2 * b;
        // Across is hue, down is saturation, at a fixed level of 0.5. In an image 150 wide, column
        // 75 is hue 0.5; handle_code turns a click back by the same division.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                image.row(y + b)[x + b] =
                    0xFF000000u | hsl_to_argb(1.0, static_cast<double>(x) / w, static_cast<double>(y) / h, 0.5);
        draw_cross(image, b + static_cast<int32_t>(w * hue), b + static_cast<int32_t>(h * saturation));
        field->invalidate();
    }
    if (level_bar != nullptr && level_bar->image.has_pixels()) {
        IMAGE& image = level_bar->image;
        const int32_t w = image.get_width() - 2 * b;
        const int32_t h = image.get_height() - 2 * b;
        for (int32_t y = 0; y < h; ++y) {
            // Level grows downwards, so the top row is black.
            const uint32_t colour = 0xFF000000u | hsl_to_argb(1.0, hue, saturation, static_cast<double>(y) / h);
            for (int32_t x = 0; x < w; ++x) image.row(y + b)[x + b] = colour;
        }
        draw_cross(image, b + w / 2, b + static_cast<int32_t>(h * level));
        level_bar->invalidate();
    }
    if (preview != nullptr && preview->image.has_pixels()) {
        IMAGE& image = preview->image;
        const int32_t w = image.get_width();
        const int32_t h = image.get_height();
        // An opaque colour would cover this ground, so it is drawn for the others alone: white
        // with three grey lines each way, centred at 12, 24 and 36 in a 48 pixel image.
        if (alpha != 255) {
            image.clear(WHITE, true);
            for (int32_t q = 1; q <= 3; ++q) {
                image.fill_rect(w * q / 4 - 1, 0, w * q / 4 + 1, h - 1, 0xFFACACACu, false);
                image.fill_rect(0, h * q / 4 - 1, w - 1, h * q / 4 + 1, 0xFFACACACu, false);
            }
        }
        image.fill_rect(0, 0, w - 1, h - 1, get_colour(), true);
        preview->invalidate();
    }
    // The fractions are cut, not rounded: hue 0.5 shows as 127.
    const int32_t values[6] = {red, green, blue, static_cast<int32_t>(hue * 255), static_cast<int32_t>(saturation * 255),
                               static_cast<int32_t>(level * 255)};
    for (int32_t i = 0; i < 6; ++i)
        if (fields[i] != nullptr) fields[i]->set_text(std::to_string(static_cast<int16_t>(values[i])).c_str());
}

void SELECT_COLOUR::handle_code(int32_t code) {
    if (code >= CODE_SWATCH && code < CODE_SWATCH + 16) {
        set_colour(SWATCHES[code - CODE_SWATCH]);
        return;
    }
    switch (code) {
    case CODE_FIELD:
    case CODE_LEVEL: {
        WM_IMAGE* image = code == CODE_FIELD ? field : level_bar;
        if (image == nullptr) return;
        const int32_t x = image->click_x;
        const int32_t y = image->click_y;
        const int32_t w = image->width;
        const int32_t h = image->height;
        // A click outside changes nothing but still redraws below. The strict upper bounds keep
        // the fractions under 1: x = 149 of 150 gives 0.993.
        if (x >= 0 && y >= 0 && x < w && y < h) {
            if (code == CODE_FIELD) {
                hue = static_cast<double>(x) / w;
                saturation = static_cast<double>(y) / h;
            } else {
                level = static_cast<double>(y) / h;
            }
        }
        update_from_hsl();
        return;
    }
    case CODE_RED:
    case CODE_GREEN:
    case CODE_BLUE: {
        WM_TEXT_EDIT* edit = fields[code == CODE_RED ? 0 : code == CODE_GREEN ? 1 : 2];
        // Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, not 44.
        const uint8_t value = static_cast<uint8_t>(std::clamp(read_field(edit), 0, 255));
        (code == CODE_RED ? red : code == CODE_GREEN ? green : blue) = value;
        update_from_rgb();
        return;
    }
    case CODE_HUE:
    case CODE_SATURATION:
    case CODE_LEVEL_TEXT: {
        const int32_t index = code == CODE_HUE ? 3 : code == CODE_SATURATION ? 4 : 5;
        // The reverse of the scaling in show_colour: 255 is 1.0 and 51 is 0.2.
        const double value = read_field(fields[index]) / 255.0;
        (code == CODE_HUE ? hue : code == CODE_SATURATION ? saturation : level) = value;
        update_from_hsl();
        return;
    }
    default: return;
    }
}

int32_t SELECT_COLOUR::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<SELECT_COLOUR*>(dialog);
    if (widget == nullptr || self == nullptr) return 0;
    self->handle_code(static_cast<int32_t>(code));
    return 0;
}
