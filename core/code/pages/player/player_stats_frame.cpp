// The frame every statistics tab of the player page shares: the header on the left, the menu buttons in one
// row at the top of the rest, the table of the statistics style below them.
#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/player/player.h"
#include "pages/player/player_page.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

constexpr int32_t MENU_HEIGHT = 20;
constexpr int32_t MENU_GAP = 4;

}  // namespace

// Ids count from 1, and one outside 1 to the number of players gives null. That covers the
// starting value of -1 as well as a missing database.
PLAYER* PLAYER_TAB_BUILDER::shown_player() const {
    DATABASE* db = gs_game_database;
    if (db == nullptr || player_id < 1 || player_id > db->players.get_count()) return nullptr;
    return db->get_player(player_id);
}

int32_t PLAYER_TAB_BUILDER::area_height() { return frame != nullptr ? frame->get_centre_height() : 0; }

// Must run before the menus and the grid are added: it sets the left edge, width and menu position
// they use. A null result means the caller has to stop.
PLAYER* PLAYER_TAB_BUILDER::begin_stats_tab() {
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return nullptr;
    create_player_header_panel();
    // A retired player's data is loaded before the tab reads any statistics from him.
    if (player->retired != 0 && gs_game_database != nullptr) gs_game_database->load_retired_player(player);
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    // The header panel has to be built first, because it sets header_width. With a header of 300,
    // a spacing of 10 and a centre of 1000, the tables start at 310 and are 690 wide; the width
    // never drops below 100.
    stats_x = header_width + centre.x_spacing;
    stats_width = std::max(frame->get_centre_width() - stats_x, 100);
    stats_menu_x = stats_x;
    return player;
}

// The width is estimated from the caption's length, not measured: "View" gives 34 + 7 * 4 = 62
// pixels, so the next menu starts 66 pixels further right.
WM_MENU* PLAYER_TAB_BUILDER::add_stats_menu(const char* caption) {
    const int32_t width = 34 + 7 * static_cast<int32_t>(std::strlen(caption));
    auto* menu = new WM_MENU(stats_menu_x, 0, stats_menu_x + width - 1, MENU_HEIGHT - 1,
                             get_style_set("PANEL_BUTTON_MENU"), caption, WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    frame->add_child(menu, true);
    stats_menu_x += width + MENU_GAP;
    return menu;
}

// A level's place in the array is also its number and its code less 2000, so reordering the texts
// would change what they select. The separator sets "All Levels Combined" apart from the single
// levels.
WM_MENU* PLAYER_TAB_BUILDER::add_level_menu() {
    static const char* const levels[] = {"All Levels Combined", "ML Level",         "Triple-A Level",
                                         "Double-A Level",      "Single-A Level",   "Low Single-A Level",
                                         "Rookie League Level", "International Level", "Winter League Level",
                                         "College Level",       "High School Level"};
    level_menu = add_stats_menu("League Scope");
    for (int32_t level = 0; level <= 10; ++level) {
        level_menu->add_item(levels[level], 2000 + level, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, level == 1);
        level_menu->place_popup();
    }
    return level_menu;
}

WM_GRID* PLAYER_TAB_BUILDER::add_stats_grid(int32_t top, int32_t columns, const char* const* captions, const int16_t* widths,
                                     int32_t text_columns, const char* text_style) {
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
    // Keeps at least 40 pixels for the table in a low frame. The row count comes from the height:
    // from 43 to 599 with rows of 20 it is 556 / 20 = 27, and at least 1. The row height is held
    // at 1 or more so the division cannot fail.
    const int32_t bottom = std::max(frame->get_centre_height() - 1, top + 40);
    const int32_t pitch = std::max(WM_GRID::get_grid_row_height(cells), 1);
    WM_GRID* grid = add_framed_grid_with_rows(frame, stats_x, top, stats_x + stats_width - 1, bottom, columns, widths,
                                              std::max(1, (bottom - top) / pitch), cells,
                                              get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) fatal_error_exit("PLAYER_TAB_BUILDER:: unable to create the statistics table");
    for (int32_t column = 0; column < columns; ++column) {
        auto* caption = new WM_SCRIPT(get_style_set(column < text_columns ? text_style : "GRID_TITLE_SMALL_RIGHT"), 0,
                                      0, 0, 0, captions[column]);
        // A caption the grid did not take has no other holder, so it is deleted here.
        if (grid->set_cell(column, 0, caption) == nullptr) delete caption;
    }
    frame->add_child(grid, true);
    stats_grid = grid;
    return grid;
}
