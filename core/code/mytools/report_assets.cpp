// The image and script files that every report folder needs, and the test for picture file names.
#include "mytools/report_assets.h"

#include <strings.h>

#include <cstring>

// Copies the pictures and scripts named in two fixed tables into a report folder, and tells
// picture files by the ending of their name. Both public copy functions pass their table and its
// count to copy_files, which goes through the names in table order. A count larger than its table
// would leave null names at the end, so a table and its constant in the header must change
// together.
const char* const report_asset_files[REPORT_ASSET_COUNT] = {
    // backgrounds and logos
    "bg_bottom.jpg", "bg_menu.gif", "bplogo.jpg", "dot1.png", "menu.jpg", "menu_wide.jpg", "pixel.gif",
    "viz_bg.jpg", "viz_box.png", "viz_logo_bottom.jpg", "tie_hitter.jpg", "tie_pitcher.jpg",
    // report header
    "report_header_banner_left.jpg", "report_header_banner_mid.jpg", "report_header_banner_right.jpg",
    "report_header_logo_left_bg.jpg", "report_header_logo_right_bg.jpg", "report_header_menu_bg.jpg",
    "report_header_menu_2_bg.jpg",
    // titles
    "tr_title.png", "tr_title2.png", "tr_title3.png", "tr_headline.png",
    // shadows
    "shadow_right.png", "shadow_bottom.png", "shadow_corner.png", "shadow_end_left.png", "shadow_end_top.png",
    // panel frame
    "panel1_tl.png", "panel1_tm.png", "panel1_tr.png", "panel1_l.png", "panel1_m.png", "panel1_r.png",
    "panel1_bl.png", "panel1_bm.png", "panel1_br.png",
    // rating bars
    "rating_bar_00.png", "rating_bar_01.png", "rating_bar_02.png", "rating_bar_03.png", "rating_bar_04.png",
    "rating_bar_05.png", "rating_bar_06.png", "rating_bar_07.png", "rating_bar_08.png", "rating_bar_09.png",
    "rating_bar_10.png", "rating_bar_11.png", "rating_bar_12.png", "rating_bar_13.png", "rating_bar_14.png",
    "rating_bar_15.png", "rating_bar_16.png", "rating_bar_17.png", "rating_bar_18.png", "rating_bar_19.png",
    "rating_bar_20.png",
    // player header
    "report_header_player_bg.jpg", "report_header_player_data_bg.jpg",
    // stars
    "star_gold.png", "star_half_gold.png", "star_silver.png", "star_half_silver.png",
    // sharing icons
    "facebook_16.png", "facebook_32.png", "facebook_64.png", "twitter_16.png", "twitter_32.png", "twitter_64.png",
    // the publication's logo
    "publication_logo.png",
};

const char* const report_script_files[REPORT_SCRIPT_COUNT] = {"sorttable.js", "datecheck.js"};

namespace {

// Target comes before source here and in both callers; the two have the same type, so swapping
// them would compile and copy the wrong way.
void copy_files(const char* const* names, int32_t count, bool force, const FOLDER& target,
                const FOLDER& source) {
    for (int32_t i = 0; i < count; ++i) {
        // Without force a file already in the target stays as it is, even when the source holds a
        // different one.
        if (force || !target.file_exists(names[i])) source.copy_file_to(names[i], target, names[i]);
    }
}

bool ends_with_ignoring_case(const char* text, size_t length, const char* ending) {
    const size_t ending_length = std::strlen(ending);
    // The length test comes first, as the subtraction could otherwise point before the text. For
    // "Logo.PNG" the comparison starts at 8 - 4 = 4, at ".PNG".
    return length >= ending_length && strcasecmp(text + length - ending_length, ending) == 0;
}

}  // namespace

void copy_report_assets(bool force, const FOLDER& target, const FOLDER& source) {
    copy_files(report_asset_files, REPORT_ASSET_COUNT, force, target, source);
}

void copy_report_scripts(bool force, const FOLDER& target, const FOLDER& source) {
    copy_files(report_script_files, REPORT_SCRIPT_COUNT, force, target, source);
}

bool is_image_file_name(const char* name) {
    if (name == nullptr) return false;
    const size_t length = std::strlen(name);
    // At least one character must stand before a four-character ending: ".png" has length 4 and
    // fails, "a.png" has 5 and goes on.
    if (length <= 4) return false;
    for (const char* ending : {".png", ".jpg", ".jpeg", ".gif", ".pcx", ".bmp"}) {
        if (ends_with_ignoring_case(name, length, ending)) return true;
    }
    return false;
}
