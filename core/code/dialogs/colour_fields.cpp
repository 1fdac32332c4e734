// The colour rows' fields (see colour_fields.h).
#include "dialogs/colour_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "mytools/picture_import.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/image.h"

// Turns what is typed in a colour row into a packed 0xRRGGBB number and back, fits a logo into its
// square picture, and passes a picture import's colours on to the caller. The two read functions
// clean a field in place, then change the caller's colour, which show_colour_fields can spread to
// the other fields while leaving out the one being typed in. No state is kept here; the colour
// travels through the reference parameters.
bool read_html_colour_field(WM_TEXT_EDIT& field, int32_t& colour) {
    std::string text = field.get_text();
    for (char& c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) c = 'F';
    if (text != field.get_text()) field.set_text(text.c_str());
    if (text.size() != 6) return false;
    uint32_t parsed = 0;
    parse_colour(("#" + text).c_str(), parsed);
    colour = static_cast<int32_t>(parsed & 0xFFFFFFu);
    return true;
}

void read_channel_colour_field(WM_TEXT_EDIT& field, int32_t channel, int32_t& colour) {
    const std::string text = field.get_text();
    int32_t value = 0;
    // Testing the length first keeps the number within a short, as three characters give at most
    // 999. "300" is clamped to 255, "-5" to 0, and "abc" leaves read at 0.
    if (text.size() >= 4) {
        value = 255;
    } else if (!text.empty()) {
        short read = 0;
        std::sscanf(text.c_str(), "%hd", &read);
        value = std::clamp<int32_t>(read, 0, 255);
    }
    const std::string cleaned = std::to_string(value);
    if (cleaned != text) field.set_text(cleaned.c_str());
    // Red sits at bit 16, green at 8, blue at 0. Setting green (1) to 255 in 0x102030 clears the
    // middle byte and gives 0x10FF30.
    const int32_t shift = 16 - 8 * channel;
    colour = (colour & ~(0xFF << shift)) | (value << shift);
}

void show_colour_fields(int32_t colour, WM_TEXT_EDIT* html, WM_TEXT_EDIT* const channels[3], int32_t skip) {
    const uint32_t rgb = static_cast<uint32_t>(colour) & 0xFFFFFFu;
    if (skip != 1 && html != nullptr) {
        char text[16];
        std::snprintf(text, sizeof(text), "%06X", rgb);
        html->set_text(text);
    }
    for (int32_t c = 0; c < 3; ++c)
        if (skip != 2 + c && channels[c] != nullptr)
            channels[c]->set_text(std::to_string((rgb >> (16 - 8 * c)) & 0xFFu).c_str());
}

void show_fitted_logo(WM_IMAGE& picture, const IMAGE& logo, int32_t side) {
    IMAGE fitted;
    fitted.copy_from(logo);
    const int32_t w = fitted.get_width();
    const int32_t h = fitted.get_height();
    // The longer side becomes the box's, the other in proportion (cut to whole pixels), small pictures too.
    if (w > 0 && h > 0 && std::max(w, h) != side) {
        // For side 50, a 200 x 100 logo becomes 50 x 25 and is drawn 12 pixels down. The minimum
        // of 1 keeps a very flat logo, such as 1000 x 4, from shrinking to a height of 0.
        if (w >= h)
            fitted.scale_to_size(side, std::max(1, static_cast<int32_t>(static_cast<int64_t>(h) * side / w)));
        else
            fitted.scale_to_size(std::max(1, static_cast<int32_t>(static_cast<int64_t>(w) * side / h)), side);
    }
    picture.image.clear(0, true);
    picture.image.copy_rect_from(fitted, (side - fitted.get_width()) / 2, (side - fitted.get_height()) / 2, 0, 0,
                                 fitted.get_width(), fitted.get_height(), IMAGE_COPY_BLEND);
    picture.invalidate();
}

bool import_logo_with_colours(const FOLDER& folder, const char* name, FOLDER& images, const char* target,
                              int32_t colours[2]) {
    // The import works on copies, so a failed one leaves the caller's colours as they were.
    uint32_t first = static_cast<uint32_t>(colours[0]);
    uint32_t second = static_cast<uint32_t>(colours[1]);
    if (!import_picture_with_colours(folder, name, images, target, &first, &second)) return false;
    colours[0] = static_cast<int32_t>(first & 0xFFFFFFu);
    colours[1] = static_cast<int32_t>(second & 0xFFFFFFu);
    return true;
}

void show_colour_dialog_on_top(WM_DIALOG* dialog) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
}

void refresh_page_behind() {
    if (!wm_system_exists()) return;
    if (WM_SCREEN_AREA* area = wm_system().current_area) area->refresh_requested = 1;
}
