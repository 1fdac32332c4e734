// The browser's frame pictures: the world's own report pictures standing in for the skin's.
#include "browser/browser_frame_pictures.h"

#include <cstring>

#include "browser/html_layout.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

struct FRAME_PICTURE {
    const char* file;       // in the world's report images
    const char* skin_name;  // the skin's picture it stands for
};

// The five shadow pieces are the ones the browser draws a table's shadow with; the nine pieces of the
// panel frame wait for a "table.panel1" to be drawn.
constexpr FRAME_PICTURE frame_pictures[BROWSER_FRAME_PICTURES] = {
    {"shadow_right.png", HTML_SHADOW_RIGHT},       {"shadow_bottom.png", HTML_SHADOW_BOTTOM},
    {"shadow_corner.png", HTML_SHADOW_CORNER},     {"shadow_end_left.png", HTML_SHADOW_BOTTOM_START},
    {"shadow_end_top.png", HTML_SHADOW_RIGHT_TOP}, {"panel1_tl.png", "HTML_PANEL_TOP_LEFT"},
    {"panel1_tm.png", "HTML_PANEL_TOP"},           {"panel1_tr.png", "HTML_PANEL_TOP_RIGHT"},
    {"panel1_l.png", "HTML_PANEL_LEFT"},           {"panel1_m.png", "HTML_PANEL_CENTRE"},
    {"panel1_r.png", "HTML_PANEL_RIGHT"},          {"panel1_bl.png", "HTML_PANEL_BOTTOM_LEFT"},
    {"panel1_bm.png", "HTML_PANEL_BOTTOM"},        {"panel1_br.png", "HTML_PANEL_BOTTOM_RIGHT"},
};

IMAGE (&pictures())[BROWSER_FRAME_PICTURES] {
    static IMAGE loaded[BROWSER_FRAME_PICTURES];
    return loaded;
}

}  // namespace

int32_t load_browser_frame_pictures(const FOLDER& images) {
    int32_t read = 0;
    for (int32_t i = 0; i < BROWSER_FRAME_PICTURES; ++i) {
        if (!images.file_exists(frame_pictures[i].file)) continue;
        IMAGE picture;
        if (!picture.load_image_file(images, frame_pictures[i].file) || !picture.has_pixels()) continue;
        pictures()[i].copy_from(picture);
        ++read;
    }
    return read;
}

void clear_browser_frame_pictures() {
    for (IMAGE& picture : pictures()) picture.set_size(0, 0);
}

const IMAGE& browser_frame_picture(const char* skin_name) {
    for (int32_t i = 0; i < BROWSER_FRAME_PICTURES; ++i) {
        if (std::strcmp(frame_pictures[i].skin_name, skin_name) == 0 && pictures()[i].has_pixels())
            return pictures()[i];
    }
    return get_skin_image(skin_name);
}
